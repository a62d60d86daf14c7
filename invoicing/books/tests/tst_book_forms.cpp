#include "bookfixture.h"
#include "framework/testing/boxes.h"
#include "framework/testing/dialogs.h"
#include "framework/testing/fixture.h"
#include "invoicing/books/book_browser_form.h"
#include "invoicing/books/book_print_form.h"
#include "invoicing/books/invoice_entry_form.h"
#include "ledger/adresar/address_book_form.h"
#include "platform/report/report.h"
#include "platform/report/template.h"
#include "platform/ui/datagrid.h"
#include "platform/ui/modal.h"
#include "platform/ui/tablemodel.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace invoicing;

namespace {

using Okna = zt::Dialogs;

// FIRMA24's folders in a temporary folder, book 1 in Faktury and one supplier in Ucet.
struct Firma24 {
    bt::Kniha kniha;
    framework::Firma firma;
    Firma24()
    {
        firma.nazev = QStringLiteral("FIRMA24");
        firma.slozka = kniha.dir.path();
        firma.rok = 2024;
        QDir(firma.slozka).mkpath(QStringLiteral("Ucet"));
        db::Database ucet(firma.ucet());
        bt::dodavatel12(ucet);
    }
};

// The browser over three rows numbered 1 to 3, the second of them remembered.
class Prohlizec : public ::testing::Test {
protected:
    Firma24 f;
    zt::Boxes boxy;
    Okna okna;
    TForm20 okno;
    qint64 druhy = 0;
    void SetUp() override
    {
        f.kniha.radek(1, 2024);
        druhy = f.kniha.radek(2, 2024);
        f.kniha.radek(3, 2024);
    }
};

void opust(QWidget *pole)
{
    QApplication::setActiveWindow(pole->window());
    pole->setFocus();
    QTest::keyClick(pole, Qt::Key_Tab);
}

} // namespace

// A grid row another program deleted meanwhile is neither corrected nor deleted: the user is told
// and the grid shows what the book holds.
TEST_F(Prohlizec, SmazanyRadekSeNeupravujeANemaze)
{
    okna.then(QStringLiteral("TForm20"), [&](QDialog &) {
        okno.DBGrid1->setCurrentRow(1);
        f.kniha.faktury.exec(QStringLiteral("DELETE FROM Kniha1 WHERE Pocitadlo = :p"), {{QStringLiteral(":p"), druhy}});
        okno.acUpravit->trigger();
        EXPECT_EQ(boxy.last(), QStringLiteral("Záznam byl pravděpodobně již smazán."));
        EXPECT_EQ(okno.DBGrid1->rowCount(), 2);
        f.kniha.faktury.exec(QStringLiteral("DELETE FROM Kniha1 WHERE Pocitadlo = 3"));
        okno.DBGrid1->setCurrentRow(1);
        boxy.clear();
        okno.acSmazat->trigger(); // no question: the row is gone
        EXPECT_EQ(boxy.texts(), QStringList{QStringLiteral("Záznam byl pravděpodobně již smazán.")});
        EXPECT_EQ(okno.DBGrid1->rowCount(), 1);
        return int(QDialog::Rejected);
    });
    okno.otevri(f.firma, f.kniha.dir.path(), 1);
    EXPECT_TRUE(okna.done());
    EXPECT_EQ(f.kniha.cisla(), std::vector<int>{1});
}

// Esc in the editor after "Přidat" writes nothing and the grid stays on its row; "Smazat"
// answered No keeps the row.
TEST_F(Prohlizec, ZrusenePridaniAOdmitnuteSmazani)
{
    okna.then(QStringLiteral("TForm20"), [&](QDialog &) {
        EXPECT_EQ(okno.DBGrid1->currentRow(), 2);
        EXPECT_EQ(okno.lbPocet->text(), QStringLiteral("Počet záznamů: 3"));
        okno.DBGrid1->setCurrentRow(1);
        okno.acPridat->trigger();
        const auto *model = static_cast<ui::TableModel *>(okno.DBGrid1->sourceModel());
        EXPECT_EQ(model->value(okno.DBGrid1->currentRow(), QStringLiteral("Pocitadlo")).toLongLong(), druhy);
        boxy.no();
        okno.acSmazat->trigger();
        EXPECT_EQ(boxy.last(), QStringLiteral("Smazat záznam"));
        return int(QDialog::Rejected);
    });
    okna.then(QStringLiteral("TForm21"), [&](QDialog &d) {
        auto &e = static_cast<TForm21 &>(d);
        EXPECT_EQ(e.edPorCislo->text(), QStringLiteral("4"));
        e.acStorno->trigger();
        return int(QDialog::Rejected);
    });
    okno.otevri(f.firma, f.kniha.dir.path(), 1);
    EXPECT_TRUE(okna.done());
    EXPECT_EQ(f.kniha.cisla(), (std::vector<int>{1, 2, 3}));
}

