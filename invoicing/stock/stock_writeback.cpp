/*
 * Stores the outcome of a run and carries its invoice numbers into the inventory, or removes them
 * again. Postings and numbers belong to two databases without a common transaction, so zapis_beh
 * first commits the postings together with a list of pending numbers in the invoicing database.
 * dohraj_cisla_faktur then copies that list to the movements and empties it; it can be repeated
 * after an interruption. zrus_skladovou_fakturaci sets numbers back to zero, which makes the
 * movements eligible for billing again.
 */
#include "invoicing/stock/stock_writeback.h"

#include "inventory/data/stock_movements.h"
#include "invoicing/data/provisional_journal.h"
#include "platform/db/db.h"
#include "platform/db/definitions.h"

#include <QtDebug>

#include <algorithm>
#include <optional>

namespace invoicing {

namespace {

// Twelve nines, the largest number of twelve digits. Values of this size are still exact in a
// double, which is how the numbers are compared.
constexpr qint64 kNejvyssiCislo = 999999999999LL;

void zaloz_cisla_k_dohrani(db::Database &faktury)
{
    if (faktury.tableExists(tabulkaCislaKDohrani()))
        return;
    faktury.createTable({tabulkaCislaKDohrani(),
                         {db::autoinc("Pocitadlo"), db::integer("Pohyb"), db::amount("Cis_fa")},
                         {db::index1()}});
}

double mez(const QString &t, double prazdna)
{
    return t.trimmed().isEmpty() ? prazdna : double(t.trimmed().toLongLong());
}

} // namespace

QString tabulkaCislaKDohrani()
{
    return QStringLiteral("Cisla_k_dohrani");
}

// Either everything from the run is stored or nothing is: a database error leaves before the
// commit and the caller gets a failure instead of partial counts.
io::Result<ZapsanyBeh> zapis_beh(const QString &dirFaktury, const BehFakturace &beh)
{
    using R = io::Result<ZapsanyBeh>;
    ZapsanyBeh v;
    try {
        db::Database faktury(dirFaktury);
        db::Transaction t(faktury);
        // One invoice with postings is enough to prepare the journal; a run without any neither
        // creates it nor opens an inserter.
        const bool uctovat = std::any_of(beh.faktury.begin(), beh.faktury.end(),
                                         [](const SkladovaFaktura &f) { return !f.zauctovani.empty(); });
        if (uctovat)
            zaloz_provizorni_ucetni_soubor_ve_fakturach(faktury);
        zaloz_cisla_k_dohrani(faktury);
        // Counted before the first insert, so the value is the length without this run's rows,
        // which the posting print receives later.
        if (faktury.tableExists(ledger::tabulkaUctovano()))
            v.puvodni_delka = faktury.rowCount(ledger::tabulkaUctovano());
        std::optional<db::Inserter<ledger::UcetniZaznam>> pripoj;
        if (uctovat)
            pripoj.emplace(provizorniUctovano(), faktury);
        db::Query cislo = faktury.query(QStringLiteral("INSERT INTO ") + tabulkaCislaKDohrani()
                                        + QStringLiteral(" (Pohyb, Cis_fa) VALUES (?1, ?2)"));
        for (const SkladovaFaktura &f : beh.faktury) {
            // pripoj has a value whenever this loop has something to insert, because uctovat is
            // true as soon as one invoice has postings.
            for (const ledger::UcetniZaznam &z : f.zauctovani) {
                pripoj->insert(z);
                ++v.radku;
            }
            // The list of the run keys customers by five digits: a longer number finds no invoice.
            if (f.odberatel < 0 || f.odberatel > 99999) {
                v.bez_cisla << f.odberatel;
                continue;
            }
            // One pending entry is stored per movement, not per invoice: an invoice with three
            // rows gives three entries with the same number.
            for (const RadekSkladoveFaktury &r : f.radky) {
                cislo.bindInteger(1, r.pohyb);
                cislo.bindNumber(2, f.cislo.toDouble());
                cislo.exec();
            }
        }
        // Postings and pending numbers become valid together, so a posted run cannot lose the list
        // that marks its movements as billed.
        t.commit();
    } catch (const db::Error &e) {
        qWarning() << "skladová fakturace, zápis:" << e.message() << e.detail();
        return R::failure(e.message());
    }
    return v;
}

// Called at the start of a run for leftovers and again after zapis_beh. A missing table or an
// empty list is a success with nothing written, and the inventory is then not opened.
io::Result<Dohrani> dohraj_cisla_faktur(const QString &dirFaktury, const QString &dirZasoby)
{
    using R = io::Result<Dohrani>;
    Dohrani v;
    try {
        db::Database faktury(dirFaktury);
        if (!faktury.tableExists(tabulkaCislaKDohrani()))
            return v;
        std::vector<std::pair<qint64, double>> cisla;
        db::Query q = faktury.query(QStringLiteral("SELECT Pohyb, Cis_fa FROM ") + tabulkaCislaKDohrani()
                                    + QStringLiteral(" ORDER BY Pocitadlo"));
        while (q.next())
            cisla.emplace_back(q.integer(0), q.number(1));
        if (cisla.empty())
            return v;
        {
            db::Database zasoby(dirZasoby);
            db::Transaction t(zasoby);
            // An issue reset or invoiced meanwhile keeps what it has now.
            db::Query u = zasoby.query(
                QStringLiteral("UPDATE Pohyby SET cis_fa = ?1 WHERE Pocitadlo = ?2 AND abs(coalesce(cis_fa, 0)) <= 0.001"));
            for (const auto &[pohyb, cis_fa] : cisla) {
                u.bindNumber(1, cis_fa);
                u.bindInteger(2, pohyb);
                u.exec();
                // Counts rows really changed. When a repeated pass finds the numbers already in
                // place, this adds 0.
                v.zapsano += u.changes();
            }
            t.commit();
        }
        // The list is deleted only after the inventory commit. A break between the two repeats the
        // updates next time, and the condition on cis_fa makes them skip movements already
        // numbered; the opposite order could lose numbers.
        faktury.exec(QStringLiteral("DELETE FROM ") + tabulkaCislaKDohrani());
    } catch (const db::Error &e) {
        qWarning() << "skladová fakturace, čísla faktur:" << e.message() << e.detail();
        return R::failure(QStringLiteral("Čísla faktur se do skladové evidence nepodařilo zapsat; zapíší se při příští "
                                         "skladové fakturaci. ")
                          + e.message());
    }
    return v;
}

// Both limits belong to the range. With 100 to 105 in month 3, numbers 100, 103 and 105 are reset
// and 106 stays; movements of other months are not touched.
io::Result<int> zrus_skladovou_fakturaci(const QString &dirZasoby, int mesic, const QString &od, const QString &do_)
{
    // An empty lower field means 1, so movements without a number are not counted as cancelled; an
    // empty upper field means the highest twelve-digit number.
    const double dolni = mez(od, 1), horni = mez(do_, double(kNejvyssiCislo));
    try {
        db::Database zasoby(dirZasoby);
        db::Transaction t(zasoby);
        db::Query q = zasoby.query(QStringLiteral(
            "UPDATE Pohyby SET cis_fa = 0 WHERE ucetni_obdobi = ?1 AND (abs(coalesce(cis_fa, 0) - ?2) <= 0.001 "
            "OR abs(coalesce(cis_fa, 0) - ?3) <= 0.001 OR (coalesce(cis_fa, 0) > ?2 AND coalesce(cis_fa, 0) < ?3))"));
        q.bindInteger(1, mesic);
        q.bindNumber(2, dolni);
        q.bindNumber(3, horni);
        q.exec();
        const int n = q.changes();
        t.commit();
        return n;
    } catch (const db::Error &e) {
        qWarning() << "zrušení skladové fakturace:" << e.message() << e.detail();
        return io::Result<int>::failure(e.message());
    }
}

// Czech needs separate forms for 1, for 2 to 4 and from 5 up: 3 gives "Byly stornovány 3
// položky.", 5 gives "Bylo stornováno 5 položek."
QString kolik_polozek(int n)
{
    if (n <= 0)
        return QStringLiteral("Nebyla nalezena žádná položka ke stornování.");
    if (n == 1)
        return QStringLiteral("Byla stornována 1 položka.");
    if (n <= 4)
        return QStringLiteral("Byly stornovány %1 položky.").arg(n);
    return QStringLiteral("Bylo stornováno %1 položek.").arg(n);
}

} // namespace invoicing
