/*
 * Writes two fixed-width text files from the journal table and prepares the bounds for the second
 * one. The turnover path sums MD and Dal amounts for each run of rows with the same Su, Au and St;
 * the other path turns typed bounds into numbers, tests the rows one by one against them and
 * formats those that pass. Both paths open a QSaveFile, collect text in a buffer that is flushed
 * once it exceeds 1 MiB, and commit last, so leaving early keeps an existing target as it was.
 * Database exceptions inside the loops become failed results.
 */
#include "service/textexports/journal_text_exports.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "platform/io/codepage.h"

#include <QDir>
#include <QSaveFile>

#include <cmath>

namespace service {

namespace {

using framework::cislo_carka;
using framework::ZeroPad;

// Meant for number text only: toLatin1 loses characters outside Latin-1, so free text goes through
// textovePole instead.
QByteArray ascii(const QString &s) { return s.toLatin1(); }

// The last argument of leftJustified cuts as well as pads, so a text of 40 characters keeps its
// first 30. Padding and cutting are done before io::uprav_text is called.
QByteArray textovePole(const QString &text)
{
    if (text.isEmpty())
        return QByteArray(30, ' ');
    return io::uprav_text(text.leftJustified(30, QLatin1Char(' '), true));
}

// ZeroPad written straight into the line: the export writes a dozen per row.
void cisla(QByteArray &v, qint64 cislo, int sirka)
{
    // The digit loop below cannot take a negative number: % keeps the sign, so '0' + cislo % 10
    // would fall below '0'.
    if (cislo < 0) {
        v += ascii(ZeroPad(int(cislo), sirka));
        return;
    }
    char buf[24];
    int n = 0;
    // Digits come out lowest first and are copied back in reverse: 305 at width 6 fills buf with
    // 5, 0, 3, then gives three zeros and "305". The do-while makes zero yield one digit. A number
    // wider than sirka is written whole, which shifts the rest of the line.
    do {
        buf[n++] = char('0' + cislo % 10);
        cislo /= 10;
    } while (cislo > 0);
    for (int i = n; i < sirka; ++i)
        v += '0';
    while (n > 0)
        v += buf[--n];
}

// Most amounts of a row are zero; their text is made once.
QByteArray castka(int sirka, int desetin, double cislo)
{
    if (cislo == 0) {
        // The index is the number of decimals; 1 is not used by the callers and stays empty. The
        // size check below returns the ready text only when it has the requested width, otherwise
        // the number is formatted as usual.
        static const QByteArray nuly[4] = {ascii(cislo_carka(12, 0, 0)), {}, ascii(cislo_carka(15, 2, 0)),
                                           ascii(cislo_carka(15, 3, 0))};
        if (const QByteArray &n = nuly[desetin]; n.size() == sirka)
            return n;
    }
    return ascii(cislo_carka(sirka, desetin, cislo));
}

QString bezOddelovace(const QString &slozka) { return QDir::toNativeSeparators(QDir::cleanPath(slozka)); }

// Puts the year first so that numeric order is calendar order: 31 January 2024 becomes 20240131. A
// missing date becomes 0, which still passes the default lower date bound.
qint64 datumCislem(const QDate &d) { return d.isValid() ? qint64(d.year()) * 10000 + d.month() * 100 + d.day() : 0; }

// A short write counts as a failure. The callers then return without a commit, and QSaveFile drops
// its temporary file.
io::Status zapis(QSaveFile &f, const QByteArray &obsah)
{
    if (f.write(obsah) != obsah.size())
        return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(f.fileName(), f.errorString()));
    return {};
}

io::Status otevri(QSaveFile &f)
{
    if (!f.open(QIODevice::WriteOnly))
        return io::Status::failure(QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(f.fileName(), f.errorString()));
    return {};
}

// Only the commit puts the finished file in place of the target; errors held back by earlier
// writes also surface here.
io::Status dokonci(QSaveFile &f)
{
    if (!f.commit())
        return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(f.fileName(), f.errorString()));
    return {};
}

