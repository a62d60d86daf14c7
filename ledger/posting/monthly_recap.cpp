/*
 * Condenses the journal into figures by month and, for one month, by batch, and turns them into
 * display text. rekapitulaceMesicu makes a single pass and adds the rows into 13 slots, whose
 * cells bunkyRekapitulace then formats. statistikaMesice groups the rows of one month as they
 * arrive. In both, a row whose Su is 0 counts as an item but not in bezOprav.
 */
#include "ledger/posting/monthly_recap.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace ledger {

// The sums are built from doubles and may differ by a tiny remainder, so equality is tested with a
// tolerance: a difference of 0.0004 still balances.
bool MesicRekapitulace::nepodvojny() const { return std::abs(double(md - dal)) >= 0.001; }

RekapitulaceMesicu rekapitulaceMesicu(db::Database &ucet, int ucetniRok, const std::function<bool()> &preruseno)
{
    RekapitulaceMesicu r;
    if (!ucet.tableExists(QStringLiteral("Uctovano")))
        return r;
    db::Query q = ucet.query(QStringLiteral("SELECT Mesic_zuctovani, Rok_zuctovani, Davka, Su, Kcs_MD, Kcs_Dal, "
                                            "Datum_Zapisu FROM Uctovano ORDER BY Pocitadlo"));
    int n = 0;
    while (q.next()) {
        // Set before the stop and the month test, so a journal whose rows all fall outside the
        // slots still counts as not empty.
        r.prazdny = false;
        // Asked at rows 25, 50 and so on. A stop leaves that row uncounted and the sums partial,
        // but the file times below are still filled.
        if (preruseno && ++n % 25 == 0 && preruseno())
            break;
        const int m = q.value(0).toInt();
        const int y = q.value(1).toInt();
        int i;
        // With accounting year 2024, a row of 11/2023 goes to slot 0, 11/2024 to slot 11, and
        // 1/2025 is skipped.
        if (y < ucetniRok)
            i = 0;
        else if (y == ucetniRok && m >= 0 && m <= 12)
            i = m;
        else
            continue;
        MesicRekapitulace &mr = r.mesice[i];
        ++mr.polozek;
        // A row without an account adds to polozek only; batch, sums and last date stay as they
        // were.
        if (q.value(3).toInt() == 0)
            continue;
        mr.davek = std::max(mr.davek, q.value(2).toInt());
        ++mr.bezOprav;
        mr.md += q.value(4).toDouble();
        mr.dal += q.value(5).toDouble();
        const QDateTime t = q.value(6).toDateTime();
        mr.posledniDatum = t.isValid() ? t.toString(QStringLiteral("d.M.yyyy H:mm:ss")).left(20) : QString();
    }
    const QFileInfo fi(ucet.folder() + u'/' + db::Database::fileName());
    // Not every file system records a birth time, hence the fallback.
    r.vytvoreno = fi.birthTime().isValid() ? fi.birthTime() : fi.metadataChangeTime();
    r.posledniZapis = ucet.lastWritten(QStringLiteral("Uctovano"));
    return r;
}

std::array<QString, 6> bunkyRekapitulace(const MesicRekapitulace &m)
{
    // Fifteen significant digits hide binary remainders: 0.1 + 0.2 prints as 0,3. Zero gives an
    // empty cell.
    auto cislo = [](double x) { return x == 0 ? QString() : QString::number(x, 'g', 15).replace(u'.', u','); };
    auto cele = [](int x) { return x == 0 ? QString() : QString::number(x); };
    return {cele(m.davek), cele(m.polozek), cele(m.bezOprav), cislo(double(m.md)), cislo(double(m.dal)),
            m.posledniDatum};
}

QString casSouboru(const QDateTime &t)
{
    return t.isValid() ? t.toString(QStringLiteral("d.M.yyyy H:mm")) : QString();
}

StatistikaMesice statistikaMesice(db::Database &ucet, int rok, int mesic)
{
    StatistikaMesice s;
    s.celkem.davka = -1;
    db::Query q = ucet.query(QStringLiteral("SELECT Davka, Su, Kcs_MD, Kcs_Dal, Puvod FROM Uctovano WHERE "
                                            "Rok_zuctovani = :r AND Mesic_zuctovani = :m ORDER BY Davka, Pocitadlo"));
    q.bind(QStringLiteral("r"), rok).bind(QStringLiteral("m"), mesic);
    while (q.next()) {
        const int davka = q.value(0).toInt();
        // Rows come ordered by batch, so a changed number starts a new entry. It is appended
        // before the loop below takes the address of back(), because appending may move the
        // elements.
        if (s.davky.empty() || s.davky.back().davka != davka)
            s.davky.push_back({davka, 0, 0, 0, 0, {}});
        for (StatistikaDavky *d : {&s.davky.back(), &s.celkem}) {
            ++d->polozek;
            // The second count agrees with the recap's "Bez oprav": rows with an account.
            if (q.value(1).toInt() != 0)
                ++d->bezOprav;
            d->md += q.value(2).toDouble();
            d->dal += q.value(3).toDouble();
            d->puvod = q.value(4).toString();
        }
    }
    return s;
}

} // namespace ledger
