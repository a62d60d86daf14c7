/*
 * Turns the payroll rows of a year into the figures and named values printed on yearly tax forms.
 * Rows are gathered from the month tables into one list, and the calculations then work on that
 * list without touching the database. A month with a withholding tax note goes to the special-rate
 * certificate and the remaining months to the ordinary one, both using the same month test. The
 * certificates end as lists of name and value pairs in which a later pair overrides an earlier
 * one, so the order of filling matters. The monthly summary needs its rows grouped by employee and
 * month, while the declaration is answered one field name at a time.
 */
#include "payroll/yearprints/year_prints.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/base/payroll_constants.h"
#include "framework/base/texts.h"
#include "payroll/fixed/children.h"
#include "payroll/tables/month_tables.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace payroll {

namespace {

// Keeps a comma list free of repeats, in order of arrival. Whole entries are compared, so 1 is
// still added to "12", while a second 2 leaves "1,2" as it is. The list is not sorted here;
// callers that want calendar order must pass the months in that order.
void pripojMesic(QString &seznam, int mesic)
{
    const QString m = QString::number(mesic);
    if (seznam.split(QLatin1Char(','), Qt::SkipEmptyParts).contains(m))
        return;
    if (!seznam.isEmpty())
        seznam += QLatin1Char(',');
    seznam += m;
}

// Rounded up to a whole crown; the cents are settled first so that a whole amount stays.
double nahoru(double castka)
{
    return framework::zaokrouhli_dle_typu(2, framework::zaokrouhli_na(2, false, castka));
}

// One matching tax row marks the whole month, with its wages and bases too. The set knows only
// months, not employees, so the certificate calculations must be given the rows of one person;
// otherwise one person's withheld month would hide another's.
std::set<int> mesiceSrazkove(const std::vector<RadekRoku> &radky)
{
    std::set<int> s;
    for (const RadekRoku &r : radky)
        if (r.modul == 9 && r.poznamka.contains(QStringLiteral("srážková")))
            s.insert(r.mesic);
    return s;
}

} // namespace

// Returns no value when none of the twelve month tables exists, and an empty vector when tables
// exist but no row fits. A cislo of 0 or less means all employees, and an empty module list means
// all modules.
std::optional<std::vector<RadekRoku>> radky_roku(db::Database &mzdy, int cislo, const std::vector<int> &moduly,
                                                 bool podlePracovniku)
{
    QStringList modulyText;
    for (int m : moduly)
        modulyText << QString::number(m);
    QStringList casti;
    for (int m = 1; m <= 12; ++m) {
        if (!mzdy.tableExists(listina(m)))
            continue;
        // The month is written into each part as a constant, since the row itself is selected
        // without one. The condition 1 = 1 lets the filters below be added with AND in whatever
        // combination. Pocitadlo is selected only for sorting: ORDER BY after a UNION works on the
        // result columns.
        QString cast = QStringLiteral("SELECT Cislo_pracovnika, Prijmeni, %1 AS mesic_tabulky, Modul, Hodnota, Poznamka, "
                                      "Pocitadlo FROM %2 WHERE 1 = 1")
                           .arg(m)
                           .arg(listina(m));
        if (cislo > 0)
            cast += QStringLiteral(" AND Cislo_pracovnika = :cislo");
        if (!modulyText.isEmpty())
            cast += QStringLiteral(" AND Modul IN (") + modulyText.join(QLatin1Char(',')) + QLatin1Char(')');
        casti << cast;
    }
    if (casti.isEmpty())
        return std::nullopt;
    // UNION ALL keeps equal rows apart; a plain UNION would merge them, and their amounts would be
    // missing from the sums.
    QString sql = casti.join(QStringLiteral(" UNION ALL "));
    // The order by employee and month keeps each person's month together, which spocitej_sumar
    // depends on. The other order follows the months and, within them, the row counter.
    sql += podlePracovniku ? QStringLiteral(" ORDER BY Cislo_pracovnika, mesic_tabulky, Modul, Pocitadlo")
                           : QStringLiteral(" ORDER BY mesic_tabulky, Pocitadlo");
    // One value serves each part of the union, because they all use the same placeholder. It is
    // bound only when the filter was written into the SQL.
    QVariantMap params;
    if (cislo > 0)
        params.insert(QStringLiteral(":cislo"), cislo);
    std::vector<RadekRoku> vysledek;
    for (const db::Record &r : mzdy.select(sql, params))
        vysledek.push_back({r.value(0).toInt(), r.value(1).toString(), r.value(2).toInt(), r.value(3).toInt(),
                            r.value(4).toDouble(), r.value(5).toString()});
    return vysledek;
}

