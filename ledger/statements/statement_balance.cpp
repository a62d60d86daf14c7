/*
 * Compares pairs of total lines in a computed statement and words the differences for the user.
 * rozdilySouctu finds the lines and collects the differences, and textyRozdilu turns them into
 * sentences. Two callers build on that pair: kontrolaSouctu computes the statement itself, while
 * upozorneniNaRozdily takes rows already computed. Nothing here changes an amount.
 */
#include "ledger/statements/statement_balance.h"

#include "framework/base/numbers.h"

#include <cmath>

namespace ledger::statements {

namespace {

// The first match wins. The pointer leads into the caller's vector, so it holds only while that
// vector is unchanged; null means the line is absent, which porovnej accepts.
const RadekHodnot *najdi(const std::vector<RadekHodnot> &radky, const char *sekce, const char *oznaceni)
{
    for (const RadekHodnot &h : radky)
        if (h.Sekce == QLatin1String(sekce) && h.Oznaceni.trimmed() == QLatin1String(oznaceni))
            return &h;
    return nullptr;
}

// A total line without a designation is named by its text alone, with no leading space.
QString nazev(const RadekHodnot &h)
{
    const QString o = h.Oznaceni.trimmed();
    return o.isEmpty() ? h.Nazev.trimmed() : o + QLatin1Char(' ') + h.Nazev.trimmed();
}

// Amounts in thousands are whole numbers; what is left below half a unit is noise of the sums.
void porovnej(std::vector<RozdilSouctu> &rozdily, const RadekHodnot *a, const RadekHodnot *b)
{
    if (!a || !b)
        return;
    // The current period comes first, then the previous one, so a pair of lines adds up to two
    // differences. 576 against 575 is listed; 575.3 against 575 is not.
    for (const bool minule : {false, true}) {
        const double va = minule ? a->Netto_minule : a->Netto, vb = minule ? b->Netto_minule : b->Netto;
        if (std::fabs(va - vb) >= 0.5)
            rozdily.push_back({nazev(*a), nazev(*b), va, vb, minule});
    }
}

QString cislo(double v)
{
    return framework::cislo_na_text(0, 0, v);
}

} // namespace

std::vector<RozdilSouctu> rozdilySouctu(const std::vector<RadekHodnot> &radky, Vykaz vykaz)
{
    std::vector<RozdilSouctu> rozdily;
    if (vykaz == Vykaz::Rozvaha)
        porovnej(rozdily, najdi(radky, "A", ""), najdi(radky, "P", ""));
    // This pair spans both statements, so it is compared for either of them, and the rows passed
    // in must hold sections Z and P even when only the profit and loss is asked for.
    porovnej(rozdily, najdi(radky, "Z", "***"), najdi(radky, "P", "A.V."));
    return rozdily;
}

QStringList textyRozdilu(const std::vector<RozdilSouctu> &rozdily)
{
    QStringList t;
    for (const RozdilSouctu &r : rozdily)
        t << QStringLiteral("%1 %2, %3 %4: rozdíl %5 (%6)")
                 .arg(r.vlevo, cislo(r.hodnotaVlevo), r.vpravo, cislo(r.hodnotaVpravo), cislo(r.rozdil()),
                      r.minule ? QStringLiteral("minulé období") : QStringLiteral("běžné období"));
    return t;
}

QString kdeZadatKorekci()
{
    return QStringLiteral("Rozdíl zadejte u zvoleného řádku jako „Korekce zaokrouhlení u sestavy zaokrouhlené na "
                          "tisíce Kč“ (Aktuální, Minulé): tlačítko „Nastavení a korekce“, okno „Definice struktury "
                          "rozvahy a výkazu zisku a ztrát (podniková)“, „Upravit“.");
}

QString kdeZadatKorekciVOkne()
{
    return QStringLiteral("Rozdíl zadejte u zvoleného řádku tlačítkem „Upravit“ jako „Korekce zaokrouhlení u sestavy "
                          "zaokrouhlené na tisíce Kč“ (Aktuální, Minulé).");
}

QStringList kontrolaSouctu(const framework::Firma &firma, int mesic, Vykaz vykaz)
{
    VolbyVykazu v;
    v.mesic = mesic;
    v.tisice = true;
    const auto radky = spocitejFirmu(firma, v);
    // The error travels as an ordinary line of the list, so an empty list means that the
    // computation succeeded and the totals agree.
    if (!radky.ok())
        return {radky.error()};
    QStringList t = textyRozdilu(rozdilySouctu(radky.value(), vykaz));
    if (!t.isEmpty())
        t << kdeZadatKorekciVOkne();
    return t;
}

QString upozorneniNaRozdily(const std::vector<RadekHodnot> &radky, Vykaz vykaz, bool tisice)
{
    if (!tisice)
        return {};
    const QStringList t = textyRozdilu(rozdilySouctu(radky, vykaz));
    if (t.isEmpty())
        return {};
    return QStringLiteral("POZOR: součty výkazu zaokrouhleného na tisíce Kč nesouhlasí.\n") + t.join(QLatin1Char('\n'))
           + QLatin1Char('\n') + kdeZadatKorekci();
}

} // namespace ledger::statements
