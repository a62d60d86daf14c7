// The posting form with what a new company's first month brings: a service received from another
// member state with its deduction, a bank statement paying two suppliers, amounts typed into the
// VAT panel.
#include "framework/base/numbers.h"
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/registers.h"
#include "ledger/posting/entry_grid.h"
#include "ledger/posting/posting_form.h"
#include "ledger/vat/vat_return.h"
#include "platform/io/clock.h"
#include "okna.h"
#include "pomoc.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace ledger;
using pomoc::dite;

namespace {

class PrvniMesic : public ::testing::Test {
protected:
    void SetUp() override
    {
        io::Clock::setFixed(QDateTime(QDate(2024, 3, 20), QTime(9, 0)));
        m_firma.startAs(QStringLiteral("Ucet"));
        m_ucet = std::make_unique<db::Database>(ucetFolder());
        zaloz_ucetni_pripady(*m_ucet);
        zaloz_osnovu(*m_ucet);
        zaloz_adresy(*m_ucet);
        RidUcet rid = pomoc::ridUcet();
        rid.naklady_od = rid.naklady_do = 0; // no performances in this chart
        ASSERT_TRUE(zapis_ridici_soubor(ucetFolder(), rid).ok());
        for (const auto &[su, au] : {std::pair{221, 1}, {321, 0}, {343, 221}, {518, 0}})
            m_ucet->exec(QStringLiteral("INSERT INTO Osnova (Su, Au, St1, St2, Nazev) VALUES (:su, :au, 0, 2, 'Účet')"),
                         {{QStringLiteral(":su"), su}, {QStringLiteral(":au"), au}});
    }
    void TearDown() override { io::Clock::reset(); }

    QString ucetFolder() const { return m_firma.agenda(QStringLiteral("Ucet")); }
    void partner(int cislo, const char *nazev)
    {
        Adresa a;
        a.Cislo = cislo;
        a.Radek1 = QString::fromUtf8(nazev);
        a.Radek4 = QStringLiteral("Brno");
        a.Su_do = 321;
        pridej(*m_ucet, a);
    }
    TForm10 &formular()
    {
        KontextUctovani k;
        k.ucetFolder = ucetFolder();
        k.rok = 2024;
        k.hlavicka = QStringLiteral("Firma  |  2024  |  FIRMA24");
        k.seznamy = nactiSeznamy(*m_ucet);
        k.firma.nazev = QStringLiteral("FIRMA24");
        k.firma.slozka = m_firma.companyDir();
        k.firma.rok = 2024;
        m_formular = std::make_unique<TForm10>(k);
        TForm10 &f = *m_formular;
        f.show();
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        auto *o = dite<QComboBox>(f, "scUcetniObdobi");
        o->setCurrentIndex(3);
        emit o->activated(3);
        dite<QLineEdit>(f, "Edit1")->setText(QStringLiteral("41"));
        dite<QDateEdit>(f, "DateTimePicker1")->setDate(QDate(2024, 3, 20));
        return f;
    }
    // Lines typed as the grid holds them, then the grid left: the panels fill from the lines.
    static void radky(TForm10 &f, const std::vector<QStringList> &radky)
    {
        auto *g = dite<TMrizka>(f, "StringGrid1");
        Mrizka m = g->obsah();
        for (size_t i = 0; i < radky.size(); ++i)
            pomoc::radek(m, int(i) + 1, radky[i]);
        g->nastavObsah(m);
        g->jdiNa(2, 1);
        g->jdiNa(1, 1);
        emit g->opustena();
    }
    // A service of a German supplier: section A.2, his VAT number and invoice.
    static void sluzbaZEu(TForm10 &f)
    {
        dite<QLineEdit>(f, "Edit3")->setText(QStringLiteral("Dienst GmbH"));
        auto *sekce = dite<QComboBox>(f, "scKHSekce");
        sekce->setCurrentIndex(2);
        emit sekce->activated(2);
        dite<QLineEdit>(f, "scDic")->setText(QStringLiteral("DE123456789"));
        dite<QLineEdit>(f, "scDokladDPH")->setText(QStringLiteral("RE-2024-77"));
        emit dite<QLineEdit>(f, "scDic")->textEdited(QStringLiteral("DE123456789"));
    }
    static QString chyby(TForm10 &f) { return dite<QPlainTextEdit>(f, "scChyby")->toPlainText(); }
    std::map<QString, qint64> priznani()
    {
        return vat::vypocti_priznani(*m_ucet, 2024, 3, 3, {}).pole;
    }
    double zustatek(int su)
    {
        const auto r = m_ucet->select(QStringLiteral("SELECT TOTAL(Kcs_MD) - TOTAL(Kcs_Dal) FROM Uctovano WHERE Su = %1").arg(su));
        return r.empty() ? 0 : r.front().value(0).toDouble();
    }

