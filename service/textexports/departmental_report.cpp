/*
 * Turns the ledger's cost and revenue accounts into fixed-width records and adds them to an
 * existing data file. The caller first loads the code table and checks its lines, then has the
 * records built, and finally has them appended. Building does not stop at a group without a code
 * but lists it in chybejici, so the caller must find that list empty before it appends anything.
 * Failures travel back as io::Result with a message for the user, including database errors raised
 * while summing.
 */
#include "service/textexports/departmental_report.h"

#include "framework/base/texts.h"
#include "platform/io/codepage.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cmath>

namespace service {

using framework::ZeroPad;

namespace {

// Pads on the left with zeros, so "123456" becomes "00123456"; a longer number is not cut. The
// record head and the file name both use it and so agree.
QString cislo8(const QString &ico) { return ico.trimmed().rightJustified(8, QLatin1Char('0')); }

// Compares names itself because a file system may distinguish letter case. Returns an empty path
// when nothing matches, which callers test before opening.
QString najdiSoubor(const QString &slozka, const QString &nazev)
{
    for (const QString &s : QDir(slozka).entryList(QDir::Files))
        if (s.compare(nazev, Qt::CaseInsensitive) == 0)
            return QDir(slozka).filePath(s);
    return {};
}

} // namespace

io::Result<QStringList> nactiKodovouTabulku(const QString &slozka)
{
    const QString cesta = najdiSoubor(slozka, QStringLiteral("MUZO.TXT"));
    QFile f(cesta);
    if (cesta.isEmpty() || !f.open(QIODevice::ReadOnly))
        return io::Result<QStringList>::failure(QStringLiteral("Nebyl nalezen soubor \"MUZO.TXT\" - nelze pokračovat."));
    QString text = io::fromCp1250(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList radky = text.split(QLatin1Char('\n'));
    // A closing line break yields one empty last element, which is no line of the table. An empty
    // file ends up as an empty list.
    if (!radky.isEmpty() && radky.last().isEmpty())
        radky.removeLast();
    return radky;
}

bool spravna_struktura(const QString &r)
{
    // Must come first, since the checks below index up to the 24th character.
    if (r.size() < 24)
        return false;
    // Positions count from 1 and include both ends. The limit of 128 is needed because isDigit
    // also accepts digits of other scripts.
    auto cislice = [&](int od, int po, bool hvezda) {
        for (int i = od; i <= po; ++i)
            if (!(r[i - 1].isDigit() && r[i - 1].unicode() < 128) && !(hvezda && r[i - 1] == u'*'))
                return false;
        return true;
    };
    return cislice(1, 1, false) && cislice(2, 3, true) && r[3] == u'/' && cislice(5, 7, true) && r[7] == u'-'
        && cislice(9, 10, true) && r[10] == u' ' && cislice(12, 14, true) && r[14] == u':' && cislice(16, 19, false)
        && cislice(21, 24, false);
}

QStringList chybneRadky(const QStringList &radky)
{
    QStringList chybne;
    // Blank lines are passed over but still counted, so the number shown is the line's place in
    // the file. The line's text is substituted last, so a percent sign in it is not taken for a
    // placeholder.
    for (int i = 0; i < radky.size(); ++i)
        if (!radky[i].trimmed().isEmpty() && !spravna_struktura(radky[i]))
            chybne << QStringLiteral("řádek %1:   %2").arg(i + 1).arg(radky[i]);
    return chybne;
}

QString klicSkupiny(int su, int au, int st, int vykon)
{
    return ZeroPad(su, 3) + QLatin1Char('/') + ZeroPad(au, 3) + QLatin1Char('-') + ZeroPad(st, 2) + QLatin1Char(' ')
        + ZeroPad(vykon, 3);
}

std::optional<Kody> najdiKody(const QStringList &tabulka, const QString &klic)
{
    for (const QString &r : tabulka) {
        if (r.trimmed().isEmpty())
            continue;
        // A fresh copy for each line, so stars taken over from one line do not weaken the
        // comparison with the next.
        QString k = klic;
        for (int i = 0; i < std::min<qsizetype>(k.size(), r.size()); ++i)
            if (r[i] == u'*')
                k[i] = u'*';
        if (r.left(14) == k)
            return Kody{r.mid(15, 2), r.mid(17, 2), r.mid(20, 4)};
    }
    return std::nullopt;
}

// Modes 3 and 4 round before the last division to keep their decimals: 123456 gives 1235 and then
// 123.5 in mode 3, and 123.46 in mode 4. Mode 2 turns 2500 into 2 and 3500 into 4. Any other mode
// leaves the amount alone.
double zaokrouhliRezortni(int zaokrouhleni, double c)
{
    // nearbyint keeps the default mode: halves to the even neighbour.
    switch (zaokrouhleni) {
    case 1:
        return std::nearbyint(c);
    case 2:
        return std::nearbyint(c / 1000);
    case 3:
        return std::nearbyint(c / 100) / 10;
    case 4:
        return std::nearbyint(c / 10) / 100;
    default:
        return c;
    }
}

io::Result<VysledekRezortni> sestavRezortniVykaz(db::Database &ucet, const ZadaniRezortni &z, const QStringList &tabulka,
                                                 const PrubehSkupin &prubeh)
{
    using R = io::Result<VysledekRezortni>;
    VysledekRezortni v;
    const QString ico = cislo8(z.ico);
    // Exactly 20 characters: 8 of the number, 6 blanks, "N ", then day and month, "2902" for
    // February 2024. pripojKVykazu looks for the record type right behind them.
    const QString hlava = ico + QString(6, QLatin1Char(' ')) + QStringLiteral("N ")
        + ZeroPad(QDate(z.rok, z.mesic, 1).daysInMonth(), 2) + ZeroPad(z.mesic, 2);
    try {
        // The month is an upper limit, so the sums run from the start of the year.
        db::Query q(ucet, QStringLiteral("SELECT Su, Au, St, Vykon, SUM(Kcs_MD), SUM(Kcs_Dal) FROM Uctovano "
                                         "WHERE Su BETWEEN 501 AND 699 AND Rok_zuctovani = :rok AND Mesic_zuctovani <= :mesic "
                                         "AND St IN (:s1, :s2, :s3) GROUP BY Su, Au, St, Vykon ORDER BY Su, Au, St, Vykon"));
        q.bind(QStringLiteral("rok"), z.rok).bind(QStringLiteral("mesic"), z.mesic);
        // Places without a centre get -1 so that no parameter stays unbound; centres after the
        // third are not used.
        for (int i = 0; i < 3; ++i)
            q.bind(QStringLiteral("s%1").arg(i + 1), i < int(z.strediska.size()) ? z.strediska[size_t(i)] : -1);
        // The groups are read first so that the progress knows their count.
        struct Skupina {
            int su, au, st, vykon;
            double md, dal;
        };
        std::vector<Skupina> skupiny;
        while (q.next())
            skupiny.push_back({int(q.integer(0)), int(q.integer(1)), int(q.integer(2)), int(q.integer(3)), q.number(4), q.number(5)});
        const int celkem = int(skupiny.size());
        for (int i = 0; i < celkem; ++i) {
            if (prubeh)
                prubeh(i, celkem);
            const Skupina &g = skupiny[size_t(i)];
            int su = g.su;
            // Happens before the side and the key are worked out, so both follow account 549. A
            // credit of 100 on 699 therefore becomes a cost of -100.
            if (su == 599 || su == 699)
                su = 549;
            const bool naklad = su < 600;
            const double castka = naklad ? g.md - g.dal : g.dal - g.md;
            // Tested before the lookup, so a balanced group needs no line in the code table. The
            // tolerance absorbs remainders of floating-point sums.
            if (std::fabs(castka) < 0.001)
                continue;
            const QString klic = klicSkupiny(su, g.au, g.st, g.vykon);
            const auto kody = najdiKody(tabulka, klic);
            if (!kody) {
                v.chybejici << QStringLiteral("Nebyl nalezen kód: ") + klic;
                continue;
            }
            const double zaokrouhlena = zaokrouhliRezortni(z.zaokrouhleni, castka);
            // Rounding can erase an amount: 400 in whole thousands is 0 and gives no record,
            // though its code had to exist.
            if (std::fabs(zaokrouhlena) < 0.001)
                continue;
            // The amount is stored as hundredths without a decimal point, 123.46 as 12346, and its
            // sign has a column of its own. Rounding again removes the error of the
            // multiplication.
            const double setiny = std::nearbyint(std::fabs(zaokrouhlena) * 100);
            // 1e13 is the first value with 14 digits; it would push the rest of the record out of
            // its columns.
            if (setiny >= 1e13)
                return R::failure(QStringLiteral("Částka skupiny %1 přesahuje 13 číslic - soubor nelze nahrát.").arg(klic));
            v.vety << hlava + (naklad ? QStringLiteral("7782") : QStringLiteral("7781")) + ZeroPad(su, 3)
                    + QLatin1Char('1') + kody->oddil + kody->paragraf + kody->polozka + QStringLiteral("  ")
                    + (naklad ? QStringLiteral("A     ") : QString(6, QLatin1Char(' ')))
                    + (zaokrouhlena < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                    + QString::number(qint64(setiny)).rightJustified(13, QLatin1Char('0')) + QString(17, QLatin1Char(' '));
        }
        if (prubeh)
            prubeh(celkem, celkem);
    } catch (const db::Error &e) {
        return R::failure(e.message());
    }
    return v;
}

io::Result<QString> pripojKVykazu(const QString &slozka, const QString &ico, const QStringList &vety)
{
    using R = io::Result<QString>;
    const QString cesta = najdiSoubor(slozka, cislo8(ico) + QStringLiteral(".10"));
    QFile f(cesta);
    // The records only join a file that already exists; none is created here.
    if (cesta.isEmpty() || !f.open(QIODevice::ReadOnly))
        return R::failure(QStringLiteral("Ve složce %1 není soubor s údaji o rozvaze a výsledovce MÚZO,\n"
                                         "soubor proto nelze nahrát.\n\n"
                                         "Soubor vytvoříte v účetnictví při sestavení rozvahy a výsledovky.")
                              .arg(QDir::toNativeSeparators(slozka)));
    QByteArray obsah = f.readAll();
    // Closed before the replacement below, because some systems refuse to replace a file that is
    // open.
    f.close();
    // One record of either type is enough to refuse, so a second run cannot double the figures.
    for (const QByteArray &r : obsah.split('\n')) {
        const QByteArray typ = r.mid(20, 4);
        if (typ == "7782" || typ == "7781")
            return R::failure(QStringLiteral("Soubor ve složce už obsahuje údaje rezortního výkazu.\nOpakované nahrání není možné."));
    }
    // Without a closing line break the first new record would run on from the last old line.
    if (!obsah.isEmpty() && !obsah.endsWith('\n'))
        obsah += "\r\n";
    for (const QString &v : vety)
        obsah += io::toCp1250(v) + "\r\n";
    // The old file stays whole until the copy with the records is complete.
    QSaveFile s(cesta);
    // Commit is reached only after the full length was written; otherwise QSaveFile discards its
    // temporary copy when it is destroyed.
    if (!s.open(QIODevice::WriteOnly) || s.write(obsah) != obsah.size() || !s.commit())
        return R::failure(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(cesta), s.errorString()));
    return QStringLiteral("Soubor je nahraný ve složce %1.").arg(QDir::toNativeSeparators(slozka));
}

} // namespace service
