// The livestock program over FIRMA24 with a group row, one held and one retired animal, and
// FIRMA25 whose ledger the annual transfer has made (without a Zvirata folder yet).
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "ledger/journal/setup.h"
#include "livestock/app/main_form.h"
#include "livestock/app/tests/livestockfixture.h"
#include "livestock/data/tables.h"
#include "livestock/yearend/transfer_form.h"

namespace {

// Evidence kind 2 is not 3, so the animals here pass through the transfer without the depreciation
// steps. The tables must be created before the rows are inserted.
void data(const QString &firma)
{
    db::Database zvirata(firma + QStringLiteral("/Zvirata"));
    livestock::tabulky::zaloz_chybejici_tabulky(zvirata);
    livestock::Kategorie k;
    k.Cislo = 110;
    k.Nazev = QStringLiteral("Telata");
    k.Jaka_cena = 1;
    k.Jaka_evidence = 2;
    livestock::kategorie().insert(zvirata, k);
    livestock::HromadnyPohyb h;
    h.Kategorie = 110;
    h.Staj = 1;
    h.Ksp = 5;
    h.Kgp = 400;
    h.Kcsp = 20000;
    livestock::zvirataHromadna().insert(zvirata, h);
    // Animal 1001 has no monthly values, so its opening 80 kg and 4000 should go over unchanged.
    zvirata.exec(QStringLiteral("INSERT INTO Zvi_pol (Kategorie, Staj, Inv_cislo, kg_0, koruny_0) VALUES (110, 1, 1001, 80, 4000)"));
    // Retirement month 5 makes preved_zvire return no row for animal 1002.
    zvirata.exec(QStringLiteral("INSERT INTO Zvi_pol (Kategorie, Staj, Inv_cislo, mesic_zuctovani_vyr) VALUES (110, 1, 1002, 5)"));
}

QWidget *spust()
{
    const QString koren = framework::globals().DirDataRoot;
    zv::firma(koren + QStringLiteral("/FIRMA24"));
    data(koren + QStringLiteral("/FIRMA24"));
    // Only the ledger folder is made for the next year; creating Zvirata here too would defeat the
    // case being shown. The folder must exist before the database in it is opened.
    QDir().mkpath(koren + QStringLiteral("/FIRMA25/Ucet"));
    db::Database ucet(koren + QStringLiteral("/FIRMA25/Ucet"));
    ledger::zaloz_firmu(ucet);
    // The transfer is registered before the main form is built.
    livestock::registrujRocniPrevod();
    auto *hlavni = new livestock::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar livestockProgram("zvirata", "Zvirata", [] { return spust(); });
} // namespace
