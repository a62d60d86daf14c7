/*
 * Checks the postal-order window, the fee-rate window and two printed reports from the outside.
 * The report tests lay a report out and search the flat list of its texts, where a value follows
 * its label. The window tests find fields by object name, set them as a person would and compare
 * the state left behind.
 */
#include "framework/base/company_context.h"
#include "platform/ui/modal.h"
#include "service/posta/entry_form.h"
#include "service/posta/prints.h"
#include "service/posta/small_forms.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace service;

// Datum is filled only from condition 2 up, as day, month, year: condition 3 gives 150724,
// condition 1 an empty date.
Slozenka sl(const QString &adresat, double kcs, int podminka = 0, bool dodejka = false)
{
    Slozenka s;
    s.Adresat = adresat;
    s.Obec = QStringLiteral("Praha");
    s.PSC = QStringLiteral("11000");
    s.Kcs = kcs;
    s.Podminka = podminka;
    s.Datum = podminka >= 2 ? QStringLiteral("150724") : QString();
    s.Dodejka = dodejka;
    return s;
}

// Joins the pages in order into one list, so a label's index plus one reaches the text laid out
// right after it.
QStringList texty(report::Report &r)
{
    const report::Document d = r.layout();
    QStringList t;
    for (int p = 0; p < d.pageCount(); ++p)
        t << d.texts(p);
    return t;
}

TEST(PostaTisky, ListOfOrdersWithItsRecapitulation)
{
    framework::Firma firma;
    firma.rok = 2024;
    const PostovniSazby sazby;
    // Horák comes before Dvořák, against the alphabet, so the order check below shows that the
    // report keeps the order it is given.
    auto r = TForm26({sl(QStringLiteral("Horák"), 60000, 3, true), sl(QStringLiteral("Dvořák"), 100, 1)}, sazby, firma,
                     QStringLiteral("042"), QStringLiteral("Netříděno"));
    const QStringList t = texty(*r);
    EXPECT_TRUE(t.contains(QStringLiteral("OPIS  SLOŽENEK  PRO  ČESKOU  POŠTU  -  042")));
    EXPECT_TRUE(t.contains(QStringLiteral("Třídění: Netříděno")));
    EXPECT_LT(t.indexOf(QStringLiteral("Horák")), t.indexOf(QStringLiteral("Dvořák")));
    EXPECT_TRUE(t.contains(QStringLiteral("výplatní podmínka: vyplaťte dne 15.07.24")));
    EXPECT_TRUE(t.contains(QStringLiteral("výplatní podmínka: do vlastních rukou")));
    EXPECT_EQ(t.count(QStringLiteral("DODEJKA")), 1);
    // 84 + 43 + 18 Kč of fees.
    const int rekap = t.indexOf(QStringLiteral("Počet složenek:"));
    // A missing label gives -1, and -1 + 1 would read the first text of the report as the count;
    // the test stops here instead.
    ASSERT_GE(rekap, 0);
    EXPECT_EQ(t.value(rekap + 1), QStringLiteral("2"));
    EXPECT_EQ(t.value(t.indexOf(QStringLiteral("Poštovné činí celkem Kč:")) + 1), QStringLiteral("145.00"));
    // 60000 + 100 for the orders plus 145 for the fees.
    EXPECT_EQ(t.value(t.indexOf(QStringLiteral("CELKEM  PLATÍME:")) + 1), QStringLiteral("60245.00"));
}

TEST(PostaTisky, CoveringNoteNamesTheAccounts)
{
    HlavickaSouboru h;
    h.datumVytvoreni = QStringLiteral("15072024");
    h.podavatel = QStringLiteral("42");
    auto jeden = TForm28(h, QStringLiteral("BP000042.txt"), 1);
    QStringList t = texty(*jeden);
    EXPECT_TRUE(t.contains(QStringLiteral("z jednoho účtu")));
    EXPECT_TRUE(t.contains(QStringLiteral("15.07.2024")));
    EXPECT_TRUE(t.contains(QStringLiteral("BP000042.txt")));
    EXPECT_TRUE(t.contains(QStringLiteral("19. Počet disket:")));
    h.banka2 = h.predcisli2 = h.ucet2 = h.konstantni2 = QStringLiteral("1");
    auto dva = TForm28(h, QStringLiteral("BP000042.txt"), 1);
    EXPECT_TRUE(texty(*dva).contains(QStringLiteral("ze dvou účtů")));
}

TEST(PostaOkna, ConditionWithoutDateEmptiesTheTypedDate)
{
    TForm25 f;
    f.nastav(sl(QStringLiteral("A"), 10, 2));
    auto *datum = f.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    auto *podminka = f.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    EXPECT_TRUE(datum->isEnabled());
    EXPECT_EQ(datum->text(), QStringLiteral("150724"));
    podminka->setCurrentIndex(1);
    EXPECT_FALSE(datum->isEnabled());
    EXPECT_TRUE(datum->text().isEmpty());
    f.nastav({});
    EXPECT_FALSE(datum->isEnabled());
    EXPECT_EQ(podminka->currentIndex(), 0);
}

TEST(PostaOkna, FeeRatesTakeAllOrNone)
{
    QStringList zpravy;
    // The answerer records each message and answers OK, so no window waits for a person. It refers
    // to the local zpravy, so the earlier answerer has to be put back before the test ends.
    const ui::BoxAnswerer puvodni = ui::setBoxAnswerer([&](const ui::BoxRequest &b) {
        zpravy << b.text;
        return QMessageBox::Ok;
    });
    PostovniSazby s;
    TForm196 f(s);
    f.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("99"));
    // The form refuses 1,5, so the valid 99 typed beside it is not stored either: Do5000 keeps 43
    // and one message appears.
    f.findChild<QLineEdit *>(QStringLiteral("Edit5"))->setText(QStringLiteral("1,5"));
    f.acUlozitExecute();
    EXPECT_EQ(s.Do5000, 43);
    EXPECT_EQ(zpravy.size(), 1);
    f.findChild<QLineEdit *>(QStringLiteral("Edit5"))->setText(QStringLiteral("20"));
    f.acUlozitExecute();
    EXPECT_EQ(s.Do5000, 99);
    EXPECT_EQ(s.DoRukouAdresata, 20);
    ui::setBoxAnswerer(puvodni);
}

} // namespace
