#pragma once
// "Účetní předpisy a parametry pro zúčtování mezd" (TForm35): the gross and net prescriptions
// edited in their grids, the insurance prescriptions, options and the ledger's drive; its print
// "účetní předpis - mzdy" (TForm108).
#include "payroll/app/company_opening.h"
#include "payroll/posting/prescriptions.h"

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class Cursor;
}
namespace report {
class Report;
}
namespace ui {
class DataGrid;
}

namespace payroll {

class TForm35 : public QDialog {
    Q_OBJECT
public:
    explicit TForm35(QWidget *parent = nullptr);
    ~TForm35() override;

    void otevri(StavMezd &stav);
    void FormShow();
    bool FormClose(); // false keeps the window open
    void Button2Click(); // "Náhled"
    report::Report *tisk() const { return m_tisk.get(); }

    bool maktualizuj = true;
    ui::DataGrid *DBGrid1, *DBGrid2;
    std::array<QLineEdit *, 16> Edit{}; // Edit1 .. Edit16
    QCheckBox *scNakladoveUcty, *scRozvahoveUcty, *scAuModifikovat, *scSrazkovouOddelene;
    QLineEdit *scSachta;
    std::array<QLineEdit *, 4> scSocPilir{};
    std::array<QLabel *, 9> popisky{}; // Label32, Label60, Label50 .. Label58
    QPushButton *Button2;
    QAction *acZpet;

protected:
    void done(int r) override;

private:
    predpisy::Vstup vstup() const;

    StavMezd *m_stav = nullptr;
    std::unique_ptr<db::Database> m_mzdy;
    std::unique_ptr<db::Cursor> m_hr, m_ci;
    std::unique_ptr<report::Report> m_tisk;
};

// Registers "Účetní předpis" with the main window.
void registrujUcetniPredpis();

} // namespace payroll
