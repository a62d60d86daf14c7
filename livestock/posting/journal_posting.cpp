/*
 * Turns the computed posting lines into journal rows by difference. Under the journal's lock and
 * inside one transaction, the month's earlier livestock rows enter a netting list with reversed
 * sign, the current lines are added to the same keys, and what is left on each side becomes a row
 * of the new batch. The key string carries the account data from both sources to the written row,
 * and the source text written with each row is what the next run recognises and parses. Database
 * errors and a closed month come back as a failed result with a text to show.
 */
#include "livestock/posting/journal_posting.h"

#include "framework/base/calendar.h"
#include "ledger/journal/journal.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"

#include <QtDebug>

#include <cmath>
#include <memory>

namespace livestock::zuctovani {

namespace {

double na2(double x) { return std::round(x * 100.0) / 100.0; }

// Rounding after each addition drops the binary remainder, as in 0.1 + 0.2 = 0.30000000000000004,
// so a side that cancels out ends at zero and does not leave a tiny difference.
void pricti(Strana &s, double kcs, double nj1, double nj2)
{
    s.kcs = na2(s.kcs + kcs);
    s.nj1 = na2(s.nj1 + nj1);
    s.nj2 = na2(s.nj2 + nj2);
}

} // namespace

QString cojeto(int blok)
{
    switch (blok) {
    case 1: return QStringLiteral("ZVIŘ: hromadná evidence");
    case 2: return QStringLiteral("ZVIŘ: evid. pol. - zařazení");
    case 3: return QStringLiteral("ZVIŘ: evid. pol. - vyřazení");
    case 4: return QStringLiteral("ZVIŘ: evid. pol. - měsíční odpis");
    case 5: return QStringLiteral("ZVIŘ: evid. pol. - přírůstky");
    case 6: return QStringLiteral("ZVIŘ: evid. pol. - povýš.hodn.");
    default: return QStringLiteral("?????");
    }
}

QString zprava_uzavreno(int mesic, int rok)
{
    return QStringLiteral("Mesic %1/%2 je v účetnictví uzavřený,\r\nproto nelze zúčtování zvířat spustit.")
        .arg(mesic, 2, 10, QLatin1Char('0'))
        .arg(rok, 4, 10, QLatin1Char('0'));
}

QString zprava_pouzivano() { return QStringLiteral("Učetnictví je používáno - NELZE pokračovat."); }

// Fixed widths let the writing step cut the fields out by position: block 1, SU 501, AU 20, centre
// 3 and performance 301 give 150102003301. The widths are minimums, so a value with more digits
// would shift the fields behind it.
std::string SeznamSouctu::klic(int blok, int su, int au, int st, int vykon)
{
    return QStringLiteral("%1%2%3%4%5")
        .arg(blok, 1, 10, QLatin1Char('0'))
        .arg(su, 3, 10, QLatin1Char('0'))
        .arg(au, 3, 10, QLatin1Char('0'))
        .arg(st, 2, 10, QLatin1Char('0'))
        .arg(vykon, 3, 10, QLatin1Char('0'))
        .toStdString();
}

void SeznamSouctu::pridejMd(const std::string &klic, double kcs, double nj1, double nj2)
{
    pricti(m_radky[klic].md, kcs, nj1, nj2);
}

void SeznamSouctu::pridejDal(const std::string &klic, double kcs, double nj1, double nj2)
{
    pricti(m_radky[klic].dal, kcs, nj1, nj2);
}

io::Result<VysledekZapisu> zapis_do_ucetnictvi(const ZadaniZapisu &z, const std::vector<RadekZuctovani> &radky,
                                               const PrubehZapisu &prubeh)
{
    using R = io::Result<VysledekZapisu>;
    auto etapa = [&prubeh](const char *text) {
        if (prubeh.etapa)
            prubeh.etapa(QString::fromUtf8(text));
    };
    VysledekZapisu v;
    v.datum = QDate(z.rok, z.mesic, framework::dni_v_mesici(z.mesic, z.rok));
    try {
        db::Database ucet(z.dirUcetnictvi);
        // Declared after the database and before the transaction, because destruction runs in
        // reverse: on an early return the transaction ends first, then the lock, then the
        // connection.
        std::unique_ptr<db::ExclusiveLock> zamek;
        try {
            zamek = std::make_unique<db::ExclusiveLock>(ucet, ledger::tabulkaUctovano());
        } catch (const db::Error &e) {
            qWarning() << "zúčtování zvířat:" << e.message() << e.detail();
            return R::failure(zprava_pouzivano());
        }
        db::Transaction t(ucet);
        // The ledger may have closed the month since the window opened.
        const io::Result<ledger::RidUcet> rid = ledger::cti_ridici_soubor(z.dirUcetnictvi);
        if (!rid)
            return R::failure(rid.error());
        if (rid->jeUzavreno(z.mesic))
            return R::failure(zprava_uzavreno(z.mesic, z.rok));

        etapa("Čtu soubor \"UCTOVANO.DB\".");
        SeznamSouctu seznam;
        int davka = 0;
        {
            db::Query q = ucet.query(QStringLiteral(
                "SELECT Davka, Puvod, Su, Au, St, Vykon, Kcs_MD, Kcs_Dal, Nj1, Nj2 FROM Uctovano "
                "WHERE Rok_zuctovani = ?1 AND Mesic_zuctovani = ?2 ORDER BY Pocitadlo"));
            q.bindInteger(1, z.rok);
            q.bindInteger(2, z.mesic);
            while (q.next()) {
                // Taken before the source filter, so the batch number follows the month's rows of
                // any source; a month without rows starts at batch 1.
                davka = std::max(davka, int(q.integer(0)));
                const QString puvod = q.text(1);
                if (!puvod.toUpper().contains(QLatin1String("ZIVUZID")))
                    continue;
                // In "zivuzid 3" the block digit stands at index 8. A source without a digit there
                // goes under 9, which no current line uses, so its amount is reversed in full.
                const QChar c = puvod.size() > 8 ? puvod.at(8) : QChar();
                const int blok = c.isDigit() ? c.digitValue() : 9;
                const std::string k = SeznamSouctu::klic(blok, int(q.integer(2)), int(q.integer(3)),
                                                         int(q.integer(4)), int(q.integer(5)));
                const double md = q.number(6), dal = q.number(7), nj1 = q.number(8), nj2 = q.number(9);
                // An earlier 1000.00 enters as -1000.00; a current 1200.00 then leaves 200.00 to
                // post, an unchanged 1000.00 leaves nothing, and a vanished line leaves -1000.00.
                if (std::fabs(md) > 0.001)
                    seznam.pridejMd(k, -md, -nj1, -nj2);
                if (std::fabs(dal) > 0.001)
                    seznam.pridejDal(k, -dal, -nj1, -nj2);
            }
        }
        v.davka = davka + 1;
        {
            db::Query mx = ucet.query(QStringLiteral("SELECT COALESCE(MAX(Pocitadlo), 0) FROM Uctovano"));
            if (mx.next())
                v.posledniPred = mx.integer(0);
        }

        etapa("Účtuji  položky  běžného  měsíce.");
        for (const RadekZuctovani &r : radky) {
            seznam.pridejMd(SeznamSouctu::klic(r.Ucetni_blok, r.U1, r.U2, r.U3, r.U4), r.Kcs, r.NJ1, r.NJ2);
            seznam.pridejDal(SeznamSouctu::klic(r.Ucetni_blok, r.U5, r.U6, r.U7, r.U8), r.Kcs, r.NJ1, r.NJ2);
        }

        etapa("Zapisuji  položky  běžného  měsíce  do  účetnictví.");
        ledger::PripojovaniDoDeniku pripoj(ucet);
        const QDateTime zapsano = io::Clock::now();
        auto zapis = [&](const QString &k, bool md, const Strana &s) {
            if (std::fabs(s.kcs) < 0.001)
                return;
            ledger::UcetniZaznam r;
            r.Mesic_zuctovani = z.mesic;
            r.Rok_zuctovani = z.rok;
            r.Davka = v.davka;
            r.Datum_Zuctovani = v.datum;
            r.Doklad = z.doklad;
            const int blok = k.left(1).toInt();
            r.Su = k.mid(1, 3).toInt();
            r.Au = k.mid(4, 3).toInt();
            r.St = k.mid(7, 2).toInt();
            r.Vykon = k.mid(9, 3).toInt();
            (md ? r.Kcs_MD : r.Kcs_Dal) = s.kcs;
            r.Kcs = s.kcs;
            // Natural units only on cost and revenue accounts.
            if (rid->naklad_vynos(r.Su)) {
                r.Nj1 = std::fabs(s.nj1) > 0.001 ? s.nj1 : 0;
                r.Nj2 = std::fabs(s.nj2) > 0.001 ? s.nj2 : 0;
            }
            // The text of block 4 has 32 characters and loses its last two here; that of block 6
            // fits exactly.
            r.Text = cojeto(blok).left(30);
            // The reading loop above depends on this form: with another prefix or digit position
            // the next run would not net these rows under their block.
            r.Puvod = QStringLiteral("zivuzid ") + QString::number(blok);
            r.Datum_Zapisu = zapsano;
            v.pocitadla.push_back(pripoj.pripoj(r));
            if (prubeh.poRadku)
                prubeh.poRadku(int(v.pocitadla.size()));
        };
        for (const auto &[klic, s] : seznam.radky()) {
            const QString k = QString::fromStdString(klic);
            // A line with SU 0 is left out of the journal, so a prescription may post one side
            // alone.
            if (k.mid(1, 3).toInt() == 0)
                continue;
            zapis(k, true, s.md);
            zapis(k, false, s.dal);
        }
        t.commit();
    } catch (const db::Error &e) {
        qWarning() << "zúčtování zvířat:" << e.message() << e.detail();
        return R::failure(e.message());
    }
    return v;
}

} // namespace livestock::zuctovani
