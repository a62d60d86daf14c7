#pragma once
// Correspondences: the list of template rows, their editing and print; as a picker it hands the
// chosen row's template number back.
#include "framework/base/company_context.h"
#include "platform/db/db.h"

#include <QDialog>

#include <memory>
#include <optional>

class QAction;

namespace report {
class TemplateReport;
}
namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace ledger {

class TForm111;

// "Souvztaznosti": the rows in By_tr1 order.
void pripravTiskSouvztaznosti(report::TemplateReport &r, db::Database &ucet, int rok);
bool tiskniSouvztaznosti(db::Database &ucet, int rok);

class TForm110 : public QDialog {
    Q_OBJECT
public:
    explicit TForm110(QWidget *parent = nullptr);
    ~TForm110() override;

    void otevri(const framework::Firma &firma); // the open company's Souvztaz
    void setVyber(bool vyber);                  // "Vybrat" shown (the picker) or hidden (the main form)
    std::optional<int> vybrane() const { return m_vybrane; }

    void FormShow();
    void acPridatExecute();
    void acUpravitExecute();
    void acSmazatExecute();
    void acTiskExecute();
    void acVybratExecute();

    ui::DataGrid *grid() const { return DBGrid1; }
    TForm111 *detail();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void nacti(const QVariant &naKlic = {});
    void nastavAkce();

    std::unique_ptr<db::Database> m_db;
    framework::Firma m_firma;
    std::unique_ptr<db::Cursor> m_cursor; // Souvztaz in By_tr1 order, the grid's rows
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QAction *acPridat, *acUpravit, *acSmazat, *acTisk, *acVybrat, *acZpet;
    TForm111 *m_detail = nullptr;
    std::optional<int> m_vybrane;
};

} // namespace ledger
