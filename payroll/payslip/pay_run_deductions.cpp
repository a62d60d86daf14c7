/*
 * Takes the employee from gross pay and benefits to the amount paid out. ostatniSrazky adds to
 * m_srazky on top of what earlier steps left there, and kVyplate subtracts that sum and the
 * advance, so it has to run second. indikace comes last and adds its row just for employees who
 * already have one.
 */
#include "payroll/payslip/pay_run_parts.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "payroll/services/employee_values.h"
#include "platform/db/db.h"

#include <cmath>

namespace payroll::vypocet {

// Deductions and the net pay: fixed deductions and the union fee (10, 11), the total deductions
// and the advance (12, 13), the net pay (14) and the employee indication row (89).

double Beh::odborovyPrispevek() const
{
    const io::BinRecord &rid = m_v.ridici.zaznam();
    // The base is the gross pay after both premiums and the tax, plus the module 4 benefits, so
    // those deductions must be computed first.
    const double zaklad = m_hruba - m_zdr - m_soc - m_dan + m_davky4;
    const int c = m_k->cislo;
    double sazba;
    if (c >= rid.i32(P::os1_od) && c <= rid.i32(P::os1_do))
        sazba = rid.f64(P::sazba_OS1);
    else if (c >= rid.i32(P::os2_od) && c <= rid.i32(P::os2_do))
        sazba = rid.f64(P::sazba_OS2);
    else
        return 0;
    if (std::fabs(sazba) < 0.001)
        return 0;
    // A rate below 1 is a share of the base, from 1 up a fixed amount: 0.01 of 15 000 is 150,
    // while 50 is 50 whatever the pay.
    return sazba < 1 ? double(z::podil_oriznuty(zaklad, sazba)) : sazba;
}

void Beh::ostatniSrazky()
{
    // Without an earlier row there is no income to deduct from, and the deductions alone would
    // make the pay negative; that is accepted just when negative pay is allowed.
    if (!(m_zapsano || m_v.zaporneDovoleny) || !vMesici(0))
        return;
    const int pf = m_v.ridici.pfPodnik(1);
    const QString fond = framework::ZeroPad(m_k->cisloPenzFondu, 2) + QStringLiteral(" - ") + obecne(m_k->pfSmlouva);
    for (const auto &[sloupec, suma] : fixni(m_v.ridici.modul(12), m_v.ridici.modul(13))) {
        if (m_k->celyPlatSporit != 0 && m_k->celyPlatSporit == sloupec)
            continue; // the net-pay writer saves the whole pay there
        m_srazky += suma;
        const QString nazev = m_seznamy.sloupec_slovy(sloupec);
        zapis(10, sloupec, nazev, suma,
              db::upperCzech(nazev).contains(QStringLiteral("*PF*")) ? QStringLiteral("PF pra: ") + fond : QString());
        // This column belongs to the contribution computed by penzijniPrispevek, so a fixed amount
        // in it is an error that blocks the run.
        if (sloupec == pf && std::fabs(suma) > 0.001)
            m_vysledek.chyby << QStringLiteral("Pracovník %1 : fixní, sl. %2 nesmí mít").arg(m_k->cislo).arg(sloupec)
                             << QStringLiteral("   zadné koruny (jde o PF organizace).");
    }
    // Not added to m_srazky. ostatniDavky writes the same amount as a benefit without adding it to
    // m_davky, so the contribution shows on both sides and leaves the net pay unchanged.
    if (m_k->cisloPenzFondu != 0)
        zapis(10, pf, m_seznamy.sloupec_slovy(pf), penzijniPrispevek(), QStringLiteral("PF org: ") + fond);
    if (vMesici(1) && m_k->clenstviOS) {
        const double prispevek = odborovyPrispevek();
        m_srazky += prispevek;
        zapis(11, sloupecModulu(11), QStringLiteral("příspěvek odborový svaz"), prispevek);
    }
}

void Beh::kVyplate()
{
    const int sl13 = sloupecModulu(13);
    double zaloha = 0;
    for (const auto &[sloupec, suma] : fixni(sl13, sl13)) {
        zapis(13, sloupec, QStringLiteral("záloha"), suma);
        zaloha += suma;
    }
    // The advance lowers the net pay but stays out of m_srazky, so the total deductions row does
    // not include it.
    const double vyplata = m_hruba + m_davky - m_srazky - zaloha;
    // One line goes to each list, and po_zavreni_vypoctu relies on that when it compares their
    // sizes.
    if (vyplata < -0.001 && !m_v.zaporneDovoleny) {
        m_vysledek.chyby << QStringLiteral("Pracovník  č.  %1:   %2  Kč").arg(m_k->cislo).arg(obecne(vyplata));
        m_vysledek.zaporne << framework::ZeroPad(m_k->cislo, 6);
    }
    // When the whole pay is saved, it becomes a deduction and nothing is left to pay. With gross
    // 15 000, deductions 4 000 and no benefits or advance, row 14 holds 0, row 10 holds 11 000 and
    // row 12 holds 15 000.
    if (m_k->celyPlatSporit != 0) {
        if (m_zapsano)
            zapis(14, sloupecModulu(14), QStringLiteral("k výplatě"), 0);
        zapis(10, m_k->celyPlatSporit, m_seznamy.sloupec_slovy(m_k->celyPlatSporit), vyplata);
        zapis(12, sloupecModulu(12), QStringLiteral("srážky celkem"), vyplata + m_srazky);
    } else {
        if (m_zapsano)
            zapis(14, sloupecModulu(14), QStringLiteral("k výplatě"), vyplata);
        zapis(12, sloupecModulu(12), QStringLiteral("srážky celkem"), m_srazky);
    }
}

void Beh::indikace()
{
    // zapis writes module 89 at any amount, so without this test an employee with no payslip would
    // get a lone row.
    if (!m_zapsano)
        return;
    const double nemoc = m_mesic >= 1 && m_mesic <= 12 ? m_k->prumNemoc[size_t(m_mesic - 1)] : 0;
    // The fields sit at fixed positions and their widths add up to 99, just within the 100
    // characters zapis keeps. A new or wider field would be cut off. The zamestnanec flag is
    // inverted: 0 means true.
    const QString t = doplnene(m_k->ulice, 30) + doplnene(m_k->bydliste, 30) + doplnene(m_k->rc, 13)
                      + framework::ZeroPad(m_k->cislo, 6) + framework::ZeroPad(m_k->stredisko, 2)
                      + framework::ZeroPad(m_k->osobniUcet, 3) + framework::ZeroPad(m_k->cisloZdravPoj, 2)
                      + (m_k->zamestnanec ? QStringLiteral("0") : QStringLiteral("1"))
                      + (m_k->duchodce ? QStringLiteral("1") : QStringLiteral("0"))
                      + (m_k->student ? QStringLiteral("1") : QStringLiteral("0"))
                      + framework::cislo_na_text(5, 0, prumer_na_dovolenou(m_db, m_k->cislo, 1, m_mesic))
                      + framework::cislo_na_text(5, 0, nemoc);
    zapis(89, 0, QStringLiteral("indikace pracovníka"), 0, t);
}

} // namespace payroll::vypocet