// Each test is reached only by years above the previous one, so the order of the conditions
// carries the lower limits: 2020 to 2023 share one template, and years from 2024 on take the last.
QString sablona_potvrzeni(int rok)
{
    if (rok <= 2018)
        return QStringLiteral("mz_pzp25");
    if (rok == 2019)
        return QStringLiteral("mz_pzp27");
    if (rok <= 2023)
        return QStringLiteral("mz_pzp30");
    return QStringLiteral("mz_pzp32");
}

QString castka_kc(double castka)
{
    return framework::desetinny_text(castka) + QStringLiteral("  Kč");
}

// Makes one pass over the rows to collect sums and month lists, then derives what needs the whole
// year: premiums or extra income, the base, the disability slots and the order of children. The
// rows should belong to one employee and come in month order, as most month lists keep the order
// in which they were met.
Potvrzeni spocitej_potvrzeni(const std::vector<RadekRoku> &radky, int rok, const Legislativa &l)
{
    Potvrzeni p;
    const std::set<int> srazkove = mesiceSrazkove(radky);
    const framework::SlevyNaDite slevyDeti = slevy_na_dite(l);
    const framework::SlevyInvalidita slevyInv = slevy_invalidita(l);
    // Indexed directly by the kind of disability credit, 1 to 4, so element 0 stays unused.
    std::array<QString, 5> invalidita;
    double zaklady = 0, odJinych = 0, modul68 = 0;
    std::set<int> prijmove;
    for (const RadekRoku &r : radky) {
        if (srazkove.count(r.mesic))
            continue;
        switch (r.modul) {
        case 2:
        case 3:
            p.prijmy += r.hodnota;
            // The month is noted even when the amount is 0, so a month with a zero wage still
            // appears among the months of income.
            prijmove.insert(r.mesic);
            break;
        case 9:
            // Tax and bonus are kept apart by sign, and the bonus is turned positive: rows of -500
            // and -700 give dan_zaporna 1200 and leave dan_kladna at 0.
            if (r.hodnota >= 0)
                p.dan_kladna += r.hodnota;
            else
                p.dan_zaporna -= r.hodnota;
            break;
        case 63:
            // The base may include income taxed together from another employee number. That part
            // is read from the note and summed separately, to be taken off after the loop.
            zaklady += r.hodnota;
            odJinych += framework::castka_od_pracovnika(r.poznamka);
            // The base is divided by 1.34 and cut to a whole number before the check, whatever the
            // year: 20000 is judged as 14925.
            if (framework::solidarni_zvyseni(rok, int(r.hodnota / 1.34)) >= 1)
                pripojMesic(p.solidarni, r.mesic);
            break;
        case 66:
            if (r.hodnota > 0)
                pripojMesic(p.sleva_poplatnik, r.mesic);
            break;
        case 67: {
            // Cents are cut off before the amount is matched with the known credits. The kind then
            // serves as an index, so a result outside 1 to 4 must be dropped; such a month appears
            // in no list.
            const int druh = framework::typ_slevy_invalidita(double(qint64(r.hodnota)), slevyInv);
            if (druh >= 1 && druh <= 4)
                pripojMesic(invalidita[druh], r.mesic);
            break;
        }
        case 68:
            modul68 += r.hodnota;
            pripojMesic(p.skola_od_do, r.mesic);
            break;
        case 88: {
            if (r.poznamka.trimmed().isEmpty())
                break;
            // A child is recognised by rc without regard to case. The name is taken from the first
            // row that mentions the child, and later rows only add months.
            const VetaDitete v = Rozloz_vetu_ditete(r.poznamka);
            auto it = std::find_if(p.deti.begin(), p.deti.end(), [&](const DiteVPotvrzeni &d) {
                return d.rc.compare(v.rc, Qt::CaseInsensitive) == 0;
            });
            if (it == p.deti.end()) {
                p.deti.push_back({v.jmeno + QLatin1Char(' ') + v.prijmeni, v.rc, {}});
                // push_back may move the vector's storage, so the iterator has to be taken anew
                // before it is used below.
                it = std::prev(p.deti.end());
            }
            // The month goes to the rate whose amount for that month equals the one in the row:
            // with rates 1267, 1860 and 2320, a row of 1860 lands in the second list. An amount
            // equal to none of them leaves the child listed without that month.
            for (int k = 1; k <= 3; ++k)
                if (framework::sleva_na_dite(k, r.mesic, slevyDeti) == v.sleva)
                    pripojMesic(it->vyse[k - 1], r.mesic);
            break;
        }
        default:
            break;
        }
    }
    // What the base holds beyond the wages and the income of other numbers. A base of 17000 with
    // wages of 10000 and 5000 from another number leaves 2000. The wages must be complete by now,
    // and p.prijmy is changed only after this line.
    const double zbytek = zaklady - p.prijmy - odJinych;
    if (rok >= 2021) {
        // The base holds no premiums since 2021: what it holds beyond the gross wages is income taxed
        // with them (a sickness compensation), and the certificate's income is what the advances were of.
        if (zbytek > 0)
            p.prijmy += zbytek;
    } else {
        // Up to 2020 the same rest is the premiums and the income stays untouched: 13400.2 - 10000
        // = 3400.2 becomes 3401.
        p.pojistne = nahoru(zbytek);
    }
    // Has to follow the branches above, as either of them may change one of the two terms.
    p.zaklad = p.prijmy + p.pojistne;
    // The set iterates in ascending order, so this list is in calendar order whatever the order of
    // the rows.
    for (int m : prijmove)
        pripojMesic(p.zuctovano, m);

    // The order here decides which slot a kind gets, the highest first. Kinds 4, 3 and 2 can fill
    // at most three slots, and kind 1 is left out when they have, so the result never outgrows the
    // three slots of the form.
    const std::pair<int, const char *> poradi[] = {{4, "Plná + ZTP/P"}, {3, "ZTP/P"}, {2, "Plná"}, {1, "Částečná"}};
    for (const auto &[druh, stupen] : poradi) {
        if (invalidita[druh].isEmpty() || (druh == 1 && p.invalidita.size() >= 3))
            continue;
        p.invalidita.emplace_back(invalidita[druh], QString::fromUtf8(stupen));
    }
    if (!p.skola_od_do.isEmpty())
        p.skola = QStringLiteral("studium - sleva na dani: ") + framework::desetinny_text(modul68) + QStringLiteral(" Kč");
    // The position after sorting becomes the number in the field names dite1 to dite4, so the
    // order also decides which children are printed when there are more than four.
    std::stable_sort(p.deti.begin(), p.deti.end(), [](const DiteVPotvrzeni &a, const DiteVPotvrzeni &b) {
        return a.rc.compare(b.rc, Qt::CaseInsensitive) < 0;
    });
    return p;
}

