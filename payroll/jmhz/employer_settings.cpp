/*
 * Loads, checks and stores the employer's identifiers as keys of one ini section. The functions
 * are independent and share only the settings struct and the section name: dataIni gives the path,
 * nactiNastaveni fills the struct, kontrolaNastaveni lists what is wrong with it and
 * zapisNastaveni writes it back. The writer does no checking, so a caller has to run the check
 * first.
 */
#include "payroll/jmhz/employer_settings.h"

#include "framework/base/input_checks.h"
#include "platform/io/inifile.h"

#include <QDir>

namespace payroll::jmhz {

namespace {
const QString S = QStringLiteral("jmhz");
}

QString dataIni(const QString &slozkaFirmy)
{
    return QDir(slozkaFirmy).filePath(QStringLiteral("Data.ini"));
}

NastaveniZamestnavatele nactiNastaveni(const QString &dataIni)
{
    const io::IniFile ini(dataIni);
    NastaveniZamestnavatele n;
    const auto text = [&](const char *k, const QString &def = {}) { return ini.readString(S, QLatin1String(k), def); };
    n.a004 = text("a004");
    n.a221 = text("a221");
    // The same default as the struct's own initialiser; keep the two in step.
    n.a137 = text("a137", QStringLiteral("@"));
    n.a140 = text("a140");
    n.a123 = text("a123");
    n.a411 = text("a411");
    n.a412 = text("a412");
    n.a212 = ini.readBool(S, QStringLiteral("a212"), false);
    n.a210 = ini.readBool(S, QStringLiteral("a210"), false);
    n.a211 = ini.readBool(S, QStringLiteral("a211"), false);
    return n;
}

// Stops at the first failed write and returns its status. Keys handled before the failure are not
// put back.
io::Status zapisNastaveni(const QString &dataIni, const NastaveniZamestnavatele &n)
{
    io::IniFile ini(dataIni);
    const std::pair<const char *, const QString *> texty[] = {{"a004", &n.a004}, {"a221", &n.a221}, {"a137", &n.a137},
                                                              {"a140", &n.a140}, {"a123", &n.a123}, {"a411", &n.a411},
                                                              {"a412", &n.a412}};
    for (const auto &[k, v] : texty)
        if (io::Status st = ini.writeString(S, QLatin1String(k), *v); !st)
            return st;
    const std::pair<const char *, bool> prepinace[] = {{"a212", n.a212}, {"a210", n.a210}, {"a211", n.a211}};
    for (const auto &[k, v] : prepinace)
        if (io::Status st = ini.writeBool(S, QLatin1String(k), v); !st)
            return st;
    return {};
}

QStringList kontrolaNastaveni(const NastaveniZamestnavatele &n)
{
    QStringList chyby;
    if (!n.a137.trimmed().isEmpty() && !framework::platny_email(n.a137))
        chyby << QStringLiteral("Email není platný.");
    if (n.a004.trimmed().isEmpty())
        chyby << QStringLiteral("Chybí Kód pracoviště ČSSZ.");
    if (n.a411.trimmed().isEmpty())
        chyby << QStringLiteral("Chybí FÚ / Spec. FÚ.");
    if (n.a412.trimmed().isEmpty())
        chyby << QStringLiteral("Chybí Územní pracoviště FÚ.");
    // Not optional, unlike a123 and a140: a blank value has length 0, not 10, and is reported.
    if (n.a221.trimmed().size() != 10)
        chyby << QStringLiteral("VS musí obsahovat přesně 10 číslic.");
    const QString vcp = n.a123.trimmed();
    // Blank is allowed. The two checks are independent, so "12345678" gives both messages: 8
    // characters, and no leading 6.
    if (!vcp.isEmpty()) {
        if (vcp.size() != 9)
            chyby << QStringLiteral("VCP musí mít přesně 9 číslic.");
        if (!vcp.startsWith(QLatin1Char('6')))
            chyby << QStringLiteral("VCP musí začínat číslicí 6.");
    }
    const QString ds = n.a140.trimmed();
    if (!ds.isEmpty() && ds.size() != 7)
        chyby << QStringLiteral("DS musí mít přesně 7 znaků.");
    return chyby;
}

} // namespace payroll::jmhz
