/*
 * Checks the month-end stock posting form and the accounting document that belongs to a posting.
 * The first test drives the fields of TForm12 and watches when Button2 is enabled; the second
 * posts through zuctuj() and reads the texts of the laid-out document. Both start from the
 * Formular fixture, whose movements the second test posts twice to compare a full run with an
 * empty one.
 */
#include "framework/base/numbers.h"
#include "framework/forms/tkledit.h"
#include "inventory/app/tests/inventoryfixture.h"
#include "inventory/monthend/stock_posting_form.h"
#include "inventory/monthend/stock_posting_print.h"
#include "postingfixture.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace inventory;

struct Formular : mt::Mesic {
    framework::Firma firma;
    Formular()
    {
        it::firma(tree.companyDir());
        firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
        pohyb(10, 2, 100);
        pohyb(60, -1, -50, 3);
    }
};

TEST(StockPostingForm, StartWaitsForTheMonthAndTheCommonDocument)
{
    Formular u;
    TForm12 f;
    f.otevri(u.firma, QStringLiteral("Účetnictví se vede na tomto pocítači."));
    // A child of a hidden window is never visible, so without show() the isVisible() checks below
    // would fail for the common document.
    f.show();
    struct Pripad {
        const char *mesic, *doklad;
        bool spolecny, start;
    };
    // The month has to be 1 to 12 in either mode; 13, 0 and blank keep the button off. The
    // document number counts only with RadioButton1: month 3 without it stays off, while month 12
    // with RadioButton2 needs none.
    for (const Pripad &p : {Pripad{"", "41", true, false}, Pripad{"13", "41", true, false}, Pripad{"0", "41", true, false},
                            Pripad{"3", "", true, false}, Pripad{"3", "41", true, true}, Pripad{"12", "", false, true},
                            Pripad{"", "", false, false}}) {
        SCOPED_TRACE(std::string(p.mesic) + "/" + p.doklad);
        (p.spolecny ? f.RadioButton1 : f.RadioButton2)->click();
        f.Edit1->setText(QString::fromLatin1(p.mesic));
        f.Edit2->setText(QString::fromLatin1(p.doklad));
        EXPECT_EQ(f.Button2->isEnabled(), p.start);
        EXPECT_EQ(f.Edit2->isVisible(), p.spolecny);
    }
}

TEST(StockPostingForm, DocumentPrintsOnlyTheRowsOfTheRun)
{
    Formular u;
    const auto v = zuctuj(u.zadani());
    ASSERT_TRUE(v.ok());
    db::Database ucet(u.ucet);
    const report::Document d = ucetni_doklad_zasoby(ucet, u.firma, v.value(), QStringLiteral("3"), true)->layout();
    ASSERT_EQ(d.pageCount(), 1);
    const QStringList t = d.texts(0);
    for (const char *text : {"ÚČETNÍ  DOKLAD  -  zúčtování zásob 3/2024", "zúčtováno celkově  -  dávka  5", "Součet:",
                             "Zúčtováno dne: 31.3.2024", "Zúčtováno v měsíci:  3/2024", "zásoby 3/2024"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(text))) << text;
    const QString sto50 = framework::cislo_na_text(15, 2, 150.0);
    EXPECT_EQ(t.count(sto50), 2) << sto50.toStdString();
    // The ledger's own row of batch 4 is not part of the document.
    EXPECT_EQ(t.count(QStringLiteral("zásoby 3/2024")), 4);
    EXPECT_FALSE(t.contains(QStringLiteral("211")));

    // A rerun prints an empty document with zero totals.
    const auto znovu = zuctuj(u.zadani());
    // The first run left nothing to post, yet the second still succeeds and takes the next batch
    // number, 6 after 5.
    ASSERT_TRUE(znovu.ok());
    const QStringList prazdny = ucetni_doklad_zasoby(ucet, u.firma, znovu.value(), QStringLiteral("3"), true)->layout().texts(0);
    EXPECT_TRUE(prazdny.contains(QStringLiteral("zúčtováno celkově  -  dávka  6")));
    EXPECT_EQ(prazdny.count(framework::cislo_na_text(15, 2, 0.0)), 2);
}

} // namespace