// Blanks the numbered slots first and then adds the filled ones under the same names, relying on
// the last setting to win. Without the blanks, unused slots would have no value at all. The
// amounts are added in any case, zeros as "0  Kč".
Promenne promenne_potvrzeni(const Potvrzeni &p)
{
    Promenne v;
    const QString prazdny;
    for (const char *n : {"ztp1_od_do", "ztp2_od_do", "ztp3_od_do", "ztp1_stupen", "ztp2_stupen", "ztp3_stupen"})
        v.emplace_back(QString::fromLatin1(n), prazdny);
    for (const char *pole : {"_cele_jmeno", "_rc", "_vyse1", "_vyse2", "_vyse3"})
        for (int i = 1; i <= 4; ++i)
            v.emplace_back(QStringLiteral("dite%1").arg(i) + QString::fromLatin1(pole), prazdny);
    for (int i = 1; i <= 3; ++i) {
        v.emplace_back(QStringLiteral("skola%1_od_do").arg(i), prazdny);
        v.emplace_back(QStringLiteral("skola%1").arg(i), prazdny);
    }
    for (size_t n = 0; n < p.invalidita.size(); ++n) {
        v.emplace_back(QStringLiteral("ztp%1_od_do").arg(n + 1), p.invalidita[n].first);
        v.emplace_back(QStringLiteral("ztp%1_stupen").arg(n + 1), p.invalidita[n].second);
    }
    if (!p.skola_od_do.isEmpty()) {
        v.emplace_back(QStringLiteral("skola1_od_do"), p.skola_od_do);
        v.emplace_back(QStringLiteral("skola1"), p.skola);
    }
    // The form has four child slots, and children after the fourth are not passed on. The rate
    // lists count from 0 and the field names from 1.
    for (size_t i = 0; i < p.deti.size() && i < 4; ++i) {
        const QString d = QStringLiteral("dite%1").arg(i + 1);
        v.emplace_back(d + QStringLiteral("_cele_jmeno"), p.deti[i].cele_jmeno);
        v.emplace_back(d + QStringLiteral("_rc"), p.deti[i].rc);
        for (int k = 0; k < 3; ++k)
            v.emplace_back(d + QStringLiteral("_vyse%1").arg(k + 1), p.deti[i].vyse[k]);
    }
    // This must stay the first entry after the slots: promenne_potvrzeni_zvl cuts the list from
    // "prijmy" to its end.
    v.emplace_back(QStringLiteral("prijmy"), castka_kc(p.prijmy));
    v.emplace_back(QStringLiteral("pojistne"), castka_kc(p.pojistne));
    v.emplace_back(QStringLiteral("zaklad"), castka_kc(p.zaklad));
    v.emplace_back(QStringLiteral("dan_kladna"), castka_kc(p.dan_kladna));
    v.emplace_back(QStringLiteral("dan_zaporna"), castka_kc(p.dan_zaporna));
    v.emplace_back(QStringLiteral("zuctovano_v_mesicich"), p.zuctovano);
    v.emplace_back(QStringLiteral("mesice_solidarni"), p.solidarni);
    v.emplace_back(QStringLiteral("mesice_sleva_poplatnik"), p.sleva_poplatnik);
    return v;
}

