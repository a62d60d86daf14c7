/*
 * Drives the stock document form and the movement browser over a seeded stock database, checking
 * which prints each kind of movement offers, what a print contains and how the browser returns to
 * entry order. The tests insert movement rows directly, so amounts come from the helper here and
 * not from the stock update code. Each test inserts its rows first, then opens the form on the
 * fixture's company and shows it. The template folder, the Ctrl probe and the dialog runner are
 * shared settings that are replaced for a while and put back.
 */
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/forms/tklcombobox.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/template_reports.h"
#include "framework/store/value_store.h"
#include "framework/testing/boxes.h"
#include "inventory/app/tests/inventoryfixture.h"
#include "inventory/movements/movement_browser_form.h"
#include "inventory/movements/stock_documents_form.h"
#include "movementsfixture.h"
#include "platform/report/templateeditor.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

using namespace inventory;

namespace {

struct Doklady : mt::Sklad {
    framework::Firma firma;
    zt::Boxes boxes;
    QString sablony;

    Doklady()
    {
        it::spustitelna(tree);
        framework::Hodnoty(tree.agenda(QStringLiteral("Ucet"))).zaloz();
        firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
        rid.fakturace = {60, 69, 1, 1, 0, 0};
        // The forms are given only the company, so the changed control record must be written
        // before they open. EXPECT is used because the fatal ASSERT macros cannot be used in a
        // constructor.
        EXPECT_TRUE(zapis_ridici_soubor_pro_zasoby(tree.agenda(QStringLiteral("Zasoby")), rid).ok());
        sablony = framework::globals().DirSablony;
        // The folder is a global setting. Its old value is saved just above and the destructor
        // restores it, or later tests would look for their templates in this tree.
        framework::globals().DirSablony = tree.templates();
    }
    ~Doklady() { framework::globals().DirSablony = sablony; }
    void pohyb(int mesic, qint32 doklad, int druh, const char *nomenklatura, double mno, double cena = 0, double dph = 0)
    {
        Pohyb p;
        p.ucetni_obdobi = mesic;
        // Dates run against document numbers: documents 1, 2 and 3 fall on 9, 8 and 7 March, so a
        // list in entry order cannot be mistaken for one sorted by date.
        p.datum = QDate(2024, mesic, 10 - doklad % 5);
        p.doklad = doklad;
        p.pohyb = druh;
        p.Nomenklatura = QString::fromLatin1(nomenklatura);
        p.Nazev = QStringLiteral("Šroub");
        p.mnozstvi = mno;
        p.celkem_Kc = mno * 2;
        p.prodejni_cena_bez_DPH = cena;
        p.procento_DPH = dph;
        inventory::pohyby().insert(*zasoby, p);
    }
};

TEST(StockDocumentsForm, EachKindOfDocumentOffersItsPrints)
{
    Doklady d;
    d.pohyb(3, 12, 12, "A", 1);
    d.pohyb(3, 60, 60, "A", -2, 100, 21);
    d.pohyb(3, 70, 70, "A", -1);
    d.pohyb(3, 5, 49, "A", 1);
    d.pohyb(3, 5, 99, "B", -1);
    TForm164 f;
    f.otevri(d.firma);
    // isVisible() is true only when the parents are shown too, so the label and panel checks below
    // need the form shown.
    f.show();
    struct Pripad {
        int pohyb;
        std::vector<QAction *> tisky;
        bool adresa, rekapitulace;
    };
    const std::vector<Pripad> pripady{{12, {f.acPrijemka}, true, false},
                                      {60, {f.acDodaciList, f.acProdejka}, true, true},
                                      {70, {f.acVydejka}, true, false},
                                      {49, {f.acPrevodka}, false, false},
                                      {99, {f.acPrevodka}, false, false}};
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.pohyb);
        int r = 0;
        // The row is found by its kind, so the test does not depend on the list order. Without a
        // match r stops at rowCount() and the ASSERT ends the test.
        while (r < f.doklady()->rowCount() && f.doklady()->value(r, QStringLiteral("POHYB")).toInt() != p.pohyb)
            ++r;
        ASSERT_LT(r, f.doklady()->rowCount());
        f.DBGrid1->setCurrentRow(r);
        for (QAction *a : {f.acPrijemka, f.acVydejka, f.acDodaciList, f.acProdejka, f.acPrevodka})
            EXPECT_EQ(a->isVisible(), std::find(p.tisky.begin(), p.tisky.end(), a) != p.tisky.end()) << a->text().toStdString();
        EXPECT_EQ(f.lbAdresa->isVisible(), p.adresa);
        EXPECT_EQ(f.pnRekapitulace->isVisible(), p.rekapitulace);
    }
}

