/*
 * Settles unfinished production for one month. Overheads, last year's rows and this year's journal
 * are gathered into two amounts per Vykon and department: the cost balance c and what is already
 * settled, p. The difference becomes pairs of debit and credit rows, appended to the journal as
 * one batch, and a text report is put together from the same items. The closed month is checked
 * before the work and again inside the writing transaction. TiskovaTabulka then puts the report's
 * lines into a work table for printing.
 */
#include "ledger/costing/work_in_progress.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "ledger/costing/overhead_parameters.h"
#include "platform/db/definitions.h"
#include "platform/io/clock.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace ledger::costing {

namespace {

constexpr int kNemozny = 1000 * 1000 + 1000; // 1000/1000: no account reaches it

QString ucet(int su, int au)
{
    return framework::ZeroPad(su, 3) + QLatin1Char('/') + framework::ZeroPad(au, 3);
}

QString stredisko_vykon(int st, int vykon)
{
    return framework::ZeroPad(st, 2) + QLatin1Char('-') + framework::ZeroPad(vykon, 3);
}

// Fifteen characters, the width of one amount column. It fills the credit side of a debit line and
// the debit side of a credit line.
const QString kTecky = QStringLiteral("         ...   ");

// Turns a result into one that ended early. Rows, posted lines, sums, batch number and warning are
// emptied so that nothing looks posted; the item list, the recapitulation and posledniNv stay as
// they were.
VysledekNv konec(VysledekNv v, VysledekNv::Stav stav, const QString &zprava)
{
    v.stav = stav;
    v.zprava = zprava;
    v.radky.clear();
    v.zuctovane.clear();
    v.md = v.dal = 0;
    v.davka = 0;
    v.varovani.clear();
    return v;
}

void nacti_rezie(db::Database &ucet, int mesic, const ZadaniNv &z, SeznamNv &seznam)
{
    // The table is optional; without it there are simply no overheads to add.
    if (!ucet.tableExists(QStringLiteral("Rezie")))
        return;
    db::Query q = ucet.query(QStringLiteral("SELECT U1, U2, U3, U4, Kcs_MD, Kcs_Dal FROM Rezie WHERE Mesic = ?1 "
                                            "ORDER BY Pocitadlo"));
    q.bindInteger(1, mesic);
    while (q.next()) {
        const int su = int(q.integer(0)), au = int(q.integer(1));
        // U1 to U4 are account, sub-account, department and Vykon. The amount is debit less
        // credit, as in the other two readers, so a credit lowers the balance.
        if (z.chci_ten_ucet(su, au))
            seznam.Nacti_hodnoty(su, au, int(q.integer(2)), int(q.integer(3)), q.number(4) - q.number(5));
    }
}

void nacti_data_minuleho_roku(db::Database &ucet, SeznamNv &seznam)
{
    if (!ucet.tableExists(QStringLiteral("Min_rok")))
        return;
    // Unlike the other two sources, these rows are taken without any test of account or month.
    db::Query q = ucet.query(QStringLiteral("SELECT U1, U2, U3, U4, Kcs_Md, Kcs_Dal FROM Min_rok ORDER BY Pocitadlo"));
    while (q.next())
        seznam.Nacti_hodnoty(int(q.integer(0)), int(q.integer(1)), int(q.integer(2)), int(q.integer(3)),
                             q.number(4) - q.number(5));
}

// False when interrupted.
bool Nacti_data_bezneho_roku(db::Database &ucet, const ParametryNv &p, const ZadaniNv &z, SeznamNv &seznam,
                             int &posledniNv, const Prubeh &prubeh)
{
    const qint64 celkem = ucet.rowCount(tabulkaUctovano());
    db::Query q = ucet.query(QStringLiteral("SELECT Rok_zuctovani, Mesic_zuctovani, Su, Au, St, Vykon, Kcs_MD, "
                                            "Kcs_Dal, Puvod FROM Uctovano ORDER BY Pocitadlo"));
    qint64 pozice = 0;
    while (q.next()) {
        ++pozice;
        // Progress is reported every 25 rows, counted over the whole table and not just the
        // matching rows, so it agrees with celkem. A false answer stops the reading.
        if (prubeh && pozice % 25 == 0 && !prubeh(pozice, celkem))
            return false;
        if (q.integer(0) != p.rok)
            continue;
        const int mesic = int(q.integer(1));
        // Must come before the month filter below, because it looks for settlements in later
        // months. It keeps the highest month of the year whose Puvod contains NV in any letter
        // case.
        if (mesic > posledniNv && q.text(8).contains(QLatin1String("NV"), Qt::CaseInsensitive))
            posledniNv = mesic;
        // Months up to and including the chosen one count, so the balance is cumulative from the
        // start of the year.
        if (mesic > p.mesic)
            continue;
        const int su = int(q.integer(2)), au = int(q.integer(3)), vykon = int(q.integer(5));
        if ((z.vBeznemRoce(vykon) || z.vPristimRoce(vykon)) && z.chci_ten_ucet(su, au))
            seznam.Nacti_hodnoty(su, au, int(q.integer(4)), vykon, q.number(6) - q.number(7));
    }
    return true;
}

// The rows of the batch and the lines of "Zúčtované položky".
void uctuj_nedokoncenou_vyrobu_na_displeji(const ParametryNv &p, const ZadaniNv &z, VysledekNv &v)
{
    // Fields common to the whole batch; par copies this record for each side.
    UcetniZaznam zaklad;
    zaklad.Mesic_zuctovani = p.mesic;
    zaklad.Rok_zuctovani = p.rok;
    // Dated the last day of the settled month.
    zaklad.Datum_Zuctovani = QDate(p.rok, p.mesic, framework::dni_v_mesici(p.mesic, p.rok));
    zaklad.Doklad = p.doklad;
    zaklad.Text = QStringLiteral("zúčtování nedokončené výroby");
    zaklad.Puvod = puvodNedokoncenaVyroba();
    for (const PolozkaNv &e : v.seznam) {
        // With a positive balance the row brings the settled amount up to it: c 1000 and p -600
        // give 400 to post, and c 800 with p -1000 gives -200. When the balance is not positive or
        // the harvest is over, only p is posted, which cancels what was settled: p -600 gives
        // -600, and the credit of -600 brings p back to 0.
        const double castka = e.c > 0 && !z.vSklizni(e.vykon) ? naDveDesetiny(e.c + e.p) : e.p;
        // Less than a haler is nothing to post; this also stops remainders of floating-point
        // arithmetic.
        if (std::fabs(castka) <= 0.001)
            continue;
        // Makes one balanced pair from four numbers: debit account u[0]/u[1], credit account
        // u[2]/u[3], with the same amount on both.
        auto par = [&](const std::array<int, 4> &u) {
            UcetniZaznam md = zaklad;
            md.Su = u[0];
            md.Au = u[1];
            // The debit side carries a department only if the settings ask for it, and no Vykon.
            md.St = z.strediska ? e.stredisko : 0;
            md.Vykon = 0;
            md.Kcs = md.Kcs_MD = castka;
            UcetniZaznam dal = zaklad;
            dal.Su = u[2];
            dal.Au = u[3];
            // The credit side keeps both department and Vykon, because the next run finds the
            // settled amount by them through je_to_611.
            dal.St = e.stredisko;
            dal.Vykon = e.vykon;
            dal.Kcs = dal.Kcs_Dal = castka;
            v.radky.push_back(md);
            v.radky.push_back(dal);
            v.md += castka;
            v.dal += castka;
            // Six characters either way, as many as department-Vykon takes on the credit line, so
            // the amounts stay in line.
            const QString st = z.strediska ? framework::ZeroPad(e.stredisko, 2) + QStringLiteral("    ")
                                           : QString(6, QLatin1Char(' '));
            v.zuctovane << ucet(u[0], u[1]) + QLatin1Char(' ') + st + mezera15(castka) + kTecky;
            v.zuctovane << ucet(u[2], u[3]) + QLatin1Char(' ') + stredisko_vykon(e.stredisko, e.vykon) + kTecky
                               + mezera15(castka);
        };
        // Last year's rows and overheads are not filtered by Vykon when read; an item outside both
        // ranges ends here without a posting.
        if (z.vBeznemRoce(e.vykon))
            par(z.ucet_bezny);
        if (z.vPristimRoce(e.vykon))
            par(z.ucet_pristi);
    }
}

QStringList udelej_rekapitulaci(const ZadaniNv &z, const std::vector<PolozkaNv> &seznam)
{
    QStringList r;
    // Builds one year's section. It lists the balance itself, not the change that was posted.
    auto cast = [&](const QString &nadpis, const std::array<int, 4> &u, bool bezny) {
        r << nadpis << QString();
        double soucet = 0;
        for (const PolozkaNv &e : seznam) {
            if (!(bezny ? z.vBeznemRoce(e.vykon) : z.vPristimRoce(e.vykon)))
                continue;
            // An item with nothing unfinished is still listed, but with 0 and no effect on the
            // sum: a balance of -50 shows as 0. The same holds in the current year's section for a
            // finished harvest.
            const double c = e.c > 0.001 && !(bezny && z.vSklizni(e.vykon)) ? e.c : 0;
            soucet += c;
            r << ucet(u[0], u[1]) + QLatin1Char(' ') + stredisko_vykon(e.stredisko, e.vykon) + mezera15(c);
        }
        r << QStringLiteral("Součet: ") + framework::cislo_na_text(0, 2, soucet);
    };
    cast(QStringLiteral("1. Výkony běžného roku:"), z.ucet_bezny, true);
    r << QString();
    cast(QStringLiteral("2. Výkony příštího roku:"), z.ucet_pristi, false);
    return r;
}

// The batch in one transaction: the month's flag and the highest batch read again inside it.
void zapis(db::Database &ucet, const QString &ucetFolder, const ParametryNv &p, const PrubehNv &prubeh, VysledekNv &v)
{
    // Returning or throwing before commit leaves the batch unconfirmed, so it is written whole or
    // not at all.
    db::Transaction t(ucet);
    const io::Result<RidUcet> rid = cti_ridici_soubor(ucetFolder);
    if (!rid) {
        v = konec(std::move(v), VysledekNv::Stav::Chyba, rid.error());
        return;
    }
    // The month may have been closed while the rows were being worked out, so the earlier check is
    // not enough.
    if (rid->jeUzavreno(p.mesic)) {
        v = konec(std::move(v), VysledekNv::Stav::Uzavreno, hlaskaUzavrenoNv());
        return;
    }
    // Batches are numbered within a year and month: a highest batch of 7 gives 8, and a month
    // without rows gives 0 + 1 = 1.
    db::Query mx = ucet.query(
        QStringLiteral("SELECT COALESCE(MAX(Davka), 0) FROM Uctovano WHERE Rok_zuctovani = ?1 AND Mesic_zuctovani = ?2"));
    mx.bindInteger(1, p.rok);
    mx.bindInteger(2, p.mesic);
    v.davka = mx.next() ? int(mx.integer(0)) + 1 : 1;
    // Taken once so that the whole batch has the same time of writing.
    const QDateTime zapsano = io::Clock::now();
    PripojovaniDoDeniku pripoj(ucet);
    for (size_t i = 0; i < v.radky.size(); ++i) {
        // A reference, so the rows in the result also get the batch, time and counter they were
        // stored with.
        UcetniZaznam &z = v.radky[i];
        z.Davka = v.davka;
        z.Datum_Zapisu = zapsano;
        z.Pocitadlo = pripoj.pripoj(z);
        if (prubeh.poRadku)
            prubeh.poRadku(int(i) + 1);
    }
    t.commit();
}

} // namespace

