/*
 * Writes journal, overhead, last-year and formula rows into a test database and turns the journal
 * into the work table that the costing runs read. The row builders return the fixture itself, so a
 * test chains them and then calls nacti(). A journal row added after that call is not in the work
 * table until nacti() runs again. The account ranges in rid go both to the loading and, in the
 * formula tests, to the run itself.
 */
#pragma once
// The journal of the costing tests: costs 500-599 and revenues 600-699 copied into KA, with
// overhead, last-year and formula rows written directly.
#include "ledger/books/tests/denik.h"
#include "ledger/costing/costing_run.h"
#include "ledger/registers/lookup_lists.h"

namespace costing_test {

class Kalkulace : public books_test::Denik {
public:
    Kalkulace()
    {
        rid.naklady_od = 500;
        rid.naklady_do = 599;
        rid.vynosy_od = 600;
        rid.vynosy_do = 699;
    }
    Kalkulace &radek(int mesic, int su, int au, int st, int vykon, double md, double dal, double nj1 = 0, int jednotka = 0)
    {
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = mesic;
        // The 15th exists in every month, so mesic from 1 to 12 gives a valid date; 0 would give
        // an invalid one.
        z.Datum_Zuctovani = QDate(2024, mesic, 15);
        // Counted up before use, so the first row is document 1 and no two rows added here share a
        // number.
        z.Doklad = ++m_doklad;
        z.Su = su;
        z.Au = au;
        z.St = st;
        z.Vykon = vykon;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        z.Nj1 = nj1;
        z.Kalk_jed = jednotka;
        ledger::pripoj(db(), z);
        return *this;
    }
    // The March rows of the example: 501/001 and 511 on 101 centre 1, 601 revenue, 501/001 on 102 centre 2.
    Kalkulace &brezen()
    {
        // Performance 101 ends with 1500 - 1250 = 250 of profit and 102 with 400 of loss, together
        // -150. The first row alone has natural units: 10, under unit 7.
        return radek(3, 501, 1, 1, 101, 1000, 0, 10, 7)
            .radek(3, 511, 0, 1, 101, 250, 0)
            .radek(3, 601, 0, 1, 101, 0, 1500)
            .radek(3, 501, 1, 2, 102, 400, 0);
    }
    Kalkulace &rezieRadek(int mesic, int su, int au, int st, int vykon, double md, double dal = 0)
    {
        // The table is created on the first overhead row, and later calls append to it.
        if (!db().tableExists(QStringLiteral("Rezie")))
            db().createTable(ledger::rezieDef());
        // U1 to U4 take the account, its analytical part, the centre and the performance, in that
        // order.
        db().exec(QStringLiteral("INSERT INTO Rezie (Mesic, U1, U2, U3, U4, Kcs_MD, Kcs_Dal) VALUES (:m, :a, :b, :c, :d, :e, :f)"),
                  {{QStringLiteral(":m"), mesic}, {QStringLiteral(":a"), su}, {QStringLiteral(":b"), au},
                   {QStringLiteral(":c"), st}, {QStringLiteral(":d"), vykon}, {QStringLiteral(":e"), md},
                   {QStringLiteral(":f"), dal}});
        return *this;
    }
    Kalkulace &minulyRok(int su, int au, int st, int vykon, double md, double dal = 0)
    {
        if (!db().tableExists(QStringLiteral("Min_rok")))
            db().createTable(ledger::minRokDef());
        // Unlike an overhead row, a last-year row has no month.
        db().exec(QStringLiteral("INSERT INTO Min_rok (U1, U2, U3, U4, Kcs_Md, Kcs_Dal) VALUES (:a, :b, :c, :d, :e, :f)"),
                  {{QStringLiteral(":a"), su}, {QStringLiteral(":b"), au}, {QStringLiteral(":c"), st},
                   {QStringLiteral(":d"), vykon}, {QStringLiteral(":e"), md}, {QStringLiteral(":f"), dal}});
        return *this;
    }
    // Formula 1 over 100-199: line 01 the costs 501 with their natural units 1, line 02 the revenues 601.
    Kalkulace &vzorec1()
    {
        ledger::zaloz_kalkulacni_vzorec(db());
        // Six digits hold two performances, 100 and 199; twelve hold two accounts, 501/000 and
        // 501/999. Over the March rows this line gives 1000 of cost on 10 units, that is 100 per
        // unit.
        vzorecRadek(1, QStringLiteral("01"), QStringLiteral("Přímý materiál"), QStringLiteral("100199"),
                    QStringLiteral("501000501999"), QStringLiteral("501000501999"), 1);
        vzorecRadek(1, QStringLiteral("02"), QStringLiteral("Tržby"), {}, QStringLiteral("601000601999"), {}, 0);
        return *this;
    }
    // Fills the first interval of each kind; the line's further interval columns are not set.
    void vzorecRadek(int vzorec, const QString &poradi, const QString &text, const QString &vykony, const QString &hodnota,
                     const QString &nj, int ktera)
    {
        db().exec(QStringLiteral("INSERT INTO VZOREC (Cislo_vzorce, Poradi, Text, Vykony1, Hodnota1, NJ1, Ktera_NJ) "
                                 "VALUES (:c, :p, :t, :v, :h, :n, :k)"),
                  {{QStringLiteral(":c"), vzorec}, {QStringLiteral(":p"), poradi}, {QStringLiteral(":t"), text},
                   {QStringLiteral(":v"), vykony}, {QStringLiteral(":h"), hodnota}, {QStringLiteral(":n"), nj},
                   {QStringLiteral(":k"), ktera}});
    }
    // KA as the window fills it on opening.
    void nacti()
    {
        // The work table has to exist before the loading, which is given its name.
        ka = ledger::zaloz_kalkulace(db());
        pocet = ledger::Nacti_Kalkulace(db(), ka->name(), rid);
    }
    // Needs nacti() first, because ka is null until then.
    qint64 radkuKA() { return db().rowCount(ka->name()); }

    ledger::RidUcet rid;
    // As a member of the derived class it is destroyed before the base class that supplies db().
    std::unique_ptr<db::WorkTable> ka;
    int pocet = 0;

private:
    int m_doklad = 0;
};

} // namespace costing_test
