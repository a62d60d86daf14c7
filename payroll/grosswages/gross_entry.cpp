/*
 * Turns the texts typed for a gross-wage row, together with a column definition and an employee
 * card, into error messages, an amount and a finished row.
 * nastav_panely_pro_zadani_bezneho_tiskopisu decides which inputs a column uses, and the check,
 * the calculation and the row builder each ask it, so leftover text in a hidden input has no
 * effect on them. The usual order is card and column, prefills, check, row, write; the row builder
 * converts texts without checking them again. The functions keep no state between calls, and the
 * database and the month come in as arguments.
 */
#include "payroll/grosswages/gross_entry.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "payroll/registers/external_inputs.h"
#include "payroll/services/employee_values.h"

#include <QDate>

#include <cfenv>
#include <cmath>

namespace payroll {

namespace {

using sloupce::RadekRidici;

// Rounded to a whole number with ties to even, as the day and hour limits read the input.
double naCele(double x)
{
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and then put back for the rest of the program. 30.5 gives 30 and 31.5 gives 32.
    const int puvodni = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x);
    std::fesetround(puvodni);
    return r;
}

bool prazdne(const QString &t) { return t.trimmed().isEmpty(); }

double cislo(const QString &t) { return framework::na_realne_cislo(t); }

// Rounds before the conversion, because a plain int() would cut the fraction off: 31.7 becomes 32
// here, not 31.
int cele(const QString &t) { return int(naCele(cislo(t))); }

} // namespace

double na_setiny_k_sude(double x)
{
    // The value is scaled to hundredths, rounded there and scaled back: 0.125 becomes 12.5, then
    // 12, then 0.12, while 0.375 becomes 37.5, then 38, then 0.38. The rounding mode is restored
    // as in naCele.
    const int puvodni = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x * 100.0) / 100.0;
    std::fesetround(puvodni);
    return r;
}

std::optional<KartaZadani> cti_kartu_zadani(db::Database &mzdy, qint64 pocitadlo)
{
    const auto r = mzdy.select(QStringLiteral("SELECT * FROM Os_karty WHERE Pocitadlo = :p"), {{QStringLiteral("p"), pocitadlo}});
    // An unknown counter gives no card; callers have to test for that before using the result.
    if (r.empty())
        return std::nullopt;
    const db::Record &z = r.front();
    KartaZadani k;
    k.pocitadlo = pocitadlo;
    k.cislo = z.value(QStringLiteral("Cislo")).toInt();
    k.prijmeni = z.value(QStringLiteral("Prijmeni")).toString();
    k.jmeno = z.value(QStringLiteral("Jmeno")).toString();
    k.tpd = z.value(QStringLiteral("tpd")).toDouble();
    k.sazbaOT = z.value(QStringLiteral("Sazba_OT")).toDouble();
    k.zakladniPlat = z.value(QStringLiteral("Staly_plat")).toInt();
    // The five Os_oh fields are added to Staly_plat, so both basic-salary averages below divide
    // the total and not the fixed part alone.
    for (int i = 1; i <= 5; ++i)
        k.zakladniPlat += z.value(QStringLiteral("Os_oh_%1").arg(i)).toInt();
    k.stredisko = z.value(QStringLiteral("Stredisko")).toInt();
    k.vykon = z.value(QStringLiteral("Vykon")).toInt();
    // The table counts from Volit_1 and the array from 0, so volit[0] holds Volit_1. hlava relies
    // on the same shift when it copies the values into a row.
    for (int i = 0; i < 10; ++i)
        k.volit[i] = z.value(QStringLiteral("Volit_%1").arg(i + 1)).toInt();
    return k;
}

std::vector<RadekRidici> sloupce_zadani(db::Database &mzdy, const NastaveniFirmy &n)
{
    // Columns of module 5 outside these four are left out. The column grid of the window filters
    // Ridici by the same conditions and looks its rows up in this result, so the two have to
    // change together.
    const int nahrady[] = {n.NahradaNemocSloupec, n.NahradaKarantenaSloupec, n.NahradaOCRSloupec, n.NahradaPPMSloupec};
    std::vector<RadekRidici> out;
    for (RadekRidici &r : sloupce::cti_ridici(mzdy)) {
        const bool nahrada = r.Modul == 5 && std::find(std::begin(nahrady), std::end(nahrady), r.Sloupec) != std::end(nahrady);
        if (r.Modul == 1 || r.Modul == 3 || r.Modul == 4 || nahrada)
            out.push_back(std::move(r));
    }
    return out;
}

