// The posting form with its companion windows, each answered through the test's dialog runner.
#include "framework/testing/boxes.h"
#include "invoicing/data/received_invoice_book.h"
#include "inventory/data/stock_movements.h"
#include "ledger/posting/delivery_notes_form.h"
#include "ledger/posting/entry_grid.h"
#include "ledger/posting/invoice_book_entry_form.h"
#include "ledger/posting/invoice_book_pick_form.h"
#include "ledger/posting/invoices_to_pay_form.h"
#include "ledger/posting/posting_form.h"
#include "platform/io/clock.h"
#include "okna.h"
#include "pomoc.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace ledger;

namespace {

using pomoc::dite;
using pomoc::Okna;

// Fills the entry window as a user would and presses "Zapsat".
void zapisDoKnihy(QDialog &d)
{
    // The cast to a reference throws if some other window was opened, so the helper cannot fill in
    // the wrong one.
    auto &k = dynamic_cast<TForm118 &>(d);
    auto *kniha = dite<QLineEdit>(k, "edKniha");
    kniha->setText(QStringLiteral("1"));
    // setText does not emit editingFinished, so the signal is sent by hand wherever the window has
    // to react to a finished field.
    emit kniha->editingFinished();
    // The book is still empty, so the first order number is offered.
    EXPECT_EQ(dite<QLineEdit>(k, "edPoradi")->text(), QStringLiteral("1"));
    EXPECT_FALSE(dite<QPushButton>(k, "btZapsat")->isEnabled()) << "a new book's year 0";
    for (const auto &[jmeno, text] : {std::pair{"edRok", "2024"}, {"edUcet", "123456"}, {"edKodBanky", "2010"}}) {
        auto *e = dite<QLineEdit>(k, jmeno);
        e->setText(QString::fromLatin1(text));
        emit e->editingFinished();
    }
    dite<QPushButton>(k, "btZapsat")->click();
}

void napisRadek(TForm10 &f)
{
    auto *g = dite<TMrizka>(f, "StringGrid1");
    Mrizka m = g->obsah();
    pomoc::radek(m, 1, {"1210,50", "119", "", "", "", "321", "", "", "", "Řezivo", "240117"});
    g->nastavObsah(m);
    dite<QLineEdit>(f, "Edit2")->setText(QStringLiteral("12"));
    dite<QLineEdit>(f, "Edit3")->setText(QStringLiteral("Pila Dolní"));
    emit g->opustena(); // the checks run as when the user leaves the grid
}

// Keeps the ledger and the company folder in two separate temporary directories, joined only by
// the context given to the form.
class Spolecnici : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed clock keeps the results independent of the day the tests run. It is shared by
        // the whole program, hence the reset in TearDown.
        io::Clock::setFixed(QDateTime(QDate(2024, 3, 20), QTime(9, 0)));
        QDir(firma.path()).mkpath(QStringLiteral("Faktury"));
        QDir(firma.path()).mkpath(QStringLiteral("Zasoby"));
        RidUcet rid = *cti_ridici_soubor(u.cesta());
        // With 2 the write of a received invoice opens the book entry window. The picking test
        // sets 4 instead and finds the search panel shown.
        rid.vazba_kniha_faktur = 2;
        rid.vybrane_ucty[0] = 119;
        rid.vybrane_ucty[3] = 321;
        zapis_ridici_soubor(u.cesta(), rid);
    }
    void TearDown() override { io::Clock::reset(); }
    QString faktury() const { return firma.path() + QStringLiteral("/Faktury"); }
    KontextUctovani kontext()
    {
        KontextUctovani k;
        k.ucetFolder = u.cesta();
        k.rok = 2024;
        k.hlavicka = QStringLiteral("Firma  |  2024  |  FIRMA24");
        // Chart lines are fixed-width text: eight digits, such as 21100000, and then 18 and 4
        // dots, 30 characters in all.
        for (const char *s : {"211000", "221000", "321000", "501000", "119000"})
            k.seznamy.osnova << QString::fromLatin1(s) + QStringLiteral("00") + QString(18, u'.') + QStringLiteral("....");
        k.firma.nazev = QStringLiteral("FIRMA24");
        k.firma.slozka = firma.path();
        return k;
    }
    // The form on March with document 41.
    void otevri(TForm10 &f)
    {
        f.show();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        auto *obdobi = dite<QComboBox>(f, "scUcetniObdobi");
        obdobi->setCurrentIndex(3);
        // setCurrentIndex alone does not emit activated, which stands for the user's choice. Index
        // 3 is March, since the list also has a period 0.
        emit obdobi->activated(3);
        auto *doklad = dite<QLineEdit>(f, "Edit1");
        // Selected first, so the typed 41 replaces any number already in the field.
        doklad->selectAll();
        QTest::keyClicks(doklad, QStringLiteral("41"));
    }
    db::Database fa() { return db::Database(faktury()); }
    std::vector<db::Record> kniha(int n)
    {
        // Opens the database anew at each call, so a test sees what has been written and not the
        // state of an older connection.
        db::Database f = fa();
        return f.select(QStringLiteral("SELECT * FROM Kniha%1").arg(n));
    }
    // Book 1 exists; the form holds a received invoice on a general document of March.
    TForm10 &dokladDoKnihy()
    {
        db::Database f0 = fa();
        invoicing::zaloz_knihu_faktur(f0, 1);
        // The fixture owns the form, so the returned reference stays valid to the end of the test.
        m_formular = std::make_unique<TForm10>(kontext());
        otevri(*m_formular);
        napisRadek(*m_formular);
        return *m_formular;
    }
    pomoc::UcetniSlozka u;
    QTemporaryDir firma;
    zt::Boxes boxes;
    // Declared last and so destroyed first, while the folders the form works in still exist.
    std::unique_ptr<TForm10> m_formular;
};

