/*
 * Turns the running states into text lines of fixed width, closed by a dashed rule and a total.
 * Each view adds the matching state rows into one Soucet per line and then adds that to a second
 * one, so the total covers exactly the lines listed above it. Columns line up only by character
 * counts: a label of 33 or 40 characters, then numbers of 10, 15 and 15. A changed width must
 * therefore be changed in the lines, the rule, the total and the caption together.
 */
#include "livestock/movements/state_views.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "livestock/movements/entry_selection.h"

#include <cmath>

namespace livestock {

namespace {

struct Soucet {
    int kusy = 0;
    double kg = 0, kc = 0;
    void pridej(const StavKategorie &s)
    {
        kusy += s.kusy;
        kg += s.kg;
        kc += s.kc;
    }
    void pridej(const Soucet &s)
    {
        kusy += s.kusy;
        kg += s.kg;
        kc += s.kc;
    }
    // Sums of doubles can leave a tiny remainder, for example 0.1 + 0.2 - 0.3 gives about
    // 0.00000000000000006, so amounts under a thousandth count as zero. Negative sums count as
    // non-zero.
    bool nenulovy() const { return kusy != 0 || std::fabs(kg) >= 0.001 || std::fabs(kc) >= 0.001; }
};

QString kusy(int n)
{
    return framework::cislo_na_text(10, 0, n);
}

QString castka(double x)
{
    return framework::cislo_na_text(15, 2, x);
}

QString kg_nebo_tecky(bool za_kus, double kg)
{
    // 11 spaces and the 4 characters of the dots make 15, the width of the number they replace, so
    // the value column does not shift.
    return za_kus ? QString(11, QLatin1Char(' ')) + QStringLiteral("... ") : castka(kg);
}

// The caption has 13 characters, so `mezer` fills up the label: 13 + 20 = 33 for the group view,
// 13 + 27 = 40 for the other two.
QString soucet(int mezer, const Soucet &s)
{
    return QStringLiteral("      součet:") + QString(mezer, QLatin1Char(' ')) + kusy(s.kusy) + castka(s.kg)
        + castka(s.kc);
}

QString pevne(const QString &text, int sirka)
{
    // The last argument cuts longer texts, so a long name cannot push the numbers to the right.
    return text.leftJustified(sirka, QLatin1Char(' '), true);
}

// The widths of the lines below: pieces 10, kilograms and value 15 each.
QString sloupce(const QString &kusy, const QString &kg, const QString &kc)
{
    return kusy.rightJustified(10) + kg.rightJustified(15) + kc.rightJustified(15);
}

} // namespace

QStringList napln_listbox_na_form15(const QStringList &skupiny, const BeziciStavy &stavy)
{
    QStringList radky;
    Soucet celkem;
    for (const QString &skupina : skupiny) {
        Soucet s;
        // A state belongs to the group whose line starts with the same digit. Padding to three
        // digits matters for low numbers: category 50 becomes "050" and goes to group 0, not 5.
        // Groups without any state still get their line with zeros.
        for (const StavKategorie &st : stavy.radky())
            if (!skupina.isEmpty() && framework::ZeroPad(st.kategorie, 3).at(0) == skupina.at(0))
                s.pridej(st);
        radky << pevne(skupina, 33) + kusy(s.kusy) + castka(s.kg) + castka(s.kc);
        celkem.pridej(s);
    }
    // 73 is the label's 33 plus 10 + 15 + 15.
    radky << QString(73, QLatin1Char('-')) << soucet(20, celkem);
    return radky;
}

QStringList napln_listbox_na_form16_a(const QStringList &radky_kategorii, const Ciselniky &c, const BeziciStavy &stavy)
{
    QStringList radky;
    Soucet celkem;
    // An empty list gives a null QChar; then every category is skipped below and only the rule and
    // a zero total remain.
    const QChar skupina = radky_kategorii.isEmpty() || radky_kategorii.first().isEmpty()
        ? QChar()
        : radky_kategorii.first().at(0);
    for (const QString &k : c.seznamKategorii()) {
        // Entries ending in 00, such as 100, are left out, and so are those of other groups.
        if (skupina.isNull() || k.isEmpty() || k.at(0) != skupina || k.mid(1, 2) == QLatin1String("00"))
            continue;
        const int cislo = cislo_kategorie(k);
        Soucet s;
        // The stable is not compared, so one line adds up the category over all its stables.
        for (const StavKategorie &st : stavy.radky())
            if (st.kategorie == cislo)
                s.pridej(st);
        if (!s.nenulovy())
            continue;
        radky << pevne(k.left(3) + QStringLiteral(" - ") + k.mid(3, 30), 40) + kusy(s.kusy)
                + kg_nebo_tecky(cena_za_kus(k), s.kg) + castka(s.kc);
        celkem.pridej(s);
    }
    radky << QString(80, QLatin1Char('-')) << soucet(27, celkem);
    return radky;
}

QStringList napln_listbox_na_form16_b(const QStringList &radky_kategorii, const Ciselniky &c, const BeziciStavy &stavy)
{
    QStringList radky;
    Soucet celkem;
    for (const QString &radek : radky_kategorii) {
        const std::optional<int> staj = Vybrana_staj(radek);
        // Lines that name no stable have nothing to match and are passed over.
        if (!staj)
            continue;
        const int kategorie = radek.left(3).trimmed().toInt();
        Soucet s;
        for (const StavKategorie &st : stavy.radky())
            if (st.kategorie == kategorie && st.staj == *staj)
                s.pridej(st);
        if (!s.nenulovy())
            continue;
        // The name is cut at the first dot, which removes the dots that fill the line up to the
        // stable.
        const QString zacatek = radek.left(32);
        const int tecka = zacatek.indexOf(QLatin1Char('.'));
        const QString nazev = tecka < 0 ? zacatek : zacatek.left(tecka);
        // 38 characters of name and 2 digits of the stable make the same 40 as in the view without
        // stables.
        radky << pevne(nazev, 38) + framework::ZeroPad(*staj, 2) + kusy(s.kusy)
                + kg_nebo_tecky(c.Jaka_je_cena(nazev.left(3).trimmed().toInt()) == 1, s.kg) + castka(s.kc);
        celkem.pridej(s);
    }
    radky << QString(80, QLatin1Char('-')) << soucet(27, celkem);
    return radky;
}

QString hlavicka_form15()
{
    return pevne(QStringLiteral("Skupina zvířat"), 33)
        + sloupce(QStringLiteral("Kusy"), QStringLiteral("Kilogramy"), QStringLiteral("Kč"));
}

QString hlavicka_form16_a()
{
    return pevne(QStringLiteral("kategorie zvířat"), 40)
        + sloupce(QStringLiteral("kusy"), QStringLiteral("kilogramy"), QStringLiteral("Kč"));
}

QString hlavicka_form16_b()
{
    // The stable's two digits follow the 38 characters of the name; its caption ends over them.
    return pevne(QStringLiteral("kategorie zvířat"), 36) + QStringLiteral("stáj")
        + sloupce(QStringLiteral("kusy"), QStringLiteral("kilogramy"), QStringLiteral("Kč"));
}

} // namespace livestock
