/*
 * Gives each test a fresh company tree and an export database on a private server, then lets it
 * run the export and look at the result. Tests fill source tables, call spust with the boxes to
 * tick, and check the target through pocet and radky, which read over the separate connection cil.
 */
#pragma once
// A company tree FIRMA23 beside a private Firebird server holding a new export database.
#include "service/export/export_run.h"
#include "service/export/testing/company_fill.h"

#include "framework/testing/fixture.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "platform/fb/testing/private_server.h"

#include <gtest/gtest.h>

namespace exporttest {

class ExportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT leaves SetUp at once, and GoogleTest then skips the test body, so no
        // test runs with cil or ucet still null.
        ASSERT_TRUE(server.error().isEmpty()) << server.error().toStdString();
        soubor = server.file(QStringLiteral("zorvat.fdb"));
        const io::Status s = service::exportdat::zalozDatabazi(soubor, server.settings());
        ASSERT_TRUE(s) << s.error().toStdString();
        cil = fb::Database::attach(server.settings(), soubor);
        ucet = std::make_unique<db::Database>(strom.agenda(QStringLiteral("Ucet")));
        ledger::zaloz_firmu(*ucet);
    }

    io::Status spust(const QStringList &boxy, const service::exportdat::Hlaseni &h = {})
    {
        service::exportdat::ParametryExportu p;
        p.slozka = strom.companyDir();
        p.soubor = soubor;
        p.zaskrtnute = QSet<QString>(boxy.begin(), boxy.end());
        return service::exportdat::spustExport(p, server.settings(), h);
    }

    int pocet(const QString &tabulka)
    {
        return fb::scalar(*cil, QStringLiteral("select count(*) from ") + tabulka).toInt();
    }

    // The rows of a select as lists of values.
    std::vector<QVariantList> radky(const QString &sql)
    {
        // Starts a new transaction on each call, after any earlier spust has finished.
        std::vector<QVariantList> out;
        fb::Transaction tr(*cil);
        fb::Statement st(*cil, tr, sql);
        st.execute();
        while (st.next()) {
            QVariantList r;
            for (int i = 0; i < st.columnCount(); ++i)
                r << st.value(i);
            out.push_back(r);
        }
        return out;
    }

    zt::CompanyTree strom{QStringLiteral("FIRMA23")};
    // Declared before cil because members are destroyed in reverse order: the connection goes
    // before its server.
    fb::testing::PrivateServer server;
    QString soubor;
    std::unique_ptr<fb::Database> cil;
    std::unique_ptr<db::Database> ucet;
};

} // namespace exporttest