StrankaZadani stranka(const RadekRidici &s)
{
    if (s.Modul == 4)
        return StrankaZadani::Prispevek;
    if (s.Modul == 5)
        return StrankaZadani::Nahrady;
    // Modules without a page of their own end here; from sloupce_zadani those are 1 and 3.
    return StrankaZadani::Ostatni;
}

const QStringList &poradiZadani()
{
    // The position in this list is the poradi index of Filtruj_adresy, so the texts must stay in
    // the order of its ORDER BY array.
    static const QStringList p{QStringLiteral("Čísla pracovníka"), QStringLiteral("Příjmení a jména"),
                               QStringLiteral("Jména a příjmení"), QStringLiteral("Data narození")};
    return p;
}

DotazKaret Filtruj_adresy(const QString &text, int poradi, int mesic)
{
    DotazKaret d;
    // The amounts are summed per employee before the join, so a card stays one row however many
    // wage rows it has. The left join keeps cards without a wage row, and COALESCE shows them as
    // 0.
    d.sql = QStringLiteral("SELECT k.Pocitadlo, k.Cislo, k.Prijmeni, k.Jmeno, k.narozen, k.pomer_do, "
                           "COALESCE(s.Koruny, 0) AS Koruny FROM Os_karty k LEFT JOIN "
                           "(SELECT Cislo_pracovnika, SUM(Kc_cel) AS Koruny FROM %1 GROUP BY Cislo_pracovnika) s "
                           "ON s.Cislo_pracovnika = k.Cislo")
                .arg(hrube(mesic));
    const QString hledej = text.trimmed();
    if (!hledej.isEmpty()) {
        bool jeCislo = false;
        const int n = hledej.toInt(&jeCislo);
        // Digits must match the employee number exactly: 12 finds employee 12 and not 112. Text
        // that does not convert to an int, such as "12a", is searched in the names instead.
        if (jeCislo) {
            d.sql += QStringLiteral(" WHERE k.Cislo = :cislo");
            d.params.insert(QStringLiteral("cislo"), n);
        } else {
            // instr, not LIKE: a typed % or _ is a plain character.
            d.sql += QStringLiteral(" WHERE instr(UPPER(k.Prijmeni), :text) > 0 OR instr(UPPER(k.Jmeno), :text) > 0");
            // The typed text is uppercased because the query compares it with uppercased names.
            d.params.insert(QStringLiteral("text"), db::upperCzech(hledej));
        }
    }
    static const char *const razeni[] = {
        " ORDER BY k.Cislo, k.Pocitadlo",
        " ORDER BY k.Prijmeni COLLATE CZECH_CI, k.Jmeno COLLATE CZECH_CI, k.Pocitadlo",
        " ORDER BY k.Jmeno COLLATE CZECH_CI, k.Prijmeni COLLATE CZECH_CI, k.Pocitadlo",
        " ORDER BY k.narozen, k.Pocitadlo",
    };
    // An index outside 0 to 3, such as the -1 of a combo box with nothing chosen, falls back to
    // the order by number. The counter at the end of the orders keeps equal names or dates in a
    // fixed sequence.
    d.sql += QLatin1String(razeni[poradi >= 0 && poradi < 4 ? poradi : 0]);
    return d;
}

std::map<std::pair<int, int>, double> sumy_sloupcu(db::Database &mzdy, int mesic, int cislo)
{
    // A column without rows this month has no entry in the map, so a reader must treat a missing
    // key as no sum.
    std::map<std::pair<int, int>, double> out;
    for (const db::Record &r :
         mzdy.select(QStringLiteral("SELECT Modul, Sloupec, SUM(Kc_cel) FROM %1 WHERE Cislo_pracovnika = :c "
                                    "GROUP BY Cislo_pracovnika, Modul, Sloupec")
                         .arg(hrube(mesic)),
                     {{QStringLiteral("c"), cislo}}))
        out[{r.value(0).toInt(), r.value(1).toInt()}] = r.value(2).toDouble();
    return out;
}

PanelyZadani nastav_panely_pro_zadani_bezneho_tiskopisu(const RadekRidici &s)
{
    PanelyZadani p;
    // Jake_dny and Jake_hodiny are codes, not flags: a nonzero one shows the panel, and
    // radek_hrubych later uses the code to choose the field that is filled.
    p.dny = s.Jake_dny != 0;
    p.hodiny = s.Jake_hodiny != 0;
    p.datum = s.Datum;
    p.stredisko = s.Stredisko;
    p.vykon = s.Vykon;
    p.stroj = s.Stroj;
    // A value input exists for a column when its heading has some text; a heading of spaces counts
    // as none.
    for (int i = 0; i < 4; ++i)
        p.hodnota[i] = !s.nadpis[i].trimmed().isEmpty();
    return p;
}

