// The ledger's main form over FIRMA24 with the subledger accounts 311 and 321 and a few open and
// settled invoices, for the subledger script. With [Scenar] Prerusit = 1 in Zorvat.ini, "Přerušit"
// is pressed as soon as a run shows its progress bar.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/saldokonto/register.h"

#include <QAbstractButton>
#include <QApplication>

namespace {

// Sets up the scenario "ledger_saldo": a company folder with a control record and six journal
// rows, and the ledger's main form on top of it. spust() writes the data first, then registers the
// subledger windows, creates the form and returns it. Prerusovac, installed on the application,
// watches for the progress bar being shown and can press the interrupt button found under the same
// parent.
class Prerusovac : public QObject {
protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The ini file is read only after the two cheap tests have narrowed the events down. The
        // click is queued, so it arrives from the event loop and not in the middle of the bar's
        // Show event.
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("ProgressBar1")
            && framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Scenar"), QStringLiteral("Prerusit"), {})
                   == QLatin1String("1"))
            if (auto *b = o->parent()->findChild<QAbstractButton *>(QStringLiteral("btPrerusit")))
                QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
        // The event is only observed; returning true would keep it from its receiver.
        return false;
    }
};

QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    lt::vzoroveOsnovy(g.DirSablony);
    const QString slozka = g.DirDataRoot + QStringLiteral("/FIRMA24");
    lt::firma(slozka);
    ledger::RidUcet rid;
    rid.ucty_odberatelu[0] = 311;
    rid.ucty_dodavatelu[0] = 321;
    rid.naklady_od = 500;
    rid.naklady_do = 599;
    ledger::zapis_ridici_soubor(slozka + QStringLiteral("/Ucet"), rid);
    db::Database ucet(slozka + QStringLiteral("/Ucet"));
    ledger::zaloz_ucetni_pripady(ucet);
    // Invoice 1 stays open with 1000 - 400 = 600, 2 with 500 and the supplier's 3 with 300, while
    // 4 is settled by 200 - 200 = 0. The payments carry no due date.
    const struct {
        int mesic, su;
        double md, dal, cfa;
        int dod;
        QDate splatnost;
    } radky[] = {
        {6, 311, 1000, 0, 1, 1, QDate(2024, 6, 30)}, {7, 311, 0, 400, 1, 1, QDate()},
        {7, 311, 500, 0, 2, 2, QDate(2024, 8, 15)},  {5, 321, 0, 300, 3, 1, QDate(2024, 5, 31)},
        {7, 311, 200, 0, 4, 3, QDate(2024, 7, 10)},  {7, 311, 0, 200, 4, 3, QDate()},
    };
    for (const auto &r : radky) {
        ledger::UcetniZaznam z;
        z.Mesic_zuctovani = r.mesic;
        z.Rok_zuctovani = 2024;
        z.Davka = 1;
        // The document number follows the month: June gives 60 and July 70, so the July rows share
        // one.
        z.Doklad = r.mesic * 10;
        z.Datum_Zuctovani = QDate(2024, r.mesic, 12);
        z.Su = r.su;
        z.Kcs_MD = r.md;
        z.Kcs_Dal = r.dal;
        z.Cfa = r.cfa;
        z.Dod_odb = r.dod;
        z.Datum_splatnosti = r.splatnost;
        z.Text = QStringLiteral("Faktura");
        ledger::pripoj(ucet, z);
    }
    ledger::registerSaldokontoWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    // Owned by the main form, so the filter goes with the program's window.
    auto *prerusovac = new Prerusovac;
    prerusovac->setParent(hlavni);
    qApp->installEventFilter(prerusovac);
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar ledgerSaldo("ledger_saldo", "Ucet", [] { return spust(); });

} // namespace
