/*
 * Brings the open company's data up to AktualniVerze one version at a time. aktualizuj reads the
 * reached version from Data.ini, lets presun_setup tidy the old Firma folder, takes a zip through
 * zalohuj and then runs provedKrok until the data are current, recording the version after each
 * step. Early steps are code from kroky.h, later ones are SQL scripts that provedSkripty runs in
 * one transaction. The company and its folders come from globals(), which must be set before any
 * of this is called. Step errors travel as exceptions and are turned into messages and a result in
 * aktualizuj.
 */
#include "framework/upgrade/update.h"

#include "framework/base/globals.h"
#include "framework/ui/messages.h"
#include "framework/tables/definice.h"
#include "framework/upgrade/kroky.h"
#include "framework/upgrade/skript.h"
#include "platform/io/paths.h"
#include "platform/ui/modal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace framework {

using upgrade::ChybaKroku;

namespace {

// verze reads this entry and aktualizuj writes it; both must use the same section and key, or
// finished steps would run again.
const QString kSekce = QStringLiteral("Update");
const QString kKlic = QStringLiteral("VerzeDatBDE");

// Hides the wait window however the work ends.
struct Cekani {
    explicit Cekani(const QString &text) { cekej(text); }
    ~Cekani() { necekej(); }
};

upgrade::Firma firma()
{
    // Read anew for each step, so nothing is kept from a company opened earlier.
    const Globals &g = globals();
    return {g.DirAktivniFirma, g.AktivniFirma};
}

// A script name resolves only to a file directly in the templates folder.
QString cestaSkriptu(const QString &script)
{
    // A dot, slash or backslash fails the pattern, so a name can't carry a path or its own
    // extension.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!name.match(script).hasMatch())
        throw ChybaKroku(QStringLiteral("Neplatný název skriptu: %1").arg(script));
    // Canonical paths have links resolved, so a link in the templates folder that leads elsewhere
    // compares unequal below. The result is empty when the folder doesn't exist, which is why
    // emptiness is tested as well.
    const QString sablony = QFileInfo(globals().DirSablony).canonicalFilePath();
    const QString path = io::resolvePath(io::joinPath(globals().DirSablony, script + QStringLiteral(".sql")));
    const QFileInfo fi(path);
    if (sablony.isEmpty() || !fi.isFile() || fi.canonicalPath() != sablony)
        throw ChybaKroku(QStringLiteral("Skript %1 nebyl ve složce šablon nalezen").arg(script + QStringLiteral(".sql")));
    return fi.canonicalFilePath();
}

QString nactiSkript(const QString &script)
{
    QFile f(cestaSkriptu(script));
    if (!f.open(QIODevice::ReadOnly))
        throw ChybaKroku(QStringLiteral("Skript %1 nelze přečíst").arg(script + QStringLiteral(".sql")));
    return QString::fromUtf8(f.readAll());
}

void provedSkripty(const QStringList &scripts, const QString &folder)
{
    // Every script is read before anything runs, so a missing one changes nothing.
    QList<QPair<QString, QStringList>> loaded;
    for (const QString &s : scripts)
        loaded.append({s, upgrade::rozdelPrikazy(nactiSkript(s))});
    // mkpath also succeeds when the folder is already there, so false means a real failure.
    if (!QDir().mkpath(folder))
        throw ChybaKroku(QStringLiteral("Složku %1 nelze vytvořit").arg(folder));
    upgrade::Slozka slozka(folder);
    // One transaction spans all the scripts of the call. An exception from any statement leaves
    // the loops before the commit is reached.
    db::Transaction t(slozka.db());
    for (const auto &[script, statements] : loaded) {
        for (const QString &sql : statements) {
            try {
                upgrade::provedPrikaz(slozka, sql);
            } catch (const ChybaKroku &e) {
                // The statement's own error doesn't say which script it came from, so the name is
                // added here. A db::Error isn't caught and passes on unchanged.
                throw ChybaKroku(QStringLiteral("Skript %1: %2").arg(script, e.message()));
            }
        }
    }
    slozka.krok(QStringLiteral("Potvrzení změn skriptů"), [&] { t.commit(); });
}

// Step n takes the data from version n to n + 1, so with AktualniVerze at 5 the steps are 0 to 4.
// Steps 2 to 4 run their scripts in the payroll folder.
void provedKrok(int krok)
{
    const upgrade::Firma f = firma();
    switch (krok) {
    case 0:
        upgrade::krok0(f);
        break;
    case 1:
        upgrade::krok1(f);
        break;
    default:
        provedSkripty(upgrade::skriptyKroku(krok), f.mzdy());
        break;
    }
}

} // namespace

