/*
 * Builds what the report tests start from: a report with its relations as database rows and,
 * separately, a report document as text or as a file. The tables have to be created before a
 * report is inserted. Each inserted report gets its own ID, so several can stand side by side and
 * the caller names the one it means. The document side does not read the tables; the caller
 * supplies the form identifiers.
 */
#include "report_fixture.h"

#include "payroll/employer_report/report_tables.h"
#include "payroll/tables/tables.h"

#include <QFile>

namespace rt {

namespace t = payroll::tabulky;
namespace h = payroll::hlaseni;

void zalozTabulky(db::Database &mzdy)
{
    for (const db::TableDef &d : {t::podani(), t::pomery(), t::souhrny(), t::pdeti(), t::peldp(), t::pvyzivuje()})
        mzdy.createTable(d);
}

// Inserts parents before children, because each child row needs the IDs that the inserts of the
// report and the relation return. One transaction spans all the rows and is committed after the
// last.
QString zalozPodani(db::Database &mzdy, const QString &vs, const std::vector<Vztah> &vztahy)
{
    db::Transaction tx(mzdy);
    const QString id = h::vlozRadek(mzdy, h::Podani,
                                    {{QStringLiteral("A007"), QStringLiteral("R")},
                                     {QStringLiteral("A010"), 3},
                                     {QStringLiteral("A011"), 2026},
                                     {QStringLiteral("A221"), vs},
                                     {QStringLiteral("StavPodani"), false}});
    for (const Vztah &v : vztahy) {
        const QString pomer = h::vlozRadek(mzdy, h::Pomery,
                                           {{QStringLiteral("IDPodani"), id},
                                            {QStringLiteral("RelCislo"), v.cislo},
                                            {QStringLiteral("A016"), QStringLiteral("R")},
                                            {QStringLiteral("A261"), v.a261},
                                            {QStringLiteral("A495"), v.primarni}});
        // Every child row starts from these two keys. The summary and each child extend a copy, so
        // A419 or a child's name does not leak into another table's row.
        const QVariantMap klice{{QStringLiteral("IDPodani"), id}, {QStringLiteral("IDPomery"), pomer}};
        h::vlozRadek(mzdy, h::PEldp, klice);
        // Tests whether a value is present, not whether it is true: false still writes a Souhrny
        // row with A419 false, and only an empty optional leaves the row out.
        if (v.a419) {
            QVariantMap s = klice;
            s.insert(QStringLiteral("A419"), *v.a419);
            h::vlozRadek(mzdy, h::Souhrny, s);
        }
        for (int i = 1; i <= v.deti; ++i) {
            QVariantMap d = klice;
            d.insert(QStringLiteral("A436"), QStringLiteral("Dítě%1").arg(i));
            // The order stops at 3, so four children get 1, 2, 3 and 3.
            d.insert(QStringLiteral("A440"), QString::number(std::min(i, 3)));
            h::vlozRadek(mzdy, h::PDeti, d);
        }
    }
    tx.commit();
    return id;
}

QString xmlPodani(const std::vector<Formular> &formulare)
{
    QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                               "<n1:jmhz xmlns:n1=\"http://schemas.cssz.cz/JMHZ/podani/1.0\" "
                               "xmlns:form=\"http://schemas.cssz.cz/JMHZ/form/1.0\" verze=\"1.4\">\r\n"
                               "  <n1:formulareOsob>\r\n");
    // The three values go in by one arg call, so a percent sign inside an identifier is not taken
    // for a placeholder. They are inserted as they are and must already be valid XML text.
    for (const Formular &f : formulare)
        x += QStringLiteral("    <n1:formularOsoby>\r\n"
                            "      <n1:hlavicka>\r\n"
                            "        <n1:idFormulare>%1</n1:idFormulare>\r\n"
                            "      </n1:hlavicka>\r\n"
                            "      <form:bezPriznaku>\r\n"
                            "        <form:identifikace form:typ=\"R\">\r\n"
                            "          <form:idPpv>%2</form:idPpv>\r\n"
                            "          <form:ikMpsv>%3</form:ikMpsv>\r\n"
                            "          <form:prijmeni>Dvořák &amp; syn</form:prijmeni>\r\n"
                            "        </form:identifikace>\r\n"
                            "        <form:prazdny/>\r\n"
                            "      </form:bezPriznaku>\r\n"
                            "    </n1:formularOsoby>\r\n")
                 .arg(f.id, f.idPpv, f.ikMpsv);
    x += QStringLiteral("  </n1:formulareOsob>\r\n</n1:jmhz>\r\n");
    return x;
}

QString zapisSoubor(const QString &slozka, const QString &text)
{
    // The name is fixed, so a second call for the same folder replaces the first file.
    const QString cesta = slozka + QStringLiteral("/JMHZ_2026_3_Typ_R.xml");
    QFile f(cesta);
    if (f.open(QIODevice::WriteOnly)) {
        f.write("\xEF\xBB\xBF");
        f.write(text.toUtf8());
    }
    return cesta;
}

} // namespace rt
