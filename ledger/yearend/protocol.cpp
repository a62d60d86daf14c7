/*
 * Turns closing balances into the lines of the closing protocol and keeps them in the table
 * Protokol. The caller feeds balances to Protokol::zapis(), which collects lines in memory;
 * zapisProtokol() then stores the result of radky() in one go. textVysledku() later relies on the
 * time of that write to tell when the transfer ran.
 */
#include "ledger/yearend/protocol.h"

#include "platform/db/definitions.h"

#include <cmath>

namespace ledger::yearend {

namespace {

const QString kProtokol = QStringLiteral("Protokol");

// Both bounds belong to the range; a range whose start lies above its end matches nothing.
bool mezi(int su, int od, int do_)
{
    return su >= od && su <= do_;
}

} // namespace

db::TableDef protokolDef()
{
    db::TableDef d;
    d.name = kProtokol;
    // The prescription fills its 33 characters exactly: 14 for the debit account, 5 blanks and 14
    // for the credit account. A longer account text would need a wider field.
    d.fields = {db::autoinc("Pocitadlo"), db::smallint("Blok"), db::smallint("Odstavec"), db::amount("Kcs"),
                db::alpha("Uctovy_predpis", 33)};
    return d;
}

Protokol::Protokol(const RidUcet &rid, const VolbyProtokolu &volby) : m_rid(rid), m_volby(volby)
{
    // The members are named after the accounts of type 1; every other type gets 493, 492 and 491
    // in their place.
    const bool podnikatel = rid.typ_organizace == 1;
    m_710 = podnikatel ? QStringLiteral("710") : QStringLiteral("493");
    m_702 = podnikatel ? QStringLiteral("702") : QStringLiteral("492");
    m_701 = podnikatel ? QStringLiteral("701") : QStringLiteral("491");
}

int Protokol::odstavec(int su) const
{
    // Tested first so that no configured interval can claim the result's -1. Costs are tested
    // before revenues, so an account lying in both ranges counts as a cost.
    if (su == kVysledek)
        return 3;
    const RidUcet &r = m_rid;
    if (mezi(su, r.naklady_od, r.naklady_do) || mezi(su, r.intervaly2[0], r.intervaly2[1]))
        return 1;
    if (mezi(su, r.vynosy_od, r.vynosy_do) || mezi(su, r.intervaly2[2], r.intervaly2[3]))
        return 2;
    return 4;
}

// Pads with zeros, so 221, 1, 0 gives "221/001-00 ...".
QString Protokol::cast(int su, int au, int st) const
{
    return QStringLiteral("%1/%2-%3 ...")
        .arg(su, 3, 10, QLatin1Char('0'))
        .arg(au, 3, 10, QLatin1Char('0'))
        .arg(st, 2, 10, QLatin1Char('0'));
}

// The sign picks the side: a debit balance is closed on the credit side, a credit balance on the
// debit side. With cost centres off, 1500 on cost account 518/1 gives "710/000 00 ...
// 518/001-00 ..."; with -1500 the two halves swap. Costs and revenues get one line, the others a
// closing and an opening line.
void Protokol::zapis(int su, int au, double castka, int st, int noveSu, int noveAu)
{
    if (std::fabs(castka) < 0.001)
        return;
    const int o = odstavec(su);
    const bool strediska = o <= 2 ? m_volby.nakladoveDleStredisek : m_volby.majetkoveDleStredisek;
    const int s = strediska ? st : 0;
    const bool md = castka > 0;
    const double kcs = md ? castka : -castka;
    const QString mezera = QStringLiteral("     ");
    auto pevny = [](const QString &ucet, bool pomlcka) {
        return ucet + (pomlcka ? QStringLiteral("/000-00 ...") : QStringLiteral("/000 00 ..."));
    };
    auto pridej = [&](int odst, const QString &predpis) {
        m_radky.push_back({odst == 5 ? 2 : 1, odst, kcs, predpis});
    };
    switch (o) {
    case 1:
    case 2:
        pridej(o, md ? pevny(m_710, false) + mezera + cast(su, au, s) : cast(su, au, s) + mezera + pevny(m_710, false));
        break;
    case 3:
        if (md) {
            pridej(3, pevny(m_702, false) + mezera + pevny(m_710, true));
            pridej(5, pevny(QStringLiteral("431"), false) + mezera + pevny(m_701, true));
        } else {
            pridej(3, pevny(m_710, false) + mezera + pevny(m_702, true));
            pridej(5, pevny(m_701, false) + mezera + pevny(QStringLiteral("431"), true));
        }
        break;
    default:
        if (md) {
            // The old number closes the account and the new one opens it, which is how a
            // renumbered account passes into the next year.
            pridej(4, pevny(m_702, false) + mezera + cast(su, au, s));
            pridej(5, cast(noveSu, noveAu, s) + mezera + pevny(m_701, false));
        } else {
            pridej(4, cast(su, au, s) + mezera + pevny(m_702, false));
            pridej(5, pevny(m_701, false) + mezera + cast(noveSu, noveAu, s));
        }
        break;
    }
}

void zapisProtokol(db::Database &ucet, const std::vector<RadekProtokolu> &radky)
{
    // The table is recreated and filled inside one transaction, so a failing row does not leave a
    // half-written protocol.
    db::Transaction t(ucet);
    ucet.createTable(protokolDef(), true);
    db::Query q = ucet.query(QStringLiteral("INSERT INTO Protokol (Blok, Odstavec, Kcs, Uctovy_predpis) VALUES (?, ?, ?, ?)"));
    for (const RadekProtokolu &r : radky) {
        q.bindInteger(1, r.blok).bindInteger(2, r.odstavec).bindNumber(3, r.kcs).bindText(4, r.predpis);
        q.exec();
    }
    ucet.touch(kProtokol);
    t.commit();
}

QString textVysledku(db::Database &ucet, bool *jeProtokol)
{
    const bool je = ucet.tableExists(kProtokol);
    if (jeProtokol)
        *jeProtokol = je;
    const QDateTime kdy = je ? ucet.lastWritten(kProtokol) : QDateTime();
    // A table without a valid write time also reads as not yet performed, although jeProtokol is
    // then true.
    if (!kdy.isValid())
        return QStringLiteral("Roční převod dosud nebyl proveden.");
    // Only the minutes are padded: 3 January at 9:05 shows as 3.1. and 9.05.
    return QStringLiteral("Roční převod byl proveden dne %1.%2.%3 v %4.%5 hod.")
        .arg(kdy.date().day())
        .arg(kdy.date().month())
        .arg(kdy.date().year())
        .arg(kdy.time().hour())
        .arg(kdy.time().minute(), 2, 10, QLatin1Char('0'));
}

} // namespace ledger::yearend
