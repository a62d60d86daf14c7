/*
 * Works out what one receipt or issue line does to a price-list item and books it as a movement
 * row plus an updated item. uloz_radek drives the rest: stav_radku turns the item's stored
 * quantity and value into a KonecnyStav, zaporny_stav judges the resulting quantity, veta_o_pohybu
 * builds the movement, and edituj_cenik changes the item in memory before prepis_polozku writes
 * it. The same KonecnyStav feeds both rows, so the balances recorded in the movement match those
 * stored on the item. The movement has to be built before the item is edited, because an issue is
 * priced at the item's old stock price.
 */
#include "inventory/movements/stock_update.h"

#include "inventory/data/rounding.h"
#include "inventory/data/stock_rules.h"
#include "inventory/pricelist/hub.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace inventory {

namespace {

// Rounds through decimal text; printing and parsing both follow the C locale, so they agree on the
// decimal mark and should be changed together. The buffer holds 63 characters, and anything longer
// would be cut before it is read back.
long double drz(long double x, int desetin)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*Lf", desetin, x);
    return std::strtold(text, nullptr);
}

bool nenulova(long double x)
{
    return std::fabs(x) > 0.001L;
}

// A nonzero percentage rebuilds the whole level from the stock price: at 100.00 with 20 % and 21 %
// VAT the markup is 20.00, the price 120.00, the VAT 25.20 and the total 145.20. Without a
// percentage, a set price stays fixed and only the markup follows the cost. With neither, the
// level is left untouched.
void uprav_uroven(double &procento, double &prirazka, double &bezDph, double &dph, double &sDph, long double cena,
                  double procentoDph)
{
    if (std::fabs(procento) > 0.001) {
        const long double m = procento_z(cena, procento);
        const long double n = cena + m;
        const long double d = procento_z(n, procentoDph);
        prirazka = double(m);
        bezDph = double(n);
        dph = double(d);
        sDph = double(n + d);
    } else if (std::fabs(bezDph) > 0.001) {
        prirazka = double(static_cast<long double>(bezDph) - cena);
    }
}

} // namespace

long double drz3(long double x)
{
    return drz(x, 3);
}

long double drz2(long double x)
{
    return drz(x, 2);
}

long double procento_z(long double zaklad, long double procento)
{
    return procento_kc(zaklad, procento);
}

KonecnyStav spocitej_konecny_stav(bool vydej, long double Q0, long double V0, long double q, long double c,
                                  std::optional<long double> T, int p)
{
    KonecnyStav s;
    if (p == 1 || vydej)
        T = drz2(q * c);
    // Recorded before the total falls back to 0, since an empty box and a typed zero give the same
    // s.T.
    s.celkemPrazdne = !T;
    s.T = T.value_or(0);
    if (vydej) {
        s.Q1 = drz3(Q0 - q);
        s.V1 = drz2(V0 - na_halere(q * c));
    } else {
        s.Q1 = drz3(Q0 + q);
        // An empty total adds quantity but no value.
        s.V1 = T ? drz2(V0 + na_halere(*T)) : V0;
    }
    // No value may stay on an item whose quantity has run out, so the line's total absorbs the
    // remainder. Issuing 300 pieces at 3.33 from a value of 1000.00 takes 999.00 and leaves 1.00;
    // the total becomes 1000.00 and the value 0. A receipt has the opposite sign: 2 pieces for
    // 25.00 onto -2 pieces worth -20.00 leave 5.00, so the total drops to 20.00.
    if (std::fabs(s.Q1) < kNulaMnozstvi && std::fabs(s.V1) > kNulaCastky) {
        s.T = drz2(vydej ? s.T + s.V1 : s.T - s.V1);
        s.V1 = 0;
        s.celkemPrazdne = false;
    }
    return s;
}

long double vysledna_cena(const KonecnyStav &s, double cenaPolozky)
{
    return std::fabs(s.Q1) > 0.001L ? na_halere(s.V1 / s.Q1) : static_cast<long double>(cenaPolozky);
}

