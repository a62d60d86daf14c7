/*
 * Keeps the contact data of the OZUSPOJ notice in the payroll folder's settings file and builds
 * the notice itself. The loading and saving functions share one section and the same six keys, so
 * a saved contact reads back into the same fields. ozuspoj() takes such a contact with the
 * employee and the company, checks them, and only then writes the XML and fills in the submission.
 * It doesn't touch the settings file.
 */
#include "payroll/eforms/ozuspoj.h"

#include "framework/base/birth_numbers.h"
#include "framework/base/input_checks.h"
#include "payroll/eforms/record_values.h"
#include "platform/io/inifile.h"

#include <QDir>

namespace payroll::eforms {

namespace {
const QString sekce = QStringLiteral("CSSZ");

io::IniFile ini(const QString &dirMzdy)
{
    return io::IniFile(QDir(dirMzdy).filePath(QStringLiteral("Nastaveni.ini")));
}
} // namespace

KontaktOzuspoj nacti_kontakt_ozuspoj(const QString &dirMzdy)
{
    const io::IniFile f = ini(dirMzdy);
    // The fallback is what the caller gets for a missing key: empty text, except for the e-mail
    // below.
    const auto cti = [&f](const char *klic, const QString &jinak = {}) { return f.readString(sekce, QLatin1String(klic), jinak); };
    // The values fill the structure by position, and all of its fields are of the same type. The
    // order here must follow the declaration, or the compiler will accept swapped fields.
    return {cti("Kod"), cti("VS"), cti("Jmeno"), cti("Prijmeni"), cti("Telefon"), cti("Email", QStringLiteral("@"))};
}

io::Status uloz_kontakt_ozuspoj(const QString &dirMzdy, const KontaktOzuspoj &k)
{
    io::IniFile f = ini(dirMzdy);
    // Each key is tied to a pointer to its field, so the texts aren't copied and a new field needs
    // just one more pair.
    const std::pair<const char *, const QString *> klice[] = {{"Kod", &k.kod},         {"VS", &k.vs},
                                                              {"Jmeno", &k.jmeno},     {"Prijmeni", &k.prijmeni},
                                                              {"Telefon", &k.telefon}, {"Email", &k.email}};
    // The first failed write ends the loop and is returned; the keys after it are not attempted.
    for (const auto &[klic, hodnota] : klice)
        if (const io::Status s = f.writeString(sekce, QLatin1String(klic), *hodnota); !s)
            return s;
    return {};
}

io::Result<Podani> ozuspoj(const VstupOzuspoj &v)
{
    const db::Record &p = v.pracovnik;
    const KontaktOzuspoj &c = v.kontakt;
    const QString kod = c.kod.trimmed(), vs = c.vs.trimmed();
    const QString rc = framework::bez_lomitka(text(p, "rc")).trimmed();
    const QDate narozen = datum(p, "narozen");
    // "@" is what the box offers when none is set: no address.
    QString email = c.email.trimmed();
    if (email == QStringLiteral("@"))
        email.clear();

    Kontrola k;
    k.okres(kod, QStringLiteral("Kód OSSZ"));
    // Exactly ten digits are required here, while the ONZ notice accepts eight to ten. An empty
    // symbol skips the pattern and is reported as missing only.
    k.vyplneno(vs, QStringLiteral("Variabilní symbol"))
        && k.vzor(vs, QStringLiteral("[0-9]{10}"), QStringLiteral("Variabilní symbol"), QStringLiteral("musí mít 10 číslic"));
    k.vyplneno(v.firma.Adr1, QStringLiteral("Název zaměstnavatele"));
    if (!narozen.isValid())
        k.vyplneno({}, QStringLiteral("Datum narození (pracovník č. ") + QString::number(cislo(p, "Cislo"))
                           + QLatin1Char(')'));
    // With false an empty birth number is accepted; the rodneCislo element is then omitted below.
    k.rodne_cislo(rc, false);
    // The address is examined only when everything before it has passed, so its message never
    // joins the others. An empty address is allowed.
    if (k.ok() && !email.isEmpty() && !framework::platny_email(email))
        k.chyba(QStringLiteral("E-mail \"") + email + QStringLiteral("\" není platná e-mailová adresa."));
    if (!k.ok())
        return io::Result<Podani>::failure(k.zprava());

    const QString iso = QStringLiteral("yyyy-MM-dd");
    RadkyXml x;
    // The lines follow the nesting of the document: every section opened here is closed in the
    // same chain or in the one after the birth number.
    x << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
      << QStringLiteral("<podaniOzuspoj") + atr("xmlns", QStringLiteral("http://schemas.cssz.cz/POJ/OZUSPOJ23"))
             + atr("partialAccept", QStringLiteral("A")) + QLatin1Char('>')
      << QStringLiteral("<VENDOR") + atr("productName", v.vyrobce.produkt) + atr("productVersion", v.vyrobce.verze)
             + QStringLiteral(" />")
      << QStringLiteral("<SENDER") + atr("ISDSreport", QStringLiteral("3")) + atr("VerzeProtokolu", QStringLiteral("1.0"))
             + QStringLiteral(" />")
      << QStringLiteral("<formularOzuspoj>") << QStringLiteral("<zamer>")
      << prvek("typPodani", QStringLiteral("1")) << prvek("kodOSSZ", kod) << prvek("datumOd", v.od.toString(iso))
      << QStringLiteral("</zamer>") << QStringLiteral("<zamestnavatel>") << prvek("vs", vs)
      << prvek("IC", v.firma.ICO.trimmed()) << prvek("nazev", v.firma.Adr1.trimmed()) << QStringLiteral("</zamestnavatel>")
      << QStringLiteral("<zamestnanec>") << prvek("jmeno", text(p, "Jmeno").trimmed())
      << prvek("prijmeni", text(p, "Prijmeni").trimmed()) << prvek("datumNarozeni", narozen.toString(iso));
    if (!rc.isEmpty())
        x << prvek("rodneCislo", rc);
    x << QStringLiteral("</zamestnanec>") << QStringLiteral("<pracovnik>") << prvek("jmeno", c.jmeno.trimmed())
      << prvek("prijmeni", c.prijmeni.trimmed()) << prvek("telefon", c.telefon.trimmed()) << prvek("email", email)
      << QStringLiteral("</pracovnik>") << QStringLiteral("</formularOzuspoj>") << QStringLiteral("</podaniOzuspoj>");

    Podani r;
    r.cislo = cislo(p, "Cislo");
    r.soubor = nazev_souboru(QStringLiteral("OZUSPOJ23_"), v.kdy, text(p, "Prijmeni"), text(p, "Jmeno"), r.cislo);
    r.data = utf8_s_bom(x.text());
    r.druh = QStringLiteral("OZUSPOJ23");
    // The type is fixed, as this notice has no choice of action.
    r.typ = 3;
    // The stored date is the day of creation; the day from which the discount is claimed goes into
    // the XML as datumOd.
    r.platnost = v.kdy.date();
    r.odeslano = v.kdy;
    return r;
}

} // namespace payroll::eforms
