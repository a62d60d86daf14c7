// The insured-person lists window with its prints, and the collective notification window.
#include "payroll/insurers/insured_form.h"
#include "payroll/insurers/insured_print.h"
#include "payroll/insurers/notification_form.h"

#include "framework/forms/date_box.h"
#include "framework/forms/tkledit.h"
#include "framework/preview/preview_window.h"
#include "framework/testing/boxes.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"
#include "platform/io/clock.h"
#include "platform/report/report.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

#include <gtest/gtest.h>

using namespace payroll;

namespace {

// Shared ground for the tests of both windows: a sample company without employee cards, a payslip
// for month 3, message boxes answered and recorded by boxy, and prints caught as documents in
// tisky.
class Pojistovny : public ::testing::Test {
protected:
    Pojistovny() : mzdy(firma.mzdy())
    {
        // The clock stands still, so dates taken from today are the same in every run.
        io::Clock::setFixed(QDateTime(QDate(2026, 7, 2), QTime(12, 0)));
        firma.tree().startAs(QStringLiteral("Wagix8"));
        mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
        zaloz_vyplatni_listinu(mzdy, 3, 1);
        // A preview is laid out at once and stored, so a test can read the printed text without a
        // window.
        puvodni = report::Report::setPreviewHandler([this](report::Report &r) { tisky.push_back(r.layout()); });
    }
    ~Pojistovny() override
    {
        // The handler set in the constructor captures this object, so the former one is put back
        // before the members it writes to are destroyed.
        report::Report::setPreviewHandler(puvodni);
        io::Clock::reset();
    }

    OsobniKarta karta(int cislo, const QString &prijmeni, int pojistovna = 1)
    {
        auto k = pt::osoba(cislo);
        k.Prijmeni = prijmeni;
        k.Jmeno = QStringLiteral("Jan");
        // Without a title the printed name is just the surname and first name, as in "Oba  Jan".
        k.Titul.clear();
        k.rc = QStringLiteral("8001011234");
        k.Student = k.Duchodce = false;
        k.pomer_od = QDate(2020, 1, 1);
        k.pomer_do = {};
        k.Cislo_zdrav_poj = pojistovna;
        return k;
    }
    void uloz(const OsobniKarta &k) { osobniKarty().insert(mzdy, k); }
    void radek(int cislo, int modul, double hodnota, const QString &poznamka = {})
    {
        RadekListiny r;
        r.Mesic = 3;
        r.Cislo_pracovnika = cislo;
        r.Modul = modul;
        r.Hodnota = hodnota;
        r.Poznamka = poznamka;
        pripojRadek(mzdy, 3, r);
    }
    VstupSeznamuPojistencu vstup(const QString &pojistovna = QStringLiteral("01"))
    {
        VstupSeznamuPojistencu v;
        v.dirMzdy = firma.mzdy();
        v.nadpis = QStringLiteral("Pojišťovna 1 - VZP - březen 2026");
        v.mesic = 3;
        v.rok = 2026;
        v.pojistovna = pojistovna;
        v.firma.Adr1 = QStringLiteral("Pila s.r.o.");
        return v;
    }
    // Counts the tables whose name is the prefix, in either case, followed directly by a digit:
    // for "HO" a name like HO1 counts, one like HOdnoty does not. The length is compared first so
    // that at() stays within the name.
    int pracovniTabulky(const QString &predpona)
    {
        const QStringList t = mzdy.tables();
        return int(std::count_if(t.begin(), t.end(), [&](const QString &n) {
            return n.startsWith(predpona, Qt::CaseInsensitive) && n.size() > predpona.size() && n.at(predpona.size()).isDigit();
        }));
    }