// The counterpart of spocitej_potvrzeni: it takes just the months that one skips, so a month is
// never counted on both certificates. The two percentages are applied to the sums of modules 61
// and 62 for the year, not month by month.
PotvrzeniZvl spocitej_potvrzeni_zvl(const std::vector<RadekRoku> &radky, double procSoc2, double procZdrav2)
{
    PotvrzeniZvl p;
    const std::set<int> srazkove = mesiceSrazkove(radky);
    for (const RadekRoku &r : radky) {
        if (!srazkove.count(r.mesic))
            continue;
        // The tax row must begin with the kind, while the month is chosen by a note that merely
        // contains it. A note "x srážková" therefore brings in the month's wages but adds no tax.
        if (r.modul == 2 || r.modul == 3)
            p.prijmy += r.hodnota;
        else if (r.modul == 9 && r.poznamka.startsWith(QStringLiteral("srážková")))
            p.dan += r.hodnota;
        else if (r.modul == 61)
            p.socialni += r.hodnota;
        else if (r.modul == 62)
            p.zdravotni += r.hodnota;
    }
    // Each premium is rounded up by itself before they are added: 2480.248 and 720 give 2481 + 720
    // = 3201. Rounding the sum instead could come out a crown lower when both have cents.
    p.pojistne = nahoru(p.socialni * procSoc2 / 100) + nahoru(p.zdravotni * procZdrav2 / 100);
    return p;
}

