/*
 * Turns the typed filter, sort and sum fields into numeric bounds, a per-movement test, sort field
 * names, group texts and Czech description lines. A fill run calls nastav_meze once, passes its
 * Meze to chci_tu_vetu for each movement, and asks hodnota_pro_soucet for the text of each sum
 * level of a taken row. Nothing here keeps state between calls; the functions share only constant
 * tables. Those tables are indexed by position, so the Radek enum, kKlice, the default upper
 * bounds and the names in jake_bylo_omezeni must stay in the same order.
 */
#include "inventory/movement_print/movement_print_selection.h"

#include "framework/base/numbers.h"

#include <algorithm>
#include <cmath>

namespace inventory::tisk_pohybu {

namespace {

struct Klic {
    // pole is a column name of the work table and goes into its index, so it must match
    // poleTabulky exactly; the other four are display texts only.
    const char *pole, *trideni, *soucet, *paticka, *hlava;
};

// Entry n-1 belongs to key n: key "4" selects "sklad".
const Klic kKlice[kRadku] = {
    {"ucetni_obdobi", "úč.období", "úč.období", "Součet za účetní období:", "úč.období"},
    {"datum", "datum", "datum", "Součet za datum:", "datum"},
    {"pohyb", "pohyb", "pohyb", "Součet za pohyb:", "pohyb"},
    {"sklad", "sklad", "sklad", "Součet za sklad:", "sklad"},
    {"mat_sk", "mat.skupina", "mat.skupina", "Součet za materiálovou skupinu:", "mat.skupina"},
    {"Nomenklatura", "nomenklatura", "nomenklatura", "Součet za nomenklaturu:", "nomenklatura"},
    {"Nazev", "název", "název", "Součet za název:", "název"},
    {"Stredisko", "středisko", "středisko", "Součet za středisko:", "středisko"},
    {"Vykon", "výkon", "výkon", "Součet za výkon:", "výkon"},
    {"ind_1", "ind.1", "IND 1", "Součet za IND 1:", "IND 1"},
    {"ind_2", "ind.2", "IND 2", "Součet za IND 2:", "IND 2"},
    {"ind_3", "ind.3", "IND 3", "Součet za IND 3:", "IND 3"},
    {"ind_4", "ind.4", "IND 4", "Součet za IND 4:", "IND 4"},
    {"doklad", "doklad", "doklad", "Součet za doklad:", "doklad"},
    {"dod_list", "dod.list", "dodací list", "Součet za dodací list:", "dodací list"},
    {"odberatel", "odběr.(dodav.)", "odběr.(dodav.)", "Součet za odběratele (dodavatele):", "odběr.(dodav)"},
};

// Returns nullptr for a blank or unknown key, so callers test the result before reading a caption.
const Klic *najdi(const QString &klic)
{
    const int p = polozka(klic);
    return p == 0 ? nullptr : &kKlice[p - 1];
}

QString text(const char *t)
{
    return QString::fromUtf8(t);
}

// Pads to at least two digits, 3 giving "03"; longer numbers are not cut.
QString dve(int x)
{
    return QString::number(x).rightJustified(2, QLatin1Char('0'));
}

bool textovy(int radek)
{
    return radek == Nomenklatura || radek == Nazev;
}

} // namespace

bool prazdne(const QString &pole)
{
    return pole.trimmed().isEmpty();
}

double vychoziOd(int radek)
{
    return radek == Mesic ? 1 : 0;
}

double vychoziDo(int radek)
{
    // The zeros stand in the two text rows, which nastav_meze skips. The other values are tested
    // like typed bounds, so with a blank edit a Vykon of 1000 is still left out.
    static const double horni[kRadku] = {12, 99999999, 99, 99, 99, 0, 0, 99, 999,
                                         999999, 999999, 999999, 999999, 99999999, 999999999999.0, 99999};
    return horni[radek];
}

qint64 datum_cislem(const QString &ddmmrrrr)
{
    // Padding goes on the right, so day and month keep their places: "31122024" gives 20241231,
    // while "3112" becomes "31120000" and gives 1231. A part that is not a number reads 0.
    const QString t = ddmmrrrr.trimmed().leftJustified(8, QLatin1Char('0'));
    const qint64 den = t.mid(0, 2).toInt(), mesic = t.mid(2, 2).toInt(), rok = t.mid(4).toInt();
    return rok * 10000 + mesic * 100 + den;
}

qint64 datum_cislem(const QDate &datum)
{
    // The same number as the date written ddmmyyyy and read back, without the text.
    return datum.isValid() ? qint64(datum.year()) * 10000 + datum.month() * 100 + datum.day() : 0;
}

Meze nastav_meze(const Zadani &z)
{
    Meze m;
    for (int r = 0; r < kRadku; ++r) {
        if (textovy(r))
            continue;
        // i is 0 for the lower edit and 1 for the upper. Text that does not parse as a whole
        // number becomes 0, not the default.
        const auto mez = [&](int i, double vychozi) {
            const QString t = z.meze[size_t(r)][size_t(i)].trimmed();
            if (t.isEmpty())
                return vychozi;
            if (r == Datum)
                return double(datum_cislem(t));
            return r == DodaciList ? framework::na_realne_cislo(t) : double(t.toLongLong());
        };
        m.od[size_t(r)] = mez(0, vychoziOd(r));
        m.do_[size_t(r)] = mez(1, vychoziDo(r));
    }
    // Blanks alone count as no test, but other text is kept untrimmed, so a typed leading or
    // trailing space takes part in the match.
    m.nomenklatura = z.meze[Nomenklatura][0].trimmed().isEmpty() ? QString() : z.meze[Nomenklatura][0];
    m.nazev = z.meze[Nazev][0].trimmed().isEmpty() ? QString() : z.meze[Nazev][0];
    return m;
}

// The upper bound comes first in the parameter list. The tolerance lets a decimal number match a
// typed bound despite binary rounding: with both bounds 10.1, a value of 10.1004 passes.
bool udaj_souhlasi(double horni, double dolni, double hodnota)
{
    return std::fabs(hodnota - horni) < 0.001 || std::fabs(hodnota - dolni) < 0.001 || (hodnota > dolni && hodnota < horni);
}

bool chci_tu_vetu(const Pohyb &p, const Meze &m)
{
    // Both ends are inclusive.
    const auto v = [&m](int r, double x) { return m.od[size_t(r)] <= x && x <= m.do_[size_t(r)]; };
    if (!v(Mesic, p.ucetni_obdobi) || !v(Datum, double(datum_cislem(p.datum))) || !v(Druh, p.pohyb)
        || !v(Sklad, p.sklad) || !v(Skupina, p.mat_sk))
        return false;
    // The nomenclature must begin with the typed text in the same case, whereas the name below may
    // contain it anywhere in either case.
    if (!m.nomenklatura.isEmpty() && !p.Nomenklatura.startsWith(m.nomenklatura, Qt::CaseSensitive))
        return false;
    if (!m.nazev.isEmpty() && !p.Nazev.toUpper().contains(m.nazev.toUpper()))
        return false;
    return v(Stredisko, p.Stredisko) && v(Vykon, p.Vykon) && v(Ind1, p.ind_1) && v(Ind2, p.ind_2)
           && v(Ind3, p.ind_3) && v(Ind4, p.ind_4) && v(Doklad, p.doklad)
           && udaj_souhlasi(m.do_[DodaciList], m.od[DodaciList], p.dod_list) && v(Odberatel, p.odberatel);
}

// Surrounding spaces and leading zeros are accepted, so " 01" is key 1, while "17" and "abc" give
// 0.
int polozka(const QString &klic)
{
    bool ok = false;
    const int n = klic.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= kRadku ? n : 0;
}

QString pole_trideni(int p)
{
    return p >= 1 && p <= kRadku ? QString::fromLatin1(kKlice[p - 1].pole) : QString();
}

QString jak_tridit(const QString &klic)
{
    const int p = polozka(klic);
    return p == 0 ? QString() : pole_trideni(p) + QLatin1Char(';');
}

QString za_co_je_soucet(const QString &klic)
{
    const Klic *k = najdi(klic);
    return k ? text(k->paticka) : QString();
}

QString za_co_soucet_do_zahlavi(const QString &klic)
{
    const Klic *k = najdi(klic);
    return k ? text(k->hlava) : QString();
}

// Builds the text stored in the Udaj_pro_soucet columns; a blank or unknown key gives an empty
// text.
QString hodnota_pro_soucet(const QString &klic, const Pohyb &p, const Zadani &z)
{
    QString v;
    switch (polozka(klic)) {
    case 1: v = dve(p.ucetni_obdobi); break;
    case 2: v = p.datum.isValid() ? p.datum.toString(QStringLiteral("d.M.yyyy")) : QString(); break;
    case 3: v = dve(p.pohyb); break;
    case 4: v = dve(p.sklad); break;
    case 5: v = dve(p.mat_sk); break;
    case 6: v = p.Nomenklatura; break;
    // With zadanaCast set, every taken movement gets the typed part of the name, so differing
    // names share one sum text.
    case 7: v = z.zadanaCast ? z.meze[Nazev][0] : p.Nazev; break;
    case 8: v = dve(p.Stredisko); break;
    case 9: v = QString::number(p.Vykon); break;
    case 10: v = QString::number(p.ind_1); break;
    case 11: v = QString::number(p.ind_2); break;
    case 12: v = QString::number(p.ind_3); break;
    case 13: v = QString::number(p.ind_4); break;
    case 14: v = QString::number(p.doklad); break;
    case 15: v = framework::desetinny_text(p.dod_list); break;
    case 16: v = QString::number(p.odberatel); break;
    default: break;
    }
    // The columns that receive this text are 30 characters wide.
    return v.left(30);
}

io::Status proved_kontrolu_zadani(const Zadani &z)
{
    // Compared as typed: "1" and "01" are two texts, and both sort by the month.
    const int dvojice[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    // The first equal pair ends the check, and its message numbers the fields from 1. Blank fields
    // may repeat.
    for (const auto &d : dvojice) {
        const QString &a = z.trideni[size_t(d[0])];
        if (!prazdne(a) && a == z.trideni[size_t(d[1])])
            return io::Status::failure(QStringLiteral("V políčku %1 a %2 je zadaná stejná položka\npro třídění - nepřípustné.")
                                           .arg(d[0] + 1)
                                           .arg(d[1] + 1));
    }
    return {};
}

QString jak_je_to_tridene(const Zadani &z)
{
    if (std::all_of(z.trideni.begin(), z.trideni.end(), prazdne))
        return QStringLiteral("NETŘÍDĚNO");
    QString t = QStringLiteral("TŘÍDĚNO:  ");
    // A blank field still adds its separator: keys 4, blank and 2 give "sklad  -    -  datum"
    // after the heading.
    for (const QString &k : z.trideni) {
        const Klic *p = najdi(k);
        t += (p ? text(p->trideni) : QString()) + QStringLiteral("  -  ");
    }
    // Drops the last separator, which is five characters long.
    t.chop(5);
    return t;
}

QString jake_jsou_tu_soucty(const Zadani &z)
{
    if (std::all_of(z.soucty.begin(), z.soucty.end(), prazdne))
        return QStringLiteral("BEZ  SOUČTŮ");
    QString t = QStringLiteral("SOUČTY  ZA:  ");
    for (const QString &k : z.soucty) {
        const Klic *p = najdi(k);
        t += (p ? text(p->soucet) : QString()) + QStringLiteral("  -  ");
    }
    t.chop(5);
    return t;
}

// Expects m to be the result of nastav_meze for the same z: z decides which rows are mentioned, m
// supplies the numbers. A half-filled row therefore shows its default, a lower Sklad of 5 alone
// reading "sklad 5 až 99".
QString jake_bylo_omezeni(const Zadani &z, const Meze &m)
{
    static const char *nazvy[kRadku] = {"úč.období ", "datum ", "pohyb ", "sklad ", "mat.sk. ", "nom. ",
                                        "název ", "střed. ", "výkon ", "IND 1 ", "IND 2 ", "IND 3 ",
                                        "IND 4 ", "doklad ", "dod.list ", "dod.(odb.) "};
    const QString sep = QStringLiteral(",  ");
    QString t;
    for (int r = 0; r < kRadku; ++r) {
        const auto &e = z.meze[size_t(r)];
        if (textovy(r)) {
            if (!prazdne(e[0]))
                t += text(nazvy[r]) + e[0] + sep;
            continue;
        }
        if (prazdne(e[0]) && prazdne(e[1]))
            continue;
        // The whole-number cast matters: QString::number on a double keeps six significant digits
        // and would turn a date such as 20241231 into exponent form.
        const auto cislo = [r](double x) {
            return r == DodaciList ? framework::desetinny_text(x) : QString::number(qint64(x));
        };
        t += text(nazvy[r]) + cislo(m.od[size_t(r)]) + QStringLiteral(" až ") + cislo(m.do_[size_t(r)]) + sep;
    }
    if (t.isEmpty())
        return QStringLiteral("BEZ  OMEZENÍ");
    // Matches the three characters of sep.
    t.chop(3);
    return QStringLiteral("OMEZENÍ:  ") + t;
}

// Months 1 to 12 count as unrestricted and omit the year; 3 to 3 of 2024 ends in "03/2024", and 1
// to 3 in "01 až 03 / 2024".
QString obdobi_prehledu(int od, int do_, int rok)
{
    if (od == 1 && do_ == 12)
        return QStringLiteral("(účetní období bez omezení)");
    if (od == do_)
        return QStringLiteral("za účetní období ") + dve(od) + QLatin1Char('/') + QString::number(rok);
    return QStringLiteral("za účetní období ") + dve(od) + QStringLiteral(" až ") + dve(do_) + QStringLiteral(" / ")
           + QString::number(rok);
}

QString popis_vydejky(const QString &klic, const std::array<QString, 4> &indikace)
{
    const int p = polozka(klic);
    if (p >= 10 && p <= 13)
        return (QStringLiteral("součet za ") + indikace[size_t(p - 10)]).left(25);
    return za_co_je_soucet(klic);
}

} // namespace inventory::tisk_pohybu
