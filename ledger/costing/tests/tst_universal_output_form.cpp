/*
 * Fills a small journal in a temporary company folder and checks what the universal output of
 * accounting postings prints from it. The fixture turns a ZadaniVystupu into limits, fills a work
 * table by them, lays the item or summary print out and hands back the page, so two tests compare
 * texts and positions without a window. The third drives the form itself through its named fields
 * and buttons, with a preview handler standing in for the preview. It also follows the work table,
 * which may exist during a preview but not after it, even when the preview throws.
 */
#include "framework/testing/boxes.h"
#include "ledger/costing/universal_output_form.h"
#include "ledger/costing/universal_output_prints.h"
#include "ledger/journal/registers.h"
#include "platform/db/db.h"
#include "platform/report/pagemodel.h"
#include "platform/report/report.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger;
using namespace ledger::costing;

namespace {

class Vystup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ucet = QDir(firma.path()).filePath(QStringLiteral("Ucet"));
        QDir().mkpath(ucet);
        d = std::make_unique<db::Database>(ucet);
        zaloz_ucetni_pripady(*d);
        // The two 501/001 rows stand apart, with 518 and 501/002 between them, so a subtotal comes
        // out right only if the output sorts before it sums. Debits are 100 + 50 = 150 on 501/001
        // and 30 on 501/002, 180 together; 518 has just a credit of 20.
        radek(501, 1, 100, 0, 0, 0, 7);
        radek(518, 1, 0, 20, 2, 3, 0);
        radek(501, 2, 30, 0, 0, 0, 0);
        radek(501, 1, 50, 0, 0, 0, 7);
        zaloz_adresy(*d);
        d->exec(QStringLiteral("INSERT INTO Adresy (Cislo, Radek1, Radek4) VALUES (7, 'Statek Dolní', 'Dolní 12')"));
        f.nazev = QStringLiteral("FIRMA24");
        f.slozka = firma.path();
        f.rok = 2024;
        f.udaje = {QStringLiteral("Pila Horní Dolní s.r.o."), QStringLiteral("Hlavní 1"), QStringLiteral("Dolní"),
                   QStringLiteral("12345678"), QString()};
    }
    // Appends one March 2024 row. Callers fill either the debit or the credit side, so their sum
    // in Kcs is the plain amount. Partner 0 has no row in the address table.
    void radek(int su, int au, double md, double dal, double nj1, double nj2, int partner)
    {
        UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = 3;
        z.Datum_Zuctovani = QDate(2024, 3, 10);
        z.Su = su;
        z.Au = au;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        z.Kcs = md + dal;
        z.Nj1 = nj1;
        z.Nj2 = nj2;
        z.Dod_odb = partner;
        pripoj(*d, z);
    }
    // The print as the preview would get it, with the summary's columns set for the preview.
    report::Document tiskni(const ZadaniVystupu &z, bool sumarni)
    {
        MezeVystupu m;
        // Valid input makes nastav_meze return something false. It has to run before napln, which
        // selects the journal rows by the limits it leaves in m.
        EXPECT_FALSE(nastav_meze(z, m));
        PracovniVystup t(*d, z);
        t.napln(m, 2024);
        auto r = sumarni ? tiskSumarni(*d, t, f, z, jake_bylo_omezeni(z, m))
                         : tiskPolozkovy(*d, t, f, z, jake_bylo_omezeni(z, m));
        if (sumarni)
            nastavit_sloupecky_na_sestave(*r, z);
        // The layout is taken here because the work table t ends with this call; the returned
        // document is a value that outlives it.
        return r->layout();
    }
    QStringList pracovniTabulky()
    {
        // Work tables are named U and digits. The digits up to the end of the name keep Uctovano,
        // which also starts with U, out of the list.
        static const QRegularExpression u(QStringLiteral("^U\\d+$"), QRegularExpression::CaseInsensitiveOption);
        return d->tables().filter(u);
    }
    // Left edge, in mm from the margin, of the first item with that text.
    static double vlevo(const report::Document &doc, const QString &text)
    {
        // Looks at the first page alone and takes the 10 mm margin off the item's edge. A text
        // that is not there gives -1.
        for (const report::PageItem &i : doc.pages.front().items)
            if (i.text.trimmed() == text)
                return i.rect.left() - 10;
        return -1;
    }
    // Declared before the database, so it is destroyed after it: the files are closed by the time
    // the folder is deleted.
    QTemporaryDir firma;
    QString ucet;
    std::unique_ptr<db::Database> d;
    framework::Firma f;
    zt::Boxes boxes;
};

