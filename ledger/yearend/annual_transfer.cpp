/*
 * Carries a company's ledger into the next year. The old journal is scanned into account balances,
 * open subledger items and the year's result, and these become opening rows with counter rows on
 * the opening account. The new journal is then rebuilt from those rows plus the postings it
 * already holds for its own year, so the transfer can be repeated. Control settings and the other
 * files follow once the journal is committed, which is why their problems are reported as warnings
 * or a copy status and not as a failed transfer.
 */
#include "ledger/yearend/annual_transfer.h"

#include "framework/base/company_context.h"
#include "platform/io/clock.h"
#include "platform/io/paths.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace ledger::yearend {

namespace {

const QString kPuvod = QStringLiteral("roční převod");

// A sum rid of binary noise, so "0.001 apart" compares as the amounts were typed.
double zaokrouhli(long double x)
{
    // Six decimals are kept, so a leftover such as 0.0000000001 becomes 0.
    return std::round(double(x) * 1e6) / 1e6;
}

bool mezi(int su, int od, int do_)
{
    return su >= od && su <= do_;
}

// Identifies one subledger item: rows equal in all five values are netted against each other.
struct KlicPolozky {
    int su, au, st, dod;
    qint64 cfa;
    bool operator==(const KlicPolozky &) const = default;
};

struct HashPolozky {
    size_t operator()(const KlicPolozky &k) const
    {
        size_t h = std::hash<qint64>()(k.cfa);
        // Multiplication binds tighter than ^, so the hash depends on the order of the fields:
        // swapping su and au normally gives another value. Equal keys must hash alike, so only
        // fields compared by operator== may enter.
        for (int v : {k.su, k.au, k.st, k.dod})
            h = h * 1000003u ^ std::hash<int>()(v);
        return h;
    }
};

// One subledger row remembered from the scan; polozka is its item's index in zustatkyPolozek,
// which stays valid while that vector grows.
struct RadekSalda {
    int su, au, st, vykon;
    qint64 pocitadlo;
    double castka;
    size_t polozka;
};

// Builds the generated opening rows. Amounts come in as debit minus credit and are stored as
// positive numbers on the matching side. Date, text and write time are fixed once, so the rows of
// one run agree.
class Zapis {
public:
    Zapis(const RidUcet &rid, const QDate &datum) : m_datum(datum), m_ucet(ucetPocatecnihoStavu(rid))
    {
        // Day and month have no leading zeros: 1 January 2025 gives "Stav k 1.1.2025".
        m_text = QStringLiteral("Stav k %1.%2.%3").arg(datum.day()).arg(datum.month()).arg(datum.year());
        m_ted = io::Clock::now();
    }

    UcetniZaznam zaklad(bool mezery) const
    {
        UcetniZaznam z;
        // Month 0 marks an opening row. nahradDenik keeps only months 1 to 12 of the existing
        // journal, so a repeated transfer replaces these rows instead of doubling them.
        z.Mesic_zuctovani = 0;
        z.Rok_zuctovani = m_datum.year();
        z.Datum_Zuctovani = m_datum;
        z.Text = m_text;
        z.Puvod = kPuvod;
        z.Datum_Zapisu = m_ted;
        if (mezery)
            z.A1 = z.A2 = z.A3 = z.A4 = QString(30, QLatin1Char(' '));
        return z;
    }

    void stav(std::vector<UcetniZaznam> &v, int su, int au, int st, double zustatek) const
    {
        UcetniZaznam z = zaklad(true);
        z.Su = su;
        z.Au = au;
        z.St = st;
        // A balance of 250 goes to Kcs_MD and -250 to Kcs_Dal as 250; Kcs repeats the positive
        // amount in both cases.
        if (zustatek > 0)
            z.Kcs_MD = z.Kcs = zustatek;
        else
            z.Kcs_Dal = z.Kcs = -zustatek;
        v.push_back(z);
    }

    // The counter row stands on the side opposite to the amount it balances.
    void protiucet(std::vector<UcetniZaznam> &v, double castka) const
    {
        if (std::fabs(castka) < 0.001)
            return;
        UcetniZaznam z = zaklad(true);
        z.Su = m_ucet;
        if (castka < 0)
            z.Kcs_MD = z.Kcs = -castka;
        else
            z.Kcs_Dal = z.Kcs = castka;
        v.push_back(z);
    }

