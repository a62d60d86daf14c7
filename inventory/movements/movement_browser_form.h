#pragma once
// "Prohlížení pohybů" (TForm10): every movement in one of eleven orders, and the correction
// "Pohyb" (TForm33) of the descriptive fields of one of them.
#include "framework/base/company_context.h"
#include "inventory/data/control_record.h"
#include "inventory/data/stock_movements.h"

#include <QDialog>

#include <array>
#include <memory>

class QAction;
class QDateEdit;
class QLabel;
class QPushButton;

namespace db {
class Cursor;
class Database;
} // namespace db
namespace framework {
class TklComboBox;
class TklEdit;
} // namespace framework
namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace inventory {

// The sort orders of the browser: "NETŘÍDĚNO" and by_tr1 .. by_tr10.
const QStringList &trideni_pohybu();

class TForm33 : public QDialog {
    Q_OBJECT
public:
    explicit TForm33(QWidget *parent = nullptr);
    ~TForm33() override;
    // Loads the movement; false (told) when it is gone.
    bool otevri(const framework::Firma &firma, qint64 pocitadlo);
    void acOKExecute();
    const Pohyb &pohyb() const { return m_pohyb; }

    QDateEdit *dtDatum;
    framework::TklEdit *edDoklad, *edPohyb, *edText, *edStredisko, *edVykon, *edDodList;
    framework::TklEdit *edOdberatel, *edOdbMisto;
    std::array<framework::TklEdit *, 4> edAdresa, edIndikace;
    std::array<QLabel *, 4> lbIndikace;
    framework::TklEdit *edCena, *edProcento;
    QLabel *lbZakladni;
    QPushButton *btUlozit, *btStorno;
    QAction *acOK;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<db::Database> m_db;
    RidZas m_rid;
    Pohyb m_pohyb;
    int m_puvodniDruh = 0;
};

class TForm10 : public QDialog {
    Q_OBJECT
public:
    explicit TForm10(QWidget *parent = nullptr);
    ~TForm10() override;
    void otevri(const framework::Firma &firma);
    // Every activation: the entry order and the last movement.
    void aktivace();
    void ComboBox1Change();
    void acUpravitExecute();

    ui::DataGrid *grid() const { return DBGrid1; }
    ui::TableModel *model() const { return m_model; }
    framework::TklComboBox *ComboBox1;
    QAction *acUpravit, *acZpet;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Cursor> m_kurzor;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
};

} // namespace inventory