TEST(StockDocumentsForm, PrintsTheCurrentDocumentOrOpensTheDesignerWithCtrl)
{
    Doklady d;
    d.pohyb(3, 5, 99, "A1", -1);
    d.pohyb(3, 5, 49, "B2", 1);
    d.pohyb(3, 12, 12, "C3", 4);
    framework::TFUsrPrev nahled;
    TForm164 f;
    f.otevri(d.firma);
    f.show();
    f.edVystavil->setText(QStringLiteral("Jana Nováková"));
    f.DBGrid1->setCurrentRow(0); // 3/12/12
    f.acPrijemka->trigger();
    QStringList t = nahled.document().texts(0);
    EXPECT_TRUE(t.contains(QStringLiteral("PŘÍJEMKA č. 12"))) << t.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("C3")));
    EXPECT_FALSE(t.contains(QStringLiteral("A1")));
    EXPECT_TRUE(t.contains(QStringLiteral("Vystavil: Jana Nováková")));

    // The transfer note holds both halves in the order of entry, whichever kind is listed.
    f.DBGrid1->setCurrentRow(2); // 3/5/99
    f.acPrevodka->trigger();
    t = nahled.document().texts(0);
    // indexOf gives -1 for a missing text, which would satisfy the comparison below, so A1 must be
    // proved present first.
    ASSERT_GE(t.indexOf(QStringLiteral("A1")), 0) << t.join(QLatin1Char('|')).toStdString();
    EXPECT_LT(t.indexOf(QStringLiteral("A1")), t.indexOf(QStringLiteral("B2")));

    bool editor = false;
    const framework::CtrlProbe ctrl = framework::setCtrlProbe([] { return true; });
    // The runner takes the place of showing the dialog: it notes whether the template editor was
    // asked for and returns Rejected at once, so the test does not wait for input.
    const ui::DialogRunner runner = ui::setDialogRunner([&editor](QDialog &dialog) {
        editor = qobject_cast<report::TemplateEditor *>(&dialog) != nullptr;
        return int(QDialog::Rejected);
    });
    f.acSoupis->trigger();
    // Both hooks go back before the checks, so later tests do not inherit a Ctrl key that seems
    // held down.
    ui::setDialogRunner(runner);
    framework::setCtrlProbe(ctrl);
    EXPECT_TRUE(editor);
    EXPECT_EQ(f.DBGrid1->currentRow(), 2);

    // The issuer's name is kept for the next opening.
    f.reject();
    EXPECT_EQ(framework::Hodnoty(d.firma.ucet()).cti(QStringLiteral("zas_doklad_vystavil"), QString()),
              QStringLiteral("Jana Nováková"));
}

TEST(MovementBrowserForm, ActivationReturnsToTheEntryOrderAndTheLastMovement)
{
    Doklady d;
    d.pohyb(3, 1, 12, "B", 1);
    d.pohyb(3, 2, 12, "A", 1);
    d.pohyb(3, 3, 12, "C", 1);
    TForm10 f;
    f.otevri(d.firma);
    f.show();
    EXPECT_EQ(f.grid()->currentRow(), 2);
    // Index 7 orders by Nomenklatura: the entry order B, A, C becomes A, B, C, and the handler
    // moves the cursor to the first row.
    f.ComboBox1->setCurrentIndex(7);
    f.ComboBox1Change();
    EXPECT_EQ(f.model()->value(0, QStringLiteral("Nomenklatura")).toString(), QStringLiteral("A"));
    EXPECT_EQ(f.grid()->currentRow(), 0);
    f.aktivace();
    EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(f.model()->value(0, QStringLiteral("Nomenklatura")).toString(), QStringLiteral("B"));
    EXPECT_EQ(f.grid()->currentRow(), 2);
}

} // namespace