bool ZadaniNv::vSklizni(int vykon) const
{
    return std::find(sklizen.begin(), sklizen.end(), vykon) != sklizen.end();
}

bool ZadaniNv::chci_ten_ucet(int su, int au) const
{
    // Account and sub-account make one number, so a range may run across accounts: 501/100 to
    // 502/050 is 501100 to 502050 and includes 501/900. Both ends belong to the range.
    const int n = su * 1000 + au;
    for (const auto &[od, do_] : intervaly)
        if (od <= n && n <= do_)
            return true;
    // The settlement's credit accounts are wanted even outside the ranges; otherwise earlier
    // settlements would go unseen and be posted again.
    return (su == ucet_bezny[2] && au == ucet_bezny[3]) || (su == ucet_pristi[2] && au == ucet_pristi[3]);
}

// Tells whether an amount belongs to p, the part already settled. The account alone is not enough:
// the Vykon must fall in the same year's range, otherwise the amount counts into c.
bool ZadaniNv::je_to_611(int su, int au, int vykon) const
{
    return (su == ucet_bezny[2] && au == ucet_bezny[3] && vBeznemRoce(vykon))
           || (su == ucet_pristi[2] && au == ucet_pristi[3] && vPristimRoce(vykon));
}

ZadaniNv preved_zadani_na_cisla(const RidNv &rid)
{
    ZadaniNv z;
    z.bezny_od = cisloUdaje(rid.vykony[0]);
    z.bezny_do = cisloUdaje(rid.vykony[1]);
    z.pristi_od = cisloUdaje(rid.vykony[2]);
    z.pristi_do = cisloUdaje(rid.vykony[3]);
    z.bezny_zadan = je_udaj(rid.vykony[0]) || je_udaj(rid.vykony[1]);
    z.pristi_zadan = je_udaj(rid.vykony[2]) || je_udaj(rid.vykony[3]);
    for (int i = 0; i < 4; ++i) {
        z.ucet_bezny[i] = cisloUdaje(rid.ucet_bezny_rok[i]);
        z.ucet_pristi[i] = cisloUdaje(rid.ucet_pristi_rok[i]);
    }
    z.strediska = rid.strediska;
    for (int r = 0; r < 6; ++r) {
        // Each range takes four cells: account and sub-account from, then account and sub-account
        // to. Range r = 2 starts at cell 8.
        const QString *b = &rid.ucty[4 * r];
        // A wholly blank range is given limits of 1001000, above 999/999 = 999999, so it matches
        // nothing.
        if (!je_udaj(b[0]) && !je_udaj(b[1]) && !je_udaj(b[2]) && !je_udaj(b[3]))
            z.intervaly[r] = {kNemozny, kNemozny};
        else
            z.intervaly[r] = {cisloUdaje(b[0]) * 1000 + cisloUdaje(b[1]), cisloUdaje(b[2]) * 1000 + cisloUdaje(b[3])};
    }
    for (int i = 0; i < 100; ++i)
        z.sklizen[i] = cisloUdaje(rid.ukoncena_sklizen[i]);
    return z;
}

