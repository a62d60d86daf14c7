/*
 * Turns a month's machine hours into ledger entries in two steps. sestav groups the hours by
 * machine and account pair, prices them and collects whatever prevents posting; zuctuj accepts
 * only a ready statement and appends the difference between it and what the ledger already holds
 * for the month. Because of that netting, a repeated run corrects earlier entries instead of
 * doubling them. Accounts travel between the steps as fixed-position text, so ucet and the text
 * form of Radky::pridej must change together.
 */
#include "payroll/posting/machine_posting.h"

#include "framework/base/calendar.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/ledger_files.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"

#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace payroll::zuctovani_mechanizace {

namespace {

// Rounds to hundredths. In the default rounding mode nearbyint sends ties to the even digit, so
// 0.125 becomes 0.12.
double setiny(double x) { return std::nearbyint(x * 100) / 100; }
// Pads with zeros on the left, 7 at width 3 giving 007. A longer number is not cut and would shift
// everything after it, so values must fit their width.
QString cislice(qint64 x, int sirka) { return QStringLiteral("%1").arg(x, sirka, 10, QLatin1Char('0')); }
// For example 548, 1, 3, 120 gives "548/001-03 120": SU at index 0, AU at 4, centre at 8,
// performance at 11.
QString ucet(int su, int au, int st, int vykon)
{
    return cislice(su, 3) + QLatin1Char('/') + cislice(au, 3) + QLatin1Char('-') + cislice(st, 2) + QLatin1Char(' ') + cislice(vykon, 3);
}

struct Radek {
    double md = 0, dal = 0, hodiny = 0;
};

// Lines keyed by centre (2), performance (3), SU (3), AU (3).
class Radky {
public:
    // Adds to the line with the same key, creating it at zero. Rounding after each addition stops
    // binary residue from building up, so amounts that cancel end at zero. Zero padding makes the
    // map's text order the numeric order by centre, performance, SU and AU.
    void pridej(int st, int vykon, int su, int au, double md, double dal, double hodiny)
    {
        Radek &r = m_radky[(cislice(st, 2) + cislice(vykon, 3) + cislice(su, 3) + cislice(au, 3)).toStdString()];
        r.md = setiny(r.md + md);
        r.dal = setiny(r.dal + dal);
        r.hodiny = setiny(r.hodiny + hodiny);
    }
    // An account text of the statement cut by position.
    void pridej(const QString &ucetText, double md, double dal, double hodiny)
    {
        // Cuts at the positions that ucet writes: "548/001-03 120" gives centre 3, performance
        // 120, SU 548 and AU 1.
        pridej(ucetText.mid(8, 2).toInt(), ucetText.mid(11, 3).toInt(), ucetText.left(3).toInt(), ucetText.mid(4, 3).toInt(),
               md, dal, hodiny);
    }
    const std::map<std::string, Radek> &radky() const { return m_radky; }

private:
    std::map<std::string, Radek> m_radky;
};

} // namespace

QString zprava_uzavreno(int mesic, int rok)
{
    return QStringLiteral("Mesic %1/%2 je v účetnictví uzavřený,\r\nproto nelze zúčtování mechanizace spustit.")
        .arg(cislice(mesic, 2))
        .arg(rok);
}