// One row of the bounds window: its label, the two defaults and how a typed text is read. Any
// desetin other than -1 and -2 means a decimal number.
struct Vychozi {
    const char *popis;
    double od;
    double po;
    int desetin; // -1 whole number, -2 date
};
// Indexed by the values of Mez, so the rows must keep the order of that enum. A row left out would
// still compile, but the last one would have a null label and zero bounds.
constexpr std::array<Vychozi, kPocetMezi> kMeze{{
    {"Měsíc zúčtování", 1, 12, -1},
    {"Účetní doklad", 0, 99999999, -1},
    {"Datum zúčtování", 0, 99999999, -2},
    {"Účtovaná částka", -999999999999.99, 999999999999.99, 2},
    {"SU", 0, 999, -1},
    {"AU", 0, 999, -1},
    {"Středisko", 0, 99, -1},
    {"Výkon", 0, 999, -1},
    {"Kalkulační jednotka", 0, 999999, -1},
    {"NJ1", -999999999999.999, 999999999999.999, 3},
    {"NJ2", -999999999999.999, 999999999999.999, 3},
    {"Číslo faktury", 0, 999999999999, -1},
}};

// Turns one typed bound into a double whatever its kind; the largest whole default, 999999999999,
// is still exact in a double. odKraje chooses both the default and the word "od" or "do" in the
// error text.
io::Result<double> mez(int radek, const QString &typed, bool odKraje)
{
    using R = io::Result<double>;
    const Vychozi &v = kMeze[size_t(radek)];
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return odKraje ? v.od : v.po;
    const QString kde = QStringLiteral("„%1“ %2").arg(QString::fromUtf8(v.popis), odKraje ? QStringLiteral("od") : QStringLiteral("do"));
    if (v.desetin == -2) {
        // A date shorter than ddmmyyyy would read as year 0 and admit every row.
        const QString s = text.leftJustified(8, QLatin1Char('0'), true);
        // Zeros are added on the right, so 0506202 is read as 05062020, while 0506 gives year 0000
        // and is refused.
        bool ok = s.size() == 8;
        for (QChar c : s)
            ok = ok && c.isDigit();
        const QDate d = ok ? QDate(s.mid(4, 4).toInt(), s.mid(2, 2).toInt(), s.left(2).toInt()) : QDate();
        if (!d.isValid() || d.year() < 1)
            return R::failure(QStringLiteral("%1 není platné datum ve tvaru DDMMRRRR.").arg(kde));
        return double(datumCislem(d));
    }
    bool ok = false;
    double cislo = 0;
    // Whole bounds may not be negative, and toLongLong refuses a text with a decimal part.
    if (v.desetin == -1) {
        cislo = double(text.toLongLong(&ok));
        ok = ok && cislo >= 0;
    } else {
        QString s = text;
        cislo = s.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        ok = ok && std::isfinite(cislo);
    }
    if (!ok)
        return R::failure(QStringLiteral("%1 není číslo.").arg(kde));
    return cislo;
}

bool vMezich(double x, double od, double po) { return x >= od && x <= po; }

// Amounts are binary fractions, so a value meant to equal a bound may miss it slightly. With a
// lower bound of 10.5, 10.4995 still passes and 10.498 does not.
bool vMezichSTolerenci(double x, double od, double po)
{
    return (x > od && x < po) || std::fabs(x - od) < 0.001 || std::fabs(x - po) < 0.001;
}

} // namespace

// Only the last two digits count: 2005 gives Obraty05.txt, and years a century apart share a name.
QString nazevSouboruObratu(int rok) { return QStringLiteral("Obraty%1.txt").arg(ZeroPad(rok % 100, 2)); }

// For company year 2024, a record of December 2023 goes to slot 0 and one of March 2024 to slot 3.
int ucetni_mesic(int rokZaznamu, int mesic, int rokFirmy) { return rokZaznamu < rokFirmy ? 0 : mesic; }

