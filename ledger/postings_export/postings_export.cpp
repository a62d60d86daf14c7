/*
 * Builds the fixed-width export in memory and then puts it on disk. sestav_export reads sorted
 * journal rows, turns them into header and item lines and sums both sides per account;
 * zapis_soubor encodes the finished lines and writes them. The caller holds the result between the
 * two, so a refused export leaves no file behind. Field widths rest on padding helpers that do not
 * cut, which is how oversized values are noticed.
 */
#include "ledger/postings_export/postings_export.h"

#include "framework/base/globals.h"
#include "ledger/journal/journal.h"
#include "platform/io/codepage.h"

#include <QDir>
#include <QSaveFile>

#include <cmath>
#include <map>

namespace ledger::postings_export {

namespace {

const QString kSekce = QStringLiteral("Gordic56Gg");

// Pads on the left but does not cut: nuly(12, 9) gives 000000012, while a ten-digit number stays
// ten characters long. sestav_export relies on that extra length to detect overflow.
QString nuly(qint64 n, int delka)
{
    return QString::number(n).rightJustified(delka, QLatin1Char('0'));
}

// Trims before padding, so 12345 becomes 00012345 and a blank number becomes eight zeros. More
// than eight characters pass through uncut.
QString ico8(const QString &ico)
{
    return ico.trimmed().rightJustified(8, QLatin1Char('0'));
}

QString dva(int n)
{
    return nuly(n, 2);
}

} // namespace

QString vychozi_slozka()
{
    return QDir::home().filePath(QStringLiteral("ZorvatExport"));
}

NastaveniExportu cti_nastaveni(const QString &ini, const QString &icoFirmy)
{
    NastaveniExportu n;
    n.slozka = framework::cti_ini_text(ini, QStringLiteral("Cesty"), QStringLiteral("Export"), QString());
    // The old installations' default names a drive this system does not have.
    if (n.slozka.trimmed().isEmpty() || n.slozka.trimmed().compare(QLatin1String("C:\\ZorvatExport"), Qt::CaseInsensitive) == 0)
        n.slozka = vychozi_slozka();
    n.icoZpracovatele = framework::cti_ini_text(ini, kSekce, QStringLiteral("ICO_zpracovatele"), QString());
    n.icoUctujici = framework::cti_ini_text(ini, kSekce, QStringLiteral("ICO_uctujici"), QString());
    if (n.icoZpracovatele.trimmed().isEmpty())
        n.icoZpracovatele = icoFirmy.trimmed();
    if (n.icoUctujici.trimmed().isEmpty())
        n.icoUctujici = icoFirmy.trimmed();
    n.adresa = framework::cti_ini_text(ini, kSekce, QStringLiteral("Adresa"), QString());
    return n;
}

// Leaves adresa out, so a save does not change the address in the ini file.
void zapis_nastaveni(const QString &ini, const NastaveniExportu &n)
{
    framework::zapis_ini_text(ini, QStringLiteral("Cesty"), QStringLiteral("Export"), n.slozka);
    framework::zapis_ini_text(ini, kSekce, QStringLiteral("ICO_zpracovatele"), n.icoZpracovatele);
    framework::zapis_ini_text(ini, kSekce, QStringLiteral("ICO_uctujici"), n.icoUctujici);
}

QString castka56(double castka)
{
    // Rounds to whole hundredths before the sign is chosen: 1234.5 gives 123450, and -0.001 gives
    // 0, which then takes a blank instead of a minus.
    const qint64 setiny = std::llround(std::fabs(castka) * 100);
    return nuly(setiny, 18) + (castka < 0 && setiny != 0 ? QLatin1Char('-') : QLatin1Char(' '));
}

QString nazev_souboru(const QDateTime &cas)
{
    // The name resolves to one second; another export into the same folder within that second
    // replaces the first file.
    return QStringLiteral("56Gg_") + cas.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".txt");
}

QString predmet_zpravy(int mesicOd, int rok, const QDateTime &cas, const QString &icoFirmy)
{
    // Month 0, the opening states, has no calendar month and is shown as 01.
    return QStringLiteral("WinUCR21 ") + dva(mesicOd == 0 ? 1 : mesicOd) + QLatin1Char('/') + QString::number(rok)
           + QLatin1Char(' ') + cas.date().toString(QStringLiteral("d.M.yyyy")) + QLatin1Char(' ')
           + cas.time().toString(QStringLiteral("H:mm:ss")) + QLatin1Char(' ') + ico8(icoFirmy);
}