QStringList Udelej_kontrolu_bezneho_tiskopisu(const RadekRidici &s, const ZadaniHrubych &z, int rokMezd,
                                              const SeznamyMezd &seznamy)
{
    // Hidden inputs are skipped, so the result depends on the panels of the column as well as on
    // the texts. Each shown input adds at most one message.
    const PanelyZadani p = nastav_panely_pro_zadani_bezneho_tiskopisu(s);
    QStringList chyby;
    if (p.dny) {
        if (prazdne(z.dny))
            chyby << QStringLiteral("Nezadali jste dny.");
        else if (std::abs(cele(z.dny)) > 31)
            chyby << QStringLiteral("Chybně zadané dny.");
    }
    if (p.hodiny) {
        if (prazdne(z.hodiny))
            chyby << QStringLiteral("Nezadali jste hodiny.");
        else if (std::abs(cele(z.hodiny)) > 500)
            chyby << QStringLiteral("Chybně zadané hodiny.");
    }
    if (p.datum) {
        if (prazdne(z.datum))
            chyby << QStringLiteral("Nezadali jste datum.");
        else if (!Spravne_datum(z.datum.trimmed(), rokMezd))
            chyby << QStringLiteral("Chybně zadané datum.");
    }
    // Here the centre only has to be filled in. Whether it fits is tested below, together with the
    // vykon.
    if (p.stredisko && prazdne(z.stredisko))
        chyby << QStringLiteral("Není zadané středisko.");
    if (p.vykon) {
        if (prazdne(z.vykon)) {
            // The tests build on each other: the text must be present, then be found in the
            // register, and the position found there selects the centres to compare with. A column
            // that hides the centre passes an empty text instead of what the input still holds.
            chyby << QStringLiteral("Nezadali jste výkon.");
        } else if (const std::optional<int> pozice = seznamy.vykon_souhlasi(z.vykon); !pozice) {
            chyby << QStringLiteral("Výkon není povolen.");
        } else if (!stredisko_souhlasi(p.stredisko ? z.stredisko : QString(), seznamy.strediska_vykonu(*pozice))) {
            chyby << QStringLiteral("Výkon nemá povolené středisko.");
        }
    }
    if (p.stroj) {
        if (prazdne(z.stroj))
            chyby << QStringLiteral("Nezadali jste číslo stroje.");
        else if (const int stroj = cele(z.stroj); stroj != 0 && !seznamy.je_stroj(stroj))
            chyby << QStringLiteral("Chybně zadané číslo stroje.");
    }
    static const char *const poradi[] = {"první", "druhou", "třetí", "čtvrtou"};
    for (int i = 0; i < 4; ++i) {
        if (!p.hodnota[i])
            continue;
        if (prazdne(z.hodnoty[i])) {
            chyby << QStringLiteral("Nezadali jste %1 hodnotu.").arg(QString::fromUtf8(poradi[i]));
            // An empty value is reported as missing and not tested against the interval too, since
            // it would count as a number there.
            continue;
        }
        const double v = cislo(z.hodnoty[i]);
        // Both bounds belong to the interval: with 0 and 100, the values 0 and 100 pass and 100.5
        // does not.
        if (v < s.min[i] || v > s.max[i])
            chyby << QStringLiteral("Interval u %1: %2 až %3.").arg(i + 1).arg(s.min[i]).arg(s.max[i]);
    }
    return chyby;
}

QStringList bez_chyby()
{
    return {QString(), QString(), framework::mezery(21) + QStringLiteral("BEZ  CHYBY.")};
}

double proved_vypocet_na_beznem_tiskopisu(const RadekRidici &s, const ZadaniHrubych &z)
{
    const PanelyZadani p = nastav_panely_pro_zadani_bezneho_tiskopisu(s);
    std::array<double, 4> x{};
    // A hidden value enters the formula as 0, so text left over from another column cannot change
    // the amount. No check is required first; the window calls this for incomplete inputs too.
    for (int i = 0; i < 4; ++i)
        x[i] = p.hodnota[i] ? cislo(z.hodnoty[i]) : 0.0;
    return sloupce::vypocet(s.var_vyp, x[0], x[1], x[2], x[3]);
}

