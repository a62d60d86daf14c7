/*
 * Checks one year of the journal and gathers the findings as text in four lists. proved_kontrolu
 * turns the registers into lookup tables, lets kontrola_uctu fill list 0 with account, cost centre
 * and performance findings, and then has jeden_pruchod fill lists 1 to 3 in a single ordered scan.
 * A progress callback that returns false ends the run with preruseno set; otherwise
 * celkove_zhodnoceni completes the empty lists. tiskove_radky formats the lists for print, and
 * counting and repairing empty amounts work apart from all this.
 */
#include "ledger/check/journal_check.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <vector>

namespace ledger {

namespace {

// Pads with leading zeros, 5 at width 3 giving 005, and never shortens a longer number. The
// register lookups depend on it, as their keys are fixed-width text.
QString naSirku(qint64 cislo, int sirka)
{
    return QString::number(cislo).rightJustified(sirka, u'0');
}

// A position past the end of the field reads as empty text and so also gives -1; a short field
// counts as unfilled.
int pole2(const QString &pole, int pozice) // ".." (or anything not a number) is -1
{
    bool ok = false;
    const int n = pole.mid(pozice, 2).toInt(&ok);
    return ok ? n : -1;
}

// The lists looked up by key once instead of scanning them for every combination; the first
// entry of a key wins, as in the scan.
struct Rejstriky {
    QHash<QString, PovolenaStrediska> ucty;   // SSSAAA
    QHash<QString, PovolenaStrediska> vykony; // VVV
    QSet<qint64> kalk;

