/*
 * Builds the VPDPP report as XML text for one or more employees. vpdpp() first refuses bad input,
 * checking every record before any XML is put together, then writes one numbered formularVpdpp per
 * employee, with income summed from the month's wage list. The result carries the bytes, file name
 * and employee numbers for a later save; nothing is written to disk here. prijem_vpdpp() and
 * soubor_vpdpp() settle the form of the amount and the name.
 */
#include "payroll/eforms/vpdpp.h"

#include "framework/base/birth_numbers.h"
#include "framework/base/calendar.h"
#include "payroll/eforms/record_values.h"
#include "payroll/services/employee_values.h"
#include "payroll/services/month_sums.h"

#include <cmath>

namespace payroll::eforms {

// The order is part of the report: moving an item changes the code that goes with its text. The
// list is built on the first call and lives on, so the returned reference stays valid.
const QStringList &akceVpdpp()
{
    static const QStringList a{QStringLiteral("Výkaz příjmů"), QStringLiteral("Nástup DPP s výkazem příjmů"),
                               QStringLiteral("Skončení DPP s výkazem"), QStringLiteral("Oprava"),
                               QStringLiteral("Storno")};
    return a;
}

// The result carries no year, so going back from January to 12 would point at December of the
// wrong year.
int mesic_vpdpp(const QDate &dnes)
{
    return dnes.month() == 1 ? 1 : dnes.month() - 1;
}

QString prijem_vpdpp(double castka)
{
    // Two decimals are always printed, so the zero trimming below stops at the point and cannot
    // eat zeros of the whole part: 4000 goes through "4000.00" and "4000." to "4000".
    QString t = QString::number(std::round(castka * 100) / 100, 'f', 2);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    // An amount such as -0.004 rounds to negative zero; if its sign survives into the text, it is
    // dropped here.
    if (t == QStringLiteral("-0"))
        t = QStringLiteral("0");
    // Comes last because the trimming above looks for a point.
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

io::Result<Podani> vpdpp(db::Database &mzdy, const VstupVpdpp &v)
{
    // Also guards the front() call near the end, which needs at least one record.
    if (v.pracovnici.empty())
        return io::Result<Podani>::failure(QStringLiteral("Není označen žádný pracovník."));
    // The month is padded to two digits: 2 gives Listin02.
    const QString listina = QStringLiteral("Listin%1").arg(v.mesic, 2, 10, QLatin1Char('0'));
    if (!mzdy.tableExists(listina))
        return io::Result<Podani>::failure(QStringLiteral("Výplatní listina za měsíc ") + framework::nazev_mesice(v.mesic, v.rok)
                                           + QStringLiteral(" nebyla nalezena."));
    // Gathers complaints over all employees; the decision falls once, after the loop, so no
    // half-built report can be returned.
    Kontrola k;
    k.email(v.nastaveni);
    for (const db::Record &p : v.pracovnici) {
        const QString kdo = eforms::kdo(p);
        // Passing an empty value makes the checker produce its usual message for an unfilled
        // field, with the employee named by kdo.
        if (!datum(p, "narozen").isValid())
            k.vyplneno({}, QStringLiteral("Datum narození") + kdo);
        // The number is checked in the same form in which it is written later, without the slash
        // and outer spaces.
        k.rodne_cislo(framework::bez_lomitka(text(p, "rc")).trimmed(), false,
                      QStringLiteral("Rodné číslo (zamestnanec/rodneCislo)") + zamestnance(p));
    }
    if (!k.ok())
        return io::Result<Podani>::failure(k.zprava());

    const QString iso = QStringLiteral("yyyy-MM-dd");
    const QString email = email_notifikace(v.nastaveni);
    RadkyXml x;
    x << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
      << QStringLiteral("<podaniVpdpp") + atr("xmlns", QStringLiteral("http://schemas.cssz.cz/VPDPP/2024"))
             + atr("partialAccept", QStringLiteral("A")) + QLatin1Char('>')
      << QStringLiteral("<VENDOR") + atr("productName", v.vyrobce.produkt) + atr("productVersion", v.vyrobce.verze)
             + QStringLiteral(" />")
      << QStringLiteral("<SENDER") + (email.isEmpty() ? QString() : atr("EmailNotifikace", email))
             + atr("ISDSreport", QStringLiteral("3")) + QStringLiteral(" />");
    // Wraps a value in its element with a two-space indent; the section tags around these elements
    // are written without one.
    const auto dve = [](const char *jmeno, const QString &h) { return QStringLiteral("  ") + prvek(jmeno, h); };
    int poradi = 0;
    Podani r;
    for (const db::Record &p : v.pracovnici) {
        const int c = cislo(p, "Cislo");
        // Keeps the number of every employee in the file, in file order, so that the save can log
        // each of them.
        r.cisla.push_back(c);
        QString pohlavi = text(p, "CSSZ102").trimmed();
        // A sex entered on the card wins; the birth number is used only when that field is blank.
        if (pohlavi.isEmpty())
            pohlavi = framework::pohlavi_mz(text(p, "rc"));
        // The report takes plain Z for a woman, whichever of the two sources gave the letter.
        if (pohlavi == QStringLiteral("Ž"))
            pohlavi = QStringLiteral("Z");
        // The same month is given as both ends of the range, so only module 6 amounts of that one
        // month are added.
        const double prijem = soucet_hodnot_listin(mzdy, c, 6, v.mesic, v.mesic);
        x << QStringLiteral("<formularVpdpp") + atr("poradoveCislo", QString::number(++poradi)) + QLatin1Char('>')
          << QStringLiteral("<hlavicka>") << dve("obdobiMesic", QStringLiteral("%1").arg(v.mesic, 2, 10, QLatin1Char('0')))
          << dve("obdobiRok", QString::number(v.rok)) << dve("kodOssz", v.nastaveni.okres) << QStringLiteral("</hlavicka>")
          << QStringLiteral("<zamestnavatel>") << dve("nazev", v.firma.Adr1.trimmed()) << dve("ico", v.firma.ICO.trimmed())
          << dve("vs", v.nastaveni.vs) << QStringLiteral("</zamestnavatel>") << QStringLiteral("<zamestnanec>")
          << dve("prijmeni", text(p, "Prijmeni").trimmed()) << dve("jmeno", text(p, "Jmeno").trimmed())
          << dve("rodneCislo", framework::bez_lomitka(text(p, "rc")).trimmed())
          << dve("datumNarozeni", datum(p, "narozen").toString(iso))
          << dve("mistoNarozeni", text(p, "Misto_narozeni").trimmed()) << dve("pohlavi", pohlavi)
          << dve("kodZdravotniPojistovny", zp_kod(mzdy, cislo(p, "Cislo_zdrav_poj"))) << dve("statniObcanstvi", text(p, "CSSZ105").trimmed())
          << QStringLiteral("</zamestnanec>") << QStringLiteral("<vykazPrijmu>") << dve("akce", QString::number(v.akce));
        const QDate od = datum(p, "pomer_od");
        // Without a valid start the element is left out altogether, not written empty.
        if (od.isValid())
            x << dve("zamestnaniOd", od.toString(iso));
        x << dve("kodDpp", text(p, "Cssz_druh_cinnosti").trimmed()) << dve("prijmyZuctovane", prijem_vpdpp(prijem))
          << QStringLiteral("</vykazPrijmu>") << QStringLiteral("</formularVpdpp>");
    }
    x << QStringLiteral("</podaniVpdpp>");

    r.cislo = cislo(v.pracovnici.front(), "Cislo");
    r.soubor = soubor_vpdpp(v);
    r.data = utf8_s_bom(x.text());
    r.druh = QStringLiteral("VPDPP");
    r.typ = 0;
    // The day the report was made, not a day of the reported month.
    r.platnost = v.kdy.date();
    r.odeslano = v.kdy;
    return r;
}

QString soubor_vpdpp(const VstupVpdpp &v)
{
    if (v.pracovnici.empty())
        return {};
    // The flag decides even when a single record is marked; without it the first employee names
    // the file, as in VPDPP_13_Nový.
    if (v.oznacene)
        return QStringLiteral("VPDPP_více_záznamů");
    const db::Record &prvni = v.pracovnici.front();
    return QStringLiteral("VPDPP_") + QString::number(cislo(prvni, "Cislo")) + QLatin1Char('_')
           + do_nazvu_souboru(text(prvni, "Prijmeni").trimmed());
}

} // namespace payroll::eforms
