/*
 * Carries typed corrections into a built statement. Texts become numbers, the numbers go into the
 * value arrays, the sum rows are computed again, the output lines are rebuilt and the work table
 * gets them in place of the old ones; ulozOpravu runs these steps in that order. Reading and
 * writing a line both go through bunky, so the position of a value in the list means the same cell
 * in both directions.
 */
#include "ledger/legacy_statements/correction.h"

#include "framework/base/numbers.h"
#include "platform/db/sql.h"

namespace ledger::legacy {

DruhRadku druhRadku(const QString &kodStranky)
{
    // R is looked for before V, and a code with neither letter counts as Priloha.
    if (kodStranky.contains(QLatin1Char('R')))
        return DruhRadku::Rozvaha;
    if (kodStranky.contains(QLatin1Char('V')))
        return DruhRadku::Vysledovka;
    return DruhRadku::Priloha;
}

bool ctyrsloupcovy(Tabulka druh, DruhRadku d, int radek)
{
    return druh == Tabulka::Hospodarska && d == DruhRadku::Rozvaha && radek <= 60;
}

namespace {
// The cells of a line in the order of the edits; none for a line outside its array.
std::vector<double *> bunky(Hodnoty &h, Tabulka druh, DruhRadku d, int radek)
{
    // Line numbers index the arrays directly, so 0 and negative numbers must be stopped before the
    // upper bounds are tested.
    if (radek < 1)
        return {};
    switch (d) {
    case DruhRadku::Rozvaha:
        if (radek > Hodnoty::kRozvaha)
            return {};
        if (ctyrsloupcovy(druh, d, radek))
            return {&h.rozvaha[radek][0], &h.rozvaha[radek][1], &h.rozvaha[radek][2]};
        // Past the four-column part a business line opens the first and third cells and skips the
        // second; the other table opens the first two.
        return {&h.rozvaha[radek][0], &h.rozvaha[radek][druh == Tabulka::Hospodarska ? 2 : 1]};
    case DruhRadku::Vysledovka:
        if (radek > Hodnoty::kVysledovka)
            return {};
        return {&h.vysledovka[radek][0], &h.vysledovka[radek][1]};
    case DruhRadku::Priloha:
        if (radek > Hodnoty::kPriloha)
            return {};
        return {&h.priloha[radek][0], &h.priloha[radek][1]};
    }
    return {};
}
} // namespace

std::vector<double> hodnotyOpravy(const Hodnoty &h, Tabulka druh, DruhRadku d, int radek)
{
    // bunky hands out writable pointers, so the const values are read through a copy.
    Hodnoty kopie = h;
    std::vector<double> v;
    for (const double *b : bunky(kopie, druh, d, radek))
        v.push_back(*b);
    return v;
}

void zapisOpravu(Hodnoty &h, Tabulka druh, DruhRadku d, int radek, const std::vector<double> &hodnoty)
{
    const std::vector<double *> b = bunky(h, druh, d, radek);
    // The shorter list decides: cells without a value keep what they had, and surplus values are
    // ignored.
    for (size_t i = 0; i < b.size() && i < hodnoty.size(); ++i)
        *b[i] = hodnoty[i];
}

io::Result<double> cisloOpravy(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    bool ok = false;
    // The comma is replaced in a copy, so "1,5" reads as 1.5 while an error message still quotes
    // the text as typed.
    const double x = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        return io::Result<double>::failure(QStringLiteral("'%1' není platné číslo.").arg(t));
    return x;
}

int desetinOpravy(Zaokrouhleni z)
{
    switch (z) {
    case Zaokrouhleni::Ne:
    case Zaokrouhleni::Tisice2:
        return 2;
    case Zaokrouhleni::Tisice1:
        return 1;
    default:
        return 0;
    }
}

QString textOpravy(double x)
{
    return framework::desetinny_text(x);
}

void prepocitejPoOprave(Hodnoty &h, Tabulka druh)
{
    souctove_radky_vysledovka(h, druh);
    souctove_radky_rozvaha(h, druh);
}

void prepisRadky(db::Database &ucet, const QString &tabulka, const std::vector<RadekVystupu> &radky)
{
    // Deleting and writing share one transaction, committed last, so the table is not left empty
    // between the two steps.
    db::Transaction t(ucet);
    db::Sql(QStringLiteral("DELETE FROM ")).name(tabulka).exec(ucet);
    zapisRadky(ucet, tabulka, radky);
    t.commit();
}

io::Status ulozOpravu(db::Database &ucet, SestavenyVykaz &v, const QString &kodStranky, int radek, const QStringList &texty)
{
    std::vector<double> hodnoty;
    // All texts are converted before the first cell is touched; a bad second text therefore cannot
    // leave the first one written.
    for (const QString &t : texty) {
        const io::Result<double> x = cisloOpravy(t);
        if (!x.ok())
            return io::Status::failure(x.error());
        hodnoty.push_back(x.value());
    }
    zapisOpravu(v.hodnoty, v.druh, druhRadku(kodStranky), radek, hodnoty);
    prepocitejPoOprave(v.hodnoty, v.druh);
    v.vystup = sestavRadky(v.radky, v.druh, v.hodnoty, v.zahlavi);
    prepisRadky(ucet, v.tabulka, v.vystup);
    return {};
}

} // namespace ledger::legacy
