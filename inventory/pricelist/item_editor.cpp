/*
 * Recalculates an item's stock value and its three sale-price levels after one entry changes,
 * checks the item and saves it. Each po_ function starts from the entry just changed and derives
 * the dependent ones in a Kalkulace, where an empty number is distinct from zero. z_polozky and
 * do_polozky convert between that and the stored record. Before saving, kontrola_ulozeni gives the
 * first reason for refusal together with the box to return to, and uloz_polozku then writes in one
 * transaction.
 */
#include "inventory/pricelist/item_editor.h"

#include "framework/base/numbers.h"
#include "inventory/data/rounding.h"

#include <cmath>

namespace inventory {

namespace {

long double hodnota(const Cislo &c)
{
    return c.value_or(0);
}

bool nenulove(const Cislo &c)
{
    // An empty number and a magnitude up to 0.001 both count as not filled in.
    return c && std::fabs(*c) > 0.001L;
}

// VAT from a price with VAT, rounded up to tenths.
long double dph_z_ceny_s_dph(long double g, long double v)
{
    // Adding 0.9999 before cutting raises a started tenth to the next one but leaves an exact
    // tenth alone. For a price of 100 at 21 %, 100 * 21 / 121 is about 17.355, in tenths 173.55,
    // plus 0.9999 is 174.55, cut to 174, so the VAT is 17.4.
    return std::trunc(g * v / (v + 100) * 10 + 0.9999L) / 10;
}

void dopocitej(Uroven &u, long double n, const Cislo &v)
{
    // Sets the price without VAT and what follows from it. The markup and its percent are left to
    // the caller, since it depends on the changed entry which of them is derived.
    u.n = n;
    u.d = procento_kc(n, hodnota(v));
    u.g = n + *u.d;
}

void hodnota_zasoby(Kalkulace &k)
{
    k.kc = na_halere(hodnota(k.q) * hodnota(k.s));
}

} // namespace

io::Result<Cislo> cislo_boxu(const QString &text)
{
    // An empty box is a valid entry and gives an empty number, not 0 and not an error.
    if (text.trimmed().isEmpty())
        return Cislo{};
    if (!framework::platne_cislo(text))
        return io::Result<Cislo>::failure(QStringLiteral("\"") + text + QStringLiteral("\" není platné číslo."));
    return Cislo{static_cast<long double>(framework::na_realne_cislo(text))};
}

QString text_boxu(const Cislo &c)
{
    return c ? framework::desetinny_text(double(*c)) : QString();
}

void po_mnozstvi(Kalkulace &k)
{
    hodnota_zasoby(k);
}

void po_skladove_cene(Kalkulace &k, bool nova)
{
    hodnota_zasoby(k);
    const long double zaklad = hodnota(k.s);
    for (Uroven &u : k.u) {
        if (nova) {
            // A new item: only levels driven by a markup percent follow.
            if (!nenulove(u.p))
                continue;
            // An empty stock price gives a markup and a price of 0, so clearing the box also
            // clears amounts worked out earlier.
            const long double m = k.s ? procento_kc(zaklad, *u.p) : 0;
            u.m = m;
            dopocitej(u, k.s ? zaklad + m : 0, k.v);
        } else {
            // A level with nothing filled in stays empty instead of acquiring a price from the
            // stock price.
            if (!je_sloupec(u))
                continue;
            if (u.p) {
                u.m = procento_kc(zaklad, *u.p);
                dopocitej(u, zaklad + *u.m, k.v);
            } else {
                // The price stays; the markup absorbs the change, unrounded.
                const long double n = hodnota(u.n);
                // With a price of 150, a stock price rising from 100 to 110 lowers the markup from
                // 50 to 40.
                u.m = n - zaklad;
                dopocitej(u, n, k.v);
            }
        }
    }
}

void po_procentu_dph(Kalkulace &k)
{
    // The price without VAT is the fixed point here: VAT and the price with VAT follow the new
    // percent, and levels without a price are skipped.
    for (Uroven &u : k.u)
        if (u.n)
            dopocitej(u, *u.n, k.v);
}

void po_prirazce_procentem(Kalkulace &k, int uroven)
{
    // The level is an index from 0 to 2 here, unlike je_zadan_sloupec, which counts from 1.
    Uroven &u = k.u[std::size_t(uroven)];
    u.m = procento_kc(hodnota(k.s), hodnota(u.p));
    dopocitej(u, hodnota(k.s) + *u.m, k.v);
}

void po_prirazce_kc(Kalkulace &k, int uroven)
{
    Uroven &u = k.u[std::size_t(uroven)];
    dopocitej(u, hodnota(u.m) + hodnota(k.s), k.v);
}

void po_cene_bez_dph(Kalkulace &k, int uroven)
{
    Uroven &u = k.u[std::size_t(uroven)];
    const long double n = hodnota(u.n);
    // The markup is what remains above the stock price, and it is negative when the item sells
    // below it.
    u.m = na_halere(n - hodnota(k.s));
    dopocitej(u, n, k.v);
}

void po_cene_s_dph(Kalkulace &k, int uroven)
{
    Uroven &u = k.u[std::size_t(uroven)];
    const long double g = hodnota(u.g);
    // Calculated backwards without dopocitej, which would recompute the price with VAT from the
    // rounded parts and could alter the figure just entered. A price of 100 at 21 % gives VAT 17.4
    // and 82.6 without VAT, and the two still add up to 100.
    u.d = dph_z_ceny_s_dph(g, hodnota(k.v));
    u.n = g - *u.d;
    u.m = na_halere(*u.n - hodnota(k.s));
}

bool je_sloupec(const Uroven &u)
{
    return nenulove(u.p) || nenulove(u.m) || nenulove(u.n) || nenulove(u.d) || nenulove(u.g);
}

void dohledej_procenta(Kalkulace &k, const MaterialovaSkupina &s)
{
    const std::pair<double, Cislo *> pole[] = {
        {s.proc_dph, &k.v}, {s.proc_skl_A, &k.u[0].p}, {s.proc_skl_B, &k.u[1].p}, {s.proc_skl_C, &k.u[2].p}};
    // A percent the group leaves at zero does not overwrite the one already entered.
    for (const auto &[hodnotaSkupiny, cil] : pole)
        if (std::fabs(hodnotaSkupiny) > 0.001)
            *cil = hodnotaSkupiny;
}

void vynulovat(Kalkulace &k)
{
    // Quantity, stock price and total value are kept; just the VAT percent and the three levels
    // are emptied.
    k.v.reset();
    k.u = {};
}

Kalkulace z_polozky(const PolozkaCeniku &p)
{
    Kalkulace k;
    // The record has plain numbers, so every entry is present after loading, a stored zero
    // included. Entries are empty just when they were reset or never filled.
    k.q = p.mnozstvi;
    k.s = p.cena_skladova;
    k.kc = p.Kcs_celkem;
    k.v = p.proc_DPH;
    k.u[0] = {p.proc_skl_prir_A, p.skladova_prirazka_A, p.prodejni_cena_bez_DPH_A, p.DPH_A, p.prodejni_cena_s_DPH_A};
    k.u[1] = {p.proc_skl_prir_B, p.skladova_prirazka_B, p.prodejni_cena_bez_DPH_B, p.DPH_B, p.prodejni_cena_s_DPH_B};
    k.u[2] = {p.proc_skl_prir_C, p.skladova_prirazka_C, p.prodejni_cena_bez_DPH_C, p.DPH_C, p.prodejni_cena_s_DPH_C};
    return k;
}

void do_polozky(const Kalkulace &k, PolozkaCeniku &p)
{
    // The record cannot hold an empty number, so it is stored as 0.
    const auto d = [](const Cislo &c) { return double(hodnota(c)); };
    p.mnozstvi = d(k.q);
    p.cena_skladova = d(k.s);
    p.Kcs_celkem = d(k.kc);
    p.proc_DPH = d(k.v);
    // The pointers in each row must keep the order p, m, n, d, g used by hodnoty below, because
    // values are matched by position.
    const std::array<std::array<double *, 5>, 3> urovne{
        {{&p.proc_skl_prir_A, &p.skladova_prirazka_A, &p.prodejni_cena_bez_DPH_A, &p.DPH_A, &p.prodejni_cena_s_DPH_A},
         {&p.proc_skl_prir_B, &p.skladova_prirazka_B, &p.prodejni_cena_bez_DPH_B, &p.DPH_B, &p.prodejni_cena_s_DPH_B},
         {&p.proc_skl_prir_C, &p.skladova_prirazka_C, &p.prodejni_cena_bez_DPH_C, &p.DPH_C, &p.prodejni_cena_s_DPH_C}}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Uroven &u = k.u[i];
        const Cislo hodnoty[] = {u.p, u.m, u.n, u.d, u.g};
        for (std::size_t j = 0; j < 5; ++j)
            *urovne[i][j] = d(hodnoty[j]);
    }
}

std::optional<MaterialovaSkupina> skupina_podle_cisla(db::Database &zasoby, int skupina)
{
    // If several groups share a number, the ordering makes the one with the lowest Pocitadlo win.
    const auto r = skupiny().select(zasoby, QStringLiteral("SELECT * FROM Skupiny WHERE Skupina = :s ORDER BY Skupina, Pocitadlo"),
                                    {{QStringLiteral("s"), skupina}});
    if (r.empty())
        return std::nullopt;
    return r.front();
}

QString materialova_skupina_slovy(db::Database &zasoby, const QString &skupina)
{
    bool ok = false;
    const int cislo = skupina.trimmed().toInt(&ok);
    // Text that is not a whole number gives an empty name, the same as an unknown group, and
    // kontrola_ulozeni refuses an empty name.
    if (!ok)
        return {};
    const std::optional<MaterialovaSkupina> s = skupina_podle_cisla(zasoby, cislo);
    return s ? s->Nazev : QString();
}

bool chybny_znak(const QString &text)
{
    return text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\''));
}

