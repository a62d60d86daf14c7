/*
 * Checks the save on the entry form itself, by filling its fields and clicking btZapis. A replaced
 * dialog runner hands the opened TForm14 to the test body, which picks category and movement from
 * the lists, enters a document and clicks; message boxes are answered by zt::Boxes. The outcome is
 * read from Zvi_hrom and from what the form shows afterwards. The save has to be registered before
 * the form is used, and both the registration and the runner are undone in TearDown.
 */
#include "livestock/movements/document_save_form.h"
#include "livestock/movements/entry_form.h"

#include "framework/testing/boxes.h"
#include "livestock/movements/tests/entryfixture.h"
#include "platform/ui/modal.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace livestock;

namespace {

class UlozeniNaObrazovce : public zve::Zadavani {
protected:
    StavZvirat stav;
    zt::Boxes boxes;
    // The runner that was in place before spust, put back in TearDown so that later tests open
    // dialogs as before.
    ui::DialogRunner predchozi;

    void SetUp() override
    {
        zve::Zadavani::SetUp();
        stav.dir_zvirata = tree.agenda(QStringLiteral("Zvirata"));
        stav.firma.rok = 2024;
        stav.rid_zvir.pohyb_prirustku = 21;
        stav.rid_zvir.pohyb_povyseni = 22;
        druh(1, true, false);
        zve::NovaKategorie n;
        n.cislo = 100;
        n.nazev = QStringLiteral("Skot");
        kat(n);
        // The same object is used again, so the name set for category 100 is cleared. 100 is
        // offered in the first list and 110, which permits movement 01, in the second.
        n.cislo = 110;
        n.nazev.clear();
        n.pohyby = QStringLiteral("01");
        kat(n);
        hromadny(110, 1, 4, 0, 1000, 1);
        registrujUlozeniDokladu();
    }
    void TearDown() override
    {
        // An empty registration takes the save out again, so it does not stay in force for tests
        // that expect none.
        registrujZapisPohybu({});
        ui::setDialogRunner(predchozi);
    }
    // Opens the form as the program would and runs telo while it is open, without waiting for a
    // user. c is copied into stav first, so categories have to be set up before this call.
    void spust(const std::function<void(TForm14 &)> &telo)
    {
        stav.ciselniky = c;
        PrijatyMesic mesic = prijmi_mesic(zvirata, c, 3, 2024);
        // Acts on a TForm14 only; another dialog opened on the way returns 0 at once, with nothing
        // run on it.
        predchozi = ui::setDialogRunner([&](QDialog &d) {
            if (auto *f = dynamic_cast<TForm14 *>(&d))
                telo(*f);
            return 0;
        });
        TForm14 okno;
        PredaniZvirat predani{stav};
        okno.otevri(predani, mesic);
    }
    static void vyber(TForm14 &f, const char *seznam, const QString &zacatek)
    {
        auto *l = f.findChild<QListWidget *>(QString::fromLatin1(seznam));
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().startsWith(zacatek)) {
                // Selecting the row that is already current sends no change signal in Qt. Going
                // through -1 makes sure the form reacts to the choice.
                l->setCurrentRow(-1);
                l->setCurrentRow(i);
                return;
            }
        // Reached when no row matched. It marks the test as failed but does not stop it.
        ADD_FAILURE() << seznam << " has no " << zacatek.toStdString();
    }
    static QLineEdit *pole(TForm14 &f, const char *nazev) { return f.findChild<QLineEdit *>(QString::fromLatin1(nazev)); }
    int prijmu()
    {
        return zvirata.scalar(QStringLiteral("SELECT COUNT(*) FROM Zvi_hrom WHERE Pohyb = 1 AND mesic_zuctovani = 3"))
            .toInt();
    }
};

TEST_F(UlozeniNaObrazovce, ReceiptKeepsDateDocumentAndTextAndAsksOnlyForAnEarlierMonth)
{
    spust([&](TForm14 &f) {
        vyber(f, "ListBox1", QStringLiteral("100"));
        vyber(f, "ListBox2", QStringLiteral("110"));
        vyber(f, "ListBox3", QStringLiteral("01"));
        struct Pripad {
            const char *datum;
            int otazka; // 0 none, 1 answered No, 2 answered Yes
            int zapsano;
        };
        // The receipts pile up in one table over the passes, so the expected count is a running
        // total.
        int celkem = 0;
        // The same February date is tried twice: No must leave the table as it was, Yes must write
        // the receipt.
        for (const Pripad &p : {Pripad{"15.3.2024", 0, 1}, Pripad{"1.3.2024", 0, 1}, Pripad{"28.2.2024", 1, 0},
                                Pripad{"28.2.2024", 2, 1}}) {
            SCOPED_TRACE(p.datum);
            boxes.clear();
            pole(f, "Edit1")->setText(QString::fromLatin1(p.datum));
            pole(f, "Edit2")->setText(QStringLiteral("7"));
            pole(f, "Edit3")->setText(QStringLiteral("2"));
            pole(f, "Edit5")->setText(QStringLiteral("250"));
            pole(f, "Edit6")->setText(QStringLiteral("nákup"));
            auto *zapis = f.findChild<QPushButton *>(QStringLiteral("btZapis"));
            ASSERT_TRUE(zapis->isEnabled());
            // The answer has to be ready before the click, because the click runs the whole save,
            // question included, before it returns.
            if (p.otazka)
                p.otazka == 1 ? boxes.no() : boxes.yes();
            zapis->click();
            celkem += p.zapsano;
            EXPECT_EQ(prijmu(), celkem);
            ASSERT_EQ(boxes.shown().size(), size_t(p.otazka ? 1 : 0));
            if (p.otazka) {
                EXPECT_EQ(boxes.shown()[0].text,
                          QStringLiteral("Měsíc u data neodpovídá účtovanému měsíci.\r\nChcete zadané datum ponechat?"));
                EXPECT_EQ(boxes.shown()[0].caption, QStringLiteral("Kontrola měsíce"));
                EXPECT_EQ(boxes.shown()[0].defaultButton, QMessageBox::No);
            }
            EXPECT_EQ(f.focusWidget(), pole(f, "Edit1"));
            EXPECT_EQ(pole(f, "Edit1")->text(), QString::fromLatin1(p.datum));
            EXPECT_EQ(pole(f, "Edit2")->text(), QStringLiteral("7"));
            EXPECT_EQ(pole(f, "Edit6")->text(), QStringLiteral("nákup"));
            // A written document clears the pieces, while a declined one keeps them for
            // correction. Date, document number and text stay in both cases.
            EXPECT_EQ(pole(f, "Edit3")->text().isEmpty(), p.zapsano == 1);
            // With the pieces cleared the entry is incomplete and the button goes off; after a No
            // it can be pressed again.
            EXPECT_EQ(zapis->isEnabled(), p.zapsano == 0);
        }
        // 4 pieces at the start plus three saved receipts of 2; the declined one adds nothing.
        EXPECT_EQ(f.findChild<QLabel *>(QStringLiteral("Label25"))->text(), QStringLiteral("10"));
    });
}

} // namespace
