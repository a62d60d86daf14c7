#include "service/consolidation/exchange.h"

#include "platform/db/db.h"
#include "platform/db/file_check.h"
#include "platform/io/clock.h"
#include "platform/io/codepage.h"
#include "platform/io/limits.h"
#include "platform/io/paths.h"
#include "service/consolidation/consolidation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace service {

namespace {

QString posledniCast(const QString &slozka)
{
    const QString c = normalizujSlozku(slozka);
    return c.mid(c.lastIndexOf(QLatin1Char('/')) + 1);
}

bool jeBezpecnyNazev(const QString &nazev)
{
    return !nazev.isEmpty() && nazev != QLatin1String(".") && nazev != QLatin1String("..")
           && !nazev.contains(QLatin1Char('/')) && !nazev.contains(QLatin1Char('\\')) && !nazev.contains(QLatin1Char(':'));
}

// A plain relative path inside the target: no "..", no root, no drive.
bool jeBezpecnaCesta(const QString &vstup)
{
    const QString c = QString(vstup).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (c.isEmpty() || c.startsWith(QLatin1Char('/')) || c.contains(QLatin1Char(':')))
        return false;
    for (const QString &cast : c.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (cast == QLatin1String(".."))
            return false;
    return true;
}

bool jeOdkaz(zip_t *z, zip_uint64_t i)
{
    zip_uint8_t os = 0;
    zip_uint32_t atributy = 0;
    if (zip_file_get_external_attributes(z, i, 0, &os, &atributy) < 0)
        return false;
    return os == ZIP_OPSYS_UNIX && ((atributy >> 16) & S_IFMT) == S_IFLNK;
}

struct ModulSlozka {
    bool Moduly::*priznak;
    const char *slozka;
};
const ModulSlozka kModuly[] = {{&Moduly::uc, "Ucet"},    {&Moduly::mz, "Mzdy"},   {&Moduly::fa, "Faktury"},
                               {&Moduly::ma, "Inv_maj"}, {&Moduly::za, "Zasoby"}, {&Moduly::zv, "Zvirata"}};

// Swaps two folders in one step (Linux renameat2); false where the file system cannot.
bool vymenSlozky(const QString &a, const QString &b)
{
    if (::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, QFile::encodeName(b).constData(),
                    RENAME_EXCHANGE) == 0)
        return true;
    qWarning("renameat2 exchange %s: %s", qPrintable(b), std::strerror(errno));
    return false;
}

// The new company's database is another file than the old one's (the archive brought it), not the
// old one linked in.
bool jinaDatabaze(const QString &stara, const QString &nova)
{
    struct stat a {}, b {};
    if (::stat(QFile::encodeName(nova).constData(), &b) != 0)
        return false;
    return ::stat(QFile::encodeName(stara).constData(), &a) != 0 || a.st_ino != b.st_ino || a.st_dev != b.st_dev;
}

// The company's files the archive does not replace go into the new company too: hard links
// (the same files, nothing copied), copies where the file system has none. A database the
// archive replaces leaves its old side files behind.
bool doplnZbytek(const QString &firma, const QString &nova)
{
    const QDir z(firma);
    QDirIterator it(firma, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo f = it.fileInfo();
        const QString rel = z.relativeFilePath(f.filePath());
        const QString kam = QDir(nova).filePath(rel);
        if (f.isSymLink()) {
            if (!QFileInfo(kam).exists() && !QFileInfo(kam).isSymLink()
                && ::symlink(QFile::encodeName(f.symLinkTarget()).constData(), QFile::encodeName(kam).constData()) != 0)
                return false;
            continue;
        }
        if (f.isDir()) {
            if (!QFileInfo(kam).isDir() && (!QDir().mkpath(kam) || !QFile::setPermissions(kam, f.permissions())))
                return false;
            continue;
        }
        if (QFileInfo::exists(kam))
            continue; // replaced by the archive
        // The side files of a database the archive replaces stay behind; those of one it keeps
        // (a log a killed writer left holds committed rows) go with it.
        if (db::Database::isSideFile(f.fileName())
            && jinaDatabaze(QDir(f.absolutePath()).filePath(db::Database::fileName()),
                            QDir(QFileInfo(kam).absolutePath()).filePath(db::Database::fileName())))
            continue;
        QDir().mkpath(QFileInfo(kam).absolutePath());
        if (::link(QFile::encodeName(f.filePath()).constData(), QFile::encodeName(kam).constData()) != 0
            && !QFile::copy(f.filePath(), kam))
            return false;
    }
    return true;
}

bool zapisZaznam(const QString &predpona, const QString &nova, const QString &stara)
{
    QSaveFile f(predpona + QStringLiteral("-vymena"));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write((nova + QLatin1Char('\n') + stara + QLatin1Char('\n')).toUtf8());
    return f.commit();
}

// A swap by two renames killed between them left the company's name empty: the new company
// takes it when it is whole, else the old one goes back. A folder made under the name since
// (empty, as a program that looked for the company leaves it) gives way; one with anything in it
// stops the receive, which keeps the old company and the new one for the user to sort out.
io::Status dokonciVymenu(const QFileInfo &cilInfo, const QString &predpona)
{
    QFile f(predpona + QStringLiteral("-vymena"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QStringList radky = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    f.close();
    const QString cesta = cilInfo.absoluteFilePath();
    const QString nativni = QDir::toNativeSeparators(cesta);
    // Only this company's own staging folders.
    const auto nase = [&](const QString &c) { return c.startsWith(predpona + QLatin1Char('-')) && !c.mid(predpona.size()).contains(QLatin1Char('/')); };
    const QString nova = radky.value(0), stara = radky.value(1);
    if (nase(nova) && nase(stara)) {
        const bool rozpulena = QFileInfo(nova).isDir() && QFileInfo(stara).isDir();
        if (rozpulena && QFileInfo(cesta).isDir() && !QFileInfo(cesta).isSymLink())
            QDir().rmdir(cesta); // only when empty
        if (rozpulena && QFileInfo::exists(cesta))
            return io::Status::failure(
                QStringLiteral("Předchozí příjem do složky %1 nebyl dokončen a složka mezitím vznikla znovu. "
                               "Předchozí firma zůstala ve složce %2. Složku %1 přesuňte jinam a příjem opakujte.")
                    .arg(nativni, QDir::toNativeSeparators(stara)));
        if (!QFileInfo::exists(cesta)) {
            if (QFileInfo(nova).isDir())
                QDir().rename(nova, cesta);
            else if (QFileInfo(stara).isDir())
                QDir().rename(stara, cesta);
            if (!QFileInfo::exists(cesta))
                return io::Status::failure(QStringLiteral("Předchozí příjem do složky %1 nebyl dokončen a nelze ho dokončit.")
                                               .arg(nativni));
        }
    }
    QFile::remove(f.fileName());
    return {};
}

// The databases and the Data.ini the archive brought, before any of them takes the company's
// place: the reason of the first that would not open, naming its file and folder.
io::Status overRozbalene(const QString &nova, const QStringList &rozbalene)
{
    const auto jeDatabaze = [](const QString &soubor) {
        return soubor.compare(db::Database::fileName(), Qt::CaseInsensitive) == 0;
    };
    // The log, journal or shared memory of a database: never swapped in unread.
    const auto jeProtokol = [](const QString &soubor) {
        return db::Database::isSideFile(soubor) && soubor.compare(db::Database::lockFileName(), Qt::CaseInsensitive) != 0;
    };
    QSet<QString> sDatabazi;
    for (const QString &rel : rozbalene)
        if (jeDatabaze(QFileInfo(rel).fileName()))
            sDatabazi.insert(QFileInfo(rel).path().toLower());
    for (const QString &rel : rozbalene) {
        const QString cesta = QDir(nova).filePath(rel);
        const QString soubor = QFileInfo(rel).fileName();
        QString proc;
        if (jeProtokol(soubor)) {
            // Beside the company's own database it would be applied to a file it was never written for.
            if (!sDatabazi.contains(QFileInfo(rel).path().toLower()))
                proc = QStringLiteral("je bez souboru %1").arg(db::Database::fileName());
        } else if (jeDatabaze(soubor)) {
            if (io::Status s = db::readInLog(cesta); !s)
                proc = s.error();
            else if (s = db::checkDatabaseFile(cesta); !s)
                proc = s.error();
            // Side files spelled otherwise are read by nothing; none goes in beside the database.
            for (const QFileInfo &f : QDir(QFileInfo(cesta).path()).entryInfoList(QDir::Files | QDir::Hidden))
                if (proc.isEmpty() && jeProtokol(f.fileName()) && !QFile::remove(f.filePath()))
                    proc = QStringLiteral("nelze přečíst");
        } else if (soubor.compare(QLatin1String("Data.ini"), Qt::CaseInsensitive) == 0) {
            // Beyond what the settings reader takes, or no text at all.
            QFile f(cesta);
            if (!f.open(QIODevice::ReadOnly))
                proc = QStringLiteral("nelze přečíst");
            else if (const io::Result<QByteArray> text = io::readAllLimited(f, io::kMaxTextFile); !text)
                proc = io::tooLargeReason(io::kMaxTextFile);
            else if (text->contains('\0'))
                proc = QStringLiteral("není textový soubor");
        }
        if (proc.isEmpty())
            continue;
        const QString slozka = QFileInfo(rel).path();
        return io::Status::failure(QStringLiteral("soubor %1%2 %3")
                                       .arg(soubor,
                                            slozka == QLatin1String(".") ? QString()
                                                                         : QStringLiteral(" ve složce ") + QDir::toNativeSeparators(slozka),
                                            proc));
    }
    return {};
}

// Staging folders of receives that died, and old companies a swap left: the caller holds the
// company's receive lock, so no live run owns any of them.
void zametPrijmy(const QFileInfo &cilInfo, const QString &predpona)
{
    const QDir rodic(cilInfo.absolutePath());
    const QString vzor = QFileInfo(predpona).fileName() + QStringLiteral("-*");
    for (const QFileInfo &d : rodic.entryInfoList({vzor}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (!d.isSymLink() && !QDir(d.absoluteFilePath()).removeRecursively())
            qWarning().noquote() << "left-over receive not removed:" << d.absoluteFilePath();
}

} // namespace

QString nazevZipu(const QString &slozka)
{
    return posledniCast(slozka).toLower() + QStringLiteral(".zip");
}

bool jePobocka(const QString &slozka)
{
    return slozka.contains(QLatin1String("POD"));
}

io::Status zabalFirmu(const QString &dataRoot, const QString &slozka, const Moduly &moduly, const QString &zip)
{
    const QString nazev = posledniCast(slozka);
    const QString firma = io::resolvePath(io::joinPath(dataRoot, nazev));
    if (!jeBezpecnyNazev(nazev) || !QFileInfo(firma).isDir())
        return io::Status::failure(QStringLiteral("Složka ") + io::joinPath(dataRoot, nazev) + QStringLiteral(" neobsahuje firmu."));
    const QString chyba = QStringLiteral("Archiv %1 nelze vytvořit.").arg(QDir::toNativeSeparators(zip));
    QTemporaryDir snimky;
    if (!snimky.isValid() || !QDir().mkpath(QFileInfo(zip).absolutePath()))
        return io::Status::failure(chyba);
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za)
        return io::Status::failure(chyba);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archiv(za, &zip_discard);
    const auto selhalo = [&](const char *co) {
        qWarning("zip %s: %s", co, zip_strerror(za));
        return io::Status::failure(chyba);
    };
    const QByteArray komentar = io::toCp1250(io::Clock::now().toString(QStringLiteral("d.M.yyyy H:mm:ss")));
    if (zip_set_archive_comment(za, komentar.constData(), zip_uint16_t(komentar.size())) < 0)
        return selhalo("comment");

    const QDir koren(firma);
    int n = 0;
    for (const ModulSlozka &m : kModuly) {
        if (!(moduly.*m.priznak) || (m.priznak == &Moduly::mz && jePobocka(nazev)))
            continue;
        const QString modul = io::resolvePath(koren.filePath(QString::fromLatin1(m.slozka)));
        if (!QFileInfo(modul).isDir())
            continue;
        QDirIterator it(modul, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QStringList soubory;
        while (it.hasNext())
            soubory << it.next();
        soubory.sort();
        for (const QString &s : soubory) {
            const QFileInfo f(s);
            if (f.isSymLink() || db::Database::isSideFile(f.fileName()))
                continue;
            QString zdroj = s;
            if (f.fileName().compare(db::Database::fileName(), Qt::CaseInsensitive) == 0) {
                // Never the live file: an agenda may be writing it.
                zdroj = snimky.filePath(QString::number(++n) + QStringLiteral(".sqlite"));
                try {
                    db::Database(f.absolutePath()).snapshotTo(zdroj);
                } catch (const db::Error &e) {
                    qWarning("snapshot %s: %s", qPrintable(s), qPrintable(e.detail()));
                    return io::Status::failure(e.message());
                }
            }
            zip_source_t *src = zip_source_file(za, QFile::encodeName(zdroj).constData(), 0, -1);
            if (!src)
                return selhalo("source");
            const QByteArray vstup = koren.relativeFilePath(s).toUtf8();
            if (zip_file_add(za, vstup.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
                zip_source_free(src);
                return selhalo("add");
            }
        }
    }
    if (zip_close(za) < 0)
        return selhalo("close");
    archiv.release();
    return {};
}

io::Status rozbalArchiv(const QString &zip, const QString &cilText, const LimityArchivu &limity, const KrokyRozbaleni &kroky)
{
    const QString jmeno = QFileInfo(zip).fileName();
    const QString chyba = QStringLiteral("Archiv %1 nelze rozbalit.").arg(jmeno);
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &err);
    if (!za)
        return io::Status::failure(chyba);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archiv(za, &zip_discard);
    const zip_int64_t pocet = zip_get_num_entries(za, 0);
    if (pocet > limity.vstupu)
        return io::Status::failure(QStringLiteral("Archiv %1 obsahuje víc než %2 souborů, nerozbaluje se.")
                                       .arg(jmeno)
                                       .arg(limity.vstupu));
    const QString prilisVelky = QStringLiteral("Archiv %1 by po rozbalení zabral víc než %2 MB, nerozbaluje se.")
                                    .arg(jmeno)
                                    .arg(limity.velikost / (1024 * 1024));
    QStringList vstupy;
    for (zip_int64_t i = 0; i < pocet; ++i) {
        const char *n = zip_get_name(za, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString vstup = n ? QString::fromUtf8(n) : QString();
        if (!jeBezpecnaCesta(vstup) || jeOdkaz(za, zip_uint64_t(i)))
            return io::Status::failure(QStringLiteral("Archiv ") + jmeno + QStringLiteral(" obsahuje nepřípustnou cestu ")
                                       + vstup + QStringLiteral("."));
        vstupy << QString(vstup).replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    // The sizes the archive declares refuse it early; the bytes written count below whatever it declares.
    {
        qint64 deklarovano = 0;
        zip_stat_t st;
        for (zip_int64_t i = 0; i < pocet; ++i)
            if (zip_stat_index(za, zip_uint64_t(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
                deklarovano += qint64(st.size);
        if (deklarovano > limity.velikost)
            return io::Status::failure(prilisVelky);
    }
    qint64 zapsano = 0;

    const QString cil = normalizujSlozku(cilText);
    QFileInfo cilInfo(io::resolvePath(cil));
    if (cilInfo.exists()) // a linked company folder is swapped where it really lies
        cilInfo = QFileInfo(cilInfo.canonicalFilePath());
    if (!QDir().mkpath(cilInfo.absolutePath()))
        return io::Status::failure(chyba);
    const QString predpona = cilInfo.absolutePath() + QStringLiteral("/.") + cilInfo.fileName() + QStringLiteral(".prijem");
    QLockFile jedenPrijem(predpona + QStringLiteral(".lock"));
    jedenPrijem.setStaleLockTime(0); // only a holder that is no longer running makes it stale
    if (!jedenPrijem.tryLock(0))
        return io::Status::failure(QStringLiteral("Do složky %1 se právě rozbaluje jiný archiv.")
                                       .arg(QDir::toNativeSeparators(cilInfo.absoluteFilePath())));
    if (const io::Status s = dokonciVymenu(cilInfo, predpona); !s)
        return s;
    zametPrijmy(cilInfo, predpona);
    cilInfo.refresh();
    // Swapped under a program that has the company open, its next writes would go into the old
    // files, lost with them: none may have it open from here to the swap.
    const auto krok = [&](const char *nazev) {
        if (kroky.predKrokem)
            kroky.predKrokem(QString::fromLatin1(nazev));
    };
    std::optional<db::FolderHold> drzeni;
    if (cilInfo.isDir()) {
        drzeni.emplace(cilInfo.absoluteFilePath());
        if (!drzeni->held())
            return io::Status::failure(drzeni->message() + QStringLiteral(" Archiv %1 se nerozbalil; firmu v tom programu "
                                                                          "zavřete a příjem opakujte.")
                                                               .arg(jmeno));
    }
    krok("drzeni");

    QTemporaryDir priprava(predpona + QStringLiteral("-XXXXXX"));
    if (!priprava.isValid())
        return io::Status::failure(chyba);
    const QString nova = priprava.path();
    // Entries take the spelling of the company's existing folders and files.
    io::CaseResolver jmena(cilInfo.absoluteFilePath());
    QStringList rozbalene;
    for (zip_int64_t i = 0; i < pocet; ++i) {
        if (i == pocet / 2)
            krok("rozbaleni");
        const QString &vstup = vstupy[int(i)];
        const QString relativni = jmena.relative(vstup);
        const QString kam = QDir(nova).filePath(relativni);
        if (vstup.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(kam);
            continue;
        }
        rozbalene << relativni;
        QDir().mkpath(QFileInfo(kam).absolutePath());
        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> zf(zip_fopen_index(za, zip_uint64_t(i), 0), &zip_fclose);
        QFile out(kam);
        if (!zf || !out.open(QIODevice::WriteOnly))
            return io::Status::failure(chyba);
        char buf[65536];
        zip_int64_t r = 0;
        while ((r = zip_fread(zf.get(), buf, sizeof buf)) > 0) {
            zapsano += r;
            if (zapsano > limity.velikost)
                return io::Status::failure(prilisVelky);
            if (out.write(buf, r) != r)
                return io::Status::failure(chyba);
        }
        if (r < 0)
            return io::Status::failure(chyba);
    }
    if (const io::Status s = overRozbalene(nova, rozbalene); !s)
        return io::Status::failure(QStringLiteral("Archiv %1 nelze přijmout: %2.").arg(jmeno, s.error())
                                   + (cilInfo.isDir() ? QStringLiteral(" Firma ve složce %1 zůstala beze změny.")
                                                            .arg(QDir::toNativeSeparators(cilInfo.absoluteFilePath()))
                                                      : QString()));
    if (cilInfo.isDir()) {
        if (!doplnZbytek(cilInfo.absoluteFilePath(), nova))
            return io::Status::failure(chyba);
        QFile::setPermissions(nova, QFileInfo(cilInfo.absoluteFilePath()).permissions());
    } else {
        QFile::setPermissions(nova, QFileInfo(cilInfo.absolutePath()).permissions());
    }

    // The whole new company takes the folder's name at once.
    const QString cesta = cilInfo.absoluteFilePath();
    krok("vymena");
    if (!cilInfo.exists()) {
        if (!QDir().rename(nova, cesta))
            return io::Status::failure(QStringLiteral("Složku %1 nelze zapsat.").arg(QDir::toNativeSeparators(cesta)));
        priprava.setAutoRemove(false);
        return {};
    }
    if (!kroky.dvePrejmenovani && vymenSlozky(nova, cesta)) {
        krok("uklid");
        return {}; // the old company, now under the staging name, goes with `priprava`
    }
    // Where the file system cannot exchange two folders: two renames, with a record that lets
    // the next run finish a swap killed between them.
    const QString stara = predpona + QStringLiteral("-stara");
    if (!zapisZaznam(predpona, nova, stara))
        return io::Status::failure(chyba);
    if (!QDir().rename(cesta, stara)) {
        QFile::remove(predpona + QStringLiteral("-vymena"));
        return io::Status::failure(QStringLiteral("Složku %1 nelze zapsat.").arg(QDir::toNativeSeparators(cesta)));
    }
    krok("presun");
    if (!QDir().rename(nova, cesta)) {
        QDir().rename(stara, cesta);
        QFile::remove(predpona + QStringLiteral("-vymena"));
        return io::Status::failure(QStringLiteral("Složku %1 nelze zapsat.").arg(QDir::toNativeSeparators(cesta)));
    }
    priprava.setAutoRemove(false);
    QFile::remove(predpona + QStringLiteral("-vymena"));
    QDir(stara).removeRecursively();
    return {};
}

bool odesliData(const QString &dataRoot, const QString &slozka, Moduly moduly, const QString &docasna,
                const net::FtpSpojeni &spojeni, const PrubehVymeny &prubeh)
{
    const auto zprava = [&](const QString &t) {
        if (prubeh.zprava)
            prubeh.zprava(t);
    };
    const QString nazev = nazevZipu(slozka);
    const QString zip = io::joinPath(normalizujSlozku(docasna), nazev);
    const QString nezdaril = QStringLiteral("Přenos na FTP server se nezdařil !!! ");
    // Nothing is packed for a server that cannot take it.
    const QString hostitel = spojeni.hostitel.trimmed();
    if (hostitel.isEmpty()) {
        zprava(nezdaril + QStringLiteral("Na záložce „Nastavení“ není zadán hostitel FTP serveru."));
        return false;
    }
    if (const io::Result<net::FtpAdresa> a = net::ftpAdresa(hostitel); !a) {
        zprava(nezdaril + a.error());
        return false;
    }
    if (!net::ftpOverPrihlaseni(spojeni)) {
        zprava(nezdaril + QStringLiteral("Server %1 neodpovídá nebo nepřijal uživatele a heslo ze záložky „Nastavení“.").arg(hostitel));
        return false;
    }
    if (const io::Status s = zabalFirmu(dataRoot, slozka, moduly, zip); !s) {
        zprava(s.error());
        return false;
    }
    if (!net::ftpPosli(spojeni, zip, nazev, prubeh.bajty)) {
        // The company's tables unencrypted: not left lying where no one sent them.
        QFile::remove(zip);
        zprava(nezdaril + QStringLiteral("Soubor %1 se na server %2 nepřenesl (spojení se přerušilo nebo server soubor nepřijal).")
                              .arg(nazev, hostitel));
        return false;
    }
    zprava(QStringLiteral("Hotovo"));
    return true;
}

bool obsahujeFirmu(const QString &slozka)
{
    const QString c = io::resolvePath(normalizujSlozku(slozka));
    if (c.isEmpty() || !QFileInfo(c).isDir())
        return false;
    // Looked at, never opened: a question must not touch the company.
    if (db::Database::existsIn(io::resolvePath(io::joinPath(c, QStringLiteral("Firma")))))
        return true;
    for (const ModulSlozka &m : kModuly)
        if (db::Database::existsIn(io::resolvePath(io::joinPath(c, QString::fromLatin1(m.slozka)))))
            return true;
    return false;
}

QString slozkaPrijmu(const QString &dataRoot, const QString &radek)
{
    const QString t = radek.trimmed();
    return jeBezpecnyNazev(t) && !dataRoot.isEmpty() ? io::joinPath(dataRoot, t) : radek;
}

bool prihrajData(const QStringList &zipy, const QStringList &data, const QString &docasna,
                 const net::FtpSpojeni &spojeni, const PrubehVymeny &prubeh)
{
    const auto zprava = [&](const QString &t) {
        if (prubeh.zprava)
            prubeh.zprava(t);
    };
    const auto soubor = [&](const QString &t) {
        if (prubeh.prijimanySoubor)
            prubeh.prijimanySoubor(t);
    };
    const auto prazdne = [](const QStringList &radky) {
        return std::all_of(radky.begin(), radky.end(), [](const QString &r) { return r.trimmed().isEmpty(); });
    };
    const bool bezZipu = prazdne(zipy), bezSlozek = prazdne(data);
    if (bezZipu || bezSlozek) {
        zprava(bezZipu && bezSlozek ? QStringLiteral("Není co přihrát: pole „Ze ZIP souboru“ a „Do složky s daty“ jsou prázdná.")
               : bezZipu            ? QStringLiteral("Není co přihrát: pole „Ze ZIP souboru“ je prázdné.")
                                    : QStringLiteral("Není kam přihrávat: pole „Do složky s daty“ je prázdné."));
        return false;
    }
    // A host the field cannot take is said before any question about replacing a company.
    if (const io::Result<net::FtpAdresa> a = net::ftpAdresa(spojeni.hostitel); !a && !spojeni.hostitel.trimmed().isEmpty()) {
        zprava(QStringLiteral("Připojení na FTP server se nezdařilo !!! ") + a.error());
        return false;
    }
    // The questions come first, the transfers after them.
    std::vector<bool> vynechat(size_t(zipy.size()), false);
    bool nektery = false;
    for (int i = 0; i < zipy.size(); ++i) {
        const QString nazev = zipy[i].trimmed().toLower();
        const QString cil = i < data.size() ? normalizujSlozku(data[i]) : QString();
        if (nazev.isEmpty())
            continue;
        if (prubeh.nahraditFirmu && jeBezpecnyNazev(nazev) && !cil.isEmpty() && obsahujeFirmu(cil)
            && !prubeh.nahraditFirmu(QDir::toNativeSeparators(data[i].trimmed()), nazev)) {
            vynechat[size_t(i)] = true;
            continue;
        }
        nektery = true;
    }
    if (!nektery)
        return false;
    if (!net::ftpOverPrihlaseni(spojeni)) {
        zprava(QStringLiteral("Připojení na FTP server se nezdařilo !!!"));
        return false;
    }
    const QString slozka = normalizujSlozku(docasna);
    QDir().mkpath(slozka);
    bool vse = true;
    for (int i = 0; i < zipy.size(); ++i) {
        const QString nazev = zipy[i].trimmed().toLower();
        if (nazev.isEmpty() || vynechat[size_t(i)])
            continue;
        if (!jeBezpecnyNazev(nazev)) {
            zprava(QStringLiteral("Název souboru ") + zipy[i].trimmed() + QStringLiteral(" není platný."));
            vse = false;
            continue;
        }
        const QString cil = i < data.size() ? normalizujSlozku(data[i]) : QString();
        if (cil.isEmpty()) {
            zprava(QStringLiteral("Pro soubor ") + nazev + QStringLiteral(" není zadaná cílová složka."));
            vse = false;
            continue;
        }
        soubor(nazev);
        const QString mistni = io::joinPath(slozka, nazev);
        const QString docasny = mistni + QStringLiteral(".stahuji");
        // An older copy of the zip is never unpacked in place of the new data.
        if (!net::ftpStahni(spojeni, nazev, docasny, prubeh.bajty)) {
            QFile::remove(docasny);
            zprava(QStringLiteral("Přihrání soboru >> ") + nazev.toUpper() + QStringLiteral(" << z FTP serveru se nezdařil !!!"));
            vse = false;
            continue;
        }
        QFile::remove(mistni);
        if (!QFile::rename(docasny, mistni)) {
            zprava(QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(mistni)));
            vse = false;
            continue;
        }
        if (const io::Status s = rozbalArchiv(mistni, cil); !s) {
            zprava(s.error());
            vse = false;
        }
    }
    soubor(QString());
    if (vse)
        zprava(QStringLiteral("Hotovo"));
    return vse;
}

} // namespace service