Promenne promenne_potvrzeni_zvl(const PotvrzeniZvl &p, int rok, bool drCr, bool drEu)
{
    // An empty certificate supplies the blank slots, so that no child, disability or study field
    // is left without a value.
    Promenne v = promenne_potvrzeni(Potvrzeni{});
    // Removes a range, not one entry: "prijmy" and everything after it go, with the amounts and
    // month lists of the ordinary certificate. Only the blank slots remain, and the fields of this
    // certificate are added behind them.
    v.erase(std::find_if(v.begin(), v.end(), [](const auto &x) { return x.first == QStringLiteral("prijmy"); }), v.end());
    // From 2021 the premiums print as 0 even though p.pojistne is still calculated. Amounts here
    // carry no currency text, unlike those made by castka_kc.
    v.emplace_back(QStringLiteral("pojistne"), rok < 2021 ? framework::desetinny_text(p.pojistne) : QStringLiteral("0"));
    v.emplace_back(QStringLiteral("roro"), rok);
    v.emplace_back(QStringLiteral("radek1"), framework::desetinny_text(p.prijmy));
    v.emplace_back(QStringLiteral("radek2"), framework::desetinny_text(p.prijmy));
    v.emplace_back(QStringLiteral("radek3"), framework::desetinny_text(p.dan));
    v.emplace_back(QStringLiteral("dr_cr"), drCr ? QStringLiteral("X") : QString());
    v.emplace_back(QStringLiteral("dr_eu"), drEu ? QStringLiteral("X") : QString());
    return v;
}

// Gives at most five children in the order of their row counter, with texts cut to fixed lengths.
// An order above 2 is printed as "3.", so a fourth child shows the same as a third. The X depends
// on the age at the time of the call.
std::vector<SlotDitete> sloty_deti(db::Database &mzdy, int cislo)
{
    std::vector<SlotDitete> s;
    const auto radky = mzdy.select(QStringLiteral("SELECT Jmeno, Prijmeni, rc, Poradi, Datum_narozeni FROM Deti "
                                                  "WHERE Cislo_pracovnika = :cislo ORDER BY Pocitadlo LIMIT 5"),
                                   {{QStringLiteral(":cislo"), cislo}});
    for (const db::Record &r : radky) {
        const int poradi = r.value(3).toInt();
        s.push_back({r.value(0).toString().left(20), r.value(1).toString().left(30), r.value(2).toString().left(20),
                     poradi <= 2 ? QString::number(poradi) + QLatin1Char('.') : QStringLiteral("3."),
                     framework::vek_18_25(r.value(4).toDate()) ? QStringLiteral("X") : QString()});
    }
    return s;
}

