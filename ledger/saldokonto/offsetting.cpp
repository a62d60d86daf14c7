/*
 * Sums journal rows into open invoice balances of two partners and posts the offsetting of the
 * picked ones. Nacti_data adds debit minus credit per invoice and account; pohledavky and zavazky
 * split that result by sign into two lists of positive amounts. zapis_zapocet writes the picks as
 * one batch in one transaction and relies on the caller having run lze_uctovat and
 * kontrola_zapoctu first. The remaining functions compute totals and limits or build texts for the
 * form and the letter.
 */
#include "ledger/saldokonto/offsetting.h"

#include "framework/base/numbers.h"
#include "platform/io/clock.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace ledger::saldokonto {

namespace {
const QString kText = QStringLiteral("zápočet");
const QString kPuvod = QStringLiteral("zápočty");

int cislo(const QString &text)
{
    return text.trimmed().toInt();
}

// `znamenko` is 1 for debit balances and -1 for credit ones: with -1 a balance of -250 passes and
// is returned as 250. The limit of 0.001 drops settled invoices whose summed doubles leave a tiny
// remainder.
std::vector<FakturaZapoctu> strana(const NactenyZapocet &n, int partner, double znamenko)
{
    std::vector<FakturaZapoctu> s;
    for (const FakturaZapoctu &f : n.faktury)
        if (f.Dod_odb == partner && f.castka * znamenko > 0.001) {
            s.push_back(f);
            s.back().castka = std::fabs(f.castka);
        }
    return s;
}
} // namespace

// Fixed widths, 5+13+4+1+3+1+2 = 29 characters, let a text comparison order non-negative numbers
// by value: partner 9 sorts before 12 because a blank precedes a digit. A number wider than its
// field would break that order.
QString FakturaZapoctu::klic() const
{
    return QString::number(Dod_odb).rightJustified(5) + QString::number(Cfa).rightJustified(13)
        + QString::number(Su).rightJustified(4) + QLatin1Char('/') + QString::number(Au).rightJustified(3, QLatin1Char('0'))
        + QLatin1Char('-') + QString::number(St).rightJustified(2, QLatin1Char('0'));
}

QString FakturaZapoctu::radek() const
{
    return klic() + framework::cislo_carka(15, 2, castka);
}

NactenyZapocet Nacti_data(const std::vector<UcetniZaznam> &denik, const RidUcet &rid, int odberatel, int dodavatel,
                          int rok, const std::function<bool(int)> &prerusit)
{
    NactenyZapocet n;
    int radek = 0;
    for (const UcetniZaznam &z : denik) {
        if (prerusit && prerusit(++radek)) {
            // Partial balances would be wrong, so none are returned; `davky` holds unfinished
            // maxima at this point and must not be used.
            n.preruseno = true;
            n.faktury.clear();
            return n;
        }
        if ((rid.fa_vydana(z.Su) || rid.fa_prijata(z.Su)) && (z.Dod_odb == odberatel || z.Dod_odb == dodavatel)) {
            FakturaZapoctu f;
            f.Dod_odb = z.Dod_odb;
            f.Cfa = qint64(z.Cfa);
            f.Su = z.Su;
            f.Au = z.Au;
            f.St = z.St;
            const QString k = f.klic();
            // Binary search keeps the list sorted while it grows. A new key is inserted with
            // amount 0 and then each of its rows adds to it: debit 1000 and credit 400 leave 600.
            auto it = std::lower_bound(n.faktury.begin(), n.faktury.end(), k,
                                       [](const FakturaZapoctu &a, const QString &b) { return a.klic() < b; });
            if (it == n.faktury.end() || it->klic() != k)
                it = n.faktury.insert(it, f);
            it->castka += z.Kcs_MD - z.Kcs_Dal;
        }
        if (z.Rok_zuctovani == rok && z.Mesic_zuctovani >= 1 && z.Mesic_zuctovani <= 12)
            n.davky[size_t(z.Mesic_zuctovani - 1)] = std::max(n.davky[size_t(z.Mesic_zuctovani - 1)], z.Davka);
    }
    // Turns the highest batch used into the next one; a month without rows goes from 0 to 1.
    for (int &d : n.davky)
        ++d;
    return n;
}

std::vector<FakturaZapoctu> pohledavky(const NactenyZapocet &n, int odberatel)
{
    return strana(n, odberatel, 1);
}

std::vector<FakturaZapoctu> zavazky(const NactenyZapocet &n, int dodavatel)
{
    return strana(n, dodavatel, -1);
}

// Rounding to hundredths removes the error of adding doubles: 0.1 + 0.2 comes out as 0.3.
double spocitej_vybrane(const std::vector<FakturaZapoctu> &vybrane)
{
    double s = 0;
    for (const FakturaZapoctu &f : vybrane)
        s += f.castka;
    return std::round(s * 100) / 100;
}

QString text_souctu(double soucet)
{
    return framework::cislo_na_text(15, 2, soucet) + QStringLiteral(" Kč");
}

QString kolik_polozek(int n)
{
    if (n == 0)
        return QStringLiteral("0 položek");
    if (n == 1)
        return QStringLiteral("1  položka");
    return QString::number(n) + (n <= 4 ? QStringLiteral("  položky") : QStringLiteral("  položek"));
}

// Two empty sides agree at 0, so the second test is needed to refuse them.
bool lze_uctovat(double vlevo, double vpravo)
{
    return std::fabs(vlevo - vpravo) < 0.001 && std::fabs(vlevo) > 0.001;
}

// Balancing only lowers an amount and must leave something. With 500 picked and totals of 800 here
// and 600 opposite, `rozdil` is -200 and 300 remains; a `rozdil` of -500 would leave 0 and is
// refused.
bool ZmenaKorun::lze_dorovnat() const
{
    return rozdil < 0 && puvodni + rozdil > 0;
}

