/*
 * Builds the REGZELDOPL document from the employer settings and saves it. regzeldoplXml fills the
 * tree and returns the bytes, souborRegzelDopl names the target, and ulozRegzelDopl hands the
 * bytes on together with the schema to use. No findings are collected while building, so a refusal
 * shows up first when saving.
 */
#include "payroll/jmhz/regzeldopl.h"

#include "framework/schema/schema_check.h"
#include "payroll/jmhz/xml_tree.h"

#include <QDir>
#include <QtDebug>

namespace payroll::jmhz {

QByteArray regzeldoplXml(const NastaveniZamestnavatele &n, const QString &jmennyProstor, const QString &produkt,
                         const QString &verze)
{
    const auto prvek = [](Uzel &rodic, const char *jmeno, const QString &text) { rodic.pridej(QLatin1String(jmeno)).text = text; };
    const auto priznak = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    Uzel koren(QStringLiteral("REGZELDOPL"));
    koren.nastav(QStringLiteral("version"), QStringLiteral("1.2"));
    koren.nastav(QStringLiteral("partialAccept"), QStringLiteral("N"));
    Uzel &vendor = koren.pridej(QStringLiteral("VENDOR"));
    vendor.nastav(QStringLiteral("productName"), produkt);
    vendor.nastav(QStringLiteral("productVersion"), verze);
    Uzel &sender = koren.pridej(QStringLiteral("SENDER"));
    // A blank setting leaves the attribute out instead of writing it empty. vcp and datovaSchranka
    // below follow the same rule, whereas vs is added even when blank.
    if (!n.a137.trimmed().isEmpty())
        sender.nastav(QStringLiteral("EmailNotifikace"), n.a137.trimmed());
    sender.nastav(QStringLiteral("ISDSreport"), QStringLiteral("3"));
    sender.nastav(QStringLiteral("VerzeProtokolu"), QStringLiteral("1.0"));
    Uzel &formular = koren.pridej(QStringLiteral("formular"));
    Uzel &hlavicka = formular.pridej(QStringLiteral("hlavicka"));
    // left() cuts the codes to three or four characters and returns a shorter text whole, so 123
    // stays 123 and an unset code gives an element with empty text.
    prvek(hlavicka, "kodPracovisteCSSZ", n.a004.left(3));
    prvek(hlavicka, "kodFU", n.a411.left(4));
    prvek(hlavicka, "kodPracovisteFU", n.a412.left(4));
    Uzel &zam = formular.pridej(QStringLiteral("zamestnavatel"));
    prvek(zam, "vs", n.a221.trimmed());
    if (!n.a123.trimmed().isEmpty())
        prvek(zam, "vcp", n.a123.trimmed());
    if (!n.a140.trimmed().isEmpty())
        prvek(zam, "datovaSchranka", n.a140.trimmed());
    Uzel &dopln = zam.pridej(QStringLiteral("doplnInformace"));
    prvek(dopln, "socialniPodnik", priznak(n.a212));
    prvek(dopln, "agenturaPrace", priznak(n.a210));
    prvek(dopln, "chranenyTrh", priznak(n.a211));
    return zapisXml(koren, jmennyProstor);
}

QString souborRegzelDopl(const QString &dirVystupy)
{
    return QDir(dirVystupy).filePath(QStringLiteral("regzel_dopl.xml"));
}

io::Status ulozRegzelDopl(const QString &soubor, const QByteArray &xml)
{
    // A failure is logged and returned unchanged, so the caller gets its text.
    if (io::Status st = framework::zapis_overene_xml(soubor, xml, QStringLiteral("jmhz/regzeldopl-1.2/REGZELDOPL25.xsd")); !st) {
        qWarning().noquote() << "not saved" << soubor << st.error();
        return st;
    }
    return {};
}

} // namespace payroll::jmhz