TEST_F(Vystup, ItemPrintSumsAnalyticInsideSyntheticAccounts)
{
    ZadaniVystupu z;
    // Key 5 is SU and key 6 is AU, as the printed headings below confirm. Sorting runs from the
    // outer key to the inner one, while the subtotals are listed from the inner one outwards.
    z.trideni = {QStringLiteral("5"), QStringLiteral("6"), QString(), QString()};
    z.soucty = {QStringLiteral("6"), QStringLiteral("5"), QString(), QString()};
    const report::Document doc = tiskni(z, false);
    EXPECT_EQ(doc.pages.front().size, QSizeF(360, 305));
    QStringList texty;
    for (const QString &t : doc.texts(0))
        texty << t.trimmed();
    const QStringList popisy = texty.filter(QRegularExpression(QStringLiteral("^(Součet za|C E L K O V Ý)")));
    // In order these close 501/001, 501/002, 501, 518/001, 518 and the whole print. An inner
    // subtotal has to come before the outer one that contains it.
    EXPECT_EQ(popisy, (QStringList{QStringLiteral("Součet za AU:"), QStringLiteral("Součet za AU:"),
                                   QStringLiteral("Součet za SU:"), QStringLiteral("Součet za AU:"),
                                   QStringLiteral("Součet za SU:"), QStringLiteral("C E L K O V Ý   S O U Č E T :")}));
    // 501/001 sums to 150, 501 to 180; no natural units on 501, 2 and 3 on 518.
    for (const char *t : {"150.00", "180.00", "20.00", ".. / ..", "2 / 3", "TŘÍDĚNO:  SU  -  AU",
                          "SOUČTY  ZA:  AU  -  SU", "BEZ  OMEZENÍ", "UNIVERZÁLNÍ  VÝSTUP  ÚČETNICTVÍ  POLOŽKOVÝ",
                          "<<<  konec tisku  >>>", "501", "/001", "...", "2/3"}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(texty.contains(QString::fromUtf8(t)));
    }
    EXPECT_EQ(texty.count(QStringLiteral(".. / ..")), 3); // 501/001, 501/002 and 501

    // Without subtotal keys only the grand total.
    const report::Document bez = tiskni(ZadaniVystupu{}, false);
    QStringList vse;
    for (const QString &t : bez.texts(0))
        vse << t.trimmed();
    EXPECT_TRUE(vse.filter(QStringLiteral("Součet za")).isEmpty());
    EXPECT_TRUE(vse.contains(QStringLiteral("C E L K O V Ý   S O U Č E T :")));
}

TEST_F(Vystup, SummaryPrintPutsTheSetKeysLeftAndNamesThePartner)
{
    ZadaniVystupu z;
    z.trideni = {QStringLiteral("5"), QString(), QString(), QString()};
    // The subtotal key sits in the second slot with the first left empty, yet its column must
    // still be printed at the far left, in position 0.
    z.soucty = {QString(), QStringLiteral("5"), QString(), QString()};
    const report::Document doc = tiskni(z, true);
    EXPECT_EQ(doc.pages.front().size, QSizeF(255, 297));
    EXPECT_EQ(vlevo(doc, QStringLiteral("501")), sloupecSumarni(0));
    EXPECT_EQ(vlevo(doc, QStringLiteral("518")), sloupecSumarni(0));
    EXPECT_EQ(vlevo(doc, QStringLiteral("SU")), sloupecSumarni(0));
    QStringList texty;
    for (const QString &t : doc.texts(0))
        texty << t.trimmed();
    // One line per synthetic account, none per analytic one.
    EXPECT_EQ(texty.count(QStringLiteral("180.00")), 2); // 501 and the grand debit total
    EXPECT_FALSE(texty.contains(QStringLiteral("150.00")));
    EXPECT_TRUE(texty.contains(QStringLiteral("C E L K O V Ý     S O U Č E T")));

    ZadaniVystupu partner;
    partner.trideni = {QStringLiteral("13"), QString(), QString(), QString()};
    partner.soucty = {QStringLiteral("13"), QString(), QString(), QString()};
    const report::Document p = tiskni(partner, true);
    QStringList radky;
    for (const QString &t : p.texts(0))
        radky << t.trimmed();
    EXPECT_TRUE(radky.contains(QStringLiteral("7  -  Statek Dolní,  Dolní 12")));
    // The rows of 518 and 501/002 have partner 0, which has no address. The line is still printed,
    // with the number and separators and nothing between them.
    EXPECT_TRUE(radky.contains(QStringLiteral("0  -  ,")));
    EXPECT_EQ(vlevo(p, QStringLiteral("7  -  Statek Dolní,  Dolní 12")), sloupecSumarni(0));
}

