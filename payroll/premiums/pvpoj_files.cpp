/*
 * Turns an employer's identification, a period and the overview's amounts into the XML text of one
 * of four form versions, and stores that text in the outputs folder. Each writer first checks its
 * input and returns a failure before any XML is begun; then the small helpers append their blocks
 * to one shared RadkyXml, so the order of the calls is the order of the elements. soubor() encodes
 * the finished text and pairs it with the name for the day. The caller hands the result to
 * uloz_soubor(), or a writer's failure to odmitnuti(), with the same moment so that both mean the
 * same file name.
 */
#include "payroll/premiums/pvpoj_files.h"

#include "framework/base/calendar.h"
#include "framework/base/input_checks.h"
#include "framework/base/numbers.h"
#include "framework/schema/schema_check.h"

#include <QDir>
#include <QRegularExpression>

namespace payroll::premiums {

using eforms::atr;
using eforms::prvek;
using eforms::RadkyXml;

namespace {

// The version's year is appended without a separator, so "2015" gives a namespace ending in
// PVPOJ2015. A writer passes the same year here as in its verze attribute; change the two
// together.
QString ns(const char *verze)
{
    return QStringLiteral("http://schemas.cssz.cz/POJ/PVPOJ") + QLatin1String(verze);
}

// The name goes in unescaped, so it has to be a fixed element name, not data.
QString konec(const char *jmeno)
{
    return QStringLiteral("</") + QLatin1String(jmeno) + QLatin1Char('>');
}

// Opens an element that the writer must close itself with konec(); neither helper keeps track of
// what is open.
QString zacatek(const char *jmeno)
{
    return QLatin1Char('<') + QLatin1String(jmeno) + QLatin1Char('>');
}

// Month and year are plain numbers without padding: March is written as 3, not 03.
void okres_obdobi(RadkyXml &x, const Zahlavi &z)
{
    x << zacatek("okres") << prvek("kodOSSZ", z.id.OsszKod) << prvek("nazevOSSZ", z.id.OsszNazev) << konec("okres")
      << zacatek("obdobi") << prvek("mesic", QString::number(z.mesic)) << prvek("rok", QString::number(z.rok))
      << konec("obdobi");
}

// The employer up to the end of its address; `vynechatPrazdne` leaves an empty IC out.
void zamestnavatel(RadkyXml &x, const Identifikace &id, bool vynechatPrazdne)
{
    // The element stays open on return, because the 2013 version still puts sazba inside it; the
    // writer has to add konec("zamestnavatel").
    x << zacatek("zamestnavatel") << prvek("vs", id.VS);
    // Blanks alone count as empty here. With the flag off the IC element is written even without a
    // value.
    if (!(vynechatPrazdne && id.Ic.trimmed().isEmpty()))
        x << prvek("IC", id.Ic);
    x << prvek("nazev", id.Nazev) << zacatek("adresa") << prvek("ulice", id.Ulice) << prvek("cisloDomu", id.Cp)
      << prvek("obec", id.Obec) << prvek("PSC", id.Psc) << prvek("stat", id.Stat) << konec("adresa");
}

// An address that fails the check becomes an empty EmailNotifikace instead of stopping the file.
// This matters for the 2023 version, which has no address check of its own; pvpoj_2025 has already
// refused a bad address by this point.
void vendor_sender(RadkyXml &x, const Zahlavi &z)
{
    const QString email = framework::platny_email(z.id.Email.trimmed()) ? z.id.Email.trimmed() : QString();
    x << QStringLiteral("<VENDOR") + atr("productName", z.vyrobce.produkt) + atr("productVersion", z.vyrobce.verze)
             + QStringLiteral("/>")
      << QStringLiteral("<SENDER") + atr("EmailNotifikace", email) + atr("ISDSreport", QStringLiteral("3"))
             + atr("VerzeProtokolu", QStringLiteral("1.0")) + QStringLiteral("/>");
}

// Used from the 2015 version on, where datumVyplneni follows this block. The 2013 version has the
// date inside pracovnik and therefore writes the block itself.
void pracovnik(RadkyXml &x, const Identifikace &id, bool email)
{
    x << zacatek("pracovnik") << prvek("jmeno", id.Jmeno) << prvek("prijmeni", id.Prijmeni)
      << prvek("telefon", id.Telefon);
    if (email)
        x << prvek("email", id.Email);
    x << konec("pracovnik");
}

void platebni(RadkyXml &x, const Identifikace &id)
{
    x << zacatek("platebniUdaje") << prvek("bankaCisloUctu", id.BankovniSpojeni) << konec("platebniUdaje");
}

// The form of dates inside the XML; the time of day is dropped.
QString iso(const QDateTime &kdy)
{
    return kdy.date().toString(QStringLiteral("yyyy-MM-dd"));
}

// The form of dates in file names, without leading zeros: 5 March 2026 gives 5.3.2026.
QString dnes(const QDateTime &kdy)
{
    return kdy.date().toString(QStringLiteral("d.M.yyyy"));
}

// Leaves the schema empty; a writer whose version has one sets it on the returned value.
SouborPrehledu soubor(const QString &nazev, const RadkyXml &x)
{
    SouborPrehledu s;
    s.nazev = nazev;
    s.data = eforms::utf8_s_bom(x.text());
    return s;
}

// The whole numbers of the lines a file adds up; the first that is none stops the file.
io::Result<QList<qint64>> cisla(const Radky &r, const QStringList &pole)
{
    // The numbers keep the order of `pole`, and the writers pick them by position, so reordering a
    // caller's list means changing its indexes too.
    QList<qint64> c;
    for (const QString &p : pole) {
        const auto v = cele(r[p]);
        if (!v)
            return io::Result<QList<qint64>>::failure(v.error());
        c << *v;
    }
    return c;
}

} // namespace

// Only the four amounts used in the sums must be whole numbers. The assessment bases and the full
// compensation are copied as the text that stands in the lines.
io::Result<SouborPrehledu> pvpoj_2013(const Zahlavi &z, const Radky &r, int sazba)
{
    const auto c = cisla(r, {QStringLiteral("scPojBezCastka"), QStringLiteral("scPojSCastka"),
                             QStringLiteral("scPojZamteleCastka"), QStringLiteral("scNahradaNeschopPolovina")});
    if (!c)
        return io::Result<SouborPrehledu>::failure(c.error());
    // The total is the sum of the three contributions, and the half of the compensation (index 3)
    // is taken off only for rozdilPojistneNahrady. With 650, 0 and 2500 the total is 3150; a half
    // of 400 leaves 2750. A half larger than the total gives a negative difference, which is
    // written as it is.
    const qint64 t = (*c)[0] + (*c)[1] + (*c)[2];
    RadkyXml x;
    x << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
      << QStringLiteral("<pvpoj") + atr("xmlns", ns("2013")) + QLatin1Char('>')
      << QStringLiteral("<prehled") + atr("typPrehledu", QStringLiteral("N")) + atr("verze", QStringLiteral("2013.0"))
             + atr("corrIDStorna", QString()) + QLatin1Char('>');
    okres_obdobi(x, z);
    zamestnavatel(x, z.id, false);
    // sazba comes after the address but still within the employer, so the closing tag follows it
    // here.
    x << prvek("sazba", QString::number(sazba)) << konec("zamestnavatel") << zacatek("pojistne")
      << prvek("uhrnVymerovacichZakladuPbezDS", r[QStringLiteral("scPojBezZaklad")])
      << prvek("uhrnPojistnehoPbezDS", r[QStringLiteral("scPojBezCastka")])
      << prvek("uhrnVymerovacichZakladuPsDS", r[QStringLiteral("scPojSZaklad")])
      << prvek("uhrnPojistnehoPsDS", r[QStringLiteral("scPojSCastka")])
      << prvek("uhrnVymerovacichZakladu", r[QStringLiteral("scPojZamteleZaklad")])
      << prvek("uhrnPojistneho", r[QStringLiteral("scPojZamteleCastka")]) << prvek("pojistneCelkem", QString::number(t))
      << konec("pojistne") << zacatek("nahradyMzdy")
      << prvek("uhrnZuctovanychNahrad", r[QStringLiteral("scNahradaNeschop")])
      << prvek("polovinaZuctovanychNahrad", r[QStringLiteral("scNahradaNeschopPolovina")]) << konec("nahradyMzdy")
      << prvek("rozdilPojistneNahrady", QString::number(t - (*c)[3]));
    platebni(x, z.id);
    x << zacatek("pracovnik") << prvek("jmeno", z.id.Jmeno) << prvek("prijmeni", z.id.Prijmeni)
      << prvek("telefon", z.id.Telefon) << prvek("datumVyplneni", iso(z.kdy)) << konec("pracovnik")
      << QStringLiteral("<poznamka></poznamka>") << konec("prehled") << konec("pvpoj");
    // The fixed year only selects the name pattern of the generation; the payroll year itself is
    // in the obdobi block.
    return soubor(nazev_souboru(2013, z.kdy), x);
}

// Adds the same three contributions as the 2013 version, but has no rate and no compensation
// block, so those lines are not read and cannot stop the file.
io::Result<SouborPrehledu> pvpoj_2015(const Zahlavi &z, const Radky &r)
{
    const auto c = cisla(r, {QStringLiteral("scPojBezCastka"), QStringLiteral("scPojSCastka"),
                             QStringLiteral("scPojZamteleCastka")});
    if (!c)
        return io::Result<SouborPrehledu>::failure(c.error());
    RadkyXml x;
    x << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
      << QStringLiteral("<pvpoj") + atr("xmlns", ns("2015")) + QLatin1Char('>')
      << QStringLiteral("<prehled") + atr("typPrehledu", QStringLiteral("N")) + atr("verze", QStringLiteral("2015.0"))
             + QLatin1Char('>');
    okres_obdobi(x, z);
    zamestnavatel(x, z.id, false);
    x << konec("zamestnavatel") << zacatek("pojistne")
      << prvek("uhrnVymerovacichZakladuPbezDS", r[QStringLiteral("scPojBezZaklad")])
      << prvek("uhrnPojistnehoPbezDS", r[QStringLiteral("scPojBezCastka")])
      << prvek("uhrnVymerovacichZakladuPsDS", r[QStringLiteral("scPojSZaklad")])
      << prvek("uhrnPojistnehoPsDS", r[QStringLiteral("scPojSCastka")])
      << prvek("uhrnVymerovacichZakladu", r[QStringLiteral("scPojZamteleZaklad")])
      << prvek("uhrnPojistneho", r[QStringLiteral("scPojZamteleCastka")])
      << prvek("pojistneCelkem", QString::number((*c)[0] + (*c)[1] + (*c)[2])) << konec("pojistne");
    platebni(x, z.id);
    pracovnik(x, z.id, true);
    x << prvek("datumVyplneni", iso(z.kdy)) << QStringLiteral("<poznamka></poznamka>") << konec("prehled")
      << konec("pvpoj");
    return soubor(nazev_souboru(2015, z.kdy), x);
}

// Only the employee and employer contributions are parsed, and pojistneCelkem is their sum. The
// discount and the quarantine deductions go into blocks of their own as text and do not lower it:
// 650 and 2480 give 3130, whatever the discount line says.
io::Result<SouborPrehledu> pvpoj_2023(const Zahlavi &z, const Radky &r)
{
    const auto c = cisla(r, {QStringLiteral("scPojZamce"), QStringLiteral("scPojZamtele")});
    if (!c)
        return io::Result<SouborPrehledu>::failure(c.error());
    RadkyXml x;
    x << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
      << QStringLiteral("<pvpoj") + atr("xmlns", ns("2023")) + QLatin1Char('>');
    vendor_sender(x, z);
    x << QStringLiteral("<prehled") + atr("verze", QStringLiteral("2023.0")) + atr("typPrehledu", QStringLiteral("N"))
             + QLatin1Char('>');
    okres_obdobi(x, z);
    zamestnavatel(x, z.id, false);
    x << konec("zamestnavatel") << zacatek("pojistne")
      << prvek("uhrnVymerovacichZakladuBezni", r[QStringLiteral("scUhrnVymZakl")])
      << prvek("pojistneZamestnance", r[QStringLiteral("scPojZamce")])
      << prvek("pojistneZamestnavateleBezni", r[QStringLiteral("scPojZamtele")])
      << prvek("pojistneCelkem", QString::number((*c)[0] + (*c)[1])) << konec("pojistne") << zacatek("sleva")
      << prvek("pocetZamestnancu", r[QStringLiteral("lbSlevaPocet")])
      << prvek("uhrnVymerovacichZakladu", r[QStringLiteral("lbSlevaZaklad")])
      << prvek("pojistneSleva", r[QStringLiteral("lbSlevaSleva")]) << konec("sleva") << zacatek("odecty")
      << prvek("pocetZamestnancu", r[QStringLiteral("scKarantenaPocet")])
      << prvek("uhrnOdecitanychKarantennichPrispevku", r[QStringLiteral("scKarantenaSoucet")]) << konec("odecty");
    platebni(x, z.id);
    pracovnik(x, z.id, true);
    x << prvek("datumVyplneni", iso(z.kdy)) << konec("prehled") << konec("pvpoj");
    return soubor(nazev_souboru(2023, z.kdy), x);
}

// Works from computed numbers, not from the dialog's lines. The checks all run before k.ok() is
// asked, so one failure can report several faults of the identification and the employees
// together.
io::Result<SouborPrehledu> pvpoj_2025(const Zahlavi &z, const Prehled2025 &p)
{
    using R = io::Result<SouborPrehledu>;
    const Identifikace &id = z.id;
    eforms::Kontrola k;
    k.okres(id.OsszKod.trimmed());
    // The first digit is tested separately from the other nine, so 0123456789 is refused although
    // it has ten digits.
    k.vzor(id.VS.trimmed(), QStringLiteral("[1-9][0-9]{9}"), QStringLiteral("Variabilní symbol (zamestnavatel/vs)"),
           QStringLiteral("musí mít deset číslic a nezačínat nulou"));
    k.vyplneno(id.Nazev, QStringLiteral("Název"));
    k.vyplneno(id.Obec, QStringLiteral("Obec"));
    k.vyplneno(id.Psc, QStringLiteral("PSČ"));
    k.vzor(id.Stat.trimmed(), QStringLiteral("[A-Za-z]{2}"), QStringLiteral("Stát"), QStringLiteral("musí mít dvě písmena"));
    // "460 01" is how a postcode is typed; the file takes it without blanks.
    const QString psc = QString(id.Psc).remove(QLatin1Char(' '));
    // The comparison ignores case, so "cz" also falls under the five-digit rule and "460 01"
    // passes as 46001. Other countries get the looser pattern, where "SW1A 1AA" is tested as
    // SW1A1AA.
    if (id.Stat.trimmed().compare(QStringLiteral("CZ"), Qt::CaseInsensitive) == 0)
        k.vzor(psc, QStringLiteral("[0-9]{5}"), QStringLiteral("PSČ (adresa/PSC)"), QStringLiteral("musí mít pět číslic"));
    else
        k.vzor(psc, QStringLiteral("[0-9A-Za-z-]{1,11}"), QStringLiteral("PSČ (adresa/PSC)"),
               QStringLiteral("smí mít nejvýše 11 písmen a číslic"));
    // A blank address is accepted; only one that is filled in and malformed is a fault.
    if (!id.Email.trimmed().isEmpty() && !framework::platny_email(id.Email.trimmed()))
        k.chyba(QStringLiteral("E-mail kontaktního pracovníka (pracovnik/email) \"") + id.Email.trimmed()
                + QStringLiteral("\" není platná e-mailová adresa."));
    for (const ZamestnanecSlevy &s : p.zamestnanci) {
        // datumNarozeni is written for every listed employee, so a missing card or an invalid date
        // has to stop the file here.
        if (!s.maKartu || !s.narozen.isValid())
            k.chyba(QStringLiteral("Zaměstnanec se slevou ") + s.prijmeni + QLatin1Char(' ') + s.jmeno
                    + QStringLiteral(" nemá osobní kartu s datem narození."));
        // The birth number is optional: an empty one passes, and its element is then left out
        // below.
        if (!s.rodneCislo.isEmpty())
            k.vzor(s.rodneCislo, QStringLiteral("[0-9]{9,10}"),
                   QStringLiteral("Rodné číslo (zamestnanec/rodneCislo) zaměstnance ") + s.prijmeni + QLatin1Char(' ') + s.jmeno,
                   QStringLiteral("musí mít 9 nebo 10 číslic"));
    }
    // The employer's total equals the single amount A here and is written under both names. The
    // overall total adds the employees' part, so 4960 and 1420 give 6380; the discounts are
    // reported beside it, not subtracted.
    const qint64 celkemZamestnavatel = p.pojistneZamestnavatele;
    const qint64 celkem = celkemZamestnavatel + p.pojistneZamestnance;
    // Zero is allowed in these amounts. The two head counts are not part of the check.
    for (qint64 v : {p.zakladA, p.pojistneZamestnavatele, p.pojistneZamestnance, p.slevaZaklad, p.slevaSleva,
                     p.slevyZamZaklad, p.slevyZamSleva})
        if (v < 0)
            k.chyba(QStringLiteral("Záporná částka ") + QString::number(v) + QStringLiteral(" nemůže být v přehledu."));
    if (!k.ok())
        return R::failure(k.zprava());

    // The file gets the postcode without blanks and the trimmed e-mail through a copy, so the
    // caller's identification stays as typed. The employer, payment and contact blocks below must
    // take this copy, not z.id.
    Identifikace zapsana = id;
    zapsana.Psc = psc;
    zapsana.Email = id.Email.trimmed();
    const auto n = [](qint64 v) { return QString::number(v); };
    RadkyXml x;
    x << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
      << QStringLiteral("<pvpoj") + atr("xmlns", ns("2025")) + QLatin1Char('>');
    vendor_sender(x, z);
    x << QStringLiteral("<prehled") + atr("verze", QStringLiteral("2025.0")) + atr("typPrehledu", QStringLiteral("N"))
             + QLatin1Char('>');
    okres_obdobi(x, z);
    zamestnavatel(x, zapsana, true);
    x << konec("zamestnavatel") << zacatek("pojistne") << prvek("zakladZamestnavateleA", n(p.zakladA))
      << prvek("pojistneZamestnavateleA", n(p.pojistneZamestnavatele))
      << prvek("pojistneZamestnavateleCelkem", n(celkemZamestnavatel))
      << prvek("pojistneZamestnance", n(p.pojistneZamestnance)) << prvek("pojistneCelkem", n(celkem))
      << konec("pojistne") << zacatek("slevaZamestnavatele") << prvek("pocetZamestnancu", n(p.slevaPocet))
      << prvek("uhrnVymerovacichZakladu", n(p.slevaZaklad)) << prvek("pojistneSleva", n(p.slevaSleva))
      << konec("slevaZamestnavatele") << zacatek("slevyZamestnancu") << prvek("pocetZamestnancu", n(p.slevyZamPocet))
      << prvek("uhrnVymerovacichZakladu", n(p.slevyZamZaklad)) << prvek("pojistneSleva", n(p.slevyZamSleva))
      << konec("slevyZamestnancu");
    platebni(x, zapsana);
    pracovnik(x, zapsana, true);
    x << prvek("datumVyplneni", iso(z.kdy));
    // Without any such employee the whole block is omitted instead of being written empty.
    if (!p.zamestnanci.empty()) {
        x << zacatek("slevaZamestnanci");
        for (const ZamestnanecSlevy &s : p.zamestnanci) {
            x << zacatek("zamestnanec") << prvek("jmeno", s.jmeno) << prvek("prijmeni", s.prijmeni);
            if (!s.rodneCislo.isEmpty())
                x << prvek("rodneCislo", s.rodneCislo);
            // The date is valid by now, since the check above has refused employees without one;
            // QDate would turn an invalid date into an empty text.
            x << prvek("datumNarozeni", s.narozen.toString(QStringLiteral("yyyy-MM-dd")))
              << prvek("vymerovaciZaklad", n(s.zaklad)) << prvek("duvodSlevy", s.duvod)
              << prvek("kratsiPracovniDoba", framework::format_tecka(s.tpd)) << konec("zamestnanec");
        }
        x << konec("slevaZamestnanci");
    }
    x << konec("prehled") << konec("pvpoj");
    SouborPrehledu f = soubor(nazev_souboru(2025, z.kdy), x);
    // Has to come after soubor(), which returns the schema empty. uloz_soubor() passes this path
    // on for the check before writing.
    f.schema = QStringLiteral("cssz/pvpoj25-standalone/PVPOJ25.xsd");
    return f;
}

// Only the 2010 generation puts the time in the name: noon on 15 March 2026 gives
// PVPOJ_20260315_120000.xml. The later names carry just the day, so a second file written that day
// has the same name as the first.
QString nazev_souboru(int rok, const QDateTime &kdy)
{
    switch (generace(rok)) {
    case Generace::G2009: return {};
    case Generace::G2010: return QStringLiteral("PVPOJ_") + kdy.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".xml");
    case Generace::G2015: return QStringLiteral("PPVPOJ_") + dnes(kdy) + QStringLiteral(".xml");
    case Generace::G2016: return QStringLiteral("Přehled o výši pojistného ") + dnes(kdy) + QStringLiteral(".xml");
    case Generace::G2025: return QStringLiteral("PVPOJ25-") + dnes(kdy) + QStringLiteral(".xml");
    }
    // Reached only for a value outside the enumerators; it gives the same empty name as the 2009
    // generation.
    return {};
}

// Without a file name there is no file to speak of, so the reason is returned unchanged. Otherwise
// `kdy` should be the moment given to the writer, since the name is rebuilt from it.
QString odmitnuti(const QString &duvod, int rok, const QDateTime &kdy, const QString &dirVystupy)
{
    const QString nazev = nazev_souboru(rok, kdy);
    return nazev.isEmpty() ? duvod : framework::odmitni_soubor(QDir(dirVystupy).filePath(nazev), duvod).error();
}

io::Result<QString> uloz_soubor(const SouborPrehledu &s, const QString &dirVystupy)
{
    const QString cesta = QDir(dirVystupy).filePath(s.nazev);
    // An empty schema is passed on as it is. The path is returned only when the write succeeded;
    // otherwise the caller gets the error text.
    if (io::Status st = framework::zapis_overene_xml(cesta, s.data, s.schema); !st)
        return io::Result<QString>::failure(st.error());
    return cesta;
}

} // namespace payroll::premiums
