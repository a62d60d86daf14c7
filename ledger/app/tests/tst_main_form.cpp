/*
 * Drives the main window as a user would: it starts with or without a remembered company, picks
 * one, triggers actions and answers dialogs. The remembered company is the key "uc" in section
 * "Firma" of the program's ini file; zvolFirmu writes it, and the TForm1 constructor opens that
 * company, so the key, the data and the prepared answers must be in place before spust. zt::Boxes
 * collects the messages and Dialogy stands in for the user in modal dialogs, so that no test waits
 * for input. Outcomes are read from the window, its stav(), the global active company and the
 * files on disk.
 */
#include "ledger/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/forms/tkledit.h"
#include "framework/store/value_store.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "framework/ui/window_registry.h"
#include "ledger/app/company_opening.h"
#include "ledger/app/ledger_state.h"
#include "ledger/journal/control.h"
#include "ledger/registers/basic_parameters_form.h"
#include "ledgerfixture.h"
#include "platform/io/inifile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace ledger;

namespace {
// A file that cannot be opened hashes like an empty one, so equal hashes say something only about
// a file known to exist, such as rid_ucet.idx after a successful opening.
QByteArray hash(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Answers modal dialogs: the callback drives the dialog and returns its result.
struct Dialogy {
    // The runner is global to the program. The previous one is kept and put back by the
    // destructor, so the object must live across the trigger that opens the dialog, and nested
    // uses undo themselves in reverse order.
    explicit Dialogy(std::function<int(QDialog &)> f) { m_old = ui::setDialogRunner(std::move(f)); }
    ~Dialogy() { ui::setDialogRunner(m_old); }
    ui::DialogRunner m_old;
};
} // namespace

class HlavniOkno : public lt::OtevrenaFirma {
protected:
    // Takes effect at the next spust; a window that already exists has read the key in its
    // constructor.
    void zvolFirmu(const QString &firma)
    {
        io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("Firma"), QStringLiteral("uc"), firma);
    }
    std::unique_ptr<TForm1> spust() { return std::make_unique<TForm1>(tree.programRoot() + QStringLiteral("/Ucet")); }
    static QString popisek(TForm1 &f) { return f.findChild<QLabel *>(QStringLiteral("lbFirma"))->text(); }
};

TEST_F(HlavniOkno, WithoutCompanyOnlyUntaggedActionsRun)
{
    zt::Boxes boxes;
    auto f = spust();
    EXPECT_EQ(popisek(*f), QStringLiteral("Vyber firmu --->"));
    // These actions need a company, so the one message is the whole outcome: the list comparison
    // would also catch a second box or a message from the action itself.
    for (const char *a : {"acZakladniParametry", "acMesicniUctovani", "acProhlizeni", "acUpravitFirmu", "acObratovaPredvaha"}) {
        SCOPED_TRACE(a);
        boxes.clear();
        f->akce(QString::fromLatin1(a))->trigger();
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nejdříve vyberte firmu.")});
    }
    // The chart of accounts opens without a company. The runner counts the dialogs, and rejecting
    // at once ends the action without saving anything.
    int otevreno = 0;
    Dialogy d([&](QDialog &) {
        ++otevreno;
        return int(QDialog::Rejected);
    });
    boxes.clear();
    f->akce(QStringLiteral("acUcetniRozvrh"))->trigger();
    EXPECT_EQ(otevreno, 1);
    // This action also gets past the company check and stops at its own test for the year's
    // statements. Since the boxes were cleared before the chart of accounts ran, the single text
    // also proves that the chart action showed no message.
    f->akce(QStringLiteral("acPodnikoveVykazy"))->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nenalezen soubor výkazů pro tento rok.")});
}

