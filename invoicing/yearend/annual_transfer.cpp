/*
 * Builds the next year's received-invoice books from the closing year's open items and then has
 * the files and tables still missing there copied over. rocni_prevod first makes sure the next
 * year is set up, then goes book by book, with poleKnihy giving the condition under which each
 * field is carried, and leaves the rest to kopiruj_chybejici. Books already present are passed
 * over, so a transfer that broke off can be started again. A failed book leaves by exception,
 * while copy errors are kept in the result, from which zaver makes the closing message.
 */
#include "invoicing/yearend/annual_transfer.h"

#include "invoicing/data/received_invoice_book.h"
#include "ledger/yearend/agenda_transfer.h"
#include "ledger/yearend/carried_rows.h"

#include <QtDebug>

#include <cmath>

namespace invoicing::prevod {

using ledger::yearend::Prenos;
using ledger::yearend::PrenasenePole;

namespace {

// An open item keeps its number, year, amounts, payments and posting data; a new counter.
std::vector<PrenasenePole> poleKnihy()
{
    // Under Nenulove a zero arrives as null, and under NadTisicinu so does a payment as small as
    // 0.0004.
    std::vector<PrenasenePole> p;
    auto pridej = [&](std::initializer_list<const char *> jmena, Prenos pravidlo) {
        for (const char *n : jmena)
            p.push_back({QString::fromLatin1(n), pravidlo});
    };
    pridej({"Por_cislo", "Rok", "Cfa", "Datum_doruceni", "Datum_splatnosti", "Fakturovano", "Za_co"}, Prenos::Vzdy);
    pridej({"Dodavatel"}, Prenos::Nenulove);
    pridej({"Adr1", "Adr2", "Adr3", "Adr4", "Ucet", "Kod_banky", "Variabilni", "Konstantni", "specificky"}, Prenos::Vzdy);
    for (int i = 1; i <= kPocetPlateb; ++i) {
        p.push_back({QStringLiteral("Zapl%1_datum").arg(i), Prenos::Vzdy});
        p.push_back({QStringLiteral("Zapl%1_Kcs").arg(i), Prenos::NadTisicinu});
    }
    pridej({"Zbyva"}, Prenos::Vzdy);
    pridej({"Mesic_zuctovani", "Ucetni_doklad", "SU", "AU", "st"}, Prenos::Nenulove);
    pridej({"blok"}, Prenos::Vzdy);
    return p;
}

} // namespace

QString Vysledek::zaver() const
{
    return ledger::yearend::zaverPrevodu(kopie).constLast();
}

io::Result<Vysledek> rocni_prevod(const QString &slozkaFirmy, const Prubeh &prubeh)
{
    // Has to precede the opening of the folders, so that a refusal leaves nothing behind in the
    // next year.
    if (!ledger::yearend::dalsiRokZalozen(slozkaFirmy))
        return io::Result<Vysledek>::failure(QStringLiteral("Složka neobsahuje účetnictví"));
    const auto [stara, nova] = ledger::yearend::slozky_agendy(slozkaFirmy, QStringLiteral("Faktury"));
    db::Database zdroj(stara), cil(nova);
    Vysledek v;
    for (int n = 1; n <= 9; ++n) {
        const QString kniha = tabulkaKnihy(n);
        if (!zdroj.tableExists(kniha) || cil.tableExists(kniha))
            continue;
        ledger::yearend::preved_tabulku(cil, knihaDef(n), [&](const QString &prace) {
            ledger::yearend::PrenosRadku vloz(cil, prace, poleKnihy());
            db::Query q = zdroj.query(QStringLiteral("SELECT * FROM %1 ORDER BY rok, por_cislo, Pocitadlo").arg(kniha));
            while (q.next()) {
                const db::Record r = q.record();
                // The size counts and not the sign: 0.0005 is treated as paid, while a remainder
                // of -0.002 is carried.
                if (std::fabs(r.value(QStringLiteral("Zbyva")).toDouble()) > 0.001)
                    vloz.pripoj(r);
            }
            // Runs while the book can still be undone: an exception here drops the table with its
            // rows.
            if (prubeh.predPotvrzenim)
                prubeh.predPotvrzenim(n);
        });
        // Reached once the book is complete; one without open items is listed as well.
        v.knihy << n;
    }
    v.kopie = ledger::yearend::kopiruj_chybejici(
        stara, nova,
        {{QStringLiteral("rid_kni.idx"), false, {}},
         {QStringLiteral("rid_fa_s.idx"), false, {}},
         {QStringLiteral("rid_fa_z.idx"), false, {}},
         {QStringLiteral("rid_urok.idx"), false, {}},
         {QStringLiteral("banka"), true, {}},
         {QStringLiteral("odb_mist"), true, {}},
         {QStringLiteral("FNesPol"), true, {}}},
        prubeh.kopie);
    for (const QString &chyba : v.kopie.chyby)
        qWarning() << "roční převod faktur:" << chyba;
    return v;
}

} // namespace invoicing::prevod