TEST_F(Spolecnici, BookEntryWrittenAfterTheJournal)
{
    TForm10 &f = dokladDoKnihy();
    // Must live until zapis returns, because its destructor puts the previous dialog runner back.
    Okna okna(zapisDoKnihy);
    f.zapis(1);
    // One line with both accounts becomes two journal rows, a debit and a credit. The failure text
    // shows the boxes and the error list, which usually say why nothing was written.
    EXPECT_EQ(u.radky().size(), 2u) << boxes.texts().join(u'|').toStdString() << dite<QPlainTextEdit>(f, "scChyby")->toPlainText().toStdString();
    const auto r = kniha(1);
    ASSERT_EQ(r.size(), 1u);
    const invoicing::ZaznamKnihy z = invoicing::precti(r[0]);
    EXPECT_EQ(z.Ucetni_doklad, 41);
    EXPECT_EQ(z.Mesic_zuctovani, 3);
    EXPECT_DOUBLE_EQ(z.Zbyva, 1210.5);
    EXPECT_EQ(z.Variabilni, QStringLiteral("240117"));
}

TEST_F(Spolecnici, LeavingTheBookEntryWritesNothing)
{
    TForm10 &f = dokladDoKnihy();
    // Rejecting the window calls off the whole write, so the journal stays empty as well as the
    // book.
    Okna okna([](QDialog &d) { d.reject(); });
    f.zapis(1);
    EXPECT_TRUE(u.radky().empty());
    EXPECT_TRUE(kniha(1).empty());
}

TEST_F(Spolecnici, FailuresOnEitherSideOfTheJournalCommit)
{
    TForm10 &f = dokladDoKnihy();
    Okna okna(zapisDoKnihy);
    // The first hook breaks the write before the journal commit. Both sides must stay empty, with
    // no part of the document left behind.
    f.setHakyZapisu([](int n) {
        if (n == 2)
            throw db::Error(QStringLiteral("disk plný"));
    }, {});
    f.zapis(1);
    EXPECT_TRUE(u.radky().empty());
    EXPECT_TRUE(kniha(1).empty()) << "no book row stands for an unwritten document";

    // Forgets the boxes of the first attempt, so the check below can only be met by the second.
    boxes.clear();
    // The empty first hook lifts the earlier failure. The second one throws when the journal is
    // already committed, so its two rows stay, the book gets none, and the user is told which half
    // failed.
    f.setHakyZapisu({}, [] { throw db::Error(QStringLiteral("Tabulku Kniha1 používá jiný program.")); });
    f.zapis(1);
    EXPECT_EQ(u.radky().size(), 2u);
    EXPECT_TRUE(kniha(1).empty());
    EXPECT_TRUE(boxes.saw(QStringLiteral("Doklad byl zapsán do účetnictví, zápis do knihy faktur č. 1 se však "
                                         "nezdařil: Tabulku Kniha1 používá jiný program.")))
        << boxes.texts().join(u'|').toStdString();
}

