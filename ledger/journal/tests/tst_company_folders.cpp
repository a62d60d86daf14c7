/*
 * Builds company folders on disk and checks which of them the company lists accept. firma() puts
 * an empty Setup table in a folder, and the lists go by the folder's name and by whether that
 * table lies in Ucet or in the older Firma. The lists are sorted before comparing, so their own
 * order is left open.
 */
#include "ledger/journal/company_folders.h"

#include "framework/testing/fixture.h"
#include "ledger/journal/setup.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

void firma(const QString &slozka)
{
    QDir().mkpath(slozka);
    db::Database(slozka).createTable(ledger::setupDef());
}

TEST(Firmy, CompanyFolderNames)
{
    // The passing names end in two digits with a letter or more in front: "24" has nothing before
    // them, "A2B" ends in a letter and "Firma" has no digits.
    const struct {
        const char *nazev;
        bool firma;
    } pripady[] = {{"FIRMA24", true}, {"X00", true}, {"Stara 18", true}, {"24", false},
                   {"A2B", false},    {"Firma", false}, {"", false}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(ledger::jeNazevFirmy(QString::fromUtf8(p.nazev)), p.firma);
    }
}

// The missing tables of a list in its order: all of them without a folder or without tables.
TEST(Firmy, MissingTablesOfAFolder)
{
    zt::CompanyTree tree;
    const QString ucet = tree.agenda(QStringLiteral("Ucet"));
    const QString bezTabulek = tree.dataRoot() + QStringLiteral("/Prazdna24/Ucet");
    QDir().mkpath(bezTabulek);
    firma(ucet);
    const QString setup = ledger::setupDef().name;
    // Setup stands between two missing tables, so the first case shows that the others keep their
    // order around the gap.
    const QStringList seznam{QStringLiteral("Uctovano"), setup, QStringLiteral("Vykony")};
    const struct {
        QString slozka;
        QStringList chybi;
    } pripady[] = {{ucet, {QStringLiteral("Uctovano"), QStringLiteral("Vykony")}},
                   {bezTabulek, seznam},
                   {tree.dataRoot() + QStringLiteral("/Nebyla24/Ucet"), seznam}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.slozka.toStdString());
        EXPECT_EQ(ledger::chybejiciTabulky(p.slozka, seznam), p.chybi);
    }
    // Asking for missing tables must not create a database in a folder that had none.
    EXPECT_FALSE(db::Database::existsIn(bezTabulek));
}

// A dot-named folder could never be opened as a company, so no chooser offers it.
TEST(Firmy, DotNamedAndEmptyFoldersAreNotListed)
{
    zt::CompanyTree tree;
    firma(tree.agenda(QStringLiteral("Ucet")));
    firma(tree.dataRoot() + QStringLiteral("/.skryta20/Ucet"));
    firma(tree.dataRoot() + QStringLiteral("/stara19/Firma"));
    tree.addCompany(QStringLiteral("Prazdna19"));

    QStringList firmy = ledger::nacti_firmy(tree.dataRoot());
    firmy.sort();
    // Names come back in upper case. A Setup table in the old Firma folder is enough here;
    // Prazdna19 is given none.
    EXPECT_EQ(firmy, (QStringList{QStringLiteral("FIRMA24"), QStringLiteral("STARA19")}));
}

// The common registers list only folders whose company data are in Ucet.
TEST(Firmy, CommonRegistersListOnlyCompaniesWithDataInUcet)
{
    zt::CompanyTree tree;
    firma(tree.agenda(QStringLiteral("Ucet")));
    // X1 has its data in Ucet and is still left out, because its name ends in a single digit.
    firma(tree.dataRoot() + QStringLiteral("/X1/Ucet"));
    firma(tree.dataRoot() + QStringLiteral("/ab12/Ucet"));
    firma(tree.dataRoot() + QStringLiteral("/stara19/Firma"));
    tree.addCompany(QStringLiteral("NOVA24"));

    QStringList firmy = ledger::nacti_firmy_uctu(tree.dataRoot());
    firmy.sort();
    EXPECT_EQ(firmy, (QStringList{QStringLiteral("AB12"), QStringLiteral("FIRMA24")}));
}

} // namespace
