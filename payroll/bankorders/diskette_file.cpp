/*
 * Turns a list of payments into the diskette's text file and a text cover sheet, both returned in
 * one Disketa. A first pass checks the items and copies the usable ones, so a refused list yields
 * an error and no partly written file. A second pass writes the lines for each copied item while
 * counting items and adding up whole Kč. The closing line, the fees and the cover sheet are then
 * made from those same counts and totals, which keeps them in agreement with the file.
 */
#include "payroll/bankorders/diskette_file.h"

#include "framework/bankfiles/bank_files.h"
#include "framework/base/numbers.h"
#include "payroll/bankorders/account_check.h"
#include "payroll/bankorders/bank_file_run.h"

#include <cmath>

namespace payroll {

namespace {

// Reorders by position without checking the date: "311224" becomes "241231".
QString yymmdd(const QString &ddmmrr)
{
    return ddmmrr.mid(4, 2) + ddmmrr.mid(2, 2) + ddmmrr.left(2);
}

// Pads with zeros on the left, so 150 at width 7 gives "0000150". The width is a minimum: a longer
// number is not cut and would shift whatever follows it on the line.
QString cislice(qint64 n, int sirka)
{
    return QStringLiteral("%1").arg(n, sirka, 10, QLatin1Char('0'));
}

// What an absent symbol looks like once padded to ten digits; the tests for a missing symbol
// compare with this form, so they must run on padded text.
const QString kNuly10 = QStringLiteral("0000000000");
const QString kCara = QStringLiteral("---------------------------------------------------");

} // namespace

// Cuts the text to 16 characters, drops trailing blanks and fills with zeros from the left:
// "123456789" becomes "0000000123456789". A dash stays where it was typed, and an empty account
// gives sixteen zeros.
QString sberny_ucet16(const QString &ucet)
{
    QString u = ucet.leftJustified(16, QLatin1Char(' '), true);
    while (u.endsWith(QLatin1Char(' ')))
        u.chop(1);
    return u.rightJustified(16, QLatin1Char('0'));
}

// Expects the 16-character form, since the digits are taken by position: "0000001234567890" gives
// "1234567890", then "1234567890A", and the dot after the eighth character makes "12345678.90A".
QString jmeno_diskety(const QString &ucet16)
{
    QString j = ucet16.mid(6, 10) + QLatin1Char('A');
    return j.insert(8, QLatin1Char('.'));
}

io::Result<Disketa> disketa_pro_sporitelnu(const ZadaniDiskety &z, const SeznamPlateb &polozky)
{
    std::vector<Platba> platby;
    for (const Platba &p : polozky.polozky()) {
        // Zero amounts are left out without an error, so they enter neither the item counts nor
        // the fees.
        if (std::fabs(p.castka) <= 0.001)
            continue;
        // The line carries whole Kč in 13 digits: haléře would have to be rounded away, and the
        // file's total would differ from the payments.
        const qint64 halere = std::llround(p.castka * 100);
        // The limit of 100 haléře also refuses negative amounts. 150.50 fails on the remainder 50,
        // and 100.004 fails on the last comparison, because 10000.4 is 0.4 away from its rounded
        // 10000. The upper bound keeps each amount within 12 digits, inside its 13-digit field.
        if (halere < 100 || halere % 100 != 0 || std::fabs(p.castka * 100 - double(halere)) > 0.001 || p.castka >= 1e12)
            return io::Result<Disketa>::failure(framework::hlaska_castky(platba_souboru(p)));
        if (const QString chyba = chyba_uctu(p.ucet, p.kodBanky); !chyba.isEmpty())
            return io::Result<Disketa>::failure(framework::hlaska_uctu(platba_souboru(p), chyba));
        platby.push_back(p);
        // Only the copy gets the account without the bank code; the caller's list stays as it was,
        // and the error messages above still use the original payment.
        platby.back().ucet = ucet_bez_kodu(p.ucet);
    }
    const QString ucet = sberny_ucet16(z.sberny_ucet);
    const QString placeno = yymmdd(z.zaplaceno);
    Disketa d;
    d.soubor.jmeno = jmeno_diskety(ucet);
    QStringList &r = d.soubor.radky;
    // The header takes just the year and month of the payment date: "150125" was turned into
    // "250115", of which "2501" is written. The item lines carry all six digits.
    r << QStringLiteral("UZ:N") + ucet + QStringLiteral("01") + framework::dopln_nuly(z.poradi, 2) + yymmdd(z.vytvoreno)
             + placeno.left(4) + framework::dopln_nuly(z.cislo_organizace, 5) + QStringLiteral("6500");
    r << QStringLiteral("NP:") + z.jmeno_organizace;
    qint64 celkem = 0;
    for (const Platba &p : platby) {
        const bool cs = p.kodBanky.left(4) == QStringLiteral("0800");
        (cs ? d.pocet_cs : d.pocet_jine)++;
        // The first pass admitted whole Kč only, so rounding here removes floating-point noise and
        // never changes an amount.
        const qint64 kc = std::llround(p.castka);
        celkem += kc;
        const QString vs = framework::dopln_nuly(p.variabilni, 10), ss = framework::dopln_nuly(p.specificky, 10);
        // The specific symbol sits in this line just for bank code 0800. For other banks ten zeros
        // hold its place, so that the constant symbol keeps its position, and the symbol follows
        // on its own SS line.
        r << QStringLiteral("BZ:11") + cislice(kc, 13) + QStringLiteral("00") + placeno + QStringLiteral("000")
                 + p.kodBanky.left(4) + framework::upraveny_ucet(p.ucet) + (cs ? ss : kNuly10)
                 + framework::dopln_nuly(p.konstantni, 4);
        r << QStringLiteral("TE:MZDA") + z.cislo_organizace;
        // The VK line is dropped only for an item into 0800 with no variable symbol; for other
        // banks it is written even when it is all zeros.
        if (!(cs && vs == kNuly10))
            r << QStringLiteral("VK:") + vs;
        if (!cs && ss != kNuly10)
            r << QStringLiteral("SS:") + ss;
    }
    // The total of what the lines carry, so the bank's own sum of the items matches it.
    r << QStringLiteral("KZ:") + cislice(qint64(platby.size()), 7) + cislice(celkem, 13) + QStringLiteral("00")
             + QString(22, QLatin1Char('0'));
    d.celkem = double(celkem);

    // The fee is the count times the rate, so 3 items at 1.50 make 4.50. Fees stay out of celkem
    // and of the file; they are added only in the cover sheet's closing sum.
    d.poplatek_cs = d.pocet_cs * z.sazba_cs;
    d.poplatek_jine = d.pocet_jine * z.sazba_jine;
    const double poplatekCs = d.poplatek_cs, poplatekJine = d.poplatek_jine;
    const auto poplatky = [](int pocet, double sazba, double poplatek) {
        return framework::cislo_na_text(3, 0, pocet) + QStringLiteral(" sazba ") + framework::cislo_na_text(5, 2, sazba)
               + QStringLiteral(" Kč/pol.") + framework::cislo_na_text(10, 2, poplatek) + QStringLiteral("  Kč");
    };
    d.pruvodka.jmeno = QStringLiteral("pruvodka.txt");
    d.pruvodka.radky = {QString(), QString(), QStringLiteral("                 PRŮVODKA K MÉDIÍM"), QString(), kCara,
                        QStringLiteral(" Soubor č. 1"),
                        QStringLiteral(" Organizace/telefon:               ") + z.jmeno_organizace,
                        QStringLiteral(" Název souboru:                    ") + d.soubor.jmeno,
                        QStringLiteral(" Číslo účtu u ČS. a.s.             ") + ucet,
                        QStringLiteral(" Pořadové číslo souboru:           01") + framework::dopln_nuly(z.poradi, 2),
                        QStringLiteral(" Počet debetních položek:          0"),
                        QStringLiteral(" Celková částka debet:             0"),
                        QStringLiteral(" Počet kreditních položek:         ") + QString::number(platby.size()),
                        QStringLiteral(" Celková částka kredit:            ") + framework::desetinny_text(d.celkem)
                            + QStringLiteral(" Kč"),
                        QStringLiteral(" Celkový kontrolní součet CRC:     nevypočítaný"), kCara, QString(),
                        QStringLiteral(" Počet kreditních položek:  pro Českou spořitelnu: ")
                            + poplatky(d.pocet_cs, z.sazba_cs, poplatekCs),
                        QStringLiteral("                            do jiných bank:        ")
                            + poplatky(d.pocet_jine, z.sazba_jine, poplatekJine),
                        QString(),
                        QStringLiteral("CELKOVÁ PLATBA DO ČESKÉ SPOŘITELNY: ")
                            + framework::cislo_na_text(0, 2, d.celkem + poplatekCs + poplatekJine) + QStringLiteral("  Kč")};
    return d;
}

} // namespace payroll
