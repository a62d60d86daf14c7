#pragma once
// "Odvody z mezd" (TForm44) over the month's payslips, and its print (TForm72).
#include "payroll/app/company_opening.h"
#include "payroll/bankorders/levies.h"

#include <QDialog>

#include <memory>

class QAction;
class QLabel;
class QListWidget;

namespace report {
class Report;
}

namespace payroll {

class TForm44 : public QDialog {
    Q_OBJECT
public:
    TForm44(const StavMezd &stav, int mesic, QWidget *parent = nullptr);

    const OdvodyZMezd &odvody() const { return m_odvody; }
    void acNahledExecute();

    int mm;
    QLabel *Label24, *Label25, *Label26, *Label4, *Label6, *Label8, *Label10;
    QLabel *lbSlevySoc, *lbSlevySocPocet, *lbSlevySocZaklad, *Label11, *Label12;
    QLabel *lbZakladSocZam, *lbDruhyPilirKc, *Label16, *Label20;
    QListWidget *ListBox1;
    QAction *acNahled, *acZpet;

private:
    void FormShow();
    StavMezd m_stav;
    OdvodyZMezd m_odvody;
};

// The print "odvody z mezd" of the window's figures.
std::unique_ptr<report::Report> tisk_odvodu(const OdvodyZMezd &o, const framework::FiremniUdaje &firma, int rok,
                                            const QString &titulek);

// The monthly runs' entry point: the window for a month whose payslips exist, otherwise
// "Čisté mzdy za <měsíc> nenalezeny.".
void otevri_odvody_z_mezd(QWidget *parent, const StavMezd &stav, int mesic);

} // namespace payroll
