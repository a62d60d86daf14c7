// The posting form's commands: the contra account of payments, the partner from the address book,
// the checks before a received-invoice book pick, and the registers opened from its keys.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "framework/ui/shell.h"
#include "framework/ui/window_registry.h"
#include "invoicing/data/received_invoice_book.h"
#include "ledger/journal/registers.h"
#include "ledger/posting/account_balances_form.h"
#include "ledger/posting/entry_grid.h"
#include "ledger/posting/invoices_to_pay_form.h"
#include "ledger/posting/posting_form.h"
#include "ledger/registers/chart_of_accounts_form.h"
#include "ledger/registers/correspondences.h"
#include "platform/io/clock.h"
#include "platform/io/inifile.h"
#include "okna.h"
#include "pomoc.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace ledger;
using pomoc::dite;
using pomoc::Okna;

namespace {

// FIRMA24 with its ledger (journal, chart, address book) and an empty invoicing folder.
class PrikazyFormulare : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This day lies in March 2024, the month formular() chooses. The clock is shared by the
        // whole process, which is why TearDown() has to release it.
        io::Clock::setFixed(QDateTime(QDate(2024, 3, 20), QTime(9, 0)));
        m_firma.startAs(QStringLiteral("Ucet"));
        m_ucet = std::make_unique<db::Database>(ucetFolder());
        zaloz_ucetni_pripady(*m_ucet);
        zaloz_osnovu(*m_ucet);
        zaloz_adresy(*m_ucet);
        pridej(*m_ucet, pomoc::partner7());
        // The control file is written here with common values. A test that needs others writes it
        // again before it calls formular().
        ASSERT_TRUE(zapis_ridici_soubor(ucetFolder(), pomoc::ridUcet()).ok());
        // These are the accounts the tests post to. 518 is left out on purpose, as the chart test
        // needs an account the form does not know yet.
        for (const auto &[su, au] : {std::pair{221, 1}, {321, 0}, {321, 5}, {501, 0}})
            ucetOsnovy(su, au);
    }
    void TearDown() override { io::Clock::reset(); }

    QString ucetFolder() const { return m_firma.agenda(QStringLiteral("Ucet")); }
    // Writes straight into the table, so a test can also call it while the chart window is open,
    // as if the user had added the account there.
    void ucetOsnovy(int su, int au)
    {
        m_ucet->exec(QStringLiteral("INSERT INTO Osnova (Su, Au, St1, St2, Nazev) VALUES (:su, :au, 0, 2, 'Účet')"),
                     {{QStringLiteral(":su"), su}, {QStringLiteral(":au"), au}});
    }
    // A received invoice is a credit row on 321 that carries the partner and the invoice number.
    // It is dated February, before the month the form stands on, and nothing in the journal pays
    // it.
    void faktura(int dod, double cfa, double dal)
    {
        UcetniZaznam z;
        z.Mesic_zuctovani = 2;
        z.Rok_zuctovani = 2024;
        z.Su = 321;
        z.Dod_odb = dod;
        z.Cfa = cfa;
        z.Kcs_Dal = dal;
        z.A1 = QStringLiteral("Dodavatel %1").arg(dod);
        pripoj(*m_ucet, z);
    }
    size_t radkuDeniku() { return m_ucet->select(QStringLiteral("SELECT Pocitadlo FROM Uctovano")).size(); }

    // The form of the company, shown and active; with a period it stands on March, document 41.
    TForm10 &formular(bool obdobi = true)
    {
        KontextUctovani k;
        k.ucetFolder = ucetFolder();
        k.rok = 2024;
        k.hlavicka = QStringLiteral("Firma  |  2024  |  FIRMA24");
        // The lists are read once at this point. Accounts added to the chart later are unknown to
        // the form until it reads them again.
        k.seznamy = nactiSeznamy(*m_ucet);
        k.firma.nazev = QStringLiteral("FIRMA24");
        k.firma.slozka = m_firma.companyDir();
        k.firma.rok = 2024;
        m_formular = std::make_unique<TForm10>(k);
        TForm10 &f = *m_formular;
        f.show();
        // Without an active window Qt reports no focus widget, so the checks of where the focus
        // went would fail for a reason of their own.
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        if (obdobi) {
            auto *o = dite<QComboBox>(f, "scUcetniObdobi");
            o->setCurrentIndex(3);
            // Setting the index from code does not emit activated(), which a user's choice would,
            // so it is emitted by hand.
            emit o->activated(3);
            dite<QLineEdit>(f, "Edit1")->setText(QStringLiteral("41"));
        }
        return f;
    }
    static void uhrad(TForm10 &f, const char *cisloFa)
    {
        // The handler has to be in place before acUhradyExecute() opens the dialog. The number is
        // typed with real keys and confirmed with Return, so the invoice is looked up before the
        // payment button is clicked.
        Okna okna([cisloFa](QDialog &d) {
            dite<QRadioButton>(d, "rbVydej")->click();
            auto *cfa = dite<QLineEdit>(d, "edCisloFa");
            cfa->setFocus();
            QTest::keyClicks(cfa, QString::fromLatin1(cisloFa));
            QTest::keyClick(cfa, Qt::Key_Return);
            dite<QPushButton>(d, "btUhradit")->click();
        });
        f.acUhradyExecute();
    }
    static QStringList strana(TMrizka *g, int su)
    {
        // Relies on SU, AU and ST lying side by side in this order on both sides of the line, so
        // the column of SU is enough to read all three.
        return {g->bunka(1, su), g->bunka(1, su + 1), g->bunka(1, su + 2)};
    }

    zt::CompanyTree m_firma;
    std::unique_ptr<db::Database> m_ucet;
    // Declared after m_firma and m_ucet, so the form is destroyed before the database and the
    // folder it works on.
    std::unique_ptr<TForm10> m_formular;
    zt::Boxes boxes;
};

