/*
 * Drives the settings window against a FIRMA26 company on disk and checks what it shows, what it
 * refuses and what it saves. The fixture writes the module ranges, opens the company and keeps the
 * resulting StavMezd, which the tests pass to zobraz_nastaveni. A test then types into fields
 * found by name through pole() and, where it saves, calls acUlozitExecute() directly instead of
 * clicking the button. Results are read back from the window, from the state in memory and from
 * rid_mzdy.idx and Nastaveni.ini, so the three can be compared.
 */
#include "payroll/settings/settings_form.h"

#include "framework/base/globals.h"
#include "framework/testing/boxes.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/inifile.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Holds a fresh company and its opened state for each test. The state is a member because the
// window keeps working with the caller's StavMezd and a save updates it.
class NastaveniMezdOkno : public ::testing::Test {
protected:
    pt::Firma26 firma;
    StavMezd stav;
    void SetUp() override
    {
        firma.tree().startAs(QStringLiteral("Wagix8"));
        // The ranges have to be on disk before zaloz_soubory opens the company, because stav is
        // taken from what that opening returns. The range checks in the tests count on module 1
        // ending at column 20.
        ASSERT_TRUE(zmen_ridici_soubor_mzdy(firma.mzdy(), {}, [](VetaRidiciMzdy &v) {
            v.setModul(1, 20); // module 1: columns 1-20
            v.setModul(6, 40); // module 5: 40-45
            v.setModul(7, 45);
        }));
        const VysledekOtevreni v = zaloz_soubory(QStringLiteral("FIRMA26"));
        ASSERT_EQ(v.stav, Otevreni::Otevreno);
        stav = v.mzdy;
    }
    // The active company is set outside the fixture object, so it is cleared here to keep one
    // test's company from reaching the next.
    void TearDown() override { framework::nastavAktivniFirmu(QString()); }
    // Joins the SHA-256 of the two files a save writes. A file that can't be opened counts as "-",
    // so a refused save that created a missing file would also change the result.
    QByteArray otisk() const
    {
        QByteArray b;
        for (const QString &s : {QStringLiteral("/rid_mzdy.idx"), QStringLiteral("/Nastaveni.ini")}) {
            QFile f(firma.mzdy() + s);
            b += f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : "-";
        }
        return b;
    }
};

TEST_F(NastaveniMezdOkno, ShowsTheYearsLawAndTheRecord)
{
    TForm14 okno;
    okno.zobraz_nastaveni(stav);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Nastavení mezd"));
    EXPECT_EQ(okno.pole(QStringLiteral("edMinimalniMzda"))->text(), QStringLiteral("22400"));
    EXPECT_EQ(okno.pole(QStringLiteral("edLimitSrazkova"))->text(), QStringLiteral("4500"));
    // Decimal values appear with a comma, and the save test types them the same way.
    EXPECT_EQ(okno.pole(QStringLiteral("scProcSoc2"))->text(), QStringLiteral("24,8"));
    EXPECT_EQ(okno.pole(QStringLiteral("Edit13"))->text(), QStringLiteral("6,5"));
    EXPECT_EQ(okno.pole(QStringLiteral("Edit1"))->text(), QString());
    EXPECT_EQ(okno.pole(QStringLiteral("Edit42"))->text(), QStringLiteral("999999"));
    EXPECT_EQ(okno.pole(QStringLiteral("Edit3"))->text(), QStringLiteral("nezadáno 1"));
    EXPECT_EQ(okno.pole(QStringLiteral("edEmail"))->text(), QStringLiteral("@"));
    EXPECT_EQ(okno.PageControl1->currentIndex(), 0);
    EXPECT_EQ(okno.cbOkres->count(), 89);
    EXPECT_EQ(okno.cbOkres->currentText(), QString());
}

// The settings are larger than a small screen: the pages scroll inside a window that fits, and
// "Uložit" stays in sight below them.
TEST_F(NastaveniMezdOkno, FitsTheScreenWithItsButtonsInSight)
{
    TForm14 okno;
    okno.zobraz_nastaveni(stav);
    okno.show();
    // Lets the events queued by show() run, so that the layout has settled before sizes and
    // positions are measured.
    QApplication::processEvents();
    const QRect obrazovka = okno.screen()->availableGeometry();
    EXPECT_LE(okno.width(), obrazovka.width());
    EXPECT_LE(okno.height(), obrazovka.height());
    auto *plocha = okno.findChild<QScrollArea *>(QStringLiteral("sbPlocha"));
    ASSERT_NE(plocha, nullptr);
    EXPECT_TRUE(plocha->isAncestorOf(okno.PageControl1));
    auto *ulozit = okno.findChild<QPushButton *>(QStringLiteral("btUlozit"));
    EXPECT_FALSE(plocha->isAncestorOf(ulozit));
    // The button's own position is relative to its parent widget, so its corner is mapped to
    // window coordinates before the rectangles are compared.
    EXPECT_TRUE(okno.rect().contains(QRect(ulozit->mapTo(&okno, QPoint()), ulozit->size())));
}

