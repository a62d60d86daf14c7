/*
 * Supplies the e-form tests with ready inputs and with checks of what comes out. The row, the
 * company and the settings are combined by onzZa and eldpZa into inputs that a test can pass
 * straight to the form, usually after changing a field of the row. The remaining helpers validate
 * the XML against a schema and read back the log table and the files of a folder.
 */
#pragma once
// What the e-form tests share: an employee row, the company, the schema check and the log rows.
#include "framework/base/company_context.h"
#include "framework/testing/fixture.h"
#include "framework/testing/xmllint.h"
#include "payroll/eforms/eform_output.h"
#include "payroll/eforms/eldp.h"
#include "payroll/eforms/onz.h"
#include "platform/db/db.h"

#include <QDir>

#include <gtest/gtest.h>

namespace et {

// Employee 12 "Zkušební Jana" as the list's row holds her.
inline db::Record zkusebni()
{
    db::Record r;
    // The values make a row that passes the checks as it stands: 8001011227 is divisible by 11.
    // The empty CSSZ114 makes the ONZ take its start from pomer_od, and the "0" in CSSZ111 means
    // no pension.
    const std::pair<const char *, QVariant> pole[] = {
        {"Cislo", 12},
        {"Prijmeni", QStringLiteral("Zkušební")},
        {"Jmeno", QStringLiteral("Jana")},
        {"Titul", QStringLiteral("Ing.")},
        {"rc", QStringLiteral("800101/1227")},
        {"narozen", QDate(1980, 1, 1)},
        {"pomer_od", QDate(2024, 3, 1)},
        {"pomer_do", QVariant()},
        {"CSSZ114", QString()},
        {"CSSZ111", QStringLiteral("0")},
        {"CSSZ101", QStringLiteral("CZ")},
        {"Student", false},
        {"Cssz_druh_cinnosti", QStringLiteral("1")},
        {"Ulice", QStringLiteral("Dlouhá 12")},
        {"Psc", QStringLiteral("460 01")},
        {"Posta", QStringLiteral("Liberec")},
        {"Bydliste", QStringLiteral("Liberec")},
        {"Prijmeni_puvodni", QStringLiteral("Řeháková")},
        {"Misto_narozeni", QStringLiteral("Most")},
        {"Zam_maleho_rozsahu", false},
    };
    for (const auto &[n, v] : pole)
        r.setValue(QLatin1String(n), v);
    return r;
}

inline framework::FiremniUdaje firma()
{
    // The ampersand in the name must come out escaped, or the XML won't parse.
    framework::FiremniUdaje f;
    f.Adr1 = QStringLiteral("Kovo & syn s.r.o.");
    f.ICO = QStringLiteral("12345679");
    return f;
}

inline payroll::eforms::NastaveniCssz nastaveni()
{
    return {QStringLiteral("@"), QStringLiteral("181"), QStringLiteral("1234567890")};
}

// The notice of a start and the pension record of 2025 for an employee's row.
inline payroll::eforms::VstupOnz onzZa(const db::Record &p, const QDateTime &kdy)
{
    // The action keeps its default of 1, a start, so the unset validity date is not used.
    payroll::eforms::VstupOnz v;
    v.pracovnik = p;
    v.firma = firma();
    v.nastaveni = nastaveni();
    v.kodZp = QStringLiteral("111");
    v.kdy = kdy;
    return v;
}

inline payroll::eforms::VstupEldp eldpZa(const db::Record &p, const QDateTime &kdy)
{
    payroll::eforms::VstupEldp v;
    v.pracovnik = p;
    v.firma = firma();
    v.nastaveni = nastaveni();
    v.rok = 2025;
    v.typ = 1;
    v.platnost = QDate(2025, 12, 31);
    v.mzdy = {120000, 0};
    v.kdy = kdy;
    return v;
}

inline QString schema(const QString &xsd)
{
    return zt::sourcePath(QStringLiteral("templates/Sablony/schemata/cssz/") + xsd);
}

inline ::testing::AssertionResult platiSchema(const QByteArray &xml, const QString &xsd)
{
    // A missing schema is told apart from an invalid document, and the message names the path that
    // was tried.
    if (!QFileInfo::exists(schema(xsd)))
        return ::testing::AssertionFailure() << "schema missing: " << schema(xsd).toStdString();
    // The last argument makes xmllint read the document from standard input, so no temporary file
    // is needed.
    const ::testing::AssertionResult r =
        zt::xmllintPrijal({QStringLiteral("--noout"), QStringLiteral("--schema"), schema(xsd), QStringLiteral("-")}, xml);
    // The whole document is added to the validator's message, so a failure can be judged from the
    // test's log alone.
    if (!r)
        return ::testing::AssertionFailure() << r.message() << "\n" << xml.toStdString();
    return r;
}

inline std::vector<db::Record> radkyLogu(db::Database &mzdy)
{
    // Sorting by the counter gives the rows a stable order, so tests can address them by index.
    return mzdy.select(QStringLiteral("SELECT * FROM epodani ORDER BY Pocitadlo"));
}

inline QStringList soubory(const QString &slozka)
{
    return QDir(slozka).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

} // namespace et