// A fresh installation: the root is made at start, and "Změnit" over no company says where one
// comes from instead of leaving an empty list with "Změnit" disabled.
TEST_F(HlavniOkno, FreshInstallationWithoutDataRoot)
{
    const QString root = tree.home() + QStringLiteral("/Nova instalace/ZorvatData");
    io::IniFile(tree.zorvatIni()).writeString(QStringLiteral("data"), QStringLiteral("root"), root);
    zt::Boxes boxes;
    auto f = spust();
    EXPECT_TRUE(QFileInfo(root).isDir());
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
    auto *zmenit = f->findChild<QPushButton *>(QStringLiteral("SpeedButton33"));
    zmenit->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nebyla nalezena žádná firma. Novou firmu založíte v obslužném "
                                                        "programu tlačítkem „Založit novou firmu“.")});
    // With nothing to list, the button must stay usable and the list hidden; otherwise the user
    // could not try again after founding a company. When there are companies to list, the button
    // is disabled until one is picked.
    EXPECT_TRUE(zmenit->isEnabled());
    EXPECT_TRUE(f->findChild<QComboBox *>(QStringLiteral("ComboBox1"))->isHidden());
    EXPECT_EQ(popisek(*f), QStringLiteral("Vyber firmu --->"));
}

TEST_F(HlavniOkno, ChoosingACompanyOpensItAndRemembersIt)
{
    // Neither folder may show up in the list: ABC has no year in its name and X24 has no company
    // data, which leaves FIRMA24 as the single entry.
    tree.addCompany(QStringLiteral("ABC"));
    tree.addCompany(QStringLiteral("X24"));
    zt::Boxes boxes;
    auto f = spust();
    f->SpeedButton33Click();
    auto *combo = f->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("FIRMA24"));
    EXPECT_FALSE(f->findChild<QPushButton *>(QStringLiteral("SpeedButton33"))->isEnabled());
    // For QComboBox, setting the index from code is not a user's choice and emits no activated
    // signal, so the test calls the handler itself to make the pick.
    combo->setCurrentIndex(0);
    boxes.yes(); // no rates stored: the legal ones of 2024 are offered... or already agree
    f->ComboBox1Change();
    EXPECT_EQ(f->stav().firma.rok, 2024);
    EXPECT_EQ(popisek(*f), QStringLiteral("Pila Horní Dolní s.r.o.  |  2024  |  FIRMA24"));
    EXPECT_EQ(io::IniFile(tree.zorvatIni()).readString(QStringLiteral("Firma"), QStringLiteral("uc")), QStringLiteral("FIRMA24"));
    EXPECT_TRUE(f->findChild<QPushButton *>(QStringLiteral("SpeedButton33"))->isEnabled());

    // "Změnit" and no pick: no company for the actions, the key still names the old one.
    f->SpeedButton33Click();
    boxes.clear();
    f->akce(QStringLiteral("acStrediska"))->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nejdříve vyberte firmu.")});
    EXPECT_EQ(io::IniFile(tree.zorvatIni()).readString(QStringLiteral("Firma"), QStringLiteral("uc")), QStringLiteral("FIRMA24"));
}

// The chooser offers only folders that open, and the pick is remembered only once it opened.
TEST_F(HlavniOkno, ChooserOffersWhatOpensAndRemembersOnlyWhatOpened)
{
    // Firma_24 has company data, but the underscore breaks the folder-name rule, so it is missing
    // from the offer below. Stara23 is offered in upper case although its folder is not written
    // that way.
    lt::firma(tree.addCompany(QStringLiteral("Firma_24")));
    lt::firma(tree.addCompany(QStringLiteral("Stara23")));
    zvolFirmu(QStringLiteral("FIRMA24"));
    zt::Boxes boxes;
    boxes.yes();
    auto f = spust();
    f->SpeedButton33Click();
    auto *combo = f->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    QStringList nabidka;
    for (int i = 0; i < combo->count(); ++i)
        nabidka << combo->itemText(i);
    EXPECT_EQ(nabidka, (QStringList{QStringLiteral("FIRMA24"), QStringLiteral("STARA23")}));

    // The folder goes between the listing and the pick: nothing opens, the key keeps the last company.
    ASSERT_TRUE(QDir(tree.dataRoot() + QStringLiteral("/Stara23")).removeRecursively());
    boxes.clear();
    // The position is looked up by name, so the pick does not depend on the order of the list.
    combo->setCurrentIndex(int(nabidka.indexOf(QStringLiteral("STARA23"))));
    f->ComboBox1Change();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Složka firmy STARA23 nebyla nalezena.")});
    // The window does not fall back to FIRMA24, which was open before the list was shown: after a
    // failed pick there is no company, and only the remembered key still names the old one.
    EXPECT_FALSE(f->stav().maFirmu());
    EXPECT_EQ(io::IniFile(tree.zorvatIni()).readString(QStringLiteral("Firma"), QStringLiteral("uc")), QStringLiteral("FIRMA24"));
}

