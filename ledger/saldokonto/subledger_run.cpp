/*
 * Turns journal rows into a filled SA work table for one output kind. zpracuj_vystupy works out
 * the values of each row, keeps those that Zajima_mne accepts, then lets up to three removal steps
 * mark rows as smazan before the rest is written and indexed. Each removal step sees only what the
 * earlier ones left, so their order matters. The steps work on pointers into the caller's rows,
 * which must stay unchanged until the run returns. The remaining functions answer from the same
 * options which order, restriction text or refusal belongs to an output.
 */
#include "ledger/saldokonto/subledger_run.h"

#include "ledger/journal/registers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ledger::saldokonto {

namespace {

const QString kPrijata = QStringLiteral("PŘIJATÁ");
const QString kVydana = QStringLiteral("VYDANÁ");

// A difference rid of binary noise, so "exactly 0.001 apart" compares as the user typed it.
double rozdil(double a, double b)
{
    // Rounding to six decimals: 100.001 - 100 comes out a little above 0.001 in binary, and here
    // becomes exactly 0.001, so the <= and < tests on 0.001 behave predictably.
    return std::round((a - b) * 1e6) / 1e6;
}

bool nula(double a)
{
    return std::fabs(rozdil(a, 0)) <= 0.001;
}

bool jeAktualni(Vystup d)
{
    // AktualniSoupis is left out here, as UcetniSoupis is in jeUcetni, so omezeni adds no
    // inclusion or filter text for them. Test_na_datum names AktualniSoupis itself.
    return d == Vystup::AktualniTisk || d == Vystup::AktualniProhlizeni;
}

bool jeUcetni(Vystup d)
{
    return d == Vystup::UcetniTisk || d == Vystup::UcetniProhlizeni || d == Vystup::ObratovyStav
        || d == Vystup::AdresniStav;
}

bool Filtr_vyhovuje(const UcetniZaznam &z, const Meze &m)
{
    if (m.filtr.trimmed().isEmpty())
        return true;
    // In this mode a row with a real partner passes unseen; only rows of partner 0 have their
    // first address line searched.
    if (m.filtrJenNula && z.Dod_odb != 0)
        return true;
    return z.A1.toUpper().contains(m.filtr.toUpper());
}

bool Test_na_x(const UcetniZaznam &z, const Volby &v, Vystup druh)
{
    if (panel(v, druh).zarazeni != Zarazeni::NevyrovnaneBez)
        return true;
    // Upper-casing the text makes a small "(x)" count as well. The mark matters only when settled
    // items are to be left out.
    return !z.Text.toUpper().contains(QStringLiteral("(X)"));
}

bool Test_PV(const Hodnoty &h, const Volby &v, Vystup druh)
{
    switch (panel(v, druh).rozsah) {
    case Rozsah::Obe: return true;
    case Rozsah::JenPrijate: return h.PV == kPrijata;
    case Rozsah::JenVydane: return h.PV == kVydana;
    }
    return true;
}

bool Test_na_datum(const UcetniZaznam &z, const Volby &v, Vystup druh)
{
    // The current state goes by posting date, and a row without a valid one is kept.
    if (jeAktualni(druh) || druh == Vystup::AktualniSoupis)
        return !z.Datum_Zuctovani.isValid() || z.Datum_Zuctovani <= v.keDni;
    // The accounting state goes by period. With mesic 3, month 12 of the year before passes and
    // month 4 of the same year does not; month 0 passes, and mesic 99 lets every ordinary month
    // through.
    if (z.Rok_zuctovani < v.rok)
        return true;
    if (z.Rok_zuctovani > v.rok)
        return false;
    return z.Mesic_zuctovani == 0 || z.Mesic_zuctovani <= v.mesic;
}

bool koruny_souhlasi(double a, const Meze &m)
{
    // The limits give way by less than 0.001: with kcsOd 100, an amount of 99.9995 passes and
    // 99.999 does not.
    return rozdil(a, m.kcsOd) > -0.001 && rozdil(a, m.kcsDo) < 0.001;
}

bool ucet(const UcetniZaznam &z, const Meze &m)
{
    // Without a synthetic account the analytic one is not looked at, so au restricts nothing on
    // its own.
    if (m.su == 0)
        return true;
    return z.Su == m.su && (m.au == -1 || z.Au == m.au);
}

bool partner(const UcetniZaznam &z, const Meze &m)
{
    return z.Dod_odb >= m.dodOd && z.Dod_odb <= m.dodDo;
}

// An SA row before it is written: the journal row, its values and its place in insertion order.
struct Radek {
    // Points into the caller's vector and is not a copy.
    const UcetniZaznam *z;
    Hodnoty h;
    // Ends every sort key, which gives otherwise equal rows a fixed order; std::sort alone does
    // not promise one.
    int poradi;
    bool smazan = false;
    // The side and kind as sort keys, in the order of their texts ("PŘIJATÁ" < "VYDANÁ", "FA" < "PL").
    bool vydana = h.PV == kVydana;
    // Like vydana, worked out from h when the row is created, so h must stay declared before both,
    // and a later change of h would not reach them.
    bool platba = h.FaPl == QLatin1String("PL");
};

// Invoice key of the removal walk: Cfa counts as a whole number there.
bool stejnaFaktura(const Radek &a, const Radek &b, bool sAu)
{
    // Cfa 11.8 and 12.4 both round to 12 and so belong to one invoice.
    return a.z->Su == b.z->Su && (!sAu || a.z->Au == b.z->Au) && a.z->Dod_odb == b.z->Dod_odb
        && std::nearbyint(a.z->Cfa) == std::nearbyint(b.z->Cfa);
}

template <typename Klic>
std::vector<Radek *> serad(std::vector<Radek> &radky, Klic klic)
{
    // The result points into radky, so radky must not grow or be reordered while it is in use.
    // Rows removed by an earlier step are left out.
    std::vector<Radek *> p;
    p.reserve(radky.size());
    for (Radek &r : radky)
        if (!r.smazan)
            p.push_back(&r);
    std::sort(p.begin(), p.end(), [&](const Radek *a, const Radek *b) { return klic(*a) < klic(*b); });
    return p;
}

// Walks runs of rows that `stejne` keeps together and removes a run that `vypustit` judges
// settled. Returns false when interrupted.
template <typename Stejne, typename Vypustit>
bool vypustSkupiny(const std::vector<Radek *> &poradi, Stejne stejne, Vypustit vypustit, const Prubeh &p)
{
    size_t i = 0;
    while (i < poradi.size()) {
        // Marks already set stay when the walk stops here; the caller then gives up the whole run.
        if (p.preruseno && p.preruseno())
            return false;
        size_t j = i;
        // Each row is compared with the first of its run, beginning with that row itself. A
        // `stejne` that denied a row's equality with itself would leave j at i and the loop would
        // never advance.
        while (j < poradi.size() && stejne(*poradi[i], *poradi[j]))
            ++j;
        if (vypustit(poradi.begin() + long(i), poradi.begin() + long(j)))
            for (size_t k = i; k < j; ++k)
                poradi[k]->smazan = true;
        if (p.posun)
            p.posun(int(j), int(poradi.size()));
        i = j;
    }
    return true;
}

bool vypoustetFakturu(const Volby &v, Vystup druh, double md, double dal)
{
    // Sides of 100 and 100 differ by 0, so the invoice goes under both unsettled choices; 100 and
    // 60 differ by 40, so it goes under JenVyrovnane.
    const double d = std::fabs(rozdil(md, dal));
    const Zarazeni z = panel(v, druh).zarazeni;
    if ((z == Zarazeni::NevyrovnaneVcetne || z == Zarazeni::NevyrovnaneBez) && d <= 0.001)
        return true;
    if (z == Zarazeni::JenVyrovnane && d >= 0.001)
        return true;
    // AktualniSoupis drops settled invoices even when the panel asks for all of them.
    return druh == Vystup::AktualniSoupis && d < 0.001;
}

// Returns false when interrupted.
bool vypustit_faktury(std::vector<Radek> &radky, const Volby &v, Vystup druh, const Prubeh &p)
{
    const bool sAu = druh != Vystup::UcetniSoupis;
    // vypustSkupiny finds only neighbouring rows, so the key must begin with the fields that
    // stejnaFaktura compares. Sorting by the unrounded Cfa still keeps equal rounded values
    // together.
    auto poradi = serad(radky, [](const Radek &r) {
        return std::make_tuple(r.z->Su, r.z->Au, r.z->Dod_odb, r.z->Cfa, r.platba, r.poradi);
    });
    return vypustSkupiny(
        poradi, [sAu](const Radek &a, const Radek &b) { return stejnaFaktura(a, b, sAu); },
        [&](auto od, auto po) {
            // Whole sides are summed, so part payments count: 100 on one side against 60 and 40 on
            // the other settles the invoice.
            double md = 0, dal = 0;
            for (auto it = od; it != po; ++it) {
                md += (*it)->z->Kcs_MD;
                dal += (*it)->z->Kcs_Dal;
            }
            return vypoustetFakturu(v, druh, md, dal);
        },
        p);
}

bool vypustit_polozky_ve_fakture(std::vector<Radek> &radky, const Prubeh &p)
{
    // The amount as the user posted it: the browse's negated payments pair like the print's.
    auto poradi = serad(radky, [](const Radek &r) {
        // The amount comes before the posting order and the kind is not in the key, so an invoice
        // and a payment of the same amount can become neighbours, which is all the loop below
        // compares.
        return std::make_tuple(r.vydana, r.z->Su, r.z->Au, r.z->Dod_odb, r.z->Cfa, r.h.castka, r.poradi);
    });
    Radek *pred = nullptr;
    for (size_t i = 0; i < poradi.size(); ++i) {
        if (p.preruseno && p.preruseno())
            return false;
        Radek *r = poradi[i];
        // Only an invoice with a payment makes a pair, never two of one kind. Cfa must agree to
        // within 0.001 here, so 11.8 and 12.4 stay apart, unlike in stejnaFaktura.
        if (pred && pred->z->Su == r->z->Su && pred->z->Au == r->z->Au && pred->z->Dod_odb == r->z->Dod_odb
            && pred->vydana == r->vydana && std::fabs(rozdil(pred->z->Cfa, r->z->Cfa)) <= 0.001
            && std::fabs(rozdil(pred->h.castka, r->h.castka)) <= 0.001 && pred->platba != r->platba) {
            pred->smazan = r->smazan = true;
            // Each row is used up by one pair: for an invoice of 100 followed by two payments of
            // 100, the first two rows go and the last payment stays.
            pred = nullptr;
        } else {
            pred = r;
        }
        if (p.posun)
            p.posun(int(i + 1), int(poradi.size()));
    }
    return true;
}

bool vypustit_vyrovnane(std::vector<Radek> &radky, const Prubeh &p)
{
    // A run here is everything one partner has left on one side, across invoices and accounts, so
    // side and partner must lead the key.
    auto poradi = serad(radky, [](const Radek &r) {
        return std::make_tuple(r.z->Dod_odb, r.vydana, r.z->Cfa, r.platba, r.poradi);
    });
    return vypustSkupiny(
        poradi, [](const Radek &a, const Radek &b) { return a.z->Dod_odb == b.z->Dod_odb && a.vydana == b.vydana; },
        [](auto od, auto po) {
            // An invoice of 100 under one Cfa and a payment of 100 under another survive the
            // earlier steps, but leave 100 - 100 = 0 here, and both go.
            double zbyva = 0;
            for (auto it = od; it != po; ++it)
                zbyva += (*it)->h.fakturovano - (*it)->h.zaplaceno;
            return nula(zbyva);
        },
        p);
}

void zapis_vety(db::Database &ucet, const QString &tabulka, const std::vector<Radek> &radky, Vystup druh)
{
    // The order of these names fixes the bind numbers 1 to 24 below; a field added in the middle
    // shifts all that follow. Polozka receives the journal row's Pocitadlo.
    const QStringList pole = {"PV", "Datum_zuctovani", "Mesic_zuctovani", "Rok_zuctovani", "Polozka", "Doklad",
                              "Su", "Au", "FaPl", "Kcs", "Fakturovano", "Zaplaceno", "Cfa", "Datum_vystaveni",
                              "Datum_splatnosti", "Dod_odb", "A1", "A2", "A3", "A4", "Md", "Dal", "Text", "Ico"};
    const QStringList mista(pole.size(), QStringLiteral("?"));
    db::Query q = ucet.query(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(tabulka, pole.join(QLatin1Char(',')), mista.join(QLatin1Char(','))));
    const QString ico = QStringLiteral("moje ičo");
    for (const Radek &r : radky) {
        if (r.smazan)
            continue;
        const UcetniZaznam &z = *r.z;
        // The current browse shows payments as negative: a payment of 40 gets Kcs -40, while
        // Zaplaceno remains 40.
        const double kcs = druh == Vystup::AktualniProhlizeni && r.h.FaPl == QLatin1String("PL") ? -r.h.castka : r.h.castka;
        q.bindText(1, r.h.PV).bindDate(2, z.Datum_Zuctovani).bindInteger(3, z.Mesic_zuctovani)
            .bindInteger(4, z.Rok_zuctovani).bindInteger(5, z.Pocitadlo).bindInteger(6, z.Doklad).bindInteger(7, z.Su);
        // One statement serves all rows, so Au is bound in both branches and no value carries over
        // from the row before.
        if (druh == Vystup::UcetniSoupis)
            q.bindNull(8);
        else
            q.bindInteger(8, z.Au);
        q.bindText(9, r.h.FaPl).bindNumber(10, kcs).bindNumber(11, r.h.fakturovano).bindNumber(12, r.h.zaplaceno)
            .bindNumber(13, z.Cfa).bindDate(14, z.Datum_vystaveni).bindDate(15, z.Datum_splatnosti)
            .bindInteger(16, z.Dod_odb).bindText(17, z.A1).bindText(18, z.A2).bindText(19, z.A3).bindText(20, z.A4)
            .bindNumber(21, z.Kcs_MD).bindNumber(22, z.Kcs_Dal).bindText(23, z.Text).bindText(24, ico);
        q.exec();
    }
}

QString obecne(double c)
{
    // Fifteen digits keep large limits out of exponent form: 999999999999.99 gives
    // "999999999999,99" and 1234.5 gives "1234,5".
    return QString::number(c, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

Hodnoty vypocitej_hodnoty_pro_saldo(const UcetniZaznam &z, const RidUcet &rid)
{
    Hodnoty h;
    if (z.Kcs_MD != 0)
        h.castka = z.Kcs_MD;
    // When both sides are filled, the credit amount replaces the debit one.
    if (z.Kcs_Dal != 0)
        h.castka = z.Kcs_Dal;
    // The account decides the side, and the side decides which column means an invoice. On a
    // received account, Kcs_Dal 500 is an FA with fakturovano 500, and Kcs_MD 200 is a PL with
    // zaplaceno 200; on an issued account the columns swap roles.
    const bool prijata = rid.fa_prijata(z.Su);
    h.PV = prijata ? kPrijata : kVydana;
    const bool faktura = prijata ? z.Kcs_Dal != 0 : z.Kcs_MD != 0;
    h.FaPl = faktura ? QStringLiteral("FA") : QStringLiteral("PL");
    (faktura ? h.fakturovano : h.zaplaceno) = h.castka;
    return h;
}

bool Zajima_mne(const UcetniZaznam &z, const Hodnoty &h, const Volby &v, Vystup druh)
{
    const Meze &m = v.meze;
    switch (druh) {
    case Vystup::UcetniSoupis:
        // Of all the restrictions only the period applies to this list.
        return Test_na_datum(z, v, druh);
    case Vystup::AktualniSoupis:
        // The address filter, the (X) mark and the Cfa and amount limits are not applied to this
        // list, and zero amounts stay in.
        return Test_PV(h, v, druh) && Test_na_datum(z, v, druh) && partner(z, m) && ucet(z, m);
    default:
        return Filtr_vyhovuje(z, m) && !nula(h.castka) && Test_na_x(z, v, druh) && Test_PV(h, v, druh)
            && Test_na_datum(z, v, druh) && z.Cfa >= m.cfaOd && z.Cfa <= m.cfaDo && partner(z, m)
            && koruny_souhlasi(h.castka, m) && ucet(z, m);
    }
}

QString omezeni(const Volby &v, Vystup druh)
{
    // A limit is named only when it differs from its default. The numbers below repeat the
    // defaults of Meze and must change with them, or an unrestricted run would print limits.
    const Meze &m = v.meze;
    QString s;
    const QString mezera = QStringLiteral("   ");
    if (m.cfaOd != 0 || m.cfaDo != 999999999999.0)
        s += QStringLiteral("Cfa: ") + obecne(m.cfaOd) + QLatin1Char('-') + obecne(m.cfaDo) + mezera;
    if (m.dodOd != 0 || m.dodDo != 99999)
        s += QStringLiteral("Dod-Odb: %1-%2").arg(m.dodOd).arg(m.dodDo) + mezera;
    if (m.kcsOd != -999999999999.99 || m.kcsDo != 999999999999.99)
        s += QStringLiteral("Kčs: ") + obecne(m.kcsOd) + QLatin1Char('-') + obecne(m.kcsDo) + mezera;
    if (m.su != 0) {
        s += QStringLiteral("účet: %1").arg(m.su);
        // The analytic account is padded to three digits: su 311 with au 5 reads "účet: 311/005".
        if (m.au != -1)
            s += QStringLiteral("/%1").arg(m.au, 3, 10, QLatin1Char('0'));
    }
    if (jeAktualni(druh) || jeUcetni(druh)) {
        switch (panel(v, druh).zarazeni) {
        case Zarazeni::NevyrovnaneVcetne: s += QStringLiteral(" JEN FA NEVYROVNANÉ VČETNĚ VYROVNANÝCH POLOŽEK"); break;
        case Zarazeni::NevyrovnaneBez: s += QStringLiteral(" JEN FA NEVYROVNANÉ BEZ VYROVNANÝCH POLOŽEK"); break;
        case Zarazeni::JenVyrovnane: s += QStringLiteral(" JEN FA VYROVNANÉ"); break;
        case Zarazeni::Vsechny: break;
        }
        if (!m.filtr.trimmed().isEmpty())
            s += (m.filtrJenNula ? QStringLiteral("  F(0): ") : QStringLiteral("  F: ")) + m.filtr;
    }
    return s.isEmpty() ? QStringLiteral("bez omezení") : s;
}

io::Status lze_zpracovat(const Volby &v, Vystup druh, bool suVyplneno)
{
    // The run does not call this check itself, so a caller has to ask before starting it.
    if (druh == Vystup::AktualniSoupis && v.aktualni.rozsah == Rozsah::Obe && suVyplneno)
        return io::Status::failure(QStringLiteral("Pro zvolený rozsah zpracování nelze zadávat\nomezení pro účet."));
    return {};
}

// Returns null when interrupted, so the caller must test the result before using the table.
std::unique_ptr<db::WorkTable> zpracuj_vystupy(db::Database &ucet, const std::vector<UcetniZaznam> &radky,
                                               const RidUcet &rid, const Volby &v, Vystup druh,
                                               const Prubeh &prubeh)
{
    // Secondary indexes are built once the rows are in, far faster than kept up row by row; a print
    // gets the one order it reads, a browse window every order it offers.
    const db::TableDef def = saldoSaDef();
    // The table starts with Index1 alone; saldoSaDef must define an index of that name, as the
    // result of the lookup is used directly.
    auto sa = std::make_unique<db::WorkTable>(ucet, def.name, def.fields, std::vector<db::IndexDef>{*def.index(QStringLiteral("Index1"))});
    std::vector<Radek> vybrane;
    for (size_t i = 0; i < radky.size(); ++i) {
        if (prubeh.preruseno && prubeh.preruseno())
            return nullptr;
        // Progress is reported at rows 0, 25, 50 and so on.
        if (prubeh.posun && i % 25 == 0)
            prubeh.posun(int(i), int(radky.size()));
        const Hodnoty h = vypocitej_hodnoty_pro_saldo(radky[i], rid);
        if (Zajima_mne(radky[i], h, v, druh))
            vybrane.push_back({&radky[i], h, int(i)});
    }
    const Zarazeni z = panel(v, druh).zarazeni;
    // UcetniSoupis skips every removal and AktualniSoupis runs all three whatever the panel says.
    // For the other kinds, Vsechny removes nothing, NevyrovnaneBez removes invoices and pairs, and
    // the other two choices remove invoices only.
    const bool faktury = druh == Vystup::AktualniSoupis || (druh != Vystup::UcetniSoupis && z != Zarazeni::Vsechny);
    const bool pary = druh == Vystup::AktualniSoupis || (druh != Vystup::UcetniSoupis && z == Zarazeni::NevyrovnaneBez);
    if (faktury && !vypustit_faktury(vybrane, v, druh, prubeh))
        return nullptr;
    if (pary && !vypustit_polozky_ve_fakture(vybrane, prubeh))
        return nullptr;
    if (druh == Vystup::AktualniSoupis && !vypustit_vyrovnane(vybrane, prubeh))
        return nullptr;
    // Rows and indexes are committed together, and from here on an interruption is no longer asked
    // about.
    db::Transaction t(ucet);
    zapis_vety(ucet, sa->name(), vybrane, druh);
    const QString poradiVystupu = poradi(v, druh);
    // An empty order name means a browse window, which gets every non-primary index; otherwise
    // only the named one is added.
    for (const db::IndexDef &i : def.indexes)
        if (!i.primary && (poradiVystupu.isEmpty() || i.name.compare(poradiVystupu, Qt::CaseInsensitive) == 0))
            ucet.addIndex(sa->name(), i);
    t.commit();
    return sa;
}

QString poradi(const Volby &v, Vystup druh)
{
    // These kinds have a fixed order; the sort chosen in the accounting panel reaches only
    // UcetniTisk, ObratovyStav and AdresniStav. The empty result for browsing is what makes
    // zpracuj_vystupy build all the indexes.
    switch (druh) {
    case Vystup::AktualniTisk: return QStringLiteral("By_tr1");
    case Vystup::AktualniSoupis: return QStringLiteral("By_tr14");
    case Vystup::UcetniSoupis: return QStringLiteral("By_tr3");
    case Vystup::AktualniProhlizeni:
    case Vystup::UcetniProhlizeni: return {};
    default: break;
    }
    switch (v.trideni) {
    case Trideni::SuAuCfa: return QStringLiteral("By_tr2");
    case Trideni::SuAuDodCfa: return QStringLiteral("By_tr3");
    case Trideni::SuAuDodAdresaCfa: return QStringLiteral("By_tr16");
    }
    return {};
}

bool skupinaPartnera(const Volby &v)
{
    // A new Trideni value would count as grouped by partner here, and it would need its own case
    // in poradi as well.
    return v.trideni != Trideni::SuAuCfa;
}

} // namespace ledger::saldokonto
