/*
 * Derives the VAT side of a document and checks it for the control statement. The panel is filled
 * in one of two ways: from the grid, where amounts on VAT accounts are summed by side, rate and
 * account group, or from an invoice, where one typed tax per rate is taken. Both ways get the base
 * back from the tax through zaklad_dane. The section functions at the end work on plain values,
 * not on the panel: one suggests a section from the codes, the other lists the broken rules of a
 * chosen section. Nothing is remembered between calls.
 */
#include "ledger/posting/dph.h"

#include "ledger/posting/predikaty.h"
#include "ledger/posting/ucty.h"

#include <cmath>
#include <map>

namespace ledger {

double zaklad_dane(double sazba, double dan)
{
    // A rate near zero would make the division below blow up, so such input gives a zero base.
    if (std::abs(sazba) < 0.001 || std::abs(dan) < 0.001)
        return 0;
    double x = dan / sazba * 10000.0;
    // Truncation would lose a hundredth when the quotient lands just under a whole number in
    // binary. The nudge follows the sign of the tax, so negative documents mirror positive ones.
    x += dan > 0.001 ? 0.001 : -0.001;
    return std::trunc(x) / 100.0;
}

// Debit accounts are asked about with 1 and credit accounts with 2; the first hit on either side
// ends the search.
bool panel_pro_DPH_zviditelnit(const Mrizka &r, const TridyUctu &tridy)
{
    for (int i = 1; i <= r.radku(); ++i)
        if (tridy.proPanelDph(int(cele(r(i, sl::MdSu))), 1) || tridy.proPanelDph(int(cele(r(i, sl::DalSu))), 2))
            return true;
    return false;
}

void Dosad_data_do_panelu_DPH(const Mrizka &r, const TridyUctu &tridy, const std::array<double, 3> &sazby,
                              PanelDph &panel)
{
    // Must come before the early return below, so that it also takes effect when the grid holds no
    // VAT amount.
    panel.vymazSazby();
    // Side 0 is debit and 1 credit; k is the number of hundreds added to the rate in the analytic
    // account.
    double kbelik[2][3][5] = {}; // side, rate, k
    bool nenulovy = false;
    for (int i = 1; i <= r.radku(); ++i) {
        if (!je_udaj(r(i, sl::Castka)))
            continue;
        const double castka = cislo(r(i, sl::Castka));
        for (int strana = 0; strana < 2; ++strana) {
            const int o = strana == 0 ? sl::MdSu : sl::DalSu;
            if (!tridy.dph(int(cele(r(i, o)))))
                continue;
            const double au = double(cele(r(i, o + 1)));
            // The analytic account carries the rate plus a multiple of 100: with a rate of 21,
            // account 21 falls into k 0, 121 into k 1 and 421 into k 4. An account that fits no
            // rate is left out.
            for (int s = 0; s < 3; ++s)
                for (int k = 0; k < 5; ++k)
                    if (std::abs(au - (sazby[s] + 100.0 * k)) < 0.01) {
                        kbelik[strana][s][k] += castka;
                        nenulovy = nenulovy || kbelik[strana][s][k] != 0;
                    }
        }
    }
    if (!nenulovy)
        return;
    // Codes by [k][rate]. On the debit side k 1 to 4 share the same codes, so the panel no longer
    // tells those groups apart.
    static const int kodyMd[5][3] = {{40, 41, 30}, {43, 44, 31}, {43, 44, 31}, {43, 44, 31}, {43, 44, 31}};
    static const int kodyDal[5][3] = {{1, 2, 35}, {3, 4, 36}, {5, 6, 37}, {7, 8, 38}, {10, 11, 39}};
    // The panel has one slot per rate, so a later positive sum overwrites an earlier one: the
    // higher k wins, and credit beats debit within the same k. For the first rate, debit in k 0
    // sets code 40, then credit in k 1 replaces it with 3, along with tax and base.
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 5; ++k)
            for (int strana = 0; strana < 2; ++strana) {
                const double suma = kbelik[strana][s][k];
                // Sums that cancel out or end negative put nothing into the panel.
                if (suma <= 0)
                    continue;
                panel.kod[s] = QString::number(strana == 0 ? kodyMd[k][s] : kodyDal[k][s]);
                panel.dan[s] = dve_desetiny(suma);
                panel.zaklad[s] = dve_desetiny(zaklad_dane(sazby[s], suma));
            }
}

