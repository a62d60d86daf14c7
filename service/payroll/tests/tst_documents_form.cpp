/*
 * Drives the documents window over four employee cards and checks its fields, grid, filter, orders
 * and printed pages. Each test gets a fresh fixture that fills the card table, opens the window
 * and catches previews as page layouts instead of showing them. Tests act through the window's
 * named widgets and then read back the grid, the edit fields or the caught layout. The contract is
 * also written to PDF and read back as text when the pdftotext tool is installed.
 */
#include "service/payroll/documents_form.h"

#include "framework/forms/tkledit.h"
#include "framework/testing/fixture.h"
#include "payroll/tables/registers.h"
#include "platform/report/render.h"
#include "platform/ui/datagrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace service;

// Lets GoogleTest print a QString as text when a comparison fails.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

// Turns each run of white space into one space, since pdftotext pads its layout with spaces.
// "PRACOVNÍ  SMLOUVA" with two spaces becomes one with a single space, so expected texts must go
// through it too.
QString jedenRadek(QString s)
{
    return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// The helpers address employees by card number rather than by row, because filters and orders move
// the rows. A preview has to be taken with nahled before polozka can look into it.
class Dokumenty : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::Database mzdy(tree.agenda(QStringLiteral("Mzdy")));
        payroll::tabulky::zaloz_kartoteku(mzdy);
        const QString sql = QStringLiteral(
            "INSERT INTO Os_karty (Cislo, Prijmeni, Jmeno, Titul, Ulice, PSC, Bydliste, narozen, rc, pomer_od, pomer_do, "
            "Staly_plat, Os_oh_1, Os_oh_2) VALUES (:c, :p, :j, :t, :u, :psc, :b, :n, :rc, :od, :do, :sp, :o1, :o2)");
        struct Karta {
            int cislo;
            const char *prijmeni, *jmeno, *titul, *ulice, *psc, *obec;
            QDate narozen;
            int plat, oh1, oh2;
        };
        // The cards go in out of number order so that sorting shows. "Dům12" holds the digits of
        // another card's number, "Pro%cento" a SQL wildcard, and card 12 alone has a title, a
        // salary and a paid evaluation.
        const Karta karty[] = {
            {12, "Novák", "Jan", "Ing.", "", "11000", "Praha", QDate(1980, 5, 1), 25000, 0, 3000},
            {5, "Dům12", "Eva", "", "Nádražní 5", "", "", QDate(1990, 2, 3), 0, 0, 0},
            {8, "Pro%cento", "Petr", "", "", "", "", QDate(1970, 1, 1), 0, 0, 0},
            {3, "Abc", "Karel", "", "", "", "", QDate(2000, 7, 8), 0, 0, 0},
        };
        // Card 12 alone gets a birth number and a start date, card 5 alone an end date; the other
        // cards bind empty values there.
        for (const Karta &k : karty)
            mzdy.exec(sql, {{QStringLiteral("c"), k.cislo},
                            {QStringLiteral("p"), QString::fromUtf8(k.prijmeni)},
                            {QStringLiteral("j"), QString::fromUtf8(k.jmeno)},
                            {QStringLiteral("t"), QString::fromUtf8(k.titul)},
                            {QStringLiteral("u"), QString::fromUtf8(k.ulice)},
                            {QStringLiteral("psc"), QString::fromUtf8(k.psc)},
                            {QStringLiteral("b"), QString::fromUtf8(k.obec)},
                            {QStringLiteral("n"), k.narozen},
                            {QStringLiteral("rc"), k.cislo == 12 ? QStringLiteral("800501/1234") : QString()},
                            {QStringLiteral("od"), k.cislo == 12 ? QDate(2020, 1, 1) : QDate()},
                            {QStringLiteral("do"), k.cislo == 5 ? QDate(2025, 12, 31) : QDate()},
                            {QStringLiteral("sp"), k.plat},
                            {QStringLiteral("o1"), k.oh1},
                            {QStringLiteral("o2"), k.oh2}});
        // The handler is shared by all reports of the process, so the earlier one is kept for
        // TearDown. The new one stores the layout and opens no preview.
        puvodni = report::Report::setPreviewHandler([this](report::Report &r) { nahledy.push_back(r.layout()); });
        // Opened after the cards are written, so that they are there to be listed. The second
        // name, "Prémie", belongs to Os_oh_2.
        okno.otevri(firma, {QStringLiteral("Osobní"), QStringLiteral("Prémie"), QStringLiteral("C"), QStringLiteral("D"),
                            QStringLiteral("E")});
    }
    // The handler captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { report::Report::setPreviewHandler(puvodni); }

    QString text(const char *pole) const { return okno.pole(QString::fromLatin1(pole))->text(); }
    void napis(const char *pole, const QString &t) { okno.pole(QString::fromLatin1(pole))->setText(t); }
    ui::DataGrid *mrizka() const { return okno.findChild<ui::DataGrid *>(QStringLiteral("DBGrid1")); }
    // Employee numbers in the order the grid shows them, read from its first column.
    QList<int> cisla() const
    {
        QList<int> out;
        for (int r = 0; r < mrizka()->model()->rowCount(); ++r)
            out << mrizka()->model()->index(r, 0).data().toInt();
        return out;
    }
    int aktualni() const { return mrizka()->model()->index(mrizka()->currentRow(), 0).data().toInt(); }
    // The number must be among the listed ones; otherwise indexOf gives -1 and no valid row is
    // chosen.
    void vyber(int cislo) { mrizka()->setCurrentRow(int(cisla().indexOf(cislo))); }
    void filtr(const QString &t)
    {
        okno.findChild<QLineEdit *>(QStringLiteral("scFiltr"))->setText(t);
        okno.findChild<QPushButton *>(QStringLiteral("btFiltrovat"))->click();
    }
    // Switches to the tab, presses the preview button and returns the texts of the single page.
    // Earlier layouts are dropped first, so entry 0 is the one just made; any other number of
    // previews or pages is recorded as a failure and gives an empty list.
    QStringList nahled(int zalozka)
    {
        okno.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(zalozka);
        nahledy.clear();
        okno.findChild<QPushButton *>(QStringLiteral("btNahled"))->click();
        if (nahledy.size() != 1 || nahledy[0].pageCount() != 1) {
            ADD_FAILURE() << "one page expected";
            return {};
        }
        return nahledy[0].texts(0);
    }
    // Finds the first item whose text is exactly equal, or null. The pointer leads into the stored
    // layout and is valid until the next nahled clears it.
    const report::PageItem *polozka(const QString &text) const
    {
        for (const report::PageItem &i : nahledy.at(0).pages.at(0).items)
            if (i.text == text)
                return &i;
        return nullptr;
    }

    // Declaration order matters: the company is built from the tree, and the window, declared
    // later, is destroyed before both.
    zt::CompanyTree tree{QStringLiteral("FIRMA26")};
    framework::Firma firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
    TForm62 okno;
    std::vector<report::Document> nahledy;
    report::Report::PreviewHandler puvodni;
};

