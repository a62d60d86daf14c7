/*
 * Builds one reference payroll month for tests and runs the real pay computation over it.
 * zalozZlatyBrezen shows the full path: create the company, save the control record, clear the
 * payroll tables, write cards, children and gross rows, then compute. The other functions are
 * those steps, so a test can run them one at a time over its own database. The order matters:
 * pripravBrezen deletes all cards and children, so it has to come before zapisZlatyBrezen.
 */
#include "payroll/testing/golden_march.h"

#include "payroll/tables/employee_card.h"
#include "framework/base/company_context.h"
#include "payroll/tables/month_tables.h"
#include "payroll/testing/payroll_fixture.h"

#include <QDir>
#include <QStringList>

#include <array>

namespace pt {

namespace {

namespace P = payroll::veta_ridici_mzdy;

// Writes four consecutive 16-bit fields, two bytes apart: offset 100 would fill 100, 102, 104 and
// 106.
void pojistne(payroll::VetaRidiciMzdy &r, int offset, std::array<int, 4> u)
{
    for (int i = 0; i < 4; ++i)
        r.zaznam().setI16(offset + 2 * i, qint16(u[i]));
}

// A prescription row: the column, then its eight account fields in the table's order.
void predpis(db::Database &mzdy, const QString &tabulka, const QString &pole, int sloupec, std::array<int, 8> u)
{
    // The column number leads the list because Sloupec leads the field list; the eight accounts
    // follow in the caller's order.
    QStringList hodnoty{QString::number(sloupec)};
    for (int x : u)
        hodnoty << QString::number(x);
    mzdy.exec(QStringLiteral("INSERT INTO %1 (Sloupec, %2) VALUES (%3)").arg(tabulka, pole, hodnoty.join(QStringLiteral(", "))));
}
void predpisHrube(db::Database &mzdy, int sloupec, std::array<int, 8> u)
{
    predpis(mzdy, QStringLiteral("Uctuj_hr"), QStringLiteral("U1z, U2z, U3z, U4z, U1c, U2c, U3c, U4c"), sloupec, u);
}
void predpisCiste(db::Database &mzdy, int sloupec, std::array<int, 8> u)
{
    predpis(mzdy, QStringLiteral("Uctuj_ci"), QStringLiteral("U1, U2, U3, U4, U5, U6, U7, U8"), sloupec, u);
}

// The golden March's cards claim the taxpayer's credit.
payroll::OsobniKarta poplatnik(int cislo, int plat = 0)
{
    payroll::OsobniKarta k = osoba(cislo, plat);
    k.Odp_poplatnik = 2570;
    k.Podepsal_prohlaseni = true;
    return k;
}

} // namespace

// The month stands both in the row and in the call that appends it, and the two must agree.
void hruba(db::Database &mzdy, int cislo, double kc, int sloupec)
{
    payroll::RadekHrubych h;
    h.Mesic = 3;
    h.Cislo_pracovnika = cislo;
    h.Modul = 1;
    h.Sloupec = sloupec;
    h.Kc_cel = kc;
    payroll::pripojRadek(mzdy, 3, h);
}

payroll::VetaRidiciMzdy ridiciBrezna()
{
    payroll::VetaRidiciMzdy v = payroll::VetaRidiciMzdy::vychozi(QStringLiteral("C"));
    // setModul counts from zero while the payslip structure counts from one, so index 0 gets 1 and
    // index 17 gets 18.
    for (int i = 0; i < 18; ++i)
        v.setModul(i, i + 1);
    io::BinRecord &r = v.zaznam();
    r.setU8(P::staly_plat_sl, 1);
    v.setProcSoc(0, 7.1);
    v.setProcZdrav(0, 4.5);
    v.setProcZdrav(1, 9);
    r.setF64(P::sazba_OS1, 0.01);
    pojistne(v, P::soc_prac, {331, 0, 336, 1});
    pojistne(v, P::soc_pod, {524, 1, 336, 2});
    pojistne(v, P::zdrav_prac, {331, 0, 336, 10});
    pojistne(v, P::zdrav_pod, {524, 2, 336, 20});
    r.setU8(P::srazkova_dan_oddelene, 1);
    return v;
}

payroll::VstupVypoctu vstupBrezna(const payroll::KontextMezd &kontext, const QString &dirSablony)
{
    payroll::VstupVypoctu vstup;
    vstup.kontext = kontext;
    vstup.ridici = ridiciBrezna();
    // The templates must hold a row for 2026, as its value is taken with no fallback.
    vstup.legislativa = payroll::radek_legislativy(payroll::souborLegislativy(dirSablony), 2026).value().hodnoty;
    return vstup;
}

void pripravBrezen(db::Database &mzdy)
{
    // The company fixture already has cards 1, 2 and 3, numbers that zapisZlatyBrezen uses again.
    mzdy.exec(QStringLiteral("DELETE FROM Os_karty"));
    mzdy.exec(QStringLiteral("DELETE FROM Deti"));
    payroll::zaloz_hrube_mzdy(mzdy, 3);
    mzdy.exec(QStringLiteral("DELETE FROM Uctuj_hr"));
    mzdy.exec(QStringLiteral("DELETE FROM Uctuj_ci"));
    // Both gross columns in use post alike: 1 takes the fixed salary, 2 is the default of hruba.
    for (int s : {1, 2})
        predpisHrube(mzdy, s, {521, 1, 331, 0, 523, 1, 366, 0});
    predpisCiste(mzdy, 12, {331, 0, 0, 0, 342, 1, 0, 0});
    predpisCiste(mzdy, 15, {331, 0, 0, 0, 379, 5, 0, 0});
    predpisCiste(mzdy, 18, {331, 0, 0, 0, 221, 0, 0, 0});
    predpisCiste(mzdy, 7, {336, 0, 0, 0, 331, 0, -1, 0});
}

void zapisZlatyBrezen(db::Database &mzdy)
{
    db::Inserter<payroll::OsobniKarta> karty(payroll::osobniKarty(), mzdy);
    // The salary sits on the card and the control record names its column, so this employee needs
    // no gross row.
    payroll::OsobniKarta k1 = poplatnik(1, 30000);
    k1.Clenstvi_OS = true;
    karty.insert(k1);
    mzdy.exec(QStringLiteral("INSERT INTO Deti (Cislo_pracovnika, Prijmeni, Jmeno, rc, Odpocitatelna_dan) "
                             "VALUES (1, 'Dítě', 'Adam', '1401010006', 1267), (4, 'Dítě', 'Eva', '1401010006', 1267)"));
    karty.insert(poplatnik(2));
    hruba(mzdy, 2, 150000);
    payroll::OsobniKarta k3 = poplatnik(3);
    // Takes back the credit and the declaration that poplatnik has just set.
    k3.Odp_poplatnik = 0;
    k3.Podepsal_prohlaseni = false;
    k3.Jake_socialni = 3;
    k3.Jake_zdravotni = 4;
    k3.Jaka_dan = 2;
    karty.insert(k3);
    // One crown less than employee 4 gets, which puts the two on either side of 12 000.
    hruba(mzdy, 3, 11999);
    karty.insert(poplatnik(4));
    hruba(mzdy, 4, 12000);
}

payroll::VysledekVypoctu vypoctiBrezen(db::Database &mzdy, const payroll::VstupVypoctu &vstup)
{
    payroll::RizeniVypoctu r;
    r.dotaz = [](const QString &) { return false; };
    return payroll::proved_vypocet_vyplat(mzdy, vstup, r);
}

void zalozZlatyBrezen(const QString &dataRoot, const QString &dirSablony)
{
    const QString firmaDir = dataRoot + QStringLiteral("/FIRMA26");
    // naplnFirmu26 opens databases in these folders and expects them to exist.
    for (const QString &a : framework::agendoveSlozky())
        QDir().mkpath(firmaDir + QLatin1Char('/') + a);
    naplnFirmu26(firmaDir);
    const QString slozka = firmaDir + QStringLiteral("/Mzdy");
    db::Database mzdy(slozka);
    const framework::Firma firma = framework::firmaVeSlozce(dataRoot, QStringLiteral("FIRMA26"));
    const payroll::VstupVypoctu vstup = vstupBrezna(payroll::kontextMezd(firma, 3), dirSablony);
    // Replaces the default control record written by naplnFirmu26, so the file agrees with the
    // input of the computation.
    vstup.ridici.uloz(payroll::souborRidiciMzdy(slozka));
    pripravBrezen(mzdy);
    zapisZlatyBrezen(mzdy);
    const payroll::VysledekVypoctu v = vypoctiBrezen(mzdy, vstup);
    // A scenario on an uncomputed month would only fail later and less clearly, so the collected
    // errors are printed here.
    if (!v.listinaZapsana)
        qFatal("The golden March was not computed: %s", qPrintable(v.chyby.join(QLatin1Char('\n'))));
}

} // namespace pt
