/*
 * Raises the open company's data one version at a time until it reaches AktualniVerze. aktualizuj
 * first moves an old Setup table, then zips the company, then runs provedKrok for each version. A
 * step consists of shares, one transaction per folder, and each committed share is noted in
 * Data.ini, so a later run skips it. The version number moves only after the whole step is
 * through. Errors travel as exceptions inside a step and leave it as a status with a Czech
 * message. Paths come from globals(), which must describe the same company throughout.
 */
#include "framework/upgrade/data_upgrade.h"

#include "framework/base/globals.h"
#include "framework/upgrade/sql_scripts.h"
#include "framework/upgrade/step_registry.h"
#include "platform/db/definitions.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace framework {

using upgrade::ChybaKroku;

namespace {

const QString kSekce = QStringLiteral("Update");
const QString kKlic = QStringLiteral("VerzeDatBDE");
// The step under way, its committed folders and the backup taken before its first change.
const QString kRozpracovano = QStringLiteral("RozpracovanaVerze");
const QString kHotoveSlozky = QStringLiteral("HotoveSlozky");
const QString kZaloha = QStringLiteral("ZalohaPredKrokem");

// Hides the wait window however the work ends.
class Cekani {
public:
    Cekani(const PrubehAktualizace &prubeh, const QString &text) : m_prubeh(prubeh)
    {
        if (m_prubeh.cekej)
            m_prubeh.cekej(text);
    }
    ~Cekani()
    {
        if (m_prubeh.necekej)
            m_prubeh.necekej();
    }
    // A copy would call necekej a second time, while the work is still going on.
    Cekani(const Cekani &) = delete;
    Cekani &operator=(const Cekani &) = delete;

private:
    // A reference, so the callbacks must outlive this object; the functions here pass their own
    // parameter, which does.
    const PrubehAktualizace &m_prubeh;
};

QString slozkaFirmy()
{
    const Globals &g = globals();
    return io::resolvePath(io::joinPath(g.DirDataRoot, g.AktivniFirma));
}

// The safety copies the upgrade keeps inside the company folder ("<firma>#<n>.zip").
QStringList kopiePredAktualizaci()
{
    // The company name is escaped, so characters special to a pattern count literally. For a
    // company "ABC" this takes "abc#12.zip" but neither "ABC#12.zip.bak" nor "ABC#x.zip".
    const QRegularExpression jmeno(QRegularExpression::anchoredPattern(
                                       QRegularExpression::escape(globals().AktivniFirma) + QStringLiteral("#\\d+\\.zip")),
                                   QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    const QDir dir(slozkaFirmy());
    for (const QString &f : dir.entryList(QDir::Files))
        if (jmeno.match(f).hasMatch())
            out << dir.filePath(f);
    return out;
}

void smazKopie(const QStringList &kopie)
{
    // A copy that cannot be removed is only logged; it does not turn a finished upgrade into a
    // failed one.
    for (const QString &f : kopie)
        if (!QFile::remove(f))
            qWarning("upgrade: the safety copy %s could not be removed", qPrintable(f));
}

upgrade::Firma firma()
{
    const Globals &g = globals();
    return {g.DirAktivniFirma, g.AktivniFirma};
}

// A script name resolves only to a file directly in the templates folder.
QString cestaSkriptu(const QString &script)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]+$"));
    // Separators and dots are refused here, so a name such as "../x" never becomes a path.
    if (!name.match(script).hasMatch())
        throw ChybaKroku(QStringLiteral("Neplatný název skriptu: %1").arg(script));
    // Canonical paths have their links resolved, so a link in the templates folder that leads to a
    // file elsewhere fails the comparison below. The path is empty when the folder does not exist,
    // which is refused too.
    const QString sablony = QFileInfo(globals().DirSablony).canonicalFilePath();
    const QString path = io::resolvePath(io::joinPath(globals().DirSablony, script + QStringLiteral(".sql")));
    const QFileInfo fi(path);
    if (sablony.isEmpty() || !fi.isFile() || fi.canonicalPath() != sablony)
        throw ChybaKroku(QStringLiteral("Skript %1 nebyl ve složce šablon nalezen").arg(script + QStringLiteral(".sql")));
    return fi.canonicalFilePath();
}

using Skripty = QList<QPair<QString, QStringList>>;

