/*
 * Turns an asset record and the card's conditions into text for the user: a list of check lines,
 * and a question about a raised tax rate. The list is built top to bottom without stopping at the
 * first finding, so one record can yield several lines, in the order the code tests them. A scan
 * of the monthly amounts decides whether the performance is checked, and the legal limit of the
 * tax rate comes from odpisy. The question is a separate call on the same inputs, for rates the
 * list lets through. Neither call keeps state or changes the record.
 */
#include "assets/card/card_checks.h"

#include "assets/odpisy/asset_depreciation.h"
#include "framework/base/numbers.h"
#include "framework/tables/performance_list.h"

#include <cmath>

namespace assets {

namespace {

bool prazdne(const QString &t) { return t.trimmed().isEmpty(); }
// False for an empty month, so a caller that requires one tests for its presence as well.
bool mimoMesice(const Udaj &u) { return u && (*u < 1 || *u > 12); }

} // namespace

bool jsou_zadane_odpisy(const Majetek &m)
{
    for (int k = 1; k <= 12; ++k) {
        // Indexed by month number; slot 0 is not read here.
        const Udaj &o = m.odpis[size_t(k)];
        // One month is enough: 1200 counts, while 0 and 1200.5 do not.
        if (o && *o != 0 && std::trunc(*o) == *o)
            return true;
    }
    return false;
}

QStringList proved_kontrolu(const Majetek &m, const PodminkyKarty &p)
{
    QStringList s;
    if (prazdne(m.Inv_cislo))
        s << QStringLiteral("inventární číslo");
    if (prazdne(m.Nazev))
        s << QStringLiteral("název");
    if (!m.Vstupni_cena_ucetni_11)
        s << QStringLiteral("vstupní cena účetní");
    // Strictly less, so with a price of 120000 the sum 100000 + 20000 passes and 100000 + 20001 is
    // reported.
    if (hodnota(m.Vstupni_cena_ucetni_11) < hodnota(m.Opravky_ucetni_11) + hodnota(m.zbytkova_hodnota))
        s << QStringLiteral("oprávky Ú > než vstupní cena Ú");
    if (!m.Ucetni_skupina)
        s << QStringLiteral("účetní skupina");
    if (!m.Odpisova_skupina)
        s << QStringLiteral("odpisová skupina účetní");
    if (!m.Mesic_zarazeni || mimoMesice(m.Mesic_zarazeni))
        s << QStringLiteral("měsíc zařazení");
    // An empty year gives one line and skips the range test. With p.rok 2024 the years 1900 to
    // 2024 pass.
    if (!m.Rok_zarazeni)
        s << QStringLiteral("rok zařazení");
    else if (*m.Rok_zarazeni < 1900 || *m.Rok_zarazeni > p.rok)
        s << QStringLiteral("nestandardní rok zařazení");
    // Performance and cost centre matter only once a month holds a whole amount; until then even a
    // centre that is not allowed passes.
    if (jsou_zadane_odpisy(m)) {
        if (m.Ucetni_procento && !m.Vykon)
            s << QStringLiteral("výkon pro účetní odpisy");
        // The lookup runs for an empty performance too, so a card with a percentage but no
        // performance gets two lines. The centre is tested only against a performance that was
        // found.
        const QString radek = framework::najdi_vykon(p.vykony, int(hodnota(m.Vykon)));
        if (radek.isEmpty())
            s << QStringLiteral("Výkon není povolen.");
        else if (!framework::stredisko_povoleno(radek, int(hodnota(m.Stredisko))))
            s << QStringLiteral("Výkon nemá povolené středisko.");
    }
    if (p.danoveHodnoty) {
        if (!m.Vstupni_cena_danova_11)
            s << QStringLiteral("vstupní cena daňová");
        // The increase lifts the ceiling: a price of 100000 raised by 5000 allows up to 105000.
        if (hodnota(m.Opravky_danove_11) > hodnota(m.Vstupni_cena_danova_11) + hodnota(m.Povyseni))
            s << QStringLiteral("oprávky D > než vstupní cena D");
        if (!m.Danova_skupina)
            s << QStringLiteral("odpisová skupina daňová");
        else if (!((*m.Danova_skupina >= 0 && *m.Danova_skupina <= 6) || *m.Danova_skupina == 11))
            s << QStringLiteral("nestandardní odpis. skup. daňová");
        // Fully depreciated for tax but still held: the year transfer clears the rate, nothing is left to depreciate.
        const bool odepsano = m.Vstupni_cena_danova_11
                              && std::fabs(hodnota(m.Vstupni_cena_danova_11) + hodnota(m.Povyseni)
                                           - hodnota(m.Opravky_danove_11)) < 0.001;
        // A rate, an accelerated year or full depreciation each satisfies this check.
        if (!m.Danove_procento && !m.Ktery_rok && !odepsano)
            s << QStringLiteral("údaj pro daňový odpis");
        if (m.Danove_procento && m.Ktery_rok)
            s << QStringLiteral("daňový odpis:") << QStringLiteral("- zadáno současně % i rok");
        // A lower rate than the law's table is the taxpayer's choice; a higher one is not.
        if (m.Danove_procento)
            s << odpisy::kontrola_danove_sazby(m, p.rok);
        // The year of the increase must lie strictly between entry and open year: for 2020 and
        // 2024, the years 2021 to 2023 pass.
        if (m.Rok_zvyseni_vstupni_ceny && m.Rok_zarazeni
            && !(*m.Rok_zarazeni < *m.Rok_zvyseni_vstupni_ceny && *m.Rok_zvyseni_vstupni_ceny < p.rok))
            s << QStringLiteral("Rok zvýšení vstupní ceny daňové.");
        // A given percentage switches this check off.
        if (m.Povyseni && m.Ktery_rok != 1.0 && !m.Danove_procento)
            s << QStringLiteral("Je-li zadané povýšení PH,") << QStringLiteral("   musí být rok u zrychleného odpisu 1.");
        if (m.Ktery_rok && m.Rok_zarazeni) {
            // Counts both end years: entry in 2022 and open year 2024 give 3, so year 4 is
            // reported.
            const int n = p.rok - int(*m.Rok_zarazeni) + 1;
            if (*m.Ktery_rok > n)
                s << QStringLiteral("Rok zrychleného odpisu musí být")
                  << QStringLiteral("   v intervalu 1 až %1 .").arg(n);
        }
    } else if (m.Vstupni_cena_danova_11 || m.Povyseni || m.Opravky_danove_11 || m.Danova_skupina
               || m.Danove_procento || m.Ktery_rok || m.Rok_zvyseni_vstupni_ceny) {
        s << QStringLiteral("Nelze zadávat daňové hodnoty.");
    }
    // Checked only in correction mode, where an empty month passes.
    if (p.rezim == u'O' && mimoMesice(m.Mesic_vyrazeni))
        s << QStringLiteral("měsíc vyřazení");
    return s;
}

QString dotazNaZvysenouSazbu(const Majetek &m, const PodminkyKarty &p)
{
    // Tax depreciation accumulated before the entry: not the asset's first year of depreciation,
    // so the raised table is out of the question (an asset taken over from earlier records).
    if (!p.danoveHodnoty || !m.Danove_procento || m.Ktery_rok || hodnota(m.Opravky_danove_11) > 0.001)
        return {};
    const std::optional<double> zakladni = odpisy::danova_sazba(m, p.rok);
    const std::optional<double> nejvyssi = odpisy::nejvyssi_danova_sazba(m, p.rok);
    const double s = *m.Danove_procento;
    // The 0.001 margins absorb rounding in doubles. With a plain rate of 11 and a raised one of
    // 31, the rates 11.5 and 31 ask, 11 does not, and 35 is left to the check list.
    if (!zakladni || !nejvyssi || s - *zakladni < 0.001 || s - *nejvyssi >= 0.001)
        return {};
    const int g = int(hodnota(m.Danova_skupina));
    // %1 occurs twice in the text; the three-argument arg() fills both places with the rate in a
    // single pass.
    return QStringLiteral("Sazba rovnoměrného odpisu %1 % je vyšší než %2 %, nejvyšší sazba skupiny %3 v prvním roce "
                          "podle § 31 odst. 1 písm. a) zákona o daních z příjmů.\n"
                          "Zvýšenou sazbu podle § 31 odst. 1 písm. b) smí uplatnit jen první vlastník majetku, "
                          "který splňuje podmínky zákona.\n\nUložit kartu se sazbou %1 %?")
        .arg(framework::desetinny_text(s), framework::desetinny_text(*zakladni),
             g == 11 ? QStringLiteral("1a") : QString::number(g));
}

} // namespace assets
