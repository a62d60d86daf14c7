#pragma once
// Adding or removing one payslip column: the checks, and the renumbering of every store that
// names a column. The tables change in one transaction of the Mzdy database; the control record
// and Nastaveni.ini are written before it commits and put back when anything fails, so a refusal
// or a failure leaves every store as it was.
#include "payroll/control/payroll_control_file.h"
#include "payroll/legislation/settings.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace payroll::sloupce {

enum class Fokus { Zadny, Modul, Sloupec };

struct VysledekUpravy {
    QString zprava;          // a message box of the input checks
    Fokus fokus = Fokus::Zadny;
    bool proslaVstupem = false; // got past the input checks: the form hides its button
    QStringList radky;       // the list: steps done or reasons for the refusal
    bool provedeno = false;
    VetaRidiciMzdy rid;      // as written, when done
    NejdeDoPojisteni nejde{}; // the running settings' new lists, when done
};

// Called after each store changed, with the store's name ("Ridici", "Os_karty", "Hrube01", ...,
// "rid_mzdy.idx", "Nastaveni.ini"); a test throws from it to fail the run there.
using KrokUpravy = std::function<void(const QString &krok)>;

// `modulText` and `sloupecText` as typed; `rid` the running control record.
VysledekUpravy pridej_sloupec(const QString &dirMzdy, const VetaRidiciMzdy &rid, const NejdeDoPojisteni &nejde,
                              const QString &modulText, const QString &sloupecText, const KrokUpravy &krok = {});
VysledekUpravy vypust_sloupec(const QString &dirMzdy, const VetaRidiciMzdy &rid, const NejdeDoPojisteni &nejde,
                              const QString &modulText, const QString &sloupecText, const KrokUpravy &krok = {});

// The control record's column references after adding (pridat) or removing column s.
void precisluj_odkazy(VetaRidiciMzdy &v, int s, bool pridat);

// The picker's selection: "3, 5,7" → {3, 5, 7}; blanks dropped, non-numbers skipped.
QList<int> cti_vyber(const QString &text);
QString zapis_vyber(const QList<int> &sloupce); // "3,5,7"

} // namespace payroll::sloupce