// Lists the current year's Vykon numbers in table order as if their harvest were over; cells left
// over stay empty.
std::array<QString, 100> uplny_konec_sklizne(db::Database &ucet, const RidNv &rid)
{
    std::array<QString, 100> bunky;
    if (!ucet.tableExists(QStringLiteral("Vykony")))
        return bunky;
    const ZadaniNv z = preved_zadani_na_cisla(rid);
    db::Query q = ucet.query(QStringLiteral("SELECT Vykon FROM Vykony ORDER BY Pocitadlo"));
    int i = 0;
    while (q.next()) {
        const int vykon = int(q.integer(0));
        if (!z.vBeznemRoce(vykon))
            continue;
        bunky[i] = QString::number(vykon);
        i = (i + 1) % 100;
    }
    return bunky;
}

QString PolozkaNv::text() const
{
    return framework::ZeroPad(vykon, 3) + QLatin1Char('-') + framework::ZeroPad(stredisko, 2) + QLatin1Char(':')
           + mezera15(c) + mezera15(p);
}

// Adds an amount to the item of its Vykon and department, into p for a settlement and into c for
// anything else. Rounding after each addition keeps binary remainders from piling up over a long
// journal.
void SeznamNv::Nacti_hodnoty(int su, int au, int st, int vykon, double castka)
{
    auto &[c, p] = m_polozky[{vykon, st}];
    if (m_z.je_to_611(su, au, vykon))
        p = naDveDesetiny(p + castka);
    else
        c = naDveDesetiny(c + castka);
}

