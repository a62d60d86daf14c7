/*
 * Checks six saldokonto prints by the texts they place and by the recapitulation they add up on
 * the way. Journal rows go through a processing run into an SA table, and its rows are read back
 * in print order together with the choices, address book and control record that a form needs. A
 * test then lays the form out and looks up figures by the caption they follow. The recapitulation
 * is filled during the layout, so it is read only after that. One test also reads the text back
 * from a PDF, and the last one checks every form for overlapping texts.
 */
#include "ledger/journal/registers.h"
#include "ledger/saldokonto/accounting_state_prints.h"
#include "ledger/saldokonto/current_state_print.h"
#include "ledger/saldokonto/debt_list_print.h"
#include "ledger/saldokonto/turnover_state_print.h"
#include "platform/report/render.h"
#include "saldo_fixture.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ledger::saldokonto;
using saldo_test::radek;

namespace {

// Works on a copy of the row, so calls can be nested inside the row lists below.
ledger::UcetniZaznam splatna(ledger::UcetniZaznam z, const QDate &splatnost)
{
    z.Datum_splatnosti = splatnost;
    return z;
}

// A run into the SA table of a temporary folder and what a print of it reads.
class Tisky : public ::testing::Test {
protected:
    // Addresses have to be added before this call, because the address book is read here. Changes
    // made to the returned data afterwards reach the print but not the run, which two tests use to
    // alter the accounts. Each call replaces the table handle of the call before.
    Podklady podklady(std::vector<ledger::UcetniZaznam> radky, const Volby &v, Vystup druh)
    {
        // Numbers the rows in the order given, as the journal would.
        for (size_t i = 0; i < radky.size(); ++i)
            radky[i].Pocitadlo = qint64(i + 1);
        m_sa = zpracuj_vystupy(s.db(), radky, saldo_test::rid(), v, druh);
        // The count is taken from the table and not from the input, since the run may leave rows
        // out according to the choices.
        const Predani p = predani(v, druh, m_sa->name(), int(s.db().rowCount(m_sa->name())), omezeni(v, druh));
        Podklady k;
        k.predani = p;
        k.firma = {QStringLiteral("Pila s.r.o."), QStringLiteral("Hlavní 1"), QStringLiteral("Dolní"), QStringLiteral("12345678"), {}};
        k.rid = saldo_test::rid();
        k.adresy = nacti_adresar(s.db());
        k.radky = radky_sa(s.db(), m_sa->name(), p.poradi);
        // Messages to the user are collected in the fixture, so a test can expect a certain one or
        // none.
        k.hlaseni = [this](const QString &t) { hlaseni << t; };
        return k;
    }

    void adresa(int cislo, const QString &r1, const QString &r4 = {})
    {
        // Tests that skip this helper run with no address table at all, which the reading of the
        // address book has to cope with.
        ledger::zaloz_adresy(s.db());
        s.db().exec(QStringLiteral("INSERT INTO Adresy (Cislo, Radek1, Radek4) VALUES (:c, :r1, :r4)"),
                    {{QStringLiteral(":c"), cislo}, {QStringLiteral(":r1"), r1}, {QStringLiteral(":r4"), r4}});
    }

    static Volby cervenec()
    {
        Volby v = saldo_test::volby();
        // The title text is separate from the month number; a test that moves the month and checks
        // the title has to set both.
        v.mesicText = QStringLiteral("červenec 2024");
        return v;
    }

