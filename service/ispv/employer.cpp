/*
 * Keeps the employer's data as fourteen lines of a text file in the payroll folder, in code page
 * 1250 with "\r\n" ends. Reading and writing share the path and the line count, so the order of
 * radky is the file format.
 */
#include "service/ispv/employer.h"

#include "platform/io/codepage.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace service::ispv {

const QStringList &kolektivniSmlouvy()
{
    static const QStringList k{QStringLiteral("2 neexistuje"), QStringLiteral("4 kolektivní smlouva vyššího stupně"),
                               QStringLiteral("5 podniková kolektivní smlouva")};
    return k;
}

QString souborZamestnavatele(const QString &slozka) { return QDir(slozka).filePath(QStringLiteral("ISP_2.txt")); }

bool nactiZamestnavatele(const QString &slozka, UdajeZamestnavatele &udaje)
{
    QFile f(souborZamestnavatele(slozka));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QStringList radky = io::fromCp1250(f.readAll()).split(QStringLiteral("\r\n"));
    udaje.radky.clear();
    // Missing lines become empty and surplus ones are dropped, so radky has exactly 14 entries
    // after a successful read.
    for (int i = 0; i < kRadkuZamestnavatele; ++i)
        udaje.radky << radky.value(i);
    return true;
}

io::Status zapisZamestnavatele(const QString &slozka, const UdajeZamestnavatele &udaje)
{
    QByteArray obsah;
    for (int i = 0; i < kRadkuZamestnavatele; ++i)
        obsah += io::toCp1250(udaje.radky.value(i)) + "\r\n";
    // QSaveFile replaces the earlier file only in commit(), so a failed write leaves it as it was.
    QSaveFile f(souborZamestnavatele(slozka));
    if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.commit())
        return io::Status::failure(QStringLiteral("Soubor \"%1\" nelze zapsat.").arg(souborZamestnavatele(slozka)));
    return {};
}

} // namespace service::ispv
