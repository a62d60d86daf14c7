/*
 * Turns an invoice's totals, advances and items into posting lines and a VAT panel, then
 * normalises, sums and checks them. The functions keep no changing state between calls; they work
 * on the grid or UctovaniFaktury passed in. uctujeme_fakturu fills the data, uprav_zadani drops
 * cells the chosen accounts do not need, Spocitej_kontrolni_cisla adds up both sides, and
 * Hledej_chyby takes those sums as an argument, so they must be computed again after a change to
 * the grid. uloz_predpis and uctujeme_fakturu carry the accounts of the upper rows from one
 * invoice to the next through the template.
 */
#include "invoicing/posting/posting_grid.h"

#include "framework/base/numbers.h"
#include "invoicing/invoice/invoice_check.h"
#include "ledger/posting/cell_predicates.h"
#include "ledger/posting/document_checks.h"

#include <cmath>

namespace invoicing {

using ledger::je_udaj;

namespace {

int cislo(const QString &bunka)
{
    return framework::na_cele_cislo(bunka);
}

// Gives each part of the text key a fixed width, so that dosad_text can join the parts without
// separators.
QString nuly(const QString &bunka, int n)
{
    return ledger::doplnNulami(cislo(bunka), n);
}

QString radek(int r, const QString &zprava)
{
    return QStringLiteral("ř.") + QString::number(r) + zprava;
}

// Code, tax and base: all empty, all given, code and tax, or a code of a supply without tax (25
// and those of no section) with the base alone.
bool kombinace_spravna(const QString &kod, const QString &dan, const QString &zaklad)
{
    // Code and tax pass even without a base, while a tax without a code never does. With a base
    // alone, code 20 passes and code 1 is refused.
    const bool k = je_udaj(kod), d = je_udaj(dan), z = je_udaj(zaklad);
    if (!k && !d && !z)
        return true;
    if (k && d)
        return true;
    return k && !d && z && (kod.trimmed() == QLatin1String("25") || kod_bez_sekce_kh(kod));
}

QString prvni_kod(const ledger::PanelDph &p)
{
    for (const QString &k : p.kod)
        if (je_udaj(k))
            return k.trimmed();
    return {};
}

// Codes given and every one of them outside the control statement.
bool jen_kody_bez_sekce(const ledger::PanelDph &p)
{
    // Stays false when no code is given at all, so an empty panel does not count as exempt from
    // the section. Codes 20 and 1 together also give false, because one ordinary code is enough to
    // need a section.
    bool nejaky = false;
    for (const QString &k : p.kod) {
        if (!je_udaj(k))
            continue;
        if (!kod_bez_sekce_kh(k))
            return false;
        nejaky = true;
    }
    return nejaky;
}

} // namespace

bool kod_bez_sekce_kh(const QString &kod)
{
    // Code 25 is deliberately absent here: kombinace_spravna lets it stand with a base alone, but
    // Hledej_chyby still wants a section for it.
    static const QList<int> kody{20, 21, 22, 23, 24, 26, 50, 51};
    bool ok = false;
    // Compared as a number, so "020" matches 20; empty or non-numeric text leaves ok false and is
    // not in the set.
    const int k = kod.trimmed().toInt(&ok);
    return ok && kody.contains(k);
}

int mesic_z_duzp(const QDate &duzp, int rok)
{
    return duzp.isValid() && duzp.year() == rok ? duzp.month() : 0;
}

bool bunka_blokovana(int radek, int sloupec, bool zalohova)
{
    // Tested first, so for an advance invoice the tax rows 2-4 are open as well.
    if (zalohova)
        return radek == 1 && sloupec == 1;
    if (radek == 1)
        return sloupec == 1 || sloupec == 2 || (sloupec >= 6 && sloupec <= 9) || sloupec == 11;
    if (radek >= 2 && radek <= 4)
        return (sloupec >= 1 && sloupec <= 7) || sloupec == 11;
    return false;
}

QString castka_do_mrizky(long double castka)
{
    // Ten fixed decimals avoid an exponent, then the padding goes: 1250.5 becomes
    // "1250.5000000000", then "1250.5" and finally "1250,5".
    QString t = QString::number(double(castka), 'f', 10);
    // The decimal point stops the loop, so 100 loses only its decimals and not its own zeros.
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    // A tiny negative amount or a negated zero, as the rounding row can produce, would otherwise
    // show as "-0".
    if (t == QLatin1String("-0") || t.isEmpty())
        return QStringLiteral("0");
    return t.replace(u'.', u',');
}

// Writes only the rows the invoice needs and leaves the others as they are, so amounts of an
// earlier invoice remain below unless smazat_ucty has emptied them.
void uctujeme_fakturu(UctovaniFaktury &u, const FakturaKUctovani &f, const RidFaZ &rid, const ledger::RidUcet &ridUcet)
{
    MrizkaUctovani &m = u.mrizka;
    const auto &rk = f.rekapitulace.castky;
    // The advances are added back because each gets its own row from 6 on: with 21 left to pay
    // after an advance of 100, row 1 holds 121 and row 6 holds 100.
    m.at(1, 1) = castka_do_mrizky(f.k_uhrade + f.zalohy_celkem);
    m.at(1, 10) = f.odberatel;
    m.at(1, 11) = f.cislo;
    for (int s = Sazba1; s <= Sazba3; ++s) {
        m.at(1 + s, 1) = castka_do_mrizky(rk[Dan][s]);
        m.at(1 + s, 11) = f.cislo;
    }
    m.at(5, 1) = castka_do_mrizky(-f.zaokrouhlovaci_rozdil);
    m.at(5, 10) = QStringLiteral("zaokr.rozdíl - fa ") + f.cislo;

    // Next free row, shared by the advances and the revenue rows, so revenue starts right after
    // the last advance. Skipped empty advances leave no gap.
    int dalsi = 6;
    for (const RadekZalohy &z : f.zalohy) {
        if (z.sloupec(1).trimmed().isEmpty())
            continue;
        m.at(dalsi, 1) = castka_do_mrizky(text_na_real(z.sloupec(5)));
        m.at(dalsi, 6) = QString::number(ridUcet.vybrane_ucty[2]); // "Odběratelé", byte 54
        m.at(dalsi, 10) = QStringLiteral("záloha");
        m.at(dalsi, 11) = z.sloupec(1);
        ++dalsi;
    }
    // Template column s lands in grid column s + 1, since column 1 is the amount. It runs after
    // the advances, so in the template's rows its accounts replace the one set above, while
    // advances further down keep theirs.
    for (int r = 1; r <= RidFaZ::kRadku; ++r)
        for (int s = 1; s <= RidFaZ::kSloupcu; ++s)
            m.at(r, s + 1) = rid.predpis(r, s);
    u.doklad = rid.cislo_dokladu;
    // A rounding difference with no account kept in the template yet: the debit of other operating
    // costs (the amount carries its sign), so the first invoice that rounds is not stopped on a line
    // the user did not make.
    if (je_udaj(m.at(5, 1)) && !je_udaj(m.at(5, 2)) && !je_udaj(m.at(5, 6)))
        m.at(5, 2) = QStringLiteral("548");

    if (!f.polozkove) {
        m.at(dalsi, 1) = castka_do_mrizky(rk[Zaklad][Celkem]);
    } else {
        // The price mode picks both the column that marks an item as filled (5 or 9) and the
        // source of its amount; the two lambdas keep the row loop and the remainder consistent.
        const bool bez = f.rezim == RezimCen::BezDph;
        auto vyplnena = [&](const RadekPolozky &p) { return !p.sloupec(bez ? 5 : 9).trimmed().isEmpty(); };
        auto castka = [&](const RadekPolozky &p) { return bez ? koruny_beze_slevy(p) : text_na_real(p.sloupec(9)); };
        int i = 0;
        // Stops one grid row and one item early, which keeps a row for the remainder. With no
        // advances, rows 6-19 take 14 filled items and row 20 the sum of the rest.
        for (; i < kRadkuPolozek - 1 && dalsi <= kRadkuUctovani - 1; ++i) {
            const RadekPolozky &p = f.polozky[size_t(i)];
            if (!vyplnena(p))
                continue;
            m.at(dalsi, 1) = bez ? castka_do_mrizky(koruny_beze_slevy(p)) : p.sloupec(9);
            ++dalsi;
        }
        long double zbytek = 0;
        // Continues with the i where the first loop stopped, so no item is posted twice or lost.
        for (; i < kRadkuPolozek; ++i)
            if (vyplnena(f.polozky[size_t(i)]))
                zbytek += castka(f.polozky[size_t(i)]);
        if (std::fabs(zbytek) > 0.001L && dalsi <= kRadkuUctovani)
            m.at(dalsi, 1) = castka_do_mrizky(zbytek);
    }

    ledger::PanelDph &p = u.panel;
    // Needs u.doklad, already taken from the template above.
    p.doklad = ridUcet.dph_doklad_z_ucetniho == 1 ? u.doklad : f.cislo;
    static const char *kody[3] = {"1", "2", "35"};
    for (int s = Sazba1; s <= Sazba3; ++s) {
        // Code and tax depend on the tax amount, the base only on itself. A rate with a base but
        // no tax therefore gets no code, and the check reports it until the user completes it.
        const bool dan = std::fabs(rk[Dan][s]) > 0.001L;
        p.kod[size_t(s - 1)] = dan ? QString::fromLatin1(kody[s - 1]) : QString();
        p.dan[size_t(s - 1)] = dan ? castka_do_mrizky(rk[Dan][s]) : QString();
        p.zaklad[size_t(s - 1)] = std::fabs(rk[Zaklad][s]) > 0.001L ? castka_do_mrizky(rk[Zaklad][s]) : QString();
    }
    p.duzp = f.prvni_datum;
    p.datumPD = f.prvni_datum;
    p.sekce.clear();
    p.predmet = QStringLiteral("00 Žádné z uvedených");
    p.rezim = QStringLiteral("0 - běžné plnění");
    p.pomer = false;
    p.p44 = false;
}

void zaklad_bez_dane_do_panelu(UctovaniFaktury &u, const Rekapitulace &r, const std::array<double, 3> &sazby)
{
    const long double zaklad = r.castky[Zaklad][Bez];
    if (std::fabs(zaklad) < 0.001L)
        return;
    // Only the first zero rate with neither base nor code is used; a line the user has begun is
    // not overwritten.
    for (size_t s = 0; s < 3; ++s)
        if (std::fabs(sazby[s]) < 0.001 && !je_udaj(u.panel.zaklad[s]) && !je_udaj(u.panel.kod[s])) {
            u.panel.zaklad[s] = castka_do_mrizky(zaklad);
            return;
        }
}

QString dalsi_cislo_dokladu(const QString &doklad)
{
    // An empty number counts as 0, so the next one is "1".
    const QString t = doklad.trimmed().isEmpty() ? QStringLiteral("0") : doklad;
    return QString::number(qint64(framework::na_cele_cislo(t)) + 1).left(8);
}

void uprav_zadani(MrizkaUctovani &m, const ledger::TridyUctu &tridy)
{
    for (int r = 1; r <= kRadkuUctovani; ++r) {
        // Without an account the whole side goes, four columns from 2 or from 6. This comes before
        // md and dal are read, so the tests below see the cleaned row.
        for (int strana : {2, 6})
            if (!je_udaj(m.at(r, strana)))
                for (int s = strana; s < strana + 4; ++s)
                    m.at(r, s).clear();
        const int md = cislo(m.at(r, 2)), dal = cislo(m.at(r, 6));
        if (!tridy.vykonNutny(md))
            m.at(r, 5).clear();
        if (!tridy.vykonNutny(dal))
            m.at(r, 9).clear();
        if (!tridy.vykonNutny(md) && !tridy.vykonNutny(dal))
            m.at(r, 12).clear();
        // The same condition as in Hledej_chyby. If they drifted apart, a number could be erased
        // here and then demanded there.
        auto sFakturou = [&](int su) { return tridy.saldokontni(su) || tridy.dphVazany(su); };
        if (r != 5 && !tridy.pokladna(md) && !tridy.pokladna(dal) && !sFakturou(md) && !sFakturou(dal))
            m.at(r, 11).clear();
    }
}

KontrolniCisla Spocitej_kontrolni_cisla(const MrizkaUctovani &m)
{
    KontrolniCisla k;
    for (int r = 1; r <= kRadkuUctovani; ++r) {
        // An amount on a row without accounts enters neither sum; Hledej_chyby reports that row
        // separately.
        if (!ledger::jsou_koruny(m.at(r, 1)))
            continue;
        const double c = framework::castka_z_textu(m.at(r, 1));
        // A row with both accounts adds to both sides and balances itself. One-sided rows must
        // balance together: 121 debit against 21 and 100 credit.
        if (je_udaj(m.at(r, 2)))
            k.md += c;
        if (je_udaj(m.at(r, 6)))
            k.dal += c;
    }
    return k;
}

bool ma_dph(const MrizkaUctovani &m, const ledger::TridyUctu &tridy)
{
    for (int r = 1; r <= kRadkuUctovani; ++r)
        if (tridy.dph(cislo(m.at(r, 2))) || tridy.dph(cislo(m.at(r, 6))))
            return true;
    return false;
}

QString varovani_pohledavky(const MrizkaUctovani &m, const ledger::TridyUctu &tridy)
{
    const QString su = m.at(1, 2).trimmed();
    // A missing amount or account gives no warning here either.
    if (!je_udaj(m.at(1, 1)) || !je_udaj(su) || tridy.odberatel(cislo(su)))
        return {};
    return QStringLiteral("Účet %1 není účtem odběratelů na záložce \"Saldokonto\" v \"Základní parametry\" "
                          "účetnictví: faktura nebude v knize pohledávek.")
        .arg(su);
}

QString text_sazby(double sazba)
{
    return QString::number(sazba, 'g', 10).replace(u'.', u',');
}

QStringList Hledej_chyby(const UctovaniFaktury &u, const KontrolniCisla &k, const RegistryUctovani &reg,
                         const std::array<double, 3> &sazby)
{
    QStringList ch;
    const MrizkaUctovani &m = u.mrizka;
    const ledger::TridyUctu &t = reg.tridy;
    const ledger::Seznamy &sz = reg.seznamy;
    if (!je_udaj(u.doklad))
        ch << QStringLiteral("Není  zadané  číslo  dokladu !!!");
    // The range test covers both markers for no month, 0 in the data and 99 from the dialog. The
    // date is compared only when the month is valid and the year is known.
    if (u.mesic < 1 || u.mesic > 12)
        ch << QStringLiteral("Není  zadané  účetní  období !!!");
    else if (u.rok > 0)
        if (const QString d = ledger::hlaska_datum_mimo_mesic(u.datum, u.mesic, u.rok); !d.isEmpty())
            ch << d;
    // The tolerance absorbs binary rounding in sums of decimal amounts.
    if (std::fabs(k.md - k.dal) > 0.001)
        ch << QStringLiteral("Nesouhlasí  podvojnost !!!");
    const bool dph = ma_dph(m, t);
    for (int r = 1; r <= kRadkuUctovani; ++r) {
        const bool castka = je_udaj(m.at(r, 1));
        const bool nenulova = ledger::jsou_koruny(m.at(r, 1));
        if (castka && !je_udaj(m.at(r, 2)) && !je_udaj(m.at(r, 6)))
            ch << radek(r, QStringLiteral(": Jsou zadané koruny a není účet."));
        // Both sides have the same layout, so centre and performance are found at offsets 2 and 3
        // from the account column.
        for (const auto &[sloupec, strana] : {std::pair{2, QStringLiteral("MÁ DÁTI")}, std::pair{6, QStringLiteral("DAL")}}) {
            if (!je_udaj(m.at(r, sloupec)))
                continue;
            const QString &st = m.at(r, sloupec + 2);
            if (nenulova) {
                // The result is an index into the chart and negative when nothing matches, so it
                // must be tested before osnova is read.
                const int i = sz.ucet_souhlasi(m.at(r, sloupec), m.at(r, sloupec + 1));
                if (i < 0)
                    ch << radek(r, QStringLiteral(": Účet ") + strana + QStringLiteral(" není v osnově."));
                else if (!ledger::stredisko_souhlasi(st, ledger::Seznamy::povolenaStrediska(sz.osnova[i], 6)))
                    ch << radek(r, QStringLiteral(": Účet ") + strana + QStringLiteral(" nemá povolené středisko."));
            }
            // Unlike the account lookup, this runs whatever the row's amount is.
            if (t.vykonNutny(cislo(m.at(r, sloupec)))) {
                const int i = sz.vykon_souhlasi(m.at(r, sloupec + 3));
                if (i < 0)
                    ch << radek(r, QStringLiteral(": Výkon ") + strana + QStringLiteral(" není povolen."));
                else if (!ledger::stredisko_souhlasi(st, ledger::Seznamy::povolenaStrediska(sz.vykony[i], 3)))
                    ch << radek(r, QStringLiteral(": Výkon ") + strana + QStringLiteral(" nemá povolené středisko."));
            }
        }
        const int md = cislo(m.at(r, 2)), dal = cislo(m.at(r, 6));
        const bool faktura = je_udaj(m.at(r, 11));
        auto sFakturou = [&](int su) { return t.saldokontni(su) || t.dphVazany(su); };
        if (castka && (sFakturou(md) || sFakturou(dal)) && !faktura)
            ch << radek(r, QStringLiteral(": Není zadané číslo faktury."));
        // A cash account needs an invoice number only when some row of the document has a VAT
        // account, which is why dph is worked out before the loop.
        if ((t.pokladna(md) || t.pokladna(dal)) && dph && !faktura)
            ch << radek(r, QStringLiteral(": Není zadané číslo faktury."));
        // The register holds six digits, so a typed "123" is looked up as "000123".
        if (je_udaj(m.at(r, 12)) && !reg.kalk.contains(m.at(r, 12).trimmed().rightJustified(6, u'0')))
            ch << radek(r, QStringLiteral(": Nepovolená kalkulační jednotka."));
    }
    const ledger::PanelDph &p = u.panel;
    if (p.maKod() && !je_udaj(p.doklad))
        ch << QStringLiteral("Není zadán doklad na panelu DPH.");
    for (size_t s = 0; s < 3; ++s)
        if (!ledger::kod_dph_spravny(p.kod[s]))
            ch << QStringLiteral("Chybný kód DPH (") + text_sazby(sazby[s]) + QStringLiteral(" %)");
    for (size_t s = 0; s < 3; ++s)
        if (!kombinace_spravna(p.kod[s], p.dan[s], p.zaklad[s]))
            ch << QStringLiteral("Chybná data na panelu DPH (") + text_sazby(sazby[s]) + QStringLiteral(" %)");
    // With no code at all this is false, so the section is still asked for.
    const bool bezSekce = jen_kody_bez_sekce(p);
    if (p.sekceKh().isEmpty() && !bezSekce)
        ch << QStringLiteral("Není vybrána sekce kontrolního hlášení.");
    if (!p.sekceKh().isEmpty() && bezSekce)
        ch << QStringLiteral("Plnění s kódem DPH %1 do kontrolního hlášení nepatří: sekci nevybírejte.")
                  .arg(prvni_kod(p));
    return ch;
}

QString dosad_text(const MrizkaUctovani &m, int r, const ledger::Seznamy &seznamy)
{
    if (seznamy.texty.isEmpty())
        return {};
    // Debit side, then credit side, each 3 + 3 + 2 + 3 characters, 22 in total. Order and widths
    // must match the keys in the register.
    const QString klic = nuly(m.at(r, 2), 3) + nuly(m.at(r, 3), 3) + nuly(m.at(r, 4), 2) + nuly(m.at(r, 5), 3)
                         + nuly(m.at(r, 6), 3) + nuly(m.at(r, 7), 3) + nuly(m.at(r, 8), 2) + nuly(m.at(r, 9), 3);
    return seznamy.predsazenyText(klic);
}

// Accounts and texts in rows 1-6 survive for the next invoice. With odRadku7 the lower rows end up
// entirely empty, as the template does not refill them.
void smazat_ucty(MrizkaUctovani &m, bool odRadku7)
{
    for (int r = 1; r <= kRadkuUctovani; ++r) {
        for (int s : {1, 12, 13, 14})
            m.at(r, s).clear();
        if (r >= 4)
            m.at(r, 11).clear();
        if (odRadku7 && r >= 7)
            for (int s = 2; s <= 10; ++s)
                m.at(r, s).clear();
    }
}

// The reverse of the template copy in uctujeme_fakturu; both must use the same shift of one
// column.
void uloz_predpis(const MrizkaUctovani &m, RidFaZ &rid)
{
    for (int r = 1; r <= RidFaZ::kRadku; ++r)
        for (int s = 1; s <= RidFaZ::kSloupcu; ++s)
            rid.predpis(r, s) = m.at(r, s + 1).left(3);
}

} // namespace invoicing