Skripty nactiSkripty(const QStringList &scripts)
{
    // Keeps the order of the names given, because the scripts later run in that order. Reading and
    // splitting touch no database, so an error here leaves the data as they were.
    Skripty loaded;
    for (const QString &script : scripts) {
        QFile f(cestaSkriptu(script));
        if (!f.open(QIODevice::ReadOnly))
            throw ChybaKroku(QStringLiteral("Skript %1 nelze přečíst").arg(script + QStringLiteral(".sql")));
        loaded.append({script, upgrade::rozdelPrikazy(QString::fromUtf8(f.readAll()))});
    }
    return loaded;
}

void provedSkripty(upgrade::Slozka &slozka, const Skripty &skripty)
{
    for (const auto &[script, statements] : skripty) {
        for (const QString &sql : statements) {
            try {
                upgrade::provedPrikaz(slozka, sql);
            } catch (const ChybaKroku &e) {
                // Adds the script's name, since the message of a single statement does not tell
                // where it came from.
                throw ChybaKroku(QStringLiteral("Skript %1: %2").arg(script, e.message()));
            }
        }
    }
}

QString vytvorSlozku(const QString &folder)
{
    if (!QDir().mkpath(folder))
        throw ChybaKroku(QStringLiteral("Složku %1 nelze vytvořit").arg(folder));
    return folder;
}

// One share in its folder's transaction; false when its folder is missing and stays so.
bool provedCast(const upgrade::CastKroku &cast, const Skripty &skripty, const upgrade::Firma &f)
{
    const QString folder = f.slozka(cast.agenda);
    // A share that does not create its folder is passed over when the company has no database
    // there. The caller then goes on without recording it as done.
    if (!cast.zalozit && !db::Database::existsIn(folder))
        return false;
    if (cast.zalozit)
        vytvorSlozku(folder);
    upgrade::Slozka s(folder);
    // Opened before both the code changes and the scripts, so the one commit at the end covers
    // them together. An exception from either leaves the function before that commit.
    db::Transaction t(s.db());
    if (cast.zmeny)
        cast.zmeny(s, f);
    // Runs after zmeny, so the scripts can rely on what the code has already changed.
    provedSkripty(s, skripty);
    s.krok(QStringLiteral("Potvrzení změn ve složce %1").arg(cast.agenda), [&] { t.commit(); });
    return true;
}

// Progress of a step in Data.ini: which folders have committed their share.
struct Rozpracovano {
    QStringList hotove;
    QString zaloha;

    static Rozpracovano cti(int krok)
    {
        const io::IniFile ini(globals().DataIni);
        // Progress belongs to one step only. If the file holds "5" and step 6 asks, the answer is
        // empty progress and all shares of step 6 count as pending.
        if (ini.readString(kSekce, kRozpracovano) != QString::number(krok))
            return {};
        // Without SkipEmptyParts an empty value would split into one empty name, and hotove would
        // no longer look empty, which is how the callers recognise that nothing has been
        // committed.
        return {ini.readString(kSekce, kHotoveSlozky).split(QLatin1Char(';'), Qt::SkipEmptyParts),
                ini.readString(kSekce, kZaloha)};
    }
    void zapis(int krok) const
    {
        io::IniFile ini(globals().DataIni);
        ini.writeString(kSekce, kRozpracovano, QString::number(krok));
        // The semicolon separates the names, so an agenda name must not contain one.
        ini.writeString(kSekce, kHotoveSlozky, hotove.join(QLatin1Char(';')));
        ini.writeString(kSekce, kZaloha, zaloha);
    }
    static void smaz()
    {
        io::IniFile ini(globals().DataIni);
        for (const QString &key : {kRozpracovano, kHotoveSlozky, kZaloha})
            ini.deleteKey(kSekce, key);
    }
};

QString chybaKroku(int krok, const QString &chyba, const Rozpracovano &r, const QStringList &zbyva)
{
    // krok is the version being converted from, so a failure in step 5 speaks of version 6. The
    // error text is inserted last, so a "%1" inside it is not taken for a placeholder.
    QString text = QStringLiteral("Aktualizace dat na verzi %1 se nezdařila.\n%2\n").arg(krok + 1).arg(chyba);
    if (r.hotove.isEmpty())
        return text + QStringLiteral("Data zůstala beze změny a převod proběhne znovu při příštím otevření firmy.");
    text += QStringLiteral("Již převedena jsou data ve složkách: %1.\n").arg(r.hotove.join(QStringLiteral(", ")));
    if (!zbyva.isEmpty())
        text += QStringLiteral("Beze změny zůstala data ve složkách: %1.\n").arg(zbyva.join(QStringLiteral(", ")));
    text += QStringLiteral("Převod se dokončí při příštím otevření firmy.");
    // Only the file name is stored in Data.ini; the folder is added here from the company open
    // now.
    if (!r.zaloha.isEmpty())
        text += QStringLiteral(" Stav dat před aktualizací obsahuje záloha %1.")
                    .arg(QDir::toNativeSeparators(io::joinPath(slozkaFirmy(), r.zaloha)));
    return text;
}

