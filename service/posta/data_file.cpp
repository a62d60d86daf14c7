/*
 * Checks the header data of a delivery and writes it with the selected orders as a text file of
 * fixed-width lines. hledej_chyby collects the error messages; zapisDatovySoubor does not run it,
 * so the caller checks first and writes when the list is empty. The writer builds one header line
 * and an item line for each order with a non-zero amount, with small helpers padding the fields.
 * The same non-zero test serves the postcode check, the count in the header and the item lines, so
 * the three agree.
 */
#include "service/posta/data_file.h"

#include "framework/base/calendar.h"
#include "platform/io/codepage.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cmath>

namespace service {

namespace {
bool cislice(const QString &t)
{
    // all_of returns true for an empty text, so that case is excluded separately.
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

bool prazdne(const QString &t) { return t.trimmed().isEmpty(); }

// The last argument cuts a text that is too long at its right end, so the field keeps its width
// and the fields after it stay in place.
QByteArray vpravo(const QString &t, int sirka) { return io::toCp1250(t.rightJustified(sirka, QLatin1Char(' '), true)); }

// Whole hellers, right-aligned: 0.5 Kč is "50", never "050".
QByteArray koruny(double kc, int sirka)
{
    // 19.99 * 100 comes out slightly below 1999 in binary, so the product is rounded and not
    // truncated.
    return vpravo(QString::number(std::llround(kc * 100)), sirka);
}

double castkaTextem(const QString &t)
{
    // An empty or unreadable text gives 0; "1250,50" becomes 1250.5 and then 125050 in koruny().
    QString s = t.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s.toDouble();
}

QByteArray textovePole(const QString &t, int sirka)
{
    // Leading spaces go before the padding, so the places they free are filled at the right end.
    QString s = t;
    while (!s.isEmpty() && s.front() == QLatin1Char(' '))
        s.remove(0, 1);
    return io::uprav_text(s.leftJustified(sirka, QLatin1Char(' '), true));
}

QByteArray kodPodminky(const Slozenka &s)
{
    // The clamp keeps the code within 0 to 3, or A to D with Dodejka set: Podminka 2 gives 2 or C.
    const int p = std::clamp(s.Podminka, 0, 3);
    return QByteArray(1, s.Dodejka ? char('A' + p) : char('0' + p));
}

bool pscJeOk(const QString &psc) { return psc.size() == 5 && cislice(psc); }
bool nenulova(const Slozenka &s) { return std::fabs(s.Kcs) > 0.001; }
} // namespace

bool HlavickaSouboru::dvaUcty() const
{
    // A partly filled second account counts as none here; hledej_chyby reports it as an error.
    return !prazdne(banka2) && !prazdne(predcisli2) && !prazdne(ucet2) && !prazdne(konstantni2);
}

bool Datum_je_ok(const QString &d)
{
    // Length and digits come first so that the cuts below give numbers, and the month is checked
    // before the calendar is asked for its length. 31042024 fails because April has 30 days.
    if (d.size() != 8 || !cislice(d))
        return false;
    const int den = d.left(2).toInt(), mesic = d.mid(2, 2).toInt(), rok = d.mid(4).toInt();
    if (mesic < 1 || mesic > 12 || rok <= 2000)
        return false;
    return den >= 1 && den <= framework::dni_v_mesici(mesic, rok);
}

QString variabilniSymbol(const QString &podavatel, const QString &datum)
{
    // Submitter 123456 and date 15032024 give 3456, 03, 15 and 01, so 3456031501. A short number
    // is filled with zeros, 12 to 0012.
    const QString p = podavatel.trimmed().rightJustified(4, QLatin1Char('0')).right(4);
    return p + datum.mid(2, 2) + datum.left(2) + QStringLiteral("01");
}

QStringList hledej_chyby(const HlavickaSouboru &h, const std::vector<Slozenka> &vyber)
{
    QStringList c;
    if (prazdne(h.datumVytvoreni))
        c << QStringLiteral("Není zadané datum vytvoření souboru.");
    else if (!Datum_je_ok(h.datumVytvoreni))
        c << QStringLiteral("Chybně zadané datum vytvoření souboru.");
    if (!prazdne(h.datumSplatnosti) && !Datum_je_ok(h.datumSplatnosti))
        c << QStringLiteral("Chybně zadané datum platnosti.");
    if (prazdne(h.podavatel))
        c << QStringLiteral("Není zadané číslo podavatele.");
    if (prazdne(h.celkemKc))
        c << QStringLiteral("Není zadaná odesílaná suma Kč.");
    // The header line takes the bank code without padding, so another length would shift the
    // fields after it.
    if (prazdne(h.banka))
        c << QStringLiteral("Není zadané číslo banky.");
    else if (h.banka.size() != 4)
        c << QStringLiteral("Kód banky \"1\" musí být na 4 místa.");
    if (prazdne(h.predcisli))
        c << QStringLiteral("Není zadané předčíslí účtu.");
    if (prazdne(h.ucet))
        c << QStringLiteral("Není zadané číslo účtu.");
    if (prazdne(h.konstantni))
        c << QStringLiteral("Není zadaný konstantní symbol.");
    if (prazdne(h.specificky))
        c << QStringLiteral("Není zadaný specifický symbol.");
    if (prazdne(h.celkemSazby))
        c << QStringLiteral("Není zadaná suma poštovného.");
    // The four fields of the second account belong together: either none or all four are filled
    // in.
    const int vyplneno = !prazdne(h.banka2) + !prazdne(h.predcisli2) + !prazdne(h.ucet2) + !prazdne(h.konstantni2);
    if (vyplneno != 0 && vyplneno != 4)
        c << QStringLiteral("Pravý sloupec je chybně zadaný.");
    if (!prazdne(h.banka2) && h.banka2.size() != 4)
        c << QStringLiteral("Kód banky \"2\" musí být na 4 místa.");
    // The number in the message is the position in the whole selection, zero amounts included, and
    // matches the number the item line gets.
    for (size_t i = 0; i < vyber.size(); ++i)
        if (nenulova(vyber[i]) && !pscJeOk(vyber[i].PSC))
            c << QStringLiteral("Složenka č. %1 má chybné PSČ.").arg(i + 1);
    return c;
}

int pocetVet(const std::vector<Slozenka> &vyber)
{
    return int(std::count_if(vyber.begin(), vyber.end(), nenulova));
}

QString nazevDatovehoSouboru(const QString &podavatel)
{
    // Submitter 123 gives BP000123.txt; a text that is not a number counts as 0.
    return QStringLiteral("BP%1.txt").arg(podavatel.trimmed().toInt(), 6, 10, QLatin1Char('0'));
}

QByteArray hlavickovaVeta(const HlavickaSouboru &h, int pocet)
{
    const QString &d = h.datumVytvoreni;
    QByteArray v = "0";
    // Month goes before day: 15032024 gives 0315 here, and as a due date 20240315 below.
    v += io::toCp1250(d.mid(2, 2) + d.left(2));
    v += " 01";
    v += io::toCp1250(QStringLiteral("%1").arg(h.podavatel.trimmed().toInt(), 6, 10, QLatin1Char('0')));
    v += io::toCp1250(h.banka);
    v += "   ";
    v += vpravo(h.predcisli, 6);
    v += vpravo(h.ucet, 10);
    v += vpravo(h.variabilni, 10);
    v += vpravo(h.konstantni, 4);
    v += vpravo(h.specificky, 10);
    v += koruny(castkaTextem(h.celkemKc), 12);
    v += koruny(castkaTextem(h.celkemSazby), 12);
    v += vpravo(QString::number(pocet), 5);
    v += "0";
    const QString &s = h.datumSplatnosti;
    if (prazdne(s))
        v += QByteArray(8, ' ');
    else
        v += vpravo(s.mid(4, 4), 4) + io::toCp1250(s.mid(2, 2) + s.left(2));
    v += QByteArray(10, ' ');
    if (h.dvaUcty()) {
        v += "1";
        v += vpravo(h.banka2, 4) + vpravo(h.predcisli2, 6) + vpravo(h.ucet2, 10) + vpravo(h.konstantni2, 4);
    } else {
        v += QByteArray(25, ' ');
    }
    // Both branches above add 25 bytes, which brings the line to 134 when the fields have their
    // widths; 139 spaces then fill it to 273.
    v += QByteArray(273 - v.size(), ' ');
    return v;
}

QByteArray polozkovaVeta(const Slozenka &s, int poradi)
{
    QByteArray v = "1";
    v += vpravo(QString::number(poradi), 5);
    v += textovePole(s.Specifikace, 15);
    v += textovePole(s.Adresat, 40);
    v += textovePole(s.Ulice, 40);
    v += textovePole(s.Domovni_cislo, 8);
    v += textovePole(s.Cast_obce, 40);
    v += textovePole(s.Obec, 40);
    v += io::toCp1250(s.PSC);
    v += textovePole(s.Zprava, 60);
    v += kodPodminky(s);
    // Conditions 2 and 3 carry a date: 150324 in ddmmrr becomes 20240315.
    if (s.Podminka == 2 || s.Podminka == 3)
        v += io::toCp1250(QStringLiteral("20") + s.Datum.mid(4, 2) + s.Datum.mid(2, 2) + s.Datum.left(2));
    else
        v += "00000000";
    v += koruny(s.Kcs, 10);
    return v;
}

io::Result<QString> zapisDatovySoubor(const QString &slozka, const HlavickaSouboru &h,
                                      const std::vector<Slozenka> &vyber)
{
    const QString cesta = QDir(slozka).filePath(nazevDatovehoSouboru(h.podavatel));
    // Until commit() succeeds, an earlier file of the same name stays as it was.
    QSaveFile f(cesta);
    if (!f.open(QIODevice::WriteOnly))
        return io::Result<QString>::failure(QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(cesta, f.errorString()));
    QByteArray obsah = hlavickovaVeta(h, pocetVet(vyber)) + "\r\n";
    // Skipped orders leave gaps in the numbering: with a zero amount in the second of three, the
    // item lines carry 1 and 3 while the header count is 2.
    for (size_t i = 0; i < vyber.size(); ++i)
        if (nenulova(vyber[i]))
            obsah += polozkovaVeta(vyber[i], int(i) + 1) + "\r\n";
    if (f.write(obsah) != obsah.size() || !f.commit())
        return io::Result<QString>::failure(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(cesta, f.errorString()));
    return cesta;
}

} // namespace service
