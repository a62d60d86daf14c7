/*
 * Loads and saves the consolidation settings, moving them between an INI file and one
 * NastaveniKonsolidace. Tables pairing a key or section with a pointer to member drive both
 * directions, so a field listed there is read and written under the same name. The password takes
 * its own path through the framework's protection, which needs the key file, so both calls must be
 * given the same one.
 */
#include "service/consolidation/settings.h"

#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QDir>

namespace service {

namespace {
const QString kSekce = QStringLiteral("Konsolidace");

// The prefix serves writing only: loading takes every key of the section, whatever its name.
struct Memo {
    QString sekce;
    QString predpona;
    QStringList NastaveniKonsolidace::*radky;
};
const Memo kMemo[] = {{QStringLiteral("Konsolidace_zipy"), QStringLiteral("zip_"), &NastaveniKonsolidace::zipy},
                      {QStringLiteral("Konsolidace_data"), QStringLiteral("data_"), &NastaveniKonsolidace::data},
                      {QStringLiteral("Konsolidace_firmy"), QStringLiteral("firma_"), &NastaveniKonsolidace::firmy}};

struct Text {
    const char *klic;
    QString NastaveniKonsolidace::*pole;
};
const Text kTexty[] = {{"Docasna_slozka", &NastaveniKonsolidace::Docasna_slozka},
                       {"Ftp_hostitel", &NastaveniKonsolidace::Ftp_hostitel},
                       {"Ftp_uzivatel", &NastaveniKonsolidace::Ftp_uzivatel},
                       {"Odeslat_Data", &NastaveniKonsolidace::Odeslat_Data},
                       {"Sumarizovana_Cesta", &NastaveniKonsolidace::Sumarizovana_Cesta},
                       {"Sumarizovana_Adr1", &NastaveniKonsolidace::Sumarizovana_Adr1},
                       {"Sumarizovana_Adr2", &NastaveniKonsolidace::Sumarizovana_Adr2},
                       {"Sumarizovana_Adr3", &NastaveniKonsolidace::Sumarizovana_Adr3},
                       {"Sumarizovana_IC", &NastaveniKonsolidace::Sumarizovana_IC},
                       {"Sumarizovana_DIC", &NastaveniKonsolidace::Sumarizovana_DIC}};

struct Priznak {
    const char *klic;
    bool NastaveniKonsolidace::*pole;
};
const Priznak kPriznaky[] = {{"Odeslat_Uc", &NastaveniKonsolidace::Odeslat_Uc}, {"Odeslat_Mz", &NastaveniKonsolidace::Odeslat_Mz},
                             {"Odeslat_Fa", &NastaveniKonsolidace::Odeslat_Fa}, {"Odeslat_Ma", &NastaveniKonsolidace::Odeslat_Ma},
                             {"Odeslat_Za", &NastaveniKonsolidace::Odeslat_Za}, {"Odeslat_Zv", &NastaveniKonsolidace::Odeslat_Zv}};
} // namespace

QString souborNastaveniKonsolidace(const QString &dirProgram)
{
    return io::resolvePath(io::joinPath(dirProgram, QStringLiteral("Plus/Zorvat.ini")));
}

NastaveniKonsolidace ctiNastaveniKonsolidace(const QString &ini, const QString &dataRoot, const QString &souborKlice)
{
    const io::IniFile f(ini);
    NastaveniKonsolidace n;
    n.Docasna_slozka = QDir(QDir::homePath()).filePath(QStringLiteral("Temp"));
    n.Sumarizovana_Cesta = io::joinPath(dataRoot, QStringLiteral("SUM13"));
    n.aktivni_zalozka = f.readInteger(kSekce, QStringLiteral("aktivni_zalozka"), 0);
    // The field's present value is the fallback for a missing key, so the two defaults above must
    // be set before this loop; the other texts fall back to what the struct starts with.
    for (const Text &t : kTexty)
        n.*t.pole = f.readString(kSekce, QString::fromLatin1(t.klic), n.*t.pole);
    for (const Priznak &p : kPriznaky)
        n.*p.pole = f.readBool(kSekce, QString::fromLatin1(p.klic), false);
    // An unreadable password does not stop the load: the error is kept in the result and the
    // remaining settings are still filled in.
    const auto heslo = framework::ctiChraneneHeslo(f.readString(kSekce, QStringLiteral("Ftp_heslo")), souborKlice);
    if (heslo) {
        n.Ftp_heslo = heslo->heslo;
        n.hesloZastarale = heslo->zastarale;
    } else {
        n.chybaHesla = heslo.error();
    }
    // The lines in the order their keys stand in the file.
    for (const Memo &m : kMemo)
        for (const QString &klic : f.keys(m.sekce))
            (n.*m.radky) << f.readString(m.sekce, klic);
    return n;
}

io::Status ulozNastaveniKonsolidace(const QString &ini, const NastaveniKonsolidace &n, const QString &souborKlice)
{
    QDir().mkpath(QFileInfo(ini).absolutePath());
    io::IniFile f(ini);
    // Protected before the first key is written, so a failure here returns with the stored
    // settings untouched.
    const auto heslo = framework::chranHeslo(n.Ftp_heslo, souborKlice);
    if (!heslo)
        return io::Status::failure(heslo.error());
    // Every write is attempted even after one fails, and the first failure in writing order is
    // returned; a failed save may therefore have stored part of the values.
    std::vector<io::Status> zapisy;
    zapisy.push_back(f.writeInteger(kSekce, QStringLiteral("aktivni_zalozka"), n.aktivni_zalozka));
    for (const Text &t : kTexty)
        zapisy.push_back(f.writeString(kSekce, QString::fromLatin1(t.klic), n.*t.pole));
    zapisy.push_back(f.writeString(kSekce, QStringLiteral("Ftp_heslo"), *heslo));
    for (const Priznak &p : kPriznaky)
        zapisy.push_back(f.writeBool(kSekce, QString::fromLatin1(p.klic), n.*p.pole));
    for (const Memo &m : kMemo) {
        // Clearing the section first drops lines left from a longer list. With three lines saved
        // earlier and one now, only zip_0 is written; without the erase, zip_1 and zip_2 would
        // stay and be loaded again. An empty list leaves just the cleared section.
        zapisy.push_back(f.eraseSection(m.sekce));
        const QStringList &radky = n.*m.radky;
        for (int i = 0; i < radky.size(); ++i)
            zapisy.push_back(f.writeString(m.sekce, m.predpona + QString::number(i), radky[i]));
    }
    for (const io::Status &s : zapisy)
        if (!s)
            return s;
    return {};
}

} // namespace service