// Runs the shares of one step that have not committed yet; the Czech message when one fails.
io::Status provedKrok(int krok, const QString &zaloha)
{
    // An empty list means nobody registered this step. Failing here keeps the version from moving
    // past a conversion that never ran.
    const std::vector<upgrade::CastKroku> casti = upgrade::castiKroku(krok);
    if (casti.empty())
        return io::Status::failure(QStringLiteral("Chybí implementace pro převod z verze %1!").arg(krok));
    const upgrade::Firma f = firma();
    Rozpracovano r = Rozpracovano::cti(krok);
    // Declared outside the loop because selhani reads it by reference: at a failure it still
    // points at the share that failed.
    size_t i = 0;
    auto selhani = [&](const QString &chyba) {
        QStringList zbyva;
        // Starts with the failed share itself, as its changes were not committed. If A is done and
        // B fails out of A, B and C, the list is B and C. Folders that do not exist and would not
        // be created are left out. When reading the scripts fails, i is still 0 and the list
        // covers the whole step.
        for (size_t j = i; j < casti.size(); ++j)
            if (!r.hotove.contains(casti[j].agenda, Qt::CaseInsensitive)
                && (casti[j].zalozit || db::Database::existsIn(f.slozka(casti[j].agenda))))
                zbyva << casti[j].agenda;
        return io::Status::failure(chybaKroku(krok, chyba, r, zbyva));
    };
    try {
        // Every script is read before anything runs, so a missing one changes nothing.
        std::vector<Skripty> skripty;
        // Kept parallel to casti, so skripty[i] belongs to casti[i]; shares already done are
        // loaded too, to keep the indexes equal.
        for (const upgrade::CastKroku &c : casti)
            skripty.push_back(nactiSkripty(c.skripty));
        for (; i < casti.size(); ++i) {
            const upgrade::CastKroku &c = casti[i];
            // Shares are told apart by agenda name alone, so a step needs at most one per agenda:
            // a second one would be skipped as done.
            if (r.hotove.contains(c.agenda, Qt::CaseInsensitive))
                continue;
            // Runs outside the share's transaction and before the check that the folder exists.
            // After a failure it runs again on the next attempt, so it must bear repetition.
            if (c.predem)
                c.predem(f);
            if (!provedCast(c, skripty[i], f))
                continue;
            // Only the run that commits the step's first folder sets the backup name. A resumed
            // run takes its own zip from partly converted data, so the name read from Data.ini is
            // kept for the message.
            if (r.hotove.isEmpty())
                r.zaloha = zaloha;
            r.hotove << c.agenda;
            // Written after the commit and after every share, so the file never lists a folder
            // whose changes were not committed.
            r.zapis(krok);
        }
    } catch (const ChybaKroku &e) {
        qWarning("upgrade step %d failed: %s", krok, qPrintable(e.message()));
        return selhani(e.message());
    } catch (const db::Error &e) {
        // The log gets the technical detail, the user only the message.
        qWarning("upgrade step %d failed: %s", krok, qPrintable(e.detail()));
        return selhani(e.message());
    }
    return {};
}

} // namespace