TEST_F(HlavniOkno, WrongRatesOfTheYearAreCorrectedOnYes)
{
    // 21, 15 and 10 are stored although 2024 has 21, 12 and 0. All three are stored because a rate
    // missing from the store is filled in when the company opens, while a wrong one has to be
    // asked about.
    framework::Hodnoty h(ucet());
    h.zaloz();
    h.zapis(QStringLiteral("dphs1"), QStringLiteral("21"));
    h.zapis(QStringLiteral("dphs2"), QStringLiteral("15"));
    h.zapis(QStringLiteral("dphs3"), QStringLiteral("10"));
    zvolFirmu(QStringLiteral("FIRMA24"));
    zt::Boxes boxes;
    // The question comes up while the window is being constructed, so the answer has to be set
    // before spust.
    boxes.yes();
    auto f = spust();
    EXPECT_TRUE(boxes.saw(QStringLiteral("Pro rok 2024 jsou nesprávně nastaveny sazby DPH.\r\rChcete nastavit správné hodnoty?")));
    // The correction rewrites all three rates as text with a decimal comma and two places, even
    // the first, which was right already: "21" becomes "21,00". A rate that no longer applies is
    // stored as "0,00" and not left empty.
    EXPECT_EQ(h.cti(QStringLiteral("dphs1"), {}), QStringLiteral("21,00"));
    EXPECT_EQ(h.cti(QStringLiteral("dphs2"), {}), QStringLiteral("12,00"));
    EXPECT_EQ(h.cti(QStringLiteral("dphs3"), {}), QStringLiteral("0,00"));
    EXPECT_EQ(f->stav().sazba_dph2, 12);
    EXPECT_EQ(f->stav().sazba_dph3, 0);
}

TEST_F(HlavniOkno, FailedOpeningLeavesNoCompany)
{
    // A missing chart gives one message for each file, hence 2 when both are gone. This case must
    // stay last, because the charts are not put back and FIRMA24 could not open in a later round.
    const struct {
        const char *name;
        const char *klic;
        bool bezOsnovy;
        int zprav;
    } cases[] = {
        {"key that leaves the data root", "../FIRMA24", false, 1},
        {"folder without company data", "PRAZDNA24", false, 1},
        {"model charts missing", "FIRMA24", true, 2},
    };
    tree.addCompany(QStringLiteral("PRAZDNA24"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bezOsnovy) {
            db::Database(tree.templates()).dropTable(QStringLiteral("uc_Vzor_hos"));
            db::Database(tree.templates()).dropTable(QStringLiteral("uc_Vzor_pri"));
        }
        zvolFirmu(QString::fromLatin1(c.klic));
        zt::Boxes boxes;
        auto f = spust();
        EXPECT_EQ(int(boxes.shown().size()), c.zprav) << boxes.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(popisek(*f), QStringLiteral("Vyber firmu --->"));
        EXPECT_TRUE(framework::globals().AktivniFirma.isEmpty());
        // Only the missing charts ask the program to end, since no company could open without
        // them. A bad key or an empty folder concerns one company, so the window stays and offers
        // the choice again.
        EXPECT_EQ(f->konecPozadovan(), c.bezOsnovy);
        EXPECT_FALSE(QFile::exists(ucet() + QStringLiteral("/rid_ucet.idx")));
    }
}

