#pragma once
// Read-only lookups of the ledger's registers that the invoice posting dialog opens beside its
// grid: the chart of accounts with its filter (TForm156), the allowed performances (TForm11) and
// the calculation units (TForm12). They return nothing.
#include "framework/base/company_context.h"
#include "platform/db/db.h"

#include <QDialog>

#include <memory>

class QAction;
class QLineEdit;

namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
struct TableColumn;
} // namespace ui

namespace invoicing {

// A register of the ledger folder in the order of its index; a missing table shows no rows.
class NahledRegistru : public QDialog {
    Q_OBJECT
public:
    NahledRegistru(const QString &jmeno, const QString &titulek, const QString &tabulka, const QString &index,
                   std::vector<ui::TableColumn> sloupce, QWidget *parent);
    ~NahledRegistru() override;

    void otevri(const framework::Firma &firma);
    ui::DataGrid *grid() const { return DBGrid1; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    ui::DataGrid *DBGrid1;
    QString m_tabulka, m_index;
    std::vector<ui::TableColumn> m_sloupce;
    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Cursor> m_cursor;
    std::unique_ptr<ui::TableModel> m_model;
};

// "Povolené výkony".
class TForm11 : public NahledRegistru {
    Q_OBJECT
public:
    explicit TForm11(QWidget *parent = nullptr);
};

// "Kalkulační jednotky".
class TForm12 : public NahledRegistru {
    Q_OBJECT
public:
    explicit TForm12(QWidget *parent = nullptr);
};

// "Účtová osnova": filtered by the "SU" and "Název" boxes, with its print preview.
class TForm156 : public QDialog {
    Q_OBJECT
public:
    explicit TForm156(QWidget *parent = nullptr);
    ~TForm156() override;

    void otevri(const framework::Firma &firma);
    void FormShow();
    void acFiltrovatExecute();
    void acVseExecute();
    void acNahledExecute();
    ui::DataGrid *grid() const { return DBGrid1; }

    framework::TklEdit *edSU;
    QLineEdit *edNazev;
    QAction *acFiltrovat, *acVse, *acNahled, *acZpet;

protected:
    void showEvent(QShowEvent *event) override;

private:
    ui::DataGrid *DBGrid1;
    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<ui::TableModel> m_model;
};

} // namespace invoicing
