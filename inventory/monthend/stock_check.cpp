/*
 * Adds up the movements of each stock card from the states of its first row and compares the
 * running result with the states stored in the others. Check and repair share one rounding after
 * each step, four decimals for quantities and two for values. The repair starts from opening
 * states, proposed from the first movement, and writes a whole group in one transaction. The
 * check's ORDER BY and that of dotazSkupiny must sort the rows of a group alike, or a repaired
 * group would be reported again.
 */
#include "inventory/monthend/stock_check.h"

#include "framework/base/numbers.h"
#include "platform/db/db.h"

#include <QtDebug>

#include <cmath>

namespace inventory::kontrola_stavu {

namespace {

// The shared rounding, with a fast path for values clearly away from a half: there the binary
// product rounds the same way, and the quotient of two whole numbers is the same nearest double
// the shared routine returns. Ties and near-ties go the shared way.
template <int N>
double zaokrouhli(double x)
{
    // N may be 4 or 2 only, since anything but 4 gets the factor 100.
    constexpr double rad = N == 4 ? 1e4 : 1e2;
    const double y = std::fabs(x) * rad;
    // Near 1e12 neighbouring doubles are already about 0.0001 apart, far more than the margin of
    // 1e-6 below, so larger values are left to the shared routine.
    if (y < 1e12) {
        const double cele = std::floor(y);
        const double zbytek = y - cele;
        // For 2.34567 at four decimals y is about 23456.7, the rest 0.7 is clear of a half and the
        // result is 2.3457. For 1.005 at two decimals the rest is a hair from 0.5, so the shared
        // routine decides.
        if (std::fabs(zbytek - 0.5) > 1e-6) {
            const double r = (zbytek > 0.5 ? cele + 1 : cele) / rad;
            // The sign dropped by fabs returns here, except for zero: -0.001 at two decimals gives
            // 0 and not minus zero.
            return x < 0 && r != 0 ? -r : r;
        }
    }
    return framework::zaokrouhli_na(N, false, x);
}

double na4(double x) { return zaokrouhli<4>(x); }
double na2(double x) { return zaokrouhli<2>(x); }

} // namespace

QString stavChyba() { return QStringLiteral("chyba"); }
QString stavVporadku() { return QStringLiteral("..."); }
QString stavOpraven() { return QStringLiteral("OPRAVEN"); }
QString stavKorekce() { return QStringLiteral("KOREKCE"); }

std::vector<Skupina> zjisti_nesrovnalosti(db::Database &zasoby, bool vsechny)
{
    std::vector<Skupina> out;
    db::Query q = zasoby.query(QStringLiteral(
        "SELECT Nomenklatura, mat_sk, sklad, mnozstvi, celkem_Kc, stav_mno, stav_Kc FROM Pohyby "
        "ORDER BY Nomenklatura, mat_sk, sklad, datum, pohyb, Pocitadlo"));
    QString nomenklatura;
    int matSk = 0, sklad = 0;
    bool skupina = false, souhlasi = true;
    double mno = 0, kc = 0;
    // Closes the group read so far, on each change of key and once after the last row. If there
    // was no row at all, skupina is still false and nothing is added.
    const auto uzavri = [&] {
        if (skupina && (vsechny || !souhlasi))
            out.push_back({nomenklatura, matSk, sklad, souhlasi ? stavVporadku() : stavChyba()});
    };
    while (q.next()) {
        const QString n = q.text(0);
        const int m = int(q.integer(1));
        const int s = int(q.integer(2));
        if (!skupina || n != nomenklatura || m != matSk || s != sklad) {
            uzavri();
            skupina = true;
            nomenklatura = n;
            matSk = m;
            sklad = s;
            souhlasi = true;
            // The first row's states already contain its own movement, so that is not added: after
            // a state of 10, a movement of -3 must be stored with 7.
            mno = q.number(5);
            kc = q.number(6);
            continue;
        }
        // The rows are still read on, to find where the next group begins.
        if (!souhlasi)
            continue;
        mno = na4(mno + q.number(3));
        kc = na2(kc + q.number(4));
        // The stored states are rounded as well, so the exact comparison sees two results of the
        // same rounding.
        souhlasi = mno == na4(q.number(5)) && kc == na2(q.number(6));
    }
    uzavri();
    return out;
}

QString dotazSkupiny()
{
    return QStringLiteral("SELECT * FROM Pohyby WHERE Nomenklatura = :nomenklatura AND mat_sk = :mat_sk "
                          "AND sklad = :sklad ORDER BY datum, pohyb, Pocitadlo");
}

QVariantMap parametrySkupiny(const Skupina &skupina)
{
    return {{QStringLiteral("nomenklatura"), skupina.Nomenklatura},
            {QStringLiteral("mat_sk"), skupina.Mat_sk},
            {QStringLiteral("sklad"), skupina.Sklad}};
}

std::vector<Pohyb> pohyby_skupiny(db::Database &zasoby, const Skupina &skupina)
{
    return pohyby().select(zasoby, dotazSkupiny(), parametrySkupiny(skupina));
}

// Steps back over the first movement: a state of 10 after an issue of -2 gives 12 before it.
Pocatek navrh_pocatku(const Pohyb &prvni)
{
    return {prvni.stav_mno - prvni.mnozstvi, prvni.stav_Kc - prvni.celkem_Kc};
}

QString text_mnozstvi(double x)
{
    // Rounded first, so that 0.3 - 0.1 shows as 0,2 without its binary remainder.
    return framework::desetinny_text(framework::zaokrouhli_na(7, false, x));
}

QString text_kc(double x)
{
    QString t = QString::number(na2(x), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    return t == QLatin1String("-0,00") ? QStringLiteral("0,00") : t;
}

io::Status prepis_stavy(db::Database &zasoby, const Skupina &skupina, Pocatek pocatek,
                        const std::function<void(qint64)> &poRadku)
{
    try {
        // All of the group or nothing: a half-rewritten sequence would be wrong twice over.
        db::Transaction t(zasoby);
        // Read in full before the first update, so the rows are not walked while they change.
        const std::vector<Pohyb> radky = pohyby_skupiny(zasoby, skupina);
        db::Query u = zasoby.query(QStringLiteral("UPDATE Pohyby SET stav_mno = ?1, stav_Kc = ?2 WHERE Pocitadlo = ?3"));
        double mno = pocatek.mnozstvi, kc = pocatek.kc;
        // Opening at 12, movements of -2 and 5 get the states 10 and 15.
        for (const Pohyb &p : radky) {
            mno = na4(mno + p.mnozstvi);
            kc = na2(kc + p.celkem_Kc);
            u.bindNumber(1, mno);
            u.bindNumber(2, kc);
            u.bindInteger(3, p.Pocitadlo);
            u.exec();
            if (poRadku)
                poRadku(p.Pocitadlo);
        }
        t.commit();
    } catch (const db::Error &e) {
        qWarning() << "kontrola stavu:" << e.detail();
        return io::Status::failure(QStringLiteral("Stavy se nepodařilo přepsat, žádný pohyb se nezměnil: ") + e.message());
    }
    return {};
}

// Writes the numbers as given and recomputes no later movement of the group.
io::Status oprav_radek(db::Database &zasoby, qint64 pocitadlo, double stavMno, double stavKc)
{
    try {
        db::Query u = zasoby.query(QStringLiteral("UPDATE Pohyby SET stav_mno = ?1, stav_Kc = ?2 WHERE Pocitadlo = ?3"));
        u.bindNumber(1, stavMno);
        u.bindNumber(2, stavKc);
        u.bindInteger(3, pocitadlo);
        u.exec();
    } catch (const db::Error &e) {
        qWarning() << "kontrola stavu:" << e.detail();
        return io::Status::failure(QStringLiteral("Stav pohybu se nepodařilo opravit: ") + e.message());
    }
    return {};
}

} // namespace inventory::kontrola_stavu
