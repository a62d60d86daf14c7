/*
 * Keeps the ten texts of a letter in a fixed-size binary file and reads partner addresses from the
 * database. Reading a missing file first writes the defaults, so a later read finds them.
 * Addresses can be loaded all at once into a map or one by one, and both ways pick the same entry
 * for a repeated number.
 */
#include "ledger/saldokonto/letters.h"

#include "ledger/journal/registers.h"
#include "platform/io/binrecord.h"
#include "platform/io/paths.h"

#include <QFile>

namespace ledger::saldokonto {

namespace {
constexpr int kDelka = 70;
// Text i starts at i * 71 and ten of them fill 710 bytes. Changing kDelka would shift the offsets
// in files already written.
constexpr int kVelikost = 10 * (kDelka + 1);

QString naStred(const char *text)
{
    // The literals passed in are 26 characters long, so 22 + 26 + 22 fills the 70 of a line.
    const QString okraj(22, QLatin1Char(' '));
    return okraj + QString::fromUtf8(text) + okraj;
}
} // namespace

QString cesta_textu(const QString &ucetFolder, const QString &soubor)
{
    return io::resolvePath(io::joinPath(ucetFolder, soubor));
}

TextyDopisu prazdneTexty()
{
    TextyDopisu t;
    t.fill(QString(kDelka, QLatin1Char(' ')));
    return t;
}

TextyDopisu vychoziTexty()
{
    TextyDopisu t = prazdneTexty();
    // Entries 0 to 4 open the letter and 5 to 9 close it; the sample wording sits in the middle of
    // each half.
    t[1] = naStred("    Zde zadejte text,     ");
    t[2] = naStred("  který se bude tisknout  ");
    t[3] = naStred("  v úvodní části sestavy. ");
    t[6] = naStred("   Zde zadejte text,      ");
    t[7] = naStred(" který se bude tisknout   ");
    t[8] = naStred("v závěrečné části sestavy.");
    return t;
}

io::Result<TextyDopisu> cti_texty(const QString &ucetFolder, const QString &soubor, const TextyDopisu &vychozi)
{
    const QString c = cesta_textu(ucetFolder, soubor);
    // If the defaults cannot be written, that error is returned and nothing is read.
    if (!QFile::exists(c))
        if (const io::Status s = zapis_texty(ucetFolder, soubor, vychozi); !s)
            return io::Result<TextyDopisu>::failure(s.error());
    const io::Result<io::BinRecord> r = io::BinRecord::load(c, kVelikost);
    if (!r)
        return io::Result<TextyDopisu>::failure(r.error());
    TextyDopisu t;
    for (int i = 0; i < 10; ++i)
        t[size_t(i)] = r->shortString(i * (kDelka + 1), kDelka);
    return t;
}

io::Status zapis_texty(const QString &ucetFolder, const QString &soubor, const TextyDopisu &texty)
{
    io::BinRecord r(kVelikost);
    // Longer texts are cut to 70 characters.
    for (int i = 0; i < 10; ++i)
        r.setShortString(i * (kDelka + 1), kDelka, texty[size_t(i)].left(kDelka));
    return r.save(cesta_textu(ucetFolder, soubor));
}

std::map<int, AdresaDopisu> adresy_dopisu(db::Database &ucet)
{
    std::map<int, AdresaDopisu> a;
    if (!ucet.tableExists(adresyDef().name))
        return a;
    db::Query q = ucet.query(QStringLiteral("SELECT Cislo, Radek1, Radek2, Radek3, Psc, Radek4 FROM Adresy ORDER BY Pocitadlo"));
    // try_emplace keeps the first entry of a repeated number, the one with the lowest Pocitadlo,
    // as LIMIT 1 does in adresa().
    while (q.next())
        a.try_emplace(q.value(0).toInt(), AdresaDopisu{q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                                       q.value(4).toString() + QStringLiteral("   ") + q.value(5).toString()});
    return a;
}

std::optional<AdresaDopisu> adresa(db::Database &ucet, int cislo)
{
    if (!ucet.tableExists(adresyDef().name))
        return std::nullopt;
    db::Query q = ucet.query(QStringLiteral("SELECT Radek1, Radek2, Radek3, Psc, Radek4 FROM Adresy WHERE Cislo = ? "
                                            "ORDER BY Pocitadlo LIMIT 1"));
    q.bindInteger(1, cislo);
    if (!q.next())
        return std::nullopt;
    // The fourth line joins Psc and Radek4 with three blanks, so it is not empty even when both
    // are.
    return AdresaDopisu{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                        q.value(3).toString() + QStringLiteral("   ") + q.value(4).toString()};
}

} // namespace ledger::saldokonto
