// The invoicing main window over FIRMA24 with unpaid invoices in books 1 and 2.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "invoicing/app/main_form.h"
#include "invoicing/app/tests/invoicingfixture.h"
#include "invoicing/bankorders/register.h"
#include "invoicing/data/invoicing_registers.h"
#include "invoicing/data/received_invoice_book.h"

namespace {

// Lays out the company folder and its data, then builds the main window over them. The books and
// the bank account are written before TForm1 is made.
QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    ft::firma(firma);
    db::Database faktury(firma + QStringLiteral("/Faktury"));
    // Book 1: invoices 240017 (supplier 12) and 240018 (supplier 5); book 2: invoice 77 (supplier 12).
    const std::tuple<int, int, double, double, int> radky[] = {
        {1, 1, 240017, 1000, 12}, {1, 2, 240018, 2000, 5}, {2, 1, 77, 500, 12}};
    for (const auto &[kniha, poradi, cfa, kcs, dodavatel] : radky) {
        // Book 1 comes twice, so this call has to leave an existing book and its rows alone.
        invoicing::zaloz_knihu_faktur(faktury, kniha);
        invoicing::ZaznamKnihy z;
        z.Por_cislo = poradi;
        z.Rok = 2024;
        z.Cfa = cfa;
        // No payment slot is filled, so the remainder equals the invoiced amount: 1000, 2000 and
        // 500 stay open.
        z.Fakturovano = z.Zbyva = kcs;
        z.Dodavatel = dodavatel;
        z.Ucet = QStringLiteral("1234567");
        z.Kod_banky = 100;
        invoicing::pripoj(faktury, kniha, z);
    }
    // The organisation's own account at Česká spořitelna.
    invoicing::zaloz_bankovni_ucty(faktury);
    faktury.exec(QStringLiteral("INSERT INTO Banka (Banka, Ucet, Kod_banky, Kod_Statu) "
                                "VALUES ('Česká spořitelna', '2000123456', 800, 'CZ')"));
    invoicing::registerBankOrderWindows();
    auto *hlavni = new invoicing::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// Static initialisation constructs this before a QApplication exists, so it is handed a function
// and not a window: a QWidget cannot be made that early.
const scenario::Registrar invoicingProgram("faktury", "Faktury", [] { return spust(); });

} // namespace
