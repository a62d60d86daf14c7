#pragma once
// "Kontrola stavu zásob" (TForm142): the groups whose running states disagree, the movements of
// the selected one, the rewrite of its states (TForm143) or of one movement (TForm144).
#include "framework/base/company_context.h"
#include "inventory/monthend/stock_check.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace db {
class Database;
}
namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace inventory {

// The list of groups of the last check, with the marks of what was done since.
class SeznamSkupin : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void nastav(std::vector<kontrola_stavu::Skupina> skupiny);
    const std::vector<kontrola_stavu::Skupina> &skupiny() const { return m_skupiny; }
    void oznac(int radek, const QString &stav);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<kontrola_stavu::Skupina> m_skupiny;
};

// The two boxes of both dialogs: decimal numbers with a minus sign.
class DialogStavu : public QDialog {
    Q_OBJECT
public:
    DialogStavu(QWidget *parent, const QString &popisek, const QString &titulekUlozit);
    // The typed states; a box that holds no number gives a Czech message instead.
    io::Result<kontrola_stavu::Pocatek> stavy() const;
    framework::TklEdit *edMnozstvi, *edKc;
    QPushButton *btUlozit, *btStorno;

protected:
    virtual void ulozit();
    QVBoxLayout *m_obsah;
};

class TForm143 : public DialogStavu {
    Q_OBJECT
public:
    explicit TForm143(QWidget *parent = nullptr);
    static QString text();
    QPlainTextEdit *Memo1;

protected:
    void ulozit() override;
};

class TForm144 : public DialogStavu {
    Q_OBJECT
public:
    explicit TForm144(QWidget *parent = nullptr);
};

class TForm142 : public QDialog {
    Q_OBJECT
public:
    explicit TForm142(QWidget *parent = nullptr);
    ~TForm142() override;

    void otevri(const framework::Firma &firma);
    void acZjistiNesrovnalostiExecute();
    void acUpravitStavyExecute();
    void UpravitRadekClick();
    void TiskClick();
    void ExportClick();

    SeznamSkupin *skupiny() const { return m_skupiny; }
    ui::TableModel *pohyby() const { return m_pohyby; }
    ui::DataGrid *DBGrid1, *DBGrid2;
    QCheckBox *cbVsechny;
    QAction *acZjistiNesrovnalosti, *acUpravitStavy, *acZpet;
    QPushButton *btUpravitRadek, *btTisk, *btExport;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void nasleduj();
    std::vector<Pohyb> pohybySkupiny() const;

    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    SeznamSkupin *m_skupiny;
    ui::TableModel *m_pohyby;
    bool m_nasleduj = true;
};

void registerStockCheckWindow();

} // namespace inventory
