/*
 * Checks the making of a new company at three levels: the input check, the folders and database
 * left on disk, and the dialog that uses both. The tests work in a tree that already holds the
 * company FIRMA24, so the listing of the data root is known beforehand. firma() supplies input
 * that is valid apart from the folder name, which lets a test vary the name alone, and obsah()
 * lists a folder so that stray entries show up.
 */
#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"
#include "service/company/new_company.h"
#include "service/company/new_company_form.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Compared whole with what the service returns, so a change of wording there has to be made here
// as well.
const QString Nazev = QStringLiteral("Název firmy musí být vyplněn.");
const QString Adresa = QStringLiteral("Adresa firmy musí být vyplněna.");
const QString Ico = QStringLiteral("IČO firmy musí být vyplněno.");
const QString Znaky = QStringLiteral("Složka firmy obsahuje nepovolené znaky.");
const QString Delka = QStringLiteral("Složka firmy mít alespoň 3 znaky.");
const QString Rok = QStringLiteral("Složka firmy musí končit rokem ve formátu RR.");

service::NovaFirma firma(const QString &slozka)
{
    return {QStringLiteral("Zemědělské družstvo"), {}, QStringLiteral("Dolní Lhota 123 45"),
            QStringLiteral("12345678"), QStringLiteral("cz123"), slozka};
}

// Hidden entries count too, so a leftover hidden file would fail a comparison. Sorting by name
// keeps the order repeatable.
QStringList obsah(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// GoogleTest builds a new fixture object for each test, so the tree is set up anew and no test
// sees folders made by another.
class NovaFirma : public ::testing::Test {
protected:
    void SetUp() override { tree.startAs(QStringLiteral("Firma")); }
    zt::CompanyTree tree{QStringLiteral("FIRMA24")};
};

TEST_F(NovaFirma, FolderNameRules)
{
    // The messages are listed in the order the check returns them, as string lists compare by
    // position. Years 10 and 39 pass while 09 and 40 fail. An empty name gives the length message
    // alone, but X1 gives both length and year.
    struct Pripad {
        const char *slozka;
        QStringList chyby;
    };
    const Pripad pripady[] = {
        {"Nová firma 24", {}},
        {"Žluťoučký kůň +-()@&# 39", {}},
        {"ÁÄČĎËÉĚÍŇÓÖŘŠŤÚÜŮÝŽ10", {}},
        {"  Firma 15  ", {}},
        {"a.24", {Znaky}},
        {"a_24", {Znaky}},
        {"a/24", {Znaky}},
        {"../24", {Znaky}},
        {"X1", {Delka, Rok}},
        {"7", {Delka, Rok}},
        {"", {Delka}},
        {"Firma09", {Rok}},
        {"Firma40", {Rok}},
        {"Firma 2A", {Rok}},
        {"firma24", {QStringLiteral("Složka firmy firma24 již existuje.")}},
        {" FIRMA24 ", {QStringLiteral("Složka firmy FIRMA24 již existuje.")}},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.slozka);
        // firma24 collides with FIRMA24, so existing folders are matched regardless of case. The
        // message quotes the name as typed, without the blanks around it.
        EXPECT_EQ(service::kontrola_zadani(firma(QString::fromUtf8(p.slozka)), tree.dataRoot()), p.chyby);
    }
}

TEST_F(NovaFirma, EmptyInputAndMissingRoot)
{
    EXPECT_EQ(service::kontrola_zadani({}, tree.dataRoot()), (QStringList{Nazev, Adresa, Ico, Delka}));
    const QString chybi = tree.home() + QStringLiteral("/nikde");
    EXPECT_EQ(service::kontrola_zadani(firma(QStringLiteral("Nova 24")), chybi),
              QStringList{QStringLiteral("Kořenová složka neexistuje.")});
    // Only the name and the address line 3 and IČO are required.
    service::NovaFirma f = firma(QStringLiteral("Nova 24"));
    f.dic.clear();
    EXPECT_TRUE(service::kontrola_zadani(f, tree.dataRoot()).isEmpty());
}

