#pragma once
// "Výpočet výplat" (TForm21): runs the month's pay computation, lists what stopped it and shows
// the month's totals with the employer's levies. Kept for the run once opened.
#include "payroll/app/company_opening.h"
#include "payroll/payslip/pay_run.h"

#include <QDialog>

#include <memory>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace payroll {

class TForm21 : public QDialog {
    Q_OBJECT
public:
    explicit TForm21(QWidget *parent = nullptr);
    ~TForm21() override;

    // Each opening: the month, the labels, the switch of negative pay.
    void otevri(StavMezd &stav, bool zaporneDovoleny);

    void Button2Click(); // "Zpracuj výplaty"
    void Button3Click(); // "Přerušit"
    void BitBtn1Click(); // "Prohlížet záporné výplaty"
    const VysledekVypoctu &vysledek() const { return m_vysledek; }

    QLabel *Label1, *lbDny, *lbPracovnik, *lbZaporne, *lbNelze, *lbNadpis;
    QLabel *lbHrube, *lbDavky, *lbNaturalni, *lbSocialni, *lbZdravotni;
    QProgressBar *ProgressBar1;
    QPushButton *Button2, *Button3, *BitBtn1;
    QListWidget *scChyby;
    QWidget *Panel2;

protected:
    void done(int r) override;

private:
    StavMezd *m_stav = nullptr;
    VysledekVypoctu m_vysledek;
    bool m_preruseni = false;
    bool m_bezi = false;
};

// Registers "Výpočet výplat" with the main window.
void registrujVypocetVyplat();

} // namespace payroll
