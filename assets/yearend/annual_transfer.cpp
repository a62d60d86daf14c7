/*
 * Carries assets from a closing year into the next one. rocni_prevod walks the source rows and
 * passes each through preved_majetek or preved_polozku, which compute the new record without
 * touching a database, and writes what they return. For an asset, the accounting side is worked
 * out first in preved_ucetni_hodnoty, because the tax side may take its yearly amount from there.
 * Him and Dhim are converted row by row; the remaining files are copied afterwards.
 */
#include "assets/yearend/annual_transfer.h"

#include "assets/odpisy/odpisy.h"
#include "assets/tables/tables.h"
#include "ledger/yearend/agenda_transfer.h"
#include "platform/io/paths.h"

#include <QtDebug>

#include <cmath>

namespace assets::prevod {

namespace {

// Amounts are sums of doubles, so anything under a thousandth counts as zero.
bool skoroNula(double x) { return std::fabs(x) < 0.001; }
double R(double x) { return double(odpisy::R(x)); }
double h(const Udaj &u) { return hodnota(u); }
Udaj nenulove(double x) { return skoroNula(x) ? Udaj() : Udaj(x); }

// The coefficient of the following years, or after an increase of the price; 0 without a group.
int koeficient(int skupina, bool zvysena)
{
    const odpisy::DanovaSkupina *g = odpisy::danovaSkupina(skupina);
    return g ? (zvysena ? g->k3 : g->k2) : 0;
}

// The accounting result for the new year. maRocni tells a computed yearly amount from one never
// set, since rocni is 0 in both the untouched and a zero case; odpis uses indexes 1 to 12 and
// leaves 0 unused.
struct Ucetni {
    double procento = 0, opravky = 0, rocni = 0;
    bool maRocni = false;
    std::array<double, 13> odpis{};
};

// Adds the twelve months of the closing year to the earlier depreciation to get the total at its
// end, then plans the new months by the chosen option. The price is the one of December, vst[12].
Ucetni preved_ucetni_hodnoty(const Majetek &m, UcetniOdpisy volba)
{
    Ucetni u;
    for (int k = 1; k <= 12; ++k)
        u.odpis[size_t(k)] = h(m.odpis[size_t(k)]);
    const double stare = h(m.Ucetni_procento);
    u.opravky = h(m.Opravky_ucetni_11);
    for (int k = 1; k <= 12; ++k)
        u.opravky += u.odpis[size_t(k)];
    const double E = h(m.vst[12]), A = u.opravky;
    if (volba == UcetniOdpisy::Prevzit) {
        u.procento = stare;
        if (skoroNula(stare) || skoroNula(E - A)) {
            u.odpis.fill(0);
            return u;
        }
        // The months taken over go on until the rest is used up; the month reaching it takes it.
        double C = E - A;
        // With 250 left and months of 100, the first two stay, the third becomes 50 and the rest
        // 0.
        for (int k = 1; k <= 12; ++k) {
            if (C > u.odpis[size_t(k)]) {
                C -= u.odpis[size_t(k)];
                continue;
            }
            u.odpis[size_t(k)] = C;
            for (int j = k + 1; j <= 12; ++j)
                u.odpis[size_t(j)] = 0;
            break;
        }
        return u;
    }
    u.procento = volba == UcetniOdpisy::ZmenitProcento ? nove_procento(stare) : stare;
    const double Rz = h(m.zbytkova_hodnota);
    u.odpis.fill(0);
    // The new rate stays in the result even when nothing is left to write off above the residual
    // value; only the months are 0.
    if (skoroNula(stare) || skoroNula(E - A - Rz))
        return u;
    double Y = 0, M = 0;
    if (!skoroNula(h(m.Danove_procento)) || !skoroNula(E - A)) {
        // M is taken before Y is limited to the rest, so an asset near its end keeps its full
        // monthly pace and finishes early: with Y 12000, M 1000 and 5000 left, five months get
        // 1000 and the others nothing.
        Y = R((E - Rz) / 100 * u.procento);
        M = R(Y / 12);
        if (Y > E - A - Rz)
            Y = E - A - Rz;
        u.rocni = Y;
        u.maRocni = true;
    }
    if (!skoroNula(u.procento) && M < 1)
        M = 1;
    // L is what is still to be written off, S what the months have received. The month that
    // reaches the end takes L and sets both L and M to 0, so neither branch applies again and
    // later months stay 0.
    double L = E - A - Rz, S = 0;
    int posledni = 0;
    for (int k = 1; k <= 12; ++k) {
        if (L > M && !skoroNula(L - M)) {
            u.odpis[size_t(k)] = M;
            L -= M;
            S += M;
            posledni = k;
        } else if ((L < M || skoroNula(L - M)) && !skoroNula(M)) {
            u.odpis[size_t(k)] = L;
            S += L;
            L = 0;
            M = 0;
            posledni = k;
        }
    }
    // The last month used absorbs the rounding difference: with Y 20000 and M 1667, twelve months
    // make 20004, so December ends at 1663.
    if (posledni)
        u.odpis[size_t(posledni)] += Y - S;
    return u;
}

} // namespace

// Rates are matched within 0.001 because they are doubles: 20 gives 40, while 15 comes back as 15.
// No rate on the right also stands on the left, so a second call changes nothing more.
double nove_procento(double stare)
{
    const std::pair<double, double> sazby[] = {{20, 40},     {14.2, 28.6}, {11, 22.25}, {5.5, 10.5},
                                               {2.15, 5.15}, {1.4, 3.4},   {1.02, 2.02}};
    for (const auto &[od, na] : sazby)
        if (std::fabs(stare - od) < 0.001)
            return na;
    return stare;
}

// Computes accounting, then tax values, and fills a fresh record from them. rok is the closing
// year, against which the year of acquisition is compared.
std::optional<Majetek> preved_majetek(const Majetek &s, int rok, UcetniOdpisy volba)
{
    if (h(s.Mesic_vyrazeni) != 0)
        return std::nullopt;
    const Ucetni u = preved_ucetni_hodnoty(s, volba);
    // Tax values.
    const double P = h(s.Vstupni_cena_danova_11) + h(s.Povyseni);
    // D is the tax depreciation before the closing year's amount. The branches below that still
    // write off add that amount to D before measuring what remains of P.
    double D = h(s.Opravky_danove_11), procento = h(s.Danove_procento), rocni = h(s.Rocni_danovy_odpis);
    const int skupina = int(h(s.Danova_skupina));
    int ktery = int(h(s.Ktery_rok));
    // Nothing left to write off, or neither a rate nor a group: the new year has no tax rate and
    // no tax amount, and D stays as it was.
    if (skoroNula(P - D) || (procento < 0.001 && skupina == 0)) {
        procento = 0;
        rocni = 0;
    } else if (skupina == 0 && std::fabs(procento - 99) < 0.001) {
        // Tax equals accounting: the year's accounting amount, or the months' sum when there is none.
        D += rocni;
        rocni = u.maRocni ? u.rocni : [&u] {
            double s = 0;
            for (int k = 1; k <= 12; ++k)
                s += u.odpis[size_t(k)];
            return s;
        }();
        if (rocni > P - D)
            rocni = P - D;
    } else {
        // Only an asset acquired in the closing year leaves its first-year rate: with P 100000, a
        // rate of 20 becomes 40 and 40000 goes into R.
        if (h(s.Rok_zarazeni) == rok)
            procento = nove_procento(procento);
        D += rocni;
        rocni = R(P * procento / 100);
        if (skoroNula(P - D)) {
            procento = 0;
            rocni = 0;
        } else {
            // A nonzero Ktery_rok replaces the percentage result by a declining one. With a
            // coefficient of 6 and ktery going from 1 to 2, delitel is 6 - 2 + 1 = 5, so 80000
            // left gives 2 * 80000 / 5 = 32000.
            if (ktery != 0) {
                ++ktery;
                const bool zvysena = h(s.Rok_zvyseni_vstupni_ceny) != 0 || (!skoroNula(h(s.Povyseni)) && h(s.Rok_zarazeni) != rok);
                double delitel = koeficient(skupina, zvysena) - ktery + 1;
                // Past the group's period the year takes what is left, never a division by zero.
                if (delitel < 1.5)
                    delitel = 2;
                rocni = R(R(2 * (P - D) / delitel));
            }
            if (rocni > P - D)
                rocni = P - D;
        }
    }
    // Starts empty instead of copying s, so unlisted fields are not carried over. Povyseni is one
    // of them: P already contains it, and a copy would count it again next year.
    Majetek n;
    n.Inv_cislo = s.Inv_cislo;
    n.Nazev = s.Nazev;
    n.zbytkova_hodnota = s.zbytkova_hodnota;
    n.Mesic_zarazeni = s.Mesic_zarazeni;
    n.Rok_zarazeni = s.Rok_zarazeni;
    n.Kod_zarazeni = s.Kod_zarazeni;
    n.maj_ucet_su = s.maj_ucet_su;
    n.maj_ucet_au = s.maj_ucet_au;
    n.Ucetni_skupina = s.Ucetni_skupina;
    n.Odpisova_skupina = s.Odpisova_skupina;
    n.Skp = s.Skp;
    n.CZ_C = s.CZ_C;
    n.Danova_skupina = s.Danova_skupina;
    n.radek = s.radek;
    for (Udaj Majetek::*p : {&Majetek::Stredisko, &Majetek::Vykon, &Majetek::Mistnost, &Majetek::Stroj})
        if (h(s.*p) != 0)
            n.*p = s.*p;
    // The December price opens the new year and stands in all of its months.
    n.Vstupni_cena_ucetni_11 = h(s.vst[12]);
    for (int k = 1; k <= 12; ++k) {
        n.vst[size_t(k)] = h(s.vst[12]);
        n.odpis[size_t(k)] = u.odpis[size_t(k)];
    }
    n.Opravky_ucetni_11 = nenulove(u.opravky);
    n.Ucetni_procento = nenulove(u.procento);
    n.Vstupni_cena_danova_11 = nenulove(P);
    n.Opravky_danove_11 = nenulove(D);
    n.Danove_procento = nenulove(procento);
    n.Rocni_danovy_odpis = nenulove(rocni);
    if (ktery != 0)
        n.Ktery_rok = ktery;
    // An increase on an asset from an earlier year records the closing year, which makes zvysena
    // true in later transfers; otherwise a year already recorded is kept.
    if (h(s.Povyseni) != 0 && h(s.Rok_zarazeni) < rok)
        n.Rok_zvyseni_vstupni_ceny = rok;
    else if (h(s.Rok_zvyseni_vstupni_ceny) != 0)
        n.Rok_zvyseni_vstupni_ceny = s.Rok_zvyseni_vstupni_ceny;
    return n;
}

std::optional<PolozkaDdm> preved_polozku(const PolozkaDdm &s)
{
    if (s.Kusy == 0)
        return std::nullopt;
    PolozkaDdm n = s;
    n.Pocitadlo = 0;
    return n;
}

// The target folder is settled before a database is opened, so a failure there returns at once.
// Each message is both collected for the result and passed to the caller's callback, if there is
// one.
io::Result<QStringList> rocni_prevod(const Zadani &z, const Prubeh &prubeh)
{
    const io::Result<QString> slozka = ledger::yearend::slozkaAgendyDalsihoRoku(z.slozkaFirmy, QStringLiteral("Inv_maj"));
    if (!slozka)
        return io::Result<QStringList>::failure(slozka.error());
    QStringList radky;
    auto pis = [&](const QString &r) {
        radky << r;
        if (prubeh.radek)
            prubeh.radek(r);
    };
    const QString stara = io::resolvePath(io::joinPath(z.slozkaFirmy, QStringLiteral("Inv_maj")));
    const QString nova = slozka.value();
    db::Database zdroj(stara), cil(nova);
    struct Tabulka {
        QString nazev, hlaseni;
        db::TableDef def;
    };
    const Tabulka tabulky[] = {{QStringLiteral("Him"), QStringLiteral("HIM"), tabulky::him()},
                               {QStringLiteral("Dhim"), QStringLiteral("DHIM"), tabulky::dhim()}};
    for (const Tabulka &t : tabulky) {
        // A table already in the new year is reported and left as it is, so a repeated run does
        // not overwrite work done there.
        if (cil.tableExists(t.nazev)) {
            pis(t.hlaseni + QStringLiteral(" již existuje."));
            continue;
        }
        pis(QStringLiteral("Převádím %1...").arg(t.hlaseni));
        // Rows go to the work name in prace, not to the final table name. Both sources are read by
        // Pocitadlo, so the new rows are inserted in the old order.
        ledger::yearend::preved_tabulku(cil, t.def, [&](const QString &prace) {
            if (t.nazev == QLatin1String("Him")) {
                db::Query q = zdroj.query(QStringLiteral("SELECT * FROM Him ORDER BY Pocitadlo"));
                while (q.next())
                    if (std::optional<Majetek> n = preved_majetek(majetekZeZaznamu(q.record()), z.rok, z.volba))
                        vlozMajetek(cil, prace, *n);
            } else {
                db::Inserter<PolozkaDdm> vloz(dhimPole(), cil, prace);
                for (const PolozkaDdm &p : dhimPole().select(zdroj, QStringLiteral("SELECT * FROM Dhim ORDER BY Pocitadlo")))
                    if (std::optional<PolozkaDdm> n = preved_polozku(p))
                        vloz.insert(*n);
            }
        }, prubeh.predPrejmenovanim);
        pis(QStringLiteral("%1 byl převeden.").arg(t.hlaseni));
    }
    pis(QStringLiteral("Kopíruji ostatní soubory...."));
    // Without a callback the copy is told to go on each time; with one, the callback's answer is
    // passed back.
    const ledger::yearend::VysledekKopie kopie = ledger::yearend::kopiruj_chybejici(
        stara, nova,
        {{QStringLiteral("rid_HIM.idx"), false, {}}, {QStringLiteral("pred_him"), true, {}},
         {QStringLiteral("Mistnost"), true, {}}, {QStringLiteral("Osoby"), true, {}}, {QStringLiteral("Skupiny"), true, {}}},
        [&](int hotovo, int celkem, const QString &) { return !prubeh.kopie || prubeh.kopie(hotovo, celkem); });
    // A file that could not be copied is logged and does not turn the result into a failure; the
    // closing lines are built from the same copy result.
    for (const QString &chyba : kopie.chyby)
        qWarning() << "roční převod majetku:" << chyba;
    for (const QString &r : ledger::yearend::zaverPrevodu(kopie))
        pis(r);
    return radky;
}

} // namespace assets::prevod