TEST_F(Dokumenty, CardFillsItsFieldsAndTypedValuesStay)
{
    EXPECT_EQ(cisla(), (QList<int>{3, 5, 8, 12}));
    EXPECT_EQ(aktualni(), 3);
    vyber(12);
    EXPECT_EQ(text("Edit11"), QStringLiteral("Novák Jan, Ing."));
    EXPECT_EQ(text("Edit12"), QStringLiteral(" 11000 Praha"));
    EXPECT_EQ(text("Edit13"), QStringLiteral("1.5.1980"));
    EXPECT_EQ(text("Edit14"), QStringLiteral("800501/1234"));
    EXPECT_EQ(text("Edit21"), QStringLiteral("1.1.2020"));
    // These two fields do not come from the card, so they must survive the move to another
    // employee.
    napis("Edit15", QStringLiteral("AB123"));
    napis("Edit45", QStringLiteral("5000"));
    vyber(5);
    EXPECT_EQ(text("Edit11"), QStringLiteral("Dům12 Eva"));
    EXPECT_EQ(text("Edit12"), QStringLiteral("Nádražní 5"));
    // Card 5 has no start date, so the field is emptied and does not keep 1.1.2020 of the employee
    // before.
    EXPECT_EQ(text("Edit21"), QString());
    EXPECT_EQ(text("Edit15"), QStringLiteral("AB123"));
    EXPECT_EQ(text("Edit45"), QStringLiteral("5000"));

    // The label of the place and date shows its angle brackets.
    bool obec = false;
    // With automatic format detection Qt could take the angle brackets for a tag and hide the
    // word, hence the check for plain text.
    for (const QLabel *l : okno.findChildren<QLabel *>())
        obec = obec || (l->text() == QStringLiteral("v <obci> dne") && l->textFormat() == Qt::PlainText);
    EXPECT_TRUE(obec);
}

