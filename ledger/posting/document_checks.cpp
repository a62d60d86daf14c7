/*
 * Decides whether a document may be written and computes the totals that decision rests on. The
 * caller first gets control totals from the grid or the invoice, then passes them with the
 * document and its Prostredi to the check for that kind of document. The checks collect findings
 * as texts in VysledekKontroly and do not stop at the first one; one finding is enough to leave
 * zapisPovolen false. Only uprav_fakturu changes its input; the other functions just read.
 * Accounts, centres and performances are looked up in Seznamy, while TridyUctu tells which further
 * data an account demands.
 */
#include "ledger/posting/document_checks.h"

#include "framework/base/numbers.h"
#include "ledger/posting/account_classes.h"
#include "ledger/posting/cell_predicates.h"
#include "ledger/posting/grid_editing.h"
#include "ledger/posting/vat_panel.h"

#include <cmath>

namespace ledger {

// The amount counts on each side that names an account, so a line of 500 with both accounts adds
// 500 to md and to dal and stays balanced, while one with a single account shifts only that side.
// Lines whose amount jsou_koruny rejects are skipped.
KontrolniSoucty Spocitej_kontrolni_cisla_vseob_dokl(const Mrizka &r)
{
    KontrolniSoucty s;
    for (int i = 1; i <= r.radku(); ++i) {
        if (!jsou_koruny(r(i, sl::Castka)))
            continue;
        const long double c = framework::castka_z_textu(r(i, sl::Castka));
        if (je_udaj(r(i, sl::MdSu)))
            s.md += c;
        if (je_udaj(r(i, sl::DalSu)))
            s.dal += c;
    }
    return s;
}

namespace {
// Text that is not an amount counts as 0, so a half-typed cell does not disturb the invoice
// totals.
double kc(const QString &t) { return jsou_koruny(t) ? framework::castka_z_textu(t) : 0.0; }
} // namespace

// Mirrors the rows zapis_fakturu_do_souboru writes. A deposit appears twice on the partner's side,
// in the raised partner amount and on its own account, and once on the other side. With an amount
// of 1000, a deposit of 200 and tax of 210, the partner's side is 1400 and the distribution must
// be 1000 + 200 - 210 = 990, since 990 + 200 + 210 = 1400. Hence zbyva is 0 just when both sides
// agree.
SouctyFaktury Spocitej_kontrolni_cisla_faktury(const Doklad &d)
{
    const Faktura &f = d.faktura;
    const long double a = kc(f.castka);
    const long double t = (long double)kc(f.dan[0]) + kc(f.dan[1]) + kc(f.dan[2]);
    long double z = 0, r = 0;
    // A deposit without an account is left out, as it is when the invoice is written; counting it
    // here would make the totals differ from the journal rows.
    for (int i = 1; i <= kRadkuZaloh; ++i)
        if (jsou_koruny(f.zalohy(i, zl::Castka)) && je_udaj(f.zalohy(i, zl::Su)))
            z += kc(f.zalohy(i, zl::Castka));
    for (int i = 1; i <= kRadkuDokladu; ++i)
        if (jsou_koruny(f.rozpis(i, rz::Castka)) && je_udaj(f.rozpis(i, rz::Su)))
            r += kc(f.rozpis(i, rz::Castka));
    const long double partner = a + 2 * z;
    const long double rozpis = r + z + t;
    SouctyFaktury s;
    const bool prijata = d.hlavicka.druh != DruhDokladu::Vydana;
    s.soucty.md = prijata ? rozpis : partner;
    s.soucty.dal = prijata ? partner : rozpis;
    s.maByt = double(a + z - t);
    s.rozepsano = double(r);
    s.zbyva = double(a + z - t - r);
    return s;
}

std::array<RadekRekapitulace, 3> Napln_rekapitulaci(const MinuleHodnoty &m, const KontrolniSoucty &t)
{
    // Rounds the difference to hundredths, so that a binary residue such as 0.30000000000000004 -
    // 0.3 shows as 0. The md and dal columns themselves are not rounded.
    auto rozdil = [](long double x) { return double(std::nearbyint(x * 100) / 100); };
    const long double md = m.md + t.md;
    const long double dal = m.dal + t.dal;
    return {{{QStringLiteral("Dříve"), m.md, m.dal, rozdil((long double)m.md - m.dal)},
             {QStringLiteral("Tento"), double(t.md), double(t.dal), rozdil(t.md - t.dal)},
             {QStringLiteral("Celkem"), double(md), double(dal), rozdil(md - dal)}}};
}

bool pouzivaSaldokonto(const Mrizka &r, const TridyUctu &t)
{
    for (int i = 1; i <= r.radku(); ++i)
        if (t.saldokontni(int(framework::na_cele_cislo(r(i, sl::MdSu)))) || t.saldokontni(int(framework::na_cele_cislo(r(i, sl::DalSu)))))
            return true;
    return false;
}

// The side matters here: the debit account is asked with 1 and the credit account with 2, the same
// numbers zapis_vetu_vseobecnou uses for its sides.
bool maFakturacniUcet(const Mrizka &r, const TridyUctu &t)
{
    for (int i = 1; i <= r.radku(); ++i)
        if (t.fakturacni(int(framework::na_cele_cislo(r(i, sl::MdSu))), 1) || t.fakturacni(int(framework::na_cele_cislo(r(i, sl::DalSu))), 2))
            return true;
    return false;
}

// The grid must have at least 13 columns. Mrizka does not check its indexes, so in a narrower one
// the inner loop would run on into the cells of the next line.
bool prazdnaMrizka(const Mrizka &r)
{
    for (int i = 1; i <= r.radku(); ++i)
        for (int c = 1; c <= 13; ++c)
            if (je_udaj(r(i, c)))
                return false;
    return true;
}

// Both conditions are needed: a form that was emptied has nothing to lose, and one that still
// equals vychozi holds no new work. The header and the VAT panel are not compared.
bool rozpracovany(const Doklad &d, const Doklad &vychozi)
{
    if (d.hlavicka.druh == DruhDokladu::Vseobecny)
        return !prazdnaMrizka(d.radky) && d.radky != vychozi.radky;
    // The account, its analytic part and centre are left out of the comparison, so changing only
    // those does not count as unfinished work.
    const Faktura &f = d.faktura;
    const Faktura &v = vychozi.faktura;
    auto vyplnena = [](const Mrizka &m) {
        for (int i = 1; i <= m.radku(); ++i)
            for (int c = 1; c <= m.sloupcu(); ++c)
                if (je_udaj(m(i, c)))
                    return true;
        return false;
    };
    const bool dane = jsou_koruny(f.dan[0]) || jsou_koruny(f.dan[1]) || jsou_koruny(f.dan[2]);
    const bool neco = je_udaj(f.castka) || je_udaj(f.cislo) || dane || vyplnena(f.zalohy) || vyplnena(f.rozpis);
    const bool jine = f.castka != v.castka || f.cislo != v.cislo || f.dan != v.dan || f.zalohy != v.zalohy
                      || f.rozpis != v.rozpis;
    return neco && jine;
}

namespace {
// QString::number drops trailing zeros, so a rate of 21.0 reads "21" in the messages.
QString sazbaText(double s) { return QString::number(s); }

// Where a new company sets the subledger accounts the invoice's account must be one of.
QString hlaskaSaldokonta(const QString &koho)
{
    return QStringLiteral(" Účty %1 se zadávají na záložce \"Saldokonto\" v \"Základní parametry\".").arg(koho);
}

bool adresaPrazdna(const HlavickaDokladu &h)
{
    for (const QString &a : h.adresa)
        if (udaj_zadan(a))
            return false;
    return true;
}

// Account and centre of one side; appends the two findings of the account and of the performance.
void kontrolaStrany(QStringList &chyby, const QString &ra, const QString &strana, const Mrizka &r, int i, int o,
                    const Prostredi &p)
{
    // A side without an account is not checked at all, so a line may post to one side only.
    if (!je_udaj(r(i, o)))
        return;
    // The offsets from o rely on the enum sl listing account, analytic part, centre and
    // performance in the same order for both sides. Reordering one side there would make this
    // check read the wrong cells.
    const int u = p.seznamy.ucet_souhlasi(r(i, o), r(i, o + 1));
    const QString &st = r(i, o + 2);
    if (u < 0)
        chyby << ra + QStringLiteral(" Účet %1 není v osnově.").arg(strana);
    else if (const QString pov = Seznamy::povolenaStrediska(p.seznamy.osnova[u], 6); !stredisko_souhlasi(st, pov))
        chyby << ra + QStringLiteral(" Účet %1 - středisko.").arg(strana) + popisStrediska(st, pov, QStringLiteral("účet"));
    // Reached even when the account is not in the chart, so one side can yield an account finding
    // and a performance finding together.
    if (!p.tridy.vykonNutny(int(framework::na_cele_cislo(r(i, o)))))
        return;
    const int v = p.seznamy.vykon_souhlasi(r(i, o + 3));
    // An account that needs a performance and has none is told so, not that its performance is barred.
    if (v < 0 && !je_udaj(r(i, o + 3)))
        chyby << ra + QStringLiteral(" Výkon %1 není zadán.").arg(strana);
    else if (v < 0)
        chyby << ra + QStringLiteral(" Výkon %1 není povolen.").arg(strana);
    else if (const QString pov = Seznamy::povolenaStrediska(p.seznamy.vykony[v], 3); !stredisko_souhlasi(st, pov))
        chyby << ra + QStringLiteral(" Výkon %1 - středisko.").arg(strana) + popisStrediska(st, pov, QStringLiteral("výkon"));
}

QString chybaKodu(double sazba) { return QStringLiteral("Chybný kód DPH (") + sazbaText(sazba) + QStringLiteral("%)"); }
QString chybaDat(double sazba)
{
    return QStringLiteral("Chybná data na panelu DPH (") + sazbaText(sazba) + QStringLiteral("%)");
}
// Taxes and bases the journal cannot hold (typed by hand, pasted or summed from the lines).
QStringList chybyRozsahuPanelu(const PanelDph &pn, const std::array<double, 3> &sazby)
{
    // At most one finding per rate, even when both its tax and its base are out of range.
    QStringList ch;
    for (int s = 0; s < 3; ++s)
        if (castka_mimo_rozsah(pn.dan[s]) || castka_mimo_rozsah(pn.zaklad[s]))
            ch << QStringLiteral("Panel DPH (") + sazbaText(sazby[s]) + QStringLiteral("%): ") + hlaskaRozsahuCastky();
    return ch;
}
QStringList chybaDatumu(const HlavickaDokladu &h)
{
    // Returns a list so that the caller can append the result directly. An empty text added as a
    // finding would block the write, because zapisPovolen needs an empty list.
    const QString ch = hlaska_datum_mimo_mesic(h.datumZuctovani, h.mesic, h.rok);
    return ch.isEmpty() ? QStringList() : QStringList{ch};
}
} // namespace

// Months outside 1 to 12 are not checked, which covers period 0 as well as the 99 of no choice.
// For a real month an invalid date is a finding too and shows as "(nezadáno)". With month 3 of
// 2024, 15.3.2024 passes, while 15.4.2024 and 15.3.2023 do not.
QString hlaska_datum_mimo_mesic(const QDate &d, int mesic, int rok)
{
    if (mesic < 1 || mesic > 12 || (d.isValid() && d.month() == mesic && d.year() == rok))
        return {};
    return QStringLiteral("Datum uskutečnění účetního případu %1 neleží ve zvoleném měsíci %2/%3.")
        .arg(d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : QStringLiteral("(nezadáno)"))
        .arg(mesic)
        .arg(rok);
}

// soucty should come from Spocitej_kontrolni_cisla_vseob_dokl for the same grid; the totals are
// not recomputed here. When panelDph is false the panel is ignored and the recommended section
// stays empty.
VysledekKontroly Hledej_chyby_ve_vseobecnem_dokladu(const Doklad &d, bool panelDph, const KontrolniSoucty &soucty,
                                                    const Prostredi &p)
{
    VysledekKontroly v;
    QStringList &ch = v.chyby;
    const HlavickaDokladu &h = d.hlavicka;
    const Mrizka &r = d.radky;
    if (!je_udaj(h.doklad))
        ch << QStringLiteral("Zadejte číslo dokladu.");
    if (h.mesic == 99)
        ch << QStringLiteral("Vyberte účetní období");
    ch << chybaDatumu(h);
    // The tolerance lets residues of binary arithmetic pass, yet a difference of one hundredth,
    // 0.01, is still found.
    if (h.podvojnost && std::abs(double(soucty.md - soucty.dal)) > 0.001)
        ch << QStringLiteral("Nesouhlasí podvojnost.");
    // Has to be complete before the main loop: a cash line needs an invoice number if a VAT
    // account stands anywhere in the document, even on a later line.
    bool sDph = false;
    for (int i = 1; i <= r.radku(); ++i)
        sDph = sDph || p.tridy.dph(int(framework::na_cele_cislo(r(i, sl::MdSu)))) || p.tridy.dph(int(framework::na_cele_cislo(r(i, sl::DalSu))));
    for (int i = 1; i <= r.radku(); ++i) {
        const QString ra = QStringLiteral("ř.") + QString::number(i);
        // An invoice number already posted only sets a warning and does not block the write. If
        // several lines match, the text of the last one remains. The lookup is optional, hence the
        // test of p.datumFaktury before the call.
        if (je_udaj(r(i, sl::Cfa)) && p.datumFaktury) {
            const QString datum = p.datumFaktury(r(i, sl::Cfa));
            if (!datum.isEmpty())
                v.upozorneniFaktury = QStringLiteral("Číslo faktury ") + r(i, sl::Cfa)
                                      + QStringLiteral(" bylo již zúčtováno dne ") + datum + u'.';
        }
        kontrolaStrany(ch, ra, QStringLiteral("MD"), r, i, sl::MdSu, p);
        kontrolaStrany(ch, ra, QStringLiteral("DAL"), r, i, sl::DalSu, p);
        const int md = int(framework::na_cele_cislo(r(i, sl::MdSu)));
        const int dal = int(framework::na_cele_cislo(r(i, sl::DalSu)));
        const bool bezFaktury = !je_udaj(r(i, sl::Cfa));
        // These are accounts whose journal rows carry the invoice number, as zapis_vetu_vseobecnou
        // writes it; without it the row would have none to store.
        if (bezFaktury && (p.tridy.saldokontni(md) || p.tridy.dphVazany(md) || p.tridy.saldokontni(dal)
                           || p.tridy.dphVazany(dal)))
            ch << ra + QStringLiteral(" Zadejte číslo faktury.");
        if (bezFaktury && sDph && (p.tridy.pokladna(md) || p.tridy.pokladna(dal)))
            ch << ra + QStringLiteral(" Zadejte číslo faktury.");
        if (je_udaj(r(i, sl::KalkJed)) && !p.seznamy.kalkulacni_jednotka_souhlasi(r(i, sl::KalkJed)))
            ch << ra + QStringLiteral(" Nepovolená kalk. jednotka.");
        if (castka_mimo_rozsah(r(i, sl::Castka)))
            ch << ra + u' ' + hlaskaRozsahuCastky();
    }
    // Rows on subledger accounts store an address, so it is required only when some line uses such
    // an account.
    if (pouzivaSaldokonto(r, p.tridy) && adresaPrazdna(h))
        ch << QStringLiteral("Adresa není v saldokontu.");
    if (panelDph) {
        const PanelDph &pn = d.panel;
        if (pn.maKod() && !je_udaj(pn.doklad))
            ch << QStringLiteral("Není zadán doklad na panelu DPH.");
        for (int s = 0; s < 3; ++s) {
            if (!kod_dph_spravny(pn.kod[s]))
                ch << chybaKodu(p.sazby[s]);
            if (!kombinace_pro_DPH_spravna(pn.kod[s], pn.dan[s], pn.zaklad[s]))
                ch << chybaDat(p.sazby[s]);
        }
        ch << chybyRozsahuPanelu(pn, p.sazby);
        const std::array<bool, 3> oboji = vystup_i_odpocet(r, p.tridy, p.sazby);
        for (int s = 0; s < 3; ++s)
            if (oboji[size_t(s)])
                ch << QStringLiteral("Daň na výstupu i odpočet DPH (") + sazbaText(p.sazby[s])
                          + QStringLiteral("%) v jednom dokladu: panel DPH pojme jen jedno, zaúčtujte daň na výstupu "
                                           "(účet DPH v DAL) a odpočet (účet DPH v MD) dvěma doklady.");
        // Adds taxes and bases of the three rates into one total including tax: a base of 10000
        // with tax of 2100 gives 12100. The section recommendation works with this total, not with
        // the bases alone.
        double suma = 0;
        for (int s = 0; s < 3; ++s)
            suma += framework::castka_z_textu(pn.dan[s]) + framework::castka_z_textu(pn.zaklad[s]);
        const QString doporucena = doporucenaSekceKh(pn.kod, pn.p44, suma);
        // A section other than the recommended one is only reported in the result. It adds no
        // finding, so by itself it does not prevent writing.
        v.sekceOk = doporucena == pn.sekce.left(4);
        v.doporucenaSekce = v.sekceOk ? QStringLiteral("OK") : QStringLiteral("Doporučeno ") + doporucena;
        ch << kontrolaUdajuKh(pn.dic.trimmed(), pn.doklad.trimmed(), pn.p44, pn.pomer, pn.rezimKh(),
                                pn.predmetKh(), pn.sekceKh(), pn.duzp, pn.zaklad, pn.dan, pn.kod);
    }
    // An empty grid balances, 0 against 0, and may produce no finding, so it has to be ruled out
    // separately.
    v.zapisPovolen = ch.isEmpty() && !prazdnaMrizka(r);
    return v;
}

// The prefixes "1)", "3)" and "4)" tell the amount and partner account, the deposits and the
// distribution lines apart. The VAT panel is checked unconditionally here, without the switch the
// general check has.
VysledekKontroly Hledej_chyby_v_zadani_faktur(const Doklad &d, const KontrolniSoucty &soucty, const Prostredi &p)
{
    VysledekKontroly v;
    QStringList &ch = v.chyby;
    const HlavickaDokladu &h = d.hlavicka;
    const Faktura &f = d.faktura;
    const bool prijata = h.druh != DruhDokladu::Vydana;
    if (!je_udaj(h.doklad))
        ch << QStringLiteral("Zadejte číslo dokladu.");
    if (h.mesic == 99)
        ch << QStringLiteral("Vyberte účetní období.");
    ch << chybaDatumu(h);
    if (h.podvojnost && std::abs(double(soucty.md - soucty.dal)) > 0.001)
        ch << QStringLiteral("Nesouhlasí  podvojnost.");
    if (!je_udaj(f.cislo))
        ch << QStringLiteral("Zadejte číslo faktury.");
    if (!je_udaj(f.castka))
        ch << QStringLiteral("1) Není zadaná fakturovaná částka.");
    if (!je_udaj(f.su)) {
        ch << QStringLiteral("1) Není zadán účet.");
    } else {
        const int u = p.seznamy.ucet_souhlasi(f.su, f.au);
        if (u < 0)
            ch << QStringLiteral("1) Účet není v osnově.");
        else if (const QString pov = Seznamy::povolenaStrediska(p.seznamy.osnova[u], 6); !stredisko_souhlasi(f.st, pov))
            ch << QStringLiteral("1) Účet nemá povolené středisko.") + popisStrediska(f.st, pov, QStringLiteral("účet"));
        // The class is tested even if the account is missing from the chart. A received invoice
        // needs a supplier account and an issued one a customer account, because the writer
        // credits the first and debits the second.
        const int su = int(framework::na_cele_cislo(f.su));
        if (prijata && !p.tridy.dodavatel(su))
            ch << QStringLiteral("1) Není zadán účet dodavatele.") + hlaskaSaldokonta(QStringLiteral("dodavatelů"));
        if (!prijata && !p.tridy.odberatel(su))
            ch << QStringLiteral("1) Není zadán účet odběratele.") + hlaskaSaldokonta(QStringLiteral("odběratelů"));
    }
    // Shared by deposits and distribution lines, which differ only in the prefix. A centre is
    // judged only once the account is found, since the permitted centres come from its entry in
    // the chart.
    auto ucet = [&](const QString &pre, const QString &su, const QString &au, const QString &st) {
        const int u = p.seznamy.ucet_souhlasi(su, au);
        if (u < 0)
            ch << pre + QStringLiteral(" Účet není v osnově.");
        else if (const QString pov = Seznamy::povolenaStrediska(p.seznamy.osnova[u], 6); !stredisko_souhlasi(st, pov))
            ch << pre + QStringLiteral(" Účet nemá povolené středisko.") + popisStrediska(st, pov, QStringLiteral("účet"));
    };
    // Lines without an account are skipped here, just as the totals and the writer pass over them.
    for (int i = 1; i <= kRadkuZaloh; ++i) {
        if (!je_udaj(f.zalohy(i, zl::Su)))
            continue;
        const QString pre = QStringLiteral("3) ř.") + QString::number(i);
        ucet(pre, f.zalohy(i, zl::Su), f.zalohy(i, zl::Au), f.zalohy(i, zl::St));
        const int su = int(framework::na_cele_cislo(f.zalohy(i, zl::Su)));
        if (prijata && !p.tridy.dodavatel(su))
            ch << pre + QStringLiteral(" Není zadaný účet salda dodavatelského.");
        if (!prijata && !p.tridy.odberatel(su))
            ch << pre + QStringLiteral(" Není zadaný účet salda odběratelského.");
        // The writer puts this number on the row of the deposit's own account, apart from the
        // invoice's own number on the partner's row.
        if (je_udaj(f.zalohy(i, zl::Castka)) && !je_udaj(f.zalohy(i, zl::Cfa)))
            ch << pre + QStringLiteral(" Není zadané číslo faktury.");
    }
    for (int i = 1; i <= kRadkuDokladu; ++i) {
        if (!je_udaj(f.rozpis(i, rz::Su)))
            continue;
        const QString pre = QStringLiteral("4) ř.") + QString::number(i);
        ucet(pre, f.rozpis(i, rz::Su), f.rozpis(i, rz::Au), f.rozpis(i, rz::St));
        if (p.tridy.vykonNutny(int(framework::na_cele_cislo(f.rozpis(i, rz::Su))))) {
            const int vy = p.seznamy.vykon_souhlasi(f.rozpis(i, rz::Vykon));
            if (vy < 0 && !je_udaj(f.rozpis(i, rz::Vykon)))
                ch << pre + QStringLiteral(" Výkon není zadán.");
            else if (vy < 0)
                ch << pre + QStringLiteral(" Výkon není povolen.");
            else if (!stredisko_souhlasi(f.rozpis(i, rz::St), Seznamy::povolenaStrediska(p.seznamy.vykony[vy], 3)))
                ch << pre + QStringLiteral(" Výkon nemá povolené středisko.");
        }
        if (je_udaj(f.rozpis(i, rz::KalkJed)) && !p.seznamy.kalkulacni_jednotka_souhlasi(f.rozpis(i, rz::KalkJed)))
            ch << pre + QStringLiteral(" Nepovolená kalkulační jednotka.");
    }
    if (adresaPrazdna(h))
        ch << QStringLiteral("Není zadaná adresa pro saldokonto.");
    if (d.panel.maKod() && !je_udaj(d.panel.doklad))
        ch << QStringLiteral("Není zadán doklad na panelu DPH.");
    if (castka_mimo_rozsah(f.castka) || castka_mimo_rozsah(f.dan[0]) || castka_mimo_rozsah(f.dan[1])
        || castka_mimo_rozsah(f.dan[2]))
        ch << QStringLiteral("1) ") + hlaskaRozsahuCastky();
    for (int i = 1; i <= kRadkuZaloh; ++i)
        if (castka_mimo_rozsah(f.zalohy(i, zl::Castka)))
            ch << QStringLiteral("3) ř.%1 ").arg(i) + hlaskaRozsahuCastky();
    for (int i = 1; i <= kRadkuDokladu; ++i)
        if (castka_mimo_rozsah(f.rozpis(i, rz::Castka)))
            ch << QStringLiteral("4) ř.%1 ").arg(i) + hlaskaRozsahuCastky();
    // The range is checked for all three rates, unlike the codes and combinations below, which
    // cover the first two.
    ch << chybyRozsahuPanelu(d.panel, p.sazby);
    // The invoice check leaves the second reduced rate row alone; its taxes fill it by themselves.
    for (int s = 0; s < 2; ++s)
        if (!kod_dph_spravny(d.panel.kod[s]))
            ch << chybaKodu(p.sazby[s]);
    for (int s = 0; s < 2; ++s)
        if (!kombinace_pro_DPH_spravna(d.panel.kod[s], d.panel.dan[s], d.panel.zaklad[s]))
            ch << chybaDat(p.sazby[s]);
    // No separate test for emptiness is needed: a missing amount, account or invoice number is
    // already a finding.
    v.zapisPovolen = ch.isEmpty();
    return v;
}

// Changes the invoice in place. Details left beside a missing account are removed, but amounts,
// texts and invoice numbers remain, so nothing the user typed as a value is lost.
void uprav_fakturu(Faktura &f, const TridyUctu &t)
{
    if (!je_udaj(f.su)) {
        f.au.clear();
        f.st.clear();
    }
    for (int i = 1; i <= kRadkuZaloh; ++i)
        if (!je_udaj(f.zalohy(i, zl::Su)))
            for (int c : {int(zl::Su), int(zl::Au), int(zl::St)})
                f.zalohy.vymaz(i, c);
    for (int i = 1; i <= kRadkuDokladu; ++i) {
        if (!je_udaj(f.rozpis(i, rz::Su))) {
            for (int c : {int(rz::Su), int(rz::Au), int(rz::St), int(rz::Vykon)})
                f.rozpis.vymaz(i, c);
        } else if (!t.vykonNutny(int(framework::na_cele_cislo(f.rozpis(i, rz::Su))))) {
            // zapis_vetu_o_fakture stores whatever performance and calculation unit it is given
            // without asking the account's class, so values that do not belong to the account have
            // to be emptied beforehand.
            f.rozpis.vymaz(i, rz::Vykon);
            f.rozpis.vymaz(i, rz::KalkJed);
        }
    }
}

} // namespace ledger