// The bank account of the last written payment is offered on the other side of the next one.
TEST_F(PrikazyFormulare, ContraAccountOfTheLastPaymentOffered)
{
    faktura(6, 2002, 1000);
    faktura(8, 3003, 400);
    TForm10 &f = formular();
    auto *g = dite<TMrizka>(f, "StringGrid1");
    uhrad(f, "2002");
    EXPECT_EQ(strana(g, sl::MdSu), (QStringList{QStringLiteral("321"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(g->bunka(1, sl::DalSu), QString()) << "nothing remembered yet";
    // The value is 2 while the taken payment waits to be written. The write below stores the
    // account from the other side and sets it back to 0.
    EXPECT_EQ(f.protiucet().proti_typ, 2);
    // obsah() gives a copy, so changes reach the grid only through nastavObsah().
    Mrizka m = g->obsah();
    // The user's part of the payment: the bank account 221/001 is the 221/1 that SetUp() put into
    // the chart.
    m(1, sl::DalSu) = QStringLiteral("221");
    m(1, sl::DalAu) = QStringLiteral("001");
    m(1, sl::DalSt) = QStringLiteral("00");
    g->nastavObsah(m);
    // Filling the grid from code does not leave it, so the signal is sent by hand before the
    // write.
    emit g->opustena();
    f.zapis(1);
    ASSERT_EQ(radkuDeniku(), 4u) << dite<QPlainTextEdit>(f, "scChyby")->toPlainText().toStdString()
                                 << boxes.texts().join(u'|').toStdString();
    // Three digits of SU, three of AU and two of ST are joined: 221, 001 and 00. The next payment
    // splits them back into the same three cells.
    EXPECT_EQ(f.protiucet().proti_uhrada, QStringLiteral("22100100"));
    EXPECT_EQ(f.protiucet().proti_typ, 0);

    uhrad(f, "3003");
    EXPECT_EQ(strana(g, sl::DalSu), (QStringList{QStringLiteral("221"), QStringLiteral("001"), QStringLiteral("00")}));
    EXPECT_EQ(g->bunka(1, sl::Castka), QStringLiteral("400,00"));

    // Deleting a document with lines in it asks first, so the answer has to be ready before the
    // command runs.
    boxes.yes();
    f.acSmazatExecute();
    m = g->obsah();
    m(3, sl::Text) = QStringLiteral("poznámka");
    g->nastavObsah(m);
    uhrad(f, "3003");
    EXPECT_EQ(g->bunka(1, sl::MdSu), QStringLiteral("321"));
    EXPECT_EQ(strana(g, sl::DalSu), (QStringList{QString(), QString(), QString()}))
        << "a grid with an entry gets no contra account";
}

// The address shown is always the number's: a known partner's number brings its address over what
// is there, leaving the same number again keeps what the user corrected in it.
TEST_F(PrikazyFormulare, PartnerNumberBringsItsAddress)
{
    TForm10 &f = formular();
    auto *g = dite<TMrizka>(f, "StringGrid1");
    Mrizka m = g->obsah();
    pomoc::radek(m, 1, {"100", "501", "", "", "", "321", "", "", ""});
    pomoc::radek(m, 2, {"50", "501", "", "", "", "321", "3", "", ""});
    g->nastavObsah(m);
    auto *partner = dite<QLineEdit>(f, "Edit2");
    auto *radek1 = dite<QLineEdit>(f, "Edit3");
    // setText() does not emit editingFinished(), so leaving the field is played by hand. Calling
    // this twice with one number is how the test leaves the field without changing it.
    const auto opust = [&](const char *cislo) {
        partner->setText(QString::fromLatin1(cislo));
        emit partner->editingFinished();
    };
    radek1->setText(QStringLiteral("Psáno ručně"));
    opust("0");
    EXPECT_EQ(radek1->text(), QStringLiteral("Psáno ručně")) << "a small partner's address typed by hand";
    EXPECT_EQ(g->bunka(1, sl::DalAu), QString());

    radek1->clear();
    opust("99");
    EXPECT_EQ(radek1->text(), QString()) << "an unknown partner changes nothing";
    EXPECT_EQ(partner->text(), QStringLiteral("99"));

    opust("7");
    EXPECT_EQ(radek1->text(), QStringLiteral("Pila Horní s.r.o."));
    EXPECT_EQ(dite<QLineEdit>(f, "Edit7")->text(), QStringLiteral("543 21"));
    EXPECT_EQ(dite<QLineEdit>(f, "scBanka")->text(), QStringLiteral("123456/2010"));
    EXPECT_EQ(dite<QLineEdit>(f, "scDic")->text(), QStringLiteral("CZ12345678"));
    EXPECT_EQ(strana(g, sl::DalSu), (QStringList{QStringLiteral("321"), QStringLiteral("5"), QStringLiteral("2")}));
    EXPECT_EQ(g->bunka(2, sl::DalAu), QStringLiteral("3")) << "a typed AU stays";
    EXPECT_EQ(g->bunka(2, sl::DalSt), QString());
    // The number stays 7, so leaving the field again must not load the address over the
    // correction.
    radek1->setText(QStringLiteral("Pila Horní s.r.o., provozovna"));
    opust("7");
    EXPECT_EQ(radek1->text(), QStringLiteral("Pila Horní s.r.o., provozovna"));

    // After the switch to a received invoice the invoice's own account fields have to show the
    // supplier account 321/5/2, although the partner number has not changed since it was last
    // left.
    f.findChild<QRadioButton *>(QStringLiteral("rbDruh1"))->click();
    opust("7");
    EXPECT_EQ(dite<QLineEdit>(f, "Edit25")->text(), QStringLiteral("321"));
    EXPECT_EQ(dite<QLineEdit>(f, "Edit26")->text(), QStringLiteral("5"));
    EXPECT_EQ(dite<QLineEdit>(f, "Edit27")->text(), QStringLiteral("2"));
}

// Each check stops the pick with its message and puts the focus where the missing value goes.
TEST_F(PrikazyFormulare, BookPickChecksInOrder)
{
    RidUcet rid = pomoc::ridUcet();
    rid.vazba_kniha_faktur = 4;
    ASSERT_TRUE(zapis_ridici_soubor(ucetFolder(), rid).ok());
    // Opened without a period, because the last step needs it missing. The document number is set
    // anew in each step.
    TForm10 &f = formular(false);
    auto *kniha = dite<QLineEdit>(f, "edKnihaC");
    auto *doklad = dite<QLineEdit>(f, "Edit1");
    // Each step puts right what stopped the one before, so the next check is reached. The order
    // shows where two values are missing: in the third step both the document number and the
    // period are, and the document is reported.
    const struct {
        const char *kniha, *doklad;
        const char *hlaska;
        QWidget *fokus;
    } kroky[] = {
        {"", "41", "Nezadali jste pořadové číslo knihy.", kniha},
        {"3", "41", "Soubor \"KNIHA3.DB\" neexistuje.", kniha},
        {"1", "0", "Nezadali jste číslo účetního dokladu.", doklad},
        {"1", "41", "Nezadali jste účetní období.", dite<QComboBox>(f, "scUcetniObdobi")},
    };
    db::Database faktury(m_firma.agenda(QStringLiteral("Faktury")));
    // Book 1 is the one that exists, so number 3 ends at the missing file and number 1 gets past
    // it.
    invoicing::zaloz_knihu_faktur(faktury, 1);
    for (const auto &k : kroky) {
        SCOPED_TRACE(k.hlaska);
        boxes.clear();
        kniha->setText(QString::fromLatin1(k.kniha));
        doklad->setText(QString::fromLatin1(k.doklad));
        // The focus is first moved to a button none of the steps expects, so finding it in the
        // right field proves the command put it there.
        f.findChild<QPushButton *>(QStringLiteral("btZapsat"))->setFocus();
        f.acHledejExecute();
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromUtf8(k.hlaska)});
        EXPECT_EQ(QApplication::focusWidget(), k.fokus);
    }
}

// "Osnova" opens the chart without its pick; what is added there counts at once.
TEST_F(PrikazyFormulare, ChartEditedFromTheFormCountsAtOnce)
{
    TForm10 &f = formular();
    auto *g = dite<TMrizka>(f, "StringGrid1");
    Mrizka m = g->obsah();
    // 518 is not in the chart yet, so leaving the grid has to report it.
    pomoc::radek(m, 1, {"100", "518", "", "", "", "221", "1", "", ""});
    g->nastavObsah(m);
    emit g->opustena();
    auto *chyby = dite<QPlainTextEdit>(f, "scChyby");
    EXPECT_TRUE(chyby->toPlainText().contains(QStringLiteral("není v osnově"))) << chyby->toPlainText().toStdString();
    // Starts as true, so the check below also fails if the chart window never opened.
    bool vyber = true;
    Okna okna([&](QDialog &d) {
        // The cast to a reference throws if F5 opens some other dialog.
        auto &osnova = dynamic_cast<TForm156 &>(d);
        vyber = dite<QAction>(osnova, "acVybrat")->isEnabled();
        // The account is added while the chart is open and the window is then left without a pick.
        // The finding can go away only if the form reads the chart again and repeats its checks
        // afterwards.
        ucetOsnovy(518, 0);
        d.reject();
    });
    QTest::keyClick(g, Qt::Key_F5);
    EXPECT_FALSE(vyber);
    EXPECT_FALSE(chyby->toPlainText().contains(QStringLiteral("není v osnově"))) << chyby->toPlainText().toStdString();
    EXPECT_EQ(f.focusWidget(), g);
}

// The picked correspondence fills the lines while the form's buttons wait; the grid starts again
// at line 1.
TEST_F(PrikazyFormulare, CorrespondenceLinesIntoTheGrid)
{
    zaloz_souvztaznosti(*m_ucet);
    Souvztaznost s;
    s.podvojnost = 4;
    s.suMd = 501;
    s.suD = 221;
    s.auD = 1;
    s.text = QStringLiteral("Nákup drobného majetku");
    s.kcs = 1250.5;
    zapis_souvztaznost(*m_ucet, s);
    TForm10 &f = formular();
    auto *g = dite<TMrizka>(f, "StringGrid1");
    g->jdiNa(4, 6);
    bool tlacitka = true;
    Okna okna([&](QDialog &d) {
        // Read from inside the dialog, the one moment when the form's buttons should be hidden.
        tlacitka = dite<QWidget>(f, "pnTlacitka")->isVisible();
        dite<QLineEdit>(d, "Edit1")->setText(QStringLiteral("4"));
        dite<QPushButton>(d, "btDosadit")->click();
    });
    dite<QPushButton>(f, "btSouvztaznosti")->click();
    EXPECT_FALSE(tlacitka);
    EXPECT_TRUE(dite<QWidget>(f, "pnTlacitka")->isVisible());
    // The amount comes without padding to two decimals, unlike the 400,00 a payment brings.
    EXPECT_EQ(g->bunka(1, sl::Castka), QStringLiteral("1250,5"));
    EXPECT_EQ(strana(g, sl::DalSu), (QStringList{QStringLiteral("221"), QStringLiteral("1"), QString()}));
    EXPECT_EQ(g->bunka(1, sl::Text), QStringLiteral("Nákup drobného majetku"));
    EXPECT_EQ(g->radek(), 1);
    EXPECT_EQ(g->sloupec(), 1);
    EXPECT_EQ(f.focusWidget(), g);
}

TEST_F(PrikazyFormulare, CalculationUnitsNeedTheirTable)
{
    TForm10 &f = formular();
    auto *tlacitko = dite<QPushButton>(f, "btKalkJedn");
    tlacitko->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nebyl nalezen soubor \"KALK_JED.DB\".\n"
                                                        "Soubor založíte ve volbě \"KALKULACE\".")});
    // With the table present the first obstacle is gone, and the button now reports that no window
    // is registered under its name.
    zaloz_kalkulacni_jednotky(*m_ucet);
    boxes.clear();
    tlacitko->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Tato funkce zatím není k dispozici.")});
    QString slozka;
    framework::registerWindow(QStringLiteral("btKalkJedn"),
                              [&](QWidget *, const framework::Firma &firma) { slozka = firma.ucet(); });
    boxes.clear();
    tlacitko->click();
    // The registry outlives the test and the function refers to the local slozka, so it is taken
    // out as soon as the click is done.
    framework::registerWindow(QStringLiteral("btKalkJedn"), {});
    EXPECT_TRUE(boxes.texts().isEmpty());
    // Compared as directories, so a different spelling of the same path does not matter.
    EXPECT_EQ(QDir(slozka), QDir(ucetFolder()));
}

