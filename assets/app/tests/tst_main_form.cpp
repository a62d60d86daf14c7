/*
 * Drives the real main window through its actions and reads the results from message boxes,
 * control files and tables. The window opens the stored company while it is being constructed, so
 * each test prepares the company and the settings key before calling spust(). Boxes are collected
 * and dialogs answered by code, so nothing waits for a user. The active company, the window
 * registry and the dialog runner outlive a window and have to be put back.
 */
#include "assets/app/main_form.h"

#include "assetsfixture.h"
#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "framework/ui/window_registry.h"
#include "platform/ui/modal.h"
#include "ledger/journal/company_folders.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace assets;

namespace {

// An action added to the window belongs here too, or the test without a company will not cover it.
const QStringList kAkce{"acDmAktualizace",    "acDmZuctovani", "acDmTisk",       "acDdmMistnosti",
                        "acDdmOsobySkupiny",  "acDdmAktualizace", "acDdmTisk",   "acDdmVybery",
                        "acInventurniSoupis", "acRocniPrevody", "acPrevodHim2Dhim"};

class HlavniOkno : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    void TearDown() override { framework::nastavAktivniFirmu(QString()); }
    // Each call makes a new window and therefore a new opening.
    std::unique_ptr<TForm1> spust() { return std::make_unique<TForm1>(tree.programRoot() + QStringLiteral("/Inv_maj")); }
    static QString popisek(TForm1 &f) { return f.findChild<QLabel *>(QStringLiteral("lbFirma"))->text(); }
    QString ridHim() const { return tree.agenda(QStringLiteral("Inv_maj")) + QStringLiteral("/rid_HIM.idx"); }
};

TEST_F(HlavniOkno, StartOpensTheStoredCompanyAndClosingRewritesTheControlFile)
{
    mt::firma24(tree.companyDir());
    mt::zvolFirmu(tree, QStringLiteral("FIRMA24"));
    zt::Boxes boxes;
    auto f = spust();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(f->konecPozadovan());
    EXPECT_EQ(popisek(*f), QStringLiteral("ZD Podhůří a.s.  |  2024  |  FIRMA24"));
    EXPECT_TRUE(ledger::maTabulku(tree.agenda(QStringLiteral("Inv_maj")), QStringLiteral("Skupiny")));
    EXPECT_EQ(zt::readFile(ridHim()), QByteArray("\x01\x43\x01\x00", 4));

    // Closing writes the record in memory, also when nothing changed.
    QFile::remove(ridHim());
    // The window is shown first, as otherwise its being invisible after the action would prove
    // nothing.
    f->show();
    f->akce(QStringLiteral("acKonec"))->trigger();
    EXPECT_FALSE(f->isVisible());
    // The file was deleted above, so its return shows that it was written from memory.
    EXPECT_EQ(zt::readFile(ridHim()), QByteArray("\x01\x43\x01\x00", 4));

    // A changed record reaches the file at close.
    auto druhe = spust();
    druhe->stav().rid_him.stroj_do_kalkulaci = true;
    // Two fields are changed in memory, and two of the four bytes differ from the untouched
    // record.
    druhe->stav().rid_him.disk_ucetnictvi.clear();
    druhe->close();
    EXPECT_EQ(zt::readFile(ridHim()), QByteArray("\x00\x43\x01\x01", 4));
}