// Fills one rate slot from a typed invoice tax. sazba indexes the arrays unchecked, so it must be
// 0 to 2. Any kind other than Vydana takes the codes of a received invoice.
void dan_faktury_do_panelu(DruhDokladu druh, int sazba, const QString &dan, double hodnotaSazby, PanelDph &panel)
{
    static const QString prijata[3] = {QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("30")};
    static const QString vydana[3] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("35")};
    // A lone minus is a number still being typed and counts as no tax.
    if (je_udaj(dan) && dan != QLatin1String("-")) {
        panel.kod[sazba] = druh == DruhDokladu::Vydana ? vydana[sazba] : prijata[sazba];
        panel.dan[sazba] = dan;
        panel.zaklad[sazba] = dve_desetiny(zaklad_dane(hodnotaSazby, cislo(dan)));
    } else {
        // Resets the slot, so deleting a tax also removes the code and base worked out from it
        // before.
        panel.kod[sazba].clear();
        panel.dan[sazba] = QStringLiteral("0,00");
        panel.zaklad[sazba] = QStringLiteral("0,00");
    }
}

// Rucne leaves the panel's document number as the user typed it.
void dosad_doklad_do_panelu_DPH(Predsazeni volba, const Doklad &d, PanelDph &panel)
{
    switch (volba) {
    case Predsazeni::Rucne:
        return;
    case Predsazeni::Doklad:
        panel.doklad = d.hlavicka.doklad;
        return;
    case Predsazeni::Faktura:
        if (d.hlavicka.druh != DruhDokladu::Vseobecny) {
            panel.doklad = d.faktura.cislo;
            return;
        }
        // Searches from the bottom, so the last row with an invoice number decides. With none
        // filled, the panel keeps its number.
        for (int i = kRadkuDokladu; i >= 1; --i)
            if (je_udaj(d.radky(i, sl::Cfa))) {
                panel.doklad = d.radky(i, sl::Cfa);
                return;
            }
        return;
    }
}

// Suggests a section from the first positive code in rate order; later codes are ignored. The
// limit of 10 000 is inclusive and disregards the sign: code 40 with 10 000 gives B.3., with 10
// 000.01 it gives B.2., and p44 forces B.2. for small amounts too.
QString doporucenaSekceKh(const std::array<QString, 3> &kody, bool p44, double castka)
{
    int kod = 0;
    for (const QString &k : kody)
        if (cele(k) > 0) {
            kod = int(cele(k));
            break;
        }
    const bool maly = !p44 && std::abs(castka) <= 10000;
    switch (kod) {
    case 1: case 2: case 35:
        return maly ? QStringLiteral("A.5.") : QStringLiteral("A.4.");
    case 3: case 4: case 5: case 6: case 9: case 36: case 37:
        return QStringLiteral("A.2.");
    case 10: case 11: case 39:
        return QStringLiteral("B.1.");
    case 25:
        return QStringLiteral("A.1.");
    case 30: case 40: case 41: case 130: case 140: case 141:
        return maly ? QStringLiteral("B.3.") : QStringLiteral("B.2.");
    default:
        return QStringLiteral("???");
    }
}

namespace {
// Empty or non-numeric text becomes 0, which the checks below read as "no code".
int kodZ(const QString &t)
{
    bool ok = false;
    const int k = t.trimmed().toInt(&ok);
    return ok ? k : 0;
}
} // namespace