    void vysledek(std::vector<UcetniZaznam> &v, double vysledek) const
    {
        UcetniZaznam a = zaklad(false), b = zaklad(false);
        a.Su = 431;
        b.Su = m_ucet;
        // The result is debit minus credit, so a positive value is a loss. Costs of 900 and
        // revenues of 1000 give -100: account 431 is credited with 100 and the opening account
        // debited with 100.
        if (vysledek > 0) {
            a.Kcs_MD = a.Kcs = vysledek;
            b.Kcs_Dal = b.Kcs = vysledek;
        } else {
            a.Kcs_Dal = a.Kcs = -vysledek;
            b.Kcs_MD = b.Kcs = -vysledek;
        }
        v.push_back(a);
        v.push_back(b);
    }

private:
    QDate m_datum;
    int m_ucet;
    QString m_text;
    QDateTime m_ted;
};

// The carried row as the transfer writes it: tiny VAT figures, blank texts and dates before 1900 left empty.
UcetniZaznam kopie(UcetniZaznam z)
{
    // The old year's counter is not carried into the new journal.
    z.Pocitadlo = 0;
    z.Kontrola = 0;
    for (double *d : {&z.DPH22_Kcs, &z.DPH22_zaklad, &z.DPH5_Kcs, &z.DPH5_zaklad, &z.DPH10_kcs, &z.DPH10_zaklad})
        if (std::fabs(*d) <= 0.001)
            *d = 0;
    if (z.DPH_Doklad.trimmed().isEmpty())
        z.DPH_Doklad.clear();
    // The validity test keeps a missing date out of the comparison.
    if (z.DATUM_PD.isValid() && z.DATUM_PD < QDate(1900, 1, 1))
        z.DATUM_PD = QDate();
    return z;
}

} // namespace

int ucetPocatecnihoStavu(const RidUcet &rid)
{
    return rid.typ_organizace == 1 ? 701 : 491;
}

bool jeVysledkovy(const RidUcet &rid, int su)
{
    // The first pair in intervaly2 is a second cost interval and the second pair a second revenue
    // interval; both ends belong to an interval.
    return mezi(su, rid.naklady_od, rid.naklady_do) || mezi(su, rid.vynosy_od, rid.vynosy_do)
        || mezi(su, rid.intervaly2[0], rid.intervaly2[1]) || mezi(su, rid.intervaly2[2], rid.intervaly2[3]);
}

QString chybejiciIntervaly(const RidUcet &rid)
{
    // An interval counts as filled when it starts above 0 and does not end before its start. One
    // filled interval of the two is enough for costs, and likewise for revenues.
    const auto plny = [](int od, int do_) { return od > 0 && do_ >= od; };
    QStringList ucty, druhy;
    if (!plny(rid.naklady_od, rid.naklady_do) && !plny(rid.intervaly2[0], rid.intervaly2[1])) {
        ucty << QStringLiteral("nákladů");
        druhy << QStringLiteral("nákladové");
    }
    if (!plny(rid.vynosy_od, rid.vynosy_do) && !plny(rid.intervaly2[2], rid.intervaly2[3])) {
        ucty << QStringLiteral("výnosů");
        druhy << QStringLiteral("výnosové");
    }
    if (ucty.isEmpty())
        return {};
    return QStringLiteral("Roční převod nebyl proveden: v Základních parametrech na stránce „Účty“ nejsou zadány "
                          "intervaly pro účty %1.\nBez nich by se %2 účty převedly do počátečních stavů nového roku.")
        .arg(ucty.join(QStringLiteral(" a ")), druhy.join(QStringLiteral(" a ")));
}

bool je_to_saldo(const RidUcet &rid, int su)
{
    return su != 0 && (rid.fa_vydana(su) || rid.fa_prijata(su));
}