void TdmUpdate::presun_setup()
{
    const QString company = globals().DirAktivniFirma;
    const QString stara = io::resolvePath(io::joinPath(company, QStringLiteral("Firma")));
    if (!QFileInfo(stara).isDir())
        return;
    if (db::Database::existsIn(stara)) {
        // Lives in this block only, so it is gone before the folder is removed at the end.
        db::Database src(stara);
        if (src.tableExists(QStringLiteral("Setup"))) {
            const QString ucet = io::resolvePath(io::joinPath(company, QStringLiteral("Ucet")));
            if (!QDir().mkpath(ucet))
                throw db::Error(QStringLiteral("Složku %1 nelze vytvořit.").arg(ucet));
            db::Database dst(ucet);
            if (dst.tableExists(QStringLiteral("Setup"))) {
                // Both exist: the ledger's copy is the live one; the old one stays where it is.
                qWarning("Setup exists in both %s and %s; the old one is kept", qPrintable(stara), qPrintable(ucet));
                return;
            }
            src.copyTable(QStringLiteral("Setup"), dst);
            // The old table is dropped only once both row counts agree; otherwise the exception
            // leaves it in place.
            if (dst.rowCount(QStringLiteral("Setup")) != src.rowCount(QStringLiteral("Setup")))
                throw db::Error(QStringLiteral("Přesun tabulky Setup do složky Ucet se nezdařil."));
            src.dropTable(QStringLiteral("Setup"));
        }
        src.dropTable(QStringLiteral("Verze"));
        // Other tables still live here, so the folder stays.
        if (!src.tables().isEmpty())
            return;
    }
    // Only engine files may remain; anything else keeps the folder.
    const auto rest = QDir(stara).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // The base name with its dot also covers companion files: for a database called "data.db" the
    // prefix is "data.", which fits "data.db-wal" as well.
    const QString engine = QFileInfo(db::Database::fileName()).completeBaseName() + QLatin1Char('.');
    // One subfolder or foreign file, hidden ones included, is enough to keep the whole folder.
    for (const QFileInfo &fi : rest)
        if (!fi.isFile() || !fi.fileName().startsWith(engine, Qt::CaseInsensitive))
            return;
    QDir(stara).removeRecursively();
}

int TdmUpdate::verze()
{
    return cti_ini_cislo(globals().DataIni, kSekce, kKlic, 0);
}

VysledekAktualizace TdmUpdate::aktualizuj(const PrubehAktualizace &prubeh)
{
    auto selhala = [](const QString &zprava) { return VysledekAktualizace{StavAktualizace::Selhala, zprava}; };
    // Without an open company the default result is returned: state Aktualni and no message.
    if (globals().DirAktivniFirma.isEmpty()) {
        qWarning("aktualizuj: no company is open");
        return {};
    }
    int verze = TdmUpdate::verze();
    // Tested before anything is touched, so data from a newer program are left exactly as found.
    if (verze > AktualniVerze)
        return {StavAktualizace::UkoncitProgram,
                QStringLiteral("Data již byla převedena novější verzí programu. Ukončuji práci.")};
    try {
        // Comes before the version comparison, so a leftover Firma folder is handled even when the
        // data are already current.
        presun_setup();
    } catch (const db::Error &e) {
        qWarning("moving Setup: %s", qPrintable(e.detail()));
        return selhala(e.message());
    }
    if (verze == AktualniVerze)
        return {};
    if (verze < 0)
        return selhala(QStringLiteral("Chybí implementace pro převod z verze %1!").arg(verze));

    // A copy of the company as it was, before the first change. It stays inside the company
    // folder, never an unencrypted copy elsewhere, and goes once the upgrade has succeeded.
    const QStringList drivejsi = kopiePredAktualizaci();
    const io::Result<QString> zaloha = zalohujPredAktualizaci(prubeh);
    // No copy, no upgrade: a failed backup ends the run before any step starts.
    if (!zaloha)
        return selhala(QStringLiteral("Data nelze aktualizovat, protože se nepodařilo vytvořit zálohu firmy.\n")
                       + zaloha.error());
    qInfo("upgrade from version %d, safety copy %s", verze, qPrintable(*zaloha));

    Cekani cekani(prubeh, QStringLiteral("Aktualizuji data..."));
    const int od = verze;
    while (verze < AktualniVerze) {
        // Read before the step runs, because provedKrok rewrites the same keys. The new copy is
        // deleted after a failure only if this is the run's first step and no folder had committed
        // before or during it.
        const bool rozpracovano = !Rozpracovano::cti(verze).hotove.isEmpty();
        const io::Status krok = provedKrok(verze, QFileInfo(*zaloha).fileName());
        if (!krok) {
            // Nothing changed by this run nor by an earlier one: the copy only repeats the data.
            if (verze == od && !rozpracovano && Rozpracovano::cti(verze).hotove.isEmpty())
                smazKopie({*zaloha});
            return selhala(krok.error());
        }
        ++verze;
        // The version is written before the progress is cleared. If the program ends between the
        // two, the leftover keys name step 5 while the version is already 6, and cti ignores them.
        // The other way round, step 5 would start again on converted folders.
        zapis_ini_cislo(globals().DataIni, kSekce, kKlic, verze);
        Rozpracovano::smaz();
    }
    smazKopie(drivejsi + QStringList{*zaloha});
    return {};
}