// Answers one field of the declaration by its name, in upper or lower case. A known field with
// nothing to show gives an empty text, while an unknown name gives an invalid QVariant, so a
// caller can tell them apart.
QVariant hodnota_prohlaseni(const QString &jmeno, const Prohlaseni &p)
{
    const QString n = jmeno.toLower();
    const QString x = QStringLiteral("X");
    const Legislativa &l = p.legislativa;
    const auto je = [&](bool b) { return b ? x : QString(); };
    // The credit is a double; it is rounded to a whole number so that the comparisons below can be
    // exact.
    const int inv = int(std::lround(p.odpInvalidita));
    if (n == QLatin1String("roro"))
        return p.rok;
    if (n == QLatin1String("poplatnik"))
        return je(p.odpPoplatnik > 0);
    if (n == QLatin1String("zakladni_invalidita"))
        return je(inv == l.SlevaNaDani_Mesicni_CastecneInvalidni);
    if (n == QLatin1String("rozsirena_invalidita"))
        return je(inv == l.SlevaNaDani_Mesicni_PlneInvalidni);
    // Covers the credit alone or together with the full disability one. With 420 and 1345, both
    // 1345 and 1765 tick this box, and 1765 does not tick "rozsirena_invalidita", which asks for
    // exactly 420.
    if (n == QLatin1String("ztpp"))
        return je(inv == l.SlevaNaDani_Mesicni_ZTPP || inv == l.SlevaNaDani_Mesicni_PlneInvalidni + l.SlevaNaDani_Mesicni_ZTPP);
    if (n == QLatin1String("datum"))
        return p.datum;
    // The size is tested before at(5) is read, which must not go past the end. The form is one
    // digit and an underscore: in "dite5_jmeno" the digit is at position 4 and the field name
    // starts at 6. A character that is no digit converts to 0 and fails the range test.
    if (n.startsWith(QLatin1String("dite")) && n.size() > 5 && n.at(5) == QLatin1Char('_')) {
        const int i = n.mid(4, 1).toInt();
        if (i >= 1 && i <= 5) {
            // A slot beyond the children on hand is answered from an empty record, so it prints
            // blank rather than as an unknown field.
            const SlotDitete s = size_t(i) <= p.deti.size() ? p.deti[i - 1] : SlotDitete{};
            const QString pole = n.mid(6);
            if (pole == QLatin1String("jmeno"))
                return s.jmeno;
            if (pole == QLatin1String("prijmeni"))
                return s.prijmeni;
            if (pole == QLatin1String("rc"))
                return s.rc;
            if (pole == QLatin1String("poradi"))
                return s.poradi;
            if (pole == QLatin1String("zletile"))
                return s.zletile;
        }
        return {};
    }
    const JinyPoplatnik &j = p.jiny;
    if (n == QLatin1String("jiny_poplatnik_ano"))
        return je(j.ano);
    if (n == QLatin1String("jiny_poplatnik_ne"))
        return je(!j.ano);
    // The pointers lead into p, which outlives the loop. Texts are held back as blanks unless the
    // yes flag is set, even when they are filled in.
    const std::pair<const char *, const QString *> texty[] = {
        {"jiny_poplatnik_jmeno", &j.jmeno},       {"jiny_poplatnik_prijmeni", &j.prijmeni},
        {"jiny_poplatnik_rc", &j.rc},             {"jiny_poplatnik_bydliste", &j.bydliste},
        {"jiny_poplatnik_nazev", &j.nazev},       {"jiny_poplatnik_adresa", &j.adresa}};
    for (const auto &[nazev, text] : texty)
        if (n == QLatin1String(nazev))
            return j.ano ? *text : QString();
    // Without the yes flag these two names fall through to the invalid value at the end, unlike
    // the texts above, which turn blank.
    if (j.ano && n == QLatin1String("jiny_poplatnik_zvyhodneni"))
        return je(j.zvyhodneni);
    if (j.ano && n == QLatin1String("jiny_poplatnik_zamestnani"))
        return je(j.zamestnani);
    return {};
}

// Gives an empty text when there is no card with that number.
QString rc_bez_pomlcek(db::Database &mzdy, int cislo)
{
    const auto r = mzdy.select(QStringLiteral("SELECT rc FROM Os_karty WHERE Cislo = :cislo"), {{QStringLiteral(":cislo"), cislo}});
    return r.empty() ? QString() : r.front().value(0).toString().remove(QLatin1Char('-'));
}

// These are the modules that the switch in spocitej_sumar reads. A module added there has to be
// added here as well, or its rows will not be selected.
std::vector<int> modulySumare()
{
    return {2, 61, 7, 62, 8, 63, 81, 83, 84, 64, 65, 9};
}

// The capitalised words are for display; the notes in the rows use lower case, so these texts must
// not be compared with them.
QString textTypuDane(TypDane typ)
{
    switch (typ) {
    case TypDane::Zalohova:
        return QStringLiteral("Zálohová");
    case TypDane::Srazkova:
        return QStringLiteral("Srážková");
    default:
        return QStringLiteral("bez identifikace");
    }
}

