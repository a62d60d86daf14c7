#pragma once
// "Prohlížení výplatní listiny" (TForm47): the payslip rows of the chosen months as a grid of
// one record per worker and month (or per worker summed), the breakdown of the current record
// into the module lists and the module totals. The grid's work table lives while the window is
// open.
#include "payroll/app/company_opening.h"
#include "payroll/prints/payslip_grid.h"

#include <QDialog>

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;
class QTabWidget;

namespace ui {
class DataGrid;
class TableModel;
}

namespace payroll {

class TForm47 : public QDialog {
    Q_OBJECT
public:
    explicit TForm47(QWidget *parent = nullptr);
    ~TForm47() override;

    // The lists, the work table and its fill; false when `prubeh` stopped it (no work table then).
    bool priprav(const StavMezd &stav, const tisky::VyberListiny &v, const tisky::Prubeh &prubeh = {});
    // The work table's name while it exists, empty otherwise.
    QString pracovni() const;
    void rozepis_mzdy_na_konkretni_polozky();

    ui::DataGrid *DBGrid1;
    QGroupBox *pnMesice, *pnSumarne;
    std::array<QRadioButton *, 4> poradiMesicu{};  // "číslo pracovníka-měsíc" .. "měsíc-jméno pracovníka"
    std::array<QRadioButton *, 2> poradiSumarne{}; // "číslo pracovníka", "jméno pracovníka"
    QTabWidget *PageControl1;
    QListWidget *lbHrube, *lbNaturalni, *lbDavky, *lbJine, *lbZakonne, *lbFixni;
    std::array<QLabel *, 10> udaje{};               // "hrubá celkem:" .. "k výplatě:"

protected:
    void done(int r) override;

private:
    void serad(const QString &index, bool mesicDruhy);
    void zahod();

    sloupce::Meze m_meze{};
    tisky::SeznamyRozpisu m_seznamy;
    bool m_sumarne = false;
    int m_sloupcu = 0;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::WorkTable> m_vl;
    std::unique_ptr<db::Cursor> m_kurzor;
    ui::TableModel *m_model = nullptr;
};

} // namespace payroll
