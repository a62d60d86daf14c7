/*
 * Builds the query of the report list and writes the rows below a report header. A header in
 * Podani owns relations in Pomery, and each relation owns rows in Souhrny, PEldp, PDeti and
 * PVyzivuje, which carry the keys of both parents. In a corrective report the header's own
 * IDPodani points to the report it corrects, and the functions that mark relations rely on that
 * link. Relations of the two reports are matched by RelCislo, because the copies get new IDs.
 */
#include "payroll/employer_report/report_register.h"

#include "framework/base/input_checks.h"
#include "payroll/employer_report/report_tables.h"
#include "platform/db/sql.h"

namespace payroll::hlaseni {

namespace {

const QString S(const char *t) { return QString::fromUtf8(t); }

// Returns whole rows, so a copy made from them carries each column of the table. The query sets no
// order, so callers must not rely on one.
std::vector<db::Record> radky(db::Database &mzdy, const QString &tabulka, const QString &sloupec, const QVariant &hodnota)
{
    db::Sql s(S("SELECT * FROM "));
    s.name(tabulka).add(S(" WHERE ")).name(sloupec).add(S(" = ")).value(hodnota);
    return s.select(mzdy);
}

// Keys the values by column name, so a caller replaces a value by inserting under the same name.
// The map distinguishes case: a name spelled differently from the column would add a second entry
// instead of replacing the first.
QVariantMap kopie(const db::Record &r)
{
    QVariantMap m;
    for (int i = 0; i < r.count(); ++i)
        m.insert(r.names().at(i), r.value(i));
    return m;
}

} // namespace

QString dotazPodani(const QString &guid, QVariantMap &parametry)
{
    QString sql = S("SELECT * FROM Podani");
    // A blank filter adds neither the condition nor the parameter, so the two stay in step. INSTR
    // looks for plain text, so % and _ have no special meaning. " ab1 " is searched as AB1.
    if (!guid.trimmed().isEmpty()) {
        sql += S(" WHERE INSTR(UPPER(A001), :guid) > 0");
        parametry.insert(S("guid"), guid.trimmed().toUpper());
    }
    return sql + S(" ORDER BY A005 DESC");
}

// Goes through the cards, skips those not employed in the month and inserts a relation with its
// dependent rows for each of the rest. All inserts share one transaction, committed only after the
// last card.
io::Result<KonecPridani> pridejPomery(db::Database &mzdy, const QString &idPodani, int mesic, int rok,
                                      const PrubehPridani &prubeh, const std::function<void(int)> &poPomeru)
{
    const QDate od(rok, mesic, 1);
    const QDate doDne(rok, mesic, od.daysInMonth());
    bool preruseno = false;
    try {
        db::Transaction tx(mzdy);
        int hotovo = 0;
        for (const db::Record &k : mzdy.select(S("SELECT * FROM Os_karty"))) {
            const QDate zacatek = k.value(S("pomer_od")).toDate();
            const QDate konec = k.value(S("pomer_do")).toDate();
            // Keeps a card whose employment overlaps the month, and treats a missing date as open.
            // For March, a start on 31 March or an end on 1 March still counts, while an end on 28
            // February does not.
            if ((zacatek.isValid() && zacatek > doDne) || (konec.isValid() && konec < od))
                continue;
            const int cislo = k.value(S("Cislo")).toInt();
            // A missing value converts to 0 and so counts as primary. Other relations get no
            // children, supporting persons or summary, only the relation and its pension record.
            const bool primarni = k.value(S("Kdo_plati_dan")).toInt() <= 0;
            const QString idPomeru = vlozRadek(mzdy, Pomery,
                                               {{S("IDPodani"), idPodani},
                                                {S("A012"), framework::nove_guid_registru()},
                                                {S("A016"), S("R")},
                                                {S("RelCislo"), cislo},
                                                {S("A053"), k.value(S("Prijmeni")).toString()},
                                                {S("A054"), k.value(S("Jmeno")).toString()},
                                                {S("A223"), zacatek.isValid() ? QVariant(zacatek) : QVariant()},
                                                {S("A495"), primarni}});
            // The common start of each dependent row. It needs the ID returned by the insert
            // above, so the relation must be inserted first.
            const QVariantMap rodice{{S("IDPomery"), idPomeru}, {S("IDPodani"), idPodani}};
            if (primarni) {
                for (const db::Record &d : radky(mzdy, S("Deti"), S("Cislo_pracovnika"), cislo)) {
                    QVariantMap r = rodice;
                    const int poradi = d.value(S("Poradi")).toInt();
                    r.insert(S("A435"), d.value(S("Jmeno")).toString());
                    r.insert(S("A436"), d.value(S("Prijmeni")).toString());
                    r.insert(S("A437"), d.value(S("Datum_narozeni")));
                    r.insert(S("A438"), d.value(S("rc")).toString());
                    r.insert(S("A439"), false);
                    // Orders from 4 up are stored as 3: 5 becomes "3", while 2 stays "2".
                    r.insert(S("A440"), QString::number(poradi >= 4 ? 3 : poradi));
                    vlozRadek(mzdy, PDeti, r);
                }
                for (const db::Record &v : radky(mzdy, S("Vyzivuje"), S("CisloPracovnika"), cislo)) {
                    QVariantMap r = rodice;
                    r.insert(S("A441"), v.value(S("Jmeno")).toString());
                    r.insert(S("A442"), v.value(S("Prijmeni")).toString());
                    r.insert(S("A443"), v.value(S("DatumNarozeni")));
                    r.insert(S("A444"), v.value(S("RodneCislo")).toString());
                    r.insert(S("A445"), v.value(S("MesiceVyzivovani")).toString());
                    vlozRadek(mzdy, PVyzivuje, r);
                }
                vlozRadek(mzdy, Souhrny, rodice);
            }
            vlozRadek(mzdy, PEldp, rodice);
            if (poPomeru)
                poPomeru(cislo);
            // Counts added relations, not cards read, and runs after poPomeru. A false answer
            // abandons the whole report, even after the last relation.
            if (prubeh && !prubeh(++hotovo)) {
                preruseno = true;
                break;
            }
        }
        if (!preruseno) {
            tx.commit();
            return KonecPridani::Hotovo;
        }
    } catch (const db::Error &e) {
        // The transaction has already gone out of scope here, so the removal runs outside it. It
        // is needed because the header was not among the rows inserted above.
        smazPodani(mzdy, idPodani);
        return io::Result<KonecPridani>::failure(S("Pracovní poměry do podání nelze přidat: ") + e.message());
    }
    smazPodani(mzdy, idPodani);
    return KonecPridani::Preruseno;
}

// Copies the header, its relations and their dependent rows, giving each a new ID and rewriting
// the parent keys. Relations keep their A012 but are marked "O". A missing source throws before
// the transaction starts.
QString opravnePodani(db::Database &mzdy, const QString &idZdroj, const QDateTime &kdy)
{
    const std::optional<db::Record> zdroj = radekPodleId(mzdy, Podani, idZdroj);
    if (!zdroj)
        throw db::Error(S("Podání nebylo nalezeno."));
    db::Transaction tx(mzdy);
    QVariantMap hlava = kopie(*zdroj);
    const QString id = framework::nove_guid_registru();
    hlava.insert(S("ID"), id);
    // Replaces whatever link the source had, so a correction of a correction points to its direct
    // predecessor.
    hlava.insert(S("IDPodani"), idZdroj);
    hlava.insert(S("A005"), kdy);
    hlava.insert(S("A007"), S("O"));
    hlava.insert(S("StavPodani"), false);
    vlozRadek(mzdy, Podani, hlava);
    for (const db::Record &p : radky(mzdy, Pomery, S("IDPodani"), idZdroj)) {
        QVariantMap pomer = kopie(p);
        const QString idPomeru = framework::nove_guid_registru();
        pomer.insert(S("ID"), idPomeru);
        pomer.insert(S("IDPodani"), id);
        pomer.insert(S("A016"), S("O"));
        vlozRadek(mzdy, Pomery, pomer);
        // Taken from the source row, because the copy already holds the new ID and the dependent
        // rows are still found under the old one.
        const QString stary = p.value(S("ID")).toString();
        for (const QString &t : {Souhrny, PEldp, PDeti, PVyzivuje}) {
            std::vector<db::Record> deti = radky(mzdy, t, S("IDPomery"), stary);
            // A relation is given at most one summary in the copy; rows of the other tables are
            // all copied.
            if (t == Souhrny && deti.size() > 1)
                deti.resize(1);
            for (const db::Record &d : deti) {
                QVariantMap r = kopie(d);
                r.insert(S("ID"), framework::nove_guid_registru());
                r.insert(S("IDPomery"), idPomeru);
                r.insert(S("IDPodani"), id);
                vlozRadek(mzdy, t, r);
            }
        }
    }
    tx.commit();
    return id;
}

// Gives each chosen relation its own new A012, all in one transaction. An empty list changes
// nothing.
void zamitniPomery(db::Database &mzdy, const QString &idPodani, const QList<int> &cisla)
{
    db::Transaction tx(mzdy);
    for (int c : cisla)
        mzdy.exec(S("UPDATE Pomery SET A016 = 'R', A012 = :g WHERE IDPodani = :p AND RelCislo = :c"),
                  {{S("g"), framework::nove_guid_registru()}, {S("p"), idPodani}, {S("c"), c}});
    tx.commit();
}

void vratNaOpravne(db::Database &mzdy, const QString &idPodani, const QList<int> &cisla)
{
    const std::optional<db::Record> p = radekPodleId(mzdy, Podani, idPodani);
    const QString opravovane = p ? p->value(S("IDPodani")).toString() : QString();
    db::Transaction tx(mzdy);
    for (int c : cisla) {
        // Looks up the relation in the corrected report by its number, which the copy shares with
        // the source.
        QVariant a012 = mzdy.scalar(S("SELECT A012 FROM Pomery WHERE IDPodani = :p AND RelCislo = :c"),
                                    {{S("p"), opravovane}, {S("c"), c}});
        // Covers both no matching row and a null value, so the update writes a visible text
        // instead of null.
        if (!a012.isValid() || a012.isNull())
            a012 = S("nezjištěno");
        mzdy.exec(S("UPDATE Pomery SET A016 = 'O', A012 = :g WHERE IDPodani = :p AND RelCislo = :c"),
                  {{S("g"), a012}, {S("p"), idPodani}, {S("c"), c}});
    }
    tx.commit();
}

} // namespace payroll::hlaseni