TEST_F(HlavniOkno, OnlyCompaniesAreOfferedAndNothingRunsUntilOneIsPicked)
{
    // X24 is a bare folder, while A1 gets full company data and still must not be offered. Only
    // abc23 qualifies, and it is listed in capitals.
    QDir().mkpath(tree.dataRoot() + QStringLiteral("/X24/Ucet"));
    mt::firma24(tree.addCompany(QStringLiteral("A1")));
    mt::firma24(tree.addCompany(QStringLiteral("abc23")));
    // The stored key is a path out of the data folder, so the start has to end without a company.
    mt::zvolFirmu(tree, QStringLiteral("../X24"));
    zt::Boxes boxes;
    auto f = spust();
    EXPECT_FALSE(f->stav().maFirmu());
    EXPECT_EQ(popisek(*f), QStringLiteral("Vyber firmu --->"));

    f->Button1Click();
    auto *combo = f->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    // A hard assertion, because the next line reads the first item.
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("ABC23"));
    EXPECT_EQ(combo->maxVisibleItems(), 30);
    // Earlier boxes are dropped so that only the answers of the actions are compared.
    boxes.clear();
    for (const QString &a : kAkce) {
        SCOPED_TRACE(a.toStdString());
        f->akce(a)->trigger();
    }
    // Eleven actions must give eleven equal messages, one each.
    EXPECT_EQ(boxes.texts(), QStringList(QList<QString>(kAkce.size(), QStringLiteral("Nejdříve vyberte firmu."))));

    f->show();
    f->akce(QStringLiteral("acKonec"))->trigger();
    EXPECT_FALSE(f->isVisible());
    // Closing with no company open must not leave a control file anywhere, whether the folder is a
    // company or not.
    for (const QString &firma : {QStringLiteral("X24"), QStringLiteral("abc23"), QStringLiteral("FIRMA24")})
        EXPECT_FALSE(QFile::exists(tree.dataRoot() + QLatin1Char('/') + firma + QStringLiteral("/Inv_maj/rid_HIM.idx")))
            << firma.toStdString();
}

TEST_F(HlavniOkno, ChangingCompanyLeavesNoneOpenAndWritesNoControlFile)
{
    mt::firma24(tree.companyDir());
    mt::zvolFirmu(tree, QStringLiteral("FIRMA24"));
    zt::Boxes boxes;
    auto f = spust();
    ASSERT_TRUE(f->stav().maFirmu());
    // Removed while the company is still open, so that its absence after closing proves nothing
    // was written.
    QFile::remove(ridHim());
    f->Button1Click();
    auto *combo = f->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    // The company just left stays preselected in the list, although it is no longer active.
    EXPECT_EQ(combo->currentText(), QStringLiteral("FIRMA24"));
    EXPECT_TRUE(framework::globals().AktivniFirma.isEmpty());
    f->close();
    EXPECT_FALSE(QFile::exists(ridHim()));

    // Picking writes the key and opens the company; a registered window gets it.
    framework::Firma otevrena;
    // This registry hands over the company alone, so the call passes through the second branch of
    // oknoAkce. The function refers to a local variable and must not stay registered after the
    // test.
    framework::registerWindow(QStringLiteral("acDmAktualizace"),
                              [&](QWidget *, const framework::Firma &firma) { otevrena = firma; });
    auto g = spust();
    g->Button1Click();
    combo = g->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    combo->setCurrentIndex(combo->findText(QStringLiteral("FIRMA24")));
    // The handler is called directly, in place of a user's pick.
    g->ComboBox1Change();
    // The choice is stored, so the next start would open the same company.
    EXPECT_EQ(framework::cti_ini_text(tree.zorvatIni(), QStringLiteral("Firma"), QStringLiteral("ma"), {}),
              QStringLiteral("FIRMA24"));
    g->akce(QStringLiteral("acDmAktualizace"))->trigger();
    EXPECT_EQ(otevrena.hlavicka, QStringLiteral("ZD Podhůří a.s.  |  2024  |  FIRMA24"));
    boxes.clear();
    // This test registers nothing for printing, so the fallback message is expected.
    g->akce(QStringLiteral("acDmTisk"))->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Tato funkce zatím není k dispozici.")});
    // An empty function takes the registration back.
    framework::registerWindow(QStringLiteral("acDmAktualizace"), {});
}

TEST_F(HlavniOkno, MissingPerformancesEndTheProgramWithNoAssetTable)
{
    mt::firma24(tree.companyDir(), {true, true, false});
    mt::zvolFirmu(tree, QStringLiteral("FIRMA24"));
    zt::Boxes boxes;
    auto f = spust();
    // Construction still completes; the wish to end is only a flag for whoever runs the window.
    EXPECT_TRUE(f->konecPozadovan());
    EXPECT_FALSE(f->stav().maFirmu());
    ASSERT_EQ(boxes.shown().size(), 1u);
    // Only the end is compared, which leaves out the folder path that depends on the tree.
    EXPECT_TRUE(boxes.last().endsWith(QStringLiteral(":\n- \"VYKONY.DB\"\n\nVe zpracování nelze pokračovat.")))
        << boxes.last().toStdString();
    EXPECT_TRUE(db::Database(tree.agenda(QStringLiteral("Inv_maj"))).tables().isEmpty());
}

