/*
 * Drives the search form TForm32 over a tree with two company folders that both hold asset 77, one
 * row for 2023 and one for 2024. A test fills the form either through hledej, with a stub in place
 * of the dialog runner, or directly through Udelej_obsah_pro_nabidku. It then clicks buttons found
 * by object name. Results are read from the list, from the recorded message boxes, from the
 * documents captured in `tisky` and from the tables left in the open company's database.
 */
#include "assets/search/search_form.h"

#include "framework/testing/boxes.h"
#include "platform/report/report.h"
#include "search_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace assets;

namespace {

// FIRMA23 and FIRMA24 holding asset 77, FIRMA24 open; prints land in `tisky` instead of a preview.
class OknoHledani : public testing::Test {
protected:
    zt::CompanyTree tree;
    QString f23, f24;
    StavMajetku stav;
    std::vector<report::Document> tisky;
    // The handler in force before SetUp. TearDown puts it back, because the one installed here
    // captures `this` and must not outlive the fixture.
    report::Report::PreviewHandler puvodni;

    void SetUp() override
    {
        tree.startAs(QStringLiteral("Inv_maj"));
        f24 = st::slozka(tree.dataRoot(), QStringLiteral("FIRMA24"));
        f23 = st::slozka(tree.dataRoot(), QStringLiteral("FIRMA23"));
        st::zapis(f23, st::majetek(QStringLiteral("77"), 2023, 12000, 0, 3, 2022));
        Majetek m = st::majetek(QStringLiteral("77"), 2024, 12000, 1440, 3, 2022);
        m.radek[1] = QStringLiteral("Předáno dílně");
        st::zapis(f24, m);
        stav.firma.udaje = {QStringLiteral("ZD Podhůří a.s."), QStringLiteral("Polní 3"), QStringLiteral("Podhůří"),
                            QStringLiteral("87654321"), {}};
        stav.dir_inv_maj = f24 + QStringLiteral("/Inv_maj");
        puvodni = report::Report::setPreviewHandler([this](report::Report &r) { tisky.push_back(r.layout()); });
    }
    void TearDown() override { report::Report::setPreviewHandler(puvodni); }