// Returns one message for each broken rule. An empty or unknown section gets no further than the
// first check, because the rule table has no row for it.
QStringList kontrolaUdajuKh(const QString &dic, const QString &dokladDph, bool p44, bool pomer, int rezim,
                              int predmet, const QString &sekce, const QDate &duzp,
                              const std::array<QString, 3> &zaklady, const std::array<QString, 3> &dane,
                              const std::array<QString, 3> &kody)
{
    Q_UNUSED(duzp); // taken by the routine, no rule uses it
    QStringList chyby;
    int k[3];
    for (int i = 0; i < 3; ++i)
        k[i] = kodZ(kody[i]);
    const bool nejakyKod = k[0] != 0 || k[1] != 0 || k[2] != 0;
    // A single code from this list lifts the demand for a section, even if another rate has a code
    // outside it.
    bool bezSekce = false;
    for (int c : k)
        bezSekce = bezSekce || QList<int>{7, 8, 9, 12, 13, 43, 44, 45}.contains(c);
    if (nejakyKod && !bezSekce && sekce.isEmpty())
        chyby << QStringLiteral("Není vybrána sekce");

    // Rules in the order of the table; a column per section.
    enum { Dic, Doklad, Kody, BezKodu, DanNula, DanNenula, Zaklad, PredmetVybran, Predmet00, Rezim02, Rezim0,
           // Pocet must stay last, since it sizes the rows below. The enum order is the column
           // order of the table, so a new rule needs a new column in every row.
           Pomer, P44, Pocet };
    static const std::map<QString, std::array<bool, Pocet>> plati = {
        //                 Dic    Dokl   Kody  Bez   DanN0  Dan0   Zakl  PrV    P00    R02    R0     Pom    P44
        {QStringLiteral("A.1."), {true, true, true, true, true, false, true, true, false, false, true, true, true}},
        {QStringLiteral("A.2."), {true, true, true, true, false, true, true, false, true, false, true, true, true}},
        {QStringLiteral("A.4."), {true, true, true, true, false, true, true, false, true, true, false, true, false}},
        {QStringLiteral("A.5."), {false, false, true, true, false, true, true, false, true, false, true, true, true}},
        {QStringLiteral("B.1."), {true, true, true, true, false, true, true, true, false, false, true, true, true}},
        {QStringLiteral("B.2."), {true, true, true, true, false, true, true, false, true, false, true, false, false}},
        {QStringLiteral("B.3."), {false, false, true, true, false, true, true, false, true, false, true, true, true}},
    };
    // Every section in plati needs an entry here too, as sady.at throws for a missing key.
    static const std::map<QString, std::pair<QList<int>, QString>> sady = {
        {QStringLiteral("A.1."), {{25}, QStringLiteral("Platný je pouze kód 25")}},
        {QStringLiteral("A.2."), {{3, 4, 5, 6, 9, 12, 13, 36, 37}, QStringLiteral("Platné jsou pouze kódy 3,4,36,5,6,37,9,12,13")}},
        {QStringLiteral("A.4."), {{1, 2, 35}, QStringLiteral("Platné jsou pouze kódy 1,2,35")}},
        {QStringLiteral("A.5."), {{1, 2, 35}, QStringLiteral("Platné jsou pouze kódy 1,2,35")}},
        {QStringLiteral("B.1."), {{10, 11, 39}, QStringLiteral("Platné jsou pouze kódy 10,11,39")}},
        {QStringLiteral("B.2."), {{30, 40, 41, 130, 140, 141}, QStringLiteral("Platné jsou pouze kódy 40,41,30,140,141,130")}},
        {QStringLiteral("B.3."), {{30, 40, 41, 130, 140, 141}, QStringLiteral("Platné jsou pouze kódy 40,41,30,140,141,130")}},
    };
    const auto it = plati.find(sekce);
    if (it == plati.end())
        return chyby;
    const auto &p = it->second;
    const auto &sada = sady.at(sekce);
    bool mimoSadu = false, danNenulova = false, danNulova = false, zakladNulovy = false;
    // A rate without a code is skipped, so its tax and base are not tested.
    for (int i = 0; i < 3; ++i) {
        if (k[i] == 0)
            continue;
        mimoSadu = mimoSadu || !sada.first.contains(k[i]);
        // These flags are not opposites: taxes of 21 and 0 on two coded rates set both. A.1. tests
        // the first, the other sections the second.
        danNenulova = danNenulova || cislo(dane[i]) != 0;
        danNulova = danNulova || cislo(dane[i]) == 0;
        zakladNulovy = zakladNulovy || cislo(zaklady[i]) == 0;
    }
    // The parameter plati hides the table of that name: here it means the rule is broken, while p
    // says whether the section uses the rule.
    auto pridej = [&](int pravidlo, bool plati, const QString &hlaska) {
        if (p[pravidlo] && plati)
            chyby << hlaska;
    };
    pridej(Dic, dic.size() < 10, QStringLiteral("DIČ musí mít alespoň 10 znaků"));
    pridej(Doklad, dokladDph.isEmpty(), QStringLiteral("Musí být vyplněn doklad DPH"));
    pridej(Kody, mimoSadu, sada.second);
    pridej(BezKodu, !nejakyKod, QStringLiteral("Musí být vyplněn kód"));
    pridej(DanNula, danNenulova, QStringLiteral("Daň musí být = 0"));
    pridej(DanNenula, danNulova, QStringLiteral("Daň nesmí být 0"));
    pridej(Zaklad, zakladNulovy, QStringLiteral("Základ nesmí být 0"));
    // 0 stands for nothing selected. A.1. and B.1. require a choice, the remaining sections
    // require 0.
    pridej(PredmetVybran, predmet == 0, QStringLiteral("Předmět plnění musí být vybrán"));
    pridej(Predmet00, predmet != 0, QStringLiteral("Předmět plnění musí být 00"));
    // Applies to A.4. alone; the other sections accept only regime 0.
    pridej(Rezim02, rezim > 2, QStringLiteral("Režim plnění musí být 0 až 2"));
    pridej(Rezim0, rezim != 0, QStringLiteral("Režim plnění musí být 0 (běžné plnění)"));
    pridej(Pomer, pomer, QStringLiteral("Nesmí být použito poměru"));
    pridej(P44, p44, QStringLiteral("Nesmí být zaškrtnut §44 ZDPH"));
    return chyby;
}

} // namespace ledger