    // Declared before the table handle, so the handle is destroyed while its database still
    // exists.
    saldo_test::Slozka s;
    QStringList hlaseni;

private:
    std::unique_ptr<db::WorkTable> m_sa;
};

// Texts of every page in placing order.
QStringList texty(const report::Document &d)
{
    // Pages are joined into one list, so a caption and its figures are found wherever the page
    // breaks fall.
    QStringList t;
    for (int p = 0; p < d.pageCount(); ++p)
        t << d.texts(p);
    return t;
}

// The n texts after the first one equal to `za`.
QStringList za(const QStringList &t, const QString &popis, int n)
{
    // Only the first match counts. A missing caption gives an empty list and one near the end a
    // shorter list, so a comparison fails instead of reading past the end.
    const qsizetype i = t.indexOf(popis);
    return i < 0 ? QStringList{} : t.mid(i + 1, n);
}

// The document written as PDF and read back by pdftotext, blanks squeezed: the extractor closes
// up the double blanks of the captions and spreads columns by their positions.
QString textPdf(const report::Document &d)
{
    // The folder is removed on return, so the output is read before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("saldo.pdf"));
    EXPECT_TRUE(report::writePdf(d, pdf).ok());
    QProcess p;
    // The layout option keeps a row's columns on one line, and the dash sends the text to standard
    // output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// The last item with that text: on an invoice line, the remaining amount comes last.
const report::PageItem *polozka(const report::Document &d, const QString &text)
{
    // Later matches overwrite earlier ones, so the whole document is walked; null means the text
    // is nowhere.
    const report::PageItem *nalez = nullptr;
    for (const report::Page &p : d.pages)
        for (const report::PageItem &it : p.items)
            if (it.text == text)
                nalez = &it;
    return nalez;
}

} // namespace

TEST_F(Tisky, TurnoverStateRecapitulationByDueMonth)
{
    // July 2024: due in July, due in August, payments only, a settled supplier invoice
    const std::vector<ledger::UcetniZaznam> radky{
        splatna(radek(311, 100, 0, 1), QDate(2024, 7, 31)), splatna(radek(311, 50, 0, 2), QDate(2024, 8, 1)),
        radek(311, 0, 30, 3),
        radek(321, 0, 80, 4, 2, 0),  radek(321, 80, 0, 4, 2, 7),
    };
    Volby v = cervenec();
    // Without this the settled supplier invoice could not be checked, as it has nothing left to
    // pay.
    v.ucetni.zarazeni = Zarazeni::Vsechny;
    report::Document polozkove, sumarizovane;
    // The first index is the mode: 1 itemised, 0 summarised.
    std::array<std::array<double, 12>, 2> radek311{}, radek321{};
    for (bool p : {true, false}) {
        v.ucetni.polozkove = p;
        TForm90 t(podklady(radky, v, Vystup::ObratovyStav));
        (p ? polozkove : sumarizovane) = t.report().layout();
        // Recapitulation columns count from 1 and the arrays from 0. Row 0 is the first customer
        // account and row 10 the first supplier account.
        for (int s = 1; s <= 12; ++s) {
            radek311[p][size_t(s - 1)] = t.rekapitulace().castka(0, s);
            radek321[p][size_t(s - 1)] = t.rekapitulace().castka(10, s);
        }
    }
    // 100 + 50 less the payment of 30. Column 1 is the total, column 2 what is not yet due, column
    // 3 what is overdue up to a month.
    EXPECT_EQ(radek311[1][0], 120);
    EXPECT_EQ(radek311[1][2], 100) << "due in the report month: overdue up to a month";
    // The invoice of 50 due on 1 August, less the payment of 30 that has no invoice and so no due
    // date.
    EXPECT_EQ(radek311[1][1], 20) << "due next month, and payments only: not yet due";
    EXPECT_EQ(radek311[0], radek311[1]);
    // The credit of 80 from the opening and the debit of 80 in July cancel out, so no band holds
    // anything.
    EXPECT_EQ(radek321[1], (std::array<double, 12>{}));
    EXPECT_TRUE(hlaseni.isEmpty());

    const QStringList t = texty(polozkove), ts = texty(sumarizovane);
    EXPECT_TRUE(t.contains(QStringLiteral("ÚČETNÍ  STAV  SALDOKONTA  -  červenec 2024")));
    EXPECT_TRUE(t.contains(QStringLiteral("stav k 1.7.2024")));
    EXPECT_TRUE(t.contains(QStringLiteral("k 31.7.2024")));
    // the account's sums: opening debit, credit, turnovers, balance; equal in both modes
    EXPECT_EQ(za(t, QStringLiteral("SU 311:"), 6),
              (QStringList{QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("150.00"),
                           QStringLiteral("30.00"), QStringLiteral("120.00"), QStringLiteral("zůstatek:")}));
    EXPECT_EQ(za(ts, QStringLiteral("SU 321:"), 6), za(t, QStringLiteral("SU 321:"), 6));
    EXPECT_EQ(za(t, QStringLiteral("SU 321:"), 6).mid(0, 3),
              (QStringList{QStringLiteral("0.00"), QStringLiteral("80.00"), QStringLiteral("80.00")}))
        << "month 0 is the opening state";
    EXPECT_TRUE(t.contains(QStringLiteral("PL")));
    EXPECT_FALSE(ts.contains(QStringLiteral("PL"))) << "summarised: no detail rows";
    // The summarised print closes each invoice with its balance, even one with a single row; the
    // itemised print leaves that line out, because the row already says it.
    EXPECT_TRUE(ts.contains(QStringLiteral("zůstatek za fakturu 3:")));
    EXPECT_FALSE(t.contains(QStringLiteral("zůstatek za fakturu 3:")));

    // the recapitulation on its own page after the end mark, the zero row of 321 left out
    const int konec = polozkove.pageCount() - 1;
    EXPECT_TRUE(polozkove.texts(konec - 1).contains(QStringLiteral("<<<  konec tisku >>>")));
    const QStringList rek = polozkove.texts(konec);
    EXPECT_TRUE(rek.contains(QStringLiteral("REKAPITULACE  POHLEDÁVEK  A  ZÁVAZKŮ  PODLE  LHŮTY  SPLATNOSTI")));
    EXPECT_EQ(rek.count(QStringLiteral("311:")), 2);
    EXPECT_FALSE(rek.contains(QStringLiteral("321:")));
    // Empty bands are printed as dots padded to the width of the column, so the blanks belong to
    // the expected text.
    EXPECT_EQ(za(rek, QStringLiteral("311:"), 6),
              (QStringList{QStringLiteral("120.00"), QStringLiteral("20.00"), QStringLiteral("100.00"),
                           QStringLiteral("...             "), QStringLiteral("...             "),
                           QStringLiteral("...             ")}));
}

TEST_F(Tisky, RecapitulationOfJanuaryAndAnAccountOutsideTheControlRecord)
{
    Volby v = cervenec();
    // January 2024 against a due date in December 2023 tests the step over the year end: the
    // difference is one month, not minus eleven.
    v.mesic = 1;
    Podklady k = podklady({splatna(radek(311, 100, 0, 1, 1, 1), QDate(2023, 12, 20)), radek(321, 0, 40, 2, 1, 1)}, v,
                          Vystup::ObratovyStav);
    // Changed after the run, so the run accepted account 321 but the print finds it neither among
    // customers nor suppliers. The print reports it and leaves the first supplier row empty.
    k.rid.ucty_dodavatelu[0] = 325;
    TForm90 t(std::move(k));
    // The result is not needed; the layout is run because it fills the recapitulation.
    t.report().layout();
    EXPECT_EQ(t.rekapitulace().castka(0, 4), 100) << "due the December before: over one month";
    EXPECT_EQ(hlaseni, QStringList{QStringLiteral("Sem by počítač neměl dojít.")});
    EXPECT_FALSE(t.rekapitulace().tiskne(10));
}

TEST_F(Tisky, PartnerFootersWithTheAddressBook)
{
    adresa(1, QStringLiteral("Novák a syn"));
    Volby v = cervenec();
    // Partner footers need rows sorted by partner within the account. The second form below sorts
    // by invoice only and has none.
    v.trideni = Trideni::SuAuDodCfa;
    TForm90 t(podklady({radek(311, 100, 0, 1, 1), radek(311, 70, 0, 2, 2), radek(321, 0, 20, 3, 0)}, v,
                       Vystup::ObratovyStav));
    const QStringList tx = texty(t.report().layout());
    EXPECT_EQ(za(tx, QStringLiteral("ODBĚRATEL  1"), 1), QStringList{QStringLiteral("Novák a syn")});
    // Partner 2 is missing from the book, so the note takes the two middle address lines and the
    // outer ones stay blank.
    EXPECT_EQ(za(tx, QStringLiteral("ODBĚRATEL  2"), 4),
              (QStringList{QString(), QStringLiteral("Adresa není"), QStringLiteral("v adresáři."), QString()}));
    // Partner 0 has no address of its own and is printed under a collective caption.
    EXPECT_TRUE(tx.contains(QStringLiteral("DROBNÍ  DODAVATELÉ")));

    v.trideni = Trideni::SuAuCfa;
    TForm90 bez(podklady({radek(311, 100, 0, 1, 1)}, v, Vystup::ObratovyStav));
    EXPECT_FALSE(texty(bez.report().layout()).contains(QStringLiteral("ODBĚRATEL  1")));
}

TEST_F(Tisky, AddressStateInvoiceFooterOnlyForSeveralRows)
{
    Volby v = cervenec();
    v.ucetni.zarazeni = Zarazeni::Vsechny;
    v.trideni = Trideni::SuAuDodCfa;
    // Invoice 1 has one row and invoice 2 has two, 100 and a payment of 40, so only the second
    // gets a balance line, with 60.00.
    TForm98 t(podklady({radek(311, 100, 0, 1), radek(311, 100, 0, 2), radek(311, 0, 40, 2), radek(321, 0, 60, 3, 2)}, v,
                       Vystup::AdresniStav));
    const QStringList tx = texty(t.report().layout());
    EXPECT_FALSE(tx.contains(QStringLiteral("zůstatek za fakturu 1:")));
    EXPECT_EQ(za(tx, QStringLiteral("zůstatek za fakturu 2:"), 2), (QStringList{QStringLiteral("          60.00"), QString()}));
    EXPECT_EQ(za(tx, QStringLiteral("DODAVATEL  2  CELKEM:"), 2), (QStringList{QStringLiteral("0.00"), QStringLiteral("60.00")}));
    // balances on their side: receivables as debit, payables as credit
    EXPECT_EQ(za(tx, QStringLiteral("SU 311:"), 5),
              (QStringList{QStringLiteral("200.00"), QStringLiteral("40.00"), QStringLiteral("zůstatek:"),
                           QStringLiteral("160.00"), QString()}));
    EXPECT_EQ(za(tx, QStringLiteral("SU 321:"), 5),
              (QStringList{QStringLiteral("0.00"), QStringLiteral("60.00"), QStringLiteral("zůstatek:"), QString(),
                           QStringLiteral("60.00")}));
    // The same 60 that the account line prints without a sign in the credit column.
    EXPECT_EQ(t.rekapitulace().castka(10, 1), -60) << "payables negative";
}

TEST_F(Tisky, CurrentListOfUnpaidInvoices)
{
    Volby v = cervenec();
    // Days overdue are counted to this day.
    v.keDni = QDate(2024, 7, 31);
    // partner 1: a paid invoice, an overpaid one, one due after the day; partner 2: a received and an
    // issued invoice; partner 3: a single invoice due on the day
    const std::vector<ledger::UcetniZaznam> radky{
        radek(311, 100, 0, 1, 1), radek(311, 0, 100, 1, 1),
        splatna(radek(311, 50, 0, 2, 1), QDate(2024, 7, 1)), radek(311, 0, 70, 2, 1),
        splatna(radek(311, 90, 0, 3, 1), QDate(2024, 8, 10)),
        splatna(radek(321, 0, 40, 4, 2), QDate(2024, 7, 1)), splatna(radek(311, 25, 0, 5, 2), QDate(2024, 7, 1)),
        splatna(radek(311, 10, 0, 6, 3), QDate(2024, 7, 31)),
    };
    TForm94 t(podklady(radky, v, Vystup::AktualniSoupis));
    const report::Document d = t.report().layout();
    const QStringList tx = texty(d);
    EXPECT_TRUE(tx.contains(QStringLiteral("SOUPIS  DLUHŮ  A  POHLEDÁVEK  k  31.7.2024")));
    EXPECT_FALSE(tx.contains(QStringLiteral("100.00"))) << "the paid invoice is not listed";
    // invoice rows: partner, invoice, issued, due, days, invoiced, paid, remaining, side
    EXPECT_EQ(za(tx, QStringLiteral("2"), 7).mid(2),
              (QStringList{QStringLiteral("30"), QStringLiteral("50.00"), QStringLiteral("70.00"), QStringLiteral("-20.00"),
                           QStringLiteral("VYD")}));
    EXPECT_EQ(za(tx, QStringLiteral("3"), 4).mid(2, 1), QStringList{QStringLiteral("...")}) << "due after the day";
    EXPECT_EQ(za(tx, QStringLiteral("6"), 4).mid(2, 1), QStringList{QStringLiteral("0")}) << "due on the day";
    // Only partner 2 has invoices on both sides, so the netted line appears once: 40 owed against
    // 25 due to us gives 15.00.
    EXPECT_EQ(tx.count(QStringLiteral("Celkem za dodavatele - odběratele")), 1);
    EXPECT_EQ(za(tx, QStringLiteral("Celkem za dodavatele - odběratele"), 1), QStringList{QStringLiteral("15.00")});
    EXPECT_TRUE(tx.contains(QStringLiteral("celkem máme dostat :"))) << "partner 1 lists two issued invoices";
    // the remainder of a partner's single invoice in red, of the others in black
    const auto barva = [&](const char *text) {
        // An absent text gives an invalid colour, which equals neither red nor black, so the check
        // fails.
        const report::PageItem *it = polozka(d, QString::fromLatin1(text));
        return it ? it->color : QColor();
    };
    EXPECT_EQ(barva("10.00"), QColor(Qt::red));
    EXPECT_EQ(barva("-20.00"), QColor(Qt::black));
    EXPECT_EQ(barva("40.00"), QColor(Qt::black));
    EXPECT_TRUE(tx.contains(QStringLiteral("<<<  konec tisku >>>")));
}

TEST_F(Tisky, AccountingListNetsTheOpeningState)
{
    adresa(1, QStringLiteral("Novák a syn"), QStringLiteral("Dolní"));
    Volby v = cervenec();
    const std::vector<ledger::UcetniZaznam> radky{
        radek(311, 100, 0, 1, 1, 0), radek(311, 0, 30, 1, 1, 3), radek(311, 0, 10, 2, 1, 7),
        // partner 2 nets to zero before the month and has no turnover in it
        radek(311, 50, 0, 3, 2, 0), radek(311, 0, 50, 3, 2, 2),
    };
    // For partner 1 the months before July net to 100 - 30 = 70 as the opening state; the credit
    // of 10 in July leaves 60. Month 0 holds the opening rows.
    TForm95 t(podklady(radky, v, Vystup::UcetniSoupis));
    const QStringList tx = texty(t.report().layout());
    EXPECT_TRUE(tx.contains(QStringLiteral("k  31.07.2024")));
    EXPECT_EQ(za(tx, QStringLiteral("1"), 7),
              (QStringList{QStringLiteral("Novák a syn"), QStringLiteral("Dolní"), QStringLiteral("70.00"),
                           QStringLiteral("...   "), QStringLiteral("..."), QStringLiteral("10.00"), QStringLiteral("60.00")}));
    // Partner 2's 50 and -50 cancel before July, so its number may not appear as a text at all.
    EXPECT_FALSE(tx.contains(QStringLiteral("2")));
    // The account's opening sum matches partner 1's, since partner 2 adds nothing to it.
    EXPECT_EQ(za(tx, QStringLiteral("SU  311"), 2).value(1), QStringLiteral("70.00"));
}

TEST_F(Tisky, CurrentStateDaysOverdueAndTheOverdueFilter)
{
    Volby v = cervenec();
    v.keDni = QDate(2024, 3, 20);
    v.aktualni.zarazeni = Zarazeni::Vsechny;
    const std::vector<ledger::UcetniZaznam> radky{
        splatna(radek(311, 100, 0, 1, 1, 1), QDate(2024, 1, 31)), splatna(radek(311, 200, 0, 2, 1, 1), QDate(2024, 3, 20)),
        splatna(radek(311, 300, 0, 3, 1, 1), QDate(2024, 3, 21)),
        // 61 days overdue, partly paid
        splatna(radek(311, 400, 0, 4, 2, 1), QDate(2024, 1, 19)), radek(311, 0, 150, 4, 2, 2),
    };
    // From 31 January to 20 March 2024 are 29 + 20 = 49 days, the year being a leap one; from 19
    // January they are 12 + 29 + 20 = 61.
    const QStringList tx = texty(TForm34(podklady(radky, v, Vystup::AktualniTisk)).report().layout());
    EXPECT_TRUE(tx.contains(QStringLiteral("AKTUÁLNÍ  STAV  SALDOKONTA  K  20.3.2024")));
    EXPECT_TRUE(tx.contains(QStringLiteral("k 20.3.2024")));
    // Rows print amounts with a decimal comma and sums with a point, so searching with the comma
    // finds the invoice row and not a total. The days are the second text after it.
    const auto dny = [&](const QStringList &t, const char *castka) { return za(t, QString::fromLatin1(castka), 2).value(1); };
    EXPECT_EQ(dny(tx, "100,00"), QStringLiteral("49"));
    EXPECT_EQ(dny(tx, "200,00"), QStringLiteral("0"));
    EXPECT_EQ(dny(tx, "300,00"), QStringLiteral("..."));
    EXPECT_EQ(dny(tx, "400,00"), QStringLiteral("61"));
    EXPECT_TRUE(tx.contains(QStringLiteral("ODBĚRATEL  1:")));
    // invoiced, paid and remaining, each under its caption
    const auto soucty = [&](const char *popis) {
        // Captions and amounts alternate, so the amounts are the second, fourth and sixth text.
        // When fewer texts follow, the list is returned as it is, so the failure shows what was
        // found.
        const QStringList t = za(tx, QString::fromUtf8(popis), 6);
        return t.size() == 6 ? QStringList{t[1], t[3], t[5]} : t;
    };
    EXPECT_EQ(soucty("ODBĚRATEL  1  CELKEM:"), (QStringList{QStringLiteral("600.00"), QStringLiteral("0.00"), QStringLiteral("600.00")}));
    // Partner 1's 600 and partner 2's 400 make 1000; the one payment of 150 leaves 850.
    EXPECT_EQ(soucty("FAKTURY VYDANÉ CELKEM:"),
              (QStringList{QStringLiteral("1000.00"), QStringLiteral("150.00"), QStringLiteral("850.00")}));

    v.poLhute = true;
    // Only invoice 1 with its 49 days falls between 30 and 60; the others are at 0, not yet due
    // and at 61, and the payment row is left out as well.
    v.poLhuteOd = 30;
    v.poLhuteDo = 60;
    const QStringList filtr = texty(TForm34(podklady(radky, v, Vystup::AktualniTisk)).report().layout());
    EXPECT_TRUE(filtr.contains(QStringLiteral("100,00")));
    for (const char *castka : {"200,00", "300,00", "400,00", "-150,00"})
        EXPECT_FALSE(filtr.contains(QString::fromLatin1(castka))) << castka;
    // 400 less the payment of 150, though neither row is printed.
    EXPECT_EQ(za(filtr, QStringLiteral("faktura 4 celkem:"), 1), QStringList{QStringLiteral("250.00")})
        << "the unprinted rows still count in their invoice";
}

TEST_F(Tisky, AccountingStateBandsAndSides)
{
    Volby v = cervenec();
    v.mesic = 3;
    v.mesicText = QStringLiteral("březen 2024");
    v.ucetni.zarazeni = Zarazeni::Vsechny;
    // Invoice 4 starts with a row of next to nothing due in 2023. The band has to come from its
    // later row of 70 due on 5 March, otherwise the 70 would land among the oldest debts.
    ledger::UcetniZaznam nula = splatna(radek(311, 0, 0, 4, 1, 1), QDate(2023, 1, 1));
    nula.Kcs_MD = 0.0001; // an "FA" row whose invoiced amount is within 0.001 of zero
    const std::vector<ledger::UcetniZaznam> radky{
        splatna(radek(311, 100, 0, 1, 1, 3), QDate(2024, 3, 31)), splatna(radek(311, 50, 0, 2, 1, 2), QDate(2024, 2, 1)),
        radek(311, 0, 30, 3, 1, 3), nula, splatna(radek(311, 70, 0, 4, 1, 2), QDate(2024, 3, 5)),
        splatna(radek(321, 0, 80, 5, 2, 1), QDate(2024, 1, 10)),
        // a paid invoice on an account of its own
        splatna(radek(315, 60, 0, 6, 3, 1), QDate(2024, 1, 10)), radek(315, 0, 60, 6, 3, 2),
    };
    Podklady k = podklady(radky, v, Vystup::UcetniTisk);
    // Added after the run, so account 315 takes the second customer row of the recapitulation,
    // which is checked below for printing nothing.
    k.rid.ucty_odberatelu[1] = 315;
    // Copied before the original is moved into the first form; the copies differ only in the
    // itemised choice.
    Podklady ks = k;
    ks.predani.volby.ucetni.polozkove = false;
    TForm35 t(std::move(k));
    const report::Document d = t.report().layout();
    const Rekapitulace &rek = t.rekapitulace();
    // summarised: the rows' steps still run, so the recapitulation is the same
    TForm35 ts(std::move(ks));
    const report::Document ds = ts.report().layout();
    // Compares every cell, so a step skipped for unprinted rows would show up in some band.
    for (int r = 0; r < Rekapitulace::kRadku; ++r)
        for (int c = 1; c <= Rekapitulace::kSloupcu; ++c)
            EXPECT_EQ(ts.rekapitulace().castka(r, c), rek.castka(r, c)) << r << "/" << c;
    EXPECT_TRUE(texty(ds).contains(QStringLiteral("zůstatek za fakturu 1:")));
    EXPECT_FALSE(texty(d).contains(QStringLiteral("zůstatek za fakturu 1:"))) << "one row: no footer when itemised";
    EXPECT_EQ(rek.castka(0, 3), 100 + 70) << "due in the report month; the later positive row's due date";
    EXPECT_EQ(rek.castka(0, 4), 50) << "due the month before";
    EXPECT_EQ(rek.castka(0, 2), -30) << "no invoice row: not yet due";
    EXPECT_EQ(rek.castka(10, 1), -80) << "payables negative";
    // 60 invoiced and 60 paid leave zero on the whole account.
    EXPECT_FALSE(rek.tiskne(1)) << "a paid invoice leaves no account line";
    const QStringList tx = texty(d);
    EXPECT_TRUE(tx.contains(QStringLiteral("ÚČETNÍ  STAV  SALDOKONTA  -  březen 2024")));
    // The recapitulation is expected on the last page.
    const QStringList strana = d.texts(d.pageCount() - 1);
    EXPECT_TRUE(strana.contains(QStringLiteral("termín    ")));
    EXPECT_TRUE(strana.contains(QStringLiteral("6 až 12 měs.")));
    EXPECT_TRUE(strana.contains(QString(23, QLatin1Char('-'))));
    EXPECT_TRUE(strana.contains(QStringLiteral("...          ")));
    EXPECT_FALSE(strana.contains(QStringLiteral("315:")));
    EXPECT_EQ(za(strana, QStringLiteral("321:"), 1), QStringList{QStringLiteral("-80.00")});

    // The same in the PDF, both modes: the recapitulation rows by band (total, not yet due, up to
    // one, two, three months overdue), payables negative, and 321 right after 311: no line for the
    // paid invoice's account 315 between them.
    const struct {
        const char *nazev;
        const report::Document &doc;
        const char *ma, *nema;
    } pdf[] = {
        {"itemised", d, "311/ ... 1 3 03/2024 0 3 PL ... 30.00", "zůstatek za fakturu 1:"},
        {"summarised", ds, "zůstatek za fakturu 1: 100.00", " PL "},
    };
    for (const auto &c : pdf) {
        SCOPED_TRACE(c.nazev);
        const QString text = textPdf(c.doc);
        // The 311 total is 100 + 50 - 30 + 70 = 190. Account 321 was due in January, two months
        // before the report month, so its -80 stands in the fifth column.
        for (const char *t : {"ÚČETNÍ STAV SALDOKONTA - březen 2024", "SU 321: 0.00 80.00 zůstatek: 80.00",
                              "311: 190.00 -30.00 170.00 50.00 ... ... 321: -80.00 ... ... ... -80.00 ... -----", c.ma})
            EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromUtf8(c.nema))) << c.nema;
    }
}