    // The contains test keeps the first entry, because QHash::insert would replace it with a later
    // one.
    explicit Rejstriky(const Seznamy &s)
    {
        for (const QString &r : s.osnova)
            if (!ucty.contains(r.left(6)))
                ucty.insert(r.left(6), PovolenaStrediska(Seznamy::povolenaStrediska(r, 6)));
        for (const QString &r : s.vykony)
            if (!vykony.contains(r.left(3)))
                vykony.insert(r.left(3), PovolenaStrediska(Seznamy::povolenaStrediska(r, 3)));
        // An entry that is not a number becomes 0, which is never looked up, since jeden_pruchod
        // skips unit 0.
        for (const QString &r : s.kalk)
            kalk.insert(r.toLongLong());
    }
};

struct Kombinace {
    // The number of rows in the summary mode, the serial number of the row in the item mode.
    qint64 pocetNeboPolozka = 0;
    int su = 0, au = 0, st = 0, vykon = 0;
};

// Hledej_chyby: the findings of one combination of account, cost centre and performance.
void hledej_chyby(const Kombinace &k, bool sumarne, const Rejstriky &r, const TridyUctu &tridy, QStringList &out)
{
    const bool nutny = tridy.vykonNutny(k.su);
    // Twelve rows of account 311/5 at centre 3 give "12 krát:  311/005  -  03:  " followed by the
    // kind of finding.
    QString prefix = sumarne ? QString::number(k.pocetNeboPolozka) + QStringLiteral(" krát:  ")
                             : QStringLiteral("Položka ") + QString::number(k.pocetNeboPolozka) + QStringLiteral(":  ");
    prefix += naSirku(k.su, 3) + u'/' + naSirku(k.au, 3) + QStringLiteral("  -  ") + naSirku(k.st, 2);
    if (nutny)
        prefix += QStringLiteral("  ") + naSirku(k.vykon, 3);
    prefix += QStringLiteral(":  ");

    const auto ucet = r.ucty.constFind(naSirku(k.su, 3) + naSirku(k.au, 3));
    // An unknown account has no centre list to test, so it yields this one finding. Together with
    // the performance test below, a combination adds at most two lines.
    if (ucet == r.ucty.cend())
        out << prefix + QStringLiteral("účet");
    else if (!ucet->povoleno(k.st))
        out << prefix + QStringLiteral("účet-středisko");

    // A missing performance is looked up as 000, so it is reported unless the register holds that
    // entry.
    if (nutny) {
        const auto vykon = r.vykony.constFind(naSirku(k.vykon, 3));
        if (vykon == r.vykony.cend())
            out << prefix + QStringLiteral("výkon");
        else if (!vykon->povoleno(k.st))
            out << prefix + QStringLiteral("výkon-středisko");
    } else if (k.vykon != 0) {
        // The account takes no performance but the row carries one; its number is not in the
        // prefix, which shows it only for accounts that need it.
        out << prefix + QStringLiteral("účet-výkon");
    }
}

// The combinations of the year's journal: grouped with their count, or every row with its counter.
std::vector<Kombinace> kombinace(db::Database &ucet, int rok, bool sumarne)
{
    // Both queries return the number first and then the same four columns, so one loop can read
    // either. A changed column order must be changed in both and in the positions read below.
    const QString sql = sumarne
        ? QStringLiteral("SELECT COUNT(*), Su, Au, St, Vykon FROM Uctovano "
                         "WHERE Rok_zuctovani = :rok AND Mesic_zuctovani <> 0 AND Su > 0 "
                         "GROUP BY Su, Au, St, Vykon ORDER BY Su, Au, St, Vykon")
        : QStringLiteral("SELECT Pocitadlo, Su, Au, St, Vykon FROM Uctovano "
                         "WHERE Rok_zuctovani = :rok AND Mesic_zuctovani <> 0 AND Su > 0 "
                         "ORDER BY Su, Au, St, Vykon, Pocitadlo");
    db::Query q = ucet.query(sql);
    q.bind(QStringLiteral("rok"), rok);
    std::vector<Kombinace> out;
    while (q.next())
        out.push_back({q.integer(0), int(q.integer(1)), int(q.integer(2)), int(q.integer(3)), int(q.integer(4))});
    return out;
}

bool kontrola_uctu(db::Database &ucet, int rok, bool sumarne, const Rejstriky &r, const TridyUctu &tridy,
                   const PrubehKontroly &prubeh, QStringList &out)
{
    // All combinations are loaded before the first is checked, which gives the total for the
    // progress calls.
    const std::vector<Kombinace> radky = kombinace(ucet, rok, sumarne);
    const qint64 celkem = qint64(radky.size());
    for (qint64 i = 0; i < celkem; ++i) {
        // Called at positions 100, 200 and so on, never for fewer than 100 combinations. A stop at
        // 100 leaves the hundredth unchecked.
        if ((i + 1) % 100 == 0 && prubeh && !prubeh(1, i + 1, celkem))
            return false;
        hledej_chyby(radky[size_t(i)], sumarne, r, tridy, out);
    }
    return true;
}

// Month of a stored date "yyyy-mm-dd" and the date as d.m.yyyy; 0 and empty for none.
int mesicData(const QString &datum)
{
    return datum.size() >= 7 ? datum.mid(5, 2).toInt() : 0;
}

QString datumTisk(const QString &datum)
{
    if (datum.size() < 10)
        return {};
    // Going through toInt drops the leading zeros: day 05 of month 03 prints as 5.3. and the year.
    return QString::number(datum.mid(8, 2).toInt()) + u'.' + QString::number(datum.mid(5, 2).toInt()) + u'.'
        + datum.left(4);
}

// proved_kontrolu_podvojnosti_salda_jednotek: one pass in By_Tr3 order.
bool jeden_pruchod(db::Database &ucet, int rok, const VolbyKontroly &volby, const Rejstriky &r,
                   const TridyUctu &tridy, const PrubehKontroly &prubeh, VysledekKontroly &v)
{
    const QVariantMap rokParam{{QStringLiteral("rok"), rok}};
    // Serves only as the total for the progress calls, so its condition must stay the same as that
    // of the scan below.
    const qint64 celkem =
        ucet.scalar(QStringLiteral("SELECT COUNT(*) FROM Uctovano WHERE Rok_zuctovani = :rok AND Mesic_zuctovani <> 0"),
                    rokParam)
            .toLongLong();
    // The order by month and document keeps the rows of one document together. Without it the sums
    // would be closed too early and balanced documents reported.
    db::Query q = ucet.query(QStringLiteral(
        "SELECT Pocitadlo, Mesic_zuctovani, Doklad, Su, Kcs_MD, Kcs_Dal, Kalk_jed, Datum_zuctovani FROM Uctovano "
        "WHERE Rok_zuctovani = :rok AND Mesic_zuctovani <> 0 "
        "ORDER BY Rok_zuctovani, Mesic_zuctovani, Doklad, Pocitadlo"));
    q.bindAll(rokParam);

    // Stays false until the first row, so the first change of document, or a year without rows,
    // closes nothing.
    bool maDoklad = false;
    qint64 mesic = 0, doklad = 0;
    double md = 0, dal = 0;
    auto uzavriDoklad = [&] {
        // The sums are floating point, so equal sides may differ by a tiny rounding error; the
        // limit of 0.001 lets that pass but still catches a difference of 0.01.
        if (maDoklad && volby.podvojnost && std::fabs(md - dal) > 0.001)
            v.seznamy[1] << QStringLiteral("Měsíc: ") + QString::number(mesic) + QStringLiteral(",  doklad: ")
                    + QString::number(doklad);
        // The sums are cleared even when double entry is not checked, ready for the next document.
        md = dal = 0;
    };

    qint64 pozice = 0;
    while (q.next()) {
        ++pozice;
        if (pozice % 25 == 0 && prubeh && !prubeh(2, pozice, celkem))
            return false;
        const qint64 pocitadlo = q.integer(0);
        const qint64 m = q.integer(1);
        const qint64 d = q.integer(2);
        const int su = int(q.integer(3));
        // Document numbers may repeat between months: document 5 of month 1 and document 5 of
        // month 2 are balanced separately.
        if (!maDoklad || m != mesic || d != doklad) {
            uzavriDoklad();
            maDoklad = true;
            mesic = m;
            doklad = d;
        }
        md += q.number(4);
        dal += q.number(5);
        if (volby.saldo && tridy.saldokontni(su)) {
            const QString datum = q.text(7);
            // Rows of month 0 are not read, so a missing date, whose month is 0, always differs
            // and is listed with an empty date.
            if (mesicData(datum) != m)
                v.seznamy[2] << QStringLiteral("Položka ") + QString::number(pocitadlo) + QStringLiteral(" : ")
                        + naSirku(m, 2) + QStringLiteral(" - ") + datumTisk(datum);
        }
        const qint64 kalk = q.integer(6);
        // A unit of 0 is not looked up; any other must be in the register.
        if (volby.kalkulace && kalk != 0 && !r.kalk.contains(kalk))
            v.seznamy[3] << QStringLiteral("Pol.") + QString::number(pocitadlo) + QStringLiteral(" : ")
                    + QString::number(kalk) + QStringLiteral(" nepovol.kalk.jed.");
    }
    // No further row follows to close the last document, so it is closed here. An interrupted scan
    // does not get this far and thus never judges a half-summed document.
    uzavriDoklad();
    return true;
}

} // namespace

// Characters 0 to 19 hold ten single centres of two digits, 20 and 21 the start of a range, 22 and
// 23 its end. With 01 and 05 in the first two places, 10 and 20 in the range and dots elsewhere,
// centres 1, 5 and 10 to 20 are permitted.
PovolenaStrediska::PovolenaStrediska(const QString &pole)
{
    for (int i = 0; i < 10; ++i)
        m_mista[size_t(i)] = pole2(pole, i * 2);
    m_od = pole2(pole, 20);
    m_do = pole2(pole, 22);
}

bool PovolenaStrediska::povoleno(int stredisko) const
{
    for (int m : m_mista)
        if (m >= 0 && m == stredisko)
            return true;
    // Both ends belong to the range. An unfilled start is -1 and would otherwise let through every
    // centre up to the end.
    return m_od >= 0 && m_do >= 0 && m_od <= stredisko && stredisko <= m_do;
}

VysledekKontroly proved_kontrolu(db::Database &ucet, int rok, const Seznamy &seznamy, const RidUcet &rid,
                                 const VolbyKontroly &volby, const PrubehKontroly &prubeh)
{
    VysledekKontroly v;
    const Rejstriky r(seznamy);
    const TridyUctu tridy(rid);
    // An interruption here also skips the journal scan, so lists 1 to 3 stay empty.
    if (volby.ucty != KontrolaUctu::Nekontrolovat
        && !kontrola_uctu(ucet, rok, volby.ucty == KontrolaUctu::Sumarne, r, tridy, prubeh, v.seznamy[0])) {
        v.preruseno = true;
        return v;
    }
    // One scan serves all three checks, so it runs if any of them is wanted and tests the options
    // itself.
    if ((volby.podvojnost || volby.saldo || volby.kalkulace) && !jeden_pruchod(ucet, rok, volby, r, tridy, prubeh, v)) {
        v.preruseno = true;
        return v;
    }
    celkove_zhodnoceni(v, volby);
    return v;
}

void celkove_zhodnoceni(VysledekKontroly &v, const VolbyKontroly &volby)
{
    const QString bez = QStringLiteral("BEZ  CHYBY");
    const QString ne = QStringLiteral("NEKONTROLOVÁNO");
    const bool zapnuto[4] = {volby.ucty != KontrolaUctu::Nekontrolovat, volby.podvojnost, volby.saldo, volby.kalkulace};
    for (int i = 0; i < 4; ++i) {
        // A list with findings is left as it is. This has to run after the checks, because the
        // lines added here make a list non-empty and would look like findings.
        if (!v.seznamy[size_t(i)].isEmpty())
            continue;
        // The first list is indented by 25 or 20 spaces, the others by 15 or 10, the larger number
        // going with a check that was made.
        const int mezer = i == 0 ? (zapnuto[0] ? 25 : 20) : (zapnuto[i] ? 15 : 10);
        v.seznamy[size_t(i)] << QString() << QString(mezer, u' ') + (zapnuto[i] ? bez : ne);
    }
}

QStringList tiskove_radky(const VysledekKontroly &v, const VolbyKontroly &volby)
{
    QStringList out{QStringLiteral("ZJIŠTĚNÉ  NESROVNALOSTI"), QString()};
    // The order must follow the indexes of v.seznamy, as the loop uses one index for both.
    const struct {
        bool tisknout;
        const char *nadpis;
    } casti[4] = {{volby.ucty != KontrolaUctu::Nekontrolovat, "1. ÚČTY - VÝKONY"},
                  {volby.podvojnost, "2. PODVOJNOST"},
                  {volby.saldo, "3. MĚSÍC V SALDOKONTU"},
                  {volby.kalkulace, "4. KALKULAČNÍ  JEDNOTKY"}};
    for (int i = 0; i < 4; ++i) {
        // A check that was switched off is left out entirely, so its evaluation line does not
        // reach the print.
        if (!casti[i].tisknout)
            continue;
        out << QString::fromUtf8(casti[i].nadpis);
        for (const QString &radek : v.seznamy[size_t(i)])
            out << QStringLiteral("     ") + radek;
        if (i < 3)
            out << QString();
    }
    return out;
}

int spocitej_prazdne_castky(db::Database &ucet)
{
    // Counts rows, not amounts: a row with both sides empty counts once.
    return ucet.scalar(QStringLiteral("SELECT COUNT(*) FROM Uctovano WHERE Kcs_MD IS NULL OR Kcs_Dal IS NULL")).toInt();
}

void oprav_prazdne_castky(db::Database &ucet)
{
    db::Transaction t(ucet);
    // Each side has its own update, so a row with only one side empty keeps the amount on the
    // other.
    ucet.exec(QStringLiteral("UPDATE Uctovano SET Kcs_MD = 0 WHERE Kcs_MD IS NULL"));
    ucet.exec(QStringLiteral("UPDATE Uctovano SET Kcs_Dal = 0 WHERE Kcs_Dal IS NULL"));
    t.commit();
}

} // namespace ledger