TEST_F(Dokumenty, EmployeesWhoLeftAreRed)
{
    for (int r = 0; r < mrizka()->model()->rowCount(); ++r) {
        QStyleOptionViewItem opt;
        bool handled = false;
        // Called directly with no painter, since the test looks only at the text colour left in
        // the options. Card 5 is the one with an end of employment.
        mrizka()->paintCell(nullptr, opt, mrizka()->model()->index(r, 1), handled);
        EXPECT_EQ(opt.palette.color(QPalette::Text) == QColor(Qt::red), cisla()[r] == 5) << cisla()[r];
    }
}

TEST_F(Dokumenty, TypedCommaBecomesPointInDateAndNumberFieldsOnly)
{
    // The first seven fields turn the comma into a point; the reward in Edit45 and the free text
    // in Edit15 keep it.
    const std::pair<const char *, const char *> pripady[] = {
        {"Edit13", "12.5"}, {"Edit18", "12.5"}, {"Edit21", "12.5"}, {"Edit32", "12.5"}, {"Edit46", "12.5"},
        {"Edit55", "12.5"}, {"Edit56", "12.5"}, {"Edit45", "12,5"}, {"Edit15", "12,5"},
    };
    for (const auto &[pole, vysledek] : pripady) {
        SCOPED_TRACE(pole);
        framework::TklEdit *e = okno.pole(QString::fromLatin1(pole));
        e->clear();
        // Sent as key presses, because the rule concerns typing and the test should not depend on
        // what setText does.
        QTest::keyClicks(e, QStringLiteral("12,5"));
        EXPECT_EQ(e->text(), QString::fromLatin1(vysledek));
    }
}

TEST_F(Dokumenty, FilterFindsNumberAndNamesAndReturnsToTheEmployee)
{
    struct Pripad {
        const char *filtr;
        QList<int> cisla;
        int aktualni;
    };
    vyber(12);
    // The cases build on each other, as the current employee carries over. Under "12" employee 12
    // stays current although 5 is listed first; "%" leaves just 8, so 8 takes over; the blank
    // filter lists everybody and stays on 3 from the case before. "nov" and "KAREL" show that
    // letter case does not matter.
    const Pripad pripady[] = {
        {"12", {5, 12}, 12}, // the number and the name holding its digits
        {"%", {8}, 8},       // a percent sign is no wildcard
        {"nov", {12}, 12},
        {"KAREL", {3}, 3},
        {"  ", {3, 5, 8, 12}, 3},
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.filtr);
        filtr(QString::fromUtf8(p.filtr));
        EXPECT_EQ(cisla(), p.cisla);
        EXPECT_EQ(aktualni(), p.aktualni);
    }
    // An employee no longer listed gives way to the first one; "Vše" stays on that one.
    vyber(8);
    // Employee 8 matches neither by number nor by name, so the first listed, 5, becomes current.
    filtr(QStringLiteral("12"));
    EXPECT_EQ(aktualni(), 5);
    okno.findChild<QPushButton *>(QStringLiteral("btVse"))->click();
    EXPECT_EQ(okno.findChild<QLineEdit *>(QStringLiteral("scFiltr"))->text(), QString());
    EXPECT_EQ(cisla(), (QList<int>{3, 5, 8, 12}));
    EXPECT_EQ(aktualni(), 5);
}