// Each case spoils one field of a freshly filled window and expects one message, the page with the
// faulty field in front and the focus in the field to correct. That field need not be the one
// changed: filling scPenzijni32 alone puts the focus in the empty scPenzijni33.
TEST_F(NastaveniMezdOkno, AFailingCheckShowsItsPageAndWritesNothing)
{
    struct Pripad {
        const char *pole;
        const char *hodnota;
        const char *zprava;
        const char *stranka;
        const char *zamereno;
    };
    // Column 30 fails because module 1 takes 1-20. The 41 fails for want of its partner value, and
    // the cleared minimum wage because an empty text is not a number there.
    const Pripad pripady[] = {
        {"Edit1", "30", "Sloupec pro stálý plat neodpovídá modulu č. 1.", "  Základní parametry  ", "Edit1"},
        {"scPenzijni32", "41", "U platby pro penzijní fond musíte zadat obě hodnoty nebo žádnou.",
         "  Pojištění, daně a účtování  ", "scPenzijni33"},
        {"edMinimalniMzda", "", "Údaj Minimální mzda musí být číslo.", "  Legislativa  ", "edMinimalniMzda"},
    };
    // Taken once before the loop, so that every case is compared with the files as they were
    // before the first.
    const QByteArray pred = otisk();
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.zprava);
        zt::Boxes boxes;
        TForm14 okno;
        okno.zobraz_nastaveni(stav);
        // Leaves the page the window opens on, so that the refused save has to switch to the
        // expected page itself if that is the opening one.
        okno.PageControl1->setCurrentIndex(3);
        okno.pole(QString::fromLatin1(p.pole))->setText(QString::fromUtf8(p.hodnota));
        EXPECT_FALSE(okno.acUlozitExecute());
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromUtf8(p.zprava)});
        EXPECT_EQ(okno.PageControl1->tabText(okno.PageControl1->currentIndex()), QString::fromUtf8(p.stranka));
        // The window is never shown, so no field can have the active keyboard focus. focusWidget()
        // still tells which child last asked for it.
        EXPECT_EQ(okno.focusWidget(), okno.pole(QString::fromLatin1(p.zamereno)));
        EXPECT_EQ(otisk(), pred);
    }
}

