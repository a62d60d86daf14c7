// The ledger's main form with the output forms of "Výstupy", the account movements and the print
// preview, over FIRMA24 with a journal of the first quarter of 2024 and its chart.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/books/register.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/reports/register.h"

namespace {

struct Ucet {
    int su;
    const char *nazev, *druh;
};
constexpr Ucet kOsnova[] = {{211, "Pokladna", "AKT"}, {501, "Spotřeba materiálu", "AKT"}, {502, "Spotřeba energie", "AKT"},
                            {518, "Ostatní služby", "AKT"}, {602, "Tržby z prodeje služeb", "PAS"}};

// Month 0 brings 5000 into the till; each month m of January to April buys material for 100 m
// in batch m + 3; one row of February goes to 999/5, which the chart does not know.
std::vector<ledger::UcetniZaznam> denik()
{
    std::vector<ledger::UcetniZaznam> v;
    auto radek = [&v](int mesic, int su, int au, double md, double dal) {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = mesic;
        z.Davka = mesic + 3;
        z.Doklad = mesic;
        z.Datum_Zuctovani = QDate(2024, std::max(1, mesic), 10);
        z.Text = QStringLiteral("Nákup materiálu");
        z.Su = su;
        z.Au = au;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        v.push_back(z);
    };
    for (int m = 0; m <= 4; ++m) {
        radek(m, 501, 0, 100 * m, 0);
        radek(m, 211, 0, m == 0 ? 5000 : 0, 100 * m);
    }
    radek(2, 999, 5, 1, 0);
    return v;
}

QWidget *spust()
{
    const QString slozka = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    lt::vzoroveOsnovy(framework::globals().DirSablony);
    lt::firma(slozka);
    db::Database ucet(slozka + QStringLiteral("/Ucet"));
    ledger::zaloz_osnovu(ucet);
    for (const Ucet &o : kOsnova)
        ucet.exec(QStringLiteral("INSERT INTO Osnova (Su, Au, Nazev, Aktivni) VALUES (:su, 0, :n, :d)"),
                  {{QStringLiteral(":su"), o.su}, {QStringLiteral(":n"), QString::fromUtf8(o.nazev)},
                   {QStringLiteral(":d"), QString::fromLatin1(o.druh)}});
    ledger::zaloz_ucetni_pripady(ucet);
    ledger::PripojovaniDoDeniku pripoj(ucet);
    for (const ledger::UcetniZaznam &z : denik())
        pripoj.pripoj(z);
    ledger::registerBookWindows();
    ledger::registerReportWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    // The program's one preview window: prints show in it.
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return spust(); });

} // namespace