TEST_F(NovaFirma, CreatesAgendaFoldersAndCompanyData)
{
    service::NovaFirma f = firma(QStringLiteral("  Nová firma 24 "));
    f.adr1 = QStringLiteral("Zemědělské družstvo Dolní Lhota a okolí, a.s."); // cut to 30
    const QString dir = service::zalozFirmu(f, tree.dataRoot());
    EXPECT_EQ(dir, tree.dataRoot() + QStringLiteral("/Nová firma 24"));
    EXPECT_EQ(obsah(tree.dataRoot()), (QStringList{QStringLiteral("FIRMA24"), QStringLiteral("Nová firma 24")}));
    EXPECT_EQ(obsah(dir), (QStringList{QStringLiteral("Faktury"), QStringLiteral("Inv_maj"), QStringLiteral("Mzdy"),
                                       QStringLiteral("Ucet"), QStringLiteral("Zasoby"), QStringLiteral("Zvirata")}));

    db::Database ucet(dir + QStringLiteral("/Ucet"));
    const db::TableDef def = ucet.tableDef(QStringLiteral("Setup.db"));
    // Name and size are joined, so one comparison covers the fields, their widths and their order.
    QStringList pole;
    for (const db::FieldDef &p : def.fields)
        pole << QStringLiteral("%1:%2").arg(p.name).arg(p.size);
    EXPECT_EQ(pole, (QStringList{QStringLiteral("ADR1:30"), QStringLiteral("ADR2:30"), QStringLiteral("ADR3:30"),
                                 QStringLiteral("ICO:8"), QStringLiteral("DIC:14")}));
    EXPECT_TRUE(def.indexes.empty());
    const std::vector<db::Record> rows = ucet.select(QStringLiteral("select * from Setup"));
    ASSERT_EQ(rows.size(), 1u);
    // "Zemědělské družstvo " takes 20 characters and "Dolní " 6 more, so the 30 allowed end at
    // "Lhot". The lower-case adr1 also shows that a field is found whatever the case of its name.
    EXPECT_EQ(rows[0].value(QStringLiteral("adr1")).toString(), QStringLiteral("Zemědělské družstvo Dolní Lhot"));
    EXPECT_EQ(rows[0].value(QStringLiteral("ADR2")).toString(), QString());
    EXPECT_EQ(rows[0].value(QStringLiteral("ICO")).toString(), QStringLiteral("12345678"));
    EXPECT_EQ(rows[0].value(QStringLiteral("DIC")).toString(), QStringLiteral("CZ123"));
}

TEST_F(NovaFirma, RefusedNameCreatesNothing)
{
    // The listing taken here must be the same after each refusal. The home folder is listed as
    // well, because ../x24 points outside the data root.
    const QStringList pred = obsah(tree.dataRoot());
    for (const char *slozka : {"a.24", "X1", "Firma09", "../x24", "FIRMA24"}) {
        SCOPED_TRACE(slozka);
        EXPECT_THROW(service::zalozFirmu(firma(QString::fromUtf8(slozka)), tree.dataRoot()), db::Error);
        EXPECT_EQ(obsah(tree.dataRoot()), pred);
        EXPECT_EQ(obsah(tree.home()), (QStringList{QStringLiteral("DiradeDuzazav"), QStringLiteral("ZorvatData")}));
    }
}

TEST_F(NovaFirma, DialogChecksWhileTypingAndSaves)
{
    service::TForm2 form;
    form.show();
    auto *chyby = form.findChild<QPlainTextEdit *>(QStringLiteral("scChyby"));
    auto *ulozit = form.findChild<QAction *>(QStringLiteral("acUlozit"));
    // Showing the form already runs the check on the empty fields, one message to a line.
    EXPECT_EQ(chyby->toPlainText().split(QLatin1Char('\n')), (QStringList{Nazev, Adresa, Ico, Delka}));
    EXPECT_FALSE(ulozit->isEnabled());
    EXPECT_EQ(form.findChild<QLineEdit *>(QStringLiteral("scDataRoot"))->text(), tree.dataRoot());

    // Key events pass through the input handling of the field, which setText() would bypass.
    auto napis = [&](const char *box, const QString &text) {
        QTest::keyClicks(form.findChild<QLineEdit *>(QString::fromLatin1(box)), text);
    };
    napis("scAdr1", QStringLiteral("Druzstvo"));
    napis("scAdr3", QStringLiteral("Lhota"));
    napis("scIco", QStringLiteral("12ab34"));
    napis("scDic", QStringLiteral("cz1234"));
    napis("scFirma", QStringLiteral("Druzstvo 2"));
    // The letters of 12ab34 are dropped during typing, and the four digits left bring no message.
    EXPECT_EQ(form.findChild<QLineEdit *>(QStringLiteral("scIco"))->text(), QStringLiteral("1234"));
    EXPECT_EQ(form.findChild<QLineEdit *>(QStringLiteral("scDic"))->text(), QStringLiteral("CZ1234"));
    EXPECT_EQ(chyby->toPlainText(), Rok);
    EXPECT_FALSE(ulozit->isEnabled());
    // Typed after the 2, it completes "Druzstvo 24", so the year message goes and saving is
    // allowed.
    napis("scFirma", QStringLiteral("4"));
    EXPECT_TRUE(ulozit->isEnabled());
    EXPECT_FALSE(chyby->isVisible());

    // The busy cursor of the save is gone by the time it says it is done.
    bool kurzorPriHlaseni = true;
    // The flag starts as true, so the test also fails when no box appears. The lambda refers to
    // locals of this test, so the previous answerer has to be put back before they go out of
    // scope.
    const ui::BoxAnswerer puvodni = ui::setBoxAnswerer([&](const ui::BoxRequest &r) {
        kurzorPriHlaseni = QApplication::overrideCursor() != nullptr;
        EXPECT_EQ(r.text, QStringLiteral("Hotovo."));
        return QMessageBox::Ok;
    });
    ulozit->trigger();
    ui::setBoxAnswerer(puvodni);
    EXPECT_FALSE(kurzorPriHlaseni);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(form.isVisible());
    db::Database ucet(tree.dataRoot() + QStringLiteral("/Druzstvo 24/Ucet"));
    EXPECT_EQ(ucet.scalar(QStringLiteral("select DIC from Setup")).toString(), QStringLiteral("CZ1234"));
}

} // namespace