// F8 shows the balances up to the form's month; F9 the runs of its document numbers.
TEST_F(PrikazyFormulare, BalancesAndDocumentListOfTheChosenMonth)
{
    RidUcet rid = pomoc::ridUcet();
    rid.zustatkove_ucty = {221, 0, 0, 0, 0};
    ASSERT_TRUE(zapis_ridici_soubor(ucetFolder(), rid).ok());
    // March has 100 + 20 = 120 on 221/1 and 30 on 501/1. The April row tests both commands: its
    // 1000 must stay out of the balance, and its number 7 would join 5 - 6 and 8 - 8 into 5 - 8.
    for (const auto &[mesic, doklad, su, md] : std::vector<std::tuple<int, int, int, double>>{
             {3, 5, 221, 100}, {3, 6, 501, 30}, {3, 8, 221, 20}, {4, 7, 221, 1000}}) {
        UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = mesic;
        z.Doklad = doklad;
        z.Su = su;
        z.Au = 1;
        z.Kcs_MD = md;
        pripoj(*m_ucet, z);
    }
    // Both commands need a month, so their buttons are off until one is chosen below.
    TForm10 &f = formular(false);
    auto *zustatky = dite<QPushButton>(f, "btZustatky");
    auto *doklady = dite<QPushButton>(f, "btCislaDokladu");
    EXPECT_FALSE(zustatky->isEnabled());
    EXPECT_FALSE(doklady->isEnabled());
    auto *o = dite<QComboBox>(f, "scUcetniObdobi");
    o->setCurrentIndex(3);
    emit o->activated(3);
    QStringList vybrane, vse;
    bool otevreno = false;
    Okna okna([&](QDialog &d) {
        auto *g = dite<QTableWidget>(d, "DBGrid1");
        const auto radky = [g] {
            QStringList t;
            for (int r = 0; r < g->rowCount(); ++r)
                t << g->item(r, 0)->text() + u'/' + g->item(r, 1)->text() + u' ' + g->item(r, 2)->text();
            return t;
        };
        vybrane = radky();
        // The list opens limited to the accounts from the control file, here 221. This click lifts
        // the limit and 501 appears.
        dite<QCheckBox>(d, "cbVybraneUcty")->click();
        vse = radky();
        QTest::keyClick(g, Qt::Key_F8);
        otevreno = d.isVisible();
    });
    QTest::keyClick(dite<TMrizka>(f, "StringGrid1"), Qt::Key_F8);
    EXPECT_EQ(vybrane, QStringList{QStringLiteral("221/1 120,00")});
    EXPECT_EQ(vse, (QStringList{QStringLiteral("221/1 120,00"), QStringLiteral("501/1 30,00")}));
    EXPECT_FALSE(otevreno) << "F8 closes the balances";

    // The preview window is created before F9 is pressed, and the command has to show its document
    // in it.
    framework::TFUsrPrev nahled;
    QTest::keyClick(dite<TMrizka>(f, "StringGrid1"), Qt::Key_F9);
    ASSERT_TRUE(nahled.isVisible()) << boxes.texts().join(u'|').toStdString();
    const QStringList texty = nahled.document().texts(0);
    EXPECT_TRUE(texty.contains(QStringLiteral("5 - 6\n8 - 8"))) << texty.join(u'|').toStdString();
    EXPECT_TRUE(nahled.document().allText().contains(QStringLiteral("březen 2024")));
}