std::vector<PolozkaNv> SeznamNv::polozky() const
{
    std::vector<PolozkaNv> v;
    v.reserve(m_polozky.size());
    // The key is Vykon first and department second, and the pair is c then p; the order here has
    // to follow the fields of PolozkaNv.
    for (const auto &[klic, castky] : m_polozky)
        v.push_back({klic.first, klic.second, castky.first, castky.second});
    return v;
}

VysledekNv zuctuj_nedokoncenou_vyrobu(db::Database &ucet, const QString &ucetFolder, const ParametryNv &p,
                                      const PrubehNv &prubeh)
{
    VysledekNv v;
    {
        // Checked before anything is saved or read, so a closed month costs nothing and changes
        // nothing.
        const io::Result<RidUcet> rid = cti_ridici_soubor(ucetFolder);
        if (!rid)
            return konec(std::move(v), VysledekNv::Stav::Chyba, rid.error());
        if (rid->jeUzavreno(p.mesic))
            return konec(std::move(v), VysledekNv::Stav::Uzavreno, hlaskaUzavrenoNv());
    }
    // The settings are saved before the calculation, so they remain even if the user then
    // interrupts it or the batch fails.
    if (io::Status s = zapis_ridici_soubor_pro_nedokoncenou_vyrobu(ucetFolder, p.rid); !s)
        return konec(std::move(v), VysledekNv::Stav::Chyba, s.error());

    const ZadaniNv z = preved_zadani_na_cisla(p.rid);
    SeznamNv seznam(z);
    nacti_rezie(ucet, p.mesic, z, seznam);
    nacti_data_minuleho_roku(ucet, seznam);
    // Up to here the journal has not been touched, so an interruption has no rows to take back.
    if (!Nacti_data_bezneho_roku(ucet, p, z, seznam, v.posledniNv, prubeh.cteni))
        return konec(std::move(v), VysledekNv::Stav::Preruseno, {});
    v.seznam = seznam.polozky();
    uctuj_nedokoncenou_vyrobu_na_displeji(p, z, v);
    v.rekapitulace = udelej_rekapitulaci(z, v.seznam);

    // With nothing to post no batch is opened, and the result still carries the recapitulation.
    if (!v.radky.empty()) {
        // The rows may already have batch numbers when a write fails; both handlers go through
        // konec, which drops them, so the result does not claim rows that were not committed.
        try {
            zapis(ucet, ucetFolder, p, prubeh, v);
        } catch (const db::Error &e) {
            qWarning() << "zúčtování nedokončené výroby:" << e.message() << e.detail();
            return konec(std::move(v), VysledekNv::Stav::Chyba,
                         e.message() + QStringLiteral("\nZúčtování nedokončené výroby nebylo zapsáno."));
        } catch (const std::exception &e) {
            qWarning() << "zúčtování nedokončené výroby:" << e.what();
            return konec(std::move(v), VysledekNv::Stav::Chyba,
                         QStringLiteral("Zúčtování nedokončené výroby nebylo zapsáno."));
        }
        // zapis can also end without an exception, having set an error or a closed month itself.
        if (v.stav != VysledekNv::Stav::Hotovo)
            return v;
    }
    // A later settlement was worked out without this batch. After settling month 3 with month 5
    // already done, the text asks for 4 to 5 to be repeated.
    if (v.posledniNv > p.mesic)
        v.varovani = QStringLiteral("POZOR    POZOR    POZOR    POZOR    POZOR    POZOR    POZOR \r\n\r\n"
                                    "Nedokončená výroba již byla v tomto roce zúčtovaná v měsíci %1.\r\n"
                                    "Pro období %2 až %1 nutno zúčtování nedokončené výroby opakovat.")
                         .arg(v.posledniNv)
                         .arg(p.mesic + 1);
    return v;
}

