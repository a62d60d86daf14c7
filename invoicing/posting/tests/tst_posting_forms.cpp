// The posting dialog's main path, the accounting document print and the invoice's posting step.
#include "framework/base/numbers.h"
#include "framework/preview/preview_window.h"
#include "inventory/data/price_list.h"
#include "invoicing/data/provisional_journal.h"
#include "invoicing/invoice/invoice_form.h"
#include "invoicing/invoice/invoice_grid.h"
#include "invoicing/posting/posting_form.h"
#include "invoicing/posting/posting_print.h"
#include "invoicing/posting/posting_writer.h"
#include "invoicing/posting/journal_transfer.h"
#include "ledger/vat/summary_report.h"
#include "ledger/vat/vat_return.h"
#include "platform/ui/modal.h"
#include "postingfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// The invoice's first date and the accounting number 4711 come from the fixture. Tests that need
// another date must change both faktura.prvni_datum and zapis.datum_plneni, as the supply test
// below does.
KrokUctovani krok()
{
    KrokUctovani k;
    k.faktura = pf::faktura1000();
    k.zapis.datum_plneni = QDate(2024, 3, 15);
    k.zapis.odberatel = QStringLiteral("1200");
    k.zapis.rok = 2024;
    return k;
}

// Returns the texts in list order, so one comparison with a QStringList checks the wording, the
// order and the number of problems. An empty result means the dialog has nothing left to report.
QStringList seznam(const QListWidget *l)
{
    QStringList s;
    for (int i = 0; i < l->count(); ++i)
        s << l->item(i)->text();
    return s;
}

} // namespace

