/*
 * Gives each upgrade test a company tree of its own with the steps registered, and helpers that
 * fill and read its databases by folder. SetUp makes the company active and then registers the
 * steps; TearDown clears the registry, which is shared and would otherwise carry over into the
 * next test.
 */
#pragma once
// An old company for the upgrade tests: tables in their old layouts, rows by field name, and the
// real steps of every folder registered.
#include "assets/tables/upgrade_steps.h"
#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "framework/upgrade/step_registry.h"
#include "ledger/upgrade/upgrade_steps.h"
#include "payroll/tables/upgrade_steps.h"
#include "platform/db/db.h"
#include "platform/db/definitions.h"

#include <QVariantMap>

#include <gtest/gtest.h>

namespace zt_upgrade {

// Pocitadlo becomes the primary key of every table made here, so the fields must include it. Rows
// may leave it out when it is an autoinc field.
inline void tabulka(const QString &folder, const QString &name, const std::vector<db::FieldDef> &fields,
                    const std::vector<QVariantMap> &rows = {})
{
    db::Database d(folder);
    d.createTable({name, fields, {db::primaryIndex({QStringLiteral("Pocitadlo")})}});
    for (const QVariantMap &row : rows) {
        QStringList cols, binds;
        // Column list and placeholders come from the same keys, so they always match: Adr1 gives
        // the column Adr1 and the placeholder :Adr1, and the row itself supplies the values.
        for (auto it = row.begin(); it != row.end(); ++it) {
            cols << it.key();
            binds << QLatin1Char(':') + it.key();
        }
        d.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(name, cols.join(QLatin1Char(',')), binds.join(QLatin1Char(','))),
               row);
    }
}

inline std::vector<db::Record> radky(const QString &folder, const QString &sql)
{
    db::Database d(folder);
    return d.select(sql);
}

class StaraFirma : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.startAs(QStringLiteral("Ucet"));
        framework::nastavAktivniFirmu(tree.company());
        // The steps as the ledger runs them: every folder's share.
        framework::upgrade::zrusRegistrace();
        ledger::registrujKrokyAktualizace();
        payroll::tabulky::registrujKrokyAktualizace();
        assets::tabulky::registrujKrokyAktualizace();
    }
    void TearDown() override { framework::upgrade::zrusRegistrace(); }
    QString ucet() const { return tree.agenda(QStringLiteral("Ucet")); }
    QString mzdy() const { return tree.agenda(QStringLiteral("Mzdy")); }
    QString invMaj() const { return tree.agenda(QStringLiteral("Inv_maj")); }
    QString dataIni() const { return framework::globals().DataIni; }
    // -1 means that no version is recorded, as in a company that was never upgraded.
    int verze() const { return framework::cti_ini_cislo(dataIni(), QStringLiteral("Update"), QStringLiteral("VerzeDatBDE"), -1); }
    void nastavVerzi(int v) const { framework::zapis_ini_cislo(dataIni(), QStringLiteral("Update"), QStringLiteral("VerzeDatBDE"), v); }

    zt::CompanyTree tree;
    zt::Boxes boxes;
};

} // namespace zt_upgrade