TEST_F(Dokumenty, OrdersKeepTheCurrentEmployee)
{
    vyber(8);
    auto *trideni = okno.findChild<QComboBox *>(QStringLiteral("scTrideni"));
    // Order 1 goes by surname (Abc, Dům12, Novák, Pro%cento), 2 by first name (Eva, Jan, Karel,
    // Petr), 3 by birth date from 1970 to 2000, and 0 by number. Number order comes last to show
    // the way back from another order.
    const std::pair<int, QList<int>> poradi[] = {
        {1, {3, 5, 12, 8}}, {2, {5, 12, 3, 8}}, {3, {8, 12, 5, 3}}, {0, {3, 5, 8, 12}}};
    for (const auto &[i, ocekavano] : poradi) {
        SCOPED_TRACE(i);
        trideni->setCurrentIndex(i);
        // The handler is called directly, so the check does not hang on whether an index set in
        // code triggers it.
        okno.scTrideniChange();
        EXPECT_EQ(cisla(), ocekavano);
        EXPECT_EQ(aktualni(), 8);
    }
}

TEST_F(Dokumenty, ContractPageModelAndPdfHoldItsTexts)
{
    vyber(12);
    napis("Edit21", QStringLiteral("1.2.2026"));
    napis("Edit18", QStringLiteral("V Praze dne 2.1.2026"));
    const QStringList t = nahled(0);
    // Listed in the order they must appear on the page; the search below relies on it.
    const QStringList slova{QStringLiteral("PRACOVNÍ  SMLOUVA"), QStringLiteral("hlavní"),
                            QStringLiteral("Novák Jan, Ing."), QStringLiteral("PRACOVNÍ  SMLOUVU"),
                            QStringLiteral("1.  Zaměstnanec nastoupí do práce dne:"), QStringLiteral("1.2.2026"),
                            QStringLiteral("práce musí být zaměstnanec rádně seznámen s předpisy k zajištění bezpečnosti "
                                           "a ochrany zdraví při práci"),
                            QStringLiteral("V Praze dne 2.1.2026"), QStringLiteral("podpis zaměstnance"),
                            QStringLiteral("podpis zaměstnavatele")};
    // `od` is the place of the last text found, and each search starts there. A missing text gives
    // -1 and fails, while the maximum keeps the place for the texts after it.
    qsizetype od = 0;
    for (const QString &s : slova) {
        const qsizetype i = t.indexOf(s, od);
        EXPECT_GE(i, od) << s.toStdString();
        od = std::max(od, i);
    }
    // The typed date stands on the line of its label, to its right.
    const report::PageItem *popis = polozka(QStringLiteral("1.  Zaměstnanec nastoupí do práce dne:"));
    const report::PageItem *datum = polozka(QStringLiteral("1.2.2026"));
    ASSERT_TRUE(popis && datum);
    EXPECT_DOUBLE_EQ(popis->rect.top(), datum->rect.top());
    EXPECT_GE(datum->rect.left(), popis->rect.right());

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The page model has been checked by now; without the tool only the PDF half is left out,
    // though the test is reported as skipped.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext missing";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("smlouva.pdf"));
    ASSERT_TRUE(report::writePdf(nahledy[0], pdf).ok());
    QProcess p;
    // The layout option keeps a label and the value beside it on one line, which the last check
    // needs; the final dash sends the text to standard output.
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = jedenRadek(QString::fromUtf8(p.readAllStandardOutput()));
    for (const QString &s : slova)
        EXPECT_TRUE(text.contains(jedenRadek(s))) << s.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1. Zaměstnanec nastoupí do práce dne: 1.2.2026")));
}