QString zpravaObratu(int rok, const QString &slozka)
{
    return QStringLiteral("Textový  soubor  \"OBRATY%1.TXT\"  s  obraty  účtů\nje  vytvořen  v  adresáři  \"%2\".")
        .arg(ZeroPad(rok % 100, 2), bezOddelovace(slozka));
}

// Relies on the sort order: equal keys arrive as one run, so the sums of a single group are
// enough. Each group takes three lines: the key, thirteen MD amounts and thirteen Dal amounts.
io::Result<QString> zapisObraty(db::Database &ucet, int rok, const QString &slozka, const PrubehExportu &prubeh)
{
    using R = io::Result<QString>;
    QSaveFile f(QDir(slozka).filePath(nazevSouboruObratu(rok)));
    if (auto s = otevri(f); !s)
        return R::failure(s.error());
    try {
        const QString denik = ledger::tabulkaUctovano();
        // The total serves only the progress callback, so the count is skipped without one.
        const qint64 celkem = prubeh ? ucet.rowCount(denik) : 0;
        // The order of the index on account, centre, year, month, document and counter.
        db::Query q(ucet, QStringLiteral("SELECT Su, Au, St, Rok_zuctovani, Mesic_zuctovani, Kcs_MD, Kcs_Dal FROM %1 "
                                         "ORDER BY Su, Au, St, Rok_zuctovani, Mesic_zuctovani, Doklad, Pocitadlo")
                              .arg(denik));
        std::array<double, 13> md{};
        std::array<double, 13> dal{};
        QByteArray klic;
        QByteArray obsah;
        // Reads klic, md and dal by reference, so it must run before they are set for the next
        // group.
        auto zapisSkupinu = [&] {
            obsah += klic + "\r\n";
            for (const auto *sumy : {&md, &dal}) {
                for (double s : *sumy)
                    obsah += ascii(cislo_carka(15, 2, s));
                obsah += "\r\n";
            }
        };
        qint64 hotovo = 0;
        bool prvni = true;
        while (q.next()) {
            // Su 221, Au 1 and St 5 give the key "22100105".
            const QByteArray k = ascii(ZeroPad(int(q.integer(0)), 3) + ZeroPad(int(q.integer(1)), 3) + ZeroPad(int(q.integer(2)), 2));
            // The first row only sets the key, as there is no finished group to write yet.
            if (prvni) {
                klic = k;
                prvni = false;
            } else if (k != klic) {
                zapisSkupinu();
                klic = k;
                md.fill(0);
                dal.fill(0);
            }
            const int slot = ucetni_mesic(int(q.integer(3)), int(q.integer(4)), rok);
            // A month outside 0 to 12 adds nothing to the sums, but its row has already opened the
            // group.
            if (slot >= 0 && slot <= 12) {
                md[size_t(slot)] += q.number(5);
                dal[size_t(slot)] += q.number(6);
            }
            if (++hotovo % 25 == 0 && prubeh)
                prubeh(hotovo, celkem);
            if (obsah.size() > (1 << 20)) {
                if (auto s = zapis(f, obsah); !s)
                    return R::failure(s.error());
                obsah.clear();
            }
        }
        if (prvni)
            klic = "00000000"; // an empty journal still gives its one group
        // No key change follows the last group, so it is written after the loop. For an empty
        // journal the sums are still the zeros they started with.
        zapisSkupinu();
        if (auto s = zapis(f, obsah); !s)
            return R::failure(s.error());
    } catch (const db::Error &e) {
        return R::failure(e.message());
    }
    if (auto s = dokonci(f); !s)
        return R::failure(s.error());
    return f.fileName();
}

QString popisMeze(Mez m) { return QString::fromUtf8(kMeze[size_t(m)].popis); }

