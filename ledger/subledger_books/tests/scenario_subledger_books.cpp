// The ledger's main form over FIRMA24 with the subledger accounts 311 and 321, a few invoices
// (partner 1 with a VAT number the address book knows), postings marked in euros and dollars,
// and an empty foreign-currency company CMFIRMA24.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/postings_export/register.h"
#include "ledger/subledger_books/register.h"

#include <QDir>

namespace {

// Prepares the folders, control record and journal first, then registers the windows and returns
// the main form.
QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    lt::vzoroveOsnovy(g.DirSablony);
    const QString slozka = g.DirDataRoot + QStringLiteral("/FIRMA24");
    lt::firma(slozka);
    // Only the folder is made for this company; no tables are created in it here.
    QDir().mkpath(g.DirDataRoot + QStringLiteral("/CMFIRMA24/Ucet"));
    ledger::RidUcet rid;
    rid.ucty_odberatelu[0] = 311;
    rid.ucty_dodavatelu[0] = 321;
    ledger::zapis_ridici_soubor(slozka + QStringLiteral("/Ucet"), rid);
    db::Database ucet(slozka + QStringLiteral("/Ucet"));
    ledger::zaloz_ucetni_pripady(ucet);
    ledger::zaloz_adresy(ucet);
    ucet.exec(QStringLiteral("INSERT INTO Adresy (Cislo, Radek1, Dic, Ico) VALUES (1, 'Odběratel 1', 'cz11111111', '11111111')"));
    // Invoice 1 is paid in full a month later, invoice 2 stays open, and invoice 3 is a payable on
    // the credit side of 321. The rows on 221 have no partner or invoice and differ in how the
    // currency mark is written: decimal comma, small letters, and one with no number in it.
    const struct {
        int mesic, su;
        double md, dal, cfa;
        int dod;
        QDate vystaveni;
        const char *text;
    } radky[] = {
        {3, 311, 1000, 0, 1, 1, QDate(2024, 3, 1), "Faktura"},
        {4, 311, 0, 1000, 1, 1, QDate(), "Úhrada"},
        {3, 311, 500, 0, 2, 2, QDate(2024, 3, 5), "Faktura"},
        {3, 321, 0, 300, 3, 1, QDate(2024, 2, 20), "Faktura"},
        {3, 221, 380, 0, 0, 0, QDate(), "Platba *15,60*EUR* záloha"},
        {4, 221, 0, 250, 0, 0, QDate(), "*10*eur* kurz"},
        {5, 221, 20, 0, 0, 0, QDate(), "*abc*EUR*"},
        {5, 221, 0, 48, 0, 0, QDate(), "*2*usd*"},
    };
    int doklad = 0;
    for (const auto &r : radky) {
        ledger::UcetniZaznam z;
        z.Mesic_zuctovani = r.mesic;
        z.Rok_zuctovani = 2024;
        z.Davka = 1;
        z.Doklad = ++doklad;
        z.Datum_Zuctovani = QDate(2024, r.mesic, 12);
        z.Su = r.su;
        z.Kcs_MD = r.md;
        z.Kcs_Dal = r.dal;
        // Kcs repeats whichever side is filled. The book adds up Kcs, so invoice 1 comes to 1000 -
        // 1000 = 0 remaining and invoice 2 to 500.
        z.Kcs = r.md != 0 ? r.md : r.dal;
        z.Cfa = r.cfa;
        z.Dod_odb = r.dod;
        z.Datum_vystaveni = r.vystaveni;
        // An invoice of 1 March falls due on 15 March; payments carry neither date.
        z.Datum_splatnosti = r.vystaveni.isValid() ? r.vystaveni.addDays(14) : QDate();
        z.A1 = QStringLiteral("Odběratel %1").arg(r.dod);
        // Capital letters here against small ones in the address book, so the two meet only when
        // case is ignored.
        if (r.dod == 1)
            z.Dic = QStringLiteral("CZ11111111");
        z.Text = QString::fromUtf8(r.text);
        ledger::pripoj(ucet, z);
    }
    ledger::registerSubledgerBookWindows();
    ledger::registerPostingsExportWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar ledgerKnihy("ledger_knihy", "Ucet", [] { return spust(); });

} // namespace