// Works in two passes: the scan sums the journal in memory and remembers subledger rows by
// counter, then the sorted steps produce the opening rows and the protocol. Full records are read
// only for rows that are carried over, and the old journal is not changed.
OtevreniRoku sestavOtevreni(db::Database &stary, const RidUcet &rid, const ZmenyUctu &zmeny, const QDate &datumPoc,
                            const VolbyProtokolu &volby)
{
    if (!stary.tableExists(tabulkaUctovano()))
        return {};
    // Both reads see one state of the journal: no program writes it in between.
    const db::Transaction snimek(stary);
    // One plain scan: balances by account and centre, subledger items, result.
    std::map<std::tuple<int, int, int>, long double> skupiny;
    // Maps an item's key to its place in zustatkyPolozek.
    std::unordered_map<KlicPolozky, size_t, HashPolozky> polozky;
    std::vector<long double> zustatkyPolozek;
    std::vector<RadekSalda> saldo;
    long double vysledek = 0;
    QHash<int, std::pair<bool, bool>> druhy; // su -> subledger, result account
    {
        db::Query q = stary.query(QStringLiteral(
            "SELECT Pocitadlo, Su, Au, St, Vykon, Kcs_MD, Kcs_Dal, Dod_odb, Cfa, Text FROM Uctovano"));
        while (q.next()) {
            const int su = int(q.integer(1));
            auto d = druhy.find(su);
            // Each synthetic account is classified once and the answer reused for its further
            // rows.
            if (d == druhy.end())
                d = druhy.insert(su, {je_to_saldo(rid, su), jeVysledkovy(rid, su)});
            const long double castka = (long double)q.number(5) - (long double)q.number(6);
            // The result is summed before the subledger split and the "(X)" test, so those rows
            // count in it too.
            if (d->second)
                vysledek += castka;
            const int au = int(q.integer(2)), st = int(q.integer(3));
            if (!d->first) {
                skupiny[{su, au, st}] += castka;
                continue;
            }
            // Rows marked "(X)" in any letter case are left out of the item's balance and are not
            // carried over.
            if (q.text(9).contains(QStringLiteral("(X)"), Qt::CaseInsensitive))
                continue;
            // Cfa is read as a floating-point number; rounding to a whole one keeps tiny
            // differences from splitting an item.
            const KlicPolozky k{su, au, st, int(q.integer(7)), std::llround(q.number(8))};
            auto it = polozky.find(k);
            if (it == polozky.end()) {
                // The index is taken before push_back, so it points at the zero added on the next
                // line.
                it = polozky.emplace(k, zustatkyPolozek.size()).first;
                zustatkyPolozek.push_back(0);
            }
            zustatkyPolozek[it->second] += castka;
            saldo.push_back({su, au, st, int(q.integer(4)), q.integer(0), zaokrouhli(castka), it->second});
        }
    }

    OtevreniRoku o;
    o.vysledek = zaokrouhli(vysledek);
    Protokol protokol(rid, volby);
    const Zapis zapis(rid, datumPoc);

    // Groups and subledger rows in the journal's Su, Au, St, Vykon, Pocitadlo order.
    struct Krok {
        std::tuple<int, int, int, int, qint64> klic;
        const RadekSalda *radek; // nullptr: a balance group
        double zustatek;
    };
    std::vector<Krok> kroky;
    // An account is either summed or itemised, never both, so the fillers INT_MIN and 0 do not
    // decide any order between the two kinds.
    for (const auto &[k, z] : skupiny)
        kroky.push_back({{std::get<0>(k), std::get<1>(k), std::get<2>(k), INT_MIN, 0}, nullptr, zaokrouhli(z)});
    // The whole item decides, not the single row. An invoice of 1000 with payments of 400 and 600
    // nets to 0 and all three rows drop out; with only the 400 paid, both rows are carried and 600
    // stays open. The steps point into saldo, so it must not grow from here on.
    for (const RadekSalda &r : saldo)
        if (std::fabs(zaokrouhli(zustatkyPolozek[r.polozka])) >= 0.001)
            kroky.push_back({{r.su, r.au, r.st, r.vykon, r.pocitadlo}, &r, r.castka});
    std::sort(kroky.begin(), kroky.end(), [](const Krok &a, const Krok &b) { return a.klic < b.klic; });

    db::Query radek = stary.query(QStringLiteral("SELECT * FROM Uctovano WHERE Pocitadlo = ?"));
    std::optional<db::Reader<UcetniZaznam>> cteni;
    for (const Krok &k : kroky) {
        auto [su, au, st, vykon, pocitadlo] = k.klic;
        int noveSu = su, noveAu = au;
        if (!k.radek) {
            if (su == 0 || std::fabs(k.zustatek) <= 0.001)
                continue;
            zmeny.preved(noveSu, noveAu);
            protokol.zapis(su, au, k.zustatek, st, noveSu, noveAu);
            // The account number after the change is tested. A result account is listed in the
            // protocol but gets no opening row, since the year's result is written as one pair at
            // the end.
            if (!jeVysledkovy(rid, noveSu)) {
                zapis.stav(o.radky, noveSu, noveAu, st, k.zustatek);
                zapis.protiucet(o.radky, k.zustatek);
            }
            continue;
        }
        radek.bindInteger(1, pocitadlo);
        // The exception leaves before nahradDenik is called, so the new year's journal stays as it
        // was.
        if (!radek.next())
            throw db::Error(QStringLiteral("Řádek deníku %1 se během převodu ztratil.").arg(pocitadlo));
        if (!cteni)
            cteni.emplace(uctovano(), radek);
        UcetniZaznam z = kopie(cteni->read());
        // SQLite needs the statement reset before the next counter can be bound to it.
        radek.reset();
        zmeny.preved(noveSu, noveAu);
        z.Su = noveSu;
        z.Au = noveAu;
        o.radky.push_back(z);
        // Each carried row is balanced by its own counter row: an invoice debited with 1000 gets
        // 1000 credited on the opening account.
        zapis.protiucet(o.radky, k.zustatek);
        protokol.zapis(su, au, k.zustatek, st, noveSu, noveAu);
    }
    if (std::fabs(o.vysledek) >= 0.001) {
        zapis.vysledek(o.radky, o.vysledek);
        protokol.zapis(kVysledek, 0, o.vysledek, 0, 0, 0);
    }
    o.protokol = protokol.radky();
    return o;
}