TEST_F(Tisky, NoTextRunsIntoAnother)
{
    adresa(1, QStringLiteral("Novák a syn"), QStringLiteral("Dolní Lhota u Kamenice"));
    Volby v = cervenec();
    v.trideni = Trideni::SuAuDodCfa;
    v.ucetni.zarazeni = Zarazeni::Vsechny;
    v.aktualni.zarazeni = Zarazeni::Vsechny;
    // The trailing point makes the invoice number a double, as twelve digits do not fit a 32-bit
    // integer. The amount, partner and texts are long as well, so that neighbouring columns come
    // as close as they can.
    ledger::UcetniZaznam dlouhy = splatna(radek(311, 1234567.89, 0, 123456789012., 12345), QDate(2024, 7, 1));
    // texts as long as their fields take
    dlouhy.A1 = QStringLiteral("Zemědělské družstvo Horní Dolní");
    dlouhy.A2 = QStringLiteral("Náměstí Svobody 1234/56, Brno");
    dlouhy.Text = QStringLiteral("Faktura za materiál a služby 1");
    // Eight digits for the document number belong to the same stress on the column widths.
    dlouhy.Doklad = 99999999;
    const std::vector<ledger::UcetniZaznam> radky{dlouhy, radek(311, 0, 1234567.89, 123456789012., 12345),
                                                  splatna(radek(321, 0, 70, 2, 1), QDate(2024, 7, 1)), radek(311, 30, 0, 3, 0)};
    // Goes through each page and lists the texts that overlap, so a failure names the form, the
    // page counted from 1 and the clashing pairs.
    const auto kontrola = [](const char *tisk, const report::Document &d) {
        for (int p = 0; p < d.pageCount(); ++p)
            EXPECT_TRUE(report::overprints(d, p).isEmpty()) << tisk << " page " << p + 1 << ": "
                                                            << report::overprints(d, p).join(QStringLiteral(" | ")).toStdString();
    };
    // The same rows go through all six forms, each after a run of its own kind, because the
    // columns are laid out separately in each.
    kontrola("90", TForm90(podklady(radky, v, Vystup::ObratovyStav)).report().layout());
    kontrola("98", TForm98(podklady(radky, v, Vystup::AdresniStav)).report().layout());
    kontrola("35", TForm35(podklady(radky, v, Vystup::UcetniTisk)).report().layout());
    kontrola("34", TForm34(podklady(radky, v, Vystup::AktualniTisk)).report().layout());
    kontrola("94", TForm94(podklady(radky, v, Vystup::AktualniSoupis)).report().layout());
    kontrola("95", TForm95(podklady(radky, v, Vystup::UcetniSoupis)).report().layout());
}
