/*
 * Checks the fixed-width text lines that three list views build from one small set of running
 * states. The test first creates categories through the fixture, then loads pieces, weight and
 * value per category and stable, and compares the lines by group, by category and by category with
 * stable, ending with a call that gets no category lines at all.
 */
#include "livestock/movements/entry_selection.h"
#include "livestock/movements/state_views.h"
#include "livestock/movements/tests/entryfixture.h"

using namespace livestock;

namespace {

class Stavy : public zve::Zadavani {};

TEST_F(Stavy, ViewsByGroupCategoryAndStable)
{
    zve::NovaKategorie n;
    n.nazev = QStringLiteral("Telata");
    n.staje = QStringLiteral("01-02");
    kat(n);
    n.cislo = 120;
    n.cena = 2;
    n.nazev = QStringLiteral("Jalovice st. 2");
    kat(n);
    n.cislo = 130; // no state: no line in the category views
    kat(n);
    BeziciStavy s;
    // The last three arguments come out as value, weight and pieces: the total line expects 5 + 1
    // + 2 = 8 pieces, 40 + 10 + 300 = 350.00 and 12000 + 1000 + 1234567.50 = 1 247 567.50.
    s.Nacti_data_do_ListBoxu(110, 1, 0, 12000, 40, 5);
    s.Nacti_data_do_ListBoxu(110, 2, 0, 1000, 10, 1);
    s.Nacti_data_do_ListBoxu(120, 1, 0, 1234567.5, 300, 2);

    const QStringList skupiny{"100 - Skot", "200 - Prasata"};
    const QStringList g = napln_listbox_na_form15(skupiny, s);
    EXPECT_EQ(g, (QStringList{
                     QStringLiteral("100 - Skot").leftJustified(33) + "         8         350.00   1 247 567.50",
                     QStringLiteral("200 - Prasata").leftJustified(33) + "         0           0.00           0.00",
                     QString(73, '-'),
                     QStringLiteral("      součet:") + QString(20, ' ') + "         8         350.00   1 247 567.50"}));

    const QStringList radky = radky_kategorii_a_staji(c, skupiny[0], [](const QString &t) { return int(t.size()) * 7; });
    // Four lines: categories 110 and 120, the rule and the total; 110 merges its two stables into
    // 6 pieces and 13000.00.
    const QStringList a = napln_listbox_na_form16_a(radky, c, s);
    ASSERT_EQ(a.size(), 4);
    EXPECT_EQ(a[0], QStringLiteral("110 - Telata").leftJustified(40) + "         6" + QString(11, ' ') + "... "
                        + "       13000.00");
    EXPECT_EQ(a[1], QStringLiteral("120 - Jalovice st. 2").leftJustified(40) + "         2         300.00   1 234 567.50");
    EXPECT_EQ(a[3], QStringLiteral("      součet:") + QString(27, ' ') + "         8         350.00   1 247 567.50");

    const QStringList b = napln_listbox_na_form16_b(radky, c, s);
    ASSERT_EQ(b.size(), 5);
    EXPECT_EQ(b[0], QStringLiteral("110 - Telata   ").leftJustified(38) + "01" + "         5" + QString(11, ' ') + "... "
                        + "       12000.00");
    EXPECT_EQ(b[1].mid(38, 2), QStringLiteral("02"));
    EXPECT_EQ(b[2].left(40), QStringLiteral("120 - Jalovice st").leftJustified(38) + "01");

    // With no category lines the totals are zero although s still holds states, so the sum follows
    // the lines passed in.
    EXPECT_EQ(napln_listbox_na_form16_a({}, c, s),
              (QStringList{QString(80, '-'), QStringLiteral("      součet:") + QString(27, ' ') + "         0           0.00           0.00"}));
}

} // namespace