TEST_F(Dokumenty, AgreementsRightAlignTheirHoursAndReward)
{
    struct Pripad {
        int zalozka;
        const char *titul;
        std::vector<std::pair<const char *, const char *>> vpravo; // field, typed value
        const char *text;
    };
    // Tab 1 and tab 2 differ in their fields and wording but share the same checks, so each case
    // carries its tab, title, two right-aligned values and one sentence.
    const Pripad pripady[] = {
        {1, "DOHODA  O  PRACOVNÍ  ČINNOSTI", {{"Edit34", "40"}, {"Edit35", "5000"}},
         "Výkon práce nepřekročí polovinu stanovené týdenní pracovní doby."},
        {2, "DOHODA  O  PROVEDENÍ  PRÁCE", {{"Edit44", "120"}, {"Edit45", "9000"}},
         "úkol musí být proveden ve sjednané lhůtě, jinak může zaměstnavatel od dohody ustoupit."},
    };
    vyber(12);
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.titul);
        for (const auto &[pole, hodnota] : p.vpravo)
            napis(pole, QString::fromLatin1(hodnota));
        const QStringList t = nahled(p.zalozka);
        // The title must be the very first text of the page.
        EXPECT_EQ(t.value(0), QString::fromUtf8(p.titul));
        EXPECT_TRUE(t.contains(QString::fromUtf8(p.text)));
        EXPECT_TRUE(t.contains(QStringLiteral("podpis zaměstnance")));
        for (const auto &[pole, hodnota] : p.vpravo) {
            const report::PageItem *i = polozka(QString::fromLatin1(hodnota));
            // Stops here on null, because the next line reads the item.
            ASSERT_TRUE(i) << pole;
            EXPECT_TRUE(i->align & Qt::AlignRight) << pole;
        }
    }
}

TEST_F(Dokumenty, SalaryAssessmentListsPaidItemsAndNoPlaceLine)
{
    vyber(12);
    // Typed on purpose: the place and date must be missing from this page even when the field is
    // filled.
    napis("Edit18", QStringLiteral("V Praze dne 2.1.2026"));
    napis("Edit55", QStringLiteral("100"));
    const QStringList t = nahled(3);
    const qsizetype plat = t.indexOf(QStringLiteral("základní plat"));
    ASSERT_GE(plat, 0);
    // Four neighbouring texts, so nothing may stand between the base salary and the bonus. Osobní
    // has the amount 0 on card 12 and gets no line.
    EXPECT_EQ(t.mid(plat, 4), (QStringList{QStringLiteral("základní plat"), QStringLiteral("  25000.00 Kč"),
                                           QStringLiteral("Prémie"), QStringLiteral("   3000.00 Kč")}));
    EXPECT_FALSE(t.contains(QStringLiteral("Osobní")));
    EXPECT_TRUE(t.contains(QStringLiteral("PLATOVÝ  VÝMĚR")));
    EXPECT_TRUE(t.contains(QStringLiteral("100 %")));
    EXPECT_TRUE(t.contains(QStringLiteral("při pracovní úvazku")));
    EXPECT_TRUE(t.contains(QStringLiteral("podpis zaměstnavatele")));
    EXPECT_FALSE(t.contains(QStringLiteral("V Praze dne 2.1.2026")));
    EXPECT_FALSE(t.contains(QStringLiteral("podpis zaměstnance")));
    for (const char *s : {"základní plat", "  25000.00 Kč"})
        EXPECT_TRUE(polozka(QString::fromUtf8(s))->align & Qt::AlignRight) << s;
}

} // namespace