QString ZmenaKorun::kontrola(double nova) const
{
    // Hundredths compared as whole numbers: 499.99 typed is never "above" 499.99 read.
    if (std::llround(nova * 100) > std::llround(puvodni * 100))
        return QStringLiteral("Opravená částka je větší než částka původni - nepřípustné !!!");
    return {};
}

std::optional<ChybaZapoctu> kontrola_zapoctu(const QString &mesic, const QString &doklad, const RidUcet &rid)
{
    const QString m = QStringLiteral("Edit4");
    if (mesic.trimmed().isEmpty())
        return ChybaZapoctu{QStringLiteral("Nezadali jste měsíc zúčtování."), m};
    const int c = cislo(mesic);
    if (c < 1 || c > 12)
        return ChybaZapoctu{QStringLiteral("Měsíc je chybně zadaný - opravte ho."), m};
    if (rid.jeUzavreno(c))
        return ChybaZapoctu{QStringLiteral("POZOR: tento měsíc je již uzavřený !!!"), m};
    if (doklad.trimmed().isEmpty())
        return ChybaZapoctu{QStringLiteral("Nezadali jste číslo účetního dokladu."), QStringLiteral("Edit3")};
    return std::nullopt;
}

io::Result<int> zapis_zapocet(db::Database &ucet, const QString &ucetFolder, const Zapocet &z, int rok,
                              const std::function<void(int)> &poRadku)
{
    using R = io::Result<int>;
    int davka = 0;
    try {
        zaloz_ucetni_pripady(ucet);
        db::Transaction t(ucet);
        // Another program may have closed the month or posted a batch since the reading.
        const io::Result<RidUcet> rid = cti_ridici_soubor(ucetFolder);
        if (!rid)
            return R::failure(rid.error());
        if (rid->jeUzavreno(z.mesic))
            return R::failure(QStringLiteral("POZOR: tento měsíc je již uzavřený !!!"));
        const std::vector<db::Record> max = ucet.select(
            QStringLiteral("SELECT max(Davka) FROM Uctovano WHERE Rok_zuctovani = :rok AND Mesic_zuctovani = :mesic"),
            {{QStringLiteral("rok"), rok}, {QStringLiteral("mesic"), z.mesic}});
        // Taken from the table rather than from `davky`, which may be out of date by now: a
        // highest batch of 4 gives 5, an empty result gives 1.
        davka = (max.empty() ? 0 : max.front().value(0).toInt()) + 1;

        UcetniZaznam vzor;
        vzor.Rok_zuctovani = rok;
        vzor.Mesic_zuctovani = z.mesic;
        vzor.Davka = davka;
        vzor.Datum_Zuctovani = z.datum;
        vzor.Doklad = z.doklad;
        vzor.Text = kText;
        vzor.Puvod = kPuvod;
        vzor.Datum_Zapisu = io::Clock::now();
        PripojovaniDoDeniku denik(ucet);
        int n = 0;
        // Writes to the side opposite the balance: a receivable of 500 in debit gets 500 in
        // credit, so the next reading sums it to 0 and pohledavky omits it. An amount lowered to
        // 300 leaves 200 open.
        auto zapis = [&](const FakturaZapoctu &f, const AdresaDopisu &a, bool naDal) {
            UcetniZaznam r = vzor;
            r.Su = f.Su;
            r.Au = f.Au;
            r.St = f.St;
            r.Cfa = double(f.Cfa);
            r.Dod_odb = f.Dod_odb;
            (naDal ? r.Kcs_Dal : r.Kcs_MD) = f.castka;
            r.Kcs = f.castka;
            r.A1 = a[0];
            r.A2 = a[1];
            r.A3 = a[2];
            r.A4 = a[3];
            denik.pripoj(r);
            if (poRadku)
                poRadku(++n);
        };
        for (const FakturaZapoctu &f : z.vlevo)
            zapis(f, z.adresaVlevo, true);
        for (const FakturaZapoctu &f : z.vpravo)
            zapis(f, z.adresaVpravo, false);
        t.commit();
    } catch (const db::Error &e) {
        qWarning("offsetting: %s", qPrintable(e.detail()));
        return R::failure(e.message());
    }
    return davka;
}

QString dopis_lze_sestavit(const QString &odberatel, const QString &dodavatel)
{
    if (odberatel != dodavatel)
        return QStringLiteral("Dopis nelze sestavit, protože odběratel není shodný s dodavatelem.");
    return {};
}

// Number, dots and amount fill 30 characters, so the amounts end in one column: "123: " takes 5
// and " 500.00" takes 7, leaving 18 dots. Longer values get no dots and lengthen the line.
QString radek_dopisu(const FakturaZapoctu &f)
{
    const QString cislo = QString::number(f.Cfa) + QStringLiteral(": ");
    const QString castka = QLatin1Char(' ') + framework::cislo_na_text(0, 2, f.castka);
    const int tecek = std::max(0, 30 - int(cislo.size() + castka.size()));
    return QStringLiteral("FA č. ") + cislo + QString(tecek, QLatin1Char('.')) + castka + QStringLiteral(" Kč");
}

// The left total is what the partner owes us, so 800 against 600 reads as 200.00 in our favour.
QString rozdil_zapoctu(double vlevo, double vpravo)
{
    if (std::fabs(vlevo - vpravo) < 0.001)
        return {};
    return QStringLiteral("ROZDÍL ZÁPOČTU: ") + framework::cislo_na_text(0, 2, std::fabs(vlevo - vpravo))
        + (vlevo > vpravo ? QStringLiteral(" Kč v náš prospěch.") : QStringLiteral(" Kč ve Váš prospěch."));
}

} // namespace ledger::saldokonto
