/*
 * Matches the lines of a CSV list to employee cards and stores the two identifiers found there.
 * nactiIdentifikace builds the rows from the database, nactiTextCsv turns the file into text,
 * priradIdentifikace changes the rows in memory, and ulozIdentifikace writes them back. Rows that
 * no line matches keep the values they were loaded with.
 */
#include "payroll/jmhz/id_import.h"

#include "payroll/jmhz/regzec.h"
#include "payroll/services/employee_values.h"
#include "platform/io/codepage.h"
#include "platform/io/limits.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QtDebug>

namespace payroll::jmhz {

std::vector<RadekIdentifikace> nactiIdentifikace(db::Database &mzdy)
{
    std::vector<RadekIdentifikace> radky;
    for (const db::Record &r :
         mzdy.select(QStringLiteral("SELECT cislo, prijmeni, jmeno, rc, cssz_druh_cinnosti FROM os_karty "
                                    "ORDER BY prijmeni, jmeno, cssz_druh_cinnosti"))) {
        RadekIdentifikace z;
        z.cislo = r.value(0).toInt();
        z.zamestnanec = r.value(1).toString().trimmed() + QLatin1Char(' ') + r.value(2).toString().trimmed();
        z.rc = r.value(3).toString();
        z.druh = r.value(4).toString();
        // Two further lookups for each card, since these values are not columns of os_karty.
        z.idZamestnani = ZjistiHodnotu(mzdy, z.cislo, QStringLiteral("10228"));
        z.oic = ZjistiHodnotu(mzdy, z.cislo, QStringLiteral("10051"));
        radky.push_back(z);
    }
    return radky;
}

io::Result<QString> nactiTextCsv(const QString &soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "cannot read" << soubor << f.errorString();
        return io::Result<QString>::failure(
            QStringLiteral("Soubor %1 nelze načíst: %2").arg(QDir::toNativeSeparators(soubor), f.errorString()));
    }
    const io::Result<QByteArray> obsah = io::readAllLimited(f, io::kMaxTextFile);
    if (!obsah)
        return io::Result<QString>::failure(obsah.error());
    const QByteArray &b = *obsah;
    if (const std::optional<QStringConverter::Encoding> e = QStringConverter::encodingForData(b)) {
        QStringDecoder d(*e);
        QString t = d.decode(b);
        // The text is returned without the mark, whether or not the decoder has already dropped
        // it.
        if (t.startsWith(QChar(0xFEFF)))
            t.remove(0, 1);
        return t;
    }
    return io::fromCp1250(b);
}

int priradIdentifikace(std::vector<RadekIdentifikace> &radky, const QString &csv)
{
    // Dropping the carriage returns first lets files with either kind of line ending split alike.
    const QStringList radkySouboru = QString(csv).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    // The first card of each birth number and kind, as the list's order gives them.
    QHash<QString, size_t> karty;
    for (size_t i = 0; i < radky.size(); ++i) {
        // The newline keeps the two parts of the key apart, and no CSV field can contain one
        // because the text was split on it.
        const QString klic = radky[i].rc.trimmed().toLower() + QLatin1Char('\n') + radky[i].druh.trimmed().toLower();
        if (!karty.contains(klic))
            karty.insert(klic, i);
    }
    int prirazeno = 0;
    // Starts at 1, so the first line is passed over as the heading.
    for (qsizetype i = 1; i < radkySouboru.size(); ++i) {
        if (radkySouboru[i].trimmed().isEmpty())
            continue;
        const QStringList pole = poleCsv(radkySouboru[i]);
        // The highest index read below is 9.
        if (pole.size() < 10)
            continue;
        QString rc = pole[0].trimmed();
        const QString druh = pole[5].trimmed(), id = pole[8].trimmed(), oic = pole[9].trimmed();
        // The slash makes the number comparable with the cards: "1234567890" becomes
        // "123456/7890".
        if (rc.size() >= 6)
            rc.insert(6, QLatin1Char('/'));
        // One blank field drops the whole line, so a row takes both identifiers from the same line
        // or neither.
        if (rc.isEmpty() || druh.isEmpty() || id.isEmpty() || oic.isEmpty())
            continue;
        const auto it = karty.constFind(rc.toLower() + QLatin1Char('\n') + druh.toLower());
        if (it == karty.constEnd())
            continue;
        radky[*it].idZamestnani = id;
        radky[*it].oic = oic;
        // Counts lines, not cards: two lines for one card count as 2, and the later one's values
        // stay.
        ++prirazeno;
    }
    return prirazeno;
}

void ulozIdentifikace(db::Database &mzdy, const std::vector<RadekIdentifikace> &radky)
{
    db::Transaction t(mzdy);
    for (const RadekIdentifikace &r : radky) {
        // A blank must not reach UlozHodnotu, where an empty value removes what is stored.
        if (!r.oic.trimmed().isEmpty())
            UlozHodnotu(mzdy, r.cislo, QStringLiteral("10051"), r.oic);
        if (!r.idZamestnani.trimmed().isEmpty())
            UlozHodnotu(mzdy, r.cislo, QStringLiteral("10228"), r.idZamestnani);
    }
    t.commit();
}

} // namespace payroll::jmhz
