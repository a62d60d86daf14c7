/*
 * Turns the computed values of a statement set into fixed-width print lines and keeps them in a
 * work table. sestavRadky walks the parameter rows in order, writes a title block before each
 * statement and passes each row to the layout function of that statement. Those functions share
 * one Sestava, whose current letter and line number decide both the page code of a written line
 * and the cell a value is read from, so the row must be set before anything is written for it.
 * Page breaks appear twice, in the layout functions and in kodStranky, and the two must agree.
 */
#include "ledger/legacy_statements/text_lines.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "platform/db/definitions.h"
#include "platform/db/sql.h"

#include <cmath>
#include <map>

namespace ledger::legacy {

namespace {

QString s(int n) { return QString(n, QLatin1Char(' ')); }
QString rovna(int n) { return QString(n, QLatin1Char('=')); }
QString carka(int n) { return QString(n, QLatin1Char('-')); }
// Pads with zeros to two digits, so 2 gives 02; a longer number is not cut.
QString dve(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
QString tri(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

bool v(int radek, std::initializer_list<int> radky)
{
    for (int r : radky)
        if (r == radek)
            return true;
    return false;
}

bool vRozsazich(int radek, std::initializer_list<std::pair<int, int>> rozsahy)
{
    for (auto [od, po] : rozsahy)
        if (radek >= od && radek <= po)
            return true;
    return false;
}

// Writes one build: the current statement letter and line decide the page code of each line.
class Sestava {
public:
    Sestava(Tabulka druh, const Hodnoty &h, const ZahlaviVystupu &z) : m_druh(druh), m_h(h), m_z(z)
    {
        // The statement is dated to the last day of its month: month 2 of 2024 gives 29. The month
        // arrives as text and must be a number.
        m_den = framework::dni_v_mesici(z.mesic.toInt(), z.rok);
        // Cut or padded to exactly 8 characters, because the boxes around it are drawn for that
        // width.
        m_ico = z.ico.leftJustified(8, QLatin1Char(' '), true);
    }

    std::vector<RadekVystupu> radky;

    // Stamps the text with the current page code and line number. Headings, rules and page marks
    // thus belong to the row set last, and the cislo flag is true only where the caller passes it.
    void nacti_vetu(const QString &text, bool cislo = false)
    {
        const QString kod = m_titul ? QString(m_pismeno) + QStringLiteral(" 1") : kodStranky(m_pismeno, m_druh, m_radek);
        radky.push_back({kod, m_radek, cislo, text});
    }

    // Title lines get the statement's first page code whatever line was written last.
    void titul(QChar pismeno, const QStringList &texty)
    {
        // The letter changes here but m_radek does not, so title lines keep the number of the last
        // row written, or 0 at the start. Without m_titul a second statement's title could get a
        // later page code from that old number.
        m_pismeno = pismeno;
        m_titul = true;
        for (const QString &t : texty)
            nacti_vetu(t);
        m_titul = false;
    }

    // Has to come first for each row: nacti_vetu and hodnota both read the letter and line set
    // here.
    void radek(const RadekParametru &r)
    {
        m_pismeno = r.pismeno();
        m_radek = r.Radek;
    }

    // The month is used as it was given, so "2" prints as 29.2.2024, while mm pads it to 02 for
    // the box.
    QString datum() const { return QString::number(m_den) + QLatin1Char('.') + m_z.mesic + QLatin1Char('.') + QString::number(m_z.rok); }
    QString mm() const { return dve(m_z.mesic.toInt()); }
    QString jednotky(int sirka) const { return v_jakych_hodnotach(m_z.zaokrouhleni, sirka); }
    QString a(double x) const { return udaj(x, m_z.zaokrouhleni); }
    double hodnota(int sloupec) const { return m_h.hodnota(m_pismeno, m_radek, sloupec); }

    // The box is 41 characters wide, which holds only while ikf has six characters, the year four
    // and the ICO eight.
    QStringList ramecek(int odsazeni, const char *ikf) const
    {
        const QString o = s(odsazeni);
        return {o + carka(41), o + QStringLiteral("|Č.ř.| I K F  |  Rok | Měsíc |  I Č O   |"),
                o + QStringLiteral("|----|--------|------|-------|----------|"),
                o + QStringLiteral("| 01 | ") + QLatin1String(ikf) + QStringLiteral(" | ") + QString::number(m_z.rok)
                    + QStringLiteral(" |   ") + mm() + QStringLiteral("  | ") + m_ico + QStringLiteral(" |"),
                o + carka(41)};
    }

    QStringList ramecekIco() const
    {
        return {s(43) + carka(12), s(43) + QStringLiteral("|  I Č O   |"), s(43) + QStringLiteral("|----------|"),
                s(43) + QStringLiteral("| ") + m_ico + QStringLiteral(" |"), s(43) + carka(12)};
    }

    // Puts the same page mark at the left and the right edge. The mark takes 8 characters, so a
    // gap of 113 fills 129, 84 fills 100 and 83 fills 99.
    QString strana(int n, int mezera) const
    {
        const QString t = QStringLiteral("strana ") + QString::number(n);
        return t + s(mezera) + t;
    }

    // Both variants are 68 characters long: 12 for the label, 2 for the bar, 50 for the text and 4
    // for the line number. Longer labels and texts are cut, otherwise the columns after them would
    // shift.
    QString zacatek(const RadekParametru &r, bool dveCislice) const
    {
        return r.Oznaceni.leftJustified(12, QLatin1Char(' '), true) + QStringLiteral("| ")
               + r.Text.leftJustified(50, QLatin1Char(' '), true)
               + (dveCislice ? QStringLiteral("| ") + dve(r.Radek) : QStringLiteral("|") + framework::cislo_na_text(3, 0, r.Radek));
    }

    // Sum rows get false, other rows true; the result is stored as je_to_cislo of the data line.
    bool cislo(const RadekParametru &r) const { return !je_to_souctovy_radek(r.pismeno(), m_druh, r.Radek); }

    int den() const { return m_den; }
    int mesic() const { return m_z.mesic.toInt(); }

private:
    Tabulka m_druh;
    // Only a reference is kept, so the values must outlive the Sestava; the header data next to it
    // is a copy.
    const Hodnoty &m_h;
    ZahlaviVystupu m_z;
    int m_den = 0;
    QString m_ico;
    QChar m_pismeno = QLatin1Char('R');
    int m_radek = 0;
    bool m_titul = false;
};

void rozvahaPlna(Sestava &b, const RadekParametru &r)
{
    b.radek(r);
    const int n = r.Radek;
    // These are the first lines of pages 2, 3 and 4 in kodStranky. As the row is already set, the
    // page mark and the heading get the code of the new page.
    if (n == 39 || n == 66 || n == 101)
        b.nacti_vetu(b.strana(n == 39 ? 2 : n == 66 ? 3 : 4, n == 39 ? 113 : 84));
    if (n == 1 || n == 39) {
        for (const QString &t : {rovna(129),
                                 QStringLiteral("            | ") + s(50)
                                     + QStringLiteral("|čís.|   B ě ž n é    ú č e t n í   o b d o b í   | Min.úč.období|"),
                                 QStringLiteral("  označení  | ") + s(19) + QStringLiteral("A K T I V A") + s(20)
                                     + QStringLiteral("|řád.|    Brutto    |    Korekce   |     Netto    |     Netto    |"),
                                 rovna(129)})
            b.nacti_vetu(t);
    } else if (n == 66 || n == 101) {
        for (const QString &t : {rovna(100),
                                 QStringLiteral("  označení  | ") + s(19) + QStringLiteral("P A S I V A") + s(20)
                                     + QStringLiteral("|č.ř.| běžné úč.obd.|minulé úč.obd.|"),
                                 rovna(100)})
            b.nacti_vetu(t);
    }
    const QString zacatek = r.Oznaceni.leftJustified(12, QLatin1Char(' '), true) + QStringLiteral("| ")
                            + r.Text.leftJustified(50, QLatin1Char(' '), true) + QStringLiteral("|") + tri(n);
    // The third amount is not stored but computed here as column 1 less column 2: 900 with a
    // correction of 100 prints 800. The previous year comes from column 3.
    if (n >= 1 && n <= 65)
        b.nacti_vetu(zacatek + QStringLiteral(" |") + b.a(b.hodnota(1)) + QStringLiteral(" |") + b.a(b.hodnota(2))
                         + QStringLiteral(" |") + b.a(b.hodnota(1) - b.hodnota(2)) + QStringLiteral(" |") + b.a(b.hodnota(3)),
                     b.cislo(r));
    else if (n >= 66 && n <= 119)
        b.nacti_vetu(zacatek + QStringLiteral(" |") + b.a(b.hodnota(1)) + QStringLiteral(" |") + b.a(b.hodnota(3))
                         + QStringLiteral(" |"),
                     b.cislo(r));
    else
        return;
    if (v(n, {1, 2, 3, 12, 22, 30, 31, 38, 46, 56, 61, 65}))
        b.nacti_vetu(carka(129));
    if (v(n, {66, 67, 71, 76, 79, 82, 83, 84, 89, 100, 112, 116, 119}))
        b.nacti_vetu(carka(99) + QLatin1Char('|'));
    // A blank line ends the page. It still carries the code of the old page, because the next row
    // has not been set yet.
    if (v(n, {38, 65, 100}))
        b.nacti_vetu({});
}

// There is no check of the line number here, so a row with an unexpected number still gets its
// data line. Columns 1 and 2 are the current and the previous year.
void vysledovkaPlna(Sestava &b, const RadekParametru &r)
{
    b.radek(r);
    const int n = r.Radek;
    if (n == 31)
        b.nacti_vetu(b.strana(2, 84));
    if (n == 1 || n == 31)
        for (const QString &t : {rovna(100), QStringLiteral("            | ") + s(50) + QStringLiteral("|čís.| skutečnost v účetním období |"),
                                 QStringLiteral("  označení  | ") + s(50) + QStringLiteral("|řád.|  sledovaném  |    minulém   |"),
                                 rovna(100)})
            b.nacti_vetu(t);
    b.nacti_vetu(b.zacatek(r, true) + QStringLiteral(" |") + b.a(b.hodnota(1)) + QStringLiteral(" |") + b.a(b.hodnota(2))
                     + QStringLiteral(" |"),
                 b.cislo(r));
    // Rules follow the row they close and share its line number and page code.
    if (vRozsazich(n, {{1, 3}, {7, 7}, {10, 11}, {16, 18}, {21, 21}, {25, 33}, {37, 61}}))
        b.nacti_vetu(carka(99) + QLatin1Char('|'));
    if (n == 30)
        b.nacti_vetu({});
}

const std::map<int, std::pair<int, const char *>> &kapitoly()
{
    static const std::map<int, std::pair<int, const char *>> k{
        {2, {1, "DLOUHODOBÝ NEHMOTNÝ MAJETEK"}},
        {10, {2, "OPRÁVKY K DLOUHODOBÉMU NEHMOTNÉMU MAJETKU"}},
        {16, {3, "DLOUHODOBÝ HMOTNÝ MAJETEK"}},
        {27, {4, "OPRÁVKY K DLOUHODOBÉMU HMOTNÉMU MAJETKU"}},
        {34, {5, "DLOUHODOBÝ FINANČNÍ MAJETEK"}},
        {43, {1, "ZÁSOBY"}},
        {52, {2, "POHLEDÁVKY"}},
        {76, {3, "FINANČNÍ MAJETEK"}},
        {90, {4, "ÚČTY ROZPOČTOVÉHO HOSPODAŘENÍ"}},
        {120, {5, "PŘECHODNÉ ÚČTY AKTIVNÍ"}},
        {127, {1, "MAJETKOVÉ FONDY"}},
        {132, {2, "FINANČNÍ A PENĚŽNÍ FONDY"}},
        {139, {3, "ZVLÁŠTNÍ FONDY ORGANIZAČNÍCH SLOŽEK STÁTU"}},
        {142, {4, "ZDROJE KRYTÍ PROSTŘEDKŮ ROZPOČTOVÉHO HOSPODAŘENÍ"}},
        {152, {5, "VÝSLEDEK HOSPODAŘENÍ"}},
        {160, {1, "REZERVY"}},
        {161, {2, "DLOUHODOBÉ ZÁVAZKY"}},
        {167, {3, "KRÁTKODOBÉ ZÁVAZKY"}},
        {190, {4, "BANKOVNÍ VÝPOMOCI A PŮJČKY"}},
        {197, {5, "PŘECHODNÉ ÚČTY PASIVNÍ"}},
    };
    return k;
}

// Takes 15 characters, the same as a 13-character amount followed by a blank and a bar, so a
// crossed cell keeps the columns aligned.
const QString kKrizek = QStringLiteral("      x       |");

void rozvahaPrispevkova(Sestava &b, const RadekParametru &r)
{
    b.radek(r);
    const int n = r.Radek;
    const int strana = n == 34 ? 2 : n == 84 ? 3 : n == 126 ? 4 : n == 167 ? 5 : 0;
    if (strana)
        b.nacti_vetu(b.strana(strana, 83));
    if (n == 1 || strana)
        for (const QString &t : {rovna(99),
                                 QStringLiteral("  označení  | ") + s(50) + QStringLiteral("|č.ř.|  stav k 1.1. | stav k ")
                                     + dve(b.den()) + QLatin1Char('.') + dve(b.mesic()) + QLatin1Char('.'),
                                 rovna(99)})
            b.nacti_vetu(t);
    const auto k = kapitoly().find(n);
    if (k != kapitoly().end())
        b.nacti_vetu(s(9) + QString::number(k->second.first) + QStringLiteral(". | ")
                     + QString::fromUtf8(k->second.second).leftJustified(50) + QStringLiteral("|    |              |              |"));
    const QString zacatek = b.zacatek(r, false) + QStringLiteral(" |");
    const bool krizek = v(n, {91, 92, 152}) || vRozsazich(n, {{97, 103}, {110, 118}, {142, 149}});
    if (krizek)
        b.nacti_vetu(zacatek + kKrizek + b.a(b.hodnota(2)), b.cislo(r));
    else if (n == 154)
        b.nacti_vetu(zacatek + b.a(b.hodnota(1)) + QStringLiteral(" |") + kKrizek, b.cislo(r));
    else
        b.nacti_vetu(zacatek + b.a(b.hodnota(1)) + QStringLiteral(" |") + b.a(b.hodnota(2)), b.cislo(r));
    if (v(n, {1, 8, 9, 14, 15, 25, 26, 32, 33, 40, 41, 42, 50, 51, 74, 75, 82, 83, 88, 89, 118, 119, 130, 131, 137, 138,
              140, 141, 150, 151, 165, 166, 188, 189, 195, 196, 200, 201, 202})
        || vRozsazich(n, {{123, 126}, {157, 160}}))
        b.nacti_vetu(carka(99));
}

void vysledovkaPrispevkova(Sestava &b, const RadekParametru &r)
{
    b.radek(r);
    const int n = r.Radek;
    if (n == 32)
        b.nacti_vetu(b.strana(2, 83));
    if (n == 1 || n == 32)
        for (const QString &t : {rovna(99), QStringLiteral("  označení  | ") + s(50) + QStringLiteral("|č.ř.|hlavní činnost|hospod.činnost|"),
                                 rovna(99)})
            b.nacti_vetu(t);
    b.nacti_vetu(b.zacatek(r, false) + QStringLiteral(" |") + b.a(b.hodnota(1)) + QStringLiteral(" |") + b.a(b.hodnota(2)),
                 b.cislo(r));
    if (v(n, {30, 31, 57, 58, 61, 62}))
        b.nacti_vetu(carka(99));
}

// Each data line is passed as true without asking for sum rows, so the annex always offers its
// lines for correction.
void priloha(Sestava &b, const RadekParametru &r)
{
    b.radek(r);
    const int n = r.Radek;
    if (n == 30)
        b.nacti_vetu(b.strana(2, 83));
    if (n == 1 || n == 30)
        for (const QString &t : {rovna(99),
                                 QStringLiteral("            |                    Název údaje                    |č.ř.|  Stav k 1.1. | Stav k ")
                                     + QString::number(b.den()) + QLatin1Char('.') + dve(b.mesic()) + QStringLiteral(". |"),
                                 rovna(99)})
            b.nacti_vetu(t);
    const QString zacatek = b.zacatek(r, false) + QStringLiteral(" |");
    if (n <= 19)
        b.nacti_vetu(zacatek + kKrizek + b.a(b.hodnota(2)), true);
    else
        b.nacti_vetu(zacatek + b.a(b.hodnota(1)) + QStringLiteral(" |") + b.a(b.hodnota(2)), true);
    if (v(n, {19, 29, 49, 54}))
        b.nacti_vetu(carka(99));
}

// The rows after the last statement of a build count as its last statement, whatever they say.
RadekParametru jako(RadekParametru r, char pismeno)
{
    // Works on a copy, so the caller's row keeps its own letter. Only the first character is
    // replaced; without that the row's values and page code would be taken from another statement.
    if (r.pismeno() != QLatin1Char(pismeno))
        r.jaky_vykaz = QLatin1Char(pismeno) + r.jaky_vykaz.mid(1);
    return r;
}

} // namespace

// Expects a value already converted to the chosen unit and only formats it: 1235 in thousands
// prints as 1235. Amounts up to 0.001 of either sign become 13 blanks, which keeps the column
// width.
QString udaj(double x, Zaokrouhleni z)
{
    if (std::fabs(x) <= 0.001)
        return s(13);
    const int desetin = z == Zaokrouhleni::Ne || z == Zaokrouhleni::Tisice2 ? 2 : z == Zaokrouhleni::Tisice1 ? 1 : 0;
    return framework::cislo_na_text(13, desetin, x);
}

QString v_jakych_hodnotach(Zaokrouhleni z, int sirka)
{
    // Indexed by the numeric value of Zaokrouhleni, so the order must follow that enum, and a new
    // choice there needs a text here.
    static const char *texty[] = {"(nezaokrouhleno)", "(v celých Kč)", "(v tisících Kč)", "(v tisících Kč na 1 des.m.)",
                                  "(v tisících Kč na 2 des.m.)"};
    const QString t = QString::fromUtf8(texty[int(z)]);
    // Centred with the odd blank dropped; a text wider than sirka starts at the left edge instead
    // of getting a negative count.
    return s(std::max(0, int((sirka - t.size()) / 2))) + t;
}

QString kodStranky(QChar pismeno, Tabulka druh, int radek)
{
    int strana = 1;
    const bool h = druh == Tabulka::Hospodarska;
    if (pismeno == QLatin1Char('R'))
        strana = h ? (radek <= 38 ? 1 : radek <= 65 ? 2 : radek <= 100 ? 3 : 4)
                   : (radek <= 33 ? 1 : radek <= 83 ? 2 : radek <= 125 ? 3 : radek <= 166 ? 4 : 5);
    else if (pismeno == QLatin1Char('V'))
        strana = radek <= (h ? 30 : 31) ? 1 : 2;
    else
        strana = radek <= 29 ? 1 : 2;
    return QString(pismeno) + QLatin1Char(' ') + QString::number(strana);
}

// Relies on the order of the rows: the balance sheet first, then V, then in the subsidised set the
// annex. A statement without rows gets no title either, and with no rows at all the result is
// empty.
std::vector<RadekVystupu> sestavRadky(const std::vector<RadekParametru> &radky, Tabulka druh, const Hodnoty &h,
                                      const ZahlaviVystupu &zahlavi)
{
    Sestava b(druh, h, zahlavi);
    size_t i = 0;
    // Both tests check the index first, so the loops below stop at the end of the rows without
    // reading past it.
    auto rozvaha = [&](size_t j) { return j < radky.size() && radky[j].pismeno() == QLatin1Char('R'); };
    auto vysledovka = [&](size_t j) { return j < radky.size() && radky[j].pismeno() == QLatin1Char('V'); };
    if (druh == Tabulka::Hospodarska) {
        if (rozvaha(i))
            b.titul(QLatin1Char('R'), QStringList{{}, s(47) + QStringLiteral("ROZVAHA V PLNÉM ROZSAHU k ") + b.datum(),
                                                  b.jednotky(129), {}}
                                          + b.ramecek(43, "801095") + QStringList{{}});
        for (; rozvaha(i); ++i)
            rozvahaPlna(b, radky[i]);
        if (i < radky.size())
            b.titul(QLatin1Char('V'), QStringList{{}, s(34) + QStringLiteral("VÝKAZ ZISKU A ZTRÁTY k ") + b.datum(),
                                                  b.jednotky(100), {}}
                                          + b.ramecek(29, "803095") + QStringList{{}});
        // In the business set everything after the first row that is not R is printed as V, even a
        // later R row, and jako changes its letter to match.
        for (; i < radky.size(); ++i)
            vysledovkaPlna(b, jako(radky[i], 'V'));
        return b.radky;
    }
    if (rozvaha(i))
        b.titul(QLatin1Char('R'),
                QStringList{{}, s(32) + QStringLiteral("ROZVAHA ORGANIZAČNÍCH SLOŽEK STÁTU,") + s(20) + QStringLiteral("Úč OÚPO 3-02"),
                            s(36) + QStringLiteral("ÚZEMNÍCH SAMOSTATNÝCH CELKŮ"), s(36) + QStringLiteral("A PŘÍSPĚVKOVÝCH ORGANIZACÍ"),
                            s(39) + QStringLiteral("sestavená k ") + b.datum(), b.jednotky(99), {}}
                    + b.ramecekIco());
    for (; rozvaha(i); ++i)
        rozvahaPrispevkova(b, radky[i]);
    if (vysledovka(i))
        b.titul(QLatin1Char('V'),
                QStringList{{}, s(39) + QStringLiteral("VÝKAZ ZISKU A ZTRÁTY") + s(28) + QStringLiteral("Úč OÚPO 4-02"),
                            s(36) + QStringLiteral("organizačních složek státu,"), s(36) + QStringLiteral("Územních samosprávných celků"),
                            s(37) + QStringLiteral("a příspěvkových organizací"), s(39) + QStringLiteral("sestavený k ") + b.datum(),
                            b.jednotky(99), {}}
                    + b.ramecekIco());
    for (; vysledovka(i); ++i)
        vysledovkaPrispevkova(b, radky[i]);
    // What is left after the V rows becomes the annex. If a set has no V rows, the annex follows
    // the balance sheet directly.
    if (i < radky.size())
        b.titul(QLatin1Char('P'),
                QStringList{{}, s(32) + QStringLiteral("PŘÍLOHA organizačních složek státu"),
                            s(32) + QStringLiteral("   územních samosprávných celků"),
                            s(32) + QStringLiteral("    a příspěvkových organizací"), s(39) + QStringLiteral("sestavená k ") + b.datum(),
                            b.jednotky(99), {}}
                    + b.ramecekIco() + QStringList{{}});
    for (; i < radky.size(); ++i)
        priloha(b, jako(radky[i], 'P'));
    return b.radky;
}

std::unique_ptr<db::WorkTable> zaloz_databazi_pro_vykaz(db::Database &ucet, Tabulka druh)
{
    using namespace db;
    // The field is as wide as the widest ruled page of the set: 129 for the business assets, 99
    // for the subsidised forms.
    const int sirka = druh == Tabulka::Hospodarska ? 129 : 99;
    return std::make_unique<WorkTable>(
        ucet, QStringLiteral("VY"),
        std::vector<FieldDef>{autoinc("Pocitadlo"), alpha("Jaky_vykaz", 3), integer("radek"), logical("je_to_cislo"),
                              alpha("Text", sirka)},
        std::vector<IndexDef>{{QStringLiteral("Index1"), {QStringLiteral("Pocitadlo")}, true, true}});
}

void zapisRadky(db::Database &ucet, const QString &tabulka, const std::vector<RadekVystupu> &radky)
{
    // The lines go in as one transaction, committed after the last of them.
    db::Transaction t(ucet);
    // A table name cannot be a bound parameter in SQL, so it is added through name while the
    // values are bound.
    db::Query q = db::Sql(QStringLiteral("INSERT INTO "))
                      .name(tabulka)
                      .add(QStringLiteral(" (Jaky_vykaz, radek, je_to_cislo, Text) VALUES (?, ?, ?, ?)"))
                      .query(ucet);
    // The lines are print images: the grid, the correction and the print read them back with
    // their blanks, and some heading lines of the subsidised set run past the field's width.
    for (const RadekVystupu &r : radky) {
        // Insertion order matters: it sets Pocitadlo and with it the order in which the lines are
        // read back.
        q.bindText(1, r.Jaky_vykaz).bindInteger(2, r.radek).bindLogical(3, r.je_to_cislo).bindTextAsIs(4, r.Text);
        q.exec();
    }
    t.commit();
}

std::vector<RadekVystupu> nactiRadkyVystupu(db::Database &ucet, const QString &tabulka)
{
    std::vector<RadekVystupu> v;
    // Without ORDER BY the database may return rows in another order and mix headings with data
    // lines. Result columns count from 0, whereas the bound parameters of the insert count from 1.
    db::Query q = db::Sql(QStringLiteral("SELECT Jaky_vykaz, radek, je_to_cislo, Text FROM "))
                      .name(tabulka)
                      .add(QStringLiteral(" ORDER BY Pocitadlo"))
                      .query(ucet);
    while (q.next())
        v.push_back({q.text(0), int(q.integer(1)), q.integer(2) != 0, q.text(3)});
    return v;
}

} // namespace ledger::legacy
