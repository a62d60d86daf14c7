/*
 * Holds the rules an issued invoice must meet before its preview is enabled, as free functions
 * over plain header and row structures, with no widgets and no state kept between calls. The main
 * check goes through header, item rows and advance rows in that order and returns its messages as
 * a list. The other functions rework rows in place when the kind changes or a row is inserted or
 * deleted, work out the due date, and build the digit string of the stock link. Callers count rows
 * and columns from 1, while the arrays of rows start at 0.
 */
#include "invoicing/invoice/invoice_check.h"

#include "framework/base/calendar.h"

#include <cmath>

namespace invoicing {

namespace {

bool prazdne(const QString &s)
{
    return s.trimmed().isEmpty();
}

// Pads with zeros on the left: "7" at width 2 becomes "07". rightJustified does not shorten here,
// so a number with more digits than the width keeps them all.
QString cisla(const QString &text, int sirka)
{
    return QString::number(text_na_int(text)).rightJustified(sirka, QLatin1Char('0'));
}

} // namespace

QStringList druhy_faktur()
{
    // The position plus one is the DruhFaktury value, so the order of these texts must follow the
    // enum.
    return {QStringLiteral("DAŇOVÝ DOKLAD"),
            QStringLiteral("ZÁLOHOVÁ FAKTURA"),
            QStringLiteral("FAKTURA"),
            QStringLiteral("OPRAVNÝ DAŇOVÝ DOKLAD § 45"),
            QStringLiteral("DAŇOVÝ DOKLAD při provedení opravy výše daně u pohledávek za dlužníky v "
                           "insolvenčním řízení § 46"),
            QStringLiteral("DOBROPIS")};
}

bool danovy_doklad(int druh)
{
    return druh == 1 || druh == 4 || druh == 5;
}

bool DPH_souhlasi(long double procento, const SazbyDph &sazby)
{
    // sloupec_sazby gives the column of the matching rate; a negative result means that no current
    // rate matches.
    return sloupec_sazby(procento, sazby) >= 0;
}

bool zaloha_ok(const RadekZalohy &r)
{
    bool vsePrazdne = true;
    bool vseCisla = true;
    for (const QString &b : r.bunky) {
        vsePrazdne = vsePrazdne && prazdne(b);
        vseCisla = vseCisla && text_na_real(b) != 0;
    }
    // A wholly blank row passes, and so does one with a nonzero number in each cell; only mixed
    // rows go on to the finer test.
    if (vsePrazdne || vseCisla)
        return true;
    const int sazba = text_na_int(r.sloupec(2));
    const long double dan = text_na_real(r.sloupec(4));
    // A positive rate needs a tax amount and a zero rate must have none. With column 1 filled and
    // a base of 1000, rate 21 without tax fails, while rate 0 without tax passes.
    return !prazdne(r.sloupec(1)) && text_na_real(r.sloupec(3)) != 0 && (sazba <= 0 || dan != 0)
        && (sazba != 0 || dan == 0);
}

bool DPH_ok(const RadekZalohy &r, const SazbyDph &sazby)
{
    return DPH_souhlasi(text_na_real(r.sloupec(2)), sazby);
}

QStringList udelej_kontrolu_udaju(const HlavickaFaktury &h, const Polozky &polozky, const Zalohy &zalohy,
                                  const SazbyDph &sazby)
{
    QStringList e;
    if (!h.zpusob_uhrady)
        e << QStringLiteral("Vyberte způsob úhrady.");
    if (prazdne(h.cislo))
        e << QStringLiteral("Není zadané číslo faktury.");
    if (prazdne(h.radek1) && prazdne(h.radek2) && prazdne(h.radek3) && prazdne(h.radek4))
        e << QStringLiteral("Není zadaná adresa u příjemce faktury.");
    // The code may be left out. Its length is taken untrimmed, so "CZ65" with a trailing space
    // counts as five characters and is reported.
    if (!prazdne(h.kod_statu) && h.kod_statu.size() != 4)
        e << QStringLiteral("A: Kód státu musí mít 4 znaky: kód země a kontrolní číslice IBAN (např. CZ65).");
    if (prazdne(h.kod_banky))
        e << QStringLiteral("Není zadaný kód banky.");
    if (prazdne(h.cislo_uctu))
        e << QStringLiteral("Není zadané číslo bank.účtu.");
    if (prazdne(h.banka_slovy))
        e << QStringLiteral("Není zadaná banka slovy.");
    if (prazdne(h.ks))
        e << QStringLiteral("Není zadaný konstantní symbol.");
    if (prazdne(h.mena))
        e << QStringLiteral("Není zadaná měna.");

    // The row checks run only when columns 1 to 6 hold some text and columns 3 to 5 some value;
    // otherwise one message stands for the whole grid.
    bool text = false;
    bool cislo = false;
    for (const RadekPolozky &r : polozky) {
        for (int c = 1; c <= 6; ++c)
            text = text || !prazdne(r.sloupec(c));
        for (int c = 3; c <= 5; ++c)
            cislo = cislo || !prazdne(r.sloupec(c));
    }
    if (!text) {
        e << QStringLiteral("Textová část není vyplněná.");
    } else if (!cislo) {
        e << QStringLiteral("Není zadaná žádná číselná hodnota.");
    } else {
        for (int n = 1; n <= kRadkuPolozek; ++n) {
            const RadekPolozky &r = polozky[n - 1];
            const QString radek = QStringLiteral("Řádek %1 textu: ").arg(n);
            const bool mnozstvi = !prazdne(r.sloupec(3));
            const bool cena = !prazdne(r.sloupec(4));
            // A row with only a description passes: quantity is demanded once the price or column
            // 10 is filled, and price once there is a quantity.
            if (!mnozstvi && (cena || !prazdne(r.sloupec(10))))
                e << radek + QStringLiteral("není zadané množství.");
            if (mnozstvi && !cena)
                e << radek + QStringLiteral("není zadaná cena.");
            if (!prazdne(r.sloupec(7)) && !DPH_souhlasi(text_na_real(r.sloupec(7)), sazby))
                e << radek + QStringLiteral("chybné procento DPH.");
            if (!prazdne(r.sloupec(7)) && prazdne(r.sloupec(5)))
                e << radek + QStringLiteral("je zadaná DPH bez Kč.");
        }
    }
    for (int m = 1; m <= kRadkuZaloh; ++m) {
        if (!zaloha_ok(zalohy[m - 1]))
            e << QStringLiteral("ZÁLOHA: chybně zadaný řádek %1.").arg(m);
        if (!DPH_ok(zalohy[m - 1], sazby))
            e << QStringLiteral("ZÁLOHA: chyba u % DPH na řádku %1.").arg(m);
    }
    return e;
}

void zmena_druhu(int druh, Polozky &polozky, Zalohy &zalohy)
{
    if (!danovy_doklad(druh))
        for (RadekPolozky &r : polozky)
            r.sloupec(7).clear();
    if (druh == int(DruhFaktury::Faktura) || druh == int(DruhFaktury::Dobropis)) {
        // Without rate and tax the total in column 5 is the base alone: "1000" in column 3 gives
        // "1000,00", and an empty base gives an empty total.
        for (RadekZalohy &r : zalohy) {
            r.sloupec(2).clear();
            r.sloupec(4).clear();
            r.sloupec(5) = prazdne(r.sloupec(3)) ? QString()
                                                  : QString::number(double(text_na_real(r.sloupec(3))), 'f', 2)
                                                        .replace(QLatin1Char('.'), QLatin1Char(','));
        }
    } else if (druh == int(DruhFaktury::ZalohovaFaktura)) {
        zalohy = Zalohy{};
    }
}

void radek_vlozit(Polozky &polozky, int radek)
{
    // Goes from the bottom up so that each row is copied before it is overwritten. The last row
    // drops off the grid.
    for (int i = kRadkuPolozek; i > radek; --i)
        polozky[i - 1] = polozky[i - 2];
    polozky[radek - 1] = RadekPolozky{};
}

void radek_smazat(Polozky &polozky, int radek)
{
    // Goes from the top down for the same reason; the last row is then blanked, or it would appear
    // twice.
    for (int i = radek; i < kRadkuPolozek; ++i)
        polozky[i - 1] = polozky[i];
    polozky[kRadkuPolozek - 1] = RadekPolozky{};
}

QDate Dosad_datum_splatnosti(const QDate &vystaveni, const QString &dni)
{
    // Day by day through the month lengths the program has always used (a leap year is any
    // year divisible by four), not the calendar's own addDays.
    int den = vystaveni.day() + std::max(0, text_na_int(dni));
    int mesic = vystaveni.month();
    int rok = vystaveni.year();
    // 25 December plus 14 days starts as day 39; taking off 31 leaves 8 and the month wraps to
    // January of the next year.
    while (den > framework::dni_v_mesici(mesic, rok)) {
        den -= framework::dni_v_mesici(mesic, rok);
        if (++mesic > 12) {
            mesic = 1;
            ++rok;
        }
    }
    return QDate(rok, mesic, den);
}

io::Result<QString> skladova_indikace(const SkladovaIndikace &s)
{
    if (s.pocitadlo < 0 || s.pocitadlo > 999999)
        return io::Result<QString>::failure(
            QStringLiteral("Položku s počítadlem %1 nelze do faktury převzít (skladová indikace má 6 míst).")
                .arg(s.pocitadlo));
    // The widths add up to 6 + 2 + 8 + 2 + 3 + 4 × 6 = 45 digits, and their order is what gives
    // each digit its meaning.
    QString t = QString::number(s.pocitadlo).rightJustified(6, QLatin1Char('0'));
    t += cisla(s.pohyb, 2) + cisla(s.prodejka, 8) + cisla(s.stredisko, 2) + cisla(s.vykon, 3);
    for (const QString &i : s.indikace)
        t += cisla(i, 6);
    return t;
}

} // namespace invoicing