// The window is filled before the other write, so neither it nor stav knows the March date. The
// save must therefore merge its fields into a fresh read of the record, because writing back the
// copy from opening would lose the date.
TEST_F(NastaveniMezdOkno, SaveKeepsAPostingDateWrittenMeanwhileAndWritesTheSettings)
{
    zt::Boxes boxes;
    TForm14 okno;
    okno.zobraz_nastaveni(stav);
    // Another payroll process posts March while the window is open.
    ASSERT_TRUE(zmen_ridici_soubor_mzdy(firma.mzdy(), {}, [](VetaRidiciMzdy &v) {
        v.setDatumZuctovani(3, QStringLiteral("8.4.2026"));
    }));
    okno.pole(QStringLiteral("Edit1"))->setText(QStringLiteral("2"));
    okno.pole(QStringLiteral("Edit13"))->setText(QStringLiteral("7,1"));
    okno.pole(QStringLiteral("edSlevaStudent"))->setText(QStringLiteral("335"));
    okno.pole(QStringLiteral("edMinimalniMzda"))->setText(QStringLiteral("22500"));
    // The name counts from 1 in both places: nejde_2_3 is saved as hodnota_2_3 and comes back as
    // nejde_do_pojisteni[1][2].
    okno.pole(QStringLiteral("nejde_2_3"))->setText(QStringLiteral("14"));
    // The list shows code and name, but only the code 893 goes to the file. A text missing from
    // the list would give index -1, leave nothing selected and fail the check of cssz_okres below.
    okno.cbOkres->setCurrentIndex(okno.cbOkres->findText(QStringLiteral("893 Šumperk")));
    ASSERT_TRUE(okno.acUlozitExecute());
    EXPECT_TRUE(boxes.texts().isEmpty());

    VetaRidiciMzdy naDisku;
    ASSERT_TRUE(naDisku.nacti(souborRidiciMzdy(firma.mzdy())));
    EXPECT_EQ(naDisku.datumZuctovani(3), QStringLiteral("8.4.2026"));
    EXPECT_EQ(naDisku.stalyPlatSl(), 2);
    EXPECT_EQ(naDisku.procSoc(0), 7.1);
    // Compares whole records, so the state in memory must also have picked up the date posted by
    // the other process, not just the edited fields.
    EXPECT_EQ(stav.rid_mzdy.zaznam().bytes(), naDisku.zaznam().bytes());
    const io::IniFile ini(firma.mzdy() + QStringLiteral("/Nastaveni.ini"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("Legislativa2009"), QStringLiteral("MinimalniMzda"), 0), 22500);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Legislativa2009"), QStringLiteral("SlevaNaDani_Mesicni_Student"), 0), 335);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Nejde_do_pojisteni"), QStringLiteral("hodnota_2_3"), 0), 14);
    // Fixes the order of the keys as well: limit_vydelku_srazkova has to stay the last one in its
    // section.
    EXPECT_EQ(ini.keys(QStringLiteral("Legislativa2009")).last(), QStringLiteral("limit_vydelku_srazkova"));
    EXPECT_EQ(ini.readString(QStringLiteral("CSSZ"), QStringLiteral("cssz_okres")), QStringLiteral("893"));
    // A second window shows that the saved 893 is turned back into the full list entry.
    TForm14 dalsi;
    dalsi.zobraz_nastaveni(stav);
    EXPECT_EQ(dalsi.cbOkres->currentText(), QStringLiteral("893 Šumperk"));

    // The next opening takes the file's minimum wage but the row's student credit.
    const StavMezd znovu = zaloz_soubory(QStringLiteral("FIRMA26")).mzdy;
    EXPECT_EQ(znovu.legislativa.MinimalniMzda, 22500);
    EXPECT_EQ(znovu.legislativa.SlevaNaDani_Mesicni_Student, 0);
    EXPECT_EQ(znovu.nejde_do_pojisteni[1][2], 14);
}

// A company whose settings name one compensation column for two kinds (as new companies once
// did for sickness and quarantine) is told which kind the column's compensations are filed as.
TEST_F(NastaveniMezdOkno, SaysWhenOneCompensationColumnIsNamedTwice)
{
    // Reads the company's settings and writes them back with only the four columns changed: 41 for
    // both sickness and quarantine, 42 for care, and 0 for maternity, which names no column.
    NastaveniFirmy f = cti_nastaveni_firmy(firma.mzdy());
    f.NahradaNemocSloupec = 41;
    f.NahradaKarantenaSloupec = 41;
    f.NahradaOCRSloupec = 42;
    f.NahradaPPMSloupec = 0;
    zapis_legislativu(firma.mzdy(), stav.legislativa, f, stav.nejde_do_pojisteni);
    TForm14 okno;
    okno.zobraz_nastaveni(stav);
    EXPECT_FALSE(okno.lbNahrady->isHidden());
    EXPECT_EQ(okno.lbNahrady->text(),
              QStringLiteral("Sloupec 41 je zadán pro nemoc i karanténu: každá náhrada v něm se zapíše jako karanténa."));

    // The label follows the typing without a save. Maternity now shares 42 with care, which adds a
    // second line after the one for column 41.
    okno.pole(QStringLiteral("edNahradaPPM"))->setText(QStringLiteral("42"));
    EXPECT_EQ(okno.lbNahrady->text(),
              QStringLiteral("Sloupec 41 je zadán pro nemoc i karanténu: každá náhrada v něm se zapíše jako karanténa.\n"
                             "Sloupec 42 je zadán pro OČR i PPM: každá náhrada v něm se zapíše jako PPM."));
    // Emptying one field of each pair is enough: 41 then belongs to sickness alone and 42 to care
    // alone, so the label hides and loses its text.
    for (const char *n : {"edNahradaKarantena", "edNahradaPPM"})
        okno.pole(QString::fromLatin1(n))->clear();
    EXPECT_TRUE(okno.lbNahrady->isHidden());
    EXPECT_TRUE(okno.lbNahrady->text().isEmpty());

    // The order is sickness, quarantine, care, maternity. The three 6s give one sentence naming
    // three kinds, the last of them decides how the compensation is filed, and the 0 is left out.
    const int trikrat[] = {6, 6, 0, 6};
    EXPECT_EQ(zdvojene_sloupce_nahrad(trikrat),
              QStringLiteral("Sloupec 6 je zadán pro nemoc, karanténu i PPM: každá náhrada v něm se zapíše jako PPM."));
}

} // namespace