// February 2024 gives 29.02.2024.
QString datum_posledniho(int rok, int mesic)
{
    return framework::ZeroPad(framework::dni_v_mesici(mesic, rok), 2) + QLatin1Char('.')
           + framework::ZeroPad(mesic, 2) + QLatin1Char('.') + framework::ZeroPad(rok, 4);
}

QStringList nahraj_soubor_pro_tisk(const VysledekNv &v, int rok, int mesic)
{
    QStringList r = v.zuctovane;
    // The rule is as wide as a posted line: 7 for the account, a space, 6 for department and
    // Vykon, and two amounts of 15 make 44. The label of the total takes the first 14.
    if (!v.zuctovane.isEmpty())
        r << QString(44, QLatin1Char('-'))
          << QStringLiteral("   Celkem:    ") + framework::cislo_na_text(15, 2, v.md)
                 + framework::cislo_na_text(15, 2, v.dal);
    else
        r << QStringLiteral("Nebyly zúčtované žádné položky nedokončené výroby.");
    r << QString() << QString() << QString();
    r << QStringLiteral("Stav nedokončené výroby k ") + datum_posledniho(rok, mesic);
    // 36 is the length of the line above, 26 characters of text and a date of 10.
    r << QString(36, QLatin1Char('-'));
    r << v.rekapitulace;
    r << QString(29, QLatin1Char('-'));
    return r;
}

TiskovaTabulka::TiskovaTabulka(db::Database &ucet, const QStringList &radky) : m_ucet(ucet)
{
    // Lines are cut to no length here, so texts must fit the field: the longest, the one saying
    // nothing was posted, has exactly 50 characters.
    m_tabulka = std::make_unique<db::WorkTable>(ucet, QStringLiteral("T"),
                                                std::vector<db::FieldDef>{db::autoinc("Pocitadlo"), db::alpha("radek", 50)},
                                                std::vector<db::IndexDef>{db::index1()});
    // One transaction and one prepared insert serve the whole list.
    db::Transaction t(ucet);
    db::Query vloz = ucet.query(QStringLiteral("INSERT INTO %1 (radek) VALUES (?1)").arg(m_tabulka->name()));
    for (const QString &r : radky) {
        vloz.bindText(1, r);
        vloz.exec();
    }
    t.commit();
}

TiskovaTabulka::~TiskovaTabulka() = default;

QString TiskovaTabulka::nazev() const
{
    return m_tabulka->name();
}

QStringList TiskovaTabulka::radky() const
{
    QStringList r;
    // The counter keeps the lines in the order they were inserted; without the sort SQL promises
    // no order.
    db::Query q = m_ucet.query(QStringLiteral("SELECT radek FROM %1 ORDER BY Pocitadlo").arg(m_tabulka->name()));
    while (q.next())
        r << q.text(0);
    return r;
}

} // namespace ledger::costing
