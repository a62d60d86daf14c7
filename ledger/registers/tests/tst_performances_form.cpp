/*
 * Drives the list of performances and its edit dialog through their action methods, without a
 * user. A test gives ZadaniDialogu a function before calling the action; when the action opens the
 * dialog, that function fills the fields, saves and returns the dialog's result. The outcome is
 * then read from the Vykony table through strediska(), from the grid, or from the message boxes
 * caught by zt::Boxes. The print test searches the text of the finished PDF instead.
 */
#include "ledger/registers/performance_form.h"
#include "ledger/registers/performances_form.h"

#include "framework/forms/tkledit.h"
#include "framework/testing/boxes.h"
#include "oknafixture.h"
#include "platform/ui/datagrid.h"

#include <QAction>

using namespace ledger;

namespace {
// Fills the edit form as typed (centres from St1 on, the rest left as shown) and presses "Uložit".
std::function<int(QDialog &)> vyplnAUloz(const QString &vykon, std::vector<QString> st, const QString &od = {},
                                          const QString &doSt = {})
{
    // Captured by copy, because the function runs later, when the arguments of vyplnAUloz are
    // gone.
    return [=](QDialog &dlg) {
        auto &d = static_cast<TForm6 &>(dlg);
        d.result(); // the dialog is reused: its result is set anew below
        // Starting from Rejected, the returned value tells what this save did and not an earlier
        // one.
        d.setResult(QDialog::Rejected);
        d.scVykon->setText(vykon);
        d.scText->setText(QStringLiteral("Výroba"));
        for (size_t i = 0; i < st.size(); ++i)
            d.scSt[i]->setText(st[i]);
        // A null string, the default, leaves the bound as shown; an empty but non-null one would
        // clear it.
        if (!od.isNull())
            d.scStOd->setText(od);
        if (!doSt.isNull())
            d.scStDo->setText(doSt);
        d.btUlozitClick();
        return d.result();
    };
}
} // namespace

class PovoleneVykony : public OknaTest {
protected:
    // Reads back one saved row, counted from 0 in Pocitadlo order, as twelve numbers: centres at 0
    // to 9, bounds at 10 and 11. If the row is missing, at() throws.
    std::vector<int> strediska(int radek = 0)
    {
        const auto r = ucet.select(QStringLiteral("SELECT * FROM Vykony ORDER BY Pocitadlo"));
        const PovolenyVykon v = PovolenyVykon::zeZaznamu(r.at(size_t(radek)));
        std::vector<int> out(v.st.begin(), v.st.end());
        out.push_back(v.stod);
        out.push_back(v.stdo);
        return out;
    }
};

