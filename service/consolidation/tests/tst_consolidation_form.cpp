/*
 * Drives the consolidation form through its widgets: each test finds them by object name, fills
 * them, and in the send, receive and consolidate tests runs an action and compares the raised
 * message boxes with the expected Czech text. The fixture builds a company tree and a box recorder
 * before the form, so the form works on that tree and its questions get scripted answers. Those
 * tests also check that the tabs or the action are enabled after the run.
 */
#include "service/consolidation/consolidation_form.h"

#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "platform/db/db.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace service;

namespace {

template <typename T>
T *dite(QWidget &w, const char *jmeno)
{
    // The expectation prints the name before a caller uses the result, so a renamed widget or a
    // wrong type shows up by name.
    T *c = w.findChild<T *>(QString::fromLatin1(jmeno));
    EXPECT_TRUE(c) << jmeno;
    return c;
}

class OknoKonsolidace : public ::testing::Test {
protected:
    OknoKonsolidace()
        : okno(nullptr, QDir(tree.programRoot()).filePath(QStringLiteral("Plus/Zorvat.ini")), tree.dataRoot(),
               QDir(tree.home()).filePath(QStringLiteral("klic")))
    {
        okno.FormShow();
    }
    // Declaration order matters: okno is built from paths that tree supplies, so tree has to come
    // first, and it outlives the form on destruction.
    zt::CompanyTree tree;
    zt::Boxes boxes;
    TFKonsolidace okno;
};

// A send that fails says why, gives the window back and leaves no archive in the temporary folder.
TEST_F(OknoKonsolidace, AFailedSendSaysWhyWithoutHotovoAndGivesTheWindowBack)
{
    const QString temp = QDir(tree.home()).filePath(QStringLiteral("Temp"));
    const struct {
        QString hostitel, zprava;
    } pripady[] = {
        {QString(), QStringLiteral("Přenos na FTP server se nezdařil !!! Na záložce „Nastavení“ není zadán hostitel FTP serveru.")},
        {QStringLiteral("127.0.0.1"), QStringLiteral("Přenos na FTP server se nezdařil !!! Server 127.0.0.1 neodpovídá nebo nepřijal "
                                                     "uživatele a heslo ze záložky „Nastavení“.")},
    };
    // Both cases run on one form, so the second also proves that the first failure left it usable.
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.hostitel.toStdString());
        boxes.clear();
        dite<QLineEdit>(okno, "scHostitel")->setText(p.hostitel);
        dite<QLineEdit>(okno, "scOdeslatData")->setText(tree.company());
        dite<QLineEdit>(okno, "scDocasna")->setText(temp);
        dite<QCheckBox>(okno, "cbUc")->setChecked(true);
        okno.acOdeslatExecute();
        // Comparing the whole list proves that one box came up and that no "Hotovo" followed it.
        EXPECT_EQ(boxes.texts(), QStringList{p.zprava});
        EXPECT_TRUE(dite<QTabWidget>(okno, "PageControl1")->isEnabled());
        EXPECT_TRUE(dite<QAction>(okno, "acOdeslat")->isEnabled());
        EXPECT_TRUE(QDir(temp).entryList({QStringLiteral("*.zip")}, QDir::Files).isEmpty());
    }
}

