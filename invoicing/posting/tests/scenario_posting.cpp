// The invoicing program for the posting scenario: FIRMA24 with a customer, the chart of the
// template's accounts, customers 311 as a subledger and a posting template whose revenue row
// credits 604.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "invoicing/app/main_form.h"
#include "invoicing/app/tests/invoicingfixture.h"
#include "invoicing/data/control_records.h"
#include "invoicing/invoice/register.h"
#include "invoicing/posting/register.h"
#include "invoicing/registers/register.h"
#include "ledger/adresar/address_book.h"

namespace {

// Writes the company's files for the scenario. The company has to exist before its ledger database
// is opened, and everything is on disk before a window is created.
void data(const QString &firma)
{
    ft::firma(firma);
    const QString ucetDir = firma + QStringLiteral("/Ucet");
    db::Database ucet(ucetDir);
    ledger::Adresa a;
    a.Cislo = 1200;
    a.Radek1 = QStringLiteral("Odběratel a.s.");
    a.Radek2 = QStringLiteral("Dlouhá 5");
    a.Radek4 = QStringLiteral("Brno");
    a.Psc = QStringLiteral("60200");
    a.Ico = QStringLiteral("87654321");
    ledger::pridej(ucet, a);
    // The text goes straight into the VALUES list, so "343, 21" supplies both Su and Au.
    for (const char *u : {"311, 0", "343, 21", "343, 12", "343, 0", "604, 0"})
        ucet.exec(QStringLiteral("INSERT INTO Osnova (Su, Au, Nazev, St1, St2, St3, St4, St5, St6, St7, St8, St9, St10, "
                                 "Stod, Stdo) VALUES (%1, 'Účet', 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)")
                      .arg(QString::fromLatin1(u)));
    // Read, changed and written back, so that the other settings of the ledger's control record
    // are kept.
    ledger::RidUcet rid = ledger::cti_ridici_soubor(ucetDir).value();
    rid.ucty_odberatelu[0] = 311;
    (void)ledger::zapis_ridici_soubor(ucetDir, rid);

    const QString fakturyDir = firma + QStringLiteral("/Faktury");
    // The folder must exist before the control record is written into it; mkpath also succeeds
    // when it is already there.
    QDir().mkpath(fakturyDir);
    // Starts from the default template and sets the credit account in rows 4 and 6, leaving the
    // other cells at their defaults.
    invoicing::RidFaZ z = invoicing::RidFaZ::vychozi();
    z.cislo_dokladu = QStringLiteral("4711");
    z.predpis(4, 5) = QStringLiteral("343");
    z.predpis(6, 5) = QStringLiteral("604");
    (void)invoicing::zapis_ridici_soubor_pro_faktury_za_zbozi(fakturyDir, z);
}

// The data come first and the window registrations next, so both are in place when the main form
// is constructed.
QWidget *spust()
{
    data(framework::globals().DirDataRoot + QStringLiteral("/FIRMA24"));
    invoicing::registerRegisterWindows();
    invoicing::registerInvoiceWindows();
    invoicing::registerPostingWindows();
    auto *hlavni = new invoicing::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// A namespace-scope object, so the scenario is registered during static initialisation; the
// company is not created until the lambda is called.
const scenario::Registrar postingProgram("faktury", "Faktury", [] { return spust(); });

} // namespace
