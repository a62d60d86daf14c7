/*
 * Keeps the movements, categories and stables in memory as fixed-width text records and answers
 * questions about them by cutting out character positions. The zaznam functions define the layout,
 * and every lookup relies on the same offsets, so a changed width must be followed in all readers,
 * including the asset block read elsewhere from position 410. The lists are filled from the
 * database by the Nacti methods and do not follow later changes until loaded again. Before
 * loading, each lookup answers as for an unknown number.
 */
#include "livestock/data/code_lists.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"

namespace livestock {

namespace {

// The value in exactly `sirka` characters: padded on the right, or cut.
QString text(const QString &s, int sirka)
{
    return s.leftJustified(sirka, QLatin1Char(' '), true);
}

// A number right-aligned in `sirka` characters; a wider one is cut, so later positions hold.
QString vpravo(const QString &s, int sirka)
{
    return s.rightJustified(sirka, QLatin1Char(' '), true);
}

// A number wider than the field loses its last digits, so that the fields after it stay in place.
QString nuly(int cislo, int sirka)
{
    return framework::ZeroPad(cislo, sirka).left(sirka);
}

QString desetinne(double cislo, int sirka)
{
    return vpravo(framework::cislo_carka(sirka, 2, cislo), sirka);
}

QString an(bool b)
{
    return b ? QStringLiteral("A") : QStringLiteral("N");
}

QString cislice(int cislo)
{
    return nuly(cislo, 1);
}

// The first entry whose leading `sirka` positions equal the number, compared by value.
const QString *podleHodnoty(const QStringList &seznam, int sirka, int cislo)
{
    for (const QString &z : seznam) {
        bool ok = false;
        // The ok test matters for number 0: a blank or unreadable key also converts to 0 and would
        // match.
        if (z.left(sirka).trimmed().toInt(&ok) == cislo && ok)
            return &z;
    }
    return nullptr;
}

// The same, comparing the leading positions as text with the number zero-padded to the width.
const QString *podleTextu(const QStringList &seznam, int sirka, int cislo)
{
    // Only a key written with leading zeros matches here, so stable 5 is found as 05 but not as a
    // blank and 5.
    const QString klic = framework::ZeroPad(cislo, sirka);
    for (const QString &z : seznam)
        if (z.left(sirka) == klic)
            return &z;
    return nullptr;
}

} // namespace

QString zaznamPohybu(const DruhPohybu &p)
{
    // Positions: number 0, name 2, ÚE number 32, the two flags 34 and 35, price setting 36.
    return nuly(p.Cislo, 2) + text(p.Nazev, 30) + nuly(p.Cislo_UE, 2) + an(p.Kusy_zadavat)
        + an(p.Kilogramy_zadavat) + cislice(p.predsazovat_cenu);
}

QString zaznamKategorie(const Kategorie &k)
{
    // Positions: number 0, name 3, price kind 33, evidence kind 34, permitted movements 35,
    // transfers 185, stables 285, the two prices 385 and 397, ÚE flag 409, asset block 410 to 434.
    return nuly(k.Cislo, 3) + text(k.Nazev, 30) + cislice(k.Jaka_cena) + cislice(k.Jaka_evidence)
        + text(k.povolene_pohyby, 150) + text(k.povolene_prevody, 100) + text(k.povolene_staje, 100)
        + desetinne(k.Cena_prichovku, 12) + desetinne(k.Cena_prirustku, 12) + an(k.je_UE)
        + nuly(k.Ucetni_skupina, 2) + nuly(k.Ucetni_odpisova_skupina, 2) + desetinne(k.Ucetni_procento, 5)
        + text(k.Skp, 8) + nuly(k.Danova_skupina, 2) + desetinne(k.Danove_procento, 5) + cislice(k.Ktery_rok);
}

QString zaznamStaje(const Staj &s)
{
    // Written in fixed notation without decimals, because the default format would turn a long
    // number into an exponent.
    return nuly(s.Staj, 2) + text(s.Nazev, 30) + vpravo(QString::number(s.Cislo_UE, 'f', 0), 12);
}

void Ciselniky::Nacti_pohyby(db::Database &zvirata)
{
    // Cleared first, so a repeated load replaces the list instead of doubling it.
    m_pohyby.clear();
    for (const DruhPohybu &p : vsechnyRadky(zvirata, pohyby()))
        m_pohyby << zaznamPohybu(p);
}

void Ciselniky::Nacti_kategorie(db::Database &zvirata)
{
    m_kategorie.clear();
    for (const Kategorie &k : vsechnyRadky(zvirata, kategorie()))
        m_kategorie << zaznamKategorie(k);
}

void Ciselniky::Nacti_staje(db::Database &zvirata)
{
    m_staje.clear();
    for (const Staj &s : vsechnyRadky(zvirata, staje()))
        m_staje << zaznamStaje(s);
}

void Ciselniky::nacti(db::Database &zvirata)
{
    Nacti_pohyby(zvirata);
    Nacti_kategorie(zvirata);
    Nacti_staje(zvirata);
}

void Ciselniky::vyprazdni()
{
    m_pohyby.clear();
    m_kategorie.clear();
    m_staje.clear();
}

bool Ciselniky::Pohyb_existuje(int pohyb) const
{
    // The pointer converts to bool: found or not. The returned entry lies in the list itself, so
    // it is valid only until the next load.
    return podleHodnoty(m_pohyby, 2, pohyb);
}

bool Ciselniky::Kategorie_existuje(int kategorie) const
{
    return podleHodnoty(m_kategorie, 3, kategorie);
}

bool Ciselniky::Staj_existuje(int staj) const
{
    return podleTextu(m_staje, 2, staj);
}

int Ciselniky::Jaka_je_cena(int kategorie) const
{
    const QString *z = podleTextu(m_kategorie, 3, kategorie);
    // Position 33 comes right after the number (3) and the name (30).
    return z ? z->mid(33, 1).toInt() : kNeznamaCena;
}

int Ciselniky::Jaka_je_evidence(int kategorie) const
{
    const QString *z = podleTextu(m_kategorie, 3, kategorie);
    // An unknown category gives the same constant as in Jaka_je_cena.
    return z ? z->mid(34, 1).toInt() : kNeznamaCena;
}

QString Ciselniky::pohyb_slovy(int pohyb) const
{
    const QString *z = podleTextu(m_pohyby, 2, pohyb);
    // The name keeps the blanks that fill it up to 30 characters, whereas the text for an unknown
    // movement is not padded.
    return z ? z->mid(2, 30) : QStringLiteral("neznámý pohyb");
}

QString Ciselniky::kategorie_slovy(int kategorie) const
{
    const QString *z = podleTextu(m_kategorie, 3, kategorie);
    return z ? z->mid(3, 30) : QStringLiteral("neznámá kategorie");
}

QString Ciselniky::staj_slovy(int staj) const
{
    const QString *z = podleTextu(m_staje, 2, staj);
    return z ? z->mid(2, 30) : QStringLiteral("neznámá stáj");
}

bool Ciselniky::Sledujeme_v_UE(int kategorie) const
{
    const QString *z = podleHodnoty(m_kategorie, 3, kategorie);
    // The flag's offset is the sum of the widths before it: 3 + 30 + 1 + 1 + 150 + 100 + 100 + 12
    // + 12 = 409.
    return z && z->mid(409, 1) == QLatin1String("A");
}

int Ciselniky::Najdi_pohyb_UE(int pohyb) const
{
    const QString *z = podleHodnoty(m_pohyby, 2, pohyb);
    return z ? z->mid(32, 2).toInt() : kNeznamyPohybUE;
}

double Ciselniky::staj_UE(int staj) const
{
    const QString *z = podleTextu(m_staje, 2, staj);
    if (!z)
        return kNeznamaStajUE;
    // The number is right-aligned, so its blanks are removed before conversion. An unreadable
    // number gives 0, which differs from the constant for an unknown stable.
    QString cislo = z->mid(32, 12);
    cislo.remove(QLatin1Char(' '));
    bool ok = false;
    const double v = cislo.toDouble(&ok);
    return ok ? v : 0;
}

// Sorts the categories by whether ÚE tracks them and warns when one leading digit occurs in both
// groups: 101 tracked and 105 not gives a warning, 201 tracked and 105 not does not.
KategorieUE Ciselniky::Zkontroluj_nastaveni_UE() const
{
    KategorieUE v;
    for (const QString &z : m_kategorie) {
        // Numbers ending in 00, such as 100 or 200, are left out of both lists and of the
        // comparison.
        if (z.mid(1, 2) == QLatin1String("00"))
            continue;
        const QString radek = z.left(3) + QStringLiteral(" - ") + z.mid(3, 30);
        (z.mid(409, 1) == QLatin1String("A") ? v.sledovane : v.nesledovane) << radek;
    }
    for (const QString &a : v.sledovane)
        for (const QString &b : v.nesledovane)
            if (a.at(0) == b.at(0))
                v.varovani = true;
    return v;
}

// Asks the database directly, so it works without loaded lists. A missing table or movement gives
// false, and among duplicates the one with the lowest Pocitadlo decides.
bool pohyb_predsazuje_cenu_prichovku(db::Database &zvirata, int pohyb)
{
    const auto &f = pohyby();
    if (!zvirata.tableExists(f.table()))
        return false;
    db::Query q = zvirata.query(QStringLiteral("SELECT predsazovat_cenu FROM ") + f.table()
                                + QStringLiteral(" WHERE Cislo = :cislo ORDER BY Pocitadlo"));
    q.bind(QStringLiteral(":cislo"), pohyb);
    return q.next() && q.integer(0) == 2;
}

} // namespace livestock