TEST_F(HlavniOkno, ForeignCurrencyCompanyRefusesMarkedActions)
{
    lt::firma(tree.addCompany(QStringLiteral("cmfirma24")));
    zvolFirmu(QStringLiteral("cmfirma24"));
    zt::Boxes boxes;
    boxes.yes();
    auto f = spust();
    // The window is not shown in the test, so isVisible would be false whatever the panel's state.
    // isVisibleTo tells whether the panel would appear once the window does.
    EXPECT_TRUE(f->findChild<QWidget *>(QStringLiteral("Panel15"))->isVisibleTo(f.get()));
    int prohlizeni = 0;
    framework::registerWindow(QStringLiteral("acProhlizeni"), [&](QWidget *, const framework::Firma &) { ++prohlizeni; });
    framework::registerWindow(QStringLiteral("acMesicniUctovani"),
                             [&](QWidget *, const framework::Firma &) { ADD_FAILURE() << "refused action ran"; });
    boxes.clear();
    f->akce(QStringLiteral("acMesicniUctovani"))->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("V adresáři pro cizí měnu je tato volba nepřístupná.")});
    f->akce(QStringLiteral("acProhlizeni"))->trigger();
    EXPECT_EQ(prohlizeni, 1);
    boxes.clear();
    // The test registers no window for this action, yet the answer is the foreign-currency refusal
    // and not the message about an unavailable function: the refusal comes first.
    f->akce(QStringLiteral("acZapocty"))->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("V adresáři pro cizí měnu je tato volba nepřístupná.")});
    framework::registerWindow(QStringLiteral("acProhlizeni"), {});
    framework::registerWindow(QStringLiteral("acMesicniUctovani"), {});
    f->akce(QStringLiteral("acProhlizeni"))->trigger();
    EXPECT_EQ(boxes.last(), QStringLiteral("Tato funkce zatím není k dispozici."));
}

TEST_F(HlavniOkno, BasicParametersCloseMarchAndSwitchTheStatements)
{
    zvolFirmu(QStringLiteral("FIRMA24"));
    zt::Boxes boxes;
    boxes.yes();
    auto f = spust();
    const QString rid = ucet() + QStringLiteral("/rid_ucet.idx");
    const QString ini = ucet() + QStringLiteral("/Nastaveni.ini");
    const QByteArray pred = hash(rid);
    EXPECT_TRUE(f->akce(QStringLiteral("acPodnikoveVykazy"))->isVisible());

    {
        // The box is ticked but the dialog is rejected. The unchanged hash and the absent
        // Nastaveni.ini prove that changes stay in the dialog until it is saved.
        Dialogy d([](QDialog &dlg) {
            dlg.findChild<QCheckBox *>(QStringLiteral("CheckBox4"))->setChecked(true);
            return int(QDialog::Rejected);
        });
        f->akce(QStringLiteral("acZakladniParametry"))->trigger();
    }
    EXPECT_EQ(hash(rid), pred);
    EXPECT_FALSE(QFile::exists(ini));

    {
        // This round saves through the dialog's own button handler. No event loop runs here, so
        // the runner hands back p.result(), which the handler has set, just as exec would return
        // it.
        Dialogy d([](QDialog &dlg) {
            auto &p = static_cast<TForm2 &>(dlg);
            p.findChild<QCheckBox *>(QStringLiteral("CheckBox4"))->setChecked(true);
            p.findChild<QRadioButton *>(QStringLiteral("RadioButton2"))->setChecked(true);
            p.edit(QStringLiteral("Edit5"))->clear();
            p.findChild<QComboBox *>(QStringLiteral("scCUfo"))->setCurrentIndex(14);
            p.Button1Click();
            return p.result();
        });
        f->akce(QStringLiteral("acZakladniParametry"))->trigger();
    }
    QFile soubor(rid);
    ASSERT_TRUE(soubor.open(QIODevice::ReadOnly));
    const QByteArray b = soubor.readAll();
    ASSERT_EQ(b.size(), 252);
    // CheckBox4 stands for month 3: it sets byte 121 of the 252-byte record, which is read back as
    // uzavreno[3]. Byte 120 staying 0 shows that the mark did not also fall on the byte before it.
    EXPECT_EQ(b[121], 1);
    EXPECT_EQ(b[120], 0);
    EXPECT_EQ(b[0], 2);
    EXPECT_EQ(io::IniFile(ini).readInteger(QStringLiteral("mfcr"), QStringLiteral("c_ufo"), -1), 14);
    EXPECT_TRUE(f->stav().rid_ucet.uzavreno[3]);
    // The set of statement actions changes as soon as the dialog is saved, without reopening the
    // company. An action keeps its own visibility, so isVisible works here although the window is
    // not shown.
    EXPECT_FALSE(f->akce(QStringLiteral("acPodnikoveVykazy"))->isVisible());
    EXPECT_TRUE(f->akce(QStringLiteral("acVykazZS"))->isVisible());
    EXPECT_TRUE(f->akce(QStringLiteral("acRozvahaPrispevkova"))->isVisible());
}