// Gives the same bounds as nastav_meze does for empty texts, with zahrnout left at Vse.
MezeUcPol MezeUcPol::vychozi()
{
    MezeUcPol m;
    for (size_t i = 0; i < kMeze.size(); ++i) {
        m.od[i] = kMeze[i].od;
        m.po[i] = kMeze[i].po;
    }
    return m;
}

// Stops at the first bad bound, going row by row with "od" before "do", so the user sees one
// message at a time.
io::Result<MezeUcPol> nastav_meze(const std::array<QString, kPocetMezi> &od, const std::array<QString, kPocetMezi> &po,
                                  Zahrnout zahrnout)
{
    MezeUcPol m;
    m.zahrnout = zahrnout;
    for (int i = 0; i < kPocetMezi; ++i) {
        auto a = mez(i, od[size_t(i)], true);
        if (!a)
            return io::Result<MezeUcPol>::failure(a.error());
        auto b = mez(i, po[size_t(i)], false);
        if (!b)
            return io::Result<MezeUcPol>::failure(b.error());
        m.od[size_t(i)] = *a;
        m.po[size_t(i)] = *b;
    }
    return m;
}

// A row must pass every test. Unlike the turnovers, rows of earlier years are left out. Text and
// A1 to A4 are not looked at, and zapisUcPol depends on that when it fills them later.
bool chci_tu_vetu(const ledger::UcetniZaznam &z, const MezeUcPol &m, int rokFirmy)
{
    auto i = [](Mez x) { return size_t(x); };
    auto v = [&](Mez x, double hodnota) { return vMezich(hodnota, m.od[i(x)], m.po[i(x)]); };
    auto t = [&](Mez x, double hodnota) { return vMezichSTolerenci(hodnota, m.od[i(x)], m.po[i(x)]); };
    if (z.Rok_zuctovani != rokFirmy)
        return false;
    if (m.zahrnout == Zahrnout::MD && z.Kcs_MD == 0)
        return false;
    if (m.zahrnout == Zahrnout::Dal && z.Kcs_Dal == 0)
        return false;
    if (!v(Mez::Mesic, z.Mesic_zuctovani) || !v(Mez::Doklad, z.Doklad) || !v(Mez::St, z.St) || !v(Mez::Vykon, z.Vykon)
        || !v(Mez::KalkJed, z.Kalk_jed))
        return false;
    if (!v(Mez::Datum, double(datumCislem(z.Datum_Zuctovani))))
        return false;
    // The AU bounds apply only at the two ends of the SU range.
    const double ucet = z.Su * 1000.0 + z.Au;
    // With SU 100 to 200 and AU 50 to 20 the range is 100050 to 200020: 150/900 passes, 100/49 and
    // 200/21 do not.
    if (ucet < m.od[i(Mez::Su)] * 1000 + m.od[i(Mez::Au)] || ucet > m.po[i(Mez::Su)] * 1000 + m.po[i(Mez::Au)])
        return false;
    return t(Mez::Kcs, z.Kcs) && t(Mez::Nj1, z.Nj1) && t(Mez::Nj2, z.Nj2) && t(Mez::Cfa, z.Cfa);
}

// There are no separators, so a reader finds a field by its position alone; each field has to keep
// its width even when it is empty.
QByteArray vetaUcPol(const ledger::UcetniZaznam &z)
{
    const QDate &d = z.Datum_Zuctovani;
    QByteArray v;
    // 125 and 132 characters plus two CR LF pairs.
    v.reserve(261);
    cisla(v, z.Mesic_zuctovani, 2);
    cisla(v, z.Doklad, 8);
    // Here the day comes first, unlike in datumCislem. An invalid date keeps the eight places as
    // zeros.
    if (d.isValid()) {
        cisla(v, d.day(), 2);
        cisla(v, d.month(), 2);
        cisla(v, d.year(), 4);
    } else {
        v += "00000000";
    }
    cisla(v, z.Su, 3);
    cisla(v, z.Au, 3);
    cisla(v, z.St, 2);
    cisla(v, z.Vykon, 3);
    v += castka(15, 2, z.Kcs_MD);
    v += castka(15, 2, z.Kcs_Dal);
    v += textovePole(z.Text);
    cisla(v, z.Kalk_jed, 6);
    v += castka(15, 3, z.Nj1);
    v += castka(15, 3, z.Nj2);
    v += "\r\n";
    v += castka(12, 0, z.Cfa);
    for (const QString *a : {&z.A1, &z.A2, &z.A3, &z.A4})
        v += textovePole(*a);
    v += "\r\n";
    return v;
}

