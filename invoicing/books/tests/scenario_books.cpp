// The invoicing main window over FIRMA24 with one supplier in the address book: number 12,
// Pila Horní s.r.o., account 1234567/0100.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "invoicing/app/main_form.h"
#include "invoicing/app/tests/invoicingfixture.h"
#include "invoicing/books/register.h"
#include "ledger/adresar/address_book.h"

namespace {
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    ft::firma(firma);
    db::Database ucet(firma + QStringLiteral("/Ucet"));
    ledger::Adresa a;
    a.Cislo = 12;
    a.Radek1 = QStringLiteral("Pila Horní s.r.o.");
    a.Radek4 = QStringLiteral("Horní Bečva");
    a.Bankovni_ucet = QStringLiteral("1234567");
    a.Kod_banky = 100;
    ledger::adresy().insert(ucet, a);
    invoicing::registerBookWindows();
    auto *hlavni = new invoicing::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar invoicingProgram("faktury", "Faktury", [] { return spust(); });
} // namespace