// Runs one dialog from the pre-filled invoice to the saved rows. The steps build on each other:
// the grid keys are tried while one problem still blocks the save, then the section clears it, and
// the checks after the save read what the click left in the database, the template, the grid and
// the preview.
TEST(PostingDialog, CompletedAndSavedIntoTheProvisionalJournal)
{
    pf::Firma f;
    // The template goes into the state before otevri, which fills the grid from it; the save is
    // later expected to leave account 604 in the same template.
    f.stav.rid_fa_z = pf::predpis();
    // The preview window is never handed to the dialog, yet the save prints into it. It is
    // therefore created before the dialog and is still alive when its document is read at the end.
    framework::TFUsrPrev nahled;
    TForm7 d;
    d.otevri(f.stav, krok());
    d.show();
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("4711"));
    EXPECT_EQ(d.StringGrid1->bunka(2, 10), QStringLiteral("DPH 21 %"));
    EXPECT_EQ(d.mesic_zuctovani(), 3); // offered from the DUZP 15.3.
    // The missing section is the only problem at this point, and one entry in the list is enough
    // to keep btUlozit disabled.
    EXPECT_EQ(seznam(d.ListBox1), QStringList{"Není vybrána sekce kontrolního hlášení."});
    EXPECT_FALSE(d.btUlozit->isEnabled());

    // A blocked cell takes no key; "/" repeats the text of the row above when the cursor leaves.
    d.StringGrid1->setFocus();
    // Row 1, column 1 holds the invoice total, which is blocked for typing; the key 5 must leave
    // 1210 as it was.
    d.StringGrid1->jdiNa(1, 1);
    QTest::keyClick(d.StringGrid1, Qt::Key_5);
    EXPECT_EQ(d.StringGrid1->bunka(1, 1), QStringLiteral("1210"));
    // Column 10 is the text column. Row 6 has no text yet, so the slash in row 7 turns into an
    // empty cell when the cursor moves on, not into a literal "/".
    d.StringGrid1->jdiNa(7, 10);
    QTest::keyClick(d.StringGrid1, Qt::Key_Slash);
    d.StringGrid1->jdiNa(7, 11);
    EXPECT_EQ(d.StringGrid1->bunka(7, 10), QString());
    d.StringGrid1->jdiNa(6, 10);
    // With a text in row 6 the same keystroke now has something to copy. The move to column 11 is
    // needed in both rounds, because the replacement happens on leaving the cell.
    d.StringGrid1->nastavBunku(6, 10, QStringLiteral("Tržba"));
    d.StringGrid1->jdiNa(7, 10);
    QTest::keyClick(d.StringGrid1, Qt::Key_Slash);
    d.StringGrid1->jdiNa(7, 11);
    EXPECT_EQ(d.StringGrid1->bunka(7, 10), QStringLiteral("Tržba"));

    // The list of months counts from zero, so index 2 is March, the month that holds the DUZP of
    // 15.3.
    d.ComboBox1->setCurrentIndex(2);
    d.scKHSekce->setCurrentIndex(d.scKHSekce->findText(QStringLiteral("A.4.")));
    // Asks for the rows from 7 on to be emptied after the save; without it the text copied into
    // row 7 would be expected to stay.
    d.scSmazat->setChecked(true);
    EXPECT_EQ(seznam(d.ListBox1), QStringList{});
    // The handler is called directly below and so does not pass through the button's enabled
    // state; this check is what proves that a user could have clicked.
    ASSERT_TRUE(d.btUlozit->isEnabled());
    EXPECT_EQ(d.mesic_zuctovani(), 3);
    d.btUlozitClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Three amounts are not zero: 1210 on 311, 210 on 343 and 1000 on 604. The zero rows, and row
    // 7 with a text but no amount, make no record.
    EXPECT_EQ(db::Database(f.faktury()).rowCount(ledger::tabulkaUctovano()), 3);
    // Template columns are one lower than grid columns, as the grid's first column is the amount:
    // template (6, 5) is grid cell (6, 6), the credit account.
    EXPECT_EQ(f.stav.rid_fa_z.predpis(6, 5), QStringLiteral("604"));
    // The save clears the amounts but keeps the accounts, so the grid is ready as a template for
    // the next invoice.
    EXPECT_EQ(d.StringGrid1->bunka(1, 1), QString());
    EXPECT_EQ(d.StringGrid1->bunka(1, 2), QStringLiteral("311"));
    EXPECT_EQ(d.StringGrid1->bunka(7, 10), QString()); // cleared from row 7 on
    EXPECT_EQ(d.edKod[0]->text(), QString());
    EXPECT_EQ(nahled.document().texts(0).count(QStringLiteral("Zúčtováno  v  měsíci  3/2024")), 1);
}

