/*
 * Turns one payment order into the lines of a bank's file and writes them to disk. A writer first
 * drops the payments that are practically zero, then checks the accounts and amounts, and returns
 * either the finished lines or a message for the user. The three ABO writers share souborAbo and
 * the numbered or plain record writers share souborZaznamu, both taking a function that formats
 * one payment; soubor_KB stands apart because its file has a header and a trailer with count and
 * sum. Nothing touches the disk until zapis_platebni_soubor gets the finished result.
 */
#include "framework/bankfiles/payment_files.h"

#include "framework/bankfiles/bank_files.h"
#include "framework/base/numbers.h"
#include "platform/io/codepage.h"

#include <QDir>
#include <QSaveFile>

#include <cmath>
#include <optional>

namespace framework {

namespace {

const QLatin1Char kMezera(' ');

QString mezery(int n)
{
    return QString(n, kMezera);
}

// Padded with blanks and cut to n.
QString naDelku(const QString &text, int n)
{
    return text.leftJustified(n, kMezera, true);
}

QString yymmdd(const QDate &d)
{
    return d.toString(QStringLiteral("yyMMdd"));
}

// DDMMRR as yymmdd.
QString platbaYymmdd(const QString &ddmmrr)
{
    // Slices by position without checking the date: "100325" gives "25" + "03" + "10", that is
    // "250310".
    return ddmmrr.mid(4, 2) + ddmmrr.mid(2, 2) + ddmmrr.left(2);
}

bool kOdeslani(const PlatbaSouboru &p)
{
    // The absolute value keeps a negative amount in the list, so that the later check refuses it
    // aloud instead of the payment silently vanishing.
    return std::fabs(p.castka) > 0.001;
}

// Order is kept. Record numbers and the KB count are taken from this list, so a skipped payment
// leaves no gap in them.
std::vector<PlatbaSouboru> kOdeslani(const ZadaniPlatby &z)
{
    std::vector<PlatbaSouboru> v;
    for (const PlatbaSouboru &p : z.platby)
        if (kOdeslani(p))
            v.push_back(p);
    return v;
}

// A "-" or a digit too many would shift every field behind it.
bool vejdeSe(double castka, int cislic, bool nula_smi)
{
    // Rounded because the product is rarely exact in binary: 0.07 * 100 comes out slightly above
    // 7.
    const double setiny = std::round(castka * 100);
    // A single payment needs at least one hundredth, so 0.004 rounds to 0 and is refused; a total
    // may be zero when nula_smi is set.
    if (setiny < (nula_smi ? 0 : 1))
        return false;
    // With cislic 15 the limit is 10^15 hundredths, so 10000000000000.00 is the first amount
    // refused.
    return setiny < std::pow(10.0, cislic);
}

} // namespace

bool ucet_lze_zapsat(const QString &ucet)
{
    // Splitting on the dash gives one part for a plain number and two for prefix and number; a
    // second dash gives three and is refused. The last part is the number in both valid shapes.
    const QStringList casti = ucet.trimmed().split(QLatin1Char('-'));
    if (casti.size() > 2 || casti.last().size() > 10 || (casti.size() == 2 && casti.first().size() > 6))
        return false;
    for (const QString &c : casti)
        for (QChar z : c)
            if (!z.isDigit())
                return false;
    return true;
}

namespace {

// Returns the message of the first problem found, or nullopt when there is none. The own account
// comes first, then the payments in file order, with the account tested before the amount, so the
// user sees one problem at a time.
std::optional<QString> kontrolaCastek(const ZadaniPlatby &z, const std::vector<PlatbaSouboru> &platby, int cislic)
{
    if (!ucet_lze_zapsat(z.ucet))
        return hlaska_uctu(z.ucet);
    for (const PlatbaSouboru &p : platby) {
        if (!ucet_lze_zapsat(p.ucet))
            return hlaska_uctu(p);
        if (!vejdeSe(p.castka, cislic, false))
            return hlaska_castky(p);
    }
    return std::nullopt;
}

double soucet(const std::vector<PlatbaSouboru> &platby)
{
    double s = 0;
    for (const PlatbaSouboru &p : platby)
        s += p.castka;
    return s;
}

// ---- ABO ----

enum class Pomlcka { Nikdy, MimoNulovouPredcisli, Vzdy };

// Relies on the 16-digit form, whose first six digits are the prefix. With MimoNulovouPredcisli
// "123-4567890" becomes "000123-0004567890", while "1234567890" stays "0000001234567890"; Vzdy
// would write the latter as "000000-1234567890".
QString uctAbo(const QString &ucet, Pomlcka pomlcka)
{
    const QString u = upraveny_ucet(ucet);
    const bool s = pomlcka == Pomlcka::Vzdy || (pomlcka == Pomlcka::MimoNulovouPredcisli && u.left(6) != QStringLiteral("000000"));
    return s ? u.left(6) + QLatin1Char('-') + u.mid(6) : u;
}

// For account 35-1234567, a total of 2734.50 and no dash this gives "2 0000350001234567
// 00000000273450 100325".
QString radekUctu(const ZadaniPlatby &z, Pomlcka pomlcka, double celkem)
{
    return QStringLiteral("2 ") + uctAbo(z.ucet, pomlcka) + kMezera + mezeray_GE(14, celkem) + kMezera + z.datum_zaplaceni;
}

// Item up to the bank code with the constant symbol.
QString polozkaAbo(const PlatbaSouboru &p, Pomlcka pomlcka)
{
    // Bank code and constant symbol form one block with no blank between them: bank 0800 and
    // symbol 308 give "08000308". The specific symbol is left to the callers, because the banks
    // differ on it.
    return uctAbo(p.ucet, pomlcka) + kMezera + mezeray_GE(12, p.castka) + kMezera + dopln_nuly(p.variabilni, 10) + kMezera
           + p.kod_banky.left(4) + dopln_nuly(p.konstantni, 4);
}

// The checks, the header lines given, the account line, the items from `polozka`, the closing.
template <typename Polozka>
io::Result<PlatebniSoubor> souborAbo(const ZadaniPlatby &z, QString jmeno, QStringList hlavicka, Pomlcka vlastni,
                                     Polozka polozka)
{
    // From here on the checks and the item lines work on the same filtered list, so a skipped
    // payment cannot stop the file.
    const std::vector<PlatbaSouboru> platby = kOdeslani(z);
    if (const auto chyba = kontrolaCastek(z, platby, 12))
        return io::Result<PlatebniSoubor>::failure(*chyba);
    const double celkem = soucet(z.platby);
    if (!vejdeSe(celkem, 14, true))
        return io::Result<PlatebniSoubor>::failure(hlaska_castky(celkem));
    // A name or header lines given in the order win over the bank's usual ones.
    PlatebniSoubor s{z.jmeno_souboru.isEmpty() ? std::move(jmeno) : z.jmeno_souboru,
                     z.hlavicka_abo.isEmpty() ? std::move(hlavicka) : z.hlavicka_abo};
    // The order of lines is fixed: header, account line with the total, items, then the two
    // closing lines.
    s.radky << radekUctu(z, vlastni, celkem);
    for (const PlatbaSouboru &p : platby)
        s.radky << polozka(p);
    s.radky << QStringLiteral("3 +") << QStringLiteral("5 +");
    return s;
}

// Gives the first 30 characters of the header: 4 + 6 + 20. Callers append 28 more for client
// number, interval and key parts, which makes 58.
QString hlavickaUhl(const ZadaniPlatby &z)
{
    return QStringLiteral("UHL1") + z.ted.date().toString(QStringLiteral("ddMMyy")) + naDelku(z.jmeno_organizace, 20);
}

// ---- fixed-width ----

using Zaznam = QString (*)(const ZadaniPlatby &, const PlatbaSouboru &, int);

// `zaznam` is a plain function pointer, so the lambdas passed here capture nothing and get the
// order as an argument. souborAbo is a template instead, because the ČSOB lambda captures the
// order.
io::Result<PlatebniSoubor> souborZaznamu(const ZadaniPlatby &z, QString jmeno, int cislic, Zaznam zaznam)
{
    const std::vector<PlatbaSouboru> platby = kOdeslani(z);
    if (const auto chyba = kontrolaCastek(z, platby, cislic))
        return io::Result<PlatebniSoubor>::failure(*chyba);
    PlatebniSoubor s{z.jmeno_souboru.isEmpty() ? std::move(jmeno) : z.jmeno_souboru, {}};
    int cislo = 0;
    // Numbers start at 1 and count only the payments written; the Moneta record ignores its
    // number.
    for (const PlatbaSouboru &p : platby)
        s.radky << zaznam(z, p, ++cislo);
    return s;
}

// The head Sberbank and Raiffeisenbank share, positions 1 to 111.
QString hlavaZaznamu(const ZadaniPlatby &z, const PlatbaSouboru &p, int cislo, const QString &banka)
{
    // The widths add up to 111 only when `banka` is 7 characters long, which is why callers pass
    // the code with three blanks behind it. Whatever a caller appends starts at position 112.
    return QStringLiteral("%1").arg(cislo, 6, 10, QLatin1Char('0')) + QStringLiteral("11") + yymmdd(z.ted.date()) + banka
           + p.kod_banky.left(4) + mezery(3) + mezeray_GE(15, p.castka) + platbaYymmdd(z.datum_zaplaceni)
           + dopln_nuly(p.konstantni, 10) + dopln_nuly(p.variabilni, 10) + dopln_nuly(p.specificky, 10)
           + upraveny_ucet(z.ucet) + upraveny_ucet(p.ucet);
}

} // namespace

QString hlaska_uctu(const QString &ucet, const QString &duvod)
{
    return QStringLiteral("Účet ") + ucet.trimmed() + QStringLiteral(" nelze zapsat do souboru pro banku")
           + (duvod.isEmpty() ? QString() : QStringLiteral(": ") + duvod) + QLatin1Char('.');
}

// Used for a total, where there is no single payment to name; the overload taking a payment adds
// its account and symbol.
QString hlaska_castky(double castka)
{
    return QStringLiteral("Částku ") + cislo_carka(0, 2, castka) + QStringLiteral(" nelze zapsat do souboru pro banku.");
}

namespace {

QString ucetBanky(const PlatbaSouboru &p)
{
    return p.ucet.trimmed() + QLatin1Char('/') + p.kod_banky.trimmed();
}

// The leading blank belongs to the result, so a payment without a variable symbol leaves neither
// empty brackets nor a double blank in the sentence.
QString symbol(const PlatbaSouboru &p)
{
    const QString vs = p.variabilni.trimmed();
    return vs.isEmpty() ? QString() : QStringLiteral(" (VS ") + vs + QLatin1Char(')');
}

} // namespace

QString hlaska_castky(const PlatbaSouboru &p)
{
    return QStringLiteral("Částku ") + cislo_carka(0, 2, p.castka) + QStringLiteral(" platby na účet ") + ucetBanky(p)
           + symbol(p) + QStringLiteral(" nelze zapsat do souboru pro banku.");
}

QString hlaska_uctu(const PlatbaSouboru &p, const QString &duvod)
{
    return QStringLiteral("Účet ") + ucetBanky(p) + QStringLiteral(" platby ") + cislo_carka(0, 2, p.castka)
           + QStringLiteral(" Kč") + symbol(p) + QStringLiteral(" nelze zapsat do souboru pro banku")
           + (duvod.isEmpty() ? QString() : QStringLiteral(": ") + duvod) + QLatin1Char('.');
}

QStringList hlavicka_CSOB(const QString &ddmm, int rok, const QString &organizace, const QString &komitent,
                          const QString &od, const QString &do_, const QString &pobocka, const QString &pevny,
                          const QString &denni)
{
    // Two digits with a leading zero: 2005 gives "05", which keeps the fields behind it in place.
    const QString rr = QStringLiteral("%1").arg(rok % 100, 2, 10, QLatin1Char('0'));
    // An empty argument becomes a field of zeros through dopln_nuly, so the line keeps its length
    // whichever values are missing.
    return {QStringLiteral("UHL1") + ddmm + rr + naDelku(organizace, 20) + dopln_nuly(komitent, 10) + dopln_nuly(od, 3)
                + dopln_nuly(do_, 3) + dopln_nuly(pevny, 6) + dopln_nuly(denni, 6),
            QStringLiteral("1 1501 ") + dopln_nuly(od, 3) + dopln_nuly(pobocka, 3) + QStringLiteral(" 0300")};
}

io::Result<PlatebniSoubor> soubor_CSOB(const ZadaniPlatby &z)
{
    // The bank reads the header by position: a bare "UHL1" is no header. The invoicing holds no
    // client number, interval or key parts, so those fields are zeros.
    const QStringList hlavicka = hlavicka_CSOB(z.csob_vytvoreno, z.ted.date().year(), z.jmeno_organizace, {}, {}, {}, {},
                                               {}, {});
    // The own account is written without a dash, while a payee gets one only when the prefix is
    // not zero.
    return souborAbo(z, QStringLiteral("ČSOB_") + z.csob_vytvoreno + QStringLiteral(".kpc"), hlavicka, Pomlcka::Nikdy, [&z](const PlatbaSouboru &p) {
                         QString r = polozkaAbo(p, Pomlcka::MimoNulovouPredcisli);
                         // A blank specific symbol is left out altogether here; the other two ABO
                         // writers put ten zeros in its place.
                         if (!p.specificky.trimmed().isEmpty())
                             r += kMezera + dopln_nuly(p.specificky, 10);
                         // Cut first and trimmed second, so that a blank left at the cut cannot
                         // end the line. A text of blanks becomes empty and gets no " NP:".
                         const QString text = p.text.left(40).trimmed();
                         if (z.csob_text_prijemce && !text.isEmpty())
                             r += QStringLiteral(" NP:") + text;
                         return r;
                     });
}

io::Result<PlatebniSoubor> soubor_sporitelna(const ZadaniPlatby &z)
{
    // The zeros fill client number, interval start and end, and the two key parts: 10 + 3 + 3 + 12
    // characters.
    const QString hlavicka = hlavickaUhl(z) + QStringLiteral("0000000000") + QStringLiteral("000") + QStringLiteral("000")
                             + QStringLiteral("000000000000");
    return souborAbo(z, QStringLiteral("faktury.kpc"), {hlavicka, QStringLiteral("1 1501 000001 0800")}, Pomlcka::Vzdy,
                     [](const PlatbaSouboru &p) {
                         return polozkaAbo(p, Pomlcka::Vzdy) + kMezera + dopln_nuly(p.specificky, 10);
                     });
}

QString cislo_klienta_Waldviertler(const QString &ucet)
{
    // The account's ten-digit number without its prefix: every valid account fits, and the
    // account line carries the whole account, prefix included.
    return upraveny_ucet(ucet).mid(6);
}

io::Result<PlatebniSoubor> soubor_Waldviertler(const ZadaniPlatby &z)
{
    // Tested before the header is built, since the client number in it is taken from this account;
    // souborAbo tests the account again with the payments.
    if (!ucet_lze_zapsat(z.ucet))
        return io::Result<PlatebniSoubor>::failure(hlaska_uctu(z.ucet));
    const QString hlavicka = hlavickaUhl(z) + cislo_klienta_Waldviertler(z.ucet) + dopln_nuly(z.wv_od, 3) + dopln_nuly(z.wv_do, 3)
                             + dopln_nuly(z.wv_pevny, 6) + dopln_nuly(z.wv_tajny, 6);
    const QString skupina = QStringLiteral("1 1501 ") + dopln_nuly(z.wv_od, 3) + QStringLiteral("000 7940");
    // "DDMM" in the typed file name is replaced by today's day and month, so "wv_DDMM.kpc" on 5
    // March becomes "wv_0503.kpc".
    return souborAbo(z, jmeno_souboru_pro_WaldWiertler(z.wv_jmeno, z.ted.date()), {hlavicka, skupina}, Pomlcka::Nikdy,
                     [](const PlatbaSouboru &p) {
                         return polozkaAbo(p, Pomlcka::MimoNulovouPredcisli) + kMezera + dopln_nuly(p.specificky, 10);
                     });
}

io::Result<PlatebniSoubor> soubor_KB(const ZadaniPlatby &z)
{
    const std::vector<PlatbaSouboru> platby = kOdeslani(z);
    if (const auto chyba = kontrolaCastek(z, platby, 15))
        return io::Result<PlatebniSoubor>::failure(*chyba);
    // Summed over the payments sent, the same list the trailer counts.
    const double celkem = soucet(platby);
    if (!vejdeSe(celkem, 15, true))
        return io::Result<PlatebniSoubor>::failure(hlaska_castky(celkem));
    // Read before any line: a bad number must not leave a file with a header alone.
    bool cele = false;
    const int prvni = z.kb_poradi.trimmed().toInt(&cele);
    // The last number must still fit five digits: with two payments 99998 is accepted, and 99999
    // is refused because the second item would be 100000.
    if (!cele || prvni < 0 || prvni + static_cast<int>(platby.size()) - 1 > 99999)
        return io::Result<PlatebniSoubor>::failure(QStringLiteral("Pořadové číslo položky není platné celé číslo."));

    const QString dnes = yymmdd(z.ted.date());
    const QString pobocka = dopln_nuly(z.kb_pobocka, 3), stanice = dopln_nuly(z.kb_stanice, 6);
    const QString vlastni = upraveny_ucet(z.ucet);
    PlatebniSoubor s{z.jmeno_souboru.isEmpty() ? QStringLiteral("faktury.ikm") : z.jmeno_souboru, {}};
    // The fields take 77 characters; naDelku fills the record with blanks to the common length of
    // 351.
    s.radky << naDelku(QStringLiteral("HI") + pobocka + stanice + dnes + mezery(30) + dopln_nuly(z.kb_klient, 10)
                           + naDelku(z.jmeno_organizace, 20),
                       351);
    int cislo = prvni;
    for (const PlatbaSouboru &p : platby) {
        // Both symbols are written twice in a record, once behind the own account and once behind
        // the payee's.
        const QString vs = dopln_nuly(p.variabilni, 10), ss = dopln_nuly(p.specificky, 10);
        // mezera_KB fills with blanks, but the item needs zeros, so the amount is trimmed and
        // filled again: 1234.5 gives "000000000123450". The "20" before both dates completes the
        // year to four digits.
        s.radky << naDelku(QStringLiteral("01") + QStringLiteral("%1").arg(cislo++, 5, 10, QLatin1Char('0'))
                               + QStringLiteral("20") + dnes + QStringLiteral("20") + platbaYymmdd(z.datum_zaplaceni)
                               + QStringLiteral("CZK") + dopln_nuly(mezera_KB(p.castka).trimmed(), 15)
                               + QStringLiteral("00000") + dopln_nuly(p.konstantni, 10) + mezery(143)
                               + QStringLiteral("0100") + vlastni + vs + ss + mezery(33) + p.kod_banky.left(4)
                               + upraveny_ucet(p.ucet) + vs + ss,
                           351);
    }
    // Unlike the items, the trailer keeps the blanks in front of the sum. The count covers the
    // written items and neither the header nor the trailer.
    s.radky << naDelku(QStringLiteral("TI") + pobocka + stanice + dnes
                           + QStringLiteral("%1").arg(platby.size(), 6, 10, QLatin1Char('0')) + mezery(3)
                           + mezera_KB(celkem) + mezery(177) + QStringLiteral("    0"),
                       351);
    return s;
}

io::Result<PlatebniSoubor> soubor_Moneta(const ZadaniPlatby &z)
{
    return souborZaznamu(z, QStringLiteral("GE") + jmeno_souboru_pro_GE_Capital(z.ted), 14,
                         [](const ZadaniPlatby &z, const PlatbaSouboru &p, int) {
                             // The record wants the number before the prefix, so the 16 digits are
                             // cut and swapped: "0000350001234567" is written as "0001234567" +
                             // "000035".
                             const QString vlastni = upraveny_ucet(z.ucet), prijemce = upraveny_ucet(p.ucet);
                             const QString dnes = z.ted.date().toString(QStringLiteral("yyyyMMdd"));
                             return vlastni.mid(6, 10) + vlastni.left(6) + prijemce.mid(6, 10) + prijemce.left(6)
                                    + p.kod_banky.left(4) + QString(13, QLatin1Char('0')) + dopln_nuly(p.specificky, 10)
                                    + QString(10, QLatin1Char('0')) + dopln_nuly(p.variabilni, 10) + mezery(20)
                                    + naDelku(p.text, 20) + dopln_nuly(p.konstantni, 10) + mezeray_GE(14, p.castka)
                                    + kMezera + QStringLiteral("20") + platbaYymmdd(z.datum_zaplaceni)
                                    + QStringLiteral("   100000     00000000") + dnes + QStringLiteral("00000") + dnes;
                         });
}

io::Result<PlatebniSoubor> soubor_Sberbank(const ZadaniPlatby &z)
{
    return souborZaznamu(z, QStringLiteral("Volksbank.txt"), 15, [](const ZadaniPlatby &z, const PlatbaSouboru &p, int c) {
        // The text width comes from the order; with the default of 20 the record is 131 characters
        // long.
        return hlavaZaznamu(z, p, c, QStringLiteral("6800   ")) + naDelku(p.text, z.sirka_textu_volksbank);
    });
}

io::Result<PlatebniSoubor> soubor_Raiffeisen(const ZadaniPlatby &z)
{
    return souborZaznamu(z, QStringLiteral("Reifeisenbank.txt"), 15, [](const ZadaniPlatby &z, const PlatbaSouboru &p, int c) {
        // The same 15-character text appears twice in the record, before the company name and
        // again after the symbols.
        const QString uhrada = naDelku(z.text_uhrady, 15);
        return hlavaZaznamu(z, p, c, QStringLiteral("5500   ")) + uhrada + mezery(125) + naDelku(z.nazev_firmy, 20)
               + naDelku(p.text, 20) + dopln_nuly(p.variabilni, 10) + dopln_nuly(p.specificky, 10) + uhrada + mezery(265);
    });
}

io::Result<QString> zapis_platebni_soubor(const QString &slozka, const PlatebniSoubor &soubor)
{
    const QString cesta = soubor_ve_slozce(slozka, soubor.jmeno);
    const auto chyba = [&] {
        return io::Result<QString>::failure(QStringLiteral("Textový soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(cesta)));
    };
    // The whole content is put together in memory first, so a single write and one length
    // comparison cover the file.
    QByteArray data;
    for (const QString &r : soubor.radky)
        data += io::toCp1250(r) + "\r\n";
    // QSaveFile writes to a temporary file and replaces the target in commit(). Leaving the
    // function without a successful commit discards the temporary file and keeps the old one.
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly))
        return chyba();
    if (f.write(data) != data.size()) {
        f.cancelWriting();
        return chyba();
    }
    if (!f.commit())
        return chyba();
    return cesta;
}

} // namespace framework