    zt::CompanyTree m_firma;
    std::unique_ptr<db::Database> m_ucet;
    std::unique_ptr<TForm10> m_formular;
    zt::Boxes boxes;
};

const QStringList kSluzba = {"30000", "518", "", "", "", "321", "", "", "", "Služba DE", "240077"};

// 343/221 on both sides carries the declared tax (code 5) and its deduction (code 43): the return's
// rows 5 and 43 cancel as the VAT account does.
TEST_F(PrvniMesic, ReverseChargeGoesOutWithItsDeduction)
{
    TForm10 &f = formular();
    radky(f, {kSluzba, {"6300", "343", "221", "", "", "343", "221", "", "", "DPH přenesená", "240077"}});
    sluzbaZEu(f);
    EXPECT_EQ(dite<QLineEdit>(f, "scKod1")->text(), QStringLiteral("5"));
    EXPECT_EQ(dite<QLineEdit>(f, "scDan1")->text(), QStringLiteral("6300,00"));
    EXPECT_EQ(dite<QLineEdit>(f, "scZaklad1")->text(), QStringLiteral("30000,00"));
    EXPECT_EQ(dite<QLabel>(f, "lbOdpocet1")->text(), QStringLiteral("odpočet 43: 6300,00 / 30000,00"));
    f.zapis(1);
    ASSERT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'\n').toStdString() << chyby(f).toStdString();
    ASSERT_EQ(m_ucet->rowCount(QStringLiteral("Uctovano")), 4) << chyby(f).toStdString();
    const auto p = priznani();
    EXPECT_EQ(p.at(QStringLiteral("5a")), 30000);
    EXPECT_EQ(p.at(QStringLiteral("5b")), 6300);
    EXPECT_EQ(p.at(QStringLiteral("43a")), 30000);
    EXPECT_EQ(p.at(QStringLiteral("43b")), 6300);
    EXPECT_DOUBLE_EQ(zustatek(343), double(p.at(QStringLiteral("5b")) - p.at(QStringLiteral("43b"))));
    // The supply stands once in the control statement's section, with the declared tax.
    const auto a2 = m_ucet->select(QStringLiteral("SELECT DPH22_kod, DPH_Doklad FROM Uctovano WHERE KH_SEKCE = 'A.2.'"));
    ASSERT_EQ(a2.size(), 1u);
    EXPECT_EQ(a2.front().value(0).toInt(), 5);
    EXPECT_EQ(a2.front().value(1).toString(), QStringLiteral("RE-2024-77"));
}

// Code 5 typed into the panel with no deduction line: the form asks before it writes, and "Ne"
// leaves the document in the form.
TEST_F(PrvniMesic, DeclaredTaxWithoutItsDeductionAsksFirst)
{
    for (const bool zapsat : {false, true}) {
        SCOPED_TRACE(zapsat);
        TForm10 &f = formular();
        radky(f, {kSluzba});
        sluzbaZEu(f);
        dite<QLineEdit>(f, "scKod1")->setText(QStringLiteral("5"));
        dite<QLineEdit>(f, "scDan1")->setText(QStringLiteral("6300,00"));
        dite<QLineEdit>(f, "scZaklad1")->setText(QStringLiteral("30000,00"));
        emit dite<QLineEdit>(f, "scZaklad1")->textEdited(QStringLiteral("30000,00"));
        ASSERT_TRUE(dite<QPushButton>(f, "btZapsat")->isEnabled()) << chyby(f).toStdString();
        boxes.clear();
        zapsat ? boxes.yes() : boxes.no();
        f.zapis(1);
        ASSERT_EQ(boxes.texts().size(), 1);
        EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Daň, kterou přiznává příjemce, nemá v dokladu svůj odpočet: "
                                                           "kód 5 (21 %) bez odpočtu 43.")))
            << boxes.last().toStdString();
        EXPECT_EQ(m_ucet->rowCount(QStringLiteral("Uctovano")), zapsat ? 2 : 0);
        EXPECT_EQ(dite<TMrizka>(f, "StringGrid1")->bunka(1, sl::Castka).isEmpty(), zapsat);
    }
}

