/*
 * Builds the employer's annex to a benefit claim as XML, in a 2020 and a 2025 layout. Both layouts
 * start with spolecne, which checks and prepares the shared values, then write the header, the
 * insured person and the employment through the same helpers, and end in podani. The 2025 layout
 * adds a full check of the required values and a part that differs by benefit. The window is meant
 * to ask what otazky and the ptaSe functions name, and nempri25 consults the same functions to
 * demand those answers, so questions and checks stay together.
 */
#include "payroll/eforms/nempri.h"

#include "framework/base/birth_numbers.h"
#include "framework/base/calendar.h"
#include "payroll/eforms/record_values.h"

namespace payroll::eforms {

namespace {

// The authority's letters and the name signs, words parted by blanks.
const QString kZnakyJmena = QStringLiteral(
    "[A-Za-zŠŚŤŽŹšśťžźŁĄŞŻłąşĽľżŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢßŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ\\-,\\.']");
const QString kPravidloJmena = QStringLiteral("smí obsahovat jen písmena, mezery mezi slovy, pomlčku, čárku, tečku a apostrof");

// The three checks are chained, so a name gets one message, for the first rule it breaks. The
// pattern takes one or more blanks between words but has none at either end; the length is tested
// apart because the repeated groups cannot limit it.
bool jmeno(Kontrola &k, const QString &hodnota, const QString &popisek)
{
    return k.vyplneno(hodnota, popisek)
           && k.vzor(hodnota, kZnakyJmena + QStringLiteral("+( +") + kZnakyJmena + QStringLiteral("+)*"), popisek,
                     kPravidloJmena)
           && k.vzor(hodnota, QStringLiteral(".{1,100}"), popisek, QStringLiteral("smí mít nejvýše 100 znaků"));
}

// The start of employment: a six-character actual start, else the card's start.
io::Result<QDate> zamestnanOd(const db::Record &p, int letos)
{
    const QString skutecny = text(p, "CSSZ114");
    // A value of another length is not treated as an error: it is passed over and the card's start
    // is used. A six-character value that cannot be read as a date does fail, in the step below.
    if (skutecny.size() != 6)
        return datum(p, "pomer_od");
    const io::Result<QDate> d = datum_ddmmrr(skutecny, Stoleti::Okno50_49, letos);
    if (!d)
        return d;
    // A date up to and including 1 January 1900 counts as no date. The result is then a success
    // holding an invalid QDate, so the caller must not take success to mean that a start is known;
    // nempri25 checks that the text is filled in.
    return *d > QDate(1900, 1, 1) ? *d : QDate();
}

QString iso(const QDate &d)
{
    return framework::datum_iso2(d);
}

struct Spolecne {
    QString email, rc, od, do_;
};

// Errors go into the caller's k, and a failure returns at once, so problems with the e-mail or the
// start date are shown before the field checks of nempri25 begin. On success k has no errors and
// the caller can go on adding to it.
io::Result<Spolecne> spolecne(const VstupNempri &v, Kontrola &k)
{
    k.email(v.nastaveni);
    const io::Result<QDate> od = zamestnanOd(v.pracovnik, v.kdy.date().year());
    if (!od)
        k.chyba(od.error());
    if (!k.ok())
        return io::Result<Spolecne>::failure(k.zprava());
    // Reading *od is allowed from here on, because a failed start date has put its error into k
    // and ended the function above.
    Spolecne s;
    s.email = email_notifikace(v.nastaveni);
    s.rc = framework::bez_lomitka(text(v.pracovnik, "rc"));
    s.od = iso(*od);
    s.do_ = iso(datum(v.pracovnik, "pomer_do"));
    return s;
}

QString zacatekNempri(const QString &schema, const QString &verze)
{
    return QStringLiteral("<NEMPRI") + atr("xmlns", QStringLiteral("http://schemas.cssz.cz/nem/") + schema)
           + atr("version", verze) + atr("partialAccept", QStringLiteral("A")) + QLatin1Char('>');
}

// Opens NEMPRI and datovaVeta without closing them. Whoever calls this must write both end tags,
// as nempri20 and nempri25 do in their last lines.
void hlavicka(RadkyXml &x, const VstupNempri &v, const QString &schema, const QString &verze, const Spolecne &s)
{
    x << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>")
      << zacatekNempri(schema, verze)
      << QStringLiteral("<VENDOR") + atr("productName", v.vyrobce.produkt) + atr("productVersion", v.vyrobce.verze)
             + QStringLiteral("/>")
      << QStringLiteral("<SENDER") + (s.email.isEmpty() ? QString() : atr("EmailNotifikace", s.email))
             + atr("ISDSreport", QStringLiteral("XML+HTML")) + QStringLiteral("/>")
      << QStringLiteral("<datovaVeta poradoveCislo=\"1\">");
}

void pojistenec(RadkyXml &x, const VstupNempri &v, const Spolecne &s)
{
    x << QStringLiteral("<pojistenec>") << prvek("jmeno", text(v.pracovnik, "Jmeno"))
      << prvek("prijmeni", text(v.pracovnik, "Prijmeni")) << prvek("rodneCislo", s.rc) << QStringLiteral("</pojistenec>");
}

void zamestnani(RadkyXml &x, const VstupNempri &v, const Spolecne &s)
{
    x << QStringLiteral("<zamestnani>") << prvek("VSZamestnavatel", v.nastaveni.vs)
      << prvek("ICZamestnavatel", v.firma.ICO) << prvek("nazevZamestnavatel", v.firma.Adr1);
    // Unknown dates leave their element out instead of writing it empty. The end is missing for a
    // person still employed.
    if (!s.od.isEmpty())
        x << prvek("zamestnanOd", s.od);
    if (!s.do_.isEmpty())
        x << prvek("zamestnanDo", s.do_);
    x << prvek("druhCinnosti", text(v.pracovnik, "Cssz_druh_cinnosti")) << QStringLiteral("</zamestnani>");
}

// The form's name serves three times: as the kind, as the start of the file name ("NEMPRI25" gives
// "NEMPRI25_") and, through the caller, as the schema. The parameter is called text_ because a
// parameter named text would hide the function text used in the body.
Podani podani(const VstupNempri &v, const QString &druh, const QString &text_)
{
    Podani r;
    r.cislo = cislo(v.pracovnik, "Cislo");
    r.soubor = nazev_souboru(druh + QLatin1Char('_'), v.kdy, text(v.pracovnik, "Prijmeni"), text(v.pracovnik, "Jmeno"),
                             r.cislo);
    r.data = utf8_s_bom(text_);
    r.druh = druh;
    r.platnost = v.kdy.date();
    r.odeslano = v.kdy;
    return r;
}

// These questions are shared by several benefits. The first member is both the key in odpovedi and
// the name of the XML element, so changing it changes the file and the lookup of the answer
// together.
const Otazka kPracoval{"pracoval", QStringLiteral("Pracoval v den vzniku sociální události")};
const Otazka kDobaVolna{"dobaVolnaPrvniZamestnani", QStringLiteral("Doba volna před prvním zaměstnáním")};
const Otazka kVolno{"volnoBezNahrady", QStringLiteral("Pracovní volno bez náhrady příjmu")};
const Otazka kPrevedena{"prevedenaNaJinouPraci", QStringLiteral("Převedena na jinou práci")};
const Otazka kExekuce{"exekuce", QStringLiteral("Exekuce")};
const Otazka kInsolvence{"insolvence", QStringLiteral("Insolvence")};
const Otazka kSmeny{"planovaneSmeny", QStringLiteral("Plánované směny v době otcovské")};

QString kod(const QString &davka)
{
    // "NEM - nemocenské" gives "NEM", and a bare code gives itself. The functions below can
    // therefore be called with the whole list item or with the code already cut out, as nempri25
    // does.
    return davka.left(3);
}

} // namespace

// nempri25 takes its permitted codes from this list, so an item added here is accepted there too
// and needs its own questions and its own branch in the file.
const QStringList &druhyDavek()
{
    static const QStringList d{QStringLiteral("DLO - dlouhodnobé ošetřovné"),    QStringLiteral("NEM - nemocenské"),
                               QStringLiteral("OSE - ošetřovné"),                QStringLiteral("OPP - otcovská"),
                               QStringLiteral("PPM - peněžitá pomoc v mateřství"), QStringLiteral("VPM - vyrovnávací příspěvek")};
    return d;
}

// For OSE and DLO the order given here is also the order of the elements in the file. For the
// other benefits nempri25 writes the answers by name, so a question added here must be added there
// as well or its answer is asked for and not written. An unknown code gets no questions.
std::vector<Otazka> otazky(const QString &davka)
{
    const QString k = kod(davka);
    if (k == QStringLiteral("NEM"))
        return {kPracoval, kDobaVolna, kVolno, kPrevedena, kExekuce, kInsolvence};
    if (k == QStringLiteral("VPM"))
        return {kPracoval, kDobaVolna, kPrevedena, kExekuce, kInsolvence};
    if (k == QStringLiteral("PPM"))
        return {kPracoval, kPrevedena, kExekuce, kInsolvence};
    if (k == QStringLiteral("OPP"))
        return {kPracoval, kSmeny};
    if (k == QStringLiteral("OSE"))
        return {{"oseVznik", QStringLiteral("Vznik ošetřování")},
                {"oseTrvani", QStringLiteral("Trvání ošetřování")},
                {"oseUkonceni", QStringLiteral("Ukončení ošetřování")}};
    if (k == QStringLiteral("DLO"))
        return {{"dloVznik", QStringLiteral("Vznik dlouhodobé péče")},
                {"dloTrvani", QStringLiteral("Trvání dlouhodobé péče")},
                {"dloUkonceni", QStringLiteral("Ukončení dlouhodobé péče")}};
    return {};
}

bool ptaSeOdeDne(const QString &davka)
{
    return kod(davka) == QStringLiteral("PPM") || kod(davka) == QStringLiteral("OPP");
}

bool ptaSeDuvodu(const QString &davka)
{
    return kod(davka) == QStringLiteral("OPP");
}

// The paternity branch of nempri25 reads v.dite without testing it again. It may do so because
// this function returns true for OPP and the check then requires a child; the two conditions must
// change together.
bool ptaSeDitete(const QString &davka)
{
    return kod(davka) == QStringLiteral("OPP");
}

std::vector<DiteNempri> deti_pracovnika(db::Database &mzdy, int cislo)
{
    std::vector<DiteNempri> deti;
    // A database without the Deti table gives an empty list, not an error.
    if (!mzdy.tableExists(QStringLiteral("Deti")))
        return deti;
    // Children born on the same day are ordered by Pocitadlo, which keeps their order steady
    // between calls. The texts are trimmed, so a birth number made of blanks counts as missing
    // later.
    for (const db::Record &r : mzdy.select(QStringLiteral("SELECT Jmeno, Prijmeni, rc, Datum_narozeni FROM Deti WHERE "
                                                          "Cislo_pracovnika = :c ORDER BY Datum_narozeni DESC, Pocitadlo"),
                                           {{QStringLiteral("c"), cislo}}))
        deti.push_back({text(r, "Jmeno").trimmed(), text(r, "Prijmeni").trimmed(), text(r, "rc").trimmed(),
                        datum(r, "Datum_narozeni")});
    return deti;
}

// Applies the shared checks alone and writes NEM whatever v.davka holds; the answers, the child
// and the dates of the claim are not used. The decisive period and its totals go out as empty
// elements.
io::Result<Podani> nempri20(const VstupNempri &v)
{
    Kontrola k;
    const io::Result<Spolecne> s = spolecne(v, k);
    if (!s)
        return io::Result<Podani>::failure(s.error());
    RadkyXml x;
    hlavicka(x, v, QStringLiteral("NEMPRI20"), QStringLiteral("2020.0"), *s);
    x << QStringLiteral("<dokument>") << prvek("zahranicni", QStringLiteral("N")) << prvek("cisloPotvrzeni", {})
      << prvek("poznamka", {}) << prvek("kodOSSZ", v.nastaveni.okres) << prvek("nazevOSSZ", {})
      << prvek("druhDavky", QStringLiteral("NEM")) << QStringLiteral("</dokument>");
    pojistenec(x, v, *s);
    zamestnani(x, v, *s);
    x << QStringLiteral("<rozhodneObdobi>") << prvek("rozhodneObdobiOd", {}) << prvek("rozhodneObdobiDo", {})
      << QStringLiteral("<polozky>") << QStringLiteral("</polozky>") << prvek("zapocitatelnyPrijemCelkem", {})
      << prvek("vylouceneDnyCelkem", {}) << prvek("pravdepodobnaVysePrijmu", {}) << QStringLiteral("</rozhodneObdobi>")
      << QStringLiteral("</datovaVeta>") << QStringLiteral("</NEMPRI>");
    return podani(v, QStringLiteral("NEMPRI20"), x.text());
}

// Collects the errors of the whole form in k, stops once if there are any, and then writes the
// file. The writing part relies on those checks and does not repeat them.
io::Result<Podani> nempri25(const VstupNempri &v)
{
    const db::Record &p = v.pracovnik;
    const QString davka = kod(v.davka);
    Kontrola k;
    const io::Result<Spolecne> s = spolecne(v, k);
    if (!s)
        return io::Result<Podani>::failure(s.error());

    // The schema's required values, in the order of the file.
    k.okres(v.nastaveni.okres);
    // The list items are cut to their codes, DLO, NEM, OSE, OPP, PPM and VPM, since davka has been
    // cut the same way.
    QStringList kody;
    for (const QString &d : druhyDavek())
        kody << kod(d);
    k.kod(davka, kody, QStringLiteral("Druh dávky"));
    jmeno(k, text(p, "Jmeno"), QStringLiteral("Jméno"));
    jmeno(k, text(p, "Prijmeni"), QStringLiteral("Příjmení"));
    k.rodne_cislo(s->rc, true);
    // Stricter than the pension record, which takes one to ten digits: here "0123456789" and
    // "12345" are both refused.
    k.vyplneno(v.nastaveni.vs, popisek_vs())
        && k.vzor(v.nastaveni.vs, QStringLiteral("[1-9][0-9]{9}"), popisek_vs(),
                  QStringLiteral("musí mít 10 číslic a nezačínat nulou"));
    // The lower bound of 0 lets an empty company number through; the name below is treated the
    // same way.
    k.vzor(v.firma.ICO, QStringLiteral("[0-9A-Za-z]{0,35}"), QStringLiteral("IČO"),
           QStringLiteral("smí mít nejvýše 35 písmen a číslic"));
    k.vzor(v.firma.Adr1, QStringLiteral(".{0,150}"), QStringLiteral("Název zaměstnavatele"),
           QStringLiteral("smí mít nejvýše 150 znaků"));
    k.vyplneno(s->od, QStringLiteral("Datum nástupu do zaměstnání"));
    k.kod(text(p, "Cssz_druh_cinnosti"), v.druhyCinnosti, QStringLiteral("Druh činnosti"))
        && k.vzor(text(p, "Cssz_druh_cinnosti"), QStringLiteral("[0-9A-Z]{1,3}"), QStringLiteral("Druh činnosti"),
                  QStringLiteral("musí být kód z velkých písmen a číslic"));
    const QString duchod = text(p, "CSSZ111").trimmed();
    // Both an empty field and "0" mean that no pension is drawn. The kind is then neither checked
    // nor written.
    const bool pobiraDuchod = !duchod.isEmpty() && duchod != QStringLiteral("0");
    if (pobiraDuchod)
        k.vzor(duchod, QStringLiteral("[0-9A-Z]{1,3}"), QStringLiteral("Druh důchodu"),
               QStringLiteral("musí být kód z velkých písmen a číslic"));
    // What counts is whether an answer exists, so a given "no" passes. Calling vyplneno with an
    // empty value is how the missing answer gets the usual message. Without this step value()
    // would return false for an absent key, and an unanswered question would go out as a "no".
    for (const Otazka &o : otazky(davka))
        if (!v.odpovedi.contains(QLatin1String(o.prvek)))
            k.vyplneno({}, o.popisek);
    if (ptaSeOdeDne(davka) && !v.odeDne.isValid())
        k.vyplneno({}, QStringLiteral("Ode dne"));
    if (ptaSeDitete(davka)) {
        if (!v.dite)
            k.vyplneno({}, QStringLiteral("Dítě"));
        else {
            jmeno(k, v.dite->jmeno, QStringLiteral("Jméno dítěte"));
            jmeno(k, v.dite->prijmeni, QStringLiteral("Příjmení dítěte"));
            // The child's birth number may be missing, but if given it must have 9 or 10 digits
            // once the slash is removed. The file gets the same slashless form.
            if (!framework::bez_lomitka(v.dite->rc).isEmpty())
                k.vzor(framework::bez_lomitka(v.dite->rc), QStringLiteral("[0-9]{9,10}"),
                       QStringLiteral("Rodné číslo dítěte"), QStringLiteral("musí mít 9 nebo 10 číslic"));
        }
    }
    // No code list is passed for the reason, so the pattern of one to three capitals or digits is
    // what limits its form.
    if (ptaSeDuvodu(davka))
        k.kod(v.duvodOtcovske, {}, QStringLiteral("Důvod otcovské"))
            && k.vzor(v.duvodOtcovske, QStringLiteral("[0-9A-Z]{1,3}"), QStringLiteral("Důvod otcovské"),
                      QStringLiteral("musí být kód z velkých písmen a číslic"));
    if (!k.ok())
        return io::Result<Podani>::failure(k.zprava());

    // Looks the answer up and writes it under one and the same name. The parameter ends in an
    // underscore so that it does not hide the function prvek called inside.
    const auto odpoved = [&](const char *prvek_) { return prvek(prvek_, logicky(v.odpovedi.value(QLatin1String(prvek_)))); };
    const auto duchodu = [&](RadkyXml &x) {
        x << prvek("pobiraDuchod", logicky(pobiraDuchod));
        if (pobiraDuchod)
            x << prvek("druhDuchodu", duchod);
    };
    const QString student = logicky(ano(p, "Student"));

    RadkyXml x;
    hlavicka(x, v, QStringLiteral("NEMPRI25"), QStringLiteral("1.0"), *s);
    x << QStringLiteral("<dokument>") << prvek("kodOSSZ", v.nastaveni.okres) << prvek("druhDavky", davka)
      << prvek("cisloRozhodnuti", {}) << prvek("zahranicni", QStringLiteral("false")) << QStringLiteral("</dokument>");
    pojistenec(x, v, *s);
    zamestnani(x, v, *s);
    // The benefit's element is its code in small letters: "PPM" opens ppm here and the same
    // variable closes it at the end, so the pair cannot differ.
    const QString el = davka.toLower();
    x << QStringLiteral("<davka>") << QLatin1Char('<') + el + QLatin1Char('>');
    // Sickness and the compensation benefit share this block apart from volnoBezNahrady, which
    // otazky asks for NEM alone. Writing it for VPM would state an answer nobody was asked for.
    if (davka == QStringLiteral("NEM") || davka == QStringLiteral("VPM")) {
        x << QStringLiteral("<potvrzeniZamestnavatele>") << odpoved("pracoval");
        duchodu(x);
        x << prvek("jeStudentem", student) << odpoved("dobaVolnaPrvniZamestnani");
        if (davka == QStringLiteral("NEM"))
            x << odpoved("volnoBezNahrady");
        x << odpoved("prevedenaNaJinouPraci") << odpoved("exekuce") << odpoved("insolvence")
          << QStringLiteral("</potvrzeniZamestnavatele>");
    } else if (davka == QStringLiteral("PPM")) {
        // Leaves out the student flag and dobaVolnaPrvniZamestnani, the latter in line with the
        // questions for PPM, and adds the claim with its date, which the check above has required.
        x << QStringLiteral("<potvrzeniZamestnavatele>") << odpoved("pracoval");
        duchodu(x);
        x << odpoved("prevedenaNaJinouPraci") << odpoved("exekuce") << odpoved("insolvence")
          << QStringLiteral("</potvrzeniZamestnavatele>") << QStringLiteral("<zadostODavku>")
          << prvek("odeDne", iso(v.odeDne)) << QStringLiteral("</zadostODavku>");
    } else if (davka == QStringLiteral("OPP")) {
        x << QStringLiteral("<potvrzeniZamestnavatele>") << odpoved("pracoval") << QStringLiteral("</potvrzeniZamestnavatele>")
          << QStringLiteral("<zadostODavku>") << prvek("odeDne", iso(v.odeDne)) << QStringLiteral("<dite>")
          << prvek("jmeno", v.dite->jmeno) << prvek("prijmeni", v.dite->prijmeni);
        // The child's birth number and date of birth are optional, so their elements are dropped
        // when there is nothing to write.
        if (!framework::bez_lomitka(v.dite->rc).isEmpty())
            x << prvek("rodneCislo", framework::bez_lomitka(v.dite->rc));
        if (v.dite->narozeni.isValid())
            x << prvek("datumNarozeni", iso(v.dite->narozeni));
        x << QStringLiteral("</dite>") << prvek("duvodOtcovske", v.duvodOtcovske) << QStringLiteral("</zadostODavku>")
          << QStringLiteral("<podkladyProVyplatDavky>") << odpoved("planovaneSmeny")
          << QStringLiteral("</podkladyProVyplatDavky>");
    } else {
        // OSE and DLO: the three phase flags and the claim, whose parts are all optional.
        for (const Otazka &o : otazky(davka))
            x << odpoved(o.prvek);
        // The claim element is written even though it has no content.
        x << QStringLiteral("<zadostODavku></zadostODavku>");
    }
    x << QStringLiteral("</") + el + QLatin1Char('>') << QStringLiteral("</davka>") << QStringLiteral("</datovaVeta>")
      << QStringLiteral("</NEMPRI>");
    return podani(v, QStringLiteral("NEMPRI25"), x.text());
}

} // namespace payroll::eforms
