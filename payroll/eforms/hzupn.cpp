/*
 * Turns one employee's card row, the company data and the settings into the XML report that an
 * incapacity for work has ended. The texts and the birth number are checked first, and a failure
 * returns the collected messages before any XML is built. The statements of the form are constants
 * here: the return to work is written as A and the correction flag as N, so the caller has nothing
 * to choose.
 */
#include "payroll/eforms/hzupn.h"

#include "framework/base/calendar.h"
#include "framework/base/texts.h"
#include "payroll/eforms/record_values.h"

namespace payroll::eforms {

io::Result<Podani> hzupn(const VstupHzupn &v)
{
    const db::Record &p = v.pracovnik;
    Kontrola k;
    k.email(v.nastaveni);
    const QString kdo = eforms::kdo(p);
    k.bez_ridicich(text(p, "Jmeno"), QStringLiteral("Jméno (pojistenec/jmeno)") + kdo);
    k.bez_ridicich(text(p, "Prijmeni"), QStringLiteral("Příjmení (pojistenec/prijmeni)") + kdo);
    k.bez_ridicich(text(p, "Titul"), QStringLiteral("Titul (pojistenec/titul)") + kdo);
    k.bez_ridicich(v.firma.Adr1, QStringLiteral("Název zaměstnavatele (zamestnani/nazevZamestnavatel)"));
    // Keeps the digits alone; the same cleaned value is checked here and later written to
    // rodCislo, so the file cannot differ from what was checked.
    const QString rc = framework::jen_cislice(text(p, "rc"));
    k.rodne_cislo(rc, false, QStringLiteral("Rodné číslo (pojistenec/rodCislo)") + zamestnance(p));
    if (!k.ok())
        return io::Result<Podani>::failure(k.zprava());

    const QString email = email_notifikace(v.nastaveni);
    // Indents the simple elements inside their groups; the group tags themselves start at the
    // margin.
    const QString o = QStringLiteral("  ");
    RadkyXml x;
    // Without a notification address the EmailNotifikace attribute is left out altogether, not
    // written empty.
    x << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
      << QStringLiteral("<PodaniHZUPN") + atr("xmlns", QStringLiteral("http://schemas.cssz.cz/nem/HZUPN20"))
             + atr("version", QStringLiteral("2020.0")) + atr("partialAccept", QStringLiteral("A")) + QLatin1Char('>')
      << QStringLiteral("<VENDOR") + atr("productName", v.vyrobce.produkt) + atr("productVersion", v.vyrobce.verze)
             + QStringLiteral("></VENDOR>")
      << QStringLiteral("<SENDER") + (email.isEmpty() ? QString() : atr("EmailNotifikace", email))
             + atr("ISDSReport", QStringLiteral("3")) + QStringLiteral("></SENDER>")
      << QStringLiteral("<FormularHZUPN poradoveCislo=\"1\">") << QStringLiteral("<dokument>")
      << o + prvek("hlasZamest", QStringLiteral("A")) << o + prvek("hlasOsoby", QStringLiteral("N"))
      << o + prvek("kodOSSZ", v.nastaveni.okres) << o + prvek("datumVystaveni", framework::datum_iso(v.vystaveno))
      << o + prvek("opravnePodani", QStringLiteral("N")) << QStringLiteral("</dokument>")
      << QStringLiteral("<pojistenec>") << o + prvek("jmeno", text(p, "Jmeno"))
      << o + prvek("prijmeni", text(p, "Prijmeni")) << o + prvek("titul", text(p, "Titul"))
      << o + prvek("rodCislo", rc)
      << o + prvek("datumNar", framework::datum_iso2(datum(p, "narozen"))) << QStringLiteral("</pojistenec>")
      << QStringLiteral("<zamestnani>") << o + prvek("nazevZamestnavatel", v.firma.Adr1)
      << o + prvek("ICZamestnavatel", v.firma.ICO) << o + prvek("variabilniSymbol", v.nastaveni.vs)
      << QStringLiteral("</zamestnani>") << QStringLiteral("<potvrzeniZamestnavatele>")
      << o + prvek("navratDoPrace", QStringLiteral("A")) << QStringLiteral("</potvrzeniZamestnavatele>")
      << QStringLiteral("</FormularHZUPN>") << QStringLiteral("</PodaniHZUPN>");

    Podani r;
    r.cislo = cislo(p, "Cislo");
    r.soubor = nazev_souboru(QStringLiteral("HZUPN_"), v.kdy, text(p, "Prijmeni"), text(p, "Jmeno"), r.cislo);
    // The bytes must be UTF-8 to agree with the XML declaration above.
    r.data = utf8_s_bom(x.text());
    r.druh = QStringLiteral("HZUPN");
    // This form has no record types, so the field gets 0, and with no validity date to enter, the
    // day of creation serves as platnost.
    r.typ = 0;
    r.platnost = v.kdy.date();
    r.odeslano = v.kdy;
    return r;
}

} // namespace payroll::eforms
