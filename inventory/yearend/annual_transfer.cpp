/*
 * Carries one company's inventory into the folder of the next year. Once the next year exists, the
 * price list is filled row by row from the closing one, then the other files are copied, and each
 * step adds a line to the returned list. Only a missing next year comes back as a failure; an
 * exception from the database passes through to the caller.
 */
#include "inventory/yearend/annual_transfer.h"

#include "inventory/data/control_record.h"
#include "inventory/data/price_list.h"
#include "ledger/yearend/agenda_transfer.h"
#include "ledger/yearend/carried_rows.h"

#include <QtDebug>

#include <cmath>

namespace inventory::prevod {

using ledger::yearend::Prenos;
using ledger::yearend::PrenasenePole;

// The closing state always; VAT, the price levels and the last receipt and issue only when set.
std::vector<PrenasenePole> poleCeniku()
{
    std::vector<PrenasenePole> p;
    for (const char *n : {"sklad", "mat_sk", "Nomenklatura", "Nazev", "MJ", "mnozstvi", "cena_skladova", "Kcs_celkem"})
        p.push_back({QString::fromLatin1(n), Prenos::Vzdy});
    p.push_back({QStringLiteral("proc_DPH"), Prenos::Nenulove});
    // Three levels with five fields each, named by prefix and letter, such as DPH_A.
    for (const char *uroven : {"A", "B", "C"})
        for (const char *n : {"proc_skl_prir_", "skladova_prirazka_", "prodejni_cena_bez_DPH_", "DPH_", "prodejni_cena_s_DPH_"})
            p.push_back({QString::fromLatin1(n) + QLatin1String(uroven), Prenos::Nenulove});
    for (const char *n : {"posl_prijem_datum", "posl_prijem_doklad", "posl_prijem_pohyb", "posl_vydej_datum",
                          "posl_vydej_doklad", "posl_vydej_pohyb"})
        p.push_back({QString::fromLatin1(n), Prenos::Nenulove});
    return p;
}

io::Result<QStringList> rocni_prevod(const Zadani &z, const Prubeh &prubeh)
{
    if (!ledger::yearend::dalsiRokZalozen(z.slozkaFirmy))
        return io::Result<QStringList>::failure(QStringLiteral("Účetnictví dosud nebylo převedeno."));
    QStringList radky;
    // Keeps the line for the result and shows it at once when the caller listens.
    auto pis = [&](const QString &r) {
        radky << r;
        if (prubeh.radek)
            prubeh.radek(r);
    };
    const auto [stara, nova] = ledger::yearend::slozky_agendy(z.slozkaFirmy, QStringLiteral("Zasoby"));
    db::Database zdroj(stara), cil(nova);
    // A price list already there is left as it is, so a repeated run goes straight on to the other
    // files.
    if (cil.tableExists(tabulkaCenik())) {
        pis(QStringLiteral("Ceník již existuje."));
    } else {
        pis(QStringLiteral("Převádím ceník..."));
        ledger::yearend::preved_tabulku(cil, cenikDef(), [&](const QString &prace) {
            // Rows go into the table named by prace, which preved_tabulku passes in, so this code
            // must not write to the price list by its own name.
            ledger::yearend::PrenosRadku vloz(cil, prace, poleCeniku());
            db::Query q = zdroj.query(QStringLiteral("SELECT * FROM cenik ORDER BY Pocitadlo"));
            while (q.next()) {
                const db::Record r = q.record();
                // The sign does not matter: -0.5 is carried, 0.00005 stays behind.
                if (z.jenNenulove && std::fabs(r.value(QStringLiteral("mnozstvi")).toDouble()) < 0.0001)
                    continue;
                vloz.pripoj(r);
            }
            // Runs after the last row but before the filling ends, so a throw here interrupts a
            // transfer with all its rows written.
            if (prubeh.predPotvrzenim)
                prubeh.predPotvrzenim();
        });
        pis(QStringLiteral("Ceník byl převeden."));
    }
    pis(QStringLiteral("Kopíruji ostatní soubory..."));
    const ledger::yearend::VysledekKopie kopie = ledger::yearend::kopiruj_chybejici(
        stara, nova,
        {{QStringLiteral("Skupiny"), true, {}}, {QStringLiteral("Druh_poh"), true, {}}, {QStringLiteral("Pred_zas"), true, {}},
         {RidZas::soubor(), false, {}}},
        prubeh.kopie);
    for (const QString &chyba : kopie.chyby)
        qWarning() << "roční převod zásob:" << chyba;
    pis(QStringLiteral("Ostatní soubory byly převedeny."));
    pis(QString());
    // constLast() needs a list that is not empty, so zaverPrevodu must return at least one line.
    pis(ledger::yearend::zaverPrevodu(kopie).constLast());
    return radky;
}

} // namespace inventory::prevod