TEST_F(HlavniOkno, RateThatIsNotANumberIsRefusedOnSave)
{
    zvolFirmu(QStringLiteral("FIRMA24"));
    zt::Boxes boxes;
    boxes.yes();
    auto f = spust();
    const QByteArray pred = hash(ucet() + QStringLiteral("/rid_ucet.idx"));
    // Messages from the start of the window are dropped, so the comparison below sees just what
    // the save produced.
    boxes.clear();
    Dialogy d([](QDialog &dlg) {
        auto &p = static_cast<TForm2 &>(dlg);
        p.edit(QStringLiteral("scDphS2"))->setText(QStringLiteral("dvanáct"));
        p.Button1Click();
        // Checked inside the runner, because the Rejected returned below would hide a dialog that
        // had accepted the bad rate.
        EXPECT_FALSE(p.result() == QDialog::Accepted);
        return int(QDialog::Rejected);
    });
    f->akce(QStringLiteral("acZakladniParametry"))->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Sazba DPH musí být číslo od 0 do 100.")});
    // The refusal must come before the first write: one bad rate leaves the control file unchanged
    // as well. The default "nic" coming back from the store shows that no dphs2 was stored,
    // neither by this save nor by the opening.
    EXPECT_EQ(hash(ucet() + QStringLiteral("/rid_ucet.idx")), pred);
    EXPECT_EQ(framework::Hodnoty(ucet()).cti(QStringLiteral("dphs2"), QStringLiteral("nic")), QStringLiteral("nic"));
}

TEST_F(HlavniOkno, UpgradeMessagesAreShownByTheMainForm)
{
    // Data one version ahead of the program cannot be used, so no company opens and the program is
    // asked to end. Data at version 4 whose script for step 5 is missing gives a message, but the
    // company stays open and work can go on.
    const struct {
        const char *name;
        int verze;
        bool bezSkriptu;
        const char *zacatek;
        bool konec;
    } cases[] = {
        {"data newer than the program", framework::TdmUpdate::AktualniVerze + 1, false, "Data již byla převedena novější verzí programu. Ukončuji práci.", true},
        {"failed step keeps the company open", 4, true, "Aktualizace dat na verzi 5 se nezdařila.\nSkript UPD005_AT_Podani.sql", false},
    };
    const QString skript = tree.templates() + QStringLiteral("/UPD005_AT_Podani.sql");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The version is written anew in each round, so a case does not depend on what the one
        // before it left in Data.ini.
        io::IniFile(tree.companyDir() + QStringLiteral("/Data.ini"))
            .writeInteger(QStringLiteral("Update"), QStringLiteral("VerzeDatBDE"), c.verze);
        if (c.bezSkriptu) {
            ASSERT_TRUE(QFile::remove(skript));
        }
        zvolFirmu(QStringLiteral("FIRMA24"));
        zt::Boxes boxes;
        boxes.yes();
        auto f = spust();
        // Stops the test here if no message came, since first() on an empty list is not allowed.
        ASSERT_FALSE(boxes.texts().isEmpty());
        // Only the beginning of the first message is compared; what follows it, in the text or in
        // later boxes, is printed if the check fails.
        EXPECT_TRUE(boxes.texts().first().startsWith(QString::fromUtf8(c.zacatek))) << boxes.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(f->konecPozadovan(), c.konec);
        EXPECT_EQ(framework::globals().AktivniFirma.isEmpty(), c.konec);
        // The window is destroyed before its company is closed, and closing clears the global
        // active company, so the next round starts with none open.
        f.reset();
        ledger::zavri_firmu();
    }
}
