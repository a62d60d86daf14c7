// Test helper: writes `count` keys "<prefix><n>" into one ini file, as one program of the suite would.
#include "platform/io/inifile.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: ini_writer <file> <prefix> <count>\n");
        return 2;
    }
    // Two writers in a tight loop, slowed by a sanitizer and a busy machine, can keep the lock
    // from each other longer than a program's usual wait; what is tested is that no key is lost.
    io::IniFile::setLockTimeoutMs(120000);
    io::IniFile ini(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int count = QString::fromLatin1(argv[3]).toInt();
    for (int i = 0; i < count; ++i)
        if (!ini.writeInteger(QStringLiteral("Klice"), prefix + QString::number(i), i))
            return 1;
    return 0;
}