// One statement pays Alfa's invoice on line 1 and Gama's on line 2, Gama typed first: each line
// keeps its partner, and the panel shows the current line's with that number's address.
TEST_F(PrvniMesic, BankStatementLinesKeepTheirOwnPartners)
{
    partner(1, "Alfa s.r.o.");
    partner(2, "Gama a.s.");
    TForm10 &f = formular();
    auto *g = dite<TMrizka>(f, "StringGrid1");
    Mrizka m = g->obsah();
    pomoc::radek(m, 1, {"1000", "321", "", "", "", "221", "1", "", "", "Úhrada", "1001"});
    pomoc::radek(m, 2, {"400", "321", "", "", "", "221", "1", "", "", "Úhrada", "2002"});
    g->nastavObsah(m);
    auto *cislo = dite<QLineEdit>(f, "Edit2");
    auto *nazev = dite<QLineEdit>(f, "Edit3");
    const auto napis = [&](const char *c) {
        cislo->setText(QString::fromLatin1(c));
        emit cislo->editingFinished();
    };
    g->jdiNa(2, 1);
    napis("2");
    EXPECT_EQ(nazev->text(), QStringLiteral("Gama a.s."));
    g->jdiNa(1, 1);
    napis("1");
    EXPECT_EQ(nazev->text(), QStringLiteral("Alfa s.r.o.")) << "the address is the number's";
    g->jdiNa(2, 1);
    EXPECT_EQ(cislo->text(), QStringLiteral("2"));
    EXPECT_EQ(nazev->text(), QStringLiteral("Gama a.s."));
    g->jdiNa(1, 3);
    EXPECT_EQ(cislo->text(), QStringLiteral("1"));
    EXPECT_EQ(nazev->text(), QStringLiteral("Alfa s.r.o."));
    emit g->opustena();
    f.zapis(1);
    const auto r = m_ucet->select(QStringLiteral("SELECT Cfa, Dod_odb, A1 FROM Uctovano WHERE Su = 321 ORDER BY Pocitadlo"));
    ASSERT_EQ(r.size(), 2u) << chyby(f).toStdString();
    EXPECT_EQ(r[0].value(0).toLongLong(), 1001);
    EXPECT_EQ(r[0].value(1).toInt(), 1);
    EXPECT_EQ(r[0].value(2).toString(), QStringLiteral("Alfa s.r.o."));
    EXPECT_EQ(r[1].value(0).toLongLong(), 2002);
    EXPECT_EQ(r[1].value(1).toInt(), 2);
    EXPECT_EQ(r[1].value(2).toString(), QStringLiteral("Gama a.s."));
}

// A click into a panel amount box holding "0,00" and the digits typed: the amount is the one typed,
// also in the box the Tab has just entered.
TEST_F(PrvniMesic, TypingIntoAVatPanelAmountReplacesIt)
{
    TForm10 &f = formular();
    radky(f, {kSluzba});
    for (const char *jmeno : {"scDan1", "scZaklad1"}) {
        SCOPED_TRACE(jmeno);
        auto *e = dite<QLineEdit>(f, jmeno);
        ASSERT_TRUE(e->isVisible());
        e->setText(QStringLiteral("0,00"));
        QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(4, e->height() / 2));
        QTest::keyClicks(e, QStringLiteral("6300"));
        QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(framework::castka_z_textu(e->text()), 6300.0) << e->text().toStdString();
    }
}

