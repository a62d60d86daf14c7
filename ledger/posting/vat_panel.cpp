/*
 * Turns a document's postings, or the tax typed on an invoice, into the rate rows of the VAT
 * panel. Grid lines are first summed by side, rate and hundreds step of the analytic account; the
 * row filler and the check for two-sided rates work from the same sums, so they judge a document
 * alike. Tax bases are computed back from the tax. The missing-deduction check reads the panel, so
 * the rows must be filled before it runs.
 */
#include "ledger/posting/vat_panel.h"

#include "framework/base/numbers.h"
#include "ledger/posting/account_classes.h"
#include "ledger/posting/cell_predicates.h"
#include "ledger/shell/control_statement.h"

#include <QSet>

#include <cmath>

namespace ledger {

double zaklad_dane(double sazba, double dan)
{
    if (std::abs(sazba) < 0.001 || std::abs(dan) < 0.001)
        return 0;
    // The base is computed in hundredths and cut toward zero: tax 10 at rate 21 gives 4761.9, then
    // 47.61. The 0.001 nudge follows the sign of the tax and keeps a quotient that binary
    // arithmetic left just under a whole hundredth from losing that hundredth.
    double x = dan / sazba * 10000.0;
    x += dan > 0.001 ? 0.001 : -0.001;
    return std::trunc(x) / 100.0;
}

bool panel_pro_DPH_zviditelnit(const Mrizka &r, const TridyUctu &tridy)
{
    // Grid rows count from 1. The first line with a matching account on either side settles the
    // answer; an empty grid gives false.
    for (int i = 1; i <= r.radku(); ++i)
        if (tridy.proPanelDph(int(framework::na_cele_cislo(r(i, sl::MdSu))), 1) || tridy.proPanelDph(int(framework::na_cele_cislo(r(i, sl::DalSu))), 2))
            return true;
    return false;
}

namespace {
// Line amounts on the VAT account by side, rate and k (AU = rate + 100·k).
struct Kbeliky {
    double suma[2][3][5] = {}; // side, rate, k
    // Stays set once a sum has been nonzero, even if later lines cancel it, so the sums still have
    // to be tested one by one.
    bool nenulovy = false;
};
Kbeliky kbeliky(const Mrizka &r, const TridyUctu &tridy, const std::array<double, 3> &sazby)
{
    Kbeliky b;
    for (int i = 1; i <= r.radku(); ++i) {
        if (!je_udaj(r(i, sl::Castka)))
            continue;
        const double castka = framework::castka_z_textu(r(i, sl::Castka));
        for (int strana = 0; strana < 2; ++strana) {
            const int o = strana == 0 ? sl::MdSu : sl::DalSu;
            if (!tridy.dph(int(framework::na_cele_cislo(r(i, o)))))
                continue;
            // The analytic account is read from the column right after its synthetic one, so this
            // relies on the grid's column order. With rate 21, AU 321 falls under k = 3.
            const double au = double(framework::na_cele_cislo(r(i, o + 1)));
            for (int s = 0; s < 3; ++s)
                for (int k = 0; k < 5; ++k)
                    // A rate of 0 % bears no tax: the VAT account's own AU 0 is no rate row.
                    if (std::abs(sazby[s]) >= 0.001 && std::abs(au - (sazby[s] + 100.0 * k)) < 0.01) {
                        b.suma[strana][s][k] += castka;
                        b.nenulovy = b.nenulovy || b.suma[strana][s][k] != 0;
                    }
        }
    }
    return b;
}

// Both sides of a rate post the recipient's tax (AU rate + 100..400) and nothing domestic: a
// reverse charge with its deduction on one document.
bool samodanit(const Kbeliky &b, int s)
{
    // Sums at or below zero count as no posting. The two sides may sit on different k: with rate
    // 21, debit AU 321 and credit AU 121 qualify, while a positive sum on AU 21 rules the rate
    // out.
    bool md = false, dal = false;
    for (int k = 0; k < 5; ++k) {
        if (k == 0 && (b.suma[0][s][0] > 0 || b.suma[1][s][0] > 0))
            return false;
        md = md || b.suma[0][s][k] > 0;
        dal = dal || b.suma[1][s][k] > 0;
    }
    return md && dal;
}
} // namespace

void Dosad_data_do_panelu_DPH(const Mrizka &r, const TridyUctu &tridy, const std::array<double, 3> &sazby,
                              PanelDph &panel)
{
    // Must come before the early return, or a document without VAT postings would keep the rows of
    // an earlier fill.
    panel.vymazSazby();
    const Kbeliky b = kbeliky(r, tridy, sazby);
    if (!b.nenulovy)
        return;
    // Indexed by k, then by rate index. With 21 as the first rate, a credit of 210 on AU 121 gives
    // code 3 and base 1000.
    static const int kodyMd[5][3] = {{40, 41, 30}, {43, 44, 31}, {43, 44, 31}, {43, 44, 31}, {43, 44, 31}};
    static const int kodyDal[5][3] = {{1, 2, 35}, {3, 4, 36}, {5, 6, 37}, {7, 8, 38}, {10, 11, 39}};
    for (int s = 0; s < 3; ++s) {
        // A row holds one code, so the last positive sum wins: a higher k over a lower one, and
        // credit over debit at the same k.
        for (int k = 0; k < 5; ++k)
            for (int strana = 0; strana < 2; ++strana) {
                const double suma = b.suma[strana][s][k];
                if (suma <= 0)
                    continue;
                panel.kod[s] = QString::number(strana == 0 ? kodyMd[k][s] : kodyDal[k][s]);
                panel.dan[s] = dve_desetiny(suma);
                panel.zaklad[s] = dve_desetiny(zaklad_dane(sazby[s], suma));
            }
        // For a reverse charge the pass above may leave the debit in the main row. At the first
        // rate, debit k = 3 and credit k = 1 leave code 43 there; the loops below put 43 into the
        // deduction and the credit's 3 into the main row. They can start at k = 1 because
        // samodanit excludes positive sums at k = 0.
        if (!samodanit(b, s))
            continue;
        // The recipient's tax and its deduction: the row shows the tax declared, the deduction
        // goes with the debit of the VAT account.
        for (int strana = 0; strana < 2; ++strana)
            for (int k = 1; k < 5; ++k) {
                const double suma = b.suma[strana][s][k];
                if (suma <= 0)
                    continue;
                QString &kod = strana == 0 ? panel.odpocet.kod[s] : panel.kod[s];
                QString &dan = strana == 0 ? panel.odpocet.dan[s] : panel.dan[s];
                QString &zaklad = strana == 0 ? panel.odpocet.zaklad[s] : panel.zaklad[s];
                kod = QString::number(strana == 0 ? kodyMd[k][s] : kodyDal[k][s]);
                dan = dve_desetiny(suma);
                zaklad = dve_desetiny(zaklad_dane(sazby[s], suma));
            }
    }
}

std::array<bool, 3> vystup_i_odpocet(const Mrizka &r, const TridyUctu &tridy, const std::array<double, 3> &sazby)
{
    const Kbeliky b = kbeliky(r, tridy, sazby);
    std::array<bool, 3> oboji{};
    for (int s = 0; s < 3; ++s) {
        bool md = false, dal = false;
        for (int k = 0; k < 5; ++k) {
            md = md || b.suma[0][s][k] > 0;
            dal = dal || b.suma[1][s][k] > 0;
        }
        // With rate 21, debit AU 21 and credit AU 121 are flagged too: the domestic side makes
        // samodanit false.
        oboji[size_t(s)] = md && dal && !samodanit(b, s);
    }
    return oboji;
}

QString odpocet_chybi(const PanelDph &panel, const std::array<double, 3> &sazby)
{
    static const int odpocty[3] = {43, 44, 31};
    static const int snizene[3] = {143, 144, 131};
    static const QSet<int> prijemce[3] = {{3, 5, 7, 9, 10, 12}, {4, 6, 8, 9, 11, 13}, {36, 37, 38, 39}};
    QStringList chybi;
    for (int s = 0; s < 3; ++s) {
        const int kod = int(framework::na_cele_cislo(panel.kod[s]));
        if (!prijemce[s].contains(kod))
            continue;
        const int odpocet = int(framework::na_cele_cislo(panel.odpocet.kod[s]));
        // The deduction is judged by its code, not its amount: at the first rate, code 3 passes
        // with 43 or 143 and is listed otherwise.
        if (odpocet == odpocty[s] || odpocet == snizene[s])
            continue;
        chybi << QStringLiteral("kód %1 (%2 %) bez odpočtu %3").arg(kod).arg(QString::number(sazby[size_t(s)])).arg(odpocty[s]);
    }
    if (chybi.isEmpty())
        return {};
    return QStringLiteral("Daň, kterou přiznává příjemce, nemá v dokladu svůj odpočet: ") + chybi.join(QStringLiteral(", "))
           + QStringLiteral(".\nOdpočet zaúčtujete v témže dokladu řádkem MD i DAL na účet DPH se stejným AÚ jako "
                            "daň na výstupu. Zapsat doklad bez odpočtu?");
}

void dan_faktury_do_panelu(DruhDokladu druh, int sazba, const QString &dan, double hodnotaSazby, PanelDph &panel)
{
    static const QString prijata[3] = {QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("30")};
    static const QString vydana[3] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("35")};
    // The tax is stored as typed and the base derived from it. The other branch resets the row, so
    // that removing a tax leaves no old code or base behind.
    if (je_udaj(dan) && dan != QLatin1String("-")) {
        panel.kod[sazba] = druh == DruhDokladu::Vydana ? vydana[sazba] : prijata[sazba];
        panel.dan[sazba] = dan;
        panel.zaklad[sazba] = dve_desetiny(zaklad_dane(hodnotaSazby, framework::castka_z_textu(dan)));
    } else {
        panel.kod[sazba].clear();
        panel.dan[sazba] = QStringLiteral("0,00");
        panel.zaklad[sazba] = QStringLiteral("0,00");
    }
}