void TdmUpdate::presun_setup()
{
    const QString company = globals().DirAktivniFirma;
    // Without a Firma folder there is nothing to move, so later openings end here.
    const QString stara = io::resolvePath(io::joinPath(company, QStringLiteral("Firma")));
    if (!QFileInfo(stara).isDir())
        return;
    if (db::Database::existsIn(stara)) {
        db::Database src(stara);
        if (src.tableExists(QStringLiteral("Setup"))) {
            const QString ucet = io::resolvePath(io::joinPath(company, QStringLiteral("Ucet")));
            if (!QDir().mkpath(ucet))
                throw db::Error(QStringLiteral("Složku %1 nelze vytvořit.").arg(ucet));
            db::Database dst(ucet);
            if (dst.tableExists(QStringLiteral("Setup"))) {
                // Both exist: the ledger's copy is the live one; the old one stays where it is.
                qWarning("Setup exists in both %s and %s; the old one is kept", qPrintable(stara), qPrintable(ucet));
                // Leaves at once, so Verze and the Firma folder stay as well.
                return;
            }
            src.copyTable(QStringLiteral("Setup"), dst);
            // The row counts must agree before the source is dropped below, because from then on
            // the copy in Ucet is the only one.
            if (dst.rowCount(QStringLiteral("Setup")) != src.rowCount(QStringLiteral("Setup")))
                throw db::Error(QStringLiteral("Přesun tabulky Setup do složky Ucet se nezdařil."));
            src.dropTable(QStringLiteral("Setup"));
        }
        src.dropTable(QStringLiteral("Verze"));
        // Any other table left in the database keeps the whole folder. Past this block src is
        // closed, which matters because Windows won't delete a file that is still open.
        if (!src.tables().isEmpty())
            return;
    }
    // Only engine files may remain; anything else keeps the folder.
    const auto rest = QDir(stara).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // Cuts the last suffix off the engine's file name and puts the dot back, so its side files
    // match too, while a longer name that merely begins with the same letters doesn't.
    const QString engine = QFileInfo(db::Database::fileName()).completeBaseName() + QLatin1Char('.');
    for (const QFileInfo &fi : rest)
        if (!fi.isFile() || !fi.fileName().startsWith(engine, Qt::CaseInsensitive))
            return;
    QDir(stara).removeRecursively();
}

int TdmUpdate::verze()
{
    // With no entry the answer is 0, and such a company goes through every step.
    return cti_ini_cislo(globals().DataIni, kSekce, kKlic, 0);
}

