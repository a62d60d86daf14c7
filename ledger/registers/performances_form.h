#pragma once
// Performances: the list, its editing and its print.
#include "framework/base/company_context.h"
#include "platform/db/db.h"

#include <QDialog>

#include <memory>

class QAction;

namespace report {
class TemplateReport;
}
namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace ledger {

class TForm6;

// "PovoleneVykony": the performances in By_Vykon order, with their centres joined for the print.
void pripravTiskVykonu(report::TemplateReport &r, db::Database &ucet, int rok);
bool tiskniVykony(db::Database &ucet, int rok);

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);
    ~TForm5() override;

    void otevri(const framework::Firma &firma); // the open company's Vykony
    void FormShow();
    void acPridatExecute();
    void acUpravitExecute();
    void acSmazatExecute();
    void acTiskExecute();

    ui::DataGrid *grid() const { return DBGrid1; }
    TForm6 *detail();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void nacti(const QVariant &naKlic = {}); // reads the rows again and stands on that key (else the first)
    void nastavAkce();

    std::unique_ptr<db::Database> m_db;
    framework::Firma m_firma;
    std::unique_ptr<db::Cursor> m_cursor; // Vykony in By_Vykon order, the grid's rows
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QAction *acPridat, *acUpravit, *acSmazat, *acTisk, *acZpet;
    TForm6 *m_detail = nullptr;
};

} // namespace ledger
