/*
 * Builds the XML of one ONZ notice from an employee's row, the company's data and the settings, or
 * returns a failure carrying the check messages. The work runs in two halves: values are first
 * derived and passed through one Kontrola, and the lines are put together only when that object
 * still reports no fault. The address and insurer lists are built once and serve both halves, so
 * what was checked is what gets written. The small helpers decide when an element appears at all,
 * and the same emptiness test decides when its required attributes are asked for.
 */
#include "payroll/eforms/onz.h"

#include "framework/base/birth_numbers.h"
#include "framework/base/calendar.h"
#include "framework/base/texts.h"
#include "payroll/eforms/record_values.h"

namespace payroll::eforms {

namespace {

using Atributy = std::vector<std::pair<const char *, QString>>;

// An empty-element line of the attributes that have a value; none at all: no line.
QString prvekAtributu(const char *odsazeni, const char *jmeno, const Atributy &a, bool povinny = false)
{
    // Empty values are skipped one by one, so a sex of "M" without a citizenship gives an element
    // with the "mal" attribute alone. With povinny set the element is written even when it ends up
    // with no attributes.
    QString t;
    for (const auto &[n, h] : a)
        if (!h.isEmpty())
            t += atr(n, h);
    if (t.isEmpty() && !povinny)
        return {};
    return QLatin1String(odsazeni) + QLatin1Char('<') + QLatin1String(jmeno) + t + QStringLiteral(" />");
}

// The first five letters of the post office's seat, up to its first blank ("Bor u Tachova": "Bor").
QString pet(const QString &obec)
{
    // Trimming comes first, because a leading blank would make the first section empty. "Liberec"
    // becomes "Liber", and a shorter first word is kept as it is.
    return obec.trimmed().section(QLatin1Char(' '), 0, 0).left(5);
}

// The letters of the authority's name types (a word, or words with single blanks between them).
const QString kPismena = QStringLiteral("A-Za-zŠŚŤŽŹšśťžźŁĄŞŻłąşĽľżŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢßŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ");

bool neprazdne(const Atributy &a)
{
    // This is the same condition under which prvekAtributu writes an optional element, so a check
    // guarded by it runs exactly when the element will be in the file.
    for (const auto &p : a)
        if (!p.second.isEmpty())
            return true;
    return false;
}

} // namespace

const QStringList &typyOnz()
{
    // The codes have gaps, so a position in the list is not a code: the fourth item, at index 3,
    // carries code 5. Each item must keep its number in front, followed by a blank, for
    // kod_akce_onz to read it.
    static const QStringList t{QStringLiteral("1 - Oznámení o nástupu do zaměstnání"),
                               QStringLiteral("2 - Oznámení o skončení zaměstnání"),
                               QStringLiteral("3 - Změna chybných údajů zaměstnance"),
                               QStringLiteral("5 - Oprava chybných údajů zaměstnance"),
                               QStringLiteral("6 - Převod zaměstnance k jinému VS"),
                               QStringLiteral("9 - Vznik příslušnosti k českým právním předpisům"),
                               QStringLiteral("10 - Skončení příslušnosti k českým právním předpisům")};
    return t;
}

int kod_akce_onz(const QString &polozka)
{
    // The text before the first blank is converted, so "10 - Skončení..." gives 10. A text that
    // doesn't start with a number of its own gives 0.
    return polozka.section(QLatin1Char(' '), 0, 0).toInt();
}

bool onz_s_datem(int akce)
{
    // Only codes 1 and 2, the start and the end of an employment, fall below the limit. onz()
    // relies on this both for the record's "fro" attribute and for the date stored with the
    // submission.
    return akce >= 3;
}

io::Result<Podani> onz(const VstupOnz &v)
{
    const db::Record &p = v.pracovnik;
    const int cisloPrac = cislo(p, "Cislo");
    const QString kdo = eforms::kdo(p);
    const QString zamestnance = eforms::zamestnance(p);
    const QString iso = QStringLiteral("yyyy-MM-dd");
    // The slash is removed once here, so "800101/1227" is checked and written as 8001011227.
    const QString rc = framework::bez_lomitka(text(p, "rc"));
    const QString dnes = v.kdy.date().toString(iso);

    Kontrola k;
    k.okres(v.nastaveni.okres);
    // The pattern is tried only when the symbol is filled in, so an empty one gets the message
    // about a missing value and not a second one about its digits.
    k.vyplneno(v.nastaveni.vs, popisek_vs())
        && k.vzor(v.nastaveni.vs, QStringLiteral("[0-9]{8,10}"), popisek_vs(),
                  QStringLiteral("musí mít 8 až 10 číslic"));
    k.vyplneno(v.firma.Adr1, QStringLiteral("Název zaměstnavatele"));
    // The false lets an employee without a birth number pass; the client element is then written
    // without "bno". A number that is present must still be valid.
    k.rodne_cislo(rc, false, QStringLiteral("Rodné číslo (client/bno)") + zamestnance);
    k.vyplneno(text(p, "Prijmeni"), QStringLiteral("Příjmení") + kdo);
    k.vyplneno(text(p, "Jmeno"), QStringLiteral("Jméno") + kdo);
    const QDate narozen = datum(p, "narozen");
    // datum() gives a null date for a missing or zero value, and the empty text handed to vyplneno
    // turns that into the usual message about a missing value.
    if (!narozen.isValid())
        k.vyplneno({}, QStringLiteral("Datum narození") + kdo);
    k.vyplneno(text(p, "Prijmeni_puvodni"), QStringLiteral("Rodné příjmení") + kdo);

    // The start actually worked, else the employment's.
    QString nastup;
    // The card holds this date as typed text, so it has to be parsed. A text that can't be read is
    // reported and doesn't fall back to pomer_od, which would put a different start into the
    // notice unnoticed.
    const QString skutecny = text(p, "CSSZ114").trimmed();
    if (!skutecny.isEmpty()) {
        const io::Result<QDate> d = datum_ddmmrr(skutecny, Stoleti::Do30, v.kdy.date().year());
        if (d)
            nastup = d->toString(iso);
        else
            k.chyba(d.error());
    } else {
        nastup = framework::datum_iso2(datum(p, "pomer_od"));
    }
    k.vyplneno(nastup, QStringLiteral("Datum nástupu") + kdo);
    k.vyplneno(text(p, "Cssz_druh_cinnosti"), QStringLiteral("Druh činnosti") + kdo);

    QString duchod, duchodOd;
    const QString druhDuchodu = text(p, "CSSZ111").trimmed();
    // Both an empty field and "0" mean no pension. The two variables then stay empty, and the
    // "pens" element is left out of the file.
    if (!druhDuchodu.isEmpty() && druhDuchodu != QStringLiteral("0")) {
        duchod = druhDuchodu;
        const QString od = text(p, "CSSZ112").trimmed();
        // Once a pension type is given, its starting date becomes required: a missing one and an
        // unreadable one are both reported.
        if (od.isEmpty()) {
            k.vyplneno({}, QStringLiteral("Důchod pobírán od") + kdo);
        } else {
            const io::Result<QDate> d = datum_ddmmrr(od, Stoleti::Do30, v.kdy.date().year());
            if (d)
                duchodOd = d->toString(iso);
            else
                k.chyba(d.error());
        }
    }

    // The value on the card wins, and the birth number is used only when the card has none. A "0"
    // from either source is cleared, so the "mal" attribute is omitted.
    QString pohlavi = text(p, "CSSZ102").trimmed();
    if (pohlavi.isEmpty())
        pohlavi = framework::pohlavi_mz(text(p, "rc"));
    if (pohlavi == QStringLiteral("0"))
        pohlavi.clear();

    // The street and the house number share one field and are parted at the last blank, so
    // "Downing Street 10" gives "Downing Street" and "10".
    const auto [ulice, cisloDomu] = framework::rozdel_posledni_mezera(text(p, "Ulice"));
    // The order matters twice: it is the order of the attributes in the file, and the checks below
    // reach the state as adr[4] and the post office as adr[5]. k.psc both checks the code and
    // returns it without blanks, "460 01" as "46001"; an empty code passes it and is caught by
    // povinne.
    const Atributy adr{{"str", ulice.trimmed()},
                       {"num", cisloDomu.trimmed()},
                       {"pnu", k.psc(text(p, "Psc"), text(p, "CSSZ101"), QStringLiteral("PSČ (adr/pnu)") + zamestnance)},
                       {"cit", text(p, "Bydliste").trimmed()},
                       {"cnt", text(p, "CSSZ101").trimmed()},
                       // The schema keeps the post office for Czech addresses only.
                       {"pos", ceska_adresa(text(p, "CSSZ101")) ? pet(text(p, "Posta")) : QString()}};
    // This address is a Czech one by definition, so the post code is checked against "CZ" whatever
    // the state on the card. The post office is derived from the municipality and sits at index 4,
    // which a check below uses.
    const Atributy fdr{{"str", text(p, "CSSZ121").trimmed()},
                       {"num", text(p, "CSSZ123").trimmed()},
                       {"pnu", k.psc(text(p, "CSSZ124"), QStringLiteral("CZ"),
                                     QStringLiteral("PSČ adresy pobytu v ČR (fdr/pnu)") + zamestnance)},
                       {"cit", text(p, "CSSZ122").trimmed()},
                       {"pos", pet(text(p, "CSSZ122"))}};
    // The state must stay at index 5, where the check of its two letters looks for it.
    const Atributy forin{{"nam", text(p, "CSSZ131").trimmed()}, {"str", text(p, "CSSZ132").trimmed()},
                         {"num", text(p, "CSSZ134").trimmed()}, {"pnu", text(p, "CSSZ135").trimmed()},
                         {"cit", text(p, "CSSZ133").trimmed()}, {"cnt", text(p, "CSSZ136").trimmed()},
                         {"id", text(p, "CSSZ137").trimmed()},  {"cur", text(p, "Cnp_specifikace").trimmed()}};
    // An element written carries what the schema requires of it.
    const auto povinne = [&](const Atributy &a, const QString &prvek, std::initializer_list<std::pair<const char *, const char *>> pole) {
        // An element with no values is not written, so nothing is required of it. A single value
        // is enough to make the whole set of required attributes due.
        if (!neprazdne(a))
            return;
        // The names are C strings, so they are compared by content with qstrcmp; == would compare
        // addresses. A missing post code reads "Není vyplněno: PSČ (adresa) (pracovník č. 12)."
        for (const auto &[n, popisek] : pole)
            for (const auto &[an, h] : a)
                if (qstrcmp(an, n) == 0)
                    k.vyplneno(h, QString::fromUtf8(popisek) + QStringLiteral(" (") + prvek + QLatin1Char(')') + kdo);
    };
    // The street is not asked for, as a place may have house numbers only.
    povinne(adr, QStringLiteral("adresa"), {{"num", "Číslo domu"}, {"pnu", "PSČ"}, {"cit", "Obec"}, {"cnt", "Stát"}});
    povinne(fdr, QStringLiteral("adresa pobytu v ČR"), {{"num", "Číslo domu"}, {"pnu", "PSČ"}, {"cit", "Obec"}});
    povinne(forin, QStringLiteral("cizozemský nositel pojištění"), {{"cnt", "Stát"}});

    // The value types of the schema, so the clerk reads which card field to mend.
    const QString jmenoVzor = QStringLiteral("[%1\\-,.']+( +[%1\\-,.']+)*").arg(kPismena);
    // The pattern takes words of letters and the listed marks with one or more blanks between
    // them: "Jana Marie" passes, "Jana2" doesn't. Empty values are let through, since the names
    // that must be present were already reported above.
    const auto jmeno = [&](const QString &h, const QString &popisek) {
        if (!h.isEmpty())
            k.vzor(h, jmenoVzor, popisek + kdo, QStringLiteral("smí obsahovat jen písmena, mezery, tečku, čárku, pomlčku a apostrof"));
    };
    // Each value is trimmed just as in the output below, so stray blanks at the ends don't cause a
    // refusal.
    jmeno(text(p, "Prijmeni").trimmed(), QStringLiteral("Příjmení (name/sur)"));
    jmeno(text(p, "CSSZ113").trimmed(), QStringLiteral("Předchozí příjmení (name/ona)"));
    jmeno(text(p, "Jmeno").trimmed(), QStringLiteral("Jméno (name/fir)"));
    jmeno(text(p, "Titul").trimmed(), QStringLiteral("Titul (name/tit)"));
    jmeno(text(p, "Prijmeni_puvodni").trimmed(), QStringLiteral("Rodné příjmení (birth/nam)"));
    const QString druhCinnosti = text(p, "Cssz_druh_cinnosti").trimmed();
    if (!druhCinnosti.isEmpty())
        k.vzor(druhCinnosti, QStringLiteral("[0-9A-Za-z]"), QStringLiteral("Druh činnosti (job/rel)") + kdo,
               QStringLiteral("musí být jeden znak, písmeno nebo číslice"));
    const auto stat = [&](const QString &h, const QString &popisek) {
        if (!h.isEmpty())
            k.vzor(h, QStringLiteral("[A-Za-z]{2}"), popisek + kdo, QStringLiteral("musí být dvoupísmenný kód státu"));
    };
    stat(adr[4].second, QStringLiteral("Stát adresy (adr/cnt)"));
    stat(text(p, "CSSZ105").trimmed(), QStringLiteral("Státní občanství (stat/cnt)"));
    stat(text(p, "CSSZ107").trimmed(), QStringLiteral("Místo výkonu činnosti (job/per)"));
    stat(forin[5].second, QStringLiteral("Stát cizozemského nositele pojištění (forin/cnt)"));
    // The class has no blank and asks for at least two characters. A seat whose first word is a
    // single letter is therefore refused, because pet() keeps only that letter.
    const QString posta = QStringLiteral("[0-9%1\\-,.+'/\\\\]{2,}").arg(kPismena);
    if (!adr[5].second.isEmpty())
        k.vzor(adr[5].second, posta, QStringLiteral("Pošta (adr/pos)") + kdo,
               QStringLiteral("musí mít aspoň dvě písmena bez mezery"));
    // Here the condition is the whole element and not the post office alone, so the value is
    // checked whenever "fdr" is going to be written.
    if (neprazdne(fdr))
        k.vzor(fdr[4].second, posta, QStringLiteral("Pošta adresy pobytu v ČR (fdr/pos)") + kdo,
               QStringLiteral("musí mít aspoň dvě písmena bez mezery"));
    // The first digit can't be zero: "111" passes and "011" is refused. Without an insurer's code
    // the "insh" element is left out.
    if (!v.kodZp.trimmed().isEmpty())
        k.vzor(v.kodZp.trimmed(), QStringLiteral("[1-9][0-9]{2}"), QStringLiteral("Kód zdravotní pojišťovny (insh/cnr)") + kdo,
               QStringLiteral("musí být číslo od 100 do 999"));
    // All the checks come before this point, so no part of the XML is put together for a refused
    // notice.
    if (!k.ok())
        return io::Result<Podani>::failure(k.zprava());

    const bool sDatem = onz_s_datem(v.akce);
    RadkyXml x;
    x << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>")
      << QStringLiteral("   <ONZ") + atr("xmlns", QStringLiteral("http://schemas.cssz.cz/ONZ2022"))
             + atr("version", QStringLiteral("1.2")) + atr("partialAccept", QStringLiteral("A")) + QLatin1Char('>');
    // prvekAtributu returns an empty text for an element to be left out, and this keeps it from
    // becoming a blank line.
    const auto radek = [&x](const QString &r) {
        if (!r.isEmpty())
            x << r;
    };
    QString zaznam = QStringLiteral("  <employee") + atr("sqnr", QStringLiteral("1")) + atr("dep", v.nastaveni.okres)
                     + atr("act", QString::number(v.akce));
    if (sDatem)
        zaznam += atr("fro", v.platnost.toString(iso));
    x << zaznam + atr("dat", dnes) + QLatin1Char('>');
    // This element encloses others, so it is opened and closed by hand. Everything up to its
    // closing line belongs inside it.
    x << QStringLiteral("    <client") + (rc.isEmpty() ? QString() : atr("bno", rc)) + QLatin1Char('>');
    radek(prvekAtributu("      ", "name",
                        {{"sur", text(p, "Prijmeni").trimmed()},
                         {"ona", text(p, "CSSZ113").trimmed()},
                         {"fir", text(p, "Jmeno").trimmed()},
                         {"tit", text(p, "Titul").trimmed()}},
                        true));
    radek(prvekAtributu("      ", "birth",
                        {{"dat", narozen.toString(iso)},
                         {"nam", text(p, "Prijmeni_puvodni").trimmed()},
                         {"cit", text(p, "Misto_narozeni").trimmed()}},
                        true));
    radek(prvekAtributu("      ", "stat", {{"mal", pohlavi}, {"cnt", text(p, "CSSZ105").trimmed()}}));
    radek(prvekAtributu("      ", "adr", adr));
    radek(prvekAtributu("      ", "fdr", fdr));
    x << QStringLiteral("    </client>");
    radek(prvekAtributu("    ", "comp", {{"vs", v.nastaveni.vs}, {"id", v.firma.ICO.trimmed()}, {"nam", v.firma.Adr1.trimmed()}},
                        true));
    // An employment without an end has an empty "to", which is dropped. The "sme" attribute always
    // has a value, "A" or "N".
    radek(prvekAtributu("    ", "job",
                        {{"fro", nastup},
                         {"to", framework::datum_iso2(datum(p, "pomer_do"))},
                         {"rel", text(p, "Cssz_druh_cinnosti").trimmed()},
                         {"per", text(p, "CSSZ107").trimmed()},
                         {"sme", ano(p, "Zam_maleho_rozsahu") ? QStringLiteral("A") : QStringLiteral("N")}},
                        true));
    radek(prvekAtributu("    ", "forin", forin));
    radek(prvekAtributu("    ", "pens", {{"typ", duchod}, {"tak", duchodOd}}));
    radek(prvekAtributu("    ", "insh", {{"cnr", v.kodZp.trimmed()}}));
    radek(prvekAtributu("    ", "inso", {{"nam", text(p, "Cssz_inso").trimmed()}}));
    radek(prvekAtributu("     ", "insp", {{"nam", text(p, "Cssz_insp").trimmed()}}));
    x << QStringLiteral("  </employee>") << QStringLiteral("</ONZ>");

    Podani r;
    r.cislo = cisloPrac;
    r.soubor = nazev_souboru(QStringLiteral("ONZ_"), v.kdy, text(p, "Prijmeni"), text(p, "Jmeno"), r.cislo);
    // The byte order mark takes the first three bytes, so whoever reads the data back as text has
    // to skip them.
    r.data = utf8_s_bom(x.text());
    r.druh = QStringLiteral("ONZ");
    r.typ = v.akce;
    // For codes 1 and 2 the picker's date is ignored and the day of creation is stored in its
    // place.
    r.platnost = sDatem ? v.platnost : v.kdy.date();
    r.odeslano = v.kdy;
    return r;
}

} // namespace payroll::eforms
