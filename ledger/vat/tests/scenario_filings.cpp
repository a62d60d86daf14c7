// The ledger's main form with the VAT windows and the filings, over FIRMA24: a March of 2024 with
// control-statement sections, supplies to other member states in the first quarter with their
// row rules, and the filer data of the basic parameters.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/journal/journal.h"
#include "ledger/registers/basic_parameters.h"
#include "ledger/vat/filing_register.h"
#include "ledger/vat/register.h"
#include "ledger/vat/vat_rules.h"

namespace {

// Builds a credit row of 2024, with the same amount in Kcs and Kcs_Dal. The document number is
// month * 10 + day, so 15 January gives 25. It is not unique: 5 March and 15 February both give
// 35.
ledger::UcetniZaznam radek(int mesic, int den, int su, int au, double kcs, const char *dic)
{
    ledger::UcetniZaznam z;
    z.Rok_zuctovani = 2024;
    z.Mesic_zuctovani = mesic;
    z.Doklad = mesic * 10 + den;
    z.Datum_Zuctovani = QDate(2024, mesic, den);
    z.Datum_Zdanitelneho_plneni = QDate(2024, mesic, den);
    z.Su = su;
    z.Au = au;
    z.Kcs = kcs;
    z.Kcs_Dal = kcs;
    z.Dic = QLatin1String(dic);
    z.Text = QStringLiteral("Doklad %1").arg(z.Doklad);
    return z;
}

// A row of March with one VAT entry at the basic rate and its control-statement section.
ledger::UcetniZaznam kh(int den, int su, const char *dic, int kod, double zaklad, double dan, const char *doklad,
                        const char *sekce)
{
    // The posted amount is base plus tax, for example 20000 + 4200 = 24200 in the first row of
    // denik.
    ledger::UcetniZaznam z = radek(3, den, su, 0, zaklad + dan, dic);
    z.DPH22_kod = kod;
    z.DPH22_zaklad = zaklad;
    z.DPH22_Kcs = dan;
    z.DPH_Doklad = QString::fromUtf8(doklad);
    z.KH_SEKCE = QLatin1String(sekce);
    return z;
}

// The first four rows carry control-statement sections. The last four have no section and reach
// the summary report through the row rules, which match them by account.
void denik(db::Database &ucet)
{
    ledger::pripoj(ucet, kh(5, 311, "CZ87654321", 1, 20000, 4200, "FV-2024/017", "A.4."));
    ledger::pripoj(ucet, kh(8, 311, "", 1, 1020.25, 214.25, "", "A.5."));
    ledger::pripoj(ucet, kh(12, 321, "CZ11223344", 40, 12000, 2520, "D&K 88", "B.2."));
    ledger::pripoj(ucet, kh(20, 311, "CZ99999999", 0, 0, 0, "", "A.3."));
    ledger::pripoj(ucet, radek(1, 15, 604, 100, 1500.5, "DE123456789"));
    ledger::pripoj(ucet, radek(2, 15, 602, 0, 800, "DE123456789"));
    ledger::pripoj(ucet, radek(3, 15, 604, 200, 300, "AT12345678"));
    ledger::pripoj(ucet, radek(3, 16, 504, 5, 900, "SK1234567890"));
    // Has to come before the inserts, which need the table rid-dph.
    ledger::vat::zaloz_rid_dph(ucet);
    // Each rule ties a return row to an account: row 20 takes 604/100, the January supply of
    // 1500.5, and row 31 takes 604/200, the March one of 300. The two DE rows share a partner but
    // fall under rules 20 and 21.
    const std::tuple<int, int, const char *> pravidla[] = {{20, 604, "100"}, {21, 602, "0"}, {30, 504, "5"}, {31, 604, "200"}};
    for (const auto &[r, su, au] : pravidla)
        ucet.exec(QStringLiteral("INSERT INTO \"rid-dph\" (radek, SU, AU) VALUES (:r, :s, :a)"),
                  {{QStringLiteral(":r"), r}, {QStringLiteral(":s"), su}, {QStringLiteral(":a"), QLatin1String(au)}});
}

// Fills the journal and writes the settings before the main form is created, so its windows open
// over finished data.
QWidget *spust()
{
    const QString slozka = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    lt::vzoroveOsnovy(framework::globals().DirSablony);
    lt::firma(slozka);
    db::Database ucet(slozka + QStringLiteral("/Ucet"));
    ledger::zaloz_ucetni_pripady(ucet);
    denik(ucet);
    ledger::NastaveniParametru n;
    // A position in the list of offices, not the office code itself: 14 gives the code 013.
    n.c_ufo = 14;
    n.sest_prijmeni = QStringLiteral("Malá");
    n.sest_jmeno = QStringLiteral("Eva");
    n.sest_telef = QStringLiteral("777 123 456");
    ledger::zapis_nastaveni(ledger::nastaveniIni(slozka + QStringLiteral("/Ucet")), n);
    ledger::registerVatWindows();
    ledger::registerVatFilingWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// A static object, so the scenario is registered before main runs.
const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return spust(); });

} // namespace
