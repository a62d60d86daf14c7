// The ledger's main form with the check window over FIRMA24: a control record with the cost
// interval 500-599 and the customer account 311, a small chart, and a journal of 2024 with a
// missing performance, an unbalanced document, a customer row outside its month and a row with
// an empty credit.
#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/check/register.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/schema.h"

namespace {

QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    const QString firma = g.DirDataRoot + QStringLiteral("/FIRMA24");
    const QString slozka = firma + QStringLiteral("/Ucet");
    lt::vzoroveOsnovy(g.DirSablony);
    lt::firma(firma);
    ledger::RidUcet rid;
    rid.naklady_od = 500;
    rid.naklady_do = 599;
    rid.ucty_odberatelu[0] = 311;
    ledger::zapis_ridici_soubor(slozka, rid);
    db::Database ucet(slozka);
    ledger::zalozChybejiciTabulky(ucet);
    for (int su : {211, 311, 501})
        ucet.exec(QStringLiteral("INSERT INTO Osnova (Su, Au, Nazev, Aktivni, St1, St2, St3, St4, St5, St6, St7, St8, "
                                 "St9, St10, Stod, Stdo) VALUES (:su, 0, 'účet', 'AKT', 0, 3, -1, -1, -1, -1, -1, -1, "
                                 "-1, -1, -1, -1)"),
                  {{QStringLiteral("su"), su}});
    auto radek = [&](int mesic, QDate datum, int doklad, int su, int st, double md, double dal) {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = mesic;
        z.Datum_Zuctovani = datum;
        z.Doklad = doklad;
        z.Su = su;
        z.St = st;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        ledger::pripoj(ucet, z);
    };
    for (int i = 0; i < 3; ++i)
        radek(2, QDate(2024, 2, 5), 1, 501, 3, 100, 0);
    radek(2, QDate(2024, 2, 5), 1, 211, 0, 0, 300);
    radek(4, QDate(2024, 4, 8), 2, 311, 0, 100, 0);
    radek(4, QDate(2024, 4, 8), 2, 211, 0, 0, 99.99);
    radek(5, QDate(2024, 6, 2), 3, 311, 0, 50, 0);
    radek(5, QDate(2024, 5, 2), 3, 211, 0, 0, 50);
    ucet.exec(QStringLiteral("UPDATE Uctovano SET Kcs_Dal = NULL WHERE Su = 311"));
    ledger::registerCheckWindows();
    return new ledger::TForm1(framework::DirAplikace());
}

const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return spust(); });

} // namespace
