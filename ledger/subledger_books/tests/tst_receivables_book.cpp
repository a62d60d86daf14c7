/*
 * Checks the book of receivables and payables that is put together from journal rows. nastav_meze
 * turns the entered texts into limits, and sestav_knihu gathers the rows of each invoice into one
 * line and returns the lines along with the table it created. The tests post rows with pripoj
 * under the accounts given by rid, and kniha flattens the result into one string to compare.
 */
#include "ledger/subledger_books/receivables_book.h"

#include "ledger/journal/journal.h"
#include "ledger/subledger_books/tests/journal_rows.h"

#include <gtest/gtest.h>

using namespace ledger::subledger_books;

namespace {

// 311 and 315 belong to the customers and 321 to the suppliers, so each book can also be asked for
// an account of the other one.
ledger::RidUcet rid()
{
    ledger::RidUcet r;
    r.ucty_odberatelu[0] = 311;
    r.ucty_odberatelu[1] = 315;
    r.ucty_dodavatelu[0] = 321;
    return r;
}

struct Radek {
    int su;
    double md, dal;
    double cfa;
    int dod;
    int mesic;
    QDate vystaveni;
    int doklad = 1;
};

void pripoj(db::Database &db, const Radek &x)
{
    ledger::UcetniZaznam z;
    z.Rok_zuctovani = 2024;
    z.Mesic_zuctovani = x.mesic;
    z.Su = x.su;
    z.Kcs_MD = x.md;
    z.Kcs_Dal = x.dal;
    z.Kcs = x.md != 0 ? x.md : x.dal;
    z.Cfa = x.cfa;
    z.Dod_odb = x.dod;
    z.Doklad = x.doklad;
    z.Datum_vystaveni = x.vystaveni;
    // The due date follows the issue date by 14 days. A payment row has no issue date and so gets
    // no due date either.
    z.Datum_splatnosti = x.vystaveni.isValid() ? x.vystaveni.addDays(14) : QDate();
    z.A1 = QStringLiteral("Firma %1").arg(x.dod);
    z.A4 = QStringLiteral("Obec");
    ledger::pripoj(db, z);
}

// Due date and account are not part of the string, so the comparisons below say nothing about
// them.
std::string kniha(const KnihaFaktur &k)
{
    QStringList t;
    for (const RadekKnihy &r : k.radky)
        t << QStringLiteral("%1/%2 fa %3 zb %4 m%5 d%6 %7 %8")
                 .arg(r.cfa).arg(r.dodOdb).arg(r.fakturovano).arg(r.zbyva).arg(r.mesic).arg(r.doklad)
                 .arg(r.vystaveni.toString(Qt::ISODate), r.adresa);
    return t.join(QStringLiteral(" | ")).toStdString();
}

TEST(KnihaPohledavekZavazku, SuChecksAndMonthWarnings)
{
    EXPECT_TRUE(kontrola_su(rid(), Kniha::Pohledavky, QString()).ok());
    EXPECT_TRUE(kontrola_su(rid(), Kniha::Pohledavky, QStringLiteral("315")).ok());
    EXPECT_EQ(kontrola_su(rid(), Kniha::Pohledavky, QStringLiteral("321")).error().toStdString(),
              "Účet 321 není uveden v parametrech pro saldokonto odběratelů.\n\nNelze pokračovat.");
    EXPECT_EQ(kontrola_su(rid(), Kniha::Zavazky, QStringLiteral("311")).error().toStdString(),
              "Účet 311 není uveden v parametrech pro saldokonto dodavatelů.\n\nNelze pokračovat.");
    EXPECT_FALSE(kontrola_su(rid(), Kniha::Zavazky, QStringLiteral("0")).ok()); // an unused slot is 0

    struct Pripad {
        const char *od, *do_, *varovani;
    };
    // Both ends of 5 to 4 lie within 1 to 12, so only their order is objected to. Leaving both
    // months empty is allowed and gives no warning.
    for (const Pripad &p : {Pripad{"0", "12", "Měsíc musí být v intervalu \"1 až 12\"."},
                            Pripad{"1", "13", "Měsíc musí být v intervalu \"1 až 12\"."},
                            Pripad{"5", "4", "Chybně zadaný interval měsíců."}, Pripad{"", "", ""}}) {
        SCOPED_TRACE(p.od);
        QStringList v;
        ZadaniKnihy z;
        z.mesicOd = QString::fromUtf8(p.od);
        z.mesicDo = QString::fromUtf8(p.do_);
        nastav_meze(z, &v);
        EXPECT_EQ(v.join(QLatin1Char('|')).toStdString(), p.varovani);
    }
}

TEST(KnihaPohledavekZavazku, RestrictionText)
{
    MezeKnihy m;
    EXPECT_EQ(omezeni(m, Kniha::Pohledavky).toStdString(), "BEZ  OMEZENÍ");
    m.cfaOd = 5;
    m.dodDo = 20;
    m.mesicOd = 2;
    m.su = 311;
    // Open ends print as the limits of the range: cfa from 5 gives 5-999999999999 and dodDo 20
    // gives 0-20. The chosen book decides between the words for customer and supplier.
    EXPECT_EQ(omezeni(m, Kniha::Zavazky).toStdString(),
              "OMEZENÍ:  faktury: 5-999999999999   Dodavatel: 0-20   měsic zúčtování: 2-12   jen účet 311   ");
}

TEST(KnihaPohledavekZavazku, OneLinePerInvoiceWithItsRemainder)
{
    subledger_test::Ucet u;
    const QDate d(2024, 3, 1);
    for (const Radek &r : {
             Radek{311, 1000, 0, 20, 1, 3, d.addDays(5), 7},    // invoice 20 in two rows,
             Radek{311, 500, 0, 20, 1, 4, d.addDays(1), 8},     // the last one's dates win
             Radek{311, 0, 600, 20, 1, 5, QDate(), 9},          // partly paid
             Radek{311, 300, 0, 10, 2, 3, d, 3},                // paid in full
             Radek{311, 0, 300, 10, 2, 6, QDate(), 4},
             Radek{311, 0, 100, 30, 2, 6, QDate(), 5},          // payment without an invoice row
             Radek{311, 900, 0, 0, 3, 3, d, 6},                 // invoice 0: outside the default range
             Radek{311, 50, 0, 40, 3, 9, d, 6},                 // month 9: outside the months asked
             Radek{602, 0, 1000, 20, 1, 3, d, 7},               // not a subledger account
             Radek{321, 0, 800, 50, 4, 3, QDate(2024, 2, 1), 10}, // a supplier's invoice
             Radek{321, 0, 200, 51, 4, 3, QDate(2024, 1, 1), 11},
         })
        pripoj(u.db(), r);

    ZadaniKnihy z;
    z.mesicDo = QStringLiteral("8");
    // The month limit of 8 is what keeps out the row of month 9. The list of warnings is optional,
    // so nullptr will do.
    const MezeKnihy m = nastav_meze(z, nullptr);
    const KnihaFaktur p = sestav_knihu(u.db(), 2024, rid(), Kniha::Pohledavky, m);
    // Invoice 20 is billed 1000 + 500 = 1500, and the payment of 600 leaves 900. Month 4, document
    // 8 and 2 March come from its second billing row; the payment row that follows, document 9,
    // does not change them. Invoice 10 is paid in full and still listed, with 0 left.
    EXPECT_EQ(kniha(p), "10/2 fa 300 zb 0 m3 d3 2024-03-01 Firma 2 Obec | "
                        "20/1 fa 1500 zb 900 m4 d8 2024-03-02 Firma 1 Obec");
    EXPECT_TRUE(u.db().tableExists(p.tabulka->name()));
    EXPECT_TRUE(p.tabulka->name().startsWith(QLatin1Char('K')));

    // Payables by issue date.
    const KnihaFaktur z2 = sestav_knihu(u.db(), 2024, rid(), Kniha::Zavazky, m);
    // Here the dal side is the billed one. Invoice 51, issued on 1 January, comes before invoice
    // 50, issued on 1 February.
    EXPECT_EQ(kniha(z2), "51/4 fa 200 zb 200 m3 d11 2024-01-01 Firma 4 Obec | "
                         "50/4 fa 800 zb 800 m3 d10 2024-02-01 Firma 4 Obec");

    MezeKnihy jen = m;
    jen.su = 321;
    // 321 is not among the accounts of the receivables book, so the limit and the book have no row
    // in common. The result is an empty book and not an error, as kontrola_su is not called on
    // this path.
    EXPECT_TRUE(sestav_knihu(u.db(), 2024, rid(), Kniha::Pohledavky, jen).radky.empty());
}

} // namespace