// A supply without tax that the control statement does not take, posted from invoicing: the code
// beside the base of the 0 % line and no section; in the ledger the return's row and, for a service
// to another EU state, the EU summary read it through the row rule of the revenue account.
TEST(PostingDialog, SupplyOutsideTheControlStatementReachesTheReturnAndTheEuSummary)
{
    // One supply and what the ledger should make of it: kod is typed into the dialog, radek is the
    // row of the VAT return, and souhrnne says whether the EU summary must list it under dic.
    struct Pripad {
        const char *nazev;
        const char *kod;
        int radek;
        const char *dic;
        bool souhrnne;
    };
    for (const Pripad &p : {Pripad{"a service to a Slovak VAT payer", "21", 21, "SK2020123456", true},
                            Pripad{"an export", "22", 22, "", false}}) {
        SCOPED_TRACE(p.nazev);
        pf::Firma f;
        f.stav.rid_fa_z = pf::predpis();
        framework::TFUsrPrev nahled;
        KrokUctovani k = krok();
        FakturaKUctovani &fa = k.faktura;
        fa.polozky = {};
        // Column 5 is the amount and column 7 the VAT rate. The recapitulation is computed from
        // the items, so the base of 60000 lands on the 0 % line and the total equals the base.
        fa.polozky[0].sloupec(5) = QStringLiteral("60000");
        fa.polozky[0].sloupec(7) = QStringLiteral("0");
        fa.rekapitulace = spocitej_koruny_do_rekapitulace(fa.polozky, RezimCen::BezDph, {21, 12, 0});
        fa.k_uhrade = fa.rekapitulace.celkem();
        // Both dates move to February, so the month the dialog offers and the date its check
        // compares with that month agree.
        fa.prvni_datum = k.zapis.datum_plneni = QDate(2024, 2, 10);
        k.zapis.dic = QString::fromLatin1(p.dic);
        TForm7 d;
        d.otevri(f.stav, k);
        d.show();
        EXPECT_EQ(d.mesic_zuctovani(), 2); // the DUZP's month
        EXPECT_EQ(d.edZaklad[2]->text(), QStringLiteral("60000"));
        // The base without a code and the missing section are two separate problems. Typing 21 or
        // 22 removes both, since neither code needs a section.
        EXPECT_EQ(seznam(d.ListBox1),
                  (QStringList{"Chybná data na panelu DPH (0 %)", "Není vybrána sekce kontrolního hlášení."}));
        QTest::keyClicks(d.edKod[2], QString::fromLatin1(p.kod));
        EXPECT_EQ(seznam(d.ListBox1), QStringList{});
        ASSERT_TRUE(d.btUlozit->isEnabled());
        d.btUlozitClick();
        ASSERT_EQ(d.result(), QDialog::Accepted);

        const VysledekPrevodu v = preved_provizorni_polozky_do_ucetnictvi(f.stav);
        ASSERT_EQ(v.konec, KonecPrevodu::Prevedeno) << v.zprava.toStdString();
        db::Database ucet(f.ucet());
        const auto radky = ucet.select(QStringLiteral("SELECT * FROM Uctovano WHERE Rok_zuctovani = 2024 ORDER BY Pocitadlo"));
        // A supply without tax gives no row for 343, so only the debit of 311 and the credit of
        // 604 arrive. The count is asserted because both rows are indexed below.
        ASSERT_EQ(radky.size(), 2u);
        EXPECT_EQ(radky[0].value(QStringLiteral("Su")).toInt(), 311);
        // The code and base of the 0 % line are carried by the 311 row, while the rule below finds
        // the supply through the 604 row.
        EXPECT_EQ(radky[0].value(QStringLiteral("DPH10_kod")).toInt(), std::atoi(p.kod));
        EXPECT_DOUBLE_EQ(radky[0].value(QStringLiteral("DPH10_zaklad")).toDouble(), 60000);
        EXPECT_TRUE(radky[0].value(QStringLiteral("KH_SEKCE")).toString().isEmpty());
        EXPECT_EQ(radky[1].value(QStringLiteral("Su")).toInt(), 604);
        EXPECT_EQ(radky[1].value(QStringLiteral("Mesic_zuctovani")).toInt(), 2);

        ledger::vat::zaloz_rid_dph(ucet);
        // Ties revenue account 604 to the expected row of the return. The tables are set up first,
        // and the rule must be stored before nacti_pravidla and the summary query read it.
        const ledger::vat::PravidloDph pravidlo{0, p.radek, 604, QStringLiteral("0")};
        ledger::vat::uloz_pravidlo(ucet, pravidlo);
        const auto priznani = ledger::vat::vypocti_priznani(ucet, 2024, 2, 2, ledger::vat::nacti_pravidla(ucet));
        EXPECT_EQ(priznani.pole.at(QString::number(p.radek)), 60000);

        // The summary asks only for rows 20 and 21, so the export in row 22 drops out. The query
        // text and its parameters are built from the same list and must stay in step.
        const std::vector<int> sh{20, 21};
        db::Query q = ucet.query(ledger::vat::sql_souhrnu_sh(sh));
        q.bindAll(ledger::vat::parametry_sh(sh, 2024, 2, 2));
        std::vector<ledger::vat::RadekSh> souhrn;
        while (q.next())
            souhrn.push_back({int(q.integer(0)), q.integer(1), q.number(2), q.text(3)});
        // The export ends here, before the code that indexes the first summary row.
        if (!p.souhrnne) {
            EXPECT_TRUE(souhrn.empty());
            continue;
        }
        ASSERT_EQ(souhrn.size(), 1u);
        EXPECT_EQ(souhrn[0].radek, 21);
        EXPECT_EQ(souhrn[0].dic, QString::fromLatin1(p.dic));
        EXPECT_EQ(ledger::vat::hodnota_sh(souhrn[0].soucet), 60000);
        EXPECT_EQ(ledger::vat::druh_plneni(souhrn[0].radek), 3);
    }
}