    // Looks a widget up by type and object name among all descendants of the form, so the names
    // used in the tests must match the form's own.
    template <typename T>
    T *dite(TForm32 &f, const char *name)
    {
        return f.findChild<T *>(QString::fromLatin1(name));
    }
    // Lists tables beginning with IK, in either case, in the open company's folder. An empty list
    // after a print means that its work table was dropped.
    QStringList pracovniTabulky()
    {
        return db::Database(stav.dir_inv_maj).tables().filter(QRegularExpression(QStringLiteral("^IK"), QRegularExpression::CaseInsensitiveOption));
    }
};

TEST_F(OknoHledani, TheRegisterOpensTheListWithItsHeadingAndSmazatLeavesLinesOut)
{
    zt::Boxes boxes;
    TForm32 f;
    int ukazano = 0;
    // The stub runs where the dialog would be shown, so the title and label are checked at that
    // moment. It returns at once, and the widgets can be used after hledej ends. The previous
    // runner is kept and put back below.
    const ui::DialogRunner predtim = ui::setDialogRunner([&](QDialog &d) {
        ++ukazano;
        EXPECT_EQ(&d, &f);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Hledání jedné položky za více let"));
        EXPECT_EQ(dite<QLabel>(f, "Label2")->text(), QStringLiteral("IČ  77  -  Soustruh SV 18"));
        return 0;
    });
    f.hledej(stav, QStringLiteral("77"), QStringLiteral("Soustruh SV 18"));
    ui::setDialogRunner(predtim);
    EXPECT_EQ(ukazano, 1);
    EXPECT_TRUE(boxes.shown().empty());

    auto *list = dite<QListWidget>(f, "ListBox1");
    ASSERT_EQ(list->count(), 2);
    // Only the first 32 characters of the folder are compared; left() gives the whole path when it
    // is shorter.
    EXPECT_TRUE(list->item(0)->text().startsWith(f23.left(32)));
    EXPECT_TRUE(list->item(1)->text().startsWith(f24.left(32)));
    auto *smazat = dite<QPushButton>(f, "Button4");
    for (const char *b : {"Button2", "Button3", "Button4"})
        EXPECT_TRUE(dite<QPushButton>(f, b)->isEnabled()) << b;

    // No row has been selected yet, so the click must only give the message and leave both lines
    // in place.
    smazat->click();
    EXPECT_EQ(boxes.last(), QStringLiteral("Nevybrali jste žádnou položku pro vypuštění."));
    EXPECT_EQ(list->count(), 2);

    // FIRMA23 left out: the prints read FIRMA24 only.
    list->setCurrentRow(0);
    smazat->click();
    // The list row and the find behind it must go together: with row 0 removed, the one find left
    // is FIRMA24's.
    ASSERT_EQ(f.nalezy().size(), 1u);
    EXPECT_EQ(f.nalezy()[0].slozka, f24);
    dite<QPushButton>(f, "Button2")->click();
    ASSERT_EQ(tisky.size(), 1u);
    EXPECT_FALSE(tisky[0].allText().contains(QStringLiteral("2023")));
    EXPECT_TRUE(tisky[0].allText().contains(QStringLiteral("stav k 1.1.2024")));

    // Removing the last line must also disable the three buttons, as nothing is left to print or
    // leave out.
    list->setCurrentRow(0);
    smazat->click();
    EXPECT_EQ(list->count(), 0);
    for (const char *b : {"Button2", "Button3", "Button4"})
        EXPECT_FALSE(dite<QPushButton>(f, b)->isEnabled()) << b;

    // Opened again, the list is rebuilt.
    ui::setDialogRunner([](QDialog &) { return 0; });
    // The same form is used again. Both lines return, so leaving them out touched the form's list
    // and not the stored assets.
    f.hledej(stav, QStringLiteral("77"), QStringLiteral("Soustruh SV 18"));
    ui::setDialogRunner(predtim);
    EXPECT_EQ(list->count(), 2);
    EXPECT_TRUE(dite<QPushButton>(f, "Button2")->isEnabled());
}

TEST_F(OknoHledani, BothPrintsPreviewAndDropTheirWorkTable)
{
    zt::Boxes boxes;
    TForm32 f;
    // Fills the list without opening the dialog, so no dialog runner has to be replaced.
    f.Udelej_obsah_pro_nabidku(stav, QStringLiteral("77"));
    dite<QCheckBox>(f, "CheckBox1")->setChecked(true);
    dite<QPushButton>(f, "Button2")->click();
    dite<QPushButton>(f, "Button3")->click();
    // The streamed text is evaluated only when the expectation fails, so last() is not called on
    // an empty list of boxes.
    EXPECT_TRUE(boxes.shown().empty()) << boxes.last().toStdString();
    // ASSERT rather than EXPECT, because the lines below index both documents.
    ASSERT_EQ(tisky.size(), 2u);
    const QStringList mesicni = tisky[0].texts(0);
    for (const char *t : {"INVENTÁRNÍ  KARTA  S  MĚSÍČNÍMI  HODNOTAMI", "stav k 1.1.2024", "stav k 1.1.2023", "Poznámky:",
                          "Předáno dílně", "ZD Podhůří a.s."})
        EXPECT_TRUE(mesicni.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(tisky[1].texts(0).contains(QStringLiteral("INVENTÁRNÍ  KARTA  S  ROČNÍMI  DAŇOVÝMI  HODNOTAMI")));
    EXPECT_EQ(tisky[1].pages.front().size, QSizeF(280, 297));
    EXPECT_EQ(pracovniTabulky(), QStringList());
    for (const char *b : {"Button2", "Button3", "Button4"})
        EXPECT_TRUE(dite<QPushButton>(f, b)->isEnabled()) << b;
}

TEST_F(OknoHledani, AGoneRecordOrAMissingPreviewEndsThePrintWithoutAWorkTable)
{
    zt::Boxes boxes;
    TForm32 f;
    f.Udelej_obsah_pro_nabidku(stav, QStringLiteral("77"));

    // No preview window: the print fails with its message, the work table still goes.
    report::Report::setPreviewHandler(nullptr);
    dite<QPushButton>(f, "Button2")->click();
    EXPECT_EQ(boxes.last(), report::Report::noPreviewText());
    EXPECT_EQ(pracovniTabulky(), QStringList());
    // Captures prints again. Otherwise `tisky` would stay empty below whatever the buttons did,
    // and the check would prove nothing.
    report::Report::setPreviewHandler([this](report::Report &r) { tisky.push_back(r.layout()); });

    // The row goes after the list was filled, so the form still holds a find whose record no
    // longer exists.
    db::Database(f23 + QStringLiteral("/Inv_maj")).exec(QStringLiteral("DELETE FROM Him"));
    for (const char *b : {"Button2", "Button3"}) {
        SCOPED_TRACE(b);
        // Cleared for each button, so the exact comparison below sees one message and not the one
        // from the previous round.
        boxes.clear();
        dite<QPushButton>(f, b)->click();
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Chyba - nelze pokračovat !!!")});
        EXPECT_TRUE(tisky.empty());
        EXPECT_EQ(pracovniTabulky(), QStringList());
        EXPECT_TRUE(dite<QPushButton>(f, b)->isEnabled());
    }
}

TEST_F(OknoHledani, FoldersThatCannotBeSearchedAreNamedAfterTheSearch)
{
    const QString stara = tree.dataRoot() + QStringLiteral("/STARA21");
    mt::firma24(stara);
    QDir().mkpath(stara + QStringLiteral("/Inv_maj"));
    // This Him table has only a counter and a name. It lacks Inv_cislo, the column the asset
    // number is kept in.
    db::Database(stara + QStringLiteral("/Inv_maj"))
        .createTable(db::TableDef{QStringLiteral("Him"), {db::autoinc("Pocitadlo"), db::alpha("Nazev", 60)}, {}});
    zt::Boxes boxes;
    TForm32 f;
    f.Udelej_obsah_pro_nabidku(stav, QStringLiteral("77"));
    EXPECT_EQ(boxes.texts(),
              QStringList{QStringLiteral("Tyto firmy nebyly převedeny do nové verze a nebudou prohledány:\n\nSTARA21")});
    // The unusable folder is only reported; both finds from the other companies must still be
    // there.
    EXPECT_EQ(f.nalezy().size(), 2u);
}

} // namespace
