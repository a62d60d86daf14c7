/*
 * Keeps four payroll lists in memory and answers questions about them by number, beside checks of
 * typed cost centres, bank data and dates. Each list must be loaded by its Nacti_ method before it
 * is asked; loading again replaces the old content. For a performance, vykon_souhlasi gives a
 * position, strediska_vykonu turns it into a pattern, and stredisko_souhlasi tests a centre
 * against that pattern.
 */
#include "payroll/services/lookups.h"

#include "framework/base/calendar.h"
#include "framework/base/texts.h"

namespace payroll {

namespace {

int cisloTextu(const QString &t)
{
    return t.trimmed().isEmpty() ? 0 : t.trimmed().toInt();
}

// NULL and -1 both mean no centre and give ".."; 7 gives "07".
QString dveMista(const QVariant &v)
{
    const int n = v.isNull() ? -1 : v.toInt();
    return n == -1 ? QStringLiteral("..") : framework::ZeroPad(n, 2);
}

bool prazdne(const QString &t)
{
    return t.trimmed().isEmpty();
}

} // namespace

// Builds a pattern of fixed width that stredisko_souhlasi cuts up by position: ten centres at 0 to
// 19, the lower bound of the range at 20 and the upper at 22. A change of width or order has to be
// made in both.
void SeznamyMezd::Nacti_vykony(db::Database &ucet)
{
    m_vykony.clear();
    for (const db::Record &r : ucet.select(QStringLiteral("SELECT * FROM Vykony ORDER BY Vykon, Pocitadlo"))) {
        Vykon v{r.value(QStringLiteral("Vykon")).toInt(), {}};
        for (int i = 1; i <= 10; ++i)
            v.strediska += dveMista(r.value(QStringLiteral("St%1").arg(i)));
        v.strediska += dveMista(r.value(QStringLiteral("Stod"))) + dveMista(r.value(QStringLiteral("Stdo")));
        m_vykony.push_back(v);
    }
}

void SeznamyMezd::Nacti_stroje(db::Database &mzdy)
{
    m_stroje.clear();
    for (const db::Record &r : mzdy.select(QStringLiteral("SELECT Stroj FROM Stroje")))
        m_stroje.insert(r.value(0).toInt());
}

// The first row of a number wins, as the lists were read in index order.
void SeznamyMezd::Nacti_pojistovny(db::Database &mzdy)
{
    m_pojistovny.clear();
    for (const db::Record &r : mzdy.select(QStringLiteral("SELECT Cislo, Nazev FROM Zdr_poj ORDER BY Cislo, Pocitadlo")))
        m_pojistovny.emplace(r.value(0).toInt(), r.value(1).toString());
}

void SeznamyMezd::Nacti_sloupce_slovy(db::Database &mzdy)
{
    m_sloupce.clear();
    // emplace keeps the first text of a column, so where several modules describe the same column,
    // the lowest Modul wins.
    for (const db::Record &r :
         mzdy.select(QStringLiteral("SELECT Sloupec, text FROM Ridici ORDER BY Modul, Sloupec, Pocitadlo")))
        m_sloupce.emplace(r.value(0).toInt(), r.value(1).toString());
}

QString SeznamyMezd::sloupec_slovy(int sloupec) const
{
    const auto it = m_sloupce.find(sloupec);
    return it == m_sloupce.end() ? QStringLiteral("neznámý sloupec") : it->second;
}

QString SeznamyMezd::Jmeno_pojistovny(int cislo) const
{
    const auto it = m_pojistovny.find(cislo);
    return it == m_pojistovny.end() ? QStringLiteral("neznámá pojišťovna") : it->second;
}

bool SeznamyMezd::je_stroj(int stroj) const
{
    return m_stroje.count(stroj) > 0;
}

// The position holds until Nacti_vykony runs again. Text that isn't a number is looked up as 0,
// like a blank.
std::optional<int> SeznamyMezd::vykon_souhlasi(const QString &t) const
{
    const int cislo = cisloTextu(t);
    for (int i = 0; i < int(m_vykony.size()); ++i)
        if (m_vykony[size_t(i)].cislo == cislo)
            return i;
    return std::nullopt;
}

QString SeznamyMezd::strediska_vykonu(int pozice) const
{
    // A position outside the list gives an empty pattern, which allows no centre.
    return pozice >= 0 && pozice < int(m_vykony.size()) ? m_vykony[size_t(pozice)].strediska : QString();
}

// With "0105", eight times ".." and then "2030", centre "5" is padded to "05" and matches the
// second place, "25" falls in the range and "40" is refused.
bool stredisko_souhlasi(const QString &t, const QString &zdeHledej)
{
    const QString stredisko = framework::ZeroPad(cisloTextu(t), 2);
    for (int i = 0; i < 10; ++i)
        if (zdeHledej.mid(i * 2, 2) == stredisko)
            return true;
    const QString od = zdeHledej.mid(20, 2), do_ = zdeHledej.mid(22, 2);
    bool okOd = false, okDo = false;
    // ".." doesn't convert to a number, which is how a missing bound is noticed.
    const int a = od.toInt(&okOd), b = do_.toInt(&okDo);
    if (!okOd || !okDo)
        return false;
    const int s = stredisko.toInt();
    return a <= s && s <= b;
}

bool Kombinace_uctu_dobra(const QString &ucet, const QString &kod, const QString &variabilni,
                          const QString &konstantni, const QString &specificky)
{
    const bool zadneUdaje = prazdne(kod) && prazdne(variabilni) && prazdne(konstantni) && prazdne(specificky);
    if (prazdne(ucet))
        return zadneUdaje;
    if (ucet.size() >= 2 && ucet.left(2).compare(QStringLiteral("NE"), Qt::CaseInsensitive) == 0)
        return zadneUdaje;
    // The specific symbol is optional here, but with no account or an "NE" account it must be
    // blank too.
    return !prazdne(kod) && !prazdne(variabilni) && !prazdne(konstantni);
}

bool Spravne_datum(const QString &t, int rokMezd)
{
    if (t.size() != 4)
        return false;
    // toInt would also accept a sign, as in "+1", so each character is checked first.
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    const int den = t.left(2).toInt(), mesic = t.mid(2, 2).toInt();
    return mesic >= 1 && mesic <= 12 && den >= 1 && den <= framework::dni_v_mesici(mesic, rokMezd);
}

} // namespace payroll