// Checks the ledger files, the closed month and the payroll list before reading any hours.
// Conditions the user can act on come back as a successful result with stav and a message or
// findings; a database error while reading is a failure.
io::Result<Sestava> sestav(const Zadani &z)
{
    Sestava s;
    const io::Result<ledger::PripravaZuctovani> priprava = ledger::priprav_ucetnictvi_pro_zuctovani(z.dirUcet, z.dirUcetnictvi);
    if (!priprava) {
        s.stav = Stav::ChybiSoubory;
        s.zprava = priprava.error();
        return s;
    }
    if (priprava->rid_ucet.jeUzavreno(z.mesic)) {
        s.stav = Stav::Uzavreno;
        s.zprava = zprava_uzavreno(z.mesic, z.rok);
        return s;
    }
    db::Database mzdy(z.dirMzdy);
    if (!mzdy.tableExists(listina(z.mesic))) {
        s.stav = Stav::ChybiListina;
        s.zprava = QStringLiteral("Výplatní listina za měsíc  ") + framework::nazev_mesice(z.mesic, z.rok)
                   + QStringLiteral("  nebyla nalezena - nelze pokračovat.");
        return s;
    }
    try {
        // Home centres of the workers with exactly one indication row.
        std::map<int, std::pair<int, int>> domov; // worker: (rows, centre)
        for (const db::Record &r : mzdy.select(QStringLiteral("SELECT Cislo_pracovnika, Poznamka FROM %1 WHERE Modul = 89")
                                                   .arg(listina(z.mesic)))) {
            // The count tells a single row from repeated ones, as the centre is used only when
            // there is one. It is read from the 80th and 81st characters of the note; a short or
            // non-numeric note gives 99.
            auto &d = domov[r.value(0).toInt()];
            ++d.first;
            bool ok = false;
            const int st = r.value(1).toString().mid(79, 2).toInt(&ok);
            d.second = ok ? st : 99;
        }
        struct Stroj {
            int su, au, st, vykon;
            double sazba;
        };
        // All rows of a machine are kept, so a repeated number can be reported rather than
        // silently overwritten. If the table is absent the map stays empty and the machines used
        // are reported as not found.
        std::map<int, std::vector<Stroj>> stroje;
        if (mzdy.tableExists(QStringLiteral("Stroje")))
            for (const db::Record &r : mzdy.select(QStringLiteral("SELECT Stroj, Su, Au, St, Vykon, Sazba FROM Stroje ORDER BY Pocitadlo")))
                stroje[r.value(0).toInt()].push_back(
                    {r.value(1).toInt(), r.value(2).toInt(), r.value(3).toInt(), r.value(4).toInt(), r.value(5).toDouble()});

        QString klic;
        RadekSestavy skupina;
        // Closes the current group; an empty key means none has been started. The amount is
        // computed once from the summed hours, so 1.5 and 2.25 hours at 120 give 3.75 * 120 = 450
        // with a single rounding.
        auto zapisSkupinu = [&] {
            if (klic.isEmpty())
                return;
            skupina.kcs = setiny(skupina.hodiny * skupina.sazba);
            s.radky.push_back(skupina);
        };
        if (mzdy.tableExists(hrube(z.mesic))) {
            // The condition drops rows with no machine. Ordering by machine keeps its rows
            // together, but a group lasts only while consecutive rows share the key, so a key that
            // returns later starts a new statement line.
            db::Query q = mzdy.query(QStringLiteral("SELECT Cislo_pracovnika, Stroj, Stredisko, Vykon, Hod_od FROM %1 WHERE Stroj > 0.5 "
                                                    "ORDER BY Stroj, Cislo_pracovnika, Pocitadlo")
                                         .arg(hrube(z.mesic)));
            while (q.next()) {
                const int cislo = int(q.integer(0)), cisloStroje = int(q.integer(1));
                const auto it = stroje.find(cisloStroje);
                // A finding skips the row but not the loop, so the user gets the problems of the
                // whole month at once.
                if (it == stroje.end()) {
                    s.nalezy << QStringLiteral("V souboru \"STROJE.DB\" nebyl nalezen stroj číslo %1.").arg(cisloStroje);
                    continue;
                }
                if (it->second.size() > 1) {
                    s.nalezy << QStringLiteral("V souboru \"STROJE.DB\" je opakovaný záznam")
                             << QStringLiteral("   pro stroj číslo %1 - nepřípustné.").arg(cisloStroje);
                    continue;
                }
                const Stroj &m = it->second.front();
                // The debit SU is the machine's minus 100 and must keep three digits.
                if (m.su < 200) {
                    const QString nalez = QStringLiteral("Stroj číslo %1 má syntetický účet menší než 200.").arg(cisloStroje);
                    if (!s.nalezy.contains(nalez))
                        s.nalezy << nalez;
                    continue;
                }
                int st = m.st;
                // Centre 99 on the machine means the credit goes to the worker's home centre. It
                // stays 99 when the worker has no indication row or several.
                if (st == 99) {
                    const auto d = domov.find(cislo);
                    st = d != domov.end() && d->second.first == 1 ? d->second.second : 99;
                }
                // The debit takes centre and performance from the hours row, the credit from the
                // machine. A machine on 648/001, centre 5, performance 10, used at centre 3 for
                // performance 120, gives "548/001-03 120" against "648/001-05 010".
                const QString maDati = ucet(m.su - 100, m.au, int(q.integer(2)), int(q.integer(3)));
                const QString dal = ucet(m.su, m.au, st, m.vykon);
                const QString novy = cislice(cisloStroje, 6) + maDati + dal;
                if (novy != klic) {
                    zapisSkupinu();
                    klic = novy;
                    skupina = {};
                    skupina.stroj = cisloStroje;
                    skupina.maDati = maDati;
                    skupina.dal = dal;
                }
                skupina.hodiny += q.number(4);
                skupina.sazba = m.sazba;
            }
        }
        // The loop writes a group when the key changes, so the last one is still open here.
        zapisSkupinu();
    } catch (const db::Error &e) {
        qWarning() << "zúčtování mechanizace:" << e.message() << e.detail();
        return io::Result<Sestava>::failure(e.message());
    }
    // The account texts are zero-padded, so comparing them as text orders them by number. Lines
    // with equal keys keep their reading order.
    std::stable_sort(s.radky.begin(), s.radky.end(), [](const RadekSestavy &a, const RadekSestavy &b) {
        return std::tie(a.stroj, a.maDati, a.dal) < std::tie(b.stroj, b.maDati, b.dal);
    });
    // Findings take precedence over the test for no hours, because rejected rows may be the reason
    // the statement is empty.
    if (!s.nalezy.isEmpty()) {
        s.stav = Stav::Nalezy;
        s.nalezy << QString() << QStringLiteral("NELZE  POKRAČOVAT !!!");
    } else if (s.radky.empty()) {
        s.stav = Stav::BezHodin;
        s.zprava = QStringLiteral("Za měsíc nejsou zadány žádné hodiny strojů.");
    }
    return s;
}

