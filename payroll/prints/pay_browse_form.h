#pragma once
// "Prohlížení mezd" (TForm133): one month's gross-wage rows, payslip items and block data in
// three tabs, filtered by worker and module; the payslip items print through a template.
#include "payroll/app/company_opening.h"
#include "payroll/prints/pay_browse.h"

#include <QDialog>

#include <array>

class QAction;
class QSpinBox;
class QTabWidget;

namespace ui {
class DataGrid;
class TableModel;
}

namespace payroll {

class TForm133 : public QDialog {
    Q_OBJECT
public:
    explicit TForm133(QWidget *parent = nullptr);

    // Each showing reloads with the filter as it was left; the first one takes "Vše".
    void otevri(StavMezd &stav);
    void acFiltrovatExecute();
    void acVseExecute();
    void acTiskExecute();

    QSpinBox *seMesic, *sePracovnik, *seModul;
    QTabWidget *PageControl1;
    std::array<ui::DataGrid *, 3> mrizky{};
    std::array<ui::TableModel *, 3> modely{};
    QAction *acFiltrovat, *acVse, *acTisk, *acZpet;

private:
    tisky::FiltrProhlizeni filtr() const;
    void nacti(int i);
    void povolTisk();

    StavMezd *m_stav = nullptr;
    bool m_prvni = true;
};

// Registers "Prohlížení mezd" (acProhlizetZakladniSoubory).
void registrujProhlizeniMezd();

} // namespace payroll