TEST_F(Spolecnici, PickedRowPostedOnlyWithTheDocument)
{
    RidUcet rid = *cti_ridici_soubor(u.cesta());
    // This value has to be stored before the form is created, as the panel is expected right after
    // opening.
    rid.vazba_kniha_faktur = 4;
    zapis_ridici_soubor(u.cesta(), rid);
    db::Database f0 = fa();
    invoicing::zaloz_knihu_faktur(f0, 2);
    invoicing::ZaznamKnihy z;
    z.Por_cislo = 8;
    z.Cfa = 240117;
    // Nothing is paid yet, so the remaining sum equals the invoiced one and becomes the amount of
    // the line.
    z.Fakturovano = z.Zbyva = 1210.5;
    z.Adr1 = QStringLiteral("Pila Dolní");
    z.Dodavatel = 12;
    invoicing::pripoj(f0, 2, z);
    TForm10 f(kontext());
    otevri(f);
    EXPECT_TRUE(dite<QWidget>(f, "Panel13")->isVisible());
    dite<QLineEdit>(f, "edKnihaC")->setText(QStringLiteral("2"));
    // Serves both searches below, as the runner stays in place until the test ends.
    Okna okna([](QDialog &d) {
        dite<QRadioButton>(d, "rbSkutecne")->setChecked(true);
        dite<QPushButton>(d, "btVybrat")->click();
    });
    dite<QPushButton>(f, "btHledej")->click();
    auto *g = dite<TMrizka>(f, "StringGrid1");
    EXPECT_EQ(g->bunka(1, sl::Castka), QStringLiteral("1210,50"));
    EXPECT_EQ(g->bunka(1, sl::Cfa), QStringLiteral("240117"));
    boxes.yes();
    f.acSmazatExecute();
    // Picking only fills the form. Month 0 marks the row as unposted, so the same invoice can be
    // picked again.
    EXPECT_EQ(invoicing::precti(kniha(2).at(0)).Mesic_zuctovani, 0) << "a cleared document leaves the row unposted";

    auto *doklad = dite<QLineEdit>(f, "Edit1");
    doklad->selectAll();
    QTest::keyClicks(doklad, QStringLiteral("41"));
    dite<QPushButton>(f, "btHledej")->click();
    Mrizka m = g->obsah();
    m(1, sl::MdSu) = QStringLiteral("119");
    g->nastavObsah(m);
    emit g->opustena();
    f.zapis(1);
    ASSERT_EQ(u.radky().size(), 2u) << boxes.texts().join(u'|').toStdString()
                                    << dite<QPlainTextEdit>(f, "scChyby")->toPlainText().toStdString();
    // Only the successful write stamps the row with its month and document number.
    const invoicing::ZaznamKnihy k = invoicing::precti(kniha(2).at(0));
    EXPECT_EQ(k.Mesic_zuctovani, 3);
    EXPECT_EQ(k.Ucetni_doklad, 41);
}