bool dobre_procento_dph(const Cislo &v, double sazba1, double sazba2)
{
    // An empty percent passes, and so does zero, besides the two given rates.
    if (!v)
        return true;
    const long double x = *v;
    return std::fabs(x) < 0.001L || std::fabs(x - sazba1) < 0.001L || std::fabs(x - sazba2) < 0.001L;
}

QString zprava_procento_dph(double sazba1, double sazba2)
{
    return QStringLiteral("Chybně zadané procento DPH - nelze pokračovat.\r\n\r\nPodle parametrů účetnictvi je povoleno zadat\r\n")
         + framework::desetinny_text(sazba1) + QStringLiteral("% nebo ") + framework::desetinny_text(sazba2)
         + QStringLiteral("%.");
}

QString zprava_existuje()
{
    return QStringLiteral("Položka už v ceníku existuje.");
}

QString zprava_nomenklatura()
{
    const QString mezery(15, QLatin1Char(' '));
    return QStringLiteral("Nomenklatura nesmí obsahovat znaky:\r\n\r\n") + mezery + QStringLiteral(" - uvozovky   (\")\r\n")
         + mezery + QStringLiteral(" - apostrof     (').");
}

std::optional<Odmitnuti> kontrola_ulozeni(const QString &nazevSkupiny, const PolozkaCeniku &p, const Cislo &s,
                                          bool nulovaCena, const Cislo &v, double sazba1, double sazba2,
                                          const std::function<bool()> &existuje)
{
    // The order of the checks decides which message the user sees when several things are wrong.
    // The check for an existing item comes after the tests of the group and the nomenclature, so
    // it runs with those already filled in.
    if (nazevSkupiny.isEmpty())
        return Odmitnuti{QStringLiteral("Chybná materiálová skupina."), BoxEditoru::Skupina};
    if (p.Nomenklatura.trimmed().isEmpty())
        return Odmitnuti{QStringLiteral("Nezadali jste nomenklaturu."), BoxEditoru::Nomenklatura};
    if (chybny_znak(p.Nomenklatura))
        return Odmitnuti{zprava_nomenklatura(), BoxEditoru::Nomenklatura};
    if (existuje && existuje())
        return Odmitnuti{zprava_existuje(), BoxEditoru::Sklad};
    // nulovaCena lifts this requirement, so an item can then be saved with a stock price of zero.
    if (!nulovaCena && !nenulove(s))
        return Odmitnuti{QStringLiteral("Nezadali jste jednotkovou skladovu cenu."), BoxEditoru::SkladovaCena};
    if (!dobre_procento_dph(v, sazba1, sazba2))
        return Odmitnuti{zprava_procento_dph(sazba1, sazba2), BoxEditoru::Dph};
    return std::nullopt;
}

