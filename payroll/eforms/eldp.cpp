/*
 * Builds the yearly pension-insurance record of one employee as XML and returns it with its file
 * name and sending details. The caller picks a record type by its list text, collects the payroll
 * figures with mzdy_eldp and passes both in VstupEldp. The builder first gathers the field errors,
 * then refuses a year without insurance, and after that works out the period, the amounts and the
 * text. The monthly bases serve for more than the sum: they decide which months are marked and how
 * many days count.
 */
#include "payroll/eforms/eldp.h"

#include "framework/base/birth_numbers.h"
#include "framework/base/calendar.h"
#include "framework/base/texts.h"
#include "payroll/eforms/record_values.h"
#include "payroll/services/employee_values.h"
#include "payroll/services/month_sums.h"
#include "payroll/tables/card_rules.h"
#include "platform/io/codepage.h"

#include <algorithm>
#include <cmath>

namespace payroll::eforms {

// The texts double as data: kod_typu_eldp reads the record type back from them, so a new item must
// start with its number and a blank. The list is built on the first call and the reference stays
// valid afterwards.
const QStringList &typyEldp()
{
    static const QStringList t{QStringLiteral("1 - Zaměstnání trvá"),
                               QStringLiteral("2 - Zaměstnání ukončeno"),
                               QStringLiteral("3 - zaměstnání ukončeno smrtí"),
                               QStringLiteral("51 - Opravný - zaměstnání trvá"),
                               QStringLiteral("52 - Opravný - zaměstnání ukončeno"),
                               QStringLiteral("53 - Opravný - zaměstnání ukončeno smrtí"),
                               QStringLiteral("91 - Rekonstruovaný - zaměstnání trvá"),
                               QStringLiteral("92 - Rekonstruovaný - zaměstnání ukončeno"),
                               QStringLiteral("93 - Rekonstruovaný - zaměstnání ukončeno smrtí")};
    return t;
}

int kod_typu_eldp(const QString &polozka)
{
    // Takes the part before the first blank, so "52 - Opravný - ..." gives 52. A text that does
    // not begin with a number gives 0, which is no type in the list.
    return polozka.section(QLatin1Char(' '), 0, 0).toInt();
}

MzdyEldp mzdy_eldp(db::Database &mzdy, int cislo, int rokMezd)
{
    MzdyEldp m;
    for (int mesic = 1; mesic <= 12; ++mesic) {
        // Module 61 is read one month at a time, with January at index 0. Adding up the same
        // values keeps the year's total in step with the monthly bases.
        m.zakladyMesicu[size_t(mesic - 1)] = soucet_hodnot_listin(mzdy, cislo, 61, mesic, mesic);
        m.zaklad += m.zakladyMesicu[size_t(mesic - 1)];
    }
    m.dnyNemoci = kalendarni_dny_nemoci_2008(mzdy, cislo, rokMezd) + kalendarni_dny_nemoci(mzdy, cislo);
    return m;
}

namespace {

// The months of the period in which the person took part in pension insurance, as the monthly
// report decides it for each month; a period without such a month (the base paid outside it) is
// counted whole.
std::array<bool, 12> mesice_ucasti(int jakeSocialni, const MzdyEldp &m, const QDate &fro, const QDate &to)
{
    std::array<bool, 12> ucast{};
    bool nektery = false;
    for (int mesic = fro.month(); mesic <= to.month(); ++mesic) {
        ucast[size_t(mesic - 1)] = ucast_na_duchodovem(jakeSocialni, m.zakladyMesicu[size_t(mesic - 1)]);
        nektery = nektery || ucast[size_t(mesic - 1)];
    }
    // The year's base can pass the check in eldp while no single month of the period passes here.
    // Without this fallback the record would state 0 days and mark the whole period with X.
    if (!nektery)
        for (int mesic = fro.month(); mesic <= to.month(); ++mesic)
            ucast[size_t(mesic - 1)] = true;
    return ucast;
}

// The days of the period that fall into months of participation, both ends included.
int dny_ucasti(const std::array<bool, 12> &ucast, const QDate &fro, const QDate &to)
{
    // Both dates must lie in the same year, as the loop runs over month numbers and prvni takes
    // the year of fro. From 15 March to 10 May with April outside insurance, March gives 16 + 1 =
    // 17 days and May 9 + 1 = 10, together 27.
    int dny = 0;
    for (int mesic = fro.month(); mesic <= to.month(); ++mesic) {
        if (!ucast[size_t(mesic - 1)])
            continue;
        const QDate prvni(fro.year(), mesic, 1);
        const QDate od = std::max(fro, prvni), do_ = std::min(to, prvni.addDays(prvni.daysInMonth() - 1));
        dny += int(od.daysTo(do_)) + 1;
    }
    return dny;
}

} // namespace

io::Result<Podani> eldp(const VstupEldp &v)
{
    const db::Record &p = v.pracovnik;
    const QString rc = framework::bez_lomitka(text(p, "rc"));
    const QString skutecny = text(p, "CSSZ114").trimmed();
    const QString zamestnance = eforms::zamestnance(p);
    Kontrola k;
    k.okres(v.nastaveni.okres);
    k.rodne_cislo(rc, true, QStringLiteral("Rodné číslo (client/bno)") + zamestnance);
    const QString stat = text(p, "CSSZ101");
    const QString psc = k.psc_adresy(text(p, "Psc"), stat, QStringLiteral("PSČ (adr/pnu)") + zamestnance,
                                     QStringLiteral("PSČ (adresa)") + eforms::kdo(p));
    // The pattern is tried after vyplneno has passed, so a missing symbol is reported once and not
    // twice.
    k.vyplneno(v.nastaveni.vs, popisek_vs())
        && k.vzor(v.nastaveni.vs, QStringLiteral("[0-9]{1,10}"), popisek_vs(),
                  QStringLiteral("smí obsahovat jen číslice (nejvýše 10)"));
    // This date goes into the fro attribute of comp, while the insured period further down starts
    // from pomer_od. It stays invalid on a parse error, but that error ends the run at k.ok().
    QDate nastup;
    if (!skutecny.isEmpty()) {
        const io::Result<QDate> d = datum_ddmmrr(skutecny, Stoleti::Do30, v.kdy.date().year());
        if (d)
            nastup = *d;
        else
            k.chyba(d.error());
    } else {
        nastup = datum(p, "pomer_od");
    }
    if (!k.ok())
        return io::Result<Podani>::failure(k.zprava());
    const int jakeSocialni = cislo(p, "Jake_socialni");
    // Tested on the whole year's base and kept apart from the errors in k, because there is no
    // field to correct: no record is due.
    if (!ucast_na_duchodovem(jakeSocialni, v.mzdy.zaklad))
        return io::Result<Podani>::failure(
            QStringLiteral("Pracovník nebyl v roce %1 účasten důchodového pojištění (nemá vyměřovací základ), "
                           "evidenční list důchodového pojištění se za tento rok nevyplňuje.")
                .arg(v.rok));
    // The code follows the kind of activity as the monthly report's; a card without a kind keeps the first employment's.
    QString kod = kod_eldp(text(p, "Cssz_druh_cinnosti"), jakeSocialni);
    if (kod.isEmpty())
        kod = QStringLiteral("1++");

    const QDate od = datum(p, "pomer_od"), do_ = datum(p, "pomer_do");
    // The period is cut to the payroll year: for 2023, a start on 1 May 2021 becomes 1 January
    // 2023, and an end on 31 August 2023 is kept. A missing date stands for the edge of the year.
    // mesice_ucasti and dny_ucasti rely on both ends having this year.
    const QDate fro = od.isValid() && od.year() == v.rok ? od : QDate(v.rok, 1, 1);
    const QDate to = do_.isValid() && do_.year() == v.rok ? do_ : QDate(v.rok, 12, 31);
    // Whole crowns, the fraction dropped; cents first so that 0.999... of a stored sum counts.
    const qint64 inc = std::llround(v.mzdy.zaklad * 100) / 100;
    const auto [ulice, cisloDomu] = framework::rozdel_posledni_mezera(text(p, "Ulice"));
    const QString iso = QStringLiteral("yyyy-MM-dd");

    RadkyXml x;
    // The encoding declared here must agree with the conversion by io::toCp1250Xml at the end.
    x << QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>")
      << QStringLiteral("<RELDP") + atr("version", QStringLiteral("2009.1"))
             + atr("xmlns", QStringLiteral("http://schemas.cssz.cz/ELDP09")) + QLatin1Char('>')
      << QStringLiteral("  <eldp09") + atr("sqnr", QStringLiteral("1")) + atr("yer", QString::number(v.rok))
             + atr("typ", framework::ZeroPad(v.typ, 2)) + atr("dre", v.platnost.toString(iso)) + atr("tco", {})
             + atr("dep", v.nastaveni.okres) + atr("nam", {}) + QLatin1Char('>')
      << QStringLiteral("    <client") + atr("bno", rc) + QLatin1Char('>')
      << QStringLiteral("      <name") + atr("sur", text(p, "Prijmeni")) + atr("fir", text(p, "Jmeno"))
             + atr("tit", text(p, "Titul")) + QStringLiteral("/>")
      << QStringLiteral("      <adr") + atr("cit", text(p, "Bydliste")) + atr("str", ulice) + atr("num", cisloDomu)
             + atr("pos", ceska_adresa(stat) ? text(p, "Posta") : QString()) + atr("pnu", psc)
             + atr("cnt", text(p, "CSSZ101")) + QStringLiteral("/>")
      << QStringLiteral("      <birth") + atr("dat", framework::datum_iso2(datum(p, "narozen")))
             + atr("nam", text(p, "Prijmeni_puvodni")) + atr("cit", text(p, "Misto_narozeni")) + QStringLiteral("/>")
      << QStringLiteral("    </client>")
      << QStringLiteral("    <items") + atr("coun", QStringLiteral("1")) + atr("sdex", {})
             + atr("sinc", QString::number(inc)) + atr("sdar", {}) + QLatin1Char('>');
    QString t1 = QStringLiteral("       <t1") + atr("row", QStringLiteral("1")) + atr("cod", kod)
                 + atr("sre", ano(p, "Zam_maleho_rozsahu") ? QStringLiteral("A") : QStringLiteral("N"))
                 + atr("fro", fro.toString(iso)) + atr("to", to.toString(iso));
    // The days count only the months of participation; a month of the period outside insurance is
    // marked (the form's marks are of months without insurance).
    const std::array<bool, 12> ucast = mesice_ucasti(jakeSocialni, v.mzdy, fro, to);
    t1 += atr("din", QString::number(dny_ucasti(ucast, fro, to)));
    for (int m = 1; m <= 13; ++m) {
        // m13 is written but stays empty, since the test stops at 12. With a period from March to
        // May and April uninsured, m4 holds X and the other marks are empty.
        const bool bez = m <= 12 && m >= fro.month() && m <= to.month() && !ucast[size_t(m - 1)];
        t1 += QStringLiteral(" m%1=\"%2\"").arg(m).arg(bez ? QStringLiteral("X") : QString());
    }
    // Zero sickness days give an empty dex, not the number 0.
    t1 += atr("inc", QString::number(inc))
          + atr("dex", v.mzdy.dnyNemoci == 0 ? QString() : QString::number(v.mzdy.dnyNemoci)) + atr("dar", {})
          + QStringLiteral("/>");
    x << t1 << QStringLiteral("    </items>")
      << QStringLiteral("    <comp") + atr("nam", v.firma.Adr1) + atr("id", v.firma.ICO) + atr("vs", v.nastaveni.vs)
             + atr("cre", skutecny.isEmpty() ? QString() : v.kdy.date().toString(iso))
             + atr("fro", nastup.isValid() ? nastup.toString(iso) : QString()) + QStringLiteral("/>")
      << QStringLiteral("  </eldp09>") << QStringLiteral("</RELDP>");

    Podani r;
    r.cislo = cislo(p, "Cislo");
    r.soubor = nazev_souboru(QStringLiteral("ELDP_"), v.kdy, text(p, "Prijmeni"), text(p, "Jmeno"), r.cislo);
    r.data = io::toCp1250Xml(x.text());
    r.druh = QStringLiteral("ELDP");
    r.typ = v.typ;
    r.platnost = v.platnost;
    r.odeslano = v.kdy;
    return r;
}

} // namespace payroll::eforms