// Loads the month's earlier machine entries with reversed signs, adds the statement and appends
// what remains. If 500 was posted and the statement now says 700, a record of 200 is written; with
// unchanged hours and amounts nothing is.
io::Result<zuctovani_mezd::Vysledek> zuctuj(const Zadani &z, const Sestava &s)
{
    using R = io::Result<zuctovani_mezd::Vysledek>;
    using zuctovani_mezd::Konec;
    zuctovani_mezd::Vysledek v;
    // The posting date is the last day of the month, for instance 31 December for month 12.
    v.datumZuctovani = QDate(z.rok, z.mesic, framework::dni_v_mesici(z.mesic, z.rok));
    if (s.stav != Stav::Pripraveno)
        return R::failure(QStringLiteral("Sestava mechanizace není připravena k zúčtování."));

    db::Database ucetDb(z.dirUcetnictvi);
    // Locals are destroyed in reverse order, so on any return the transaction goes before the
    // lock, and both before the connection.
    std::unique_ptr<db::ExclusiveLock> zamek;
    std::unique_ptr<db::Transaction> transakce;
    try {
        if (!ucetDb.tableExists(ledger::tabulkaUctovano()))
            throw db::Error(QStringLiteral("Uctovano chybí."));
        // The lock is taken before the earlier entries are read, so no other posting can slip in
        // between the reading and the commit. Failing to get it is reported as the ledger being in
        // use, not as an error.
        zamek = std::make_unique<db::ExclusiveLock>(ucetDb, ledger::tabulkaUctovano());
        transakce = std::make_unique<db::Transaction>(ucetDb);
    } catch (const db::Error &e) {
        qWarning() << "zúčtování mechanizace:" << e.message() << e.detail();
        v.konec = Konec::Pouzivano;
        v.zprava = QStringLiteral("Učetnictví je používáno - NELZE pokračovat.");
        return v;
    }
    const io::Result<ledger::RidUcet> rid = ledger::cti_ridici_soubor(z.dirUcetnictvi);
    if (!rid)
        return R::failure(rid.error());
    // Repeated from sestav because the month may have been closed while the user was looking at
    // the statement.
    if (rid->jeUzavreno(z.mesic)) {
        v.konec = Konec::Uzavreno;
        v.zprava = zprava_uzavreno(z.mesic, z.rok);
        return v;
    }
    try {
        Radky radky;
        // The origin filter has to keep matching the Puvod text written below. If it did not,
        // earlier entries would be missed and a second run would post the full amounts again.
        db::Query q = ucetDb.query(QStringLiteral("SELECT St, Vykon, Su, Au, Kcs_MD, Kcs_Dal, Nj1 FROM Uctovano "
                                                  "WHERE Rok_zuctovani = ?1 AND Mesic_zuctovani = ?2 AND UPPER(Puvod) LIKE '%MECH%' "
                                                  "ORDER BY Pocitadlo"));
        q.bindInteger(1, z.rok);
        q.bindInteger(2, z.mesic);
        while (q.next())
            radky.pridej(int(q.integer(0)), int(q.integer(1)), int(q.integer(2)), int(q.integer(3)), -q.number(4), -q.number(5),
                         -q.number(6));
        // The batch number counts within the month: the highest so far plus one, and 1 for a month
        // with no entries.
        db::Query mx = ucetDb.query(QStringLiteral("SELECT COALESCE(MAX(Davka), 0) FROM Uctovano WHERE Rok_zuctovani = ?1 AND Mesic_zuctovani = ?2"));
        mx.bindInteger(1, z.rok);
        mx.bindInteger(2, z.mesic);
        v.davka = mx.next() ? int(mx.integer(0)) + 1 : 1;
        db::Query pc = ucetDb.query(QStringLiteral("SELECT COALESCE(MAX(Pocitadlo), 0) FROM Uctovano"));
        // Read before the first append, so it marks where the ledger ended before this posting.
        v.posledniPred = pc.next() ? pc.integer(0) : 0;

        // Both accounts receive the same amount, one as debit and one as credit, which keeps the
        // posting balanced.
        for (const RadekSestavy &r : s.radky) {
            radky.pridej(r.maDati, r.kcs, 0, r.hodiny);
            radky.pridej(r.dal, 0, r.kcs, r.hodiny);
        }

        ledger::PripojovaniDoDeniku pripoj(ucetDb);
        ledger::UcetniZaznam zaklad;
        zaklad.Mesic_zuctovani = z.mesic;
        zaklad.Rok_zuctovani = z.rok;
        zaklad.Davka = v.davka;
        zaklad.Datum_Zuctovani = v.datumZuctovani;
        zaklad.Doklad = z.doklad;
        zaklad.Text = QStringLiteral("zúčtování mechanizace");
        zaklad.Puvod = QStringLiteral("mechanizace");
        zaklad.Datum_Zapisu = io::Clock::now();
        for (const auto &[k, l] : radky.radky()) {
            const QString klic = QString::fromStdString(k);
            ledger::UcetniZaznam r = zaklad;
            // Takes the 11-digit key apart again; the cuts must follow the widths 2, 3, 3, 3 used
            // in Radky::pridej.
            r.St = klic.left(2).toInt();
            r.Vykon = klic.mid(2, 3).toInt();
            r.Su = klic.mid(5, 3).toInt();
            r.Au = klic.mid(8, 3).toInt();
            r.Nj1 = std::fabs(l.hodiny) > 0.001 ? l.hodiny : 0;
            // Sums are rounded to hundredths, so a real difference is at least 0.01 and the
            // threshold only filters out floating-point residue.
            const bool md = std::fabs(l.md) > 0.001, dal = std::fabs(l.dal) > 0.001;
            // Debit and credit go into separate records because each one also states its own
            // amount in Kcs.
            if (md) {
                ledger::UcetniZaznam m = r;
                m.Kcs_MD = m.Kcs = l.md;
                v.pocitadla.push_back(pripoj.pripoj(m));
            }
            if (dal) {
                ledger::UcetniZaznam d = r;
                d.Kcs_Dal = d.Kcs = l.dal;
                v.pocitadla.push_back(pripoj.pripoj(d));
            }
            // Hours can change while the amount does not: 10 hours at 50 and 5 hours at 100 both
            // make 500. The difference of -5 hours is then recorded with no amount.
            if (!md && !dal && std::fabs(l.hodiny) > 0.001)
                v.pocitadla.push_back(pripoj.pripoj(r));
        }
        // Reached only after the last append succeeded; a database error on the way skips the
        // commit and is returned as a failure.
        transakce->commit();
    } catch (const db::Error &e) {
        qWarning() << "zúčtování mechanizace:" << e.message() << e.detail();
        v.pocitadla.clear();
        return R::failure(e.message());
    }
    return v;
}

} // namespace payroll::zuctovani_mechanizace
