/*
 * Sorts unpaid balances into overdue bands by month and counts days overdue. A caller collects an
 * invoice's rows in FakturaVRekapitulaci, then hands its balance and due date to
 * Rekapitulace::pridej(), which finds the account's row and the band.
 */
#include "ledger/saldokonto/due_recap.h"

#include "framework/base/calendar.h"

#include <cmath>

namespace ledger::saldokonto {

int sloupec_rekapitulace(const QDate &splatnost, int m, int y)
{
    if (!splatnost.isValid() || splatnost.year() > y || (splatnost.year() == y && splatnost.month() > m))
        return 2;
    // The due month itself counts as 1: due in March, reported for May of the same year, gives 3
    // and so column 5.
    const int c = 1 + (y * 12 + m) - (splatnost.year() * 12 + splatnost.month());
    if (c <= 3)
        return c + 2;
    if (c <= 6)
        return 6;
    if (c <= 12)
        return 7;
    if (c > 36)
        return 12;
    // Half-year bands: 13 to 18 give column 8, 19 to 24 column 9, 31 to 36 column 11.
    return 8 + (c - 13) / 6;
}

QString kolik_je_to_dni(const QDate &splatnost, const QDate &den)
{
    if (!splatnost.isValid())
        return QStringLiteral("?  ");
    if (den < splatnost)
        return QStringLiteral("...");
    return QString::number(dni_prodleni(splatnost, den));
}

int dni_prodleni(const QDate &splatnost, const QDate &den)
{
    if (!splatnost.isValid() || den < splatnost)
        return 0;
    // May start negative; the lengths of the months passed make up for it. From 30 January to 2
    // March 2023: -28 + 31 + 28 = 31.
    int dni = den.day() - splatnost.day();
    for (int y = splatnost.year(), m = splatnost.month(); y * 12 + m < den.year() * 12 + den.month();) {
        dni += framework::dni_v_mesici(m, y);
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
    return dni;
}

int ucetRekapitulace(const RidUcet &rid, int radek)
{
    return radek < 10 ? rid.ucty_odberatelu[size_t(radek)] : rid.ucty_dodavatelu[size_t(radek - 10)];
}

bool Rekapitulace::pridej(const RidUcet &rid, int su, double zustatek, const QDate &splatnost, int m, int y)
{
    for (int r = 0; r < kRadku; ++r) {
        // An account of 0 is refused, so it cannot match a row whose account is 0.
        if (su == 0 || ucetRekapitulace(rid, r) != su)
            continue;
        m_castky[size_t(r)][0] += zustatek;
        m_castky[size_t(r)][size_t(sloupec_rekapitulace(splatnost, m, y) - 1)] += zustatek;
        return true;
    }
    return false;
}

void FakturaVRekapitulaci::pridej(bool faktura, double fakturovano, const QDate &splatnost, double md, double dal)
{
    // Payment rows count towards balance and row number too; just the dates need an invoice row.
    m_zustatek += md - dal;
    ++m_radku;
    if (!faktura)
        return;
    if (!m_maPrvni) {
        m_maPrvni = true;
        m_prvni = splatnost;
    }
    if (!m_maKladnou && fakturovano > 0.001) {
        m_maKladnou = true;
        m_kladna = splatnost;
    }
}

QDate FakturaVRekapitulaci::splatnost() const
{
    return m_maKladnou && m_kladna.isValid() ? m_kladna : m_prvni;
}

bool Rekapitulace::tiskne(int radek) const
{
    for (double c : m_castky[size_t(radek)])
        if (std::fabs(c) > 0.001)
            return true;
    return false;
}

} // namespace ledger::saldokonto
