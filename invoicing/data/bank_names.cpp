/*
 * Looks up bank names by numeric code and handles two date notations. The names sit in a constant
 * sorted table searched by halving. One date function only judges a text a user may have written
 * loosely; the other turns a fixed six-digit text into a number whose integer order is the order
 * of dates, without judging it.
 */
#include "invoicing/data/bank_names.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "framework/base/texts.h"

#include <algorithm>
#include <iterator>

namespace invoicing {

namespace {
// The code is held as a number, so 0800 is 800 here. Write new entries without the leading zero:
// C++ reads 0100 as octal 64.
struct Banka {
    int kod;
    const char *nazev;
};

// In code order.
constexpr Banka kBanky[] = {
    {100, "Komerční banka, a.s."},
    {300, "Československá obchodní banka, a.s."},
    {600, "MONETA Money Bank, a.s."},
    {710, "Česká národní banka"},
    {800, "Česká spořitelna, a.s."},
    {2010, "Fio banka, a.s."},
    {2020, "MUFG Bank (Europe) N.V."},
    {2030, "Československé úvěrní družstvo"},
    {2060, "Citfin, spořitelní družstvo"},
    {2070, "TRINITY BANK"},
    {2100, "Hypoteční banka, a.s."},
    {2200, "Peněžní dům, spořitelní družstvo"},
    {2220, "Artesa, spořitelní družstvo"},
    {2240, "Poštová banka, a.s."},
    {2250, "Banka CREDITAS a. s."},
    {2260, "NEY spořitelní družstvo"},
    {2600, "Citibank Europe plc"},
    {2700, "UniCredit Bank"},
    {3030, "Air Bank a.s."},
    {3050, "Hello bank!"},
    {3060, "PKO BP SA"},
    {3500, "ING Bank N.V."},
    {4000, "Expobank CZ a.s."},
    {4300, "Českomoravská záruční a rozvojová banka, a.s."},
    {5500, "Raiffeisenbank a.s."},
    {5800, "J & T BANKA, a.s."},
    {6000, "PPF banka a.s."},
    {6100, "Equa bank a.s."},
    {6200, "COMMERZBANK Aktiengesellschaft"},
    {6210, "mBank S.A."},
    {6300, "BNP Paribas Fortis SA/NV"},
    {6700, "Všeobecná úverová banka a.s."},
    {6800, "Sberbank CZ, a.s."},
    {7910, "Deutsche Bank Aktiengesellschaft"},
    {7940, "Waldviertler Sparkasse Bank AG"},
    {7950, "Raiffeisen stavební spořitelna a.s."},
    {7960, "Českomoravská stavební spořitelna, a.s."},
    {7970, "Wüstenrot – stavební spořitelna a.s."},
    {7980, "Wüstenrot hypoteční banka a.s."},
    {7990, "Modrá pyramida stavební spořitelna, a.s."},
    {8030, "Volksbank Raiffeisenbank Nordoberpfalz eG"},
    {8040, "Oberbank AG pobočka Česká republika"},
    {8060, "Stavební spořitelna České spořitelny, a.s."},
    {8090, "Česká exportní banka, a.s."},
    {8150, "HSBC Bank plc"},
    {8200, "PRIVAT BANK der Raiffeisenlandesbank Oberösterreich"},
    {8215, "ALTERNATIVE PAYMENT SOLUTIONS, s.r.o."},
    {8220, "Payment Execution s.r.o."},
    {8225, "ORANGETRUST s.r.o."},
    {8230, "EEPAYS s. r. o."},
    {8240, "Družstevní záložna Kredit"},
    {8250, "Bank of China (Hungary) Close Ltd."},
    {8260, "PAYMASTER a.s."},
    {8265, "Industrial and Commercial Bank of China Limited Prague Branch"},
    {8270, "Fairplay Pay s.r.o."},
    {8280, "B-Efekt a.s."},
    {8290, "EUROPAY s.r.o."},
    {8291, "Business Credit s.r.o."},
    {8292, "Money Change s.r.o."},
    {8293, "Mercurius partners s.r.o."},
    {8294, "GrisPayUnion s.r.o."},
    {8295, "NOVARED s.r.o."},
    {8296, "PaySysEU s.r.o."},
    {8297, "EUPSProvider s.r.o."},
    {8298, "Andraste Capital s.r.o."},
};
// Adding or removing a bank means changing this count. The order is not checked here, yet
// nazev_banky needs codes to ascend.
static_assert(std::size(kBanky) == 65);

int cislo(const QString &text)
{
    return framework::cele_cislo_nebo_chyba(text);
}
} // namespace

QString nazev_banky(int kod)
{
    // Finds the first code not below kod, which may be another bank: 700 stops at 710, so equality
    // is tested too. A code above the last entry gives the end, which must be ruled out before it
    // is read.
    const auto it = std::lower_bound(std::begin(kBanky), std::end(kBanky), kod,
                                     [](const Banka &b, int k) { return b.kod < k; });
    return it != std::end(kBanky) && it->kod == kod ? QString::fromUtf8(it->nazev) : QString();
}

bool platne_datum_text(const QString &puvodni)
{
    if (!framework::neprazdny(puvodni))
        return false;
    QString t = puvodni;
    if (!std::all_of(t.begin(), t.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; }))
        return false;
    if (t.count(QLatin1Char('.')) != 2)
        return false;
    // The day is padded first because the month test counts on a two-digit day: "1.5.2024" becomes
    // "01.5.2024", and its second dot at index 4 then leads to "01.05.2024".
    if (t.size() > 1 && t.at(1) == u'.')
        t.prepend(QLatin1Char('0'));
    if (t.size() > 4 && t.at(4) == u'.')
        t.insert(3, QLatin1Char('0'));
    // With exactly two dots, both in place, the other eight characters are digits, so the
    // conversions below cannot fail. "1.5.24" ends up with eight characters and is refused here.
    if (t.size() != 10 || t.at(2) != u'.' || t.at(5) != u'.')
        return false;
    const int den = t.left(2).toInt();
    const int mesic = t.mid(3, 2).toInt();
    const int rok = t.mid(6, 4).toInt();
    // Month and year are tested first, so dni_v_mesici is asked only about values in range.
    return mesic >= 1 && mesic <= 12 && rok >= 1900 && rok <= 2050 && den >= 1
        && den <= framework::dni_v_mesici(mesic, rok);
}

// "010524" gives 20240501. Day and month ranges are not tested, so "310299" gives 19990231;
// characters after the sixth are ignored.
int datum_ddmmrr_na_cislo(const QString &text)
{
    const int den = cislo(text.left(2));
    const int mesic = cislo(text.mid(2, 2));
    const int rr = cislo(text.mid(4, 2));
    const int rok = rr <= 50 ? 2000 + rr : 1900 + rr;
    return rok * 10000 + mesic * 100 + den;
}

} // namespace invoicing
