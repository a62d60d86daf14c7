// The banded prints of the receivables book and of the foreign-currency overview.
#include "ledger/subledger_books/foreign_currency_print.h"
#include "ledger/subledger_books/receivables_book_print.h"

#include "platform/report/datasource.h"

#include <gtest/gtest.h>

using namespace ledger::subledger_books;

namespace {

const framework::FiremniUdaje kFirma{QStringLiteral("Pila s.r.o."), QStringLiteral("Lesní 1"), QStringLiteral("Hora"),
                                     QStringLiteral("123"), {}};

// The texts of the printed line holding the text, left to right.
QStringList radek(const report::Document &d, const QString &obsahuje)
{
    // The item's whole text has to match, so 10 does not find 10.00. The first match in page order
    // wins, so the text sought must not occur earlier in the print.
    for (const report::Page &p : d.pages)
        for (const report::PageItem &i : p.items)
            if (i.kind == report::ItemKind::Text && i.text == obsahuje) {
                std::vector<const report::PageItem *> r;
                // Items belong to one line when their top edges differ by less than 0.01, which
                // allows for small differences in computed positions. The item found is part of
                // the group itself.
                for (const report::PageItem &j : p.items)
                    if (j.kind == report::ItemKind::Text && qAbs(j.rect.top() - i.rect.top()) < 0.01)
                        r.push_back(&j);
                // The order of items on the page need not be the order of columns, so the left
                // edge decides.
                std::sort(r.begin(), r.end(), [](auto a, auto b) { return a->rect.left() < b->rect.left(); });
                QStringList t;
                for (const report::PageItem *j : r)
                    t << j->text;
                return t;
            }
    // A text that is not found gives an empty list. spoj makes an empty string of it, and the
    // comparison with the expected line fails.
    return {};
}

std::string spoj(const QStringList &t)
{
    return t.join(QLatin1Char('|')).toStdString();
}

TEST(KnihaPohledavekTisk, LinesDatesAndSettledRemainder)
{
    // This invoice has an issue date but no due date, and the open one below has it the other way
    // round, so each of the two date columns is seen both filled and empty.
    RadekKnihy zaplacena;
    zaplacena.cfa = 10;
    zaplacena.dodOdb = 2;
    zaplacena.fakturovano = 300;
    zaplacena.vystaveni = QDate(2024, 3, 1);
    zaplacena.mesic = 3;
    zaplacena.doklad = 31;
    // Too small to show with two decimals: the print must give the dots of an empty value here and
    // not 0.00.
    zaplacena.zbyva = 0.0004;
    zaplacena.su = 311;
    zaplacena.adresa = QStringLiteral("Alfa Obec");
    RadekKnihy otevrena = zaplacena;
    otevrena.cfa = 20;
    otevrena.fakturovano = 1234.5;
    otevrena.zbyva = 934.5;
    otevrena.vystaveni = {};
    otevrena.splatnost = QDate(2024, 4, 15);
    otevrena.au = 5;

    TForm128 tisk;
    const report::Document d = tisk.priprav({zaplacena, otevrena}, Kniha::Pohledavky, QStringLiteral("BEZ  OMEZENÍ"), 2024, kFirma).layout();
    EXPECT_EQ(tisk.QuickRep1().title().toStdString(), "kniha pohledávek");
    // The due date stands before the issue date, and a missing one prints as two dots. With au 5
    // the account of the second line becomes 311 / 005, padded to three digits, while the first
    // line has 311 alone.
    EXPECT_EQ(spoj(radek(d, QStringLiteral("10"))), "2|10|3|31|..|1.3.2024|300.00|...          |311|Alfa Obec");
    EXPECT_EQ(spoj(radek(d, QStringLiteral("20"))), "2|20|3|31|15.4.2024|..|1234.50|934.50|311 / 005|Alfa Obec");
    ASSERT_EQ(d.pageCount(), 2); // the end of the print starts a page of its own
    // The texts are compared as whole items, so spacing counts, such as the two blanks in the
    // heading.
    const QStringList prvni = d.texts(0);
    for (const char *t : {"KNIHA  POHLEDÁVEK", "BEZ  OMEZENÍ", "Rok: 2024", "Pila s.r.o.", "IČ 123", "odběratel",
                          "Konec stránky: 1"})
        EXPECT_TRUE(prvni.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(d.texts(1).contains(QStringLiteral("<<<  konec tisku >>>")));

    // The same form is prepared a second time, now without rows. The page heading is printed all
    // the same, and its words must follow the new book and not the one before.
    const report::Document z = tisk.priprav({}, Kniha::Zavazky, QStringLiteral("x"), 2024, kFirma).layout();
    EXPECT_TRUE(z.texts(0).contains(QStringLiteral("KNIHA  ZÁVAZKŮ")));
    EXPECT_TRUE(z.texts(0).contains(QStringLiteral("dodavatel")));
}

TEST(CiziMenaTisk, DetailColumnsWithDotsForEmptyValues)
{
    // Each part of the account is a text of its own: au 5 prints as /005 and st 2 as -02. A part
    // that is 0 becomes dots padded with blanks.
    EXPECT_EQ(spoj(ucet_cizi_meny(311, 0, 2)), "311|...    |-02");
    EXPECT_EQ(spoj(ucet_cizi_meny(0, 5, 0)), "...    |/005|...    ");

    // The order of these names gives the values in each add below their meaning, so both must be
    // changed together.
    report::ListSource zdroj({QStringLiteral("Pocitadlo"), QStringLiteral("Mesic_zuctovani"), QStringLiteral("Davka"),
                              QStringLiteral("Datum_Zuctovani"), QStringLiteral("Doklad"), QStringLiteral("Su"),
                              QStringLiteral("Au"), QStringLiteral("St"), QStringLiteral("Mena"),
                              QStringLiteral("MD_cizi_mena"), QStringLiteral("Dal_cizi_mena"), QStringLiteral("Cfa"),
                              QStringLiteral("Text")});
    zdroj.add({17, 3, 1, QDate(2024, 3, 5), 40, 311, 1, 0, QStringLiteral("EUR"), 15.6, QVariant(), 100,
               QStringLiteral("Platba *15,60*EUR*")});
    // md is unset and dal is an explicit 0.0, and both must print as the same dots.
    zdroj.add({18, 4, 2, QDate(2024, 4, 1), 41, 221, 0, 3, QStringLiteral("???"), QVariant(), 0.0, 0,
               QStringLiteral("*abc*USD*")});
    TForm78 tisk;
    const report::Document d =
        tisk.priprav(zdroj, {QStringLiteral("BEZ  OMEZENÍ"), QStringLiteral("Měsíc, SU, AU, Středisko"), 2024, kFirma}).layout();
    EXPECT_EQ(tisk.QuickRep1().page().width, 300);
    EXPECT_EQ(tisk.QuickRep1().page().length, 297);
    // The columns do not follow the order of the source: the month comes before Pocitadlo, and the
    // document before its date.
    EXPECT_EQ(spoj(radek(d, QStringLiteral("17"))), "3|17|1|40|5.3.2024|311|/001|...    |EUR|15.60|...    |100|Platba *15,60*EUR*");
    EXPECT_EQ(spoj(radek(d, QStringLiteral("18"))), "4|18|2|41|1.4.2024|221|...    |-03|???|...    |...    |...   |*abc*USD*");
    const QStringList t = d.texts(0);
    // Here the end mark stands on the first page with the rows, unlike in the receivables book,
    // and has two blanks before the closing signs.
    for (const char *s : {"ZÚČTOVÁNÍ  CIZÍ  MĚNY", "Třídění: Měsíc, SU, AU, Středisko", "BEZ  OMEZENÍ", "Rok: 2024",
                          "<<<  konec tisku  >>>", "Konec stránky: 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
}

} // namespace
