#pragma once
// TForm55: last year's costs in Min_rok, their build from the previous year's journal, their print.
#include "framework/base/company_context.h"
#include "platform/db/db.h"
#include "platform/ui/tablemodel.h"

#include <QDialog>

#include <memory>

class QAction;
class QPushButton;

namespace report {
class TemplateReport;
}
namespace ui {
class DataGrid;
}

namespace ledger {

// "MinRok" in the order of centre, performance and account, with "roro" and "min_roro".
void pripravTiskMinulehoRoku(report::TemplateReport &r, db::Database &ucet, int rok);

class TForm55 : public QDialog {
    Q_OBJECT
public:
    explicit TForm55(QWidget *parent = nullptr);
    ~TForm55() override;

    void otevri(const framework::Firma &firma);
    void Button3Click(); // "Vytvořit nový soubor"
    void acNahledExecute();
    ui::DataGrid *grid() const { return DBGrid1; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void nacti();

    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Cursor> m_cursor;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QPushButton *Button3;
    QAction *acNahled, *acZpet;
};

} // namespace ledger
