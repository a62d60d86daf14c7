#include "livestock/posting/posting_form.h"

#include "framework/forms/tkledit.h"
#include "framework/preview/preview_window.h"
#include "framework/testing/boxes.h"
#include "livestock/posting/tests/postingfixture.h"
#include "platform/ui/modal.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace livestock;

// Each option of the run offers "sumárně" chosen on a new window, and a choice in one option
// leaves the other as it was.
TEST(OknoZuctovani, EachOptionHasItsOwnChoice)
{
    TForm30 okno;
    struct Volba {
        const char *nazev;
        QRadioButton *sumarne, *polozkove;
    };
    const Volba volby[] = {{"odpisy", okno.RadioButton1, okno.RadioButton2},
                           {"přírůstky", okno.RadioButton3, okno.RadioButton4}};
    for (const Volba &v : volby) {
        SCOPED_TRACE(v.nazev);
        EXPECT_TRUE(v.sumarne->isChecked());
        EXPECT_FALSE(v.polozkove->isChecked());
    }
    for (const Volba &v : volby) {
        SCOPED_TRACE(v.nazev);
        v.polozkove->click();
        EXPECT_TRUE(v.polozkove->isChecked());
        EXPECT_FALSE(v.sumarne->isChecked());
        for (const Volba &jina : volby) {
            if (&jina != &v) {
                EXPECT_TRUE(jina.sumarne->isChecked());
            }
        }
        v.sumarne->click();
    }
}

// "Proveď" shows the basis in the preview and asks over it: the question's window is the preview,
// so it stands on top of what it asks about. "Ne" says that nothing was posted, over the preview
// too; "Ano" posts the batch.
TEST(OknoZuctovani, TheQuestionBelongsToThePreviewAndNoSaysNothingWasPosted)
{
    zp::Zuctovani data;
    data.hromadny(120, 7, 60, -3, -150, -4500);
    framework::TFUsrPrev nahled;
    StavZvirat stav;
    stav.dir_zvirata = data.dirZvirata;
    stav.dir_ucet = stav.dir_ucetnictvi = data.ucet;
    stav.firma.rok = 2024;
    {
        db::Database z(data.dirZvirata);
        stav.ciselniky.nacti(z);
    }
    const qint64 predtim = data.pocetRadku();

    for (const bool ano : {false, true}) {
        SCOPED_TRACE(ano ? "Ano" : "Ne");
        zt::Boxes boxy;
        ano ? boxy.yes() : boxy.no();
        QPointer<TForm30> okno = new TForm30;
        const ui::DialogRunner predchozi = ui::setDialogRunner([&](QDialog &d) {
            if (&d != okno.data())
                return int(QDialog::Rejected);
            okno->Edit1->setText(QStringLiteral("3"));
            okno->Edit2->setText(QStringLiteral("77"));
            okno->Button3->click();
            return okno->result();
        });
        PredaniZvirat predani{stav};
        okno->otevri(predani);
        ui::setDialogRunner(predchozi);

        ASSERT_GE(boxy.shown().size(), 1u);
        const ui::BoxRequest &otazka = boxy.shown().front();
        EXPECT_EQ(otazka.text, QStringLiteral("Zaúčtovat hodnoty podle předchozí sestavy?"));
        EXPECT_EQ(otazka.caption, QStringLiteral("Zaúčtování zvířat"));
        EXPECT_EQ(otazka.parent, &nahled);
        EXPECT_TRUE(nahled.isVisible()); // the basis stays shown under the question
        if (ano) {
            EXPECT_EQ(boxy.shown().size(), 1u) << boxy.texts().join('|').toStdString();
            EXPECT_EQ(data.pocetRadku(), predtim + 2);
        } else {
            ASSERT_EQ(boxy.shown().size(), 2u);
            EXPECT_EQ(boxy.shown().back().text, QStringLiteral("Hodnoty nebyly zaúčtovány, do účetnictví nebylo nic zapsáno."));
            EXPECT_EQ(boxy.shown().back().parent, &nahled);
            EXPECT_EQ(data.pocetRadku(), predtim);
        }
        EXPECT_EQ(okno->result(), int(QDialog::Accepted)); // the run ended and closed its window
        nahled.hide();
        delete okno.data();
    }
}
