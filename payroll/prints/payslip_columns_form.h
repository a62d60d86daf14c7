#pragma once
// "Tisk výplatní listiny" (TForm48): chosen payslip columns and day and hour lines per worker
// over chosen months in three layouts, printed as "výpis z výplatní listiny" (TForm49).
#include "payroll/app/company_opening.h"
#include "payroll/prints/payslip_columns.h"
#include "payroll/prints/report_frame.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace payroll {

namespace tisky {
// The report TForm49 over the summed workers.
std::unique_ptr<report::Report> tisk_vypisu(const Vypis &v, const ZadaniVypisu &z, const HlavickaTisku &h,
                                            const std::function<QString(int)> &nazev);
} // namespace tisky

class TForm48 : public QDialog {
    Q_OBJECT
public:
    explicit TForm48(QWidget *parent = nullptr);

    // The selection of the item statistics and the item list with nothing chosen.
    void Nastav_hodnoty(StavMezd &stav, const tisky::PredaniForm48 &p);
    void prepni(int radek);
    void aktualizuj_tlacitka();
    void acNahled1NExecute();
    void acNahledN1Execute();
    void acNahledNNExecute();

    QString pracod, pracdo;
    std::array<QString, 10> volit;
    int trideni = 0;
    int vybrane = 0;

    QListWidget *ListBox1;
    std::array<QCheckBox *, 12> mesice{};
    QCheckBox *cbJenNenulove;
    QPushButton *btNahled1N, *btNahledN1, *btNahledNN;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void nahled(tisky::Rozvrh rozvrh);

    StavMezd *m_stav = nullptr;
};

} // namespace payroll
