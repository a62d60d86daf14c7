/*
 * Parses, checks and lists the four rule texts A to D of a category, and judges the whole dialog
 * before a save or a deletion. The functions keep no state: the texts and the code lists come in
 * as arguments, and messages go back as strings. A and B are cut at fixed widths, while C and D go
 * through polozky_textu because their items vary in length. Hledej_chyby checks the structure of a
 * text first and looks its numbers up in the code lists only when that passed. Positions in
 * messages count from 1.
 */
#include "livestock/registers/category_rules.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"

#include <cmath>

namespace livestock {

namespace {

bool cislice(const QString &t, int p) // 1-based
{
    // A position outside the text counts as no digit, so callers need not check the length first.
    // The limit of 128 is there because isDigit also accepts digits of other scripts.
    return p >= 1 && p <= t.size() && t.at(p - 1).isDigit() && t.at(p - 1).unicode() < 128;
}

bool znak(const QString &t, int p, QChar z)
{
    return p >= 1 && p <= t.size() && t.at(p - 1) == z;
}

QString posice(const QString &pismeno, int p, const QString &co)
{
    return pismeno + QStringLiteral(": na posici ") + QString::number(p) + QStringLiteral(" musí být ") + co + QLatin1Char('.');
}

// Texts of A and B: fields of `sirka` digits separated by commas.
QStringList pevnaStruktura(const QString &text, int sirka, const QString &pismeno)
{
    // n fields with their commas take n * krok - 1 characters, so the remainder must equal sirka.
    // For width 2, "01,05" has 5 characters and 5 % 3 = 2 passes, while "01,05," gives 0 and
    // fails. An empty text fails too, which is why Hledej_chyby tests for emptiness beforehand.
    const int krok = sirka + 1;
    if (text.size() % krok != sirka)
        return {pismeno + QStringLiteral(": zadání nemá správnou délku.")};
    QStringList chyby;
    for (int p = 1; p <= text.size(); ++p) {
        // Each krok-th position is a separator: 3, 6, 9 for width 2, and 4, 8, 12 for width 3.
        if (p % krok != 0) {
            if (!cislice(text, p))
                chyby << posice(pismeno, p, QStringLiteral("číslice"));
        } else if (!znak(text, p, QLatin1Char(','))) {
            chyby << posice(pismeno, p, QStringLiteral("oddělovač"));
        }
    }
    return chyby;
}

void cislicePolozky(const QString &text, const QString &pismeno, std::initializer_list<int> pozice, QStringList &chyby)
{
    for (int p : pozice)
        if (!cislice(text, p))
            chyby << posice(pismeno, p, QStringLiteral("číslice"));
}

// Cuts by position alone and never looks at the commas, so the result makes sense only for a text
// of the right structure. A last field that is too short is dropped: "01,5" at width 2 gives just
// "01".
QStringList cislaTextu(const QString &text, int sirka)
{
    QStringList cisla;
    for (int s = 0; s + sirka <= text.size(); s += sirka + 1)
        cisla << text.mid(s, sirka);
    return cisla;
}

QString dvoumistne(int n)
{
    return framework::ZeroPad(n, 2);
}

} // namespace

// "01,03-05" gives "01" at position 1 and "03-05" at position 4. Two commas in a row give an empty
// item, which the structure checks then report by its length. An empty text gives no items.
std::vector<PolozkaTextu> polozky_textu(const QString &text)
{
    std::vector<PolozkaTextu> polozky;
    int s = 0;
    while (s < text.size() - 1) {
        const int carka = text.indexOf(QLatin1Char(','), s);
        const int konec = carka < 0 ? int(text.size()) : carka;
        polozky.push_back({s + 1, text.mid(s, konec - s)});
        s = konec + 1;
    }
    return polozky;
}

QStringList struktura_A(const QString &text)
{
    return pevnaStruktura(text, 2, QStringLiteral("A"));
}

QStringList struktura_B(const QString &text)
{
    return pevnaStruktura(text, 3, QStringLiteral("B"));
}

QStringList struktura_C(const QString &text)
{
    const QString c = QStringLiteral("C");
    // Items have 2 or 5 characters, so with their commas any valid list leaves remainder 2:
    // "01,03-05" has 8 characters. The test also stops a trailing comma or a single last
    // character, neither of which polozky_textu would return as an item.
    if (text.size() % 3 != 2)
        return {QStringLiteral("C: zadání nemá správnou délku.")};
    QStringList chyby;
    for (const PolozkaTextu &p : polozky_textu(text)) {
        const int s = p.pozice;
        if (p.text.size() == 2) {
            cislicePolozky(text, c, {s, s + 1}, chyby);
        } else if (p.text.size() == 5) {
            cislicePolozky(text, c, {s, s + 1}, chyby);
            if (!znak(text, s + 2, QLatin1Char('-')))
                chyby << posice(c, s + 2, QStringLiteral("pomlčka"));
            cislicePolozky(text, c, {s + 3, s + 4}, chyby);
        } else {
            chyby << QStringLiteral("C: chybná struktura na posici ") + QString::number(s);
        }
    }
    return chyby;
}

// An item is either "01:10", one stable and its centre, or "01-03:10", a range of stables and
// their centre. The length picks the shape, and the offsets from s then say which character must
// be a digit, a dash or a colon.
QStringList struktura_D(const QString &text)
{
    const QString d = QStringLiteral("D");
    QStringList chyby;
    for (const PolozkaTextu &p : polozky_textu(text)) {
        const int s = p.pozice;
        if (p.text.size() == 5) {
            cislicePolozky(text, d, {s, s + 1}, chyby);
            if (!znak(text, s + 2, QLatin1Char(':')))
                chyby << posice(d, s + 2, QStringLiteral("dvojtečka"));
            cislicePolozky(text, d, {s + 3, s + 4}, chyby);
        } else if (p.text.size() == 8) {
            cislicePolozky(text, d, {s, s + 1}, chyby);
            if (!znak(text, s + 2, QLatin1Char('-')))
                chyby << posice(d, s + 2, QStringLiteral("pomlčka"));
            cislicePolozky(text, d, {s + 3, s + 4}, chyby);
            if (!znak(text, s + 5, QLatin1Char(':')))
                chyby << posice(d, s + 5, QStringLiteral("dvojtečka"));
            cislicePolozky(text, d, {s + 6, s + 7}, chyby);
        } else {
            chyby << QStringLiteral("D: chybná struktura na posici ") + QString::number(s);
        }
    }
    return chyby;
}

std::vector<int> staje_textu(const QString &text)
{
    std::vector<int> staje;
    for (const PolozkaTextu &p : polozky_textu(text)) {
        if (p.text.size() == 2) {
            staje.push_back(p.text.toInt());
        } else if (p.text.size() == 5) {
            // "03-05" gives 3, 4 and 5. Items of other lengths are skipped, and a stable named
            // twice appears twice.
            for (int s = p.text.left(2).toInt(); s <= p.text.mid(3, 2).toInt(); ++s)
                staje.push_back(s);
        }
    }
    return staje;
}

RadkyTextu radky_pohybu(const QString &a, const Ciselniky &c)
{
    RadkyTextu r;
    for (const QString &n : cislaTextu(a, 2))
        r.radky << n + QStringLiteral(" - ") + c.pohyb_slovy(n.toInt());
    return r;
}

RadkyTextu radky_prevodu(const QString &b, const Ciselniky &c)
{
    RadkyTextu r;
    for (const QString &n : cislaTextu(b, 3))
        r.radky << n + QStringLiteral(" - ") + c.kategorie_slovy(n.toInt());
    return r;
}

RadkyTextu radky_staji(const QString &text, const Ciselniky &c)
{
    RadkyTextu r;
    // The flag is set in a separate pass because staje_textu silently skips malformed items. The
    // well-formed ones are still listed.
    for (const PolozkaTextu &p : polozky_textu(text))
        if (p.text.size() != 2 && p.text.size() != 5)
            r.chyba = true;
    // Ranges are expanded here, so "03-05" makes three lines, each with the name of its stable.
    for (int s : staje_textu(text))
        r.radky << dvoumistne(s) + QStringLiteral(" - ") + c.staj_slovy(s);
    return r;
}

// Unlike the stables of C, a range stays on one line: "01-03:10" becomes "stáj 01 až 03 --->
// středisko 10".
RadkyTextu radky_stredisek(const QString &d)
{
    RadkyTextu r;
    for (const PolozkaTextu &p : polozky_textu(d)) {
        if (p.text.size() == 5)
            r.radky << QStringLiteral("stáj ") + p.text.left(2) + QStringLiteral(" ---> středisko ") + p.text.mid(3, 2);
        else if (p.text.size() == 8)
            r.radky << QStringLiteral("stáj ") + p.text.left(2) + QStringLiteral(" až ") + p.text.mid(3, 2)
                           + QStringLiteral(" ---> středisko ") + p.text.mid(6, 2);
        else
            r.chyba = true;
    }
    return r;
}

// A percentage of zero is a wrong pair for either group. Otherwise group "1" allows up to 20 and
// any other up to 11, with 0.001 of tolerance for rounding: 11 passes for group "2", and 11.5 does
// not.
bool chybna_kombinace(const QString &skupina, const QString &procento)
{
    const double p = framework::na_realne_cislo(procento);
    if (std::fabs(p) < 0.001)
        return true;
    const double mez = skupina.trimmed() == QLatin1String("1") ? 20 : 11;
    return p > mez + 0.001;
}

// Collects all the messages instead of stopping at the first. A long message is split into two
// entries, so the size of the list is not the number of errors; only its emptiness tells that the
// dialog passed.
QStringList Hledej_chyby(const ZadaniKategorie &z, const Ciselniky &c)
{
    QStringList e;
    if (z.cislo.trimmed().isEmpty())
        e << QStringLiteral("Nezadali jste číslo kategorie.");
    if (z.nazev.trimmed().isEmpty())
        e << QStringLiteral("Nezadali jste kategorii slovy.");
    if (z.panel) {
        if (z.su.trimmed().isEmpty())
            e << QStringLiteral("Nezadali jste syntetický účet.");
        if (z.au.trimmed().isEmpty())
            e << QStringLiteral("Nezadali jste analytický účet.");
        if (z.vykon.trimmed().isEmpty())
            e << QStringLiteral("Nezadali jste výkon.");
    }
    // The asset fields are required only for this choice of evidence, and this test does not
    // depend on the panel.
    if (z.evidence == 3) {
        if (z.ucetni_skupina.trimmed().isEmpty())
            e << QStringLiteral("Nezadali jste účetní skupinu.");
        if (z.ucetni_odpisova_skupina.trimmed().isEmpty())
            e << QStringLiteral("Nezadali jste účetní odpisovou skupinu.");
        if (z.ucetni_procento.trimmed().isEmpty())
            e << QStringLiteral("Nezadali jste % účetních odpisů.");
        const QString skupina = z.danova_skupina.trimmed();
        const bool skupina12 = skupina == QLatin1String("1") || skupina == QLatin1String("2");
        if (skupina.isEmpty())
            e << QStringLiteral("Nezadali jste daňovou skupinu.");
        else if (!skupina12)
            e << QStringLiteral("Daňová skupina musí mít hodnotu 1 nebo 2.");
        const bool procento = !z.danove_procento.trimmed().isEmpty();
        const bool rok = !z.ktery_rok.trimmed().isEmpty();
        // Exactly one of the percentage and the year must be filled in: neither is an error, and
        // so is both.
        if (!procento && !rok)
            e << QStringLiteral("Musíte zadat buď \"% daňových odpisů\"") << QStringLiteral("     nebo \"který rok\".");
        if (procento && rok)
            e << QStringLiteral("Nelze zadávat současně \"% daňových") << QStringLiteral("     odpisů\" a \"který rok\".");
        // Runs only for a valid group with a percentage typed, so a missing or wrong value
        // reported above does not bring a second message here.
        if (skupina12 && procento && chybna_kombinace(skupina, z.danove_procento))
            e << QStringLiteral("Chybná kombinace") << QStringLiteral("   \"daňová skupina - daňové procento\".");
        if (rok && z.ktery_rok.trimmed() != QLatin1String("1"))
            e << QStringLiteral("\"Který rok\" musí mít hodnotu 1.");
    }
    // A group has no rule texts, so the checks of A to D below are for real categories only.
    if (!z.panel)
        return e;

    if (z.A.isEmpty()) {
        e << QStringLiteral("A: nezadali jste povolené pohyby.");
    } else if (const QStringList s = struktura_A(z.A); s.isEmpty()) {
        for (const QString &n : cislaTextu(z.A, 2))
            if (!c.Pohyb_existuje(n.toInt()))
                e << QStringLiteral("A: pohyb ") + QString::number(n.toInt()) + QStringLiteral(" není definovaný.");
    } else {
        e << s << QStringLiteral("A: nepovolená sktruktura pohybů.");
    }

    // B may stay empty, whereas A and C are required.
    if (!z.B.isEmpty()) {
        if (const QStringList s = struktura_B(z.B); s.isEmpty()) {
            const int vlastni = z.cislo.trimmed().toInt();
            for (const QString &t : cislaTextu(z.B, 3)) {
                const int n = t.toInt();
                // The four tests are independent, so one number can earn several messages. For
                // category 305, the target 305 is the category itself, 412 belongs to another
                // group (4 against 3), and 400 is both a group and outside group 3.
                if (n == vlastni)
                    e << QStringLiteral("B: převáděná kategorie je shodná s výchozí.");
                if (n % 100 == 0)
                    e << QStringLiteral("B: převáděná kategorie určuje skupinu.");
                if (n / 100 != vlastni / 100)
                    e << QStringLiteral("B: převáděná kategorie patří jiné skupině.");
                if (!c.Kategorie_existuje(n))
                    e << QStringLiteral("B: kategorie ") + t + QStringLiteral(" není definovaná.");
            }
        } else {
            e << s << QStringLiteral("B: nepovolená struktura kategorií.");
        }
    }

    if (z.C.isEmpty()) {
        e << QStringLiteral("C: nezadali jste povolená čísla stájí.");
    } else if (const QStringList s = struktura_C(z.C); s.isEmpty()) {
        // Ranges are expanded first, so each undefined stable inside one gets its own message.
        for (int staj : staje_textu(z.C))
            if (!c.Staj_existuje(staj))
                e << QStringLiteral("C: stáj ") + QString::number(staj) + QStringLiteral(" není definovaná.");
    } else {
        e << s << QStringLiteral("C: nepovolená sktruktura stájí.");
    }

    if (!z.D.isEmpty()) {
        if (const QStringList s = struktura_D(z.D); !s.isEmpty())
            e << s << QStringLiteral("D: nepovolená sktruktura \"středisko-stáj\".");
    }
    return e;
}

ChybaPole zkontroluj_ulozeni_kategorie(const ZadaniKategorie &z, const Ciselniky &c)
{
    const int cislo = z.cislo.trimmed().toInt();
    // An unchanged number is already in the list as the edited record itself, so only a number
    // that differs from the original is tested for being taken.
    if (z.cislo.trimmed() != z.puvodni.trimmed() && c.Kategorie_existuje(cislo))
        return {QStringLiteral("Kategorie číslo ") + z.cislo.trimmed() + QStringLiteral(" již v souboru existuje."), 0};
    // Integer division drops the last two digits: 305 / 100 * 100 = 300. A number that is itself a
    // group needs no parent and skips the test below.
    const int skupina = cislo / 100 * 100;
    if (cislo % 100 != 0 && !c.Kategorie_existuje(skupina))
        return {QStringLiteral("Kategorii číslo ") + QString::number(cislo)
                    + QStringLiteral(" nelze zapsat, protože není definovaná skupina ") + QString::number(skupina)
                    + QLatin1Char('.'),
                0};
    return {};
}

QString brani_smazani_kategorie(int cislo, const Ciselniky &c)
{
    if (cislo % 100 != 0)
        return {};
    // For group 300 this tries 301 to 399 and stops at the first one that exists. An ordinary
    // category has already returned above with no objection.
    for (int n = cislo + 1; n <= cislo + 99; ++n)
        if (c.Kategorie_existuje(n))
            return QStringLiteral("Skupinu ") + QString::number(cislo)
                   + QStringLiteral(" nelze vypustit, neboť obsahuje konkrétní kategorie.");
    return {};
}

} // namespace livestock
