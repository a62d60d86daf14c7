/*
 * Posts one month of asset entries, price changes, retirements and depreciation into the
 * accounting journal as a batch of differences. The run first gathers the wanted amounts from the
 * assets through the prescription rows, then locks the journal and adds this program's earlier
 * rows of the month with the opposite sign, so that amounts already posted cancel out. What
 * remains in the work list is written in one transaction. The list's text key ties these steps
 * together, as it is built from fixed positions and later cut apart at them. Closed months,
 * missing codes and a busy journal end the run before a journal row is written.
 */
#include "assets/posting/asset_posting.h"

#include "assets/app/company_opening.h"
#include "assets/odpisy/asset_depreciation.h"
#include "framework/base/calendar.h"
#include "framework/base/drives.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/journal.h"
#include "platform/io/binrecord.h"
#include "platform/io/clock.h"

#include <QFileInfo>
#include <QtDebug>

#include <cmath>

namespace assets::zuctovani {

namespace {

double naHalere(double x) { return std::round(x * 100) / 100; }

// A number wider than sirka is not cut, so the key positions hold only while the values fit their
// widths.
QString cislice(int x, int sirka) { return QStringLiteral("%1").arg(x, sirka, 10, QLatin1Char('0')); }

QString doplnText(const QString &t, int sirka) { return t.leftJustified(sirka, QLatin1Char(' '), true); }

const QString kPor = QStringLiteral("POŘ");
const QString kZust = QStringLiteral("ZŮST");

// The asset's own centre or performance where the prescription says -1.
QString castPredpisu(const RadekPredpisu &r, int od, const Majetek &m)
{
    // The offset od is 0 for the debit half of the row and 4 for the credit half; either way the
    // result has eleven digits, 3 + 3 + 2 + 3.
    const int st = r.u[size_t(od + 2)] == -1 ? int(hodnota(m.Stredisko)) : r.u[size_t(od + 2)];
    const int vykon = r.u[size_t(od + 3)] == -1 ? int(hodnota(m.Vykon)) : r.u[size_t(od + 3)];
    return cislice(r.u[size_t(od)], 3) + cislice(r.u[size_t(od + 1)], 3) + cislice(st, 2) + cislice(vykon, 3);
}

// The kind druh is '1' for an entry or price change, '2' for a retirement and '3' for monthly
// depreciation; only a retirement fills zustatkova.
struct Udalost {
    char druh;
    int kod;
    QString inv;
    int stroj;
    double castka, zustatkova;
};

// Books the event by every prescription row of its code; false when the code has none.
bool uctujeme_polozku_HIM(PracovniSeznam &seznam, const std::vector<RadekPredpisu> &predpis, const Majetek &m,
                          const Udalost &u)
{
    bool nasel = false;
    for (const RadekPredpisu &r : predpis) {
        if (r.kod != u.kod)
            continue;
        nasel = true;
        // Any other marker yields 0, which the work list drops, yet the code still counts as
        // found.
        const double castka = r.jaka_hodnota == kPor ? u.castka : r.jaka_hodnota == kZust ? u.zustatkova : 0.0;
        seznam.zarad_do_listboxu(u.druh, u.inv, castPredpisu(r, 0, m), u.stroj, castka, 0);
        seznam.zarad_do_listboxu(u.druh, u.inv, castPredpisu(r, 4, m), u.stroj, 0, castka);
    }
    return nasel;
}

// Refusals such as a closed month travel as a successful result with a reason; failure is kept for
// files that cannot be read or written.
io::Result<Vysledek> konec(Konec k, const QString &zprava, Vysledek v = {})
{
    v.konec = k;
    v.zprava = zprava;
    return v;
}

QString zpravaUzavreno(int mesic, int rok)
{
    return QStringLiteral("Mesic %1/%2 je v účetnictví uzavřený,\nproto nelze zúčtování HIM spustit.")
        .arg(cislice(mesic, 2))
        .arg(rok);
}

} // namespace

std::vector<RadekPredpisu> nacti_predpis(db::Database &invMaj)
{
    std::vector<RadekPredpisu> out;
    db::Query q = invMaj.query(
        QStringLiteral("SELECT Kod, U1, U2, U3, U4, U5, U6, U7, U8, Jaka_hodnota FROM pred_him "
                       "ORDER BY Kod, U1, U2, U3, U4, U5, U6, U7, U8, Pocitadlo"));
    while (q.next()) {
        RadekPredpisu r;
        r.kod = int(q.integer(0));
        for (int i = 0; i < 8; ++i)
            r.u[size_t(i)] = int(q.integer(i + 1));
        r.jaka_hodnota = q.text(9).trimmed();
        out.push_back(r);
    }
    return out;
}

QString text_predpisu(const RadekPredpisu &r, bool dal)
{
    const int o = dal ? 4 : 0;
    const int st = r.u[size_t(o + 2)], vykon = r.u[size_t(o + 3)];
    // The three forms are equally wide, five characters here and six below, so that the texts line
    // up.
    const QString stredisko = st == -1 ? QStringLiteral("   -1") : st != 0 ? QStringLiteral(" - ") + cislice(st, 2) : QStringLiteral(" - ..");
    const QString vyk = vykon == -1 ? QStringLiteral("    -1")
                        : vykon != 0 ? QStringLiteral(" - ") + cislice(vykon, 3)
                                     : QStringLiteral(" - ...");
    return cislice(r.u[size_t(o)], 3) + QLatin1Char('/') + cislice(r.u[size_t(o + 1)], 3) + stredisko + vyk;
}

double vstupni_cena(const Majetek &m, int rok, int mesic)
{
    // The card empties the month of retirement, so an asset entered and retired in one month
    // enters at its price.
    if (hodnota(m.Mesic_vyrazeni) == mesic && hodnota(m.Rok_zarazeni) == rok)
        return hodnota(m.Vstupni_cena_ucetni_11);
    return hodnota(m.vst[size_t(mesic)]);
}

double zmena_hodnoty(const Majetek &m, int mesic)
{
    if (mesic < 1 || mesic > 12)
        return 0;
    // January has no month before it in the record and is measured against the opening price. A
    // rise from 100000 to 120000 in February gives 20000 in that month and 0 in March.
    const double predtim = mesic == 1 ? hodnota(m.Vstupni_cena_ucetni_11) : hodnota(m.vst[size_t(mesic - 1)]);
    return hodnota(m.vst[size_t(mesic)]) - predtim;
}

double cena_pri_vyrazeni(const Majetek &m, int rok, int mesic)
{
    if (mesic <= 1 || (hodnota(m.Rok_zarazeni) == rok && hodnota(m.Mesic_zarazeni) == mesic))
        return hodnota(m.Vstupni_cena_ucetni_11);
    // The retirement month itself is already emptied, so the price comes from the month before;
    // the cap keeps the index at 12 or below.
    return hodnota(m.vst[size_t(std::min(mesic, 13) - 1)]);
}

double zustatkova_cena(const Majetek &m, int rok, int mesic)
{
    if (mesic < 1 || mesic > 12)
        return 0;
    // Only held months before the retirement count: with 834 a month, a June retirement and
    // nothing accumulated, 100000 less 5 * 834 leaves 95830.
    double odepsano = hodnota(m.Opravky_ucetni_11);
    for (int k = 1; k < mesic; ++k)
        if (odpisy::meli_jsme_ho(m, rok, k))
            odepsano += hodnota(m.odpis[size_t(k)]);
    return cena_pri_vyrazeni(m, rok, mesic) - odepsano;
}

bool naklad_vynos(const ledger::RidUcet &rid, int su)
{
    return rid.naklad_vynos(su);
}

void PracovniSeznam::zarad_do_listboxu(char druh, const QString &cislo, const QString &predpis, int stroj, double md,
                                        double dal)
{
    // A credit counts from 0.001 like a debit: a haléř dropped on one side unbalances the batch.
    if (std::fabs(md) < 0.001 && std::fabs(dal) < 0.001)
        return;
    if (druh != '1' && druh != '2')
        druh = '3';
    // The machine is kept only on cost and revenue accounts; elsewhere it becomes 0, so that
    // amounts of different machines share one line.
    if (!naklad_vynos(m_rid, predpis.left(3).toInt()))
        stroj = 0;
    // The key has 38 characters: kind 1, number 20, accounts 11, machine 6. The posting loop in
    // zuctuj cuts it at the same positions, so both must change together. Amounts with equal keys
    // add up in one line.
    const std::string klic =
        (QString(QLatin1Char(druh)) + doplnText(cislo, 20) + predpis + cislice(stroj, 6)).toStdString();
    Castky &c = m_radky[klic];
    // Rounding after each addition stops binary residue from building up, so that an amount and
    // its reversal meet at 0.
    c.md = naHalere(c.md + md);
    c.dal = naHalere(c.dal + dal);
}

io::Result<Vysledek> zuctuj(const Zadani &z, const Prubeh &prubeh)
{
    Vysledek v;
    v.datum = QDate(z.rok, z.mesic, framework::dni_v_mesici(z.mesic, z.rok));
    const QString ridUcet = ledger::RidUcet::soubor();

    // 1. Where the ledger lives; another computer's control record comes over the local one.
    ledger::RidUcet rid;
    if (framework::jina_slozka(z.dirUcet, z.dirUcetnictvi)) {
        QStringList chybi;
        if (!QFileInfo::exists(ledger::cestaRidicihoSouboru(z.dirUcetnictvi, ridUcet)))
            chybi << QStringLiteral("RID_UCET.IDX");
        if (!ledger::maTabulku(z.dirUcetnictvi, ledger::tabulkaUctovano()))
            chybi << QStringLiteral("UCTOVANO.DB");
        if (!chybi.isEmpty())
            return konec(Konec::ChybiSoubory, zprava_chybi_ucetnictvi(z.dirUcetnictvi, chybi));
        const io::Result<io::BinRecord> r =
            io::BinRecord::load(ledger::cestaRidicihoSouboru(z.dirUcetnictvi, ridUcet), ledger::RidUcet::kVelikost);
        if (!r)
            return io::Result<Vysledek>::failure(r.error());
        // The local copy is written before the closed-month check, so it is refreshed even when
        // the run is then refused.
        if (const io::Status s = r->save(ledger::cestaRidicihoSouboru(z.dirUcet, ridUcet)); !s)
            return io::Result<Vysledek>::failure(s.error());
        rid = ledger::RidUcet::zeZaznamu(r.value());
    } else {
        const io::Result<ledger::RidUcet> r = ledger::cti_ridici_soubor(z.dirUcetnictvi);
        if (!r)
            return io::Result<Vysledek>::failure(r.error());
        rid = r.value();
    }
    // 2. A closed month is refused before anything is read.
    if (rid.jeUzavreno(z.mesic))
        return konec(Konec::Uzavreno, zpravaUzavreno(z.mesic, z.rok));

    // 4. The work list from the assets.
    PracovniSeznam seznam(rid);
    {
        db::Database invMaj(z.dirInvMaj);
        const std::vector<RadekPredpisu> predpis = nacti_predpis(invMaj);
        const int celkem = int(invMaj.rowCount(QStringLiteral("Him")));
        db::Query q = invMaj.query(QStringLiteral("SELECT * FROM Him ORDER BY Pocitadlo"));
        int hotovo = 0;
        const int m = z.mesic;
        while (q.next()) {
            const Majetek a = majetekZeZaznamu(q.record());
            const QString inv = a.Inv_cislo.trimmed();
            // Missing codes are gathered and the loop goes on, so one run lists them for the whole
            // register.
            auto nenalezen = [&](double kod) {
                v.nenalezene << QStringLiteral("Kód %1 nenalezen (IČ %2).").arg(qint64(kod)).arg(inv);
            };
            const int kodZarazeni = int(hodnota(a.Kod_zarazeni));
            const int skupina = int(hodnota(a.Ucetni_skupina));
            const double odpis = hodnota(a.odpis[size_t(m)]);
            // Has to mirror the two booking conditions further down, or the check on shared codes
            // would look at other events than those booked.
            const bool zarazeni = (hodnota(a.Mesic_zarazeni) == m && hodnota(a.Rok_zarazeni) == z.rok)
                                  || (odpisy::meli_jsme_ho(a, z.rok, m) && std::fabs(zmena_hodnoty(a, m)) > 0.001);
            const bool vyrazeni = hodnota(a.Mesic_vyrazeni) == m;
            // Every row of a code books every event of that code: an entry code or a retirement
            // code that is also the accounting group would book the entry price on the
            // depreciation's accounts and the depreciation on the entry's.
            const auto spolecny = [&](int kod, const char *udalost) {
                v.nenalezene << QStringLiteral("IČ %1: kód %2 je kódem %3 i účetní skupinou, %3 a odpis potřebují "
                                               "v předpisu každý své řádky.")
                                    .arg(inv)
                                    .arg(kod)
                                    .arg(QString::fromUtf8(udalost));
            };
            if (std::fabs(odpis) > 0.001 || zarazeni || vyrazeni) {
                if (kodZarazeni == skupina && (zarazeni || std::fabs(odpis) > 0.001))
                    spolecny(kodZarazeni, "zařazení");
                if (vyrazeni && int(hodnota(a.Kod_vyrazeni)) == skupina)
                    spolecny(skupina, "vyřazení");
            }
            // An entry books the whole price and rules out the price change. Without the else, an
            // asset entered in July would have its price booked twice, as June holds 0.
            if (hodnota(a.Mesic_zarazeni) == m && hodnota(a.Rok_zarazeni) == z.rok) {
                if (!uctujeme_polozku_HIM(seznam, predpis, a, {'1', kodZarazeni, inv, 0, vstupni_cena(a, z.rok, m), 0}))
                    nenalezen(kodZarazeni);
            } else if (odpisy::meli_jsme_ho(a, z.rok, m) && std::fabs(zmena_hodnoty(a, m)) > 0.001) {
                if (!uctujeme_polozku_HIM(seznam, predpis, a, {'1', kodZarazeni, inv, 0, zmena_hodnoty(a, m), 0}))
                    nenalezen(kodZarazeni);
            }
            if (hodnota(a.Mesic_vyrazeni) == m) {
                const int kod = int(hodnota(a.Kod_vyrazeni));
                if (!uctujeme_polozku_HIM(seznam, predpis, a,
                                          {'2', kod, inv, 0, cena_pri_vyrazeni(a, z.rok, m), zustatkova_cena(a, z.rok, m)}))
                    nenalezen(kod);
            }
            const int stroj = z.strojDoKalkulaci ? int(hodnota(a.Stroj)) : 0;
            // The number is left empty, so assets with the same accounts and machine add up to one
            // line. The booking call has to stand first in the condition, because it must run for
            // every asset, while a missing code is reported only when there is an amount to book.
            if (!uctujeme_polozku_HIM(seznam, predpis, a, {'3', skupina, QString(), stroj, odpis, 0})
                && std::fabs(odpis) > 0.001)
                nenalezen(skupina);
            // Stopping here leaves the journal untouched, as nothing has been posted yet.
            if (prubeh.krok && !prubeh.krok(++hotovo, celkem))
                return konec(Konec::Preruseno, {}, v);
        }
    }
    if (!v.nenalezene.isEmpty())
        return konec(Konec::ChybiKody, QStringLiteral("Nelze pokračovat v účtování, doplňte kódy pro zúčtování."), v);
    v.nenalezene << QStringLiteral("Všechny kódy byly nalezeny.");

    // 7. From here to the commit the journal is ours alone.
    db::Database ucet(z.dirUcetnictvi);
    // The lock is declared before the transaction and so outlives it, since locals are destroyed
    // in reverse order.
    std::unique_ptr<db::ExclusiveLock> zamek;
    try {
        zamek = std::make_unique<db::ExclusiveLock>(ucet, ledger::tabulkaUctovano());
    } catch (const db::Error &e) {
        qWarning() << "zúčtování HIM:" << e.message();
        return konec(Konec::Pouzivano, QStringLiteral("Učetnictví je používáno - NELZE pokračovat."), v);
    }
    // The month may have been closed between the first check and the lock, so the control record
    // is read once more.
    const io::Result<ledger::RidUcet> znovu = ledger::cti_ridici_soubor(z.dirUcetnictvi);
    if (!znovu)
        return io::Result<Vysledek>::failure(znovu.error());
    if (znovu->jeUzavreno(z.mesic))
        return konec(Konec::Uzavreno, zpravaUzavreno(z.mesic, z.rok), v);

    // What this program posted into the month before comes back with the opposite sign.
    db::Query zpet = ucet.query(QStringLiteral(
        "SELECT Su, Au, St, Vykon, Kalk_jed, Kcs_MD, Kcs_Dal, Puvod, Davka FROM Uctovano "
        "WHERE Rok_zuctovani = ?1 AND Mesic_zuctovani = ?2 ORDER BY Davka, Pocitadlo"));
    zpet.bindInteger(1, z.rok);
    zpet.bindInteger(2, z.mesic);
    int davka = 0;
    while (zpet.next()) {
        // Taken before the filter below, because the new batch number has to pass those of other
        // programs' rows in the month too. A month without rows gives batch 1.
        davka = std::max(davka, int(zpet.integer(8)));
        const QString puvod = zpet.text(7);
        if (!puvod.toUpper().contains(QLatin1String("HIM")))
            continue;
        // Counts on the form written at the end of this function: "HIM 1 " and then the number, so
        // the kind is at 4 and the number starts at 6. Depreciation rows carry "HIM 3" without a
        // number.
        const QChar druh = puvod.size() > 4 ? puvod.at(4) : QChar();
        const bool sCislem = druh == u'1' || druh == u'2';
        const QString inv = sCislem ? puvod.mid(6, 20).trimmed() : QString();
        // The same widths as in castPredpisu, so that an old row falls on the key of the new
        // amount.
        const QString cast = cislice(int(zpet.integer(0)), 3) + cislice(int(zpet.integer(1)), 3)
                             + cislice(int(zpet.integer(2)), 2) + cislice(int(zpet.integer(3)), 3);
        const char d = sCislem ? char(druh.unicode()) : '3';
        const double md = zpet.number(5), dal = zpet.number(6);
        // All earlier batches of the month are taken back, not just the last: 1000 and then 200
        // posted before, against 1200 wanted now, leave 0.
        if (std::fabs(md) > 0.001)
            seznam.zarad_do_listboxu(d, inv, cast, int(zpet.integer(4)), -md, 0);
        if (std::fabs(dal) > 0.001)
            seznam.zarad_do_listboxu(d, inv, cast, int(zpet.integer(4)), 0, -dal);
    }
    v.davka = davka + 1;

    // 8. The differences, all or none.
    db::Transaction t(ucet);
    ledger::PripojovaniDoDeniku pripoj(ucet);
    const QDateTime zapsano = io::Clock::now();
    int radek = 0;
    for (const auto &[klic, castky] : seznam.radky()) {
        const QString k = QString::fromStdString(klic);
        const QString inv = k.mid(1, 20).trimmed();
        ledger::UcetniZaznam zaznam;
        zaznam.Mesic_zuctovani = z.mesic;
        zaznam.Rok_zuctovani = z.rok;
        zaznam.Davka = v.davka;
        zaznam.Datum_Zuctovani = v.datum;
        zaznam.Doklad = z.doklad;
        // In the key the accounts start at 21, 24, 27 and 29 and the machine at 32, after the kind
        // at 0 and the number at 1 to 20.
        zaznam.Su = k.mid(21, 3).toInt();
        zaznam.Au = k.mid(24, 3).toInt();
        zaznam.St = k.mid(27, 2).toInt();
        zaznam.Vykon = k.mid(29, 3).toInt();
        zaznam.Kalk_jed = k.mid(32, 6).toInt();
        switch (k.at(0).unicode()) {
        case '1':
            zaznam.Text = QStringLiteral("zařazení (IČ: %1)").arg(inv).left(30);
            zaznam.Puvod = (QStringLiteral("HIM 1 ") + doplnText(inv, 20)).left(21);
            break;
        case '2':
            zaznam.Text = QStringLiteral("vyřazení (IČ: %1)").arg(inv).left(30);
            zaznam.Puvod = (QStringLiteral("HIM 2 ") + doplnText(inv, 20)).left(21);
            break;
        default:
            zaznam.Text = QStringLiteral("měsíční odpis");
            zaznam.Puvod = QStringLiteral("HIM 3");
        }
        zaznam.Datum_Zapisu = zapsano;
        // The debit row first, then the credit row.
        for (const bool md : {true, false}) {
            const double castka = md ? castky.md : castky.dal;
            // A line whose reversal cancelled the new amount is skipped, which leaves just the
            // differences.
            if (std::fabs(castka) <= 0.001)
                continue;
            // A fresh copy for each side keeps the debit amount out of the credit row.
            ledger::UcetniZaznam r = zaznam;
            (md ? r.Kcs_MD : r.Kcs_Dal) = castka;
            r.Kcs = castka;
            v.pocitadla.push_back(pripoj.pripoj(r));
            if (prubeh.poRadku)
                prubeh.poRadku(++radek);
        }
    }
    // The poRadku callback has reported rows before this point, but they stand only once the
    // commit succeeds.
    t.commit();
    return v;
}

} // namespace assets::zuctovani
