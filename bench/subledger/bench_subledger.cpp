// The subledger over a journal of 200,000 subledger rows (50,000 invoices of four rows, 5,000
// partners, half of them paid in full): the whole current-list run from the subledger query
// through the SA table to the laid-out print; and the overview's summary over an SA table of
// 200,000 rows (100,000 invoices, 5,000 partners in the address book); and the confirmation of
// receivables over the same journal (query and run into its work table). Ends with
// "seconds_kind6 <s>", "seconds_summary <s>" and "seconds_confirmation <s>" (medians of three).
#include "bench/common/figures.h"
#include "ledger/journal/journal.h"
#include "ledger/saldokonto/confirmation.h"
#include "ledger/saldokonto/debt_list_print.h"
#include "ledger/saldokonto/subledger_query.h"
#include "ledger/saldokonto/subledger_run.h"
#include "ledger/saldokonto/subledger_summary.h"
#include "ledger/journal/registers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>

namespace {

constexpr int kFaktur = 50000;

ledger::RidUcet rid()
{
    ledger::RidUcet r;
    r.ucty_odberatelu[0] = 311;
    r.ucty_dodavatelu[0] = 321;
    return r;
}

QString slozka()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/subledger_data");
}

// The journal is made once and kept beside the program.
void pripravDenik(db::Database &ucet)
{
    if (ucet.tableExists(ledger::tabulkaUctovano()) && ucet.rowCount(ledger::tabulkaUctovano()) == 4 * kFaktur)
        return;
    ucet.dropTable(ledger::tabulkaUctovano());
    ledger::zaloz_ucetni_pripady(ucet);
    QRandomGenerator rnd(37);
    db::Transaction tx(ucet);
    ledger::PripojovaniDoDeniku pripoj(ucet);
    for (int i = 0; i < kFaktur; ++i) {
        const bool dodavatel = i % 2 == 0;
        const double castka = 100 + rnd.bounded(100000) / 100.0;
        const double platby[] = {castka / 4, castka / 4, i % 4 < 2 ? castka / 2 : castka / 4};
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = 2024;
        z.Mesic_zuctovani = 1 + i % 12;
        z.Datum_Zuctovani = QDate(2024, z.Mesic_zuctovani, 1 + i % 28);
        z.Datum_vystaveni = z.Datum_Zuctovani;
        z.Datum_splatnosti = z.Datum_Zuctovani.addDays(14);
        z.Su = dodavatel ? 321 : 311;
        z.Cfa = 100000 + i;
        z.Dod_odb = 1 + int(rnd.bounded(5000));
        z.Doklad = i;
        z.Text = QStringLiteral("Faktura");
        (dodavatel ? z.Kcs_Dal : z.Kcs_MD) = castka;
        pripoj.pripoj(z);
        z.Kcs_MD = z.Kcs_Dal = 0;
        z.Text = QStringLiteral("Úhrada");
        for (double p : platby) {
            (dodavatel ? z.Kcs_MD : z.Kcs_Dal) = p;
            pripoj.pripoj(z);
        }
    }
    tx.commit();
}

// Query snapshot, run into the SA table, its rows read in the print's order and laid out.
int soupis(db::Database &ucet)
{
    const ledger::RidUcet r = rid();
    const std::vector<ledger::UcetniZaznam> radky = ledger::nacti_saldokonto(ucet, r);
    ledger::saldokonto::Volby v;
    v.rok = 2024;
    v.keDni = QDate(2024, 12, 31);
    const auto druh = ledger::saldokonto::Vystup::AktualniSoupis;
    const auto sa = ledger::saldokonto::zpracuj_vystupy(ucet, radky, r, v, druh);
    ledger::saldokonto::Podklady k;
    k.predani = ledger::saldokonto::predani(v, druh, sa->name(), int(ucet.rowCount(sa->name())),
                                            ledger::saldokonto::omezeni(v, druh));
    k.rid = r;
    k.adresy = ledger::saldokonto::nacti_adresar(ucet);
    k.radky = ledger::saldokonto::radky_sa(ucet, sa->name(), k.predani.poradi);
    ledger::saldokonto::TForm94 tisk(std::move(k));
    return tisk.report().layout().pageCount();
}

// An SA table as a browse run leaves it: an invoice row and a payment row per invoice.
std::unique_ptr<db::WorkTable> velkaSa(db::Database &ucet)
{
    if (!ucet.tableExists(ledger::adresyDef().name)) {
        ledger::zaloz_adresy(ucet);
        db::Transaction tx(ucet);
        db::Query q = ucet.query(QStringLiteral("INSERT INTO Adresy (Cislo, Radek1, Radek2, Radek3, Ico) VALUES (?, ?, 'Ulice 1', 'Město', '12345678')"));
        for (int p = 1; p <= 5000; ++p)
            q.bindInteger(1, p).bindText(2, QStringLiteral("Partner %1").arg(p)).exec();
        tx.commit();
    }
    const db::TableDef def = ledger::saldoSaDef();
    auto sa = std::make_unique<db::WorkTable>(ucet, def.name, def.fields, def.indexes);
    db::Transaction tx(ucet);
    db::Query q = ucet.query(QStringLiteral("INSERT INTO %1 (PV, FaPl, Kcs, Fakturovano, Cfa, Dod_odb, Datum_vystaveni, "
                                            "Datum_splatnosti) VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(sa->name()));
    for (int i = 0; i < 2 * kFaktur; ++i) {
        const double castka = 100 + i % 1000;
        for (bool fa : {true, false})
            q.bindText(1, QStringLiteral("VYDANÁ")).bindText(2, fa ? QStringLiteral("FA") : QStringLiteral("PL"))
                .bindNumber(3, fa ? castka : -castka / 2).bindNumber(4, fa ? castka : 0).bindNumber(5, 100000 + i)
                .bindInteger(6, 1 + i % 5000).bindDate(7, QDate(2024, 1 + i % 12, 1)).bindDate(8, QDate(2024, 1 + i % 12, 15))
                .exec();
    }
    tx.commit();
    return sa;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QDir().mkpath(slozka());
    double sekundy[3], souhrn[3], odsouhlaseni[3];
    int stran = 0;
    {
        db::Database ucet(slozka());
        pripravDenik(ucet);
        for (double &s : sekundy) {
            QElapsedTimer t;
            t.start();
            stran = soupis(ucet);
            s = double(t.nsecsElapsed()) / 1e9;
        }
        for (double &s : odsouhlaseni) {
            QElapsedTimer t;
            t.start();
            ledger::saldokonto::VolbyOdsouhlaseni v;
            v.rok = 2024;
            ledger::saldokonto::odsouhlas(ucet, ledger::nacti_saldokonto(ucet, rid()), rid(), v);
            s = double(t.nsecsElapsed()) / 1e9;
        }
        const auto sa = velkaSa(ucet);
        for (double &s : souhrn) {
            QElapsedTimer t;
            t.start();
            ledger::saldokonto::sestav_souhrn(ucet, sa->name());
            s = double(t.nsecsElapsed()) / 1e9;
        }
    }
    std::sort(std::begin(sekundy), std::end(sekundy));
    std::sort(std::begin(souhrn), std::end(souhrn));
    std::sort(std::begin(odsouhlaseni), std::end(odsouhlaseni));
    bench::figure("pages_kind6", stran, 0);
    bench::figure("seconds_kind6", sekundy[1]);
    bench::figure("seconds_summary", souhrn[1]);
    bench::figure("seconds_confirmation", odsouhlaseni[1]);
    return 0;
}
