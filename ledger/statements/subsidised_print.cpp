/*
 * Turns computed statement rows into the data set and variables of a print template. Both prepare
 * functions sort a copy, so the caller's rows keep their order, and build each line's label from
 * its level numbers. They then add the rows to a list source and finish with the company variables
 * from promenne. The values of each added row must stand in the order of the field names given to
 * the source.
 */
#include "ledger/statements/subsidised_print.h"

#include "platform/report/template.h"

namespace ledger::statements {

namespace {

// Index 0 is a placeholder that lets the number itself be the index; rimske's upper bound of 10
// must match the last entry.
const char *const kRimske[] = {"", "I.", "II.", "III.", "IV.", "V.", "VI.", "VII.", "VIII.", "IX.", "X."};

// Numbers outside the table fall back to Arabic digits: 4 gives "IV.", 11 gives "11.".
QString rimske(int n)
{
    return n > 0 && n <= 10 ? QLatin1String(kRimske[n]) : QString::number(n) + QLatin1Char('.');
}

// Zero means the level is not used, so it prints as nothing instead of "0.".
QString cislo(int n)
{
    return n == 0 ? QString() : QString::number(n) + QLatin1Char('.');
}

QString cisloText(int n)
{
    return n == 0 ? QString() : QString::number(n);
}

void promenne(report::TemplateReport &r, const framework::Firma &firma, const QString &keDni)
{
    r.setVariable(QStringLiteral("firAdr1"), firma.udaje.Adr1);
    r.setVariable(QStringLiteral("firAdr2"), firma.udaje.Adr2);
    r.setVariable(QStringLiteral("firAdr3"), firma.udaje.Adr3);
    r.setVariable(QStringLiteral("firICO"), firma.udaje.ICO);
    r.setVariable(QStringLiteral("KeDni"), keDni);
}

} // namespace

// Anything but "P" in either case, an empty text included, selects uc_rozvaha_1.
QString sablonaRozvahy(const QString &strana)
{
    return strana.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0 ? QStringLiteral("uc_rozvaha_2")
                                                                        : QStringLiteral("uc_rozvaha_1");
}

void pripravTiskRozvahy(report::TemplateReport &r, const std::vector<RadekRozvahy> &radky, const QString &strana,
                        const framework::Firma &firma, const QString &keDni)
{
    report::ListSource zdroj(QStringList{
        QStringLiteral("P0"), QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"), QStringLiteral("Oznaceni"),
        QStringLiteral("Nazev"), QStringLiteral("Ucty"), QStringLiteral("Ucty_Korekce"), QStringLiteral("Brutto"),
        QStringLiteral("Korekce"), QStringLiteral("Netto"), QStringLiteral("Brutto_minule"),
        QStringLiteral("Korekce_minule"), QStringLiteral("Netto_minule")});
    std::vector<RadekRozvahy> vyber;
    for (const RadekRozvahy &h : radky)
        if (h.P0.compare(strana, Qt::CaseInsensitive) == 0)
            vyber.push_back(h);
    seradRozvahu(vyber);
    for (const RadekRozvahy &h : vyber) {
        // The label shows only the deepest level in use: with P1 "B" and P2 2, a P3 of 4 gives
        // "4.", a P3 of 0 gives "II.", and with P2 zero as well it is "B.". A row with no level
        // below the side has no label.
        QString oznaceni;
        if (h.P3 != 0)
            oznaceni = cislo(h.P3);
        else if (h.P2 != 0)
            oznaceni = rimske(h.P2);
        else if (!h.P1.isEmpty())
            oznaceni = h.P1 + QLatin1Char('.');
        zdroj.add({h.P0, h.P1, cisloText(h.P2), cisloText(h.P3), oznaceni, h.Nazev, h.Ucty, h.Ucty_Korekce, h.Brutto,
                   h.Korekce, h.Netto, h.Brutto_minule, h.Korekce_minule, h.Netto_minule});
    }
    r.setDataSet(QStringLiteral("frxDBDataset1"), zdroj);
    promenne(r, firma, keDni);
}

void pripravTiskVykazuPrispevkove(report::TemplateReport &r, const std::vector<RadekVykazu> &radky,
                       const framework::Firma &firma, const QString &keDni)
{
    report::ListSource zdroj(QStringList{QStringLiteral("P0"), QStringLiteral("P1"), QStringLiteral("P2"),
                                         QStringLiteral("Oznaceni"), QStringLiteral("Nazev"), QStringLiteral("Ucet"),
                                         QStringLiteral("Hlavni"), QStringLiteral("Hosp"),
                                         QStringLiteral("Hlavni_minule"), QStringLiteral("Hosp_minule")});
    std::vector<RadekVykazu> vse = radky;
    seradVykaz(vse);
    for (const RadekVykazu &h : vse) {
        // Here the label carries the whole path. A total is "A.", a group has a Roman number as in
        // "A.V.", and a detail has Arabic ones as in "A.5.1.".
        QString oznaceni = h.P0 + QLatin1Char('.');
        if (h.P1 != 0)
            oznaceni += h.P2 == 0 ? rimske(h.P1) : QString::number(h.P1) + QLatin1Char('.') + cislo(h.P2);
        zdroj.add({h.P0, cisloText(h.P1), cisloText(h.P2), oznaceni, h.Nazev, h.Ucet, h.Hlavni, h.Hosp,
                   h.Hlavni_minule, h.Hosp_minule});
    }
    r.setDataSet(QStringLiteral("frxDBDataset1"), zdroj);
    promenne(r, firma, keDni);
}

} // namespace ledger::statements