bool polozka_uz_existuje(db::Database &zasoby, const PolozkaCeniku &p, const Klic &puvodni)
{
    // An item whose key has not changed would find its own row and be reported as a duplicate.
    if (Klic{p.sklad, p.mat_sk, p.Nomenklatura} == puvodni)
        return false;
    // The binary collation makes letter case count, so "ab1" and "AB1" are two different items.
    return zasoby
               .scalar(QStringLiteral("SELECT COUNT(*) FROM cenik WHERE sklad = :s AND mat_sk = :m"
                                      " AND nomenklatura = :n COLLATE BINARY"),
                       {{QStringLiteral("s"), p.sklad}, {QStringLiteral("m"), p.mat_sk}, {QStringLiteral("n"), p.Nomenklatura}})
               .toLongLong()
        > 0;
}

io::Result<qint64> uloz_polozku(db::Database &zasoby, const PolozkaCeniku &p, const Klic &puvodni)
{
    try {
        db::Transaction t(zasoby);
        // Repeated here although kontrola_ulozeni can ask the same, because another user may have
        // added the item since. Inside the transaction, the check and the write belong together.
        if (polozka_uz_existuje(zasoby, p, puvodni))
            return io::Result<qint64>::failure(zprava_existuje());
        qint64 klic = p.Pocitadlo;
        // Pocitadlo 0 marks a new item, and insert supplies its key. Otherwise the existing row is
        // rewritten, and a false result means that it is gone.
        if (klic == 0) {
            klic = cenik().insert(zasoby, p);
        } else if (!prepis_polozku(zasoby, p)) {
            return io::Result<qint64>::failure(QStringLiteral("Položku ceníku mezitím někdo vymazal."));
        }
        t.commit();
        return klic;
    } catch (const db::Error &e) {
        qWarning("cenik: %s", qPrintable(e.detail()));
        return io::Result<qint64>::failure(e.message());
    }
}

} // namespace inventory