io::Result<QString> TdmUpdate::zalohujPredAktualizaci(const PrubehAktualizace &prubeh)
{
    const Globals &g = globals();
    if (g.AktivniFirma.isEmpty())
        return io::Result<QString>::failure(QStringLiteral("Firma není nastavena."));
    Cekani cekani(prubeh, QStringLiteral("Zálohuji data..."));
    const QString folder = slozkaFirmy();
    QString zip;
    do {
        // bounded excludes its limit, so n is 0 to 9999998, drawn again until the name is free.
        // The name follows the pattern in kopiePredAktualizaci, which is how a later run finds the
        // copy.
        const quint32 n = QRandomGenerator::global()->bounded(9999999u);
        zip = io::joinPath(folder, g.AktivniFirma + QStringLiteral("#") + QString::number(n) + QStringLiteral(".zip"));
    } while (QFileInfo::exists(zip));
    const io::Status st = ZipFolder(zip, folder);
    if (!st)
        return io::Result<QString>::failure(st.error());
    return zip;
}

io::Result<QString> TdmUpdate::zalohuj(const PrubehAktualizace &prubeh)
{
    const Globals &g = globals();
    if (g.backup_root.isEmpty() || g.AktivniFirma.isEmpty())
        return io::Result<QString>::failure(QStringLiteral("Složka pro zálohy nebo firma není nastavena."));
    // Created after the checks, so a refused call never shows the wait window.
    Cekani cekani(prubeh, QStringLiteral("Zálohuji data..."));
    const QString folder = io::joinPath(g.DirDataRoot, g.AktivniFirma);
    QString zip;
    // A number already taken would overwrite an earlier backup.
    do {
        const quint32 n = QRandomGenerator::global()->bounded(9999999u);
        // Named like the safety copies but stored under backup_root; the clean-up after an upgrade
        // searches only the company folder.
        zip = io::joinPath(g.backup_root, g.AktivniFirma + QStringLiteral("#") + QString::number(n) + QStringLiteral(".zip"));
    } while (QFileInfo::exists(zip));
    const io::Status st = ZipFolder(zip, io::resolvePath(folder));
    if (!st)
        return io::Result<QString>::failure(st.error());
    return zip;
}

void TdmUpdate::zaloz_fnespol(const QString &folder)
{
    db::Database database(folder);
    // An existing table is accepted by name alone; its fields are not compared with the definition
    // below.
    if (database.tableExists(QStringLiteral("fnespol")))
        return;
    database.createTable(db::TableDef{
        QStringLiteral("fnespol"),
        {db::autoinc("Pocitadlo"), db::alpha("Text", 50), db::alpha("MJ", 5), db::amount("Mnozstvi"),
         db::amount("CenaBez"),
         db::amount("CelkemBez"), db::amount("Sleva"), db::amount("ProcDph")},
        {}});
}

std::optional<db::FieldDef> TdmUpdate::typ_pole(const QString &agenda, const QString &table, const QString &field)
{
    const QString folder = io::resolvePath(io::joinPath(globals().DirDataRoot, globals().AktivniFirma, agenda));
    // Checked before Slozka is created on the folder, so a question about a missing agenda ends
    // here with no definition.
    if (!db::Database::existsIn(folder))
        return std::nullopt;
    return upgrade::Slozka(folder).pole(table, field);
}

void TdmUpdate::proved_skript(const QString &script, const QString &agenda)
{
    try {
        // Read before the folder is created, so a missing or misnamed script leaves no empty
        // folder behind.
        const Skripty skripty = nactiSkripty({script});
        upgrade::Slozka slozka(vytvorSlozku(io::resolvePath(io::joinPath(globals().DirAktivniFirma, agenda))));
        db::Transaction t(slozka.db());
        provedSkripty(slozka, skripty);
        slozka.krok(QStringLiteral("Potvrzení změn skriptů"), [&] { t.commit(); });
    } catch (const ChybaKroku &e) {
        // Callers need to catch just one type: db::Error passes through as it is and step errors
        // are converted to it.
        throw db::Error(e.message());
    }
}

TdmUpdate &dmUpdate()
{
    // The class has no data members; what lasts between calls is in globals() and Data.ini.
    static TdmUpdate instance;
    return instance;
}

} // namespace framework