TEST_F(PovoleneVykony, NewRowStartsWithCentreZeroAndSavesSortedCentres)
{
    TForm5 f;
    f.otevri(firma);
    f.FormShow();
    QStringList vychozi;
    ZadaniDialogu z([&](QDialog &dlg) {
        auto &d = static_cast<TForm6 &>(dlg);
        for (auto *e : d.scSt)
            vychozi << e->text();
        vychozi << d.scStOd->text() << d.scStDo->text();
        return vyplnAUloz(QStringLiteral("12"), {QStringLiteral("5"), QStringLiteral("-1"), QStringLiteral("3"),
                                                  QStringLiteral("5"), QStringLiteral("1")})(dlg);
    });
    f.acPridatExecute();
    EXPECT_EQ(vychozi.join(u' '), QStringLiteral("0 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1"));
    // Typed as 5, -1, 3, 5, 1: the repeated 5 is dropped, the rest sorted, and unused slots go to
    // the end.
    EXPECT_EQ(strediska(), (std::vector<int>{1, 3, 5, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(f.grid()->rowCount(), 1);
    EXPECT_EQ(f.grid()->displayText(0, 0), QStringLiteral("12"));
    // St1 is in column 2, so column 4 shows St3 with 5 and column 5 the unused St4.
    EXPECT_EQ(f.grid()->displayText(0, 4), QStringLiteral("5"));
    EXPECT_EQ(f.grid()->displayText(0, 5), QStringLiteral("-1"));
}

TEST_F(PovoleneVykony, RepeatsCollapseAndEmptyFieldsAreUnused)
{
    vykon(3, {8});
    TForm5 f;
    f.otevri(firma);
    f.FormShow();
    ZadaniDialogu z(vyplnAUloz(QStringLiteral("3"), {QStringLiteral("4"), QStringLiteral("4"), QString(),
                                                      QStringLiteral("-7"), QStringLiteral("4"), QStringLiteral("2")}));
    f.acUpravitExecute();
    // The empty field and -7 both end up as unused, and the three 4s become one, sorted after 2.
    EXPECT_EQ(strediska(), (std::vector<int>{2, 4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Vykony")), 1) << "edited in place";
}

TEST_F(PovoleneVykony, RangeWithOneEmptyEndIsRefused)
{
    TForm5 f;
    f.otevri(firma);
    f.FormShow();
    const struct {
        const char *od, *doSt;
        bool ulozeno;
    } pripady[] = {{"-1", "7", false}, {"7", "-1", false}, {"9", "3", true}};
    // A range with one end at -1 and the other filled is refused, whereas 9 to 3 is accepted
    // although it runs backwards.
    for (const auto &p : pripady) {
        SCOPED_TRACE(std::string(p.od) + "/" + p.doSt);
        zt::Boxes boxes;
        const int pred = ucet.rowCount(QStringLiteral("Vykony"));
        // The dialog is reused between runs, so after a refusal its fields and focus can still be
        // read through this pointer.
        TForm6 *detail = f.detail();
        ZadaniDialogu z(vyplnAUloz(QStringLiteral("1"), {QStringLiteral("6"), QStringLiteral("2")},
                                   QString::fromLatin1(p.od), QString::fromLatin1(p.doSt)));
        f.acPridatExecute();
        EXPECT_EQ(ucet.rowCount(QStringLiteral("Vykony")), pred + (p.ulozeno ? 1 : 0));
        if (p.ulozeno) {
            EXPECT_TRUE(boxes.texts().isEmpty());
            // pred is the row count before the save, and so also the zero-based index of the new
            // row.
            const std::vector<int> st = strediska(pred);
            EXPECT_EQ(st[10], 9) << "bounds kept as typed";
            EXPECT_EQ(st[11], 3);
        } else {
            EXPECT_EQ(boxes.last(), QStringLiteral("Nepřípustná kombinace u středisek zadaných intervalem - opravte."));
            EXPECT_EQ(detail->focusWidget(), detail->scStOd);
            EXPECT_EQ(detail->scSt[0]->text(), QStringLiteral("6")) << "not sorted before the check passed";
        }
    }
}

TEST_F(PovoleneVykony, ActionsNeedRowsAndDeleteAsks)
{
    TForm5 f;
    f.otevri(firma);
    f.FormShow();
    for (const char *a : {"acSmazat", "acUpravit", "acTisk"})
        EXPECT_FALSE(dite<QAction>(f, a)->isEnabled()) << a;
    EXPECT_TRUE(dite<QAction>(f, "acPridat")->isEnabled());

    ZadaniDialogu z([](QDialog &) { return int(QDialog::Rejected); });
    f.acPridatExecute();
    EXPECT_EQ(ucet.rowCount(QStringLiteral("Vykony")), 0) << "Storno adds nothing";

    vykon(1, {1});
    vykon(2, {2});
    // The two rows went straight into the table, so the form has to load again before its grid and
    // actions know of them.
    f.FormShow();
    for (const char *a : {"acSmazat", "acUpravit", "acTisk"})
        EXPECT_TRUE(dite<QAction>(f, a)->isEnabled()) << a;
    zt::Boxes boxes;
    boxes.no();
    f.acSmazatExecute();
    EXPECT_EQ(boxes.last(), QStringLiteral("Opravdu chcete vypustit označený výkon?"));
    EXPECT_EQ(f.grid()->rowCount(), 2);
    boxes.yes();
    f.acSmazatExecute();
    EXPECT_EQ(f.grid()->rowCount(), 1);
    EXPECT_EQ(f.grid()->displayText(0, 0), QStringLiteral("2"));
}

TEST_F(PovoleneVykony, PrintListsThePerformances)
{
    vykon(12, {1, 3, 5});
    // Entered after 12, so the order check at the end cannot pass by insertion order.
    vykon(7, {}, 10, 20);
    const QString text = textPdf(sablona("uc_povolene_vykony", [&](report::TemplateReport &r) {
        pripravTiskVykonu(r, ucet, 2024);
    }));
    EXPECT_TRUE(text.contains(QStringLiteral("POVOLENÉ VÝKONY"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Rok: 2024")));
    EXPECT_TRUE(text.contains(QStringLiteral("1, 3, 5")));
    EXPECT_TRUE(text.contains(QStringLiteral("10 - 20")));
    EXPECT_TRUE(text.contains(QStringLiteral("Počet výkonů: 2")));
    EXPECT_LT(text.indexOf(QStringLiteral("10 - 20")), text.indexOf(QStringLiteral("1, 3, 5"))) << "By_Vykon order";
}