ZapornyStav zaporny_stav(const RidZas &rid, long double Q1)
{
    // The tolerance keeps a tiny negative rounding remainder from counting as negative stock.
    if (Q1 >= -kNulaMnozstvi || rid.zaporny_stav == 1)
        return ZapornyStav::Povolen;
    // Settings other than 1 and 3 forbid negative stock, so an unexpected value falls on the
    // strict side.
    return rid.zaporny_stav == 3 ? ZapornyStav::Dotaz : ZapornyStav::Zakazan;
}

QString zprava_zaporny_zakazan()
{
    return QStringLiteral("V ceníku bude záporný stav - dle parametrů je to nepovolené.");
}

QString otazka_zaporny()
{
    return QStringLiteral("V ceníku bude záporný stav - povolit?");
}

KonecnyStav stav_radku(const RidZas &rid, const PolozkaCeniku &p, const RadekDokladu &r)
{
    const bool vydej = rid.je_vydej(r.druh);
    // For an issue the price and total typed on the line are ignored.
    const long double c = vydej ? static_cast<long double>(p.cena_skladova) : r.c;
    return spocitej_konecny_stav(vydej, p.mnozstvi, p.Kcs_celkem, r.q, c, r.T, 2);
}

Pohyb veta_o_pohybu(const RidZas &rid, const PolozkaCeniku &p, const RadekDokladu &r, const KonecnyStav &s)
{
    const bool vydej = rid.je_vydej(r.druh);
    Pohyb m;
    m.ucetni_obdobi = r.obdobi;
    m.pohyb = r.druh;
    m.datum = r.datum;
    m.sklad = p.sklad;
    m.mat_sk = p.mat_sk;
    m.Nomenklatura = p.Nomenklatura;
    m.Nazev = p.Nazev;
    m.MJ = p.MJ;
    m.doklad = r.doklad;
    // Issues are stored with a negative quantity and total; the total is taken after the residue
    // rule, so it accounts for the item's full change in value.
    m.mnozstvi = double(vydej ? -r.q : r.q);
    m.celkem_Kc = double(vydej ? -s.T : s.T);
    m.cena = double(std::fabs(vydej ? static_cast<long double>(p.cena_skladova) : r.c));
    m.Text = r.text;
    m.Stredisko = r.stredisko.value_or(0);
    m.Vykon = r.vykon.value_or(0);
    m.stav_mno = double(s.Q1);
    m.stav_Kc = double(s.V1);
    m.ind_1 = r.ind[0].value_or(0);
    m.ind_2 = r.ind[1].value_or(0);
    m.ind_3 = r.ind[2].value_or(0);
    m.ind_4 = r.ind[3].value_or(0);
    m.dod_list = r.dod_list.value_or(0);
    const auto adresa = [&m](const RadekDokladu::Adresa &a) {
        m.odberatel = a.cislo;
        m.adr1 = a.radky[0];
        m.adr2 = a.radky[1];
        m.adr3 = a.radky[2];
        m.adr4 = a.radky[3];
    };
    if (r.dodavatel)
        adresa(*r.dodavatel);
    // Runs after the supplier block so that the customer's address overwrites the supplier's when
    // both are present.
    if (r.fakturace) {
        adresa(r.fakturace->odberatel);
        m.odb_misto = r.fakturace->misto;
        m.prodejni_cena_bez_DPH = r.fakturace->cena_bez_dph;
        m.procento_DPH = r.fakturace->procento_dph;
        m.cis_fa = 0;
    }
    m.polozka_ucetnictvi = 0;
    return m;
}