QString zpravaUcPol(const QString &slozka, int pocet)
{
    return QStringLiteral("Soubor UC_POL.TXT byl vytvořen ve složce %1.\nPočet zapsaných účtů: %2.")
        .arg(bezOddelovace(slozka))
        .arg(pocet);
}

// Reads the whole journal in Pocitadlo order and filters in code, so progress counts rows read
// while pocet counts rows written.
io::Result<VysledekUcPol> zapisUcPol(db::Database &ucet, int rok, const QString &slozka, const MezeUcPol &meze,
                                     const PrubehExportu &prubeh)
{
    using R = io::Result<VysledekUcPol>;
    VysledekUcPol v;
    QSaveFile f(QDir(slozka).filePath(QStringLiteral("Uc_pol.txt")));
    if (auto s = otevri(f); !s)
        return R::failure(s.error());
    try {
        const QString denik = ledger::tabulkaUctovano();
        const qint64 celkem = prubeh ? ucet.rowCount(denik) : 0;
        db::Query q(ucet, QStringLiteral("SELECT Rok_zuctovani, Mesic_zuctovani, Datum_Zuctovani, Doklad, Su, Au, St, "
                                         "Vykon, Kcs_MD, Kcs_Dal, Kcs, Text, Kalk_jed, Nj1, Nj2, Cfa, A1, A2, A3, A4 "
                                         "FROM %1 ORDER BY Pocitadlo")
                              .arg(denik));
        // Reused for each row: the texts of the last written row stay in it until the next passing
        // row replaces them.
        ledger::UcetniZaznam z;
        QByteArray obsah;
        qint64 hotovo = 0;
        while (q.next()) {
            // The numbers are positions in the SELECT list above; a change to one needs a change
            // to the other.
            z.Rok_zuctovani = int(q.integer(0));
            z.Mesic_zuctovani = int(q.integer(1));
            z.Datum_Zuctovani = q.date(2);
            z.Doklad = qint32(q.integer(3));
            z.Su = int(q.integer(4));
            z.Au = int(q.integer(5));
            z.St = int(q.integer(6));
            z.Vykon = int(q.integer(7));
            z.Kcs_MD = q.number(8);
            z.Kcs_Dal = q.number(9);
            z.Kcs = q.number(10);
            z.Kalk_jed = qint32(q.integer(12));
            z.Nj1 = q.number(13);
            z.Nj2 = q.number(14);
            z.Cfa = q.number(15);
            if (chci_tu_vetu(z, meze, rok)) {
                // The texts are read only for the rows written.
                z.Text = q.text(11);
                z.A1 = q.text(16);
                z.A2 = q.text(17);
                z.A3 = q.text(18);
                z.A4 = q.text(19);
                obsah += vetaUcPol(z);
                ++v.pocet;
            }
            if (++hotovo % 25 == 0 && prubeh)
                prubeh(hotovo, celkem);
            if (obsah.size() > (1 << 20)) {
                if (auto s = zapis(f, obsah); !s)
                    return R::failure(s.error());
                obsah.clear();
            }
        }
        // Writes what is left in the buffer. If no row passed, this leaves an empty file and a
        // count of 0, which is still a success.
        if (auto s = zapis(f, obsah); !s)
            return R::failure(s.error());
    } catch (const db::Error &e) {
        return R::failure(e.message());
    }
    if (auto s = dokonci(f); !s)
        return R::failure(s.error());
    v.cesta = f.fileName();
    return v;
}

} // namespace service
