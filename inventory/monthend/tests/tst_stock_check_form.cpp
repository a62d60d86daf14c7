/*
 * Drives the check form with its dialogs answered by code, and compares the stored states, the
 * group list and the printed texts. Okno fills the database and swaps the dialog runner, so an
 * action that opens a DialogStavu calls vyplnit, which types the numbers and clicks save. A test
 * therefore sets vyplnit before it triggers the action and reads the result afterwards.
 */
#include "checkfixture.h"
#include "framework/base/globals.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/preview_window.h"
#include "framework/testing/boxes.h"
#include "inventory/app/tests/inventoryfixture.h"
#include "inventory/monthend/stock_check_form.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace inventory;
using Stavy = std::vector<std::pair<double, double>>;

// B1 whose middle movement is stored wrong, A1 that agrees.
struct Okno : kt::Sklad {
    framework::Firma firma;
    zt::Boxes boxes;
    std::function<void(DialogStavu &)> vyplnit;
    // The runner found at the start. It is put back in the destructor because the one set here
    // holds a pointer to this object.
    ui::DialogRunner predchozi;

    Okno()
    {
        it::firma(tree.companyDir());
        firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
        pridej({"A1", 1, 1, 4, 10, 1, 10, 1, 10});
        pridej({"B1", 1, 1, 5, 10, 10, 100, 10, 100});
        pridej({"B1", 1, 1, 6, 60, -4, -40, 7, 60});
        pridej({"B1", 1, 1, 7, 60, -1, -10, 5, 50});
        predchozi = ui::setDialogRunner([this](QDialog &d) {
            // Rejected stands unless the save is accepted, so a refused save can be told from a
            // completed one.
            d.setResult(QDialog::Rejected);
            if (auto *s = qobject_cast<DialogStavu *>(&d); s && vyplnit)
                vyplnit(*s);
            return d.result();
        });
    }
    ~Okno() { ui::setDialogRunner(predchozi); }
};

TEST(StockCheckForm, ARowCorrectionWritesOnlyThatMovementAndStaysOnIt)
{
    Okno o;
    TForm142 f;
    f.otevri(o.firma);
    f.show();
    // Only wrong groups are listed until cbVsechny is checked, so A1 is absent and B1 is row 0.
    ASSERT_EQ(f.skupiny()->rowCount(), 1);
    EXPECT_EQ(f.DBGrid2->rowCount(), 3);
    f.DBGrid2->setCurrentRow(1);
    QString navrh;
    o.vyplnit = [&](DialogStavu &d) {
        navrh = d.edMnozstvi->text() + QLatin1Char('/') + d.edKc->text();
        d.edMnozstvi->setText(QStringLiteral("6"));
        d.edKc->setText(QStringLiteral("60,00"));
        d.btUlozit->click();
    };
    f.btUpravitRadek->click();
    // The row dialog offers the stored state 7/60, not the computed 6/60.
    EXPECT_EQ(navrh, QStringLiteral("7/60,00"));
    EXPECT_EQ(o.stavy(), (Stavy{{1, 10}, {10, 100}, {6, 60}, {5, 50}}));
    // The group stays listed with its new mark although its states now agree.
    EXPECT_EQ(f.skupiny()->skupiny()[0].Stav, QStringLiteral("KOREKCE"));
    EXPECT_EQ(f.DBGrid2->currentRow(), 1);
    EXPECT_TRUE(o.boxes.shown().empty());
}

