/*
 * Builds the data the posting tests start from: a temporary ledger folder and ready-made
 * documents, lines and a partner. The constructor creates the journal and the control record,
 * which the other methods then rely on. pridej appends rows past the posting form, and radky reads
 * back whatever any writer has left in the journal.
 */
#include "pomoc.h"

#include <gtest/gtest.h>

namespace pomoc {

ledger::RidUcet ridUcet()
{
    ledger::RidUcet r;
    r.ucty_odberatelu[0] = 311;
    r.ucty_dodavatelu[0] = 321;
    r.ucet_dph = 343;
    r.vybrane_ucty[4] = 211;
    r.naklady_od = 501;
    r.naklady_do = 599;
    r.vynosy_od = 601;
    r.vynosy_do = 699;
    return r;
}

UcetniSlozka::UcetniSlozka()
{
    m_db = std::make_unique<db::Database>(m_dir.path());
    ledger::zaloz_ucetni_pripady(*m_db);
    EXPECT_TRUE(ledger::zapis_ridici_soubor(m_dir.path(), ridUcet()).ok());
}

void UcetniSlozka::uzavri(int mesic)
{
    // Reads the whole record and changes one month, so the accounts set by ridUcet and months
    // closed earlier survive.
    ledger::RidUcet r = *ledger::cti_ridici_soubor(cesta());
    r.uzavreno[mesic] = true;
    EXPECT_TRUE(ledger::zapis_ridici_soubor(cesta(), r).ok());
}

std::vector<ledger::UcetniZaznam> UcetniSlozka::radky()
{
    std::vector<ledger::UcetniZaznam> v;
    // Ordered by the counter, so tests can index the rows reliably.
    for (const db::Record &r : m_db->select(QStringLiteral("SELECT * FROM Uctovano ORDER BY Pocitadlo")))
        v.push_back(ledger::UcetniZaznam::zeZaznamu(r));
    return v;
}

void UcetniSlozka::pridej(int mesic, int rok, int davka, int su, double md, double dal)
{
    ledger::UcetniZaznam z;
    z.Mesic_zuctovani = mesic;
    z.Rok_zuctovani = rok;
    z.Davka = davka;
    z.Su = su;
    z.Kcs_MD = md;
    z.Kcs_Dal = dal;
    ledger::pripoj(*m_db, z);
}

void radek(ledger::Mrizka &m, int i, const QStringList &bunky)
{
    // The list starts at column 1 of the grid: bunky[0] goes to column 1, bunky[5] to column 6.
    // Cells past the end of the list keep their old content.
    for (int c = 0; c < bunky.size(); ++c)
        m(i, c + 1) = bunky[c];
}

ledger::Doklad doklad(int mesic, int cislo)
{
    ledger::Doklad d;
    d.hlavicka.doklad = QString::number(cislo);
    d.hlavicka.mesic = mesic;
    d.hlavicka.rok = 2024;
    d.hlavicka.davka = 2;
    // Month 0 is a valid accounting period but no calendar month, so its date falls on 15 January;
    // QDate would be invalid with a zero month.
    d.hlavicka.datumZuctovani = QDate(2024, mesic == 0 ? 1 : mesic, 15);
    d.panel.sekce = ledger::sekceKh().at(0);
    d.panel.predmet = ledger::predmetyKh().at(0);
    d.panel.rezim = ledger::rezimyKh().at(0);
    return d;
}

ledger::Adresa partner7()
{
    ledger::Adresa a;
    a.Cislo = 7;
    a.Radek1 = QStringLiteral("Pila Horní s.r.o.");
    a.Radek2 = QStringLiteral("provozovna Lhota");
    a.Radek3 = QStringLiteral("Lesní 12");
    a.Radek4 = QStringLiteral("Horní Dolní");
    a.Psc = QStringLiteral("543 21");
    a.Dic = QStringLiteral("CZ12345678");
    a.Su_do = 321;
    a.Au_do = 5;
    a.St_do = 2;
    a.Su_od = 311;
    a.Au_od = 7;
    a.Bankovni_ucet = QStringLiteral("123456");
    a.Kod_banky = 2010;
    return a;
}

} // namespace pomoc