void dosad_doklad_do_panelu_DPH(Predsazeni volba, const Doklad &d, PanelDph &panel)
{
    switch (volba) {
    case Predsazeni::Rucne:
        return;
    case Predsazeni::Doklad:
        // A received invoice's tax document is the supplier's: the control statement pairs it
        // with the supplier's own return by that number, never by the ledger's.
        panel.doklad = d.hlavicka.druh == DruhDokladu::Prijata && je_udaj(d.faktura.cislo) ? d.faktura.cislo
                                                                                           : d.hlavicka.doklad;
        return;
    case Predsazeni::Faktura:
        if (d.hlavicka.druh != DruhDokladu::Vseobecny) {
            panel.doklad = d.faktura.cislo;
            return;
        }
        // Scanning upwards makes the lowest filled line win; if no line has an invoice number,
        // panel.doklad keeps its value.
        for (int i = kRadkuDokladu; i >= 1; --i)
            if (je_udaj(d.radky(i, sl::Cfa))) {
                panel.doklad = d.radky(i, sl::Cfa);
                return;
            }
        return;
    }
}

QString doporucenaSekceKh(const std::array<QString, 3> &kody, bool p44, double castka)
{
    return doporucena_sekce_kh(kody[0], kody[1], kody[2], p44, castka);
}

QStringList kontrolaUdajuKh(const QString &dic, const QString &dokladDph, bool p44, bool pomer, int rezim,
                              int predmet, const QString &sekce, const QDate &duzp,
                              const std::array<QString, 3> &zaklady, const std::array<QString, 3> &dane,
                              const std::array<QString, 3> &kody)
{
    UdajeKh u;
    u.dic = dic;
    u.dokladDph = dokladDph;
    u.par44 = p44;
    u.pomer = pomer;
    u.rezim = rezim;
    u.predmet = predmet;
    u.sekce = sekce;
    u.datumPlneni = duzp;
    // The row is initialized by position as code, base, tax. These are all strings, so a swapped
    // order would still compile.
    for (int i = 0; i < 3; ++i)
        u.radky[i] = {kody[i], zaklady[i], dane[i]};
    return kontrola_sekce_kh(u);
}

} // namespace ledger