// Collects the rows of one employee and month, and adds them to that month's line only once the
// group is complete, because the tax kind may come in its last row. Rows of a group must therefore
// stand together; if split, the part without the tax row would count as having no kind.
Sumar spocitej_sumar(const std::vector<RadekRoku> &radky, TypDane typ)
{
    Sumar s{};
    for (int m = 0; m < 12; ++m)
        s[m].mesic = m + 1;
    struct Akumulator {
        int cislo = -1, mesic = 0;
        QString typ_dane;
        RadekSumare r;
    } a;
    // Closes the current group. The month starts at 0, so the call made before the first row finds
    // nothing and returns; the same test keeps the array index within the twelve months.
    const auto uzavri = [&] {
        if (a.mesic < 1 || a.mesic > 12)
            return;
        RadekSumare &r = a.r;
        r.odp_celkem = r.odp_poplatnik + r.odp_invalidita + r.odp_ostatni;
        // The smaller amount is taken for each person before adding up. Two people with 300
        // against 1000 and 1000 against 200 give 300 + 200 = 500, while the smaller of the two
        // totals would be 1200.
        r.sleva_na_dani = std::min(r.zaloha_na_dan, r.danove_zvyhodneni);
        // A group with no tax row, or with an empty note in it, keeps an empty kind and is counted
        // only in the summary without identification.
        const bool shoda = typ == TypDane::BezIdentifikace ? a.typ_dane.isEmpty()
                           : typ == TypDane::Zalohova      ? a.typ_dane == QStringLiteral("zálohová")
                                                           : a.typ_dane == QStringLiteral("srážková");
        if (shoda) {
            RadekSumare &c = s[a.mesic - 1];
            // Lists the fields to be added up; mesic is left out, since it is the line's own
            // number. A new amount in RadekSumare must be entered here, or its total stays 0.
            qint64 RadekSumare::*pole[] = {
                &RadekSumare::hruba_mzda,        &RadekSumare::socialni_zaklad,   &RadekSumare::socialni_koruny,
                &RadekSumare::zdravotni_zaklad,  &RadekSumare::zdravotni_koruny,  &RadekSumare::dilci_zaklad,
                &RadekSumare::odp_poplatnik,     &RadekSumare::odp_invalidita,    &RadekSumare::odp_ostatni,
                &RadekSumare::odp_celkem,        &RadekSumare::mzda_vypoctena,    &RadekSumare::mzda_zaokrouhlena,
                &RadekSumare::zaloha_na_dan,     &RadekSumare::danove_zvyhodneni, &RadekSumare::sleva_na_dani,
                &RadekSumare::danovy_bonus,      &RadekSumare::zaloha_po_sleve};
            for (auto p : pole)
                c.*p += r.*p;
        }
        // Clears the group last, because r above refers into it. Otherwise amounts would carry
        // over to the next employee or month.
        a = Akumulator{};
    };
    for (const RadekRoku &r : radky) {
        if (r.cislo != a.cislo || r.mesic != a.mesic)
            uzavri();
        a.cislo = r.cislo;
        a.mesic = r.mesic;
        // Each row is rounded to a whole number by itself, halves away from zero. The cases below
        // assign and do not add, so when a module repeats within a group the last row counts.
        const qint64 h = std::llround(r.hodnota);
        RadekSumare &x = a.r;
        switch (r.modul) {
        case 2: x.hruba_mzda = h; break;
        case 61: x.socialni_zaklad = h; break;
        case 7: x.socialni_koruny = h; break;
        case 62: x.zdravotni_zaklad = h; break;
        case 8: x.zdravotni_koruny = h; break;
        case 63: x.dilci_zaklad = h; break;
        case 81: x.odp_poplatnik = h; break;
        case 83: x.odp_invalidita = h; break;
        case 84: x.odp_ostatni = h; break;
        case 64: x.zaloha_na_dan = h; break;
        case 65: x.danove_zvyhodneni = h; break;
        case 9: {
            // The note has fixed columns: 8 characters for the kind, then two numbers of 10
            // characters each. Both words compared in uzavri are 8 letters long, so a longer note
            // still matches.
            a.typ_dane = r.poznamka.left(8);
            // The bonus keeps its minus sign here, whereas the certificate turns it positive.
            if (r.hodnota < 0)
                x.danovy_bonus = h;
            else
                x.zaloha_po_sleve = h;
            if (!r.poznamka.isEmpty()) {
                bool ok = false;
                const qint64 vypoctena = r.poznamka.mid(8, 10).trimmed().toLongLong(&ok);
                // The second number is read only when the first is a whole number; a value such as
                // 12000.5 fails, and both fields stay 0.
                if (ok) {
                    x.mzda_vypoctena = vypoctena;
                    const qint64 zaokrouhlena = r.poznamka.mid(18, 10).trimmed().toLongLong(&ok);
                    if (ok)
                        x.mzda_zaokrouhlena = zaokrouhlena;
                }
            }
            break;
        }
        default: break;
        }
    }
    // No further row follows to close the last group, so it is closed here.
    uzavri();
    return s;
}

