// Build step: the subsidised organisations' statement templates into the database Plus.
#include "ledger/statements/subsidised_templates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {
// The path comes from argv in the local 8-bit encoding, while the file's content is decoded as
// UTF-8.
QString cti(const char *cesta)
{
    QFile f(QString::fromLocal8Bit(cesta));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", cesta);
        return {};
    }
    return QString::fromUtf8(f.readAll());
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The program name counts as an argument, so exactly three must follow it; a wrong count ends
    // with code 2, a faulty template with 1.
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <SmRozvaha text> <SmVykaz text> <Plus folder>\n", argv[0]);
        return 2;
    }
    const auto rozvaha = ledger::statements::rozeberSmRozvaha(cti(argv[1]));
    const auto vykaz = ledger::statements::rozeberSmVykaz(cti(argv[2]));
    // error() is asked for only where parsing failed. The balance sheet's message comes first, and
    // returning here leaves the Plus folder untouched.
    for (const QString &chyba : {rozvaha.ok() ? QString() : rozvaha.error(), vykaz.ok() ? QString() : vykaz.error()})
        if (!chyba.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(chyba));
            return 1;
        }
    QDir().mkpath(QString::fromLocal8Bit(argv[3]));
    db::Database plus(QString::fromLocal8Bit(argv[3]));
    ledger::statements::zapisSablony(plus, rozvaha.value(), vykaz.value());
    return 0;
}