TEST(StockCheckForm, TheRewriteWaitsForAYesAndANumberInEachBox)
{
    Okno o;
    TForm142 f;
    f.otevri(o.firma);
    f.show();
    const Stavy pred = o.stavy();
    struct Pripad {
        const char *nazev, *mnozstvi;
        bool ano;
        const char *zprava;
    };
    for (const Pripad &p : {Pripad{"answered no", "0", false, nullptr}, Pripad{"empty box", "", false, "\"\" není platné číslo."},
                            Pripad{"only a sign", "-", false, "\"-\" není platné číslo."}}) {
        SCOPED_TRACE(p.nazev);
        o.boxes.clear();
        o.vyplnit = [&](DialogStavu &d) {
            d.edMnozstvi->setText(QString::fromLatin1(p.mnozstvi));
            // A bad number stops the save before the question is asked, so an answer is prepared
            // only for the case that gets that far.
            if (!p.zprava)
                o.boxes.answer(p.ano ? QMessageBox::Yes : QMessageBox::No);
            d.btUlozit->click();
            EXPECT_EQ(d.result(), QDialog::Rejected);
        };
        f.acUpravitStavy->trigger();
        EXPECT_EQ(o.stavy(), pred);
        EXPECT_EQ(f.skupiny()->skupiny()[0].Stav, QStringLiteral("chyba"));
        if (p.zprava) {
            EXPECT_EQ(o.boxes.last().toStdString(), p.zprava);
        }
    }
    o.vyplnit = [&](DialogStavu &d) {
        // Nothing from the refused tries is kept: the dialog proposes 10 - 10 = 0 again.
        EXPECT_EQ(d.edMnozstvi->text(), QStringLiteral("0"));
        o.boxes.yes();
        d.btUlozit->click();
    };
    f.acUpravitStavy->trigger();
    EXPECT_EQ(o.stavy(), (Stavy{{1, 10}, {10, 100}, {6, 60}, {5, 50}}));
    EXPECT_EQ(f.skupiny()->skupiny()[0].Stav, QStringLiteral("OPRAVEN"));
    EXPECT_EQ(o.boxes.shown().back().text,
              QStringLiteral("Nevratně se přepíší koncové stavy (označené zeleně)!\nMáte vytištěn původní stav a chcete pokračovat?"));
}

// A1's second store: listed as its own row, its movements alone, rewritten alone.
TEST(StockCheckForm, ASecondStoresCardIsListedAndRewrittenByItself)
{
    Okno o;
    o.pridej({"A1", 1, 2, 5, 49, 2, 20, 2, 20});
    TForm142 f;
    f.otevri(o.firma);
    f.cbVsechny->setChecked(true);
    f.show();
    ASSERT_EQ(f.skupiny()->rowCount(), 3);
    EXPECT_EQ(f.skupiny()->skupiny()[1].Sklad, 2);
    f.DBGrid1->setCurrentRow(1);
    ASSERT_EQ(f.DBGrid2->rowCount(), 1);
    EXPECT_EQ(f.pohyby()->value(0, QStringLiteral("sklad")).toInt(), 2);
    // The second store's 2/20 already follows from 0/0, so the rewrite gives the same numbers, and
    // B1's wrong 7/60 must remain as well.
    const Stavy pred = o.stavy();
    o.vyplnit = [&](DialogStavu &d) {
        EXPECT_EQ(d.edMnozstvi->text() + QLatin1Char('/') + d.edKc->text(), QStringLiteral("0/0,00"));
        o.boxes.yes();
        d.btUlozit->click();
    };
    f.acUpravitStavy->trigger();
    EXPECT_EQ(f.skupiny()->skupiny()[1].Stav, QStringLiteral("OPRAVEN"));
    EXPECT_EQ(o.stavy(), pred);
}

} // namespace

namespace {

TEST(StockCheckForm, ThePrintListsTheGroupsAndThenTheSelectedGroupsMovements)
{
    Okno o;
    // The preview is created before the print, as the test reads the printed document from it.
    framework::TFUsrPrev nahled;
    TForm142 f;
    f.otevri(o.firma);
    f.cbVsechny->setChecked(true);
    f.show();
    ASSERT_EQ(f.skupiny()->rowCount(), 2);
    f.DBGrid1->setCurrentRow(1);
    // The template folder is a global setting, so it is put back right after printing and later
    // tests find it unchanged.
    const QString sablony = framework::globals().DirSablony;
    framework::globals().DirSablony = o.tree.templates();
    f.btTisk->click();
    framework::globals().DirSablony = sablony;
    const QStringList t = nahled.document().texts(0);
    // Gives the place of the first text equal to the whole argument, or -1. Once A1 is known to be
    // present, the rising places below prove that B1 and the heading are present too.
    const auto za = [&t](const char *text) { return t.indexOf(QString::fromUtf8(text)); };
    EXPECT_GE(za("A1"), 0);
    EXPECT_LT(za("A1"), za("B1"));
    EXPECT_LT(za("B1"), za("Pohyby: B1  mat. skupina 1  sklad 1"));
    EXPECT_EQ(t.count(QStringLiteral("...")), 1);
    EXPECT_EQ(t.count(QStringLiteral("chyba")), 1);
    // 7 is the wrong stored quantity of B1, so it is looked for after the heading of the
    // movements.
    EXPECT_GT(za("7"), za("Pohyby: B1  mat. skupina 1  sklad 1")) << t.join(QLatin1Char('|')).toStdString();
}

} // namespace