// The supplier typed by number keeps a typed account; "..." takes the address book's; the same
// variable symbol of the same supplier is marked and still saves.
TEST(KnihaOkna, DodavatelUcetADuplicita)
{
    Firma24 f;
    zt::Boxes boxy;
    Okna okna;
    f.kniha.radek(1, 2024, 100, 100, false, QStringLiteral("777"), 12);
    TForm21 e;
    PoleFaktury p = nova_faktura(f.kniha.faktury, 1);
    p.rok = QStringLiteral("2024");
    okna.then(QStringLiteral("TForm21"), [&](QDialog &) {
        e.show();
        e.edUcet->setText(QStringLiteral("19-2000145399"));
        e.edDodavatel->setText(QStringLiteral("12"));
        opust(e.edDodavatel);
        EXPECT_EQ(e.edAdr[0]->text(), QStringLiteral("Pila Horní s.r.o."));
        EXPECT_EQ(e.edUcet->text(), QStringLiteral("19-2000145399"));
        e.btAdresyClick();
        EXPECT_EQ(e.edUcet->text(), QStringLiteral("1234567"));
        EXPECT_EQ(e.edKodBanky->text(), QStringLiteral("0100")) << "the bank code keeps its leading zero";
        e.edCfa->setText(QStringLiteral("777"));
        opust(e.edCfa);
        EXPECT_EQ(e.edVariabilni->text(), QStringLiteral("777"));
        EXPECT_TRUE(e.lbDuplicitni->isVisible());
        e.edDodavatel->setText(QStringLiteral("13"));
        e.Proved_uplnou_kontrolu();
        EXPECT_FALSE(e.lbDuplicitni->isVisible());
        e.edDodavatel->setText(QStringLiteral("12"));
        e.edFakturovano->setText(QStringLiteral("100"));
        e.edKonstantni->setText(QStringLiteral("308"));
        e.Proved_uplnou_kontrolu();
        EXPECT_TRUE(e.lbDuplicitni->isVisible());
        EXPECT_EQ(e.lbChyby->count(), 0);
        e.acUlozit->trigger();
        return e.result();
    });
    okna.then(QStringLiteral("FAdresy"), [&](QDialog &d) {
        auto &a = static_cast<ledger::TFAdresy &>(d);
        EXPECT_TRUE(a.acVybrat->isEnabled());
        a.FormShow();
        a.grid()->setCurrentRow(0);
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(e.otevri(f.kniha.faktury, 1, f.firma, p, TForm21::Novy));
    EXPECT_TRUE(okna.done());
    EXPECT_EQ(f.kniha.faktury.rowCount(QStringLiteral("Kniha1")), 2);
}

// A delivery date typed into its box and left sets the due date ten days on from the typed date,
// not from the one the box showed before; a due date chosen by hand gives way to it again.
TEST(KnihaOkna, SplatnostOdNapsanehoDataDoruceni)
{
    const struct {
        const char *napsano;
        QDate splatno;
    } pripady[] = {
        {"15.12.2024", QDate(2024, 12, 25)},
        {"25.2.2024", QDate(2024, 3, 6)},
        {"30.1.2024", QDate(2024, 2, 9)},
    };
    Firma24 f;
    zt::Boxes boxy;
    Okna okna;
    TForm21 e;
    PoleFaktury p = nova_faktura(f.kniha.faktury, 1);
    okna.then(QStringLiteral("TForm21"), [&](QDialog &) {
        e.show();
        QApplication::setActiveWindow(&e);
        for (const auto &c : pripady) {
            SCOPED_TRACE(c.napsano);
            e.DateTimePicker2->setDate(QDate(2024, 1, 1));
            e.DateTimePicker1->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(e.DateTimePicker1, QString::fromLatin1(c.napsano));
            QTest::keyClick(e.DateTimePicker1, Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), e.DateTimePicker1);
            EXPECT_EQ(e.DateTimePicker1->date(), c.splatno.addDays(-10));
            EXPECT_EQ(e.DateTimePicker2->date(), c.splatno);
        }
        return int(QDialog::Rejected);
    });
    e.otevri(f.kniha.faktury, 1, f.firma, p, TForm21::Novy);
    EXPECT_TRUE(okna.done());
    EXPECT_TRUE(boxy.texts().isEmpty()) << boxy.texts().join(u'|').toStdString();
}

// "Tisk": the grid's rows as filtered and sorted under the book's number, sums of both amounts.
TEST(KnihaOkna, TiskKnihyZRadkuMrizky)
{
    bt::Kniha k;
    k.radek(1, 2024, 500, 0);
    k.radek(2, 2024, 300, 300, true, QStringLiteral("4711"));
    k.radek(3, 2024, 200, 150);
    FiltrKnihy f;
    f.platba = Uhrada::Nezaplacene;
    f.trideni = Trideni::Fakturovano;
    report::TemplateReport r;
    ASSERT_TRUE(r.loadFromFile(zt::sourcePath(QStringLiteral("templates/Sablony/fap_kniha.fr3"))).ok());
    pripravTiskKnihy(r, k.faktury, 1, filtruj_knihu_faktur(1, f, 2024));
    const auto doc = r.prepare();
    ASSERT_TRUE(doc.ok()) << doc.error().toStdString();
    const QStringList t = doc->texts(0);
    EXPECT_TRUE(t.contains(QStringLiteral("KNIHA  DOŠLÝCH  FAKTUR č. 1"))) << t.join(u'|').toStdString();
    const int treti = int(t.indexOf(QStringLiteral("3/2024"))), druhy = int(t.indexOf(QStringLiteral("2/2024")));
    EXPECT_GE(treti, 0);
    EXPECT_GT(druhy, treti);
    EXPECT_FALSE(t.contains(QStringLiteral("1/2024")));
    EXPECT_TRUE(t.contains(QStringLiteral("Počet faktur: 2")));
    EXPECT_TRUE(t.contains(QStringLiteral("450,00"))) << t.join(u'|').toStdString();
}

// The print selection: a bad due date is refused on leaving its box, a repeated sort key refuses
// the run before anything is read, and a year alone prints that year's rows under its limit text.
TEST(TiskKnih, KontrolyABehUplneSestavy)
{
    Firma24 f;
    f.kniha.radek(1, 2023);
    f.kniha.radek(2, 2024, 100, 0);
    zt::Boxes boxy;
    Okna okna;
    std::vector<report::Document> nahledy;
    const auto predchozi = report::Report::setPreviewHandler([&](report::Report &r) { nahledy.push_back(r.layout()); });
    TForm27 okno;
    okna.then(QStringLiteral("TForm27"), [&](QDialog &d) {
        d.show();
        QLineEdit *splatnost = okno.scMeze[MSplatnost][0];
        splatnost->setText(QStringLiteral("300224"));
        opust(splatnost);
        EXPECT_EQ(boxy.last(), QStringLiteral("Datum splatnosti nemá správnou strukturu."));
        EXPECT_EQ(QApplication::focusWidget(), splatnost);
        splatnost->clear();

        boxy.clear();
        okno.scTrideni[0]->setText(QStringLiteral("3"));
        okno.scTrideni[1]->setText(QStringLiteral("3"));
        okno.acUplnaSestava->trigger();
        EXPECT_EQ(boxy.texts(), QStringList{QStringLiteral("V políčku 1 a 2 je zadaná stejná položka\r\npro třídění - nepřípustné.")});
        EXPECT_TRUE(nahledy.empty());

        okno.scTrideni[0]->setText(QStringLiteral("1"));
        okno.scTrideni[1]->setText(QStringLiteral("2"));
        okno.scRok->setText(QStringLiteral("2024"));
        okno.acZkracenaSestava->trigger();
        EXPECT_FALSE(okno.acPrerusit->isVisible());
        return int(QDialog::Rejected);
    });
    okno.otevri(f.firma, f.kniha.dir.path());
    report::Report::setPreviewHandler(predchozi);
    EXPECT_TRUE(okna.done());
    ASSERT_EQ(nahledy.size(), 1u);
    const QStringList t = nahledy[0].texts(0);
    EXPECT_TRUE(t.contains(QStringLiteral("OMEZENÍ:  poř.č.rok 2024"))) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("2 / 24")));
    EXPECT_FALSE(t.contains(QStringLiteral("1 / 23")));
    EXPECT_EQ(f.kniha.faktury.tables(), QStringList{QStringLiteral("Kniha1")}) << "the work table is gone";
}

// "Storno" over a received invoice typed into the form asks first; "Ne" keeps the form and what was
// typed, "Ano" leaves the book as it was.
TEST(KnihaOkna, StornoSNapsanymiUdajiSeNejdriveZepta)
{
    Firma24 f;
    zt::Boxes boxy;
    Okna okna;
    TForm21 e;
    okna.then(QStringLiteral("TForm21"), [&](QDialog &) {
        e.show();
        e.edFakturovano->setText(QStringLiteral("1210"));
        boxy.no();
        e.acStorno->trigger();
        EXPECT_EQ(boxy.last(), QStringLiteral("Zadané údaje faktury nebudou uloženy. Opravdu ukončit?"));
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.edFakturovano->text(), QStringLiteral("1210"));
        boxy.yes();
        e.acStorno->trigger();
        EXPECT_FALSE(e.isVisible());
        return e.result();
    });
    EXPECT_FALSE(e.otevri(f.kniha.faktury, 1, f.firma, nova_faktura(f.kniha.faktury, 1), TForm21::Novy));
    EXPECT_TRUE(okna.done());
    EXPECT_EQ(f.kniha.faktury.rowCount(QStringLiteral("Kniha1")), 0);
}
