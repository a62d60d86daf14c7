// The invoicing main window over FIRMA24 with supplier 12 in the address book.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "invoicing/app/main_form.h"
#include "invoicing/app/tests/invoicingfixture.h"
#include "invoicing/books/register.h"
#include "bookfixture.h"
#include "ledger/journal/journal.h"

namespace {
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    ft::firma(firma);
    db::Database ucet(firma + QStringLiteral("/Ucet"));
    bt::dodavatel12(ucet);
    invoicing::registerBookWindows();
    auto *hlavni = new invoicing::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar invoicingProgram("faktury", "Faktury", [] { return spust(); });

// The same company with March 2024 in books 1 and 2 and in the journal on supplier account 321:
// invoice 1234 invoiced and posted alike, a credit for invoice 999 that no book has, invoice 55 in
// both books.
QWidget *spustKontrolu()
{
    QWidget *hlavni = spust();
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    const QString ucetSlozka = firma + QStringLiteral("/Ucet");
    ledger::RidUcet rid = ledger::cti_ridici_soubor(ucetSlozka).value();
    rid.vybrane_ucty[3] = 321;
    (void)ledger::zapis_ridici_soubor(ucetSlozka, rid);
    db::Database faktury(firma + QStringLiteral("/Faktury"));
    const std::tuple<int, double, double> knihy[] = {{1, 1234, 1000}, {1, 55, 100}, {2, 55, 150}};
    for (const auto &[n, cfa, kcs] : knihy) {
        invoicing::zaloz_knihu_faktur(faktury, n);
        invoicing::ZaznamKnihy z;
        z.Rok = 2024;
        z.Mesic_zuctovani = 3;
        z.Cfa = cfa;
        z.Fakturovano = z.Zbyva = kcs;
        invoicing::pripoj(faktury, n, z);
    }
    db::Database ucet(ucetSlozka);
    ledger::zaloz_ucetni_pripady(ucet);
    for (const auto &[cfa, kcs, doklad] : {std::tuple{1234.0, 1000.0, 5001}, std::tuple{999.0, 500.0, 77}}) {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = 3;
        z.Su = 321;
        z.Cfa = cfa;
        z.Kcs_Dal = kcs;
        z.Doklad = doklad;
        ledger::pripoj(ucet, z);
    }
    return hlavni;
}

const scenario::Registrar checkProgram("faktury_kontrola", "Faktury", [] { return spustKontrolu(); });
} // namespace
