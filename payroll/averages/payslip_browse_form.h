#pragma once
// TForm66 "Prohlížíme výplatní listiny": a read-only grid over computed payslip rows, opened for
// the negative payslips of a pay computation and for one month's payslip table.
#include <QDialog>

class QLabel;

namespace ui {
class DataGrid;
}

namespace payroll {

class TForm66 : public QDialog {
public:
    // `tabulka` is Zaporna or Listin<mm> of the payroll folder; `nadpis` the line above the grid.
    TForm66(QWidget *parent, const QString &dirMzdy, const QString &tabulka, const QString &hlavicka,
            const QString &nadpis = {});
    ui::DataGrid *grid() const { return m_grid; }

private:
    ui::DataGrid *m_grid = nullptr;
};

// The negative payslips of the last pay computation (Zaporna).
void prohlizej_zaporne_vyplaty(QWidget *parent, const QString &dirMzdy, const QString &hlavicka);
// One month's payslip table; a missing table is told and gives false.
bool prohlizej_vyplatni_listinu(QWidget *parent, const QString &dirMzdy, int mesic, int rok, const QString &hlavicka);

} // namespace payroll
