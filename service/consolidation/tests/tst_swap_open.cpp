// A program that opens the company while a receive holds it, at each moment of the receive.
#include "service/consolidation/exchange.h"

#include "framework/testing/fixture.h"
#include "platform/db/db.h"
#include "service/consolidation/tests/company_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <string>

using namespace service;

namespace {

QString kontrola(const QString &slozka)
{
    db::Database d(slozka);
    return d.select(QStringLiteral("PRAGMA integrity_check")).at(0).value(0).toString();
}

// It waits while the company is held, at the hold's start, halfway through the entries or just
// before the swap, and then writes into the received company: its tables stay whole and hold
// every document it reported saved. A refused open says why.
TEST(PrijemOtevirane, AProgramOpeningTheCompanyMeanwhileWritesIntoTheReceivedOne)
{
    zt::CompanyTree tree(QStringLiteral("FIRMA13"));
    const QString ucet = QFileInfo(tree.agenda(QStringLiteral("Ucet"))).canonicalFilePath();
    {
        db::Database d(ucet);
        d.createTable({QStringLiteral("Doklady"),
                       {{QStringLiteral("Cislo"), db::FieldType::Long, 0}, {QStringLiteral("Text"), db::FieldType::Memo, 0}},
                       {}});
        d.exec(QStringLiteral("INSERT INTO Doklady (Cislo, Text) VALUES (0, 'z archivu')"));
        db::Database mzdy(tree.agenda(QStringLiteral("Mzdy")));
        mzdy.createTable({QStringLiteral("Pokus"), {{QStringLiteral("Text"), db::FieldType::Alpha, 30}}, {}});
    }
    Moduly m;
    m.uc = m.mz = true;
    const QString zip = QDir(tree.home()).filePath(QStringLiteral("firma13.zip"));
    ASSERT_TRUE(zabalFirmu(tree.dataRoot(), QStringLiteral("FIRMA13"), m, zip));
    // The last one in a company nobody opened since its last receive: no lock file in it yet.
    const struct {
        const char *moment;
        bool zamek;
    } pripady[] = {{"drzeni", true}, {"rozbaleni", true}, {"vymena", true}, {"drzeni", false}};
    for (const auto &[moment, zamek] : pripady) {
        SCOPED_TRACE(std::string(moment) + (zamek ? "" : ", no lock file"));
        if (!zamek) {
            ASSERT_TRUE(QFile::remove(QDir(ucet).filePath(db::Database::lockFileName())));
        }
        std::optional<Pisar> pisar;
        bool ceka = false;
        KrokyRozbaleni kroky;
        kroky.predKrokem = [&](const QString &krok) {
            if (krok == QLatin1String(moment)) {
                pisar.emplace(ucet);
                ceka = pisar->ceka();
            }
        };
        const io::Status s = rozbalArchiv(zip, tree.companyDir(), {}, kroky);
        ASSERT_TRUE(s) << s.error().toStdString();
        ASSERT_TRUE(pisar && ceka) << "the second program waited for the hold";
        // Enough documents for the log to be checkpointed more than once.
        ASSERT_TRUE(pisar->zapsal(1500));
        const int zapsano = pisar->skonci();
        if (!pisar->chyba().isEmpty()) {
            EXPECT_EQ(pisar->chyba(), QStringLiteral("Tabulky ve složce %1 právě nahrazuje jiný program.").arg(ucet));
            EXPECT_EQ(zapsano, 0);
        }
        EXPECT_EQ(kontrola(ucet), QStringLiteral("ok"));
        db::Database d(ucet);
        EXPECT_EQ(d.rowCount(QStringLiteral("Doklady")), 1 + zapsano) << "every document reported saved is there";
    }
}

} // namespace