// Two rows belong to the posting and one was waiting before it. The waiting one must show neither
// in the rows nor in the sums.
TEST(PostingPrint, ShowsOnlyTheRowsOfThisPosting)
{
    pf::Firma f;
    db::Database faktury(f.faktury());
    zaloz_provizorni_ucetni_soubor_ve_fakturach(faktury);
    // Builds a row from its account and amounts: only 311 carries the invoice number, and a credit
    // row is dated a day later, so the print's 16.3.2024 can only come from the second row of the
    // posting.
    const auto radek = [&](int su, double md, double dal, const char *text) {
        ledger::UcetniZaznam z;
        z.Su = su;
        z.Kcs_MD = md;
        z.Kcs_Dal = dal;
        z.Text = QString::fromUtf8(text);
        z.Cfa = su == 311 ? 240017 : 0;
        z.Datum_Zuctovani = QDate(2024, 3, md > 0 ? 15 : 16);
        provizorniUctovano().insert(faktury, z);
    };
    radek(311, 500, 0, "čekající z dřívějška");
    radek(311, 1210, 0, "Odběratel a.s.");
    radek(0, 0, 1210, "bez účtu");
    // The final argument, 1, leaves out the first row inserted. Its 500 would otherwise raise the
    // debit sum from 1210 to 1710, which the last check rules out.
    const report::Document d =
        ucetni_doklad_faktur(faktury, f.stav.firma, QStringLiteral("ÚČETNÍ  DOKLAD  č.  4711"),
                             QStringLiteral("Zúčtováno  v  měsíci  3/2024"), 1)
            ->layout();
    const QStringList t = d.texts(0);
    for (const char *text : {"ÚČETNÍ  DOKLAD  č.  4711", "Zúčtováno  v  měsíci  3/2024", "Odběratel a.s.", "bez účtu",
                             "311 ...", "...", "240017", "Zúčtováno dne: 16.3.2024", "Součet:"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(t.contains(QStringLiteral("čekající z dřívějška")));
    EXPECT_EQ(t.count(framework::cislo_na_text(15, 2, 1210.0)), 4); // each row and each sum
    EXPECT_FALSE(t.contains(framework::cislo_na_text(15, 2, 1710.0)));
}

// The invoice dates differ from the month the dialog returns, so the movement's period shows which
// one was used: 3 for a February date when posted, but 5, not the dialog's 9, for an inverse
// invoice.
TEST(InvoicePostingStep, StockGoesOutOnlyWithAPosting)
{
    struct Pripad {
        const char *nazev;
        bool inverzni;
        std::optional<int> dialog; // the month saved, or Storno
        QDate datum;
        int obdobi;               // of the movement; 0: nothing issued
    };
    for (const Pripad &p : std::vector<Pripad>{{"posted in March", false, 3, QDate(2024, 2, 28), 3},
                                               {"the posting's Storno", false, std::nullopt, QDate(2024, 2, 28), 0},
                                               {"inverse: the month of its date", true, 9, QDate(2024, 5, 2), 5},
                                               {"inverse dated in another year", true, 9, QDate(2023, 12, 30), 0}}) {
        SCOPED_TRACE(p.nazev);
        pf::Firma f;
        db::Database zasoby(f.stav.dir_zasoby);
        inventory::PolozkaCeniku polozka;
        polozka.mnozstvi = 10;
        polozka.cena_skladova = 12.345;
        polozka.Kcs_celkem = 123.45;
        // The new item's counter becomes part of the link in the invoice line: six digits padded
        // with zeros, then 60 and 37 zeros. Counter 1 gives 00000160 and the zeros.
        const qint64 k = inventory::cenik().insert(zasoby, polozka);
        int otevreno = 0;
        // Stands in for the posting dialog. It counts how often it is opened and returns the month
        // of the case, or nothing for Storno.
        registrujUctovaniFaktury([&](QWidget *, StavFaktur &, const KrokUctovani &) {
            ++otevreno;
            return p.dialog;
        });
        QStringList hlaseni;
        ui::setBoxAnswerer([&](const ui::BoxRequest &r) {
            hlaseni << r.text;
            return QMessageBox::Ok;
        });
        TForm5 okno;
        okno.otevri(f.stav);
        Polozky pol;
        pol[1].bunky = {"Šroub", "ks", "2", "20,5", "41", "", "21", "", "",
                        QStringLiteral("%1").arg(k, 6, 10, QLatin1Char('0')) + QStringLiteral("60") + QString(37, u'0')};
        okno.nastavPolozky(pol);
        okno.scDatumPlneni->setDate(p.datum);
        // The posting's Storno keeps the invoice in the entry, not issued: issued again, it posts.
        EXPECT_EQ(okno.zauctuj_a_vydej_ze_skladu(p.inverzni), p.obdobi != 0);
        ui::setBoxAnswerer({});
        // Both handlers hold references to locals of this pass of the loop, so they are removed
        // before those locals go out of scope.
        registrujUctovaniFaktury({});
        EXPECT_EQ(otevreno, p.inverzni ? 0 : 1);
        const auto pohyby = inventory::pohyby().select(zasoby, QStringLiteral("SELECT * FROM Pohyby"));
        if (p.obdobi == 0) {
            EXPECT_TRUE(pohyby.empty());
        } else {
            ASSERT_EQ(pohyby.size(), 1u);
            EXPECT_EQ(pohyby[0].ucetni_obdobi, p.obdobi);
            EXPECT_DOUBLE_EQ(pohyby[0].mnozstvi, -2);
        }
        // The item stored at index 1 stands in grid row 2, and its link must survive whether or
        // not the stock went out.
        EXPECT_FALSE(okno.grPolozky->bunka(2, 10).isEmpty());
        EXPECT_EQ(hlaseni.size(), (p.inverzni && p.obdobi == 0) || !p.dialog ? 1 : 0);
    }
}

// Follows one invoice through a refused issue and a repeat, then a second invoice. Counting the
// saves apart from the rows tells a posting that was taken back from one that never happened.
TEST(InvoicePostingStep, RefusedStockIssueTakesThePostingBackSoARepeatPostsOnce)
{
    pf::Firma f;
    f.stav.rid_fa_z = pf::predpis();
    framework::TFUsrPrev nahled;
    db::Database zasoby(f.stav.dir_zasoby);
    inventory::PolozkaCeniku polozka;
    polozka.mnozstvi = 10;
    polozka.cena_skladova = 12.345;
    polozka.Kcs_celkem = 123.45;
    const qint64 k = inventory::cenik().insert(zasoby, polozka);
    const auto odkaz = [](qint64 pocitadlo) {
        return QStringLiteral("%1").arg(pocitadlo, 6, 10, QLatin1Char('0')) + QStringLiteral("60") + QString(37, u'0');
    };
    // The dialog kept between invoices as the program keeps it, saved with March.
    TForm7 dialog;
    int ulozeno = 0;
    registrujUctovaniFaktury([&](QWidget *, StavFaktur &stav, const KrokUctovani &krok) -> std::optional<int> {
        // The dialog lives through several invoices and would keep Accepted from the previous one;
        // a save that fails would then be read as a success.
        dialog.setResult(QDialog::Rejected);
        dialog.otevri(stav, krok);
        dialog.ComboBox1->setCurrentIndex(2);
        dialog.scKHSekce->setCurrentIndex(dialog.scKHSekce->findText(QStringLiteral("A.4.")));
        dialog.btUlozitClick();
        if (dialog.result() != QDialog::Accepted)
            return std::nullopt;
        ++ulozeno;
        return dialog.mesic_zuctovani();
    });
    QStringList hlaseni;
    ui::setBoxAnswerer([&](const ui::BoxRequest &r) {
        hlaseni << r.text;
        return QMessageBox::Ok;
    });
    TForm5 okno;
    okno.otevri(f.stav);
    okno.scDatumPlneni->setDate(QDate(2024, 3, 15));
    // Issues an invoice of two pieces at 500 through the first form: the data check runs first,
    // then the posting step.
    const auto vystav = [&](const QString &cislo, qint64 pocitadlo) {
        okno.Edit1->setText(cislo);
        Polozky pol;
        pol[1].bunky = {"Šroub", "ks", "2", "500", "1000", "", "21", "", "", odkaz(pocitadlo)};
        okno.nastavPolozky(pol);
        okno.udelej_kontrolu_udaju();
        return okno.zauctuj_a_vydej_ze_skladu(false);
    };
    const auto radku = [&] { return db::Database(f.faktury()).rowCount(ledger::tabulkaUctovano()); };
    const auto pohyby = [&] { return zasoby.rowCount(QStringLiteral("Pohyby")); };

    // The line points at an item gone from the price list: posted, then the issue is refused and
    // the posting taken back with it.
    EXPECT_FALSE(vystav(QStringLiteral("240017"), k + 1));
    // One save did take place, so the zero rows below come from taking the posting back.
    EXPECT_EQ(ulozeno, 1);
    EXPECT_EQ(radku(), 0);
    EXPECT_EQ(pohyby(), 0);
    ASSERT_EQ(hlaseni.size(), 1);
    EXPECT_TRUE(hlaseni.last().contains(QStringLiteral(
        "Zaúčtování faktury č. 240017 bylo vráceno, faktura vystavena nebyla. Po opravě ji vystavte znovu")));

    // Mended and issued again, as after a restart of the program: posted once, the stock goes out once.
    TForm5 znovu;
    znovu.otevri(f.stav);
    znovu.scDatumPlneni->setDate(QDate(2024, 3, 15));
    znovu.Edit1->setText(QStringLiteral("240017"));
    Polozky pol;
    pol[1].bunky = {"Šroub", "ks", "2", "500", "1000", "", "21", "", "", odkaz(k)};
    znovu.nastavPolozky(pol);
    znovu.udelej_kontrolu_udaju();
    // Drops the message of the refused attempt, so the check for an empty list speaks of the
    // repeat alone.
    hlaseni.clear();
    EXPECT_TRUE(znovu.zauctuj_a_vydej_ze_skladu(false));
    EXPECT_EQ(ulozeno, 2);
    // Remembers how many rows one invoice makes, so the next one is compared with twice that
    // number and not with a fixed count.
    const qint64 jedno = radku();
    EXPECT_GT(jedno, 0);
    EXPECT_EQ(pohyby(), 1);
    // Ten pieces less the two of the repeat; the refused attempt must have taken nothing.
    EXPECT_DOUBLE_EQ(inventory::cenik().select(zasoby, QStringLiteral("SELECT * FROM cenik")).front().mnozstvi, 8);
    EXPECT_TRUE(hlaseni.isEmpty()) << hlaseni.join(u'|').toStdString();

    // The next invoice is posted beside it, the finished one stays.
    EXPECT_TRUE(vystav(QStringLiteral("240018"), k));
    EXPECT_EQ(radku(), 2 * jedno);
    EXPECT_EQ(pohyby(), 2);
    ui::setBoxAnswerer({});
    registrujUctovaniFaktury({});
}
