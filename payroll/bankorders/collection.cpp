/*
 * Collects the month's payments for the bank order from the payslip table and the fixed items.
 * seznam_vyberu builds the selection lines, and SberPlateb::proved walks them by position and
 * calls one collecting method for each line marked ANO. Those methods pass payments through pridej
 * or pridejNaDisketu into the shared m_sber and add problems to its chyby instead of stopping, so
 * one pass can report several. After the collection, poplatky_sberneho_uctu works out the fees for
 * the collecting account and pouzij_variantu applies them to the list of payments.
 */
#include "payroll/bankorders/collection.h"

#include "payroll/bankorders/insurance_sums.h"
#include "payroll/legislation/health_premium.h"
#include "payroll/payslip/rounding.h"
#include "payroll/services/month_sums.h"
#include "payroll/tables/month_tables.h"

#include <climits>
#include <cmath>
#include <map>

namespace payroll {

namespace {

// Width of the description in a selection line; the ANO or "ne " mark starts right after it.
// Writing, reading and toggling a line all depend on this one value.
constexpr int Popis = 40;

QString dve(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString castka2(double c)
{
    return QString::number(c, 'f', 2);
}

// The mark "NE" in place of an account number means that the payment is not sent through the
// order.
bool zacinaNe(const QString &ucet)
{
    return ucet.trimmed().startsWith(QLatin1String("NE"), Qt::CaseInsensitive);
}

Platba zRadkuOdvodu(const RadekOdvodu &r, double castka)
{
    return Platba::z(r.ucet, r.kodBanky, r.variabilni, r.konstantni, r.specificky, castka);
}

// A Zdr_poj or Fixni row's bank data.
Platba zRadkuTabulky(const db::Record &r, double castka)
{
    return Platba::z(r.value(QStringLiteral("Ucet")).toString(), ctyri_cislice(r.value(QStringLiteral("Kod_banky"))),
                     r.value(QStringLiteral("Variabilni")).toString(), ctyri_cislice(r.value(QStringLiteral("Konstantni"))),
                     r.value(QStringLiteral("Specificky")).toString(), castka);
}

} // namespace

QString radek_vyberu(const QString &popis, bool vybran)
{
    // Cuts or pads the description so that the mark lands at position 40. "ne " has a trailing
    // space to be as long as "ANO".
    return popis.left(Popis).leftJustified(Popis, QLatin1Char(' ')) + (vybran ? QStringLiteral("ANO") : QStringLiteral("ne "));
}

bool je_vybran(const QString &radek)
{
    return radek.mid(Popis, 3) == QLatin1String("ANO");
}

QString prepni_vyber(const QString &radek)
{
    // Only the first 40 characters are carried over, so the old mark is dropped and the
    // description survives repeated toggling.
    return radek_vyberu(radek.left(Popis), !je_vybran(radek));
}

QStringList seznam_vyberu(int odSloupce, int doSloupce, const SeznamyMezd &seznamy)
{
    // The order of these five lines is fixed by the switch in SberPlateb::proved, which recognises
    // them by index alone.
    QStringList out;
    for (const char *levy : {"sociální pojištění", "zdravotní pojištění", "daň z příjmu", "odborový příspěvek",
                             "2. pilíř penzijní reformy"})
        out << radek_vyberu(QString::fromUtf8(levy), false);
    // The column number must stay at positions 12 and 13 of the text, where proved reads it back.
    // A start below 1 adds no deduction lines.
    for (int s = odSloupce; s >= 1 && s <= doSloupce; ++s)
        out << radek_vyberu(QStringLiteral("srážky: sl. %1: %2").arg(dve(s), seznamy.sloupec_slovy(s)), false);
    return out;
}

SberPlateb::SberPlateb(db::Database &mzdy, VstupSberu vstup) : m_mzdy(mzdy), m_vstup(std::move(vstup))
{
    // The column names are loaded once here, because srazky needs them to recognise the *DIS*
    // columns.
    m_seznamy.Nacti_sloupce_slovy(m_mzdy);
}

Sber SberPlateb::proved(const QStringList &vyber)
{
    // Starts from an empty result, so a repeated run does not add to the payments and errors of
    // the previous one.
    m_sber = Sber{};
    for (int i = 0; i < vyber.size(); ++i) {
        if (!je_vybran(vyber[i]))
            continue;
        switch (i) {
        case 0: socialni_pojisteni(); break;
        case 1: zdravotni_pojisteni(); break;
        case 2: dan_z_prijmu(); break;
        case 3: odborovy_prispevek(); break;
        case 4: druhy_pilir(); break;
        // From index 5 on the lines are deductions: "srážky: sl. 52: ..." yields column 52.
        default: srazky(vyber[i].mid(12, 2).trimmed().toInt()); break;
        }
    }
    return m_sber;
}

void SberPlateb::pridej(int cislo, const QString &text, const Platba &p)
{
    // Only amounts around zero are dropped; a negative amount goes on into the list.
    if (std::abs(p.castka) < 0.001)
        return;
    const ParametrySymbolu ps{m_vstup.ico, m_vstup.dnes, m_vstup.mesic, m_vstup.rok};
    // The symbols are filled in before the payment goes anywhere, so the book and the order
    // receive the same text.
    Platba dosazena = Platba::z(p.ucet, p.kodBanky, dosad_symbol(p.variabilni.trimmed(), ps), p.konstantni,
                                dosad_symbol(p.specificky.trimmed(), ps), p.castka);
    // The book gets the single payment with its employee number and text, which the order's list
    // does not receive.
    if (m_vstup.doKnihy)
        m_vstup.doKnihy({cislo, text, dosazena});
    m_sber.platby.pridej(dosazena);
}

// Fills in symbols as pridej does, but for the diskette list, and never calls doKnihy.
void SberPlateb::pridejNaDisketu(const Platba &p)
{
    if (std::abs(p.castka) < 0.001)
        return;
    const ParametrySymbolu ps{m_vstup.ico, m_vstup.dnes, m_vstup.mesic, m_vstup.rok};
    m_sber.disketa.pridej(Platba::z(p.ucet, p.kodBanky, dosad_symbol(p.variabilni.trimmed(), ps), p.konstantni,
                                    dosad_symbol(p.specificky.trimmed(), ps), p.castka));
}

void SberPlateb::socialni_pojisteni()
{
    // The missing account is reported even when nothing would be due, because the amount has not
    // been computed yet.
    if (m_vstup.odvody[0].ucet.trimmed().isEmpty()) {
        m_sber.chyby << QStringLiteral("Není zadaný účet pro odvod sociálního pojištění.");
        return;
    }
    if (m_vstup.rok < 2025)
        socialni_do_2024();
    else
        socialni_od_2025();
    // A zero or negative result stays in m_sber.socialni but makes no payment.
    if (m_sber.socialni > 0)
        pridej(0, QStringLiteral("sociální pojištění"), zRadkuOdvodu(m_vstup.odvody[0], m_sber.socialni));
}

void SberPlateb::socialni_od_2025()
{
    const int m = m_vstup.mesic;
    // The range 0 to INT_MAX takes in all employees; the employee range of the input restricts
    // only the deductions.
    const auto poj = Soucty_socialniho_pojisteni(m_mzdy, m, 0, INT_MAX, m_vstup.procSoc, m_vstup.procSoc2);
    const auto slevaOrg = Soucty_slevy_zamestnavatele(m_mzdy, m, 0, INT_MAX);
    const auto slevaZam = Soucty_slevy_zamestnancu(m_mzdy, m, 0, INT_MAX, m_vstup.procSoc);
    // Both shares less both reliefs: 24800 + 7100 - 500 - 200 = 31200.
    m_sber.socialni = double(poj.zamestnavatel + poj.zamestnanec - slevaOrg.sleva - slevaZam.sleva);
}

void SberPlateb::socialni_do_2024()
{
    const QString t = listina(m_vstup.mesic);
    const auto suma = [&](const QString &kde) {
        return m_mzdy.scalar(QStringLiteral("SELECT TOTAL(Hodnota) FROM %1 WHERE %2").arg(t, kde)).toDouble();
    };
    // Rounds up to whole crowns: a base of 10001 at 24.8 % is 2480.248, plus 0.9999 and truncated
    // gives 2481. Adding 0.9999 and not 1 keeps an exact 2480 at 2480.
    const auto orgPodil = [&](double zaklad) { return std::trunc(zaklad * m_vstup.procSoc2 / 100 + 0.9999); };
    const double a = suma(QStringLiteral("Modul = 7"));
    // The bases are split by whether the note begins with "3", and each part is rounded up
    // separately. At 25 %, two bases of 101 give 26 + 26 = 52, while their sum of 202 would give
    // 51.
    const double b = orgPodil(suma(QStringLiteral("Modul = 61 AND substr(IFNULL(Poznamka, ''), 1, 1) <> '3'")));
    const double c = orgPodil(suma(QStringLiteral("Modul = 61 AND substr(IFNULL(Poznamka, ''), 1, 1) = '3'")));
    const NastaveniFirmy &n = m_vstup.nastaveni;
    const double r = suma(QStringLiteral("Modul = 5 AND Sloupec IN (%1, %2, %3, %4)")
                              .arg(n.NahradaNemocSloupec)
                              .arg(n.NahradaKarantenaSloupec)
                              .arg(n.NahradaOCRSloupec)
                              .arg(n.NahradaPPMSloupec));
    // Half of the wage compensation is deducted, except from 2011 on when KodSazbyPojistneho is 1.
    const double polovinaNahrad =
        (m_vstup.rok >= 2011 && n.KodSazbyPojistneho == 1) ? 0 : double(zaokrouhleni::procento_nahoru(r, 50));
    const double d = suma(QStringLiteral("Modul = 4"));
    double s = 0;
    // The table is looked for first, as a database may lack it; the relief then counts as 0.
    if (m_vstup.rok < 2010 && m_mzdy.tableExists(QStringLiteral("SlevySocPoj")))
        s = m_mzdy.scalar(QStringLiteral("SELECT TOTAL(Sleva) FROM SlevySocPoj WHERE mesic = :m"), {{QStringLiteral("m"), m_vstup.mesic}})
                .toDouble();
    const auto sleva = sleva_socpoj5(m_mzdy, m_vstup.mesic, m_vstup.slevaZamestnavatele);
    const double tdm = sleva ? sleva->sleva : 0;
    // Everything after the three premium parts is a deduction, so the result may be negative; the
    // caller then makes no payment.
    m_sber.socialni = a + b + c - d - polovinaNahrad - s - tdm;
}

void SberPlateb::zdravotni_pojisteni()
{
    std::map<int, double> pojistovny;
    // The inner loop below needs the rows of one employee next to each other, which the ordering
    // by Cislo_pracovnika ensures. The values are read by position, so the order of the selected
    // columns matters as well.
    const auto radky = m_mzdy.select(QStringLiteral("SELECT Cislo_pracovnika, Modul, Hodnota, Poznamka FROM %1 "
                                                    "WHERE Modul IN (8, 62, 87) ORDER BY Cislo_pracovnika, Pocitadlo")
                                         .arg(listina(m_vstup.mesic)));
    // The employee's and the employer's rates together, because zdravotni_pojistne works from the
    // whole premium.
    const double sazba = m_vstup.procZdrav + m_vstup.procZdrav2;
    size_t i = 0;
    while (i < radky.size()) {
        const int cislo = radky[i].value(0).toInt();
        std::vector<double> zaklady;
        std::optional<double> zamestnanec;
        std::optional<int> pojistovna;
        // Advances the same index as the outer loop and so uses up all rows of one employee.
        for (; i < radky.size() && radky[i].value(0).toInt() == cislo; ++i) {
            const db::Record &r = radky[i];
            const double hodnota = r.value(2).toDouble();
            switch (r.value(1).toInt()) {
            case 8: zamestnanec = zamestnanec.value_or(0) + hodnota; break;
            case 62: zaklady.push_back(hodnota); break;
            case 87: {
                bool ok = false;
                // The insurer's number is the start of the note, at most two characters. If there
                // are several such rows, the last one decides, and an unreadable one clears the
                // number again.
                const int n = r.value(3).toString().left(2).trimmed().toInt(&ok);
                pojistovna = ok ? std::optional<int>(n) : std::nullopt;
                break;
            }
            }
        }
        // The employee's deductions and the employer's share of the same premium.
        const double soucet = zamestnanec.value_or(0) + double(zdravotni_pojistne(zaklady, zamestnanec, sazba).zamestnavatel);
        // Without a usable number the employee's premium goes to no insurer, so the error is the
        // only trace of it.
        if (!pojistovna || *pojistovna < 0 || *pojistovna > 99)
            m_sber.chyby << QStringLiteral("Nebyla nalezena osobní data pro pracovníka č. %1.").arg(cislo);
        else
            pojistovny[*pojistovna] += soucet;
    }
    // The map is ordered by number, so insurers are paid in ascending order and each gets one
    // amount for all its employees.
    for (const auto &[cislo, castka] : pojistovny) {
        if (std::abs(castka) <= 0.001)
            continue;
        const auto zp = m_mzdy.select(QStringLiteral("SELECT * FROM Zdr_poj WHERE Cislo = :c ORDER BY Pocitadlo"),
                                      {{QStringLiteral("c"), cislo}});
        // Only the first record by Pocitadlo counts. One missing bank connection takes two lines
        // in the error list.
        if (zp.empty() || zp.front().value(QStringLiteral("Ucet")).toString().trimmed().isEmpty()) {
            m_sber.chyby << QStringLiteral("Nebylo nalezeno bankovní spojení")
                         << QStringLiteral("     pro zdravotní pojišťovnu č. %1.").arg(cislo);
            continue;
        }
        // The insurer dialog promises that "NE" leaves the insurer out of the order.
        if (zacinaNe(zp.front().value(QStringLiteral("Ucet")).toString()))
            continue;
        pridej(0, QStringLiteral("zdravotní pojištění"), zRadkuTabulky(zp.front(), castka));
    }
}

void SberPlateb::dan_z_prijmu()
{
    // Sums the tax rows whose note contains the given word, which tells advance tax from
    // withholding tax.
    const auto dan = [&](const QString &druh) {
        return m_mzdy
            .scalar(QStringLiteral("SELECT TOTAL(Hodnota) FROM %1 WHERE Modul = 9 AND instr(IFNULL(Poznamka, ''), :d) > 0")
                        .arg(listina(m_vstup.mesic)),
                    {{QStringLiteral("d"), druh}})
            .toDouble();
    };
    m_sber.zalohova = dan(QStringLiteral("zálohová"));
    // Advance tax is paid only when positive, whereas withholding tax below is passed on with
    // either sign. In both cases a missing account is an error only if there is an amount to send.
    if (m_sber.zalohova > 0.001) {
        if (m_vstup.odvody[1].ucet.trimmed().isEmpty())
            m_sber.chyby << QStringLiteral("Není zadaný účet pro odvod zálohové daně.");
        else
            pridej(0, QStringLiteral("daň z příjmu zálohová"), zRadkuOdvodu(m_vstup.odvody[1], m_sber.zalohova));
    }
    const double srazkova = dan(QStringLiteral("srážková"));
    if (std::abs(srazkova) > 0.001) {
        if (m_vstup.odvody[2].ucet.trimmed().isEmpty())
            m_sber.chyby << QStringLiteral("Není zadaný účet pro odvod srážkové daně.");
        else
            pridej(0, QStringLiteral("daň z příjmu srážková"), zRadkuOdvodu(m_vstup.odvody[2], srazkova));
    }
}

void SberPlateb::odborovy_prispevek()
{
    const double castka =
        m_mzdy.scalar(QStringLiteral("SELECT TOTAL(Hodnota) FROM %1 WHERE Modul = 11").arg(listina(m_vstup.mesic))).toDouble();
    // Tested before the account, so a company without union contributions need not fill one in.
    if (std::abs(castka) <= 0.001)
        return;
    if (m_vstup.odvody[3].ucet.trimmed().isEmpty())
        m_sber.chyby << QStringLiteral("Není zadaný účet pro odvod odborového příspěvku.");
    else
        pridej(0, QStringLiteral("příspěvěk odbory"), zRadkuOdvodu(m_vstup.odvody[3], castka));
}

void SberPlateb::druhy_pilir()
{
    // The note of a Modul 90 row, read as a number, leads to the Zdr_poj record with the bank
    // data. Groups that sum to zero are dropped in pridej.
    const auto skupiny = m_mzdy.select(
        QStringLiteral("SELECT TOTAL(l.Hodnota) AS Castka, z.Ucet, z.Kod_banky, z.Variabilni, z.Konstantni, z.Specificky "
                       "FROM %1 l LEFT JOIN Zdr_poj z ON z.Cislo = CAST(l.Poznamka AS INTEGER) "
                       "WHERE l.Modul = 90 GROUP BY l.Poznamka, z.Pocitadlo ORDER BY l.Poznamka")
            .arg(listina(m_vstup.mesic)));
    for (const db::Record &r : skupiny)
        pridej(0, QStringLiteral("2. pilíř"), zRadkuTabulky(r, r.value(QStringLiteral("Castka")).toDouble()));
}

// Collects one deduction column in two passes: the first turns fixed items into payments, the
// second compares their sums per employee with the payslips. Differences go to chyby, but the
// payments already added stay in m_sber.
void SberPlateb::srazky(int sloupec)
{
    const QString nazev = m_seznamy.sloupec_slovy(sloupec);
    const bool dis = nazev.toUpper().contains(QLatin1String("*DIS*"));
    // Both passes use the same employee range; otherwise employees outside one of them would show
    // up as differences.
    const QVariantMap rozsah{{QStringLiteral("s"), sloupec},
                             {QStringLiteral("od"), m_vstup.pracovnikOd},
                             {QStringLiteral("do"), m_vstup.pracovnikDo}};
    // The check list: employee -> fixed-item sum, payslip sum.
    std::map<int, std::pair<double, double>> kontrola;
    const auto radky = m_mzdy.select(QStringLiteral("SELECT * FROM Fixni WHERE Sloupec = :s AND Cislo_pracovnika "
                                                    "BETWEEN :od AND :do ORDER BY Sloupec, Cislo_pracovnika, Pocitadlo"),
                                     rozsah);
    const VetaRidiciBanka &par = m_vstup.parametry;
    for (const db::Record &r : radky) {
        const int cislo = r.value(QStringLiteral("Cislo_pracovnika")).toInt();
        double castka = r.value(QStringLiteral("Kcs")).toDouble();
        // A zero amount takes the rest of the payslip column: 5000 on the payslip less 3200 in
        // fixed items gives 1800.
        if (std::abs(castka) <= 0.001) {
            const QVariantMap p{{QStringLiteral("c"), cislo}, {QStringLiteral("s"), sloupec}};
            const double naListine =
                m_mzdy.scalar(QStringLiteral("SELECT TOTAL(Hodnota) FROM %1 WHERE Cislo_pracovnika = :c AND Sloupec = :s")
                                  .arg(listina(m_vstup.mesic)),
                              p)
                    .toDouble();
            const double fixni =
                m_mzdy.scalar(QStringLiteral("SELECT TOTAL(Kcs) FROM Fixni WHERE Cislo_pracovnika = :c AND Sloupec = :s"), p)
                    .toDouble();
            const double zbytek = naListine - fixni;
            // The small tolerance keeps rounding noise in the doubles from being reported as a
            // negative rest.
            if (zbytek >= -0.001) {
                castka = std::max(zbytek, 0.0);
            } else {
                m_sber.chyby << QStringLiteral("CHYBA: prac. %1 sl. %2: celý plat spořit=%3 Kč.")
                                    .arg(cislo)
                                    .arg(sloupec)
                                    .arg(castka2(zbytek));
                // The item is then skipped below. With 3000 on the payslip and 3200 in fixed
                // items, the comparison at the end reports the employee a second time.
                castka = 0;
            }
        }
        if (std::abs(castka) <= 0.001)
            continue;
        // Must come before the "NE" test: such an item is not sent through the order, yet it is on
        // the payslip and would otherwise look like a difference.
        kontrola[cislo].first += castka;
        const Platba vlastni = zRadkuTabulky(r, castka);
        if (zacinaNe(vlastni.ucet))
            continue;
        // For a diskette run the item goes only to the diskette list, whatever the column's name.
        if (m_vstup.disketa) {
            pridejNaDisketu(vlastni);
        } else if (dis) {
            // Year and month of the run's date followed by the organisation number: November 2024
            // and 123 give 2411123, used as both variable and specific symbol.
            const QString symbol = m_vstup.dnes.toString(QStringLiteral("yyMM")) +
                                   par.text(pole_banky::dis_cislo_organizace);
            pridej(cislo, nazev,
                   Platba::z(par.text(pole_banky::dis_sberny_ucet), QStringLiteral("0800"), symbol,
                             QStringLiteral("0138"), symbol, castka));
            // The order pays the collecting account, while the diskette list keeps the real payee
            // of the same amount.
            pridejNaDisketu(vlastni);
        } else {
            pridej(cislo, nazev, vlastni);
        }
    }
    for (const db::Record &r :
         m_mzdy.select(QStringLiteral("SELECT Cislo_pracovnika, Hodnota FROM %1 WHERE Sloupec = :s "
                                      "AND Cislo_pracovnika BETWEEN :od AND :do")
                           .arg(listina(m_vstup.mesic)),
                       rozsah))
        kontrola[r.value(0).toInt()].second += r.value(1).toDouble();
    for (const auto &[cislo, sumy] : kontrola)
        if (std::abs(sumy.first - sumy.second) > 0.001)
            m_sber.chyby << QStringLiteral("sl. %1 - pracovník %2: fixní=%3  VL=%4")
                                .arg(sloupec)
                                .arg(cislo, 6, 10, QLatin1Char('0'))
                                .arg(castka2(sumy.first), castka2(sumy.second));
}

std::optional<PoplatkySberneho> poplatky_sberneho_uctu(const SeznamPlateb &platby, const SeznamPlateb &disketa,
                                                       const VetaRidiciBanka &parametry)
{
    PoplatkySberneho p;
    // Each payment on the diskette list counts as one fee item, at one of two rates according to
    // whether its bank code is 0800.
    for (const Platba &d : disketa.polozky())
        ++(d.kodBanky == QLatin1String("0800") ? p.pocetCs : p.pocetJine);
    // The accounts are compared as whole texts, so the parameter is first brought to a width of 20
    // characters.
    const QString sberny = parametry.text(pole_banky::dis_sberny_ucet).left(20).leftJustified(20, QLatin1Char(' '));
    const auto &pol = platby.polozky();
    for (size_t i = 0; i < pol.size(); ++i)
        if (pol[i].kodBanky == QLatin1String("0800") && pol[i].ucet == sberny) {
            // Only the first payment to the collecting account is taken; its position and original
            // amount serve the fee variants.
            p.index = int(i);
            p.puvodni = pol[i].castka;
            break;
        }
    if (p.index < 0)
        return std::nullopt;
    p.sazbaCs = sazba_poplatku(parametry.text(pole_banky::dis_sazba_cs));
    p.sazbaJine = sazba_poplatku(parametry.text(pole_banky::dis_sazba_jine));
    // Three items at 2.50 and two at 5.00 give fees of 7.50 and 10.00.
    p.poplatekCs = p.pocetCs * p.sazbaCs;
    p.poplatekJine = p.pocetJine * p.sazbaJine;
    return p;
}

void pouzij_variantu(SeznamPlateb &platby, const PoplatkySberneho &p, int varianta)
{
    // p.index is a position in the list, so the list must not be reordered between
    // poplatky_sberneho_uctu and this call.
    if (p.index < 0 || p.index >= int(platby.polozky().size()))
        return;
    Platba &vstup = platby.polozky()[size_t(p.index)];
    if (varianta == 1) {
        // Variant 1 replaces the amount of the existing payment, rounded to two decimals.
        vstup.castka = std::round(p.navyseni() * 100) / 100;
    } else if (varianta == 2) {
        // Variant 2 leaves that payment alone and adds a second one with the same bank data for
        // the fees. Any other variant changes nothing.
        Platba poplatek = vstup;
        poplatek.castka = p.poplatekCs + p.poplatekJine;
        platby.pridejPolozkove(poplatek);
    }
}

QString radek_polozek(int pocet, double sazba)
{
    // Czech needs three forms: 1 položka, 2 to 4 položky, and položek for the rest, including 0.
    const QString slovo = pocet == 1 ? QStringLiteral("položka")
                          : (pocet >= 2 && pocet <= 4) ? QStringLiteral("položky")
                                                       : QStringLiteral("položek");
    return QStringLiteral("%1 %2 po %3 Kč/pol.").arg(pocet).arg(slovo, castka2(sazba));
}

double sazba_poplatku(const QString &text)
{
    bool ok = false;
    // Accepts a decimal comma as well as a point, so "2,50" gives 2.5. An empty or unreadable text
    // means a rate of 0, without an error.
    const double d = QString(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? d : 0;
}

} // namespace payroll