// Received invoices typed after the form opens: the issue and due dates with their labels are on
// the invoice, follow its own posting date until typed, are written as shown, and the next
// invoice keeps none of them.
TEST_F(PrvniMesic, ReceivedInvoiceDatesAreItsOwnAndShown)
{
    partner(1, "Alfa s.r.o.");
    TForm10 &f = formular(); // the posting date before the invoice: 20.3.2024
    // A payment line first: the subledger panel without the invoice dates it needs not.
    radky(f, {{"1000", "321", "", "", "", "221", "1", "", "", "Úhrada", "1001"}});
    EXPECT_FALSE(dite<QDateEdit>(f, "DateTimePicker2")->isVisible());
    f.findChild<QRadioButton *>(QStringLiteral("rbDruh1"))->click();
    auto *datum = dite<QDateEdit>(f, "DateTimePicker1");
    auto *vystaveno = dite<QDateEdit>(f, "DateTimePicker2");
    auto *splatno = dite<QDateEdit>(f, "DateTimePicker3");
    for (const char *popisek : {"Vystaveno", "Splatno"}) {
        SCOPED_TRACE(popisek);
        bool videt = false;
        for (const QLabel *l : f.findChildren<QLabel *>())
            videt = videt || (l->text() == QLatin1String(popisek) && l->isVisible());
        EXPECT_TRUE(videt);
    }
    EXPECT_TRUE(vystaveno->isVisible());
    EXPECT_TRUE(splatno->isVisible());

    const auto faktura = [&](const char *cislo, const QDate &den) {
        datum->setDate(den);
        emit datum->editingFinished();
        dite<QLineEdit>(f, "Edit2")->setText(QStringLiteral("1"));
        emit dite<QLineEdit>(f, "Edit2")->editingFinished();
        dite<QLineEdit>(f, "Edit8")->setText(QStringLiteral("5000"));
        dite<QLineEdit>(f, "Edit35")->setText(QString::fromLatin1(cislo));
        auto *rozpis = dite<TMrizka>(f, "StringGrid3");
        Mrizka m = rozpis->obsah();
        m(1, 1) = QStringLiteral("5000");
        m(1, 2) = QStringLiteral("518");
        m(1, 6) = QStringLiteral("Služba");
        rozpis->nastavObsah(m);
        emit rozpis->opustena();
    };
    faktura("2024001", QDate(2024, 3, 5));
    EXPECT_EQ(vystaveno->date(), QDate(2024, 3, 5)); // the invoice's own date, not the one before it
    EXPECT_EQ(splatno->date(), QDate(2024, 3, 15));
    vystaveno->setDate(QDate(2024, 3, 4));
    emit vystaveno->editingFinished();
    splatno->setDate(QDate(2024, 3, 19));
    emit splatno->editingFinished();
    f.zapis(1);
    ASSERT_EQ(m_ucet->rowCount(QStringLiteral("Uctovano")), 2) << chyby(f).toStdString()
                                                               << boxes.texts().join(u'|').toStdString();

    faktura("2024002", QDate(2024, 3, 12));
    EXPECT_TRUE(vystaveno->isVisible());
    EXPECT_EQ(vystaveno->date(), QDate(2024, 3, 12));
    EXPECT_EQ(splatno->date(), QDate(2024, 3, 22));
    f.zapis(1);
    const auto r = m_ucet->select(QStringLiteral(
        "SELECT Cfa, Datum_vystaveni, Datum_splatnosti FROM Uctovano WHERE Su = 321 ORDER BY Pocitadlo"));
    ASSERT_EQ(r.size(), 2u) << chyby(f).toStdString();
    EXPECT_EQ(r[0].value(1).toDate(), QDate(2024, 3, 4));
    EXPECT_EQ(r[0].value(2).toDate(), QDate(2024, 3, 19));
    EXPECT_EQ(r[1].value(1).toDate(), QDate(2024, 3, 12));
    EXPECT_EQ(r[1].value(2).toDate(), QDate(2024, 3, 22));
}

} // namespace
