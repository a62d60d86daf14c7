/*
 * Turns the work table's rows into finished invoices in memory: rows are read and priced, grouped
 * by customer, taxed, rounded, numbered and, if wanted, turned into posting rows. Data goes one
 * way, from nacti_pracovni_tabulku into spocitej_faktury, which calls zauctuj once an invoice's
 * sums are final. The grouping relies on the reader's sort by customer, and the balance of the
 * posting relies on nepodporovane_sazby having found nothing for the same rows and rates. Posting
 * rows are only collected in the invoice here, not written to the journal.
 */
#include "invoicing/stock/stock_invoices.h"

#include "inventory/data/rounding.h"
#include "invoicing/data/provisional_journal.h"
#include "invoicing/invoice/invoice_archive.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"

#include <cmath>

namespace invoicing {

namespace {

// Serves percentages and amounts alike: it is smaller than a heller, yet absorbs the noise of
// summing doubles.
constexpr double kTolerance = 0.001;

bool rovno(double a, double b)
{
    return std::abs(a - b) <= kTolerance;
}

QString cislice(qint64 x, int sirka)
{
    return QStringLiteral("%1").arg(x, sirka, 10, QLatin1Char('0'));
}

QString sazba_text(double s)
{
    return QString::number(s, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// An empty bound never matches a group.
int mez(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : -1;
}

// Column of the recap for a rate: 0 zero, 1 basic, 2 first reduced; -1 none.
int sloupec_sazby(double procento, double sazba1, double sazba2)
{
    if (rovno(procento, 0))
        return 0;
    if (rovno(procento, sazba1))
        return 1;
    if (rovno(procento, sazba2))
        return 2;
    return -1;
}

struct RadekUctovani {
    QString ucet, text;
    double md = 0, dal = 0;
    bool cfa = false;
    bool pohledavka = false;
};

// Builds the double entry: revenue, VAT and the rounding difference as credit, the amount payable
// as debit. The sides meet because k_uhrade equals the recap's grand total plus the rounding
// difference, so the sums in f must be final before the call.
void zauctuj(SkladovaFaktura &f, const NastaveniBehu &n, qint64 doklad)
{
    const QString dph = cislice(n.ucet_dph, 3) + QLatin1Char('/');
    // Gives the layout that is cut up by position below: account 343 at 21 % becomes "343/021-00
    // 000".
    const auto ucetDph = [&](double s) { return dph + cislice(qRound64(s), 3) + QStringLiteral("-00 000"); };
    const RekapitulaceSkladova &r = f.rekapitulace;
    std::vector<RadekUctovani> radky;
    for (size_t i = 0; i < 3; ++i)
        radky.push_back({n.ucty.ucet[i], QStringLiteral("tržba mat.sk. ") + n.ucty.od[i], 0, f.trzby[i]});
    radky.push_back({n.ucty.ostatni, QStringLiteral("tržba mat.sk. ostatní"), 0, f.trzby[3]});
    radky.push_back({ucetDph(n.sazba1), QStringLiteral("DPH ") + sazba_text(n.sazba1) + QStringLiteral("% - fa skladová"),
                     0, r.dan[1], true});
    radky.push_back({ucetDph(n.sazba2), QStringLiteral("DPH ") + sazba_text(n.sazba2) + QStringLiteral("% - fa skladová"),
                     0, r.dan[2], true});
    radky.push_back({n.ucty.zaokrouhleni, QStringLiteral("fa skladová - zaokr.rozdíl"), 0, f.zaokrouhlovaci_rozdil, true});
    // The receivable account comes without its last part, so " 000" completes it; an empty one
    // stays empty and its row is skipped.
    radky.push_back({n.ucty.pohledavka.isEmpty() ? QString() : n.ucty.pohledavka + QStringLiteral(" 000"),
                     f.adresa.radky[0], f.k_uhrade, 0, true, true});

    const double cfa = f.cislo.toDouble();
    const QDateTime ted = io::Clock::now();
    bool dphZapsana = false;
    for (const RadekUctovani &u : radky) {
        if (u.ucet.isEmpty() || (std::abs(u.md) < kTolerance && std::abs(u.dal) < kTolerance))
            continue;
        ledger::UcetniZaznam z;
        z.Datum_Zuctovani = n.plneni;
        z.Doklad = qint32(doklad);
        z.Mesic_zuctovani = n.mesic;
        z.Rok_zuctovani = n.rok;
        z.Text = u.text;
        z.Puvod = puvodFakturySkladove();
        z.Datum_Zapisu = ted;
        // In "343/021-00 000" characters 0-2 give 343, 4-6 give 21 and 8-9 give 0; the last three
        // are stored only when they differ from "000".
        z.Su = u.ucet.mid(0, 3).toInt();
        z.Au = u.ucet.mid(4, 3).toInt();
        z.St = u.ucet.mid(8, 2).toInt();
        if (const QString v = u.ucet.mid(11, 3); !v.isEmpty() && v != QStringLiteral("000"))
            z.Vykon = v.toInt();
        z.Kcs_MD = u.md;
        z.Kcs_Dal = u.dal;
        z.Kcs = u.md != 0 ? u.md : u.dal;
        if (u.cfa)
            z.Cfa = cfa;
        if (u.pohledavka) {
            z.Dod_odb = f.odberatel;
            z.A1 = f.adresa.radky[0];
            z.A2 = f.adresa.radky[1];
            z.A3 = f.adresa.radky[2];
            z.A4 = f.adresa.radky[3];
            z.Datum_vystaveni = n.vystaveno;
            z.Datum_splatnosti = n.splatno;
        }
        // The VAT details go on the first row actually written, whichever account it has, so each
        // voucher carries them once.
        if (!dphZapsana && (r.dan[1] != 0 || r.dan[2] != 0)) {
            z.Datum_Zdanitelneho_plneni = n.plneni;
            if (r.dan[1] != 0) {
                z.DPH22_kod = 1;
                z.DPH22_Kcs = r.dan[1];
                z.DPH22_zaklad = r.zaklad[1];
            }
            if (r.dan[2] != 0) {
                z.DPH5_kod = 2;
                z.DPH5_Kcs = r.dan[2];
                z.DPH5_zaklad = r.zaklad[2];
            }
            z.DPH_Doklad = n.dph_doklad_faktura ? QString::number(std::abs(cfa), 'f', 0) : QString::number(doklad);
        }
        dphZapsana = true;
        f.zauctovani.push_back(z);
    }
}

} // namespace

// The customer must lead the sort, because spocitej_faktury starts a new invoice at each change of
// Odberatel. The column indexes follow the SELECT list.
std::vector<RadekSkladoveFaktury> nacti_pracovni_tabulku(db::Database &faktury, const QString &tabulka)
{
    std::vector<RadekSkladoveFaktury> radky;
    db::Query q = faktury.query(QStringLiteral("SELECT Pohyb_pocitadlo, Datum, Odberatel, Odb_misto, mat_sk, Nazev, MJ, "
                                               "mnozstvi, cena_bez_DPH, proc_DPH FROM ")
                                + tabulka
                                + QStringLiteral(" ORDER BY Odberatel, Odb_misto, Datum, Nazev COLLATE CZECH_CI, Pocitadlo"));
    while (q.next()) {
        RadekSkladoveFaktury r;
        r.pohyb = q.integer(0);
        r.datum = q.date(1);
        r.odberatel = int(q.integer(2));
        r.odb_misto = int(q.integer(3));
        r.mat_sk = int(q.integer(4));
        r.nazev = q.text(5);
        r.mj = q.text(6);
        r.mnozstvi = q.number(7);
        r.cena = q.number(8);
        r.procento = q.number(9);
        // Lines are rounded before any summing, so the recap adds up the line totals as stored: 3
        // × 1.234 is 3.702 and counts as 3.70.
        r.celkem = double(inventory::na_halere((long double)r.mnozstvi * r.cena));
        radky.push_back(r);
    }
    return radky;
}

// Works in tenths: a base of 100.13 at 21 % gives 210.273, plus 0.9999 is 211.2729, cut to 211, so
// 21.1. An exact 210 stays 210, as 0.9999 does not reach the next whole number.
double dan_z_pridane_hodnoty(double zaklad, double sazba)
{
    if (std::abs(zaklad) <= kTolerance || std::abs(sazba) <= kTolerance)
        return 0;
    // Rounded on the absolute value: a credit note's VAT mirrors the invoice's.
    const double d = std::trunc(sazba * std::abs(zaklad) / 10 + 0.9999) / 10;
    return zaklad < 0 ? -d : d;
}

double zaokrouhli_celkem(double celkem, Zaokrouhlit z)
{
    switch (z) {
    case Zaokrouhlit::NaDesetihalere:
        return double(inventory::nejblizsi((long double)celkem * 10) / 10);
    case Zaokrouhlit::NaKoruny:
        return double(inventory::nejblizsi(celkem));
    case Zaokrouhlit::Ne:
        break;
    }
    return celkem;
}

// Uses the same sloupec_sazby as the calculation, so a line that passes here has a recap column
// there. Name and rate go into one arg call, so "%3" inside an item's name is not taken for a
// placeholder.
QString nepodporovane_sazby(const std::vector<RadekSkladoveFaktury> &radky, double sazba1, double sazba2)
{
    QStringList chyby;
    for (const RadekSkladoveFaktury &r : radky)
        if (sloupec_sazby(r.procento, sazba1, sazba2) < 0)
            chyby << QStringLiteral("odběratel %1, %2: %3 %").arg(r.odberatel).arg(r.nazev, sazba_text(r.procento));
    if (chyby.isEmpty())
        return {};
    return QStringLiteral("Skladovou fakturaci nelze spustit: tyto položky mají sazbu DPH, kterou skladová faktura "
                          "neumí vyúčtovat:\n\n")
           + chyby.join(QLatin1Char('\n'));
}

BehFakturace spocitej_faktury(const std::vector<RadekSkladoveFaktury> &radky, const NastaveniBehu &n,
                              const std::function<AdresaOdberatele(int)> &adresa)
{
    BehFakturace beh;
    // Going through a number drops leading zeros, "0012" becoming "12"; empty or non-numeric text
    // starts from 0.
    QString cislo = QString::number(n.cislovat_od.trimmed().toLongLong());
    qint64 doklad = n.doklad.trimmed().toLongLong();
    std::array<int, 3> od{}, do_{};
    for (size_t i = 0; i < 3; ++i) {
        od[i] = mez(n.ucty.od[i]);
        do_[i] = mez(n.ucty.do_[i]);
    }
    // No increment here: the inner loop moves i past the customer's rows, at least one each time.
    // Rows of one customer that are not adjacent would make separate invoices.
    for (size_t i = 0; i < radky.size();) {
        SkladovaFaktura f;
        f.odberatel = radky[i].odberatel;
        f.cislo = cislo;
        if (adresa)
            f.adresa = adresa(f.odberatel);
        for (; i < radky.size() && radky[i].odberatel == f.odberatel; ++i) {
            const RadekSkladoveFaktury &r = radky[i];
            f.radky.push_back(r);
            // A line with an unmatched rate enters no recap column, yet its amount still counts as
            // revenue below.
            if (const int s = sloupec_sazby(r.procento, n.sazba1, n.sazba2); s >= 0)
                f.rekapitulace.zaklad[size_t(s)] += r.celkem;
            size_t rozsah = 3;
            // The first matching range wins: with 10-20 and 15-30, group 17 goes to the first.
            // Without a match the index stays 3, the other groups.
            for (size_t k = 0; k < 3; ++k)
                if (od[k] <= r.mat_sk && r.mat_sk <= do_[k]) {
                    rozsah = k;
                    break;
                }
            f.trzby[rozsah] += r.celkem;
        }
        RekapitulaceSkladova &rek = f.rekapitulace;
        rek.dan[1] = dan_z_pridane_hodnoty(rek.zaklad[1], n.sazba1);
        rek.dan[2] = dan_z_pridane_hodnoty(rek.zaklad[2], n.sazba2);
        for (size_t s = 0; s < 3; ++s) {
            rek.celkem[s] = rek.zaklad[s] + rek.dan[s];
            rek.zaklad[3] += rek.zaklad[s];
            rek.dan[3] += rek.dan[s];
            rek.celkem[3] += rek.celkem[s];
        }
        f.k_uhrade = zaokrouhli_celkem(rek.celkem[3], n.zaokrouhlit);
        // Payable minus computed: a total of 121.23 rounded to 121.2 gives -0.03, posted as a
        // negative credit.
        f.zaokrouhlovaci_rozdil = double(inventory::na_halere((long double)f.k_uhrade - rek.celkem[3]));
        if (n.uctovat) {
            zauctuj(f, n, doklad);
            ++doklad;
        }
        beh.faktury.push_back(std::move(f));
        cislo = zvysime_cislo_faktury(cislo, n.struktura);
    }
    // With no rows this is the starting number itself.
    beh.dalsi_cislo = cislo;
    return beh;
}

} // namespace invoicing
