/*
 * Drives the confirmation letter's form through its fields and its preview action, with message
 * boxes and previews recorded for checking. The fixture Dopis prepares a company with a journal
 * and two addresses, then diverts report previews into nahledy, so a test can read the printed
 * text. One test covers the letter's content, the other the saving and loading of texts as one
 * form object is moved between companies.
 */
#include "framework/testing/boxes.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/saldokonto/confirmation_form.h"
#include "saldo_fixture.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace ledger::saldokonto;
using saldo_test::radek;

namespace {

// FIRMA24 with an invoice of two rows partly paid, the sender (-1) and the customer in the address book.
class Dopis : public ::testing::Test {
protected:
    void SetUp() override
    {
        firma = saldo_test::firmaSDenikem(tree, {radek(311, 600, 0, 1), radek(311, 400, 0, 1), radek(311, 0, 700, 1)});
        db::Database ucet(firma.ucet());
        ledger::zaloz_adresy(ucet);
        ucet.exec(QStringLiteral("INSERT INTO Adresy (Cislo, Radek1, Psc, Radek4) VALUES (-1, 'Pila s.r.o.', '11000', 'Praha'), "
                                 "(1, 'Novák a syn', '25001', 'Brandýs')"));
        // The handler is set for the whole Report class, and this one captures the fixture, so
        // TearDown() puts the former one back before the fixture is destroyed.
        m_nahled = report::Report::setPreviewHandler([this](report::Report &r) { nahledy.push_back(r.layout()); });
    }
    void TearDown() override { report::Report::setPreviewHandler(m_nahled); }

    QLineEdit *pole(TForm81 &f, int i) { return f.findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(i)); }

    zt::CompanyTree tree;
    framework::Firma firma;
    std::vector<report::Document> nahledy;
    zt::Boxes boxes;

private:
    report::Report::PreviewHandler m_nahled;
};

} // namespace

TEST_F(Dopis, PlaceIsRequiredAndTwoPreviewsWork)
{
    TForm81 f;
    f.nastav(firma);
    f.show();
    f.btNahledClick();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nezadali jste udaj \"V Praze dne ...\"")});
    EXPECT_TRUE(nahledy.empty());
    // Edit14 takes the place and date whose absence stopped the first click.
    pole(f, 14)->setText(QStringLiteral("V Praze dne 31.7.2024"));
    pole(f, 1)->setText(QStringLiteral("Žádáme o potvrzení zůstatku."));
    pole(f, 13)->setText(QStringLiteral("7"));
    f.btNahledClick();
    // The second click checks that a preview leaves nothing behind: rows and totals must not
    // double.
    f.btNahledClick();
    ASSERT_EQ(nahledy.size(), 2u);
    EXPECT_EQ(nahledy[0].allText(), nahledy[1].allText());
    const QStringList t = nahledy[1].texts(0);
    EXPECT_TRUE(t.contains(QStringLiteral("Věc:  ODSOUHLASENÍ  POHLEDÁVEK")));
    EXPECT_TRUE(t.contains(QStringLiteral("11000   Praha"))) << "the sender, address -1";
    EXPECT_TRUE(t.contains(QStringLiteral("Novák a syn")));
    EXPECT_TRUE(t.contains(QStringLiteral("Žádáme o potvrzení zůstatku.")));
    // invoice, issued (none), due, invoiced, remaining: the payment covers the rows in order
    EXPECT_TRUE(t.contains(QStringLiteral("           1             1.8.2024             600.00           0.00")));
    EXPECT_TRUE(t.contains(QStringLiteral("           1             1.8.2024             400.00         300.00")));
    // The label is padded to 37 characters so that the totals 600 + 400 = 1000 and 0 + 300 = 300
    // stand under their columns.
    EXPECT_TRUE(t.contains(QStringLiteral("Součet:").leftJustified(37) + QStringLiteral("        1000.00         300.00")));
    EXPECT_TRUE(t.contains(QStringLiteral("V Praze dne 31.7.2024")));
    // The one box is still that of the first click.
    EXPECT_EQ(boxes.texts().size(), 1);
    f.reject();
}

TEST_F(Dopis, TextsBelongToTheirCompany)
{
    const framework::Firma firma25 = [&] {
        tree.addCompany(QStringLiteral("FIRMA25"));
        framework::Firma f = framework::firmaVeSlozce(tree.dataRoot(), QStringLiteral("FIRMA25"));
        framework::sestav(f, {QStringLiteral("Pila s.r.o."), {}, {}, {}, {}});
        return f;
    }();
    TForm81 f;
    f.nastav(firma);
    pole(f, 6)->setText(QStringLiteral("S pozdravem FIRMA24"));
    // Closing by reject() also stores the texts; the file read next and the last checks depend on
    // it.
    f.reject();
    const QByteArray soubor24 = zt::readFile(souborTextu(firma.ucet()));
    f.nastav(firma25);
    // The form is the same object, so an empty field shows that FIRMA24's text did not carry over
    // to the other company.
    EXPECT_EQ(pole(f, 6)->text(), QString());
    pole(f, 6)->setText(QStringLiteral("S pozdravem FIRMA25"));
    f.reject();
    // Saving for FIRMA25 must leave the other company's file the same byte for byte.
    EXPECT_EQ(zt::readFile(souborTextu(firma.ucet())), soubor24);
    f.nastav(firma);
    EXPECT_EQ(pole(f, 6)->text(), QStringLiteral("S pozdravem FIRMA24"));
    f.nastav(firma25);
    EXPECT_EQ(pole(f, 6)->text(), QStringLiteral("S pozdravem FIRMA25"));
}