// Puts the opening rows first, then the postings already made in year rok, and swaps the result in
// as the journal. The caller holds the exclusive lock on the journal meanwhile.
void nahradDenik(db::Database &novy, int rok, const std::vector<UcetniZaznam> &radky, const std::function<void()> &poPlneni)
{
    const db::TableDef def = uctovanoDef();
    const QString predpona = QStringLiteral("UUU");
    // A run killed before the swap in an older version kept its filled work table here.
    db::dropLeftoverWorkTables(novy, predpona);
    // The work table is made, filled and swapped in one transaction, so a kill leaves none of it.
    db::Transaction t(novy);
    db::WorkTable prace(novy, predpona, def.fields, def.indexes);
    {
        db::Inserter<UcetniZaznam> vloz(uctovano(), novy, prace.name());
        for (const UcetniZaznam &z : radky)
            vloz.insert(z);
    }
    // Called while the transaction is still open, so an exception from it skips the commit.
    if (poPlneni)
        poPlneni();
    // Indexes another program keeps on the journal outside its definition (the stock posting's
    // partial index) go with the old table: they are made again on the new one.
    QStringList cizi;
    // The statements must be collected before the drop, because SQLite removes a table's indexes
    // from sqlite_master with it. Indexes SQLite makes by itself have a null sql and cannot be
    // created by hand.
    if (novy.tableExists(tabulkaUctovano()))
        for (const db::Record &r : novy.select(
                 QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                                "AND tbl_name = :t COLLATE NOCASE AND name NOT IN (SELECT sqlname FROM _zorvat_indexes "
                                "WHERE sqlname IS NOT NULL)"),
                 {{QStringLiteral("t"), tabulkaUctovano()}}))
            cizi << r.value(0).toString();
    if (novy.tableExists(tabulkaUctovano())) {
        const db::TableDef stary = novy.tableDef(tabulkaUctovano());
        QStringList pole;
        // Only fields known to both tables are copied, so a journal with an older structure still
        // fits. The automatic counter is left out, and the rows are numbered anew in their old
        // order.
        for (const db::FieldDef &f : def.fields)
            if (f.type != db::FieldType::AutoInc && stary.field(f.name))
                pole << f.name;
        const QString seznam = pole.join(QLatin1Char(','));
        // Opening rows of an earlier transfer have month 0 and fall out here, as do rows of other
        // years.
        novy.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM Uctovano "
                                 "WHERE Rok_zuctovani = :rok AND Mesic_zuctovani BETWEEN 1 AND 12 ORDER BY Pocitadlo")
                      .arg(prace.name(), seznam),
                  {{QStringLiteral("rok"), rok}});
        novy.dropTable(tabulkaUctovano());
    }
    novy.renameTable(prace.name(), tabulkaUctovano());
    // The stored statements name the journal table, so they can run only after the rename.
    for (const QString &sql : std::as_const(cizi))
        novy.exec(sql);
    t.commit();
    prace.release();
}