io::Result<Export56> sestav_export(db::Database &ucet, int rok, const ZadaniExportu &z, const QDate &dnes)
{
    QStringList chyby;
    // Measures the trimmed text because ico8 trims as well. Errors are gathered, so the user sees
    // them together with those of the rows.
    for (const auto &[ico, popis] : {std::pair{z.icoZpracovatele, QStringLiteral("IČO zpracovatele")},
                                     std::pair{z.icoUctujici, QStringLiteral("IČO účtující organizace")}})
        if (ico.trimmed().size() > 8)
            chyby << popis + QStringLiteral(" má víc než 8 znaků.");

    // With opening states the query adds month 0 of the year and every row of earlier years,
    // whatever mesicOd is. The sort order matters: rows of one document and month must be
    // adjacent, or the loop would open a second header for the same document.
    const QString sql = z.pocatecniStavy
                            ? QStringLiteral("SELECT * FROM %1 WHERE (Rok_zuctovani = :rok AND Mesic_zuctovani BETWEEN :od AND :do) "
                                             "OR (Rok_zuctovani = :rok AND Mesic_zuctovani = 0) OR Rok_zuctovani < :rok "
                                             "ORDER BY Rok_zuctovani, Mesic_zuctovani, Doklad, Pocitadlo")
                            : QStringLiteral("SELECT * FROM %1 WHERE Rok_zuctovani = :rok AND Mesic_zuctovani BETWEEN :od AND :do "
                                             "ORDER BY Rok_zuctovani, Mesic_zuctovani, Doklad, Pocitadlo");
    const std::vector<db::Record> radky = ucet.select(
        sql.arg(tabulkaUctovano()),
        {{QStringLiteral("rok"), rok}, {QStringLiteral("od"), z.mesicOd}, {QStringLiteral("do"), z.mesicDo}});

    Export56 e;
    const QString mezery42(42, QLatin1Char(' '));
    // 64 characters: 3 + 8 + 2 + 2 + 7 + 42. The document headers below have the same length.
    e.radky << QStringLiteral("5/@") + ico8(z.icoZpracovatele) + QStringLiteral("00") + dva(dnes.month())
                   + QStringLiteral("000P007") + mezery42;
    std::map<std::pair<int, int>, Obrat> obraty;
    // Forces a header for the first row, even if its key equals the zeros the trackers start with.
    bool prvni = true;
    int rokDokladu = 0, mesicDokladu = 0;
    qint64 doklad = 0;
    for (const db::Record &r : radky) {
        const UcetniZaznam u = UcetniZaznam::zeZaznamu(r);
        const QString cisloDokladu = nuly(u.Doklad, 9), su = nuly(u.Su, 3), au = nuly(u.Au, 4);
        const QString kde = QStringLiteral("rok %1, měsíc %2, doklad %3, účet %4/%5 (položka %6)")
                                .arg(u.Rok_zuctovani).arg(u.Mesic_zuctovani).arg(u.Doklad).arg(u.Su).arg(u.Au)
                                .arg(u.Pocitadlo);
        if (cisloDokladu.size() > 9)
            chyby << kde + QStringLiteral(": číslo dokladu má víc než 9 číslic.");
        if (su.size() > 3)
            chyby << kde + QStringLiteral(": syntetický účet má víc než 3 číslice.");
        if (au.size() > 4)
            chyby << kde + QStringLiteral(": analytický účet má víc než 4 číslice.");

        if (prvni || u.Rok_zuctovani != rokDokladu || u.Mesic_zuctovani != mesicDokladu || u.Doklad != doklad) {
            // Opening rows carry 0101 in place of the month and 00: in an export for 2024 a row of
            // December 2023 gets 0101, one of March 2024 gets 0300. The year field holds the
            // exported year in both cases.
            const bool ps = (u.Rok_zuctovani == rok && u.Mesic_zuctovani == 0) || u.Rok_zuctovani < rok;
            e.radky << QStringLiteral("6/@") + ico8(z.icoUctujici) + (ps ? QStringLiteral("0101") : dva(u.Mesic_zuctovani) + QStringLiteral("00"))
                           + QLatin1Char(' ') + QString::number(z.identifikator) + QLatin1Char(' ') + nuly(rok, 4) + mezery42;
            prvni = false;
            rokDokladu = u.Rok_zuctovani;
            mesicDokladu = u.Mesic_zuctovani;
            doklad = u.Doklad;
        }
        // A row without a valid date gets day 00, which keeps the field two wide.
        const int den = u.Datum_Zuctovani.isValid() ? u.Datum_Zuctovani.day() : 0;
        // 111 characters: 3 + 2 + 9 + 3 + 3 + 4 + 47 + 19 + 19 + 2.
        e.radky << QStringLiteral("G/@") + dva(den) + cisloDokladu + QStringLiteral("000") + su + au
                       + QString(47, QLatin1Char('0'))
                       + castka56(u.Kcs_MD) + castka56(u.Kcs_Dal) + QStringLiteral("  ");
        Obrat &o = obraty[{u.Su, u.Au}];
        o.su = u.Su;
        o.au = u.Au;
        o.md += u.Kcs_MD;
        o.dal += u.Kcs_Dal;
    }
    if (!chyby.isEmpty())
        return io::Result<Export56>::failure(
            QStringLiteral("Soubor nebyl vytvořen: tyto údaje se nevejdou do pevné délky záznamu.\n\n") + chyby.join(QLatin1Char('\n')));
    for (const auto &[klic, o] : obraty)
        e.obraty.push_back(o);
    return e;
}

io::Result<QString> zapis_soubor(const Export56 &e, const QString &slozka, const QDateTime &cas)
{
    if (!QDir().mkpath(slozka))
        return io::Result<QString>::failure(QStringLiteral("Složku ") + QDir::toNativeSeparators(slozka)
                                            + QStringLiteral(" nelze vytvořit."));
    const QString cesta = QDir(slozka).filePath(nazev_souboru(cas));
    QByteArray obsah;
    for (const QString &r : e.radky)
        obsah += io::toCp1250(r) + "\r\n";
    QSaveFile f(cesta);
    // The chain stops at the first failure, so commit runs only after all bytes were accepted;
    // otherwise QSaveFile drops its temporary file and an older file of that name stays.
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit())
        return io::Result<QString>::failure(QStringLiteral("Soubor ") + QDir::toNativeSeparators(cesta)
                                            + QStringLiteral(" nelze zapsat."));
    return cesta;
}

} // namespace ledger::postings_export
