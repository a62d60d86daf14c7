/*
 * Decides whether the account, cost centre, performance and VAT entries of a posting line are
 * acceptable, and finds their names and texts. TridyUctu compares account numbers with its own
 * copy of the control record. nactiSeznamy turns the register tables into fixed-width strings,
 * which Seznamy then searches by character position. Builder and lookups both pad numbers with
 * doplnNulami, so a width changed on one side has to change on the other. The 24 centre characters
 * cut from an entry are what stredisko_souhlasi tests and popisStrediska puts into words.
 */
#include "ledger/posting/account_classes.h"

#include "framework/base/numbers.h"
#include "ledger/posting/cell_predicates.h"

#include <algorithm>

namespace ledger {

namespace {
// Only the first `pocet` entries count, and the size check lets a caller ask for more than the
// array holds. Account 0 is refused up front, since it would otherwise match any entry that is 0.
template <typename A>
bool obsahuje(const A &ucty, int su, std::size_t pocet)
{
    if (su == 0)
        return false;
    for (std::size_t i = 0; i < pocet && i < ucty.size(); ++i)
        if (ucty[i] == su)
            return true;
    return false;
}

// Both ends belong to the interval. An interval of 0 to 0 matches nothing, because su 0 is
// refused.
bool v_intervalu(int su, int od, int do_) { return su != 0 && su >= od && su <= do_; }
} // namespace

bool TridyUctu::odberatel(int su) const { return obsahuje(m_rid.ucty_odberatelu, su, 10); }
bool TridyUctu::dodavatel(int su) const { return obsahuje(m_rid.ucty_dodavatelu, su, 10); }
bool TridyUctu::saldokontni(int su) const { return odberatel(su) || dodavatel(su); }
bool TridyUctu::fakturacni(int su, int strana) const { return strana == 1 ? odberatel(su) : dodavatel(su); }
bool TridyUctu::dph(int su) const { return su != 0 && su == m_rid.ucet_dph; }

// Looks at three purchase and three sales accounts, while proPanelDph looks at five: an account in
// fourth place needs the panel but is not bound here.
bool TridyUctu::dphVazany(int su) const
{
    return dph(su) || obsahuje(m_rid.dph_nakupy, su, 3) || obsahuje(m_rid.dph_prodeje, su, 3);
}

bool TridyUctu::pokladna(int su) const { return su != 0 && su == m_rid.vybrane_ucty[4]; }

bool TridyUctu::vykonNutny(int su) const
{
    return v_intervalu(su, m_rid.naklady_od, m_rid.naklady_do) || v_intervalu(su, m_rid.vynosy_od, m_rid.vynosy_do)
           || v_intervalu(su, m_rid.intervaly2[0], m_rid.intervaly2[1])
           || v_intervalu(su, m_rid.intervaly2[2], m_rid.intervaly2[3]);
}

// Cash qualifies on either side. Any `strana` other than 1 is treated as the credit side.
bool TridyUctu::proPanelDph(int su, int strana) const
{
    if (pokladna(su))
        return true;
    if (strana == 1)
        return obsahuje(m_rid.ucty_odberatelu, su, 5) || obsahuje(m_rid.dph_prodeje, su, 5);
    return obsahuje(m_rid.ucty_dodavatelu, su, 5) || obsahuje(m_rid.dph_nakupy, su, 5);
}

// Padding never shortens: 7 at width 3 gives "007", but 1234 stays "1234" and would shift every
// position after it in a fixed-width line. The ".." for -1 is two characters whatever n is, which
// fits the two-character centre slots.
QString doplnNulami(qint64 cislo, int n)
{
    if (cislo == -1)
        return QStringLiteral("..");
    return QString::number(cislo).rightJustified(n, u'0');
}

// SU "21" and AU "1" are looked up as "021001". With duplicate accounts the first in list order
// wins.
int Seznamy::ucet_souhlasi(const QString &su, const QString &au) const
{
    const QString klic = doplnNulami(framework::na_cele_cislo(su), 3) + doplnNulami(framework::na_cele_cislo(au), 3);
    for (int i = 0; i < osnova.size(); ++i)
        if (osnova[i].left(6) == klic)
            return i;
    return -1;
}

int Seznamy::vykon_souhlasi(const QString &vykon) const
{
    const QString klic = doplnNulami(framework::na_cele_cislo(vykon), 3);
    for (int i = 0; i < vykony.size(); ++i)
        if (vykony[i].left(3) == klic)
            return i;
    return -1;
}

bool Seznamy::kalkulacni_jednotka_souhlasi(const QString &jednotka) const
{
    return kalk.contains(jednotka.trimmed().rightJustified(8, u'0'));
}

// `od` is the length of the number in front: 6 for a chart line, 3 for a performance line. Padding
// to 24 keeps every slot readable when the line is short.
QString Seznamy::povolenaStrediska(const QString &radek, int od) { return radek.mid(od, 24).leftJustified(24); }

QString Seznamy::nazevUctu(const QString &su, const QString &au) const
{
    if (!je_udaj(su))
        return {};
    const int i = ucet_souhlasi(su, au);
    if (i < 0)
        return {};
    // The name starts at 30, after 6 account digits and 24 centre characters, and is cut to 40
    // characters.
    return doplnNulami(framework::na_cele_cislo(su), 3) + u'/' + doplnNulami(framework::na_cele_cislo(au), 3) + QStringLiteral(": ") + osnova[i].mid(30, 40);
}

// An exact key wins over one with asterisks, wherever the two stand in the list. In the second
// pass each stored asterisk is copied into the same place of `k`, so that place compares equal
// whatever klic holds there. klic has to be exactly 22 characters long, as it is compared with
// left(22).
QString Seznamy::predsazenyText(const QString &klic) const
{
    for (const QString &t : texty)
        if (t.left(22) == klic)
            return t.mid(22);
    for (const QString &t : texty) {
        QString k = klic;
        for (int i = 0; i < 22 && i < t.size(); ++i)
            if (t[i] == u'*')
                k[i] = u'*';
        if (t.left(22) == k)
            return t.mid(22);
    }
    return {};
}

// The first 20 characters are ten single centres of two digits, the last four an interval with
// both ends included. With "0102", eight times ".." and "1020", centre 2 matches a slot and centre
// 15 passes as 10 <= 15 <= 20. "...." means there is no interval.
bool stredisko_souhlasi(const QString &stredisko, const QString &povolena)
{
    const QString st = doplnNulami(framework::na_cele_cislo(stredisko), 2);
    for (int i = 0; i < 10; ++i)
        if (povolena.mid(i * 2, 2) == st)
            return true;
    if (povolena.mid(20, 4) == QLatin1String("...."))
        return false;
    const int n = int(framework::na_cele_cislo(st));
    return int(framework::na_cele_cislo(povolena.mid(20, 2))) <= n && n <= int(framework::na_cele_cislo(povolena.mid(22, 2)));
}

QString popisStrediska(const QString &stredisko, const QString &povolena, const QString &kdo)
{
    QStringList povolene;
    for (int i = 0; i < 10; ++i)
        if (povolena.mid(i * 2, 2) != QLatin1String(".."))
            povolene << QString::number(framework::na_cele_cislo(povolena.mid(i * 2, 2)));
    // The interval is named only when both of its ends are given.
    if (povolena.mid(20, 2) != QLatin1String("..") && povolena.mid(22, 2) != QLatin1String(".."))
        povolene << QStringLiteral("%1 až %2")
                        .arg(framework::na_cele_cislo(povolena.mid(20, 2)))
                        .arg(framework::na_cele_cislo(povolena.mid(22, 2)));
    const QString radek = QStringLiteral(" Středisko řádku %1, ").arg(framework::na_cele_cislo(stredisko));
    if (povolene.isEmpty())
        return radek + kdo + QStringLiteral(" nepovoluje žádné (účtový rozvrh: „Účet se povoluje pro střediska“).");
    return radek + kdo + QStringLiteral(" povoluje: ") + povolene.join(QStringLiteral(", ")) + u'.';
}

const QList<int> &povolene_kody_dph()
{
    static const QList<int> kody = {1,  2,  3,  4,  5,  6,  7,  8,   9,   10,  11,  12,  13,  20,  21,
                                    22, 23, 24, 25, 26, 40, 41, 42,  43,  44,  45,  140, 141, 142, 143,
                                    144, 145, 50, 51, 48, 30, 31, 130, 131, 35, 36, 37,  38,  39};
    return kody;
}

// Blank text and plain zeros count as not given and pass. The ok flag refuses text that is not a
// whole number.
bool kod_dph_spravny(const QString &kod)
{
    if (!je_udaj(kod))
        return true;
    bool ok = false;
    const int k = kod.trimmed().toInt(&ok);
    return ok && povolene_kody_dph().contains(k);
}

// Accepts three cases: nothing filled in, a code with a tax, and code 25 with a base but no tax.
// Code 21 with base 100 and tax 0 is therefore refused, while code 25 with the same amounts
// passes.
bool kombinace_pro_DPH_spravna(const QString &kod, const QString &dan, const QString &zaklad)
{
    const bool maKod = je_udaj(kod);
    const double d = framework::castka_z_textu(dan);
    const double z = framework::castka_z_textu(zaklad);
    if (!maKod && d == 0 && z == 0)
        return true;
    if (maKod && d != 0)
        return true;
    return kod.trimmed() == QLatin1String("25") && d == 0 && z != 0;
}

namespace {
// Twelve fields of two characters make the 24 that povolenaStrediska cuts out; a stored -1 becomes
// "..".
QString strediskaZ(const db::Record &r)
{
    QString s;
    for (int i = 1; i <= 10; ++i)
        s += doplnNulami(r.value(QStringLiteral("St%1").arg(i)).toInt(), 2);
    s += doplnNulami(r.value(QStringLiteral("Stod")).toInt(), 2);
    s += doplnNulami(r.value(QStringLiteral("Stdo")).toInt(), 2);
    return s;
}
} // namespace

// A missing table leaves its list empty. The ORDER BY clauses matter, because the lookups return
// the first match.
Seznamy nactiSeznamy(db::Database &ucet)
{
    Seznamy s;
    if (ucet.tableExists(QStringLiteral("Osnova")))
        for (const db::Record &r : ucet.select(QStringLiteral("SELECT * FROM Osnova ORDER BY Pocitadlo")))
            s.osnova << doplnNulami(r.value(QStringLiteral("Su")).toInt(), 3)
                            + doplnNulami(r.value(QStringLiteral("Au")).toInt(), 3) + strediskaZ(r)
                            + r.value(QStringLiteral("Nazev")).toString();
    if (ucet.tableExists(QStringLiteral("Vykony")))
        for (const db::Record &r : ucet.select(QStringLiteral("SELECT * FROM Vykony ORDER BY Vykon, Pocitadlo")))
            s.vykony << doplnNulami(r.value(QStringLiteral("Vykon")).toInt(), 3) + strediskaZ(r);
    // Keys are cut or filled to 22 characters with asterisks, so a stored key that is shorter
    // matches any ending.
    if (ucet.tableExists(QStringLiteral("Texty")))
        for (const db::Record &r : ucet.select(QStringLiteral("SELECT Ucty, Text FROM Texty ORDER BY Ucty, Pocitadlo")))
            s.texty << r.value(0).toString().leftJustified(22, u'*', true) + r.value(1).toString();
    // The bounds keep only units from 1 to 99999998, which fit the eight digits.
    if (ucet.tableExists(QStringLiteral("Kalk_jed")))
        for (const db::Record &r : ucet.select(QStringLiteral(
                 "SELECT Cislo FROM Kalk_jed WHERE Cislo > 0 AND Cislo < 99999999 ORDER BY Cislo, Pocitadlo")))
            s.kalk << doplnNulami(r.value(0).toLongLong(), 8);
    return s;
}

QString nazev_strediska(db::Database &ucet, int stredisko)
{
    if (!ucet.tableExists(QStringLiteral("Stredisk")))
        return {};
    return ucet.scalar(QStringLiteral("SELECT Text FROM Stredisk WHERE Stred = :s ORDER BY Pocitadlo LIMIT 1"),
                       {{QStringLiteral("s"), stredisko}})
        .toString();
}

} // namespace ledger
