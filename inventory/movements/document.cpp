/*
 * Decides what a stock movement line may contain and whether it can be saved, working on box texts
 * and database handles without touching a widget. The kind typed in the form becomes a number, the
 * control record turns that number into a set of permissions, and the check function walks the
 * boxes and collects one message per failed rule. The remaining functions look up names, addresses
 * and document numbers for display, and split a price with VAT into its parts. Nothing is kept
 * between calls, so each function depends only on its arguments and the tables it reads.
 */
#include "inventory/movements/document.h"

#include "framework/base/numbers.h"
#include "framework/tables/performance_list.h"
#include "inventory/data/rounding.h"
#include "inventory/data/stock_rules.h"
#include "inventory/movements/box_text.h"
#include "inventory/movements/stock_update.h"
#include "invoicing/data/invoicing_registers.h"
#include "ledger/adresar/address_book.h"

#include <cmath>

namespace inventory {

// Text that does not parse as a whole number gives -1 as well, not just an empty box, so a typed 0
// stays distinguishable from no kind.
int druh_z_textu(const QString &text)
{
    bool ok = false;
    const int d = text.trimmed().toInt(&ok);
    return ok ? d : -1;
}

// The issue flag is false for druh -1 without asking the control record; the other three questions
// pass -1 on as it is.
Povoleni povoleni(const RidZas &rid, int druh, int skupina)
{
    Povoleni p;
    p.vydej = druh >= 0 && rid.je_vydej(druh);
    p.dodaciList = rid.nevyfakturovana_dodavka(druh);
    p.vykon = rid.vyzaduje_vykon(druh);
    p.fakturace = rid.do_fakturace(druh, skupina);
    return p;
}

bool stredisko_souhlasi(const QString &radekVykonu, int stredisko)
{
    return framework::stredisko_povoleno(radekVykonu, stredisko);
}

// Rules are tested independently, so one call lists several problems at once, in the order of the
// tests. A context without the druhExistuje callback counts every kind as wrong.
QStringList proved_uplnou_kontrolu(const KontextKontroly &k, const VstupDokladu &v)
{
    QStringList z;
    if (prazdne(v.doklad) || cele_textu(v.doklad) < 1)
        z << QStringLiteral("Není zadané číslo dokladu.");
    const int druh = druh_z_textu(v.pohyb);
    if (druh < 0 || !k.druhExistuje || !k.druhExistuje(druh))
        z << QStringLiteral("Chybný druh pohybu.");
    // A lone minus is a number still being typed and counts as missing. The forbidden negative
    // stock is looked at only once there is a real quantity, so the two messages never appear
    // together.
    if (prazdne(v.mnozstvi) || v.mnozstvi.trimmed() == QLatin1String("-") || std::fabs(cislo_textu(v.mnozstvi)) < kNulaMnozstvi)
        z << QStringLiteral("Není zadané množství.");
    // Listed while typing, not first on the save; a state that asks is asked on the save.
    else if (v.konecneMnozstvi && zaporny_stav(k.rid, *v.konecneMnozstvi) == ZapornyStav::Zakazan)
        z << zprava_zaporny_zakazan();
    if (prazdne(v.cena))
        z << QStringLiteral("Není zadaná cena.");
    // The cost centre is compared only with a performance line that was found, and the four
    // indications are checked only for kinds that need a performance.
    if (k.rid.vyzaduje_vykon(druh)) {
        const QString radek = framework::najdi_vykon(k.vykony, cele_textu(v.vykon));
        if (radek.isEmpty())
            z << QStringLiteral("Výkon není povolen.");
        else if (!stredisko_souhlasi(radek, cele_textu(v.stredisko)))
            z << QStringLiteral("Výkon nemá povolené středisko.");
        // Only indications marked mandatory in the control record are tested. A missing list (no
        // value) has its own message, while an existing but empty list makes every number not
        // permitted.
        for (int i = 0; i < 4; ++i) {
            if (!k.rid.indikace_povinna[std::size_t(i)])
                continue;
            const QString n = QString::number(i + 1);
            const QString &ind = v.ind[std::size_t(i)];
            if (prazdne(ind))
                z << QStringLiteral("Není zadaná indikace číslo ") + n + QLatin1Char('.');
            else if (!k.kalk)
                z << QStringLiteral("Ind. ") + n + QStringLiteral(": chybí soubor \"KALK.JED.DB\".");
            else if (std::find(k.kalk->begin(), k.kalk->end(), ind.trimmed().toLongLong()) == k.kalk->end())
                z << QStringLiteral("Nepovolená kalkulační jednotka ") + n + QLatin1Char('.');
        }
    }
    if (v.dodListPovolen && prazdne(v.dodList))
        z << QStringLiteral("Není zadané číslo dodacího listu.");
    if (prazdne(v.obdobi))
        z << QStringLiteral("Není zadané účetní období.");
    else if (cele_textu(v.obdobi) < 1 || cele_textu(v.obdobi) > 12)
        z << QStringLiteral("Chybně zadané účetní období.");
    // One filled box out of the five is enough: a number without address lines passes, and so does
    // an address without a number.
    if (v.dodavatelViditelny && std::all_of(v.dodavatel.begin(), v.dodavatel.end(), prazdne))
        z << QStringLiteral("Není zadán údaj o dodavateli.");
    if (v.fakturaceViditelna) {
        if (prazdne(v.odberatel) || cele_textu(v.odberatel) == 0)
            z << QStringLiteral("Není zadané číslo odběratele.");
        if (prazdne(v.cenaSDph) || std::fabs(cislo_textu(v.cenaSDph)) < kNulaCastky)
            z << QStringLiteral("Není zadaná prodejní cena.");
        // Percentages are compared with a tolerance of 0.001 rather than for equality. With rates
        // 21 and 12, a typed 15 is refused; blank or 0 passes here and is left to the next rule,
        // which looks at the item's group.
        const long double d = cislo_textu(v.procentoDph);
        if (!prazdne(v.procentoDph) && std::fabs(d) >= 0.001L && std::fabs(d - k.sazba1) >= 0.001L
            && std::fabs(d - k.sazba2) >= 0.001L)
            z << QStringLiteral("Nepovolené procento DPH.");
        // A sale without the rate its group carries would leave as a tax document without its tax.
        if (std::fabs(k.dphSkupiny) >= 0.001 && std::fabs(d) < 0.001L)
            z << QStringLiteral("Není zadané procento DPH, materiálová skupina má ")
                     + framework::desetinny_text(k.dphSkupiny) + QStringLiteral(" %.");
        // Equal prices pass, which is the normal case without VAT. Against 100,00 without VAT,
        // 99,99 with VAT is reported.
        if (!prazdne(v.cenaSDph) && !prazdne(v.cenaBezDph)
            && cislo_textu(v.cenaSDph) < cislo_textu(v.cenaBezDph) - 0.001L)
            z << QStringLiteral("Prodejní cena včetně DPH je nižší než cena bez DPH.");
    }
    return z;
}

QStringList radky_kontroly(const QStringList &zpravy)
{
    if (!zpravy.isEmpty())
        return zpravy;
    return {QString(), QString(), QString(20, QLatin1Char(' ')) + QStringLiteral("BEZ  CHYBY.")};
}

bool druh_pohybu_existuje(db::Database &zasoby, int druh)
{
    return zasoby
               .scalar(QStringLiteral("SELECT COUNT(*) FROM druh_poh WHERE Pohyb = :p"), {{QStringLiteral("p"), druh}})
               .toLongLong()
        > 0;
}

// An unusable kind is answered without a query. If several rows share the kind, the one with the
// lowest Pocitadlo supplies the name.
QString nazev_pohybu(db::Database &zasoby, const QString &pohyb)
{
    const int druh = druh_z_textu(pohyb);
    if (druh < 0)
        return QStringLiteral("pohyb nezadán");
    db::Query q = zasoby.query(QStringLiteral("SELECT Nazev FROM druh_poh WHERE Pohyb = :p ORDER BY Pohyb, Pocitadlo"));
    q.bind(QStringLiteral("p"), druh);
    if (!q.next())
        return QStringLiteral("neznámý druh pohybu");
    return q.text(0);
}

// An existing table without rows gives an empty vector, not nullopt; the check list words these
// two cases differently, so keep them apart.
std::optional<std::vector<qint64>> kalkulacni_jednotky(const QString &ucetFolder)
{
    db::Database ucet(ucetFolder);
    if (!ucet.tableExists(QStringLiteral("Kalk_jed")))
        return std::nullopt;
    std::vector<qint64> cisla;
    db::Query q = ucet.query(QStringLiteral("SELECT Cislo FROM Kalk_jed ORDER BY Cislo"));
    while (q.next())
        cisla.push_back(q.integer(0));
    return cisla;
}

ZCenySDph z_ceny_s_dph(long double sDph, long double procento)
{
    ZCenySDph r;
    r.dph = std::floor(sDph * procento / (procento + 100) * 10 + 0.9999L) / 10;
    r.bezDph = sDph - r.dph;
    return r;
}

// Expects ascending numbers, as doklady_v_mesici delivers them; in another order the runs just
// break up.
QStringList rady_dokladu(const std::vector<qint32> &doklady)
{
    QStringList radky;
    std::size_t i = 0;
    while (i < doklady.size()) {
        const qint32 prvni = doklady[i];
        qint32 posledni = prvni;
        ++i;
        // An equal number is swallowed like the next one, because a document with several lines
        // occurs several times. 1, 2, 2, 3, 7 becomes "1 až 3" and "7".
        while (i < doklady.size() && (doklady[i] == posledni || doklady[i] == posledni + 1))
            posledni = doklady[i++];
        radky << (prvni == posledni ? QString::number(prvni)
                                    : QString::number(prvni) + QStringLiteral(" až ") + QString::number(posledni));
    }
    if (radky.isEmpty())
        radky << QStringLiteral("      Žádný doklad") << QStringLiteral("     nebyl zúčtován.");
    return radky;
}

// The total is counted by a separate query first, so that the callback can be told how far the
// reading has got. Position starts at 0, and a month without rows returns an empty vector, which
// differs from the nullopt of a stopped run.
std::optional<std::vector<qint32>> doklady_v_mesici(db::Database &zasoby, int mesic,
                                                    const std::function<bool(int, int)> &pokracovat)
{
    const QVariantMap p{{QStringLiteral("m"), mesic}};
    const int celkem = int(
        zasoby.scalar(QStringLiteral("SELECT COUNT(*) FROM Pohyby WHERE ucetni_obdobi = :m"), p).toLongLong());
    db::Query q = zasoby.query(QStringLiteral("SELECT doklad FROM Pohyby WHERE ucetni_obdobi = :m ORDER BY doklad, Pocitadlo"));
    q.bind(QStringLiteral("m"), mesic);
    std::vector<qint32> doklady;
    int radek = 0;
    while (q.next()) {
        if (pokracovat && !pokracovat(radek, celkem))
            return std::nullopt;
        doklady.push_back(qint32(q.integer(0)));
        ++radek;
    }
    return doklady;
}

std::array<QString, 4> radky_adresy(db::Database &ucet, int cislo)
{
    // A blank customer or supplier box arrives as 0 and is answered with four empty lines, without
    // reading the table.
    if (cislo <= 0)
        return {};
    const auto a = ledger::adresy().select(ucet, QStringLiteral("SELECT * FROM Adresy WHERE Cislo = :c ORDER BY Pocitadlo"),
                                           {{QStringLiteral("c"), cislo}});
    if (a.empty())
        return {};
    return {a.front().Radek1, a.front().Radek2, a.front().Radek3, a.front().Radek4};
}

std::optional<QString> odberne_misto_slovy(const QString &fakturyFolder, int odberatel, int misto)
{
    db::Database faktury(fakturyFolder);
    if (!faktury.tableExists(invoicing::odberneMista().table()))
        return std::nullopt;
    const auto m = invoicing::odberneMista().select(
        faktury, QStringLiteral("SELECT * FROM Odb_mist WHERE Odberatel = :o AND Odb_misto = :m ORDER BY Pocitadlo"),
        {{QStringLiteral("o"), odberatel}, {QStringLiteral("m"), misto}});
    return m.empty() ? QString() : m.front().Slovy;
}

} // namespace inventory
