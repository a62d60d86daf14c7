#pragma once
// The chart of accounts list: filter, sort, print, add, edit, delete.
#include "framework/base/company_context.h"
#include "ledger/registers/chart_of_accounts.h"

#include <QDialog>

#include <memory>

class QAction;
class QComboBox;
class QSpinBox;

namespace framework {
class TklEdit;
}
namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace ledger {

class TForm157;

class TForm156 : public QDialog {
    Q_OBJECT
public:
    explicit TForm156(QWidget *parent = nullptr);
    ~TForm156() override;

    // Pick mode: "Vybrat" closes the window with OK. Both callers clear it.
    void setVyber(bool vyber) { m_vyber = vyber; }
    // Opens the chart of the open company (none: the list stays empty and read-only).
    void otevri(const framework::Firma &firma);

    void FormShow();
    void Filtrovat();
    void Vse();
    void acPridatExecute();
    void acUpravitExecute();
    void acSmazatExecute();
    void acNahledExecute();
    void DBGrid1DblClick();

    FiltrOsnovy filtr() const;
    UcetOsnovy aktualniUcet() const; // the current row (empty account when none)
    ui::DataGrid *grid() const { return DBGrid1; }
    TForm157 *detail();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void nastavAkce();
    bool najdi(int su, int au);

    std::unique_ptr<db::Database> m_db;
    framework::Firma m_firma;
    bool m_vyber = false;
    ui::TableModel *m_model;
    ui::DataGrid *DBGrid1;
    QComboBox *cbTrideni;
    QSpinBox *seOd, *seDo;
    framework::TklEdit *edNazev;
    QAction *acPridat, *acUpravit, *acSmazat, *acNahled, *acVybrat, *acZpet, *acFiltrovat, *acVse;
    TForm157 *m_detail = nullptr;
};

} // namespace ledger