TEST_F(HlavniOkno, TransferAsksForThePasswordAndRunsOnlyWithTheRightOne)
{
    mt::firma24(tree.companyDir());
    mt::zvolFirmu(tree, QStringLiteral("FIRMA24"));
    zt::Boxes boxes;
    auto f = spust();
    ASSERT_TRUE(f->stav().maFirmu());
    // A connection of the test's own, used beside the window's to add assets and count rows.
    db::Database d(f->stav().dir_inv_maj);
    // Each call adds one row that qualifies for the transfer: group 22 and a price of 900, below
    // the limit of 40000.
    const auto majetek = [&] {
        d.query(QStringLiteral("INSERT INTO Him (Inv_cislo, Ucetni_skupina, Vstupni_cena_ucetni_11) VALUES ('A', 22, 900)"))
            .exec();
    };
    majetek();

    // Each dialog gets its texts typed and is accepted, or cancelled when none are queued.
    QList<QStringList> zadani;
    // Replaces the modal run of dialogs. The former runner is kept and restored at the end, since
    // this one refers to local variables.
    const ui::DialogRunner puvodni = ui::setDialogRunner([&](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("zadání hesla"));
        if (zadani.isEmpty())
            return int(QDialog::Rejected);
        const QStringList texty = zadani.takeFirst();
        // edZnovu is null when only one field is shown; the loop touches just as many fields as
        // there are texts.
        QList<QLineEdit *> pole{dialog.findChild<QLineEdit *>(QStringLiteral("edHeslo")),
                                dialog.findChild<QLineEdit *>(QStringLiteral("edZnovu"))};
        for (int i = 0; i < texty.size(); ++i) {
            EXPECT_EQ(pole[i]->echoMode(), QLineEdit::Password);
            pole[i]->setText(texty[i]);
        }
        return int(QDialog::Accepted);
    });
    // An empty list queues nothing, so the dialog is cancelled; a list holding one empty string is
    // accepted with an empty password.
    const auto prevod = [&](QStringList texty) {
        if (!texty.isEmpty())
            zadani << texty;
        boxes.clear();
        f->akce(QStringLiteral("acPrevodHim2Dhim"))->trigger();
        return boxes.texts();
    };

    // First use: a refused new password stores nothing and moves nothing.
    EXPECT_EQ(prevod({QStringLiteral("krátk"), QStringLiteral("krátk")}).size(), 1);
    EXPECT_EQ(d.rowCount(QStringLiteral("Dhim")), 0);
    // The accepted password is stored and the transfer runs in the same action.
    EXPECT_EQ(prevod({QStringLiteral("spravne"), QStringLiteral("spravne")}), QStringList{QStringLiteral("Hotovo")});
    EXPECT_EQ(d.rowCount(QStringLiteral("Dhim")), 1);
    EXPECT_EQ(d.rowCount(QStringLiteral("Him")), 0);

    // A fresh asset that qualifies, so a transfer let through by mistake would change both row
    // counts.
    majetek();
    // A wrong password, an empty one and a cancelled dialog must all give the same answer.
    for (const QStringList &spatne : {QStringList{QStringLiteral("spatne")}, QStringList{QString()}, QStringList{}}) {
        SCOPED_TRACE(spatne.value(0, QStringLiteral("cancelled")).toStdString());
        EXPECT_EQ(prevod(spatne), QStringList{QStringLiteral("Chybné heslo")});
        EXPECT_EQ(d.rowCount(QStringLiteral("Him")), 1);
        EXPECT_EQ(d.rowCount(QStringLiteral("Dhim")), 1);
    }
    // The password stored at first use is still valid after the failed tries, and the waiting
    // asset becomes the second row in Dhim.
    EXPECT_EQ(prevod({QStringLiteral("spravne")}), QStringList{QStringLiteral("Hotovo")});
    EXPECT_EQ(d.rowCount(QStringLiteral("Dhim")), 2);
    ui::setDialogRunner(puvodni);
}

} // namespace