// "Přihrát" into a folder that holds a company asks first, naming the folder; No changes nothing
// and fetches nothing, Yes goes on to the server. Empty boxes are named.
TEST_F(OknoKonsolidace, AReceiveIntoACompanyAsksFirstAndEmptyBoxesAreNamed)
{
    {
        // The inner scope closes the database before the first fingerprint, so files touched by
        // closing do not count as a change.
        db::Database d(tree.agenda(QStringLiteral("Ucet")));
        d.createTable({QStringLiteral("Pokus"), {{QStringLiteral("Text"), db::FieldType::Alpha, 30}}, {}});
        d.exec(QStringLiteral("INSERT INTO Pokus (Text) VALUES ('novejsi zaznam')"));
    }
    // Gives one entry per file, its path and its bytes in hex, so an added, removed or altered
    // file changes the list. Sorting is needed because QDirIterator promises no order.
    const auto otisk = [&] {
        QStringList v;
        QDirIterator it(tree.companyDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            v << f + QLatin1Char(' ') + QString::fromLatin1(zt::readFile(f).toHex());
        }
        v.sort();
        return v;
    };
    const QStringList pred = otisk();
    dite<QLineEdit>(okno, "scHostitel")->setText(QStringLiteral("127.0.0.1"));
    dite<QLineEdit>(okno, "scDocasna")->setText(QDir(tree.home()).filePath(QStringLiteral("Temp")));
    dite<QPlainTextEdit>(okno, "scPrihratZip")->setPlainText(QStringLiteral("firma24.zip"));
    dite<QPlainTextEdit>(okno, "scPrihratData")->setPlainText(tree.companyDir());
    const QString otazka = QStringLiteral("Ve složce %1 je již firma. Archiv firma24.zip ji nahradí celou, i se záznamy pořízenými "
                                          "po jeho odeslání. Firmu nahradit?")
                               .arg(QDir::toNativeSeparators(tree.companyDir()));
    // The answer is set beforehand because the question comes up inside acPrihratExecute.
    boxes.no();
    okno.acPrihratExecute();
    // A single box also shows that No ended the run before connecting; with Yes, below, a failed
    // connection adds a second one.
    EXPECT_EQ(boxes.texts(), QStringList{otazka});
    EXPECT_EQ(boxes.shown().front().kind, ui::BoxKind::Question);
    EXPECT_EQ(otisk(), pred);
    EXPECT_TRUE(dite<QAction>(okno, "acPrihrat")->isEnabled());

    boxes.clear();
    boxes.yes();
    okno.acPrihratExecute();
    EXPECT_EQ(boxes.texts(), (QStringList{otazka, QStringLiteral("Připojení na FTP server se nezdařilo !!!")}));
    EXPECT_EQ(otisk(), pred);

    boxes.clear();
    // A lone line break has to count as an empty box, just like the cleared one below.
    dite<QPlainTextEdit>(okno, "scPrihratZip")->setPlainText(QStringLiteral("\n"));
    dite<QPlainTextEdit>(okno, "scPrihratData")->clear();
    okno.acPrihratExecute();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Není co přihrát: pole „Ze ZIP souboru“ a „Do složky s daty“ jsou prázdná.")});
    EXPECT_TRUE(dite<QTabWidget>(okno, "PageControl1")->isEnabled());
}

TEST_F(OknoKonsolidace, AnEmptyListIsRefusedBeforeAnyQuestion)
{
    // The box is not literally empty: a list of blank lines must be refused too.
    dite<QPlainTextEdit>(okno, "scFirmy")->setPlainText(QStringLiteral("\n"));
    okno.acKonsolidovatExecute();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Seznam konsolidovaných firem je prázdný.")});
    EXPECT_TRUE(dite<QAction>(okno, "acKonsolidovat")->isEnabled());
}

TEST_F(OknoKonsolidace, FolderWithPodTakesPayrollAway)
{
    auto *mz = dite<QCheckBox>(okno, "cbMz");
    auto *slozka = dite<QLineEdit>(okno, "scOdeslatData");
    // The form has to react to text set by code, and the tick must return together with the
    // enabled state once the name no longer ends in POD.
    slozka->setText(QStringLiteral("FIRMA13POD"));
    EXPECT_FALSE(mz->isChecked());
    EXPECT_FALSE(mz->isEnabled());
    slozka->setText(QStringLiteral("FIRMA13"));
    EXPECT_TRUE(mz->isChecked());
    EXPECT_TRUE(mz->isEnabled());
    EXPECT_EQ(dite<QCheckBox>(okno, "cbZv")->text(), QStringLiteral("Zvířata"));
}

} // namespace