TEST_F(PrikazyFormulare, CalculatorAndVatRegisterFromTheirSettings)
{
    TForm10 &f = formular();
    io::IniFile ini(framework::zorvatIni());
    // Written after the form was opened: the setting has to be read at the click. The program does
    // not exist, so the failed start must end in a message.
    ini.writeString(QStringLiteral("Ucet"), QStringLiteral("kalkulacka"), QStringLiteral("/nonexistent/calc --x"));
    dite<QPushButton>(f, "btKalkulacka")->click();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Kalkulačku nelze spustit.")});

    QList<QUrl> otevreno;
    // Links are caught in a list instead of opening a browser. The former opener is kept and put
    // back below, because this one refers to a local variable.
    const framework::Otevirac puvodni = framework::nastavOtevirac([&](const QUrl &u) {
        otevreno << u;
        return true;
    });
    auto *dic = dite<QLabel>(f, "lbDic");
    // The first click comes before the setting exists and has to use the built-in address, the
    // second one the address from the setting.
    QTest::mouseClick(dic, Qt::LeftButton);
    ini.writeString(QStringLiteral("Ucet"), QStringLiteral("registr_dph"), QStringLiteral("https://registr.example/dph"));
    QTest::mouseClick(dic, Qt::LeftButton);
    framework::nastavOtevirac(puvodni);
    EXPECT_EQ(otevreno, (QList<QUrl>{QUrl(QStringLiteral("https://adisspr.mfcr.cz/dpr/DphReg")),
                                     QUrl(QStringLiteral("https://registr.example/dph"))}));
}

} // namespace