    // firma comes first because the constructor opens mzdy in its directory, and members are built
    // in the order of declaration.
    pt::Firma26 firma;
    db::Database mzdy;
    zt::Boxes boxy;
    std::vector<report::Document> tisky;
    report::Report::PreviewHandler puvodni;
};

TEST_F(Pojistovny, ListsChoicesAndTheListPrint)
{
    uloz(karta(1, QStringLiteral("Platič")));
    radek(1, 2, 25115);
    radek(1, 6, 25115);
    radek(1, 62, 25115);
    uloz(karta(2, QStringLiteral("Brigádník")));
    radek(2, 2, 3000);
    radek(2, 6, 3000);
    uloz(karta(3, QStringLiteral("Doma")));
    auto jinde = karta(4, QStringLiteral("Jinde"), 1); // the payslip names insurer 02
    uloz(jinde);
    radek(4, 62, 10000);
    // The payslip's 02 wins over the card's 1, so this employee must be missing from the first
    // window and appear in the second.
    radek(4, 87, 0, QStringLiteral("02 - Jiná pojišťovna"));

    TForm112 okno;
    okno.nastav(vstup());
    ASSERT_TRUE(okno.sestav());
    ASSERT_EQ(okno.ListBox1->count(), 1);
    EXPECT_EQ(okno.ListBox1->item(0)->text().mid(75, 32), QStringLiteral("   25115    1131    2260    3391"));
    ASSERT_EQ(okno.ListBox2->count(), 1);
    EXPECT_EQ(okno.ListBox2->item(0)->text().mid(77, 3), QStringLiteral("ANO"));
    ASSERT_EQ(okno.ListBox3->count(), 1);
    // Two are counted: the paying employee and the temporary worker, whose row starts chosen. The
    // sums come from the paying one alone.
    EXPECT_EQ(okno.Edit6->text(), QStringLiteral("2"));
    EXPECT_EQ(okno.Edit7->text(), QStringLiteral("25115"));
    EXPECT_EQ(okno.Edit8->text(), QStringLiteral("3391"));
    EXPECT_EQ(okno.lbVybrano2->text(), QStringLiteral("Vybráno 1 z 1"));

    // Switching rows moves the count from 2 to 1 and back to 2, while the base and premium stay,
    // because rows of these two lists add nothing to them.
    okno.prepni(okno.ListBox2, 0);
    EXPECT_EQ(okno.ListBox2->item(0)->text().mid(77, 3), QStringLiteral("ne "));
    EXPECT_EQ(okno.Edit6->text(), QStringLiteral("1"));
    okno.prepni(okno.ListBox3, 0);
    EXPECT_EQ(okno.ListBox3->item(0)->text().mid(61, 3), QStringLiteral("ANO"));
    EXPECT_EQ(okno.Edit6->text(), QStringLiteral("2"));
    EXPECT_EQ(okno.Edit7->text(), QStringLiteral("25115"));
    EXPECT_EQ(okno.Edit8->text(), QStringLiteral("3391"));
    EXPECT_EQ(okno.lbVybrano2->text(), QStringLiteral("Vybráno 0 z 1"));

    okno.Button3Click();
    ASSERT_EQ(tisky.size(), 1u);
    const QString text = tisky[0].allText();
    for (const char *t : {"SEZNAM  POJIŠTĚNCŮ", "Pojišťovna 1 - VZP - březen 2026", "seznam  je  tříděn  číslem  pracovníka",
                          "Platič  Jan", "Doma  Jan", "počet  pracovníků:  2", "3391", "<<<  konec tisku  >>>"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    // Only chosen rows are printed: Doma was switched on above and appears, Brigádník was switched
    // off and does not.
    EXPECT_FALSE(text.contains(QStringLiteral("Brigádník")));
    // The print's own work table must be gone by the time Button3Click returns.
    EXPECT_EQ(pracovniTabulky(QStringLiteral("TI")), 0);
    EXPECT_TRUE(okno.Button3->isEnabled());

    // A second window for insurer 02 finds Jinde among the paying, thanks to his module 62 row of
    // 10000.
    TForm112 druha;
    druha.nastav(vstup(QStringLiteral("02")));
    druha.sestav();
    ASSERT_EQ(druha.ListBox1->count(), 1);
    EXPECT_TRUE(druha.ListBox1->item(0)->text().contains(QStringLiteral("Jinde")));
}

TEST_F(Pojistovny, OverviewChecksAndTheObjectsOfCode111)
{
    TForm112 okno;
    okno.nastav(vstup());
    okno.sestav();
    // The overview is shown in this preview window, so its text is read from nahled and not from
    // tisky.
    framework::TFUsrPrev nahled;
    okno.Edit3->setText(QStringLiteral("VZP"));
    okno.Edit5->setText(QStringLiteral("123"));
    // Edit4 is still empty, so the check stops at the code and moves the focus there.
    okno.Button4Click();
    EXPECT_EQ(boxy.last(), QStringLiteral("Nezadali jste kód zdravotní pojišťovny."));
    EXPECT_EQ(okno.focusWidget(), okno.Edit4);

    // The same overview is made under two codes; two texts and a picture may appear only for 111.
    const struct {
        const char *kod;
        bool vidi;
    } pripady[] = {{"111", true}, {"201", false}};
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.kod);
        okno.Edit4->setText(QString::fromLatin1(c.kod));
        okno.Button4Click();
        const report::Document &d = nahled.document();
        const QString text = d.allText();
        EXPECT_TRUE(text.contains(QStringLiteral("VZP"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("za měsíc 03 / 2026")));
        EXPECT_TRUE(text.contains(QStringLiteral("řádný: X")));
        EXPECT_EQ(text.contains(QStringLiteral("Pojišťovna s kódem 111")), c.vidi);  // Memo1
        EXPECT_EQ(text.contains(QStringLiteral("Pojistné se platí")), c.vidi);       // Memo32
        ASSERT_EQ(d.pageCount(), 1);
        const auto &items = d.pages[0].items;
        // The page's pictures are counted, so a picture added for all codes would make this fail.
        EXPECT_EQ(std::count_if(items.begin(), items.end(),
                                [](const report::PageItem &i) { return i.kind == report::ItemKind::Picture; }),
                  c.vidi ? 1 : 0);
    }
}

TEST_F(Pojistovny, NotificationRowsOneWorkTableAndThePrint)
{
    // Oba came and left within June 2026, so this one card gives two rows. The empty street and
    // postcode leave just the town as the address.
    auto obe = karta(1, QStringLiteral("Oba"));
    obe.pomer_od = QDate(2026, 6, 1);
    obe.pomer_do = QDate(2026, 6, 30);
    obe.Ulice.clear();
    obe.PSC.clear();
    obe.Bydliste = QStringLiteral("Brno");
    uloz(obe);
    auto loni = karta(2, QStringLiteral("Loni"));
    // The month matches but the year does not, which shows that both are compared.
    loni.pomer_od = QDate(2025, 6, 3);
    uloz(loni);
    auto prisel = karta(3, QStringLiteral("Přišel"));
    prisel.pomer_od = QDate(2026, 6, 15);
    uloz(prisel);

    TForm59 okno;
    okno.nastav(firma.mzdy(), 2026, {QStringLiteral("Pila s.r.o."), {}, {}, {}, {}});
    EXPECT_FALSE(okno.Button2->isEnabled());
    okno.Edit24->setText(QStringLiteral("1"));
    // The month is still empty, so the filter is refused with its message.
    okno.Button1Click();
    EXPECT_EQ(boxy.last(), QStringLiteral("Nezadali jste měsíc pro sestavení hromadného oznámeni."));
    okno.Edit25->setText(QStringLiteral("6"));
    // Filtering twice in a row must replace the work table and not add a second one.
    okno.Button1Click();
    okno.Button1Click();
    EXPECT_EQ(pracovniTabulky(QStringLiteral("HO")), 1);
    EXPECT_TRUE(okno.Button2->isEnabled());
    ASSERT_EQ(okno.DBGrid1->rowCount(), 3);
    EXPECT_EQ(okno.DBGrid1->value(0, QStringLiteral("Jmeno")).toString(), QStringLiteral("Oba  Jan"));
    EXPECT_EQ(okno.DBGrid1->value(0, QStringLiteral("Bydliste")).toString(), QStringLiteral("Brno"));
    QStringList kody;
    // Both rows of Oba carry the same name, so the test does not rely on which comes first and
    // sorts the codes before comparing.
    for (int r = 0; r < 2; ++r)
        kody << okno.DBGrid1->value(r, QStringLiteral("Kod")).toString();
    kody.sort();
    EXPECT_EQ(kody, (QStringList{QStringLiteral("O"), QStringLiteral("P")}));
    EXPECT_EQ(okno.DBGrid1->value(2, QStringLiteral("Kod")).toString(), QStringLiteral("P")); // no end date, no "O"

    // The print boxes are still empty, so the first check fails and nothing may reach the print.
    okno.Button2Click();
    EXPECT_EQ(boxy.last(), QStringLiteral("Nezadali jste zkrácené jméno zdravotní pojišťovny."));
    EXPECT_TRUE(tisky.empty());
    okno.Edit26->setText(QStringLiteral("VZP"));
    okno.Edit27->setText(QStringLiteral("111"));
    okno.Edit28->setText(QStringLiteral("4455"));
    okno.Edit29->setText(QStringLiteral("1.7.2026"));
    okno.Button2Click();
    ASSERT_EQ(tisky.size(), 1u);
    const QString text = tisky[0].allText();
    // 30.6.2026 comes from the "O" row of Oba and 15.6.2026 from the "P" row of Přišel, so both
    // kinds of row are seen to be printed.
    for (const char *t : {"HROMADNÉ  OZNÁMENÍ  ZAMĚSTNAVATELE  červen 2026", "kód 111", "Pila s.r.o.", "Oba  Jan", "30.6.2026",
                          "15.6.2026", "Dne:  1.7.2026", "razítko zaměstnavatele a podpis odpovědného pracovníka"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Loni")));

    okno.DBGrid1->setCurrentRow(2);
    // The answer is set before smaz asks its question. After No the three rows stay; after Yes one
    // goes, and pridej brings the count back to three.
    boxy.answer(QMessageBox::No);
    okno.smaz();
    EXPECT_EQ(okno.DBGrid1->rowCount(), 3);
    boxy.answer(QMessageBox::Yes);
    okno.smaz();
    EXPECT_EQ(okno.DBGrid1->rowCount(), 2);
    okno.pridej();
    EXPECT_EQ(okno.DBGrid1->rowCount(), 3);

    // reject ends in done, which drops the table while the window object still exists; the count
    // is taken through the test's own connection.
    okno.reject();
    EXPECT_EQ(pracovniTabulky(QStringLiteral("HO")), 0);
    EXPECT_FALSE(okno.Button2->isEnabled());
}

// A payer number is the company's IČO and two digits: ten digits, kept as typed, never parsed as a
// 32-bit number; the notification and the overview take the largest one.
TEST_F(Pojistovny, TenDigitPayerNumbersAreKeptAsDigits)
{
    // This card starts in 2020, so January 2026 gives no rows. The print still works, because
    // Button2 needs a work table, not rows in it.
    uloz(karta(1, QStringLiteral("Přišel")));
    TForm59 okno;
    okno.nastav(firma.mzdy(), 2026, {QStringLiteral("Pila s.r.o."), {}, {}, {}, {}});
    okno.show();
    // A widget gets the real focus only in a shown and active window, and the typing and leaving
    // below depend on it.
    QApplication::setActiveWindow(&okno);
    okno.Edit24->setText(QStringLiteral("1"));
    okno.Edit25->setText(QStringLiteral("1"));
    okno.Button1Click();
    okno.Edit26->setText(QStringLiteral("VZP"));
    okno.Edit27->setText(QStringLiteral("111"));
    okno.Edit29->setText(QStringLiteral("1.7.2026"));
    // 2748162500 is above the largest signed 32-bit number, 2147483647, and 9999999999 also above
    // the largest unsigned one, 4294967295, so a conversion to either would be noticed.
    for (const QString &platce : {QStringLiteral("2748162500"), QStringLiteral("9999999999")}) {
        SCOPED_TRACE(platce.toStdString());
        boxy.clear();
        tisky.clear();
        okno.Edit28->clear();
        okno.Edit28->setFocus();
        // The 7 would be an eleventh digit and the A is not a digit, so neither may get into the
        // box.
        QTest::keyClicks(okno.Edit28, platce + QStringLiteral("7A"));
        // Moving the focus on makes the box run what it does when it is left; the number must come
        // through unchanged and without a message.
        okno.Edit29->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(okno.Edit28->text(), platce);
        EXPECT_TRUE(boxy.texts().isEmpty()) << boxy.texts().join(QLatin1Char('|')).toStdString();
        okno.Button2Click();
        ASSERT_EQ(tisky.size(), 1u);
        EXPECT_TRUE(tisky[0].allText().contains(platce)) << tisky[0].allText().toStdString();
    }
    // Pasted with a blank, the number is refused with its reason before the print.
    tisky.clear();
    okno.Edit28->setText(QStringLiteral("2748 162500"));
    // setText goes round the filter that typed keys pass through, so the blank is still there and
    // the check before the print has to catch it.
    okno.Button2Click();
    EXPECT_EQ(boxy.last(), QStringLiteral("Číslo plátce pojistného smí obsahovat jen číslice, nejvýše 10."));
    EXPECT_TRUE(tisky.empty());

    ZadaniPrehledu z{QStringLiteral("VZP"), QStringLiteral("111"), QStringLiteral("9999999999"), QStringLiteral("1"),
                     QStringLiteral("99999999"), QStringLiteral("99999999"), QDate(2026, 7, 2), QString(), true};
    // An empty result means that no check failed, even with the largest payer number and
    // eight-digit amounts.
    EXPECT_FALSE(kontrola_prehledu(z));
    // Two letters O stand in place of zeros: the length of ten is right, but not all characters
    // are digits, so the payer number's field, 5, is reported.
    z.platce = QStringLiteral("27481625OO");
    ASSERT_TRUE(kontrola_prehledu(z));
    EXPECT_EQ(kontrola_prehledu(z)->pole, 5);
}

} // namespace