VysledekAktualizace TdmUpdate::aktualizuj()
{
    if (globals().DirAktivniFirma.isEmpty()) {
        qWarning("aktualizuj: no company is open");
        return VysledekAktualizace::Aktualni;
    }
    int verze = TdmUpdate::verze();
    // Tested before anything is touched, so data of a newer program are left as they are.
    if (verze > AktualniVerze) {
        ui::error(QStringLiteral("Data již byla převedena novější verzí programu. Ukončuji práci."));
        return VysledekAktualizace::UkoncitProgram;
    }
    try {
        // Stands before the test for the current version, so it also runs for a company that needs
        // no step.
        presun_setup();
    } catch (const db::Error &e) {
        qWarning("moving Setup: %s", qPrintable(e.detail()));
        ui::error(e.message());
        return VysledekAktualizace::Selhala;
    }
    if (verze == AktualniVerze)
        return VysledekAktualizace::Aktualni;
    // The steps begin at 0, so a negative number has no way forward.
    if (verze < 0) {
        ui::error(QStringLiteral("Chybí implementace pro převod z verze %1!").arg(verze));
        return VysledekAktualizace::Selhala;
    }

    // A copy of the company as it was, before the first change.
    const io::Result<QString> zaloha = zalohuj();
    if (!zaloha) {
        ui::error(QStringLiteral("Data nelze aktualizovat, protože se nepodařilo vytvořit zálohu firmy.\n")
                  + zaloha.error());
        return VysledekAktualizace::Selhala;
    }

    // The wait window of zalohuj is closed by now, so the two don't overlap. This one closes on
    // every return below.
    Cekani cekani(QStringLiteral("Aktualizuji data..."));
    while (verze < AktualniVerze) {
        try {
            provedKrok(verze);
        } catch (const ChybaKroku &e) {
            // The log gets the technical detail and the user gets the message. ChybaKroku has its
            // own handler because its text comes from message().
            qWarning("upgrade step %d failed: %s", verze, qPrintable(e.message()));
            ui::error(QStringLiteral("Aktualizace dat na verzi %1 se nezdařila.\n%2\n"
                                     "Data zůstala beze změny a převod proběhne znovu při příštím otevření firmy.")
                          .arg(verze + 1)
                          .arg(e.message()));
            return VysledekAktualizace::Selhala;
        } catch (const db::Error &e) {
            qWarning("upgrade step %d failed: %s", verze, qPrintable(e.detail()));
            ui::error(QStringLiteral("Aktualizace dat na verzi %1 se nezdařila.\n%2\n"
                                     "Data zůstala beze změny a převod proběhne znovu při příštím otevření firmy.")
                          .arg(verze + 1)
                          .arg(e.message()));
            return VysledekAktualizace::Selhala;
        }
        ++verze;
        // Written after each step, not once at the end: if step 3 fails, Data.ini holds 3 and the
        // next opening continues there. If the program stops between a step's commit and this
        // line, the step runs again, which is why steps must skip changes already made.
        zapis_ini_cislo(globals().DataIni, kSekce, kKlic, verze);
    }
    return VysledekAktualizace::Aktualni;
}

io::Result<QString> TdmUpdate::zalohuj()
{
    const Globals &g = globals();
    if (g.backup_root.isEmpty() || g.AktivniFirma.isEmpty())
        return io::Result<QString>::failure(QStringLiteral("Složka pro zálohy nebo firma není nastavena."));
    Cekani cekani(QStringLiteral("Zálohuji data..."));
    const QString folder = io::joinPath(g.DirDataRoot, g.AktivniFirma);
    QString zip;
    // A number already taken would overwrite an earlier backup.
    do {
        // bounded leaves out its upper limit, so the number is 0 to 9999998 and the file is named
        // like "Firma24#123.zip".
        const quint32 n = QRandomGenerator::global()->bounded(9999999u);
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
    if (database.tableExists(QStringLiteral("fnespol")))
        return;
    database.createTable(db::TableDef{
        QStringLiteral("fnespol"),
        pole("Pocitadlo:I Text:A50 MJ:A5 Mnozstvi:N CenaBez:N CelkemBez:N Sleva:N ProcDph:N"),
        {}});
}

std::optional<db::FieldDef> TdmUpdate::typ_pole(const QString &agenda, const QString &table, const QString &field)
{
    const QString folder = io::resolvePath(io::joinPath(globals().DirDataRoot, globals().AktivniFirma, agenda));
    // An agenda without a database gives the same empty answer as a missing field, and no folder
    // is opened for it.
    if (!db::Database::existsIn(folder))
        return std::nullopt;
    return upgrade::Slozka(folder).pole(table, field);
}

void TdmUpdate::proved_skript(const QString &script, const QString &agenda)
{
    try {
        // Callers are promised db::Error, so ChybaKroku is translated below. The script runs
        // through provedSkripty just like those of the upgrade steps.
        provedSkripty({script}, io::resolvePath(io::joinPath(globals().DirAktivniFirma, agenda)));
    } catch (const ChybaKroku &e) {
        throw db::Error(e.message());
    }
}

TdmUpdate &dmUpdate()
{
    static TdmUpdate instance;
    return instance;
}

} // namespace framework