TEST_F(Vystup, FormRefusesBadInputAndLeavesNoWorkTable)
{
    TForm69 okno;
    okno.otevri(f);
    auto *datum = okno.findChild<QLineEdit *>(QStringLiteral("EditOd3"));
    // Seven digits where DDMMRRRR needs eight.
    datum->setText(QStringLiteral("1122025"));
    okno.PolozkovyClick();
    EXPECT_EQ(boxes.last(),
              QStringLiteral("3. Datum zúčtování, pole \"Od\": zadejte platné datum ve tvaru DDMMRRRR (např. 01122025)."));
    // A refusal leads the user back to the field at fault, and no report has been created yet.
    EXPECT_EQ(okno.focusWidget(), datum);
    EXPECT_FALSE(okno.tisk());

    // The bad date goes first, so that the doubled sorting key is the one thing left to refuse.
    datum->clear();
    okno.findChild<QLineEdit *>(QStringLiteral("EditTrideni1"))->setText(QStringLiteral("5"));
    auto *treti = okno.findChild<QLineEdit *>(QStringLiteral("EditTrideni3"));
    treti->setText(QStringLiteral("5"));
    okno.SumarniClick();
    EXPECT_EQ(boxes.last(), QStringLiteral("V políčku 1 a 3 je zadaná stejná položka\npro třídění - nepřípustné."));
    // Of two equal keys the later field gets the focus, here the third and not the first.
    EXPECT_EQ(okno.focusWidget(), treti);
    treti->clear();

    // A preview and a failing one: no work table stays behind either.
    okno.findChild<QLineEdit *>(QStringLiteral("EditSoucet2"))->setText(QStringLiteral("5"));
    std::unique_ptr<report::Document> nahled;
    // The handler is global to Report and refers to locals of this test, so the previous one is
    // kept and put back below. It lays the report out while the work table still exists, which is
    // why exactly one is counted inside it.
    auto stary = report::Report::setPreviewHandler([&](report::Report &r) {
        EXPECT_EQ(pracovniTabulky().size(), 1);
        nahled = std::make_unique<report::Document>(r.layout());
    });
    okno.SumarniClick();
    ASSERT_TRUE(nahled);
    EXPECT_TRUE(pracovniTabulky().isEmpty());
    // The summary's columns are back in their order after the preview.
    for (const report::Band *b : okno.tisk()->bands())
        for (const report::Item &i : b->items())
            if (i.name == QLatin1String("Zahlavi2")) {
                // Columns count from 0, so Zahlavi2 belongs to position 2. The preview had moved
                // the set keys to the left in the same report object.
                EXPECT_EQ(i.rect.left(), sloupecSumarni(2));
            }
    // A failure on the way is the box's Czech message, never an exception out of the button.
    const QString zamceno = QStringLiteral("Tabulku Uctovano právě používá jiný program.");
    report::Report::setPreviewHandler([&](report::Report &) { throw db::Error(zamceno); });
    // Goes through the real button, so the exception has to be caught inside the form's own
    // handler.
    okno.findChild<QPushButton *>(QStringLiteral("ButtonPolozkovy"))->click();
    EXPECT_EQ(boxes.last(), zamceno);
    EXPECT_TRUE(pracovniTabulky().isEmpty());
    report::Report::setPreviewHandler(stary);

    okno.findChild<QLineEdit *>(QStringLiteral("EditDo2"))->setText(QStringLiteral("9"));
    okno.findChild<QLineEdit *>(QStringLiteral("EditFiltr"))->setText(QStringLiteral("mzda"));
    okno.VseClick();
    const ZadaniVystupu z = okno.zadani();
    // Field names count from 1 and the arrays from 0: EditDo2 is do_[1] and EditSoucet2 is
    // soucty[1]. VseClick empties limits and filter.
    EXPECT_TRUE(z.do_[1].isEmpty());
    EXPECT_TRUE(z.filtr.isEmpty());
    EXPECT_EQ(z.soucty[1], QStringLiteral("5")); // keys stay
}

} // namespace