// The names must stay in the same order as the values in hodnotyRadku, since the two lists are
// matched only by position.
QStringList poleSumare()
{
    return {QStringLiteral("mesic"),          QStringLiteral("hruba_mzda"),        QStringLiteral("socialni_zaklad"),
            QStringLiteral("socialni_koruny"), QStringLiteral("zdravotni_zaklad"), QStringLiteral("zdravotni_koruny"),
            QStringLiteral("dilci_zaklad"),    QStringLiteral("odp_poplatnik"),    QStringLiteral("odp_invalidita"),
            QStringLiteral("odp_ostatni"),     QStringLiteral("odp_celkem"),       QStringLiteral("mzda_vypoctena"),
            QStringLiteral("mzda_zaokrouhlena"), QStringLiteral("zaloha_na_dan"),  QStringLiteral("danove_zvyhodneni"),
            QStringLiteral("sleva_na_dani"),   QStringLiteral("danovy_bonus"),     QStringLiteral("zaloha_po_sleve")};
}

QVariantList hodnotyRadku(const RadekSumare &r)
{
    return {r.mesic,          r.hruba_mzda,     r.socialni_zaklad,   r.socialni_koruny, r.zdravotni_zaklad,
            r.zdravotni_koruny, r.dilci_zaklad, r.odp_poplatnik,     r.odp_invalidita,  r.odp_ostatni,
            r.odp_celkem,     r.mzda_vypoctena, r.mzda_zaokrouhlena, r.zaloha_na_dan,   r.danove_zvyhodneni,
            r.sleva_na_dani,  r.danovy_bonus,   r.zaloha_po_sleve};
}

// Builds the query and its parameters together so that they agree: :cislo appears in both or in
// neither. The left join keeps compensations whose employee has no card.
VyberNahrad vyber_nahrad(const QString &od, const QString &do_, bool vse, int cislo)
{
    VyberNahrad v;
    v.sql = QStringLiteral("SELECT n.*, k.* FROM Nahrady n LEFT JOIN Os_karty k ON k.Cislo = n.Cislo_pracovnika "
                           "WHERE n.Mesic >= :od AND n.Mesic <= :do AND ")
            + (vse ? QStringLiteral("n.Cislo_pracovnika > 0") : QStringLiteral("n.Cislo_pracovnika = :cislo"))
            + QStringLiteral(" ORDER BY n.Cislo_pracovnika, n.Mesic, n.Trvani_od");
    // An empty or blank box opens its side of the range, to month 1 or month 12, and both limits
    // belong to the selection.
    v.params.insert(QStringLiteral(":od"), od.trimmed().isEmpty() ? 1 : od.trimmed().toInt());
    v.params.insert(QStringLiteral(":do"), do_.trimmed().isEmpty() ? 12 : do_.trimmed().toInt());
    if (!vse)
        v.params.insert(QStringLiteral(":cislo"), cislo);
    return v;
}

} // namespace payroll