void edituj_cenik(const RidZas &rid, PolozkaCeniku &p, const RadekDokladu &r, const KonecnyStav &s)
{
    p.mnozstvi = double(s.Q1);
    // With no value left the last stock price is kept. The division relies on the residue rule
    // having cleared the value when the quantity reached zero.
    if (nenulova(s.V1))
        p.cena_skladova = double(na_halere(s.V1 / s.Q1));
    p.Kcs_celkem = double(s.V1);
    if (rid.je_vydej(r.druh)) {
        p.posl_vydej_datum = r.datum;
        p.posl_vydej_doklad = r.doklad;
        p.posl_vydej_pohyb = r.druh;
        return;
    }
    p.posl_prijem_datum = r.datum;
    p.posl_prijem_doklad = r.doklad;
    p.posl_prijem_pohyb = r.druh;
    // The levels are recalculated from the stock price just set above, not from the price on the
    // line.
    const long double cena = p.cena_skladova;
    uprav_uroven(p.proc_skl_prir_A, p.skladova_prirazka_A, p.prodejni_cena_bez_DPH_A, p.DPH_A, p.prodejni_cena_s_DPH_A,
                 cena, p.proc_DPH);
    uprav_uroven(p.proc_skl_prir_B, p.skladova_prirazka_B, p.prodejni_cena_bez_DPH_B, p.DPH_B, p.prodejni_cena_s_DPH_B,
                 cena, p.proc_DPH);
    uprav_uroven(p.proc_skl_prir_C, p.skladova_prirazka_C, p.prodejni_cena_bez_DPH_C, p.DPH_C, p.prodejni_cena_s_DPH_C,
                 cena, p.proc_DPH);
}

QString zprava_polozka_zmizela()
{
    return QStringLiteral("Položku ceníku mezitím někdo vymazal.");
}

io::Result<bool> uloz_radek(db::Database &zasoby, const RidZas &rid, qint64 pocitadlo, const RadekDokladu &r,
                            const std::function<bool()> &povolit, const std::function<void()> &poPohybu)
{
    try {
        // Asked before the write lock is taken; the transaction repeats the rule on fresh figures.
        const std::optional<PolozkaCeniku> pred = nacti_polozku(zasoby, pocitadlo);
        if (!pred)
            return io::Result<bool>::failure(zprava_polozka_zmizela());
        bool odsouhlaseno = false;
        switch (zaporny_stav(rid, stav_radku(rid, *pred, r).Q1)) {
        case ZapornyStav::Povolen:
            break;
        case ZapornyStav::Zakazan:
            return io::Result<bool>::failure(zprava_zaporny_zakazan());
        case ZapornyStav::Dotaz:
            // A missing callback counts as No, and nothing has been written by then.
            if (!povolit || !povolit())
                return false;
            odsouhlaseno = true;
            break;
        }
        db::Transaction t(zasoby);
        // Another session may have changed the item while the question was open, so the figures
        // from the first read are not reused.
        std::optional<PolozkaCeniku> p = nacti_polozku(zasoby, pocitadlo);
        if (!p)
            return io::Result<bool>::failure(zprava_polozka_zmizela());
        const KonecnyStav s = stav_radku(rid, *p, r);
        const ZapornyStav z = zaporny_stav(rid, s.Q1);
        if (z == ZapornyStav::Zakazan)
            return io::Result<bool>::failure(zprava_zaporny_zakazan());
        // Consent given earlier also covers the fresh figures, but stock that has only now turned
        // negative sends the user back, because no question is asked inside the transaction.
        if (z == ZapornyStav::Dotaz && !odsouhlaseno)
            return io::Result<bool>::failure(
                QStringLiteral("Stav položky se mezitím změnil a bude záporný - uložte řádek znovu."));
        pohyby().insert(zasoby, veta_o_pohybu(rid, *p, r, s));
        if (poPohybu)
            poPohybu();
        edituj_cenik(rid, *p, r, s);
        // Returning here skips the commit, so the movement inserted above is not kept without its
        // item.
        if (!prepis_polozku(zasoby, *p))
            return io::Result<bool>::failure(zprava_polozka_zmizela());
        t.commit();
        return true;
    } catch (const db::Error &e) {
        // The detail goes to the log, while the caller gets only the message.
        qWarning("pohyby: %s", qPrintable(e.detail()));
        return io::Result<bool>::failure(e.message());
    }
}

} // namespace inventory