double Denni_prumer_ze_zakladniho_platu(const KartaZadani &k, int mesic, int rok)
{
    // Monday to Friday are counted and public holidays are not taken out. With 21 such days a
    // salary of 30000 gives 1428.57; a month without days gives 0 instead of a division by zero.
    int vsedni = 0;
    const int dni = framework::dni_v_mesici(mesic, rok);
    for (int d = 1; d <= dni; ++d)
        if (QDate(rok, mesic, d).dayOfWeek() <= 5)
            ++vsedni;
    return vsedni == 0 ? 0.0 : na_setiny_k_sude(double(k.zakladniPlat) / vsedni);
}

double denni_prumer_ze_zakladniho_platu_174(const KartaZadani &k)
{
    // A salary of 30000 gives 172.41.
    return na_setiny_k_sude(double(k.zakladniPlat) / 174);
}

QString Co_predsadit(db::Database &mzdy, int kod, double konstanta, const ZdrojPredrazeni &z)
{
    // A negative average means there is none to offer, and the input then stays empty.
    auto prumer = [&](int druh) {
        const double p = prumer_na_dovolenou(mzdy, z.karta.cislo, druh, z.mesic);
        return p < 0 ? QString() : framework::desetinny_text(p);
    };
    switch (kod) {
    case 1: return z.dny;
    case 2: return z.hodiny;
    case 3: return prumer(1);
    case 5: return framework::desetinny_text(z.karta.sazbaOT);
    case 6: return prumer(2);
    case 7: return framework::desetinny_text(konstanta);
    case 9: return framework::desetinny_text(z.koruny);
    case 10: return framework::desetinny_text(Denni_prumer_ze_zakladniho_platu(z.karta, z.mesic, z.rok));
    case 11:
        // No weekly hours on the card: nothing to spread the daily average over.
        if (z.karta.tpd == 0)
            return {};
        // The daily average is already rounded and is rounded again after the division: 1428.57 at
        // 40 weekly hours gives 178.57125, then 178.57.
        return framework::desetinny_text(na_setiny_k_sude(Denni_prumer_ze_zakladniho_platu(z.karta, z.mesic, z.rok) / z.karta.tpd * 5));
    case 12: return framework::desetinny_text(denni_prumer_ze_zakladniho_platu_174(z.karta));
    // Code 8 also ends here: the user types a number first, and the window replaces it through
    // hledej_externi_vstup when the input is left.
    default: return {};
    }
}

QString uprav_datum(const QString &text, int mesic)
{
    const QString t = text.trimmed();
    // Only one or two characters are completed, so a second pass over the finished four-character
    // date changes nothing.
    if (t.isEmpty() || t.size() > 2)
        return text;
    return t.rightJustified(2, QLatin1Char('0')) + framework::ZeroPad(mesic, 2);
}

QString hodiny_ze_dnu(const QString &dny, double tpd)
{
    // Three days at 40 weekly hours give 24.
    return framework::desetinny_text(cislo(dny) * tpd / 5);
}

ExterniZadani hledej_externi_vstup(db::Database &mzdy, const QString &typed)
{
    ExterniZadani e;
    // A blank input is neither found nor an error: the message stays empty too, so the caller
    // shows nothing.
    if (prazdne(typed))
        return e;
    if (!mzdy.tableExists(QStringLiteral("Vstup_ex"))) {
        e.zprava = QStringLiteral("Nebyl nalezen soubor \"VSTUP_EX.DB\", nelze zadávat externí vstup.");
        return e;
    }
    const int n = cele(typed);
    // The int argument selects the overload that searches the register; the overload taking text
    // is this function itself.
    const std::optional<ExterniVstup> v = payroll::hledej_externi_vstup(mzdy, n);
    if (!v) {
        e.zprava = QStringLiteral("POZOR !!!   Položka nebyla v souboru \"VSTUP_EX.DB\" nalezena.");
        return e;
    }
    e.nalezeno = true;
    e.text = QStringLiteral("%1: %2").arg(n).arg(v->text);
    e.hodnota = framework::desetinny_text(v->sazba);
    return e;
}