// Runs the transfer in the order the later steps depend on: checks, folders, lock, journal, then
// settings and files. Failure is returned up to the journal swap and for database errors around
// it; afterwards the caller must look at kopie and varovani, because an interrupted copy still
// comes back as a result.
io::Result<VysledekPrevodu> rocni_prevod(const ParametryPrevodu &p, const PrubehPrevodu &prubeh)
{
    using R = io::Result<VysledekPrevodu>;
    auto radek = [&](int i, const QString &text) {
        if (prubeh.radek)
            prubeh.radek(i, text);
    };
    // The list is validated before any folder or table is touched.
    const io::Result<ZmenyUctu> zmeny = ZmenyUctu::zRadku(p.zmenyUctu);
    if (!zmeny)
        return R::failure(zmeny.error());
    const QString ucetStary = io::resolvePath(io::joinPath(p.slozkaFirmy, QStringLiteral("Ucet")));
    // A failed read is not reported at once: the folders and the lock come first, so a journal in
    // use is the message the user sees before this one.
    const io::Result<RidUcet> rid = cti_ridici_soubor(ucetStary);
    // Without the intervals every cost and revenue account would open the next year as a balance.
    if (rid) {
        if (const QString chyba = chybejiciIntervaly(rid.value()); !chyba.isEmpty())
            return R::failure(chyba);
    }
    if (const io::Status s = zaloz_slozky_noveho_roku(p.slozkaFirmy); !s)
        return R::failure(s.error());

    const QString ucetNovy = io::resolvePath(io::joinPath(slozkaDalsihoRoku(p.slozkaFirmy), QStringLiteral("Ucet")));
    VysledekPrevodu v;
    try {
        db::Database stary(ucetStary);
        db::Database novy(ucetNovy);
        // Declared outside the inner try, so the lock lasts through the rebuild of the journal.
        std::unique_ptr<db::ExclusiveLock> zamek;
        try {
            zamek = std::make_unique<db::ExclusiveLock>(novy, tabulkaUctovano());
        } catch (const db::Error &) {
            return R::failure(QStringLiteral("Účetní deník příštího roku právě používá jiný program.\n"
                                             "Roční převod nebyl proveden."));
        }
        if (!rid)
            return R::failure(rid.error());

        radek(0, QStringLiteral("Načítám data pro saldokonto - čekejte."));
        // The opening is complete in memory before the new journal is changed.
        const OtevreniRoku o = sestavOtevreni(stary, rid.value(), zmeny.value(), p.datumPoc, p.protokol);
        radek(0, QStringLiteral("Data pro saldokonto byla načtena."));
        radek(1, QStringLiteral("Převádím stavy účtů k 31.12.%1 - čekejte.").arg(p.rok));
        nahradDenik(novy, p.datumPoc.year(), o.radky, prubeh.predVymenou);
        // The lock is given up once the new journal is committed; the protocol goes into the old
        // year's database.
        zamek.reset();
        zapisProtokol(stary, o.protokol);
        radek(1, QStringLiteral("Stavy účtů k 31.12.%1 byly převedeny.").arg(p.rok));
    } catch (const db::Error &e) {
        qWarning("annual transfer: %s", qPrintable(e.detail()));
        return R::failure(e.message());
    }

    QStringList varovani;
    // A copy is changed because the parameters are constant; the year set is the one being closed.
    SazbyRoku sazby = p.sazby;
    sazby.rok = p.rok;
    if (const io::Status s = Preved_ridici_soubor(ucetStary, ucetNovy, sazby); !s)
        varovani << s.error();
    radek(2, QStringLiteral("Kopíruji ostatní soubory."));
    v.kopie = kopiruj_soubory(ucetStary, ucetNovy, prubeh.kopie);
    radek(2, QStringLiteral("Ostatní soubory byly převedeny."));
    radek(3, QString());
    radek(4, v.kopie.uspech() ? QStringLiteral("SOUBORY BYLY ÚSPĚŠNĚ PŘEVEDENY.")
                              : QStringLiteral("POZOR: KOPÍROVÁNÍ BYLO PŘERUŠENO."));
    // Comes after the copy because it works on the new year's folder, and runs even when the copy
    // was interrupted.
    if (const io::Status s = Vymaz_ukoncenou_sklizen(ucetNovy); !s)
        varovani << s.error();
    // Stays empty when neither step reported a problem.
    v.varovani = varovani.join(QLatin1Char('\n'));
    return v;
}

} // namespace ledger::yearend