TEST_F(Spolecnici, PickFromAnEmptySelectionHandsNothing)
{
    db::Database f0 = fa();
    invoicing::zaloz_knihu_faktur(f0, 2);
    TForm120 w;
    w.otevri(faktury(), u.cesta(), 2, 2024, QStringLiteral("Firma"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kniha přijatých faktur číslo 2 - Firma"));
    w.Vybrat();
    // Comparing the whole list also proves that no other box appeared.
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Ve výběru faktur není žádná položka - není co dosazovat.")});
    EXPECT_FALSE(w.vysledek().vybrano);
}

TEST_F(Spolecnici, InvoicesToPayHandLineOneAndDropTheWorkTable)
{
    // Three rows make two invoices: 1001 has 1210 - 500 = 710 left to pay, and 1002 has 300.
    for (const auto &[su, dod, cfa, md, dal] : std::vector<std::tuple<int, int, double, double, double>>{
             {311, 5, 1001, 1210, 0}, {311, 5, 1001, 0, 500}, {311, 6, 1002, 300, 0}}) {
        UcetniZaznam z;
        z.Su = su;
        z.Dod_odb = dod;
        z.Cfa = cfa;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        z.A1 = QStringLiteral("Odběratel");
        pripoj(u.db(), z);
    }
    TForm10 f(kontext());
    otevri(f);
    QString tabulka;
    Okna okna([&](QDialog &d) {
        auto &w = dynamic_cast<TForm72 &>(d);
        // The name is kept for the check after the window has closed, when the window can no
        // longer be asked.
        tabulka = w.pracovniTabulka();
        EXPECT_TRUE(u.db().tableExists(tabulka));
        EXPECT_EQ(dite<QLabel>(w, "lbPocet")->text(), QStringLiteral("Počet záznamů: 2"));
        auto *cfa = dite<QLineEdit>(w, "edCisloFa");
        cfa->setFocus();
        QTest::keyClicks(cfa, QStringLiteral("1001"));
        // Enter after the number narrows the list from two invoices to one and moves the focus to
        // the pay button.
        QTest::keyClick(cfa, Qt::Key_Return);
        EXPECT_EQ(w.focusWidget(), dite<QPushButton>(w, "btUhradit")) << w.focusWidget()->objectName().toStdString();
        EXPECT_EQ(dite<QLabel>(w, "lbPocet")->text(), QStringLiteral("Počet záznamů: 1"));
        dite<QPushButton>(w, "btUhradit")->click();
    });
    f.acUhradyExecute();
    EXPECT_FALSE(tabulka.isEmpty());
    // The work table lies in the ledger's own database, so one left behind would stay among the
    // company's tables.
    EXPECT_FALSE(u.db().tableExists(tabulka));
    auto *g = dite<TMrizka>(f, "StringGrid1");
    // The open balance of invoice 1001 is handed over, not its full 1210. It goes to the credit of
    // 311, because a payment lowers what the customer owes.
    EXPECT_EQ(g->bunka(1, sl::Castka), QStringLiteral("710,00"));
    EXPECT_EQ(g->bunka(1, sl::DalSu), QStringLiteral("311"));
    EXPECT_EQ(dite<QLineEdit>(f, "Edit2")->text(), QStringLiteral("5"));
}

TEST_F(Spolecnici, InvoicesToPayLeftByEscKeepNoWorkTable)
{
    // Used without the posting form, so the window itself must drop its table on Esc.
    TForm72 w;
    w.priprav(u.cesta(), *cti_ridici_soubor(u.cesta()), QStringLiteral("Firma"));
    w.show();
    const QString t = w.pracovniTabulka();
    EXPECT_TRUE(u.db().tableExists(t));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(u.db().tableExists(t));
    EXPECT_FALSE(w.vysledek().has_value());
}

TEST_F(Spolecnici, DeliveryNoteSumIntoAFreeLine)
{
    TForm10 f(kontext());
    otevri(f);
    // The inventory folder exists but has no movements table yet, so the command must end with a
    // message. No dialog runner is set at this point.
    f.acDodListyExecute();
    EXPECT_EQ(boxes.last(), QStringLiteral("Soubor \"") + QDir::toNativeSeparators(firma.path() + "/Zasoby/")
                                + QStringLiteral("POHYBY.DB\" nebyl nalezen.\nDodací listy proto nelze vyhledat."));
    db::Database zasoby(firma.path() + QStringLiteral("/Zasoby"));
    inventory::zaloz_pohyby(zasoby);
    for (double kc : {100.25, 50.0}) {
        inventory::Pohyb p;
        p.dod_list = 1234;
        p.celkem_Kc = kc;
        inventory::pohyby().insert(zasoby, p);
    }
    Okna okna([](QDialog &d) {
        auto *cislo = dite<QLineEdit>(d, "edDodaciList");
        auto *zpracuj = dite<QPushButton>(d, "btZpracujPolozky");
        // The button stays disabled for an empty number and for 0, and only a real note number
        // enables it.
        EXPECT_FALSE(zpracuj->isEnabled());
        cislo->setText(QStringLiteral("0"));
        EXPECT_FALSE(zpracuj->isEnabled());
        cislo->setText(QStringLiteral("1234"));
        zpracuj->click();
        EXPECT_EQ(dite<QLabel>(d, "lbSuma")->text(), QStringLiteral("Celková suma: 150,25  Kč"));
        dite<QPushButton>(d, "btDosaditSoucet")->click();
    });
    f.acDodListyExecute();
    auto *g = dite<TMrizka>(f, "StringGrid1");
    // The sum is 100,25 + 50. The debit account 119 comes from vybrane_ucty[0] of the control
    // record, which SetUp has written.
    EXPECT_EQ(g->bunka(1, sl::Castka), QStringLiteral("150,25"));
    EXPECT_EQ(g->bunka(1, sl::MdSu), QStringLiteral("119"));
}

} // namespace