namespace {
RadekHrubych hlava(const RadekRidici &s, const KartaZadani &k, int mesic)
{
    RadekHrubych r;
    r.Mesic = mesic;
    r.Cislo_pracovnika = k.cislo;
    r.Prijmeni = k.prijmeni;
    r.Jmeno = k.jmeno;
    r.Modul = s.Modul;
    r.Sloupec = s.Sloupec;
    // The row has ten separate members, so their addresses are lined up to copy the array in one
    // loop.
    int *volit[] = {&r.Volit_1, &r.Volit_2, &r.Volit_3, &r.Volit_4, &r.Volit_5,
                    &r.Volit_6, &r.Volit_7, &r.Volit_8, &r.Volit_9, &r.Volit_10};
    for (int i = 0; i < 10; ++i)
        *volit[i] = k.volit[i];
    return r;
}
} // namespace

RadekHrubych radek_hrubych(const RadekRidici &s, const ZadaniHrubych &z, const KartaZadani &k, int mesic)
{
    const PanelyZadani p = nastav_panely_pro_zadani_bezneho_tiskopisu(s);
    RadekHrubych r = hlava(s, k, mesic);
    r.Sloupec_slovy = s.text;
    const double dny = p.dny ? cislo(z.dny) : 0;
    // Just one of the two day fields is filled, chosen by the code; the other keeps the row's
    // default. The hours below work the same way with three fields.
    if (s.Jake_dny == 1)
        r.Dny_od = dny;
    else if (s.Jake_dny == 2)
        r.Dny_neod = dny;
    const double hodiny = p.hodiny ? cislo(z.hodiny) : 0;
    if (s.Jake_hodiny == 1)
        r.Hod_od = hodiny;
    else if (s.Jake_hodiny == 2)
        r.Hod_neod = hodiny;
    else if (s.Jake_hodiny == 3)
        r.Hod_vedl = hodiny;
    if (p.datum) {
        const QString d = z.datum.trimmed();
        // Expects the four digits that the check has accepted: "0703" is cut into "07" and "03"
        // and stored as "07.03.".
        r.Datum = d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 2) + QLatin1Char('.');
    }
    if (p.stredisko)
        r.Stredisko = cele(z.stredisko);
    if (p.vykon)
        r.Vykon = cele(z.vykon);
    if (p.stroj)
        r.Stroj = cele(z.stroj);
    double *kc[] = {&r.Kc1, &r.Kc2, &r.Kc3, &r.Kc4};
    for (int i = 0; i < 4; ++i)
        if (p.hodnota[i])
            *kc[i] = cislo(z.hodnoty[i]);
    // The amount is calculated again from the same inputs, so it agrees with the Kc1 to Kc4 stored
    // beside it and does not depend on what a window shows.
    r.Kc_cel = proved_vypocet_na_beznem_tiskopisu(s, z);
    r.Text = z.text;
    return r;
}

RadekHrubych radek_prispevku(const RadekRidici &s, const KartaZadani &k, int mesic, int prispevek)
{
    RadekHrubych r = hlava(s, k, mesic);
    // The name is fixed here, while radek_hrubych takes it from the column; the amount is also
    // stored directly, without the column's formula.
    r.Sloupec_slovy = QStringLiteral("Karanténa příspěvek");
    r.Kc_cel = prispevek;
    return r;
}

qint64 zapis_vetu_hrubych_mezd(db::Database &mzdy, int mesic, const RadekHrubych &r)
{
    db::Transaction t(mzdy);
    // Without the commit that follows, the appended row would not be kept, so the counter is
    // returned only after it has succeeded.
    const qint64 id = pripojRadek(mzdy, mesic, r);
    t.commit();
    return id;
}

QStringList Udelej_kontrolu_prispevku(const QString &prispevek)
{
    bool ok = false;
    const int v = prispevek.trimmed().toInt(&ok);
    // Empty text, letters and decimals fail the conversion. Only zero is refused among whole
    // numbers, so a negative contribution such as -500 passes.
    if (!ok || v == 0)
        return {QStringLiteral("Zadejte hodnotu příspěvku")};
    return {};
}

std::optional<QString> po_zavreni_hrubych(db::Database &mzdy, int mesic, int rok, bool zmeneno)
{
    // With no change or no payslip table nothing is dropped, and the empty result tells the caller
    // to stay silent.
    if (!zmeneno || !mzdy.tableExists(listina(mesic)))
        return std::nullopt;
    mzdy.dropTable(listina(mesic));
    return QStringLiteral("Protože byl změněný soubor hrubých mezd,\nbyla vymazaná výplatní listina za  %1.\n\n"
                          "Opravená výplatní listina se znovu vytvoří\nstisknutím tlačítka  \"ZPRACUJ  VÝPLATY\" .")
        .arg(framework::nazev_mesice(mesic, rok));
}

} // namespace payroll
