// The invoicing program for the stock invoicing scenarios: FIRMA24 with customer 5 in the address
// book, the inventory's billing ranges (kinds 50-99, groups 1-9) and three March issues, two of
// customer 5 and one of customer 7; stock invoicing set to post group 1-9 to 604/001.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "inventory/data/control_record.h"
#include "inventory/data/price_list.h"
#include "inventory/data/stock_movements.h"
#include "invoicing/app/main_form.h"
#include "invoicing/app/tests/invoicingfixture.h"
#include "invoicing/data/control_records.h"
#include "invoicing/stock/register.h"
#include "ledger/adresar/address_book.h"

#include <QDir>

namespace {

// The company folder is set up first, because the ledger, inventory and invoicing data below are
// written into its subfolders.
void data(const QString &firma)
{
    ft::firma(firma);
    db::Database ucet(firma + QStringLiteral("/Ucet"));
    ledger::Adresa a;
    a.Cislo = 5;
    a.Radek1 = QStringLiteral("Odběratel a.s.");
    a.Radek2 = QStringLiteral("Dlouhá 5");
    a.Radek4 = QStringLiteral("Brno");
    a.Psc = QStringLiteral("60200");
    ledger::pridej(ucet, a);

    const QString zasobyDir = firma + QStringLiteral("/Zasoby");
    inventory::RidZas rid = inventory::cti_ridici_soubor_pro_zasoby(zasobyDir).value();
    // The issues below have kind 60 and group 1, inside 50-99 and 1-9, so the ranges leave none of
    // them out.
    rid.fakturace = {50, 99, 1, 9, 20, 29};
    (void)inventory::zapis_ridici_soubor_pro_zasoby(zasobyDir, rid);
    db::Database zasoby(zasobyDir);
    inventory::zaloz_cenik(zasoby);
    inventory::zaloz_pohyby(zasoby);
    // Customer 5 comes before and after customer 7, so its two lines are not neighbours in the
    // table. At 50 a piece customer 5 is billed 3 pieces, 150 before VAT, and customer 7 one
    // piece, 50.
    for (const auto &[odberatel, mnozstvi] : {std::pair{5, 2.0}, std::pair{7, 1.0}, std::pair{5, 1.0}}) {
        inventory::Pohyb p;
        p.ucetni_obdobi = 3;
        p.pohyb = 60;
        p.datum = QDate(2024, 3, 12);
        p.mat_sk = 1;
        p.Nazev = QStringLiteral("Šroub M8");
        p.MJ = QStringLiteral("ks");
        // Issues are stored negative, so the quantities in the list above stay positive and the
        // sign is turned here.
        p.mnozstvi = -mnozstvi;
        p.odberatel = odberatel;
        p.prodejni_cena_bez_DPH = 50;
        p.procento_DPH = 21;
        inventory::pohyby().insert(zasoby, p);
    }

    const QString fakturyDir = firma + QStringLiteral("/Faktury");
    QDir().mkpath(fakturyDir);
    invoicing::RidFaS s = invoicing::RidFaS::vychozi();
    s.kod_banky = QStringLiteral("0800");
    s.cislo_uctu = QStringLiteral("12-3456");
    s.banka_slovy = QStringLiteral("Česká spořitelna");
    s.po_vystaveni_archivovat = 2;
    // Pairs of from and to for three group ranges; the two unused ranges stay empty. In the
    // accounts below, the first three belong to these ranges, followed by other groups, rounding
    // and the receivable.
    s.skupiny_trzeb = {QStringLiteral("1"), QStringLiteral("9"), {}, {}, {}, {}};
    s.ucty_trzeb = {QStringLiteral("604/001-00 000"), {}, {}, QStringLiteral("604/999-00 000"),
                    QStringLiteral("548/001-00 000"), QStringLiteral("311/000-00")};
    (void)invoicing::zapis_ridici_soubor_pro_skladove_faktury(fakturyDir, s);
}

QWidget *spust()
{
    // The data must be on disk before the main form is built over it.
    data(framework::globals().DirDataRoot + QStringLiteral("/FIRMA24"));
    invoicing::registerStockInvoicingWindows();
    auto *hlavni = new invoicing::TForm1(framework::DirAplikace());
    // No pointer is kept: the main form is passed as the parent, which owns the preview and
    // deletes it with itself.
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

// Constructed during static initialisation, but it only hands over a lambda; the company is not
// written until that lambda is called.
const scenario::Registrar stockProgram("faktury", "Faktury", [] { return spust(); });

} // namespace
