/*
 * Joins several companies into one summary company. overKonsolidaci() vets the list and the
 * target, then konsoliduj() copies the first company into a temporary folder beside the target and
 * appends chosen tables of the others to that copy. The target itself changes only at the end, by
 * two renames: the old summary is put aside and the new one takes its name. A record file written
 * before the renames lets the next run finish or undo a swap that was cut short, and lock files
 * tell a live run from a dead one.
 */
#include "service/consolidation/consolidation.h"

#include "framework/base/files.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/setup.h"
#include "payroll/tables/employee_card.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"
#include "platform/io/paths.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <optional>


namespace service {

namespace {

// Schema name under which PripojenaVetev attaches the branch; the SQL in pripoj() and
// sehrajPersonalistiku() refers to the branch's tables by it.
const QString kVetev = QStringLiteral("vetev");

// The payroll filings and registrations of the summary company itself survive a new run.
const QStringList &prezivajiciTabulky()
{
    // Used by vratPrezivajici() in two ways: as table names, compared without regard to case, and
    // as the base of file masks such as Podani.*.
    static const QStringList t{QStringLiteral("Podani"), QStringLiteral("Pomery"), QStringLiteral("Souhrny"),
                               QStringLiteral("PEldp"), QStringLiteral("PDeti"), QStringLiteral("PVyzivuje"),
                               QStringLiteral("Atributy2"), QStringLiteral("Pod_zam"), QStringLiteral("RegZec")};
    return t;
}

// Gives paths a form in which they can be compared as text. canonicalFilePath() is empty for a
// path that does not exist, hence the detour through the parent: if /data is a link to /srv, a
// SUMA26 not made yet becomes /srv/SUMA26. When the parent is missing too, the cleaned absolute
// path has to do.
QString kanonicka(const QString &cesta)
{
    const QFileInfo fi(io::resolvePath(cesta));
    if (fi.exists())
        return fi.canonicalFilePath();
    // A summary not made yet: its parent's real path and its own name.
    const QString rodic = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return QDir::cleanPath((rodic.isEmpty() ? fi.absolutePath() : rodic) + QLatin1Char('/') + fi.fileName());
}

// True for the folder itself and anything below it; both paths must already be canonical. The
// slash added before the comparison matters: without it /data/FIRMA24 would count as lying inside
// /data/FIRMA.
bool uvnitr(const QString &cesta, const QString &slozka)
{
    return cesta == slozka || cesta.startsWith(slozka.endsWith(QLatin1Char('/')) ? slozka : slozka + QLatin1Char('/'));
}

QString slozkaAgendy(const QString &firma, const QString &agenda)
{
    return io::resolvePath(io::joinPath(firma, agenda));
}

// A database of a folder only when it is there: a branch is never written, not even created.
std::optional<db::Database> otevriExistujici(const QString &slozka)
{
    if (!db::Database::existsIn(slozka))
        return std::nullopt;
    return db::Database(slozka);
}

// Quotes a name for use as an SQL identifier, so spaces or reserved words in it do no harm. A
// quote inside the name is doubled: a"b becomes "a""b".
QString nazevSloupce(const QString &n)
{
    return QLatin1Char('"') + QString(n).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The branch's columns less the ones never carried; the summary must hold each of them.
QStringList sloupceKPrenosu(const db::TableDef &vetev, const db::TableDef &sumar, const QStringList &vynechat,
                            const QStringList &jen = {})
{
    QStringList out;
    for (const db::FieldDef &f : vetev.fields) {
        if (vynechat.contains(f.name, Qt::CaseInsensitive))
            continue;
        // An empty list sets no limit, so callers that pass none carry over every column not
        // excluded above.
        if (!jen.isEmpty() && !jen.contains(f.name, Qt::CaseInsensitive))
            continue;
        // Checked only for columns that are to be carried, so an excluded column may be missing
        // from the summary. For the others an error stops the run, as skipping the column would
        // lose the branch's data silently.
        if (!sumar.field(f.name))
            throw db::Error(QStringLiteral("Tabulka %1 výsledné firmy nemá sloupec %2.").arg(sumar.name, f.name));
        out << f.name;
    }
    return out;
}

// Appends every row of the branch's table in its order, in one transaction. Values go over as
// stored, so an empty value stays empty.
void pripoj(db::Database &sumar, const QString &tabulka, const QStringList &sloupce, const QString &podminka = {})
{
    // Both lists are built in the same order and named in the statement, so the two tables may
    // have their columns in a different order.
    QStringList cile;
    QStringList zdroje;
    for (const QString &s : sloupce) {
        cile << nazevSloupce(s);
        zdroje << QStringLiteral("v.") + nazevSloupce(s);
    }
    db::Transaction t(sumar);
    // For the columns Cislo and Id of Karty this gives INSERT INTO "Karty" ("Cislo","Id") SELECT
    // v."Cislo",v."Id" FROM vetev."Karty" v, then the condition and the ordering. A condition must
    // therefore refer to the branch's row as v and bring its own WHERE.
    sumar.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4.%1 v %5 ORDER BY v.rowid")
                   .arg(nazevSloupce(db::Database::tableName(tabulka)), cile.join(QLatin1Char(',')),
                        zdroje.join(QLatin1Char(',')), kVetev, podminka));
    sumar.touch(tabulka);
    t.commit();
}

// The branch's folder attached to the summary's database for the length of one step.
class PripojenaVetev {
public:
    PripojenaVetev(db::Database &sumar, const QString &slozka) : m_db(sumar) { m_db.attach(kVetev, slozka); }
    ~PripojenaVetev()
    {
        // A destructor must not let an exception out, as that would end the program, so a failed
        // detach is only logged.
        try {
            m_db.detach(kVetev);
        } catch (const db::Error &e) {
            qWarning("detach: %s", qPrintable(e.detail()));
        }
    }
    // A copy would detach the same branch a second time.
    PripojenaVetev(const PripojenaVetev &) = delete;
    PripojenaVetev &operator=(const PripojenaVetev &) = delete;

private:
    // The database must outlive this object. The callers declare it first, so it is destroyed
    // after the detach.
    db::Database &m_db;
};

// One table to append: the subfolder of the company that holds it, its name and the column filters
// for sloupceKPrenosu().
struct Krok {
    QString agenda;
    QString tabulka;
    QStringList vynechat;
    QStringList jen; // when set: only these columns
};

// Appends one table of a branch to the same table of the summary. A branch without the database or
// the table has nothing to give and is passed over, but a summary without them is an error,
// because the branch's rows would have nowhere to go.
void pripojTabulku(const QString &vetevFirma, const QString &sumarFirma, const Krok &k)
{
    const QString zdroj = slozkaAgendy(vetevFirma, k.agenda);
    auto vetev = otevriExistujici(zdroj);
    if (!vetev || !vetev->tableExists(k.tabulka))
        return;
    auto sumar = otevriExistujici(slozkaAgendy(sumarFirma, k.agenda));
    if (!sumar || !sumar->tableExists(k.tabulka))
        throw db::Error(QStringLiteral("Výsledná firma nemá tabulku %1.").arg(k.tabulka));
    const QStringList sloupce = sloupceKPrenosu(vetev->tableDef(k.tabulka), sumar->tableDef(k.tabulka), k.vynechat, k.jen);
    PripojenaVetev p(*sumar, zdroj);
    pripoj(*sumar, k.tabulka, sloupce);
}

// Appends the monthly tables of one kind; the function passed in turns a month from 1 to 12 into
// the table name. Months the branch lacks are skipped.
void sehrajMesice(const QString &vetevFirma, const QString &sumarFirma, QString (*nazev)(int))
{
    const QString zdroj = slozkaAgendy(vetevFirma, QStringLiteral("Mzdy"));
    auto vetev = otevriExistujici(zdroj);
    if (!vetev)
        return;
    db::Database sumar(slozkaAgendy(sumarFirma, QStringLiteral("Mzdy")));
    for (int m = 1; m <= 12; ++m) {
        const QString t = nazev(m);
        if (!vetev->tableExists(t))
            continue;
        // A month the first company did not have is taken over as a whole table, so here the
        // column filter does not apply and Pocitadlo comes along.
        if (!sumar.tableExists(t)) {
            vetev->copyTable(t, sumar);
            continue;
        }
        const QStringList sloupce =
            sloupceKPrenosu(vetev->tableDef(t), sumar.tableDef(t), {QStringLiteral("Pocitadlo")});
        // Attached anew for each month and detached at the end of the loop's pass, so the same
        // schema name is free for the next one.
        PripojenaVetev p(sumar, zdroj);
        pripoj(sumar, t, sloupce);
    }
}

void sehrajKartyPracovniku(const QString &vetevFirma, const QString &sumarFirma)
{
    // The card's columns as payroll creates it: those the data upgrade adds stay behind.
    QStringList jen;
    for (const auto &f : payroll::osobniKarty().fields())
        jen << f.name();
    // Both filters apply: a column goes over when the payroll's own definition has it and it is
    // not one of the three named here.
    pripojTabulku(vetevFirma, sumarFirma,
                  {QStringLiteral("Mzdy"), QStringLiteral("Os_karty"),
                   {QStringLiteral("Pocitadlo"), QStringLiteral("Id_rpd_min"), QStringLiteral("klice")}, jen});
}

void sehrajDeti(const QString &vetevFirma, const QString &sumarFirma)
{
    const QString zdroj = slozkaAgendy(vetevFirma, QStringLiteral("Mzdy"));
    auto vetev = otevriExistujici(zdroj);
    if (!vetev || !vetev->tableExists(QStringLiteral("Deti")))
        return;
    db::Database sumar(slozkaAgendy(sumarFirma, QStringLiteral("Mzdy")));
    const db::TableDef dv = vetev->tableDef(QStringLiteral("Deti"));
    const db::TableDef ds = sumar.tableDef(QStringLiteral("Deti"));
    // A listed column that the branch has and the summary lacks stops the run in
    // sloupceKPrenosu(). That is why Rodne_cislo is not in the fixed list but joins it below under
    // a condition.
    QStringList jen{QStringLiteral("Cislo_pracovnika"), QStringLiteral("Prijmeni"), QStringLiteral("Jmeno"),
                    QStringLiteral("Bydliste"), QStringLiteral("Poradi"), QStringLiteral("Datum_narozeni"),
                    QStringLiteral("Odpocitatelna_dan"), QStringLiteral("rc")};
    // The older birth-number column goes over only where both tables still have it.
    if (dv.field(QStringLiteral("Rodne_cislo")) && ds.field(QStringLiteral("Rodne_cislo")))
        jen << QStringLiteral("Rodne_cislo");
    const QStringList sloupce = sloupceKPrenosu(dv, ds, {}, jen);
    PripojenaVetev p(sumar, zdroj);
    pripoj(sumar, QStringLiteral("Deti"), sloupce);
}

// Appends the attributes of employees, one row for each number and identifier. Rows the summary
// already has are not overwritten; they are added to the list as number/identifier for the report
// to the user, and the list goes on growing from branch to branch.
void sehrajPersonalistiku(const QString &vetevFirma, const QString &sumarFirma, QStringList &vynechane)
{
    const QString zdroj = slozkaAgendy(vetevFirma, QStringLiteral("Mzdy"));
    auto vetev = otevriExistujici(zdroj);
    if (!vetev || !vetev->tableExists(QStringLiteral("Karty")))
        return;
    db::Database sumar(slozkaAgendy(sumarFirma, QStringLiteral("Mzdy")));
    const QStringList sloupce = sloupceKPrenosu(vetev->tableDef(QStringLiteral("Karty")), sumar.tableDef(QStringLiteral("Karty")),
                                                {}, {QStringLiteral("Cislo"), QStringLiteral("Id"), QStringLiteral("Hodnota")});
    PripojenaVetev p(sumar, zdroj);
    // An attribute the summary already holds for that employee number stays as it is.
    const QString existuje = QStringLiteral("EXISTS (SELECT 1 FROM Karty k WHERE k.cislo = v.cislo AND UPPER(k.id) = UPPER(v.id))");
    // The skipped rows have to be read before the insert. Afterwards the rows just added would
    // satisfy the same condition and be reported as skipped. If the summary holds attribute A1 of
    // employee 12 and the branch has 12 with a1, the list gets 12/a1.
    for (const db::Record &r : sumar.select(QStringLiteral("SELECT v.cislo, v.id FROM %1.Karty v WHERE %2 ORDER BY v.rowid")
                                                .arg(kVetev, existuje)))
        vynechane << r.value(0).toString() + QLatin1Char('/') + r.value(1).toString();
    pripoj(sumar, QStringLiteral("Karty"), sloupce, QStringLiteral("WHERE NOT ") + existuje);
}

// Appends the branch's ispv_ind.ini to that of the summary; a branch without the file changes
// nothing. When the summary's text does not end with a newline, one is added in the style the text
// already uses, or the last line of one file would run into the first line of the next.
void sehrajIspv(const QString &vetevFirma, const QString &sumarFirma)
{
    const QString zdroj = io::resolvePath(io::joinPath(vetevFirma, QStringLiteral("Mzdy/ispv_ind.ini")));
    QFile v(zdroj);
    if (!v.exists())
        return;
    if (!v.open(QIODevice::ReadOnly))
        throw db::Error(QStringLiteral("Soubor %1 nelze přečíst.").arg(QDir::toNativeSeparators(zdroj)));
    const QString cil = io::resolvePath(io::joinPath(sumarFirma, QStringLiteral("Mzdy/ispv_ind.ini")));
    QByteArray obsah;
    QFile s(cil);
    if (s.exists()) {
        if (!s.open(QIODevice::ReadOnly))
            throw db::Error(QStringLiteral("Soubor %1 nelze přečíst.").arg(QDir::toNativeSeparators(cil)));
        obsah = s.readAll();
        s.close();
    }
    // Joined as plain lines: sections of equal names stay apart.
    if (!obsah.isEmpty() && !obsah.endsWith('\n'))
        obsah += obsah.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    obsah += v.readAll();
    // The summary may not have the Mzdy folder yet if the first company had none.
    QDir().mkpath(QFileInfo(cil).absolutePath());
    QFile w(cil);
    // The number of bytes written is compared as well, so a write that stops short is reported as
    // a failure.
    if (!w.open(QIODevice::WriteOnly | QIODevice::Truncate) || w.write(obsah) != obsah.size())
        throw db::Error(QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(cil)));
}

// The company folder copied file by file; each database as a consistent snapshot without the
// engine's side files, links left out.
void kopirujFirmu(const QString &zdroj, const QString &cil)
{
    QDirIterator it(zdroj, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir z(zdroj);
    while (it.hasNext()) {
        it.next();
        const QFileInfo f = it.fileInfo();
        // Asked before isDir(), which is also true for a link to a folder.
        if (f.isSymLink())
            continue;
        const QString kam = QDir(cil).filePath(z.relativeFilePath(f.filePath()));
        if (f.isDir()) {
            if (!QDir().mkpath(kam))
                throw db::Error(QStringLiteral("Složku %1 nelze vytvořit.").arg(QDir::toNativeSeparators(kam)));
            continue;
        }
        // Makes the parent folder in case the iterator gives the file first; mkpath() succeeds
        // when the folder is already there.
        QDir().mkpath(QFileInfo(kam).absolutePath());
        if (db::Database::isSideFile(f.fileName()))
            continue;
        // The name is matched in any case, but the snapshot is written under the engine's own
        // spelling.
        if (f.fileName().compare(db::Database::fileName(), Qt::CaseInsensitive) == 0) {
            db::Database(f.absolutePath()).snapshotTo(QFileInfo(kam).absolutePath() + QLatin1Char('/') + db::Database::fileName());
            continue;
        }
        if (!QFile::copy(f.filePath(), kam))
            throw db::Error(QStringLiteral("Soubor %1 nelze zkopírovat.").arg(QDir::toNativeSeparators(f.filePath())));
    }
}

// Brings over from the old summary what must outlast a new run: the listed payroll tables, files
// named after them and Data.ini. The old summary is only a source here.
void vratPrezivajici(const QString &stara, const QString &nova)
{
    const QString mzdyStare = slozkaAgendy(stara, QStringLiteral("Mzdy"));
    const QString mzdyNove = slozkaAgendy(nova, QStringLiteral("Mzdy"));
    if (auto zdroj = otevriExistujici(mzdyStare)) {
        QDir().mkpath(mzdyNove);
        db::Database cil(mzdyNove);
        for (const QString &t : zdroj->tables())
            if (prezivajiciTabulky().contains(t, Qt::CaseInsensitive))
                zdroj->copyTable(t, cil);
    }
    // Files of those names that are not tables (index files of an older tree) go over as well.
    QStringList masky;
    for (const QString &t : prezivajiciTabulky())
        masky << t + QStringLiteral(".*");
    for (const QFileInfo &f : QDir(mzdyStare).entryInfoList(masky, QDir::Files | QDir::Hidden)) {
        const QString kam = QDir(mzdyNove).filePath(f.fileName());
        // QFile::copy() does not overwrite, so the file that came from the first company has to go
        // first.
        QFile::remove(kam);
        if (!QFile::copy(f.filePath(), kam))
            throw db::Error(QStringLiteral("Soubor %1 nelze zkopírovat.").arg(QDir::toNativeSeparators(f.filePath())));
    }
    const QString dataIni = io::resolvePath(io::joinPath(stara, QStringLiteral("Data.ini")));
    if (QFileInfo(dataIni).isFile()) {
        const QString kam = io::resolvePath(io::joinPath(nova, QStringLiteral("Data.ini")));
        QFile::remove(kam);
        if (!QFile::copy(dataIni, kam))
            throw db::Error(QStringLiteral("Soubor %1 nelze zkopírovat.").arg(QDir::toNativeSeparators(dataIni)));
    }
}

} // namespace

// Brings a typed path to one form: blanks around it and trailing slashes go, so /data/SUMA26//
// becomes /data/SUMA26. The last remaining character is kept, or the root / would turn into an
// empty path.
QString normalizujSlozku(const QString &cesta)
{
    QString c = io::mapWindowsPath(cesta.trimmed());
    while (c.size() > 1 && (c.endsWith(QLatin1Char('/')) || c.endsWith(QLatin1Char('\\'))))
        c.chop(1);
    return c;
}

// Checks the input without changing anything on disk. Blank lines in the list are ignored, but at
// least one company must remain and each must be a folder with company data. The summary must be
// an absolute path, clear of the companies and of the folders named below. The first problem found
// is returned.
io::Status overKonsolidaci(const ZadaniKonsolidace &zadani)
{
    QStringList firmy;
    for (const QString &radek : zadani.firmy)
        if (!radek.trimmed().isEmpty())
            firmy << normalizujSlozku(radek);
    if (firmy.isEmpty())
        return io::Status::failure(QStringLiteral("Seznam konsolidovaných firem je prázdný."));
    QStringList kanonicke;
    for (const QString &f : firmy) {
        const QString skutecna = io::resolvePath(f);
        if (!QFileInfo(skutecna).isDir() || !ledger::maFiremniData(skutecna))
            return io::Status::failure(QStringLiteral("Složka ") + f + QStringLiteral(" neobsahuje firmu."));
        kanonicke << kanonicka(skutecna);
    }
    const QString chyba = QStringLiteral("Výsledná firma nesmí být totožná s konsolidovanou firmou ani ji obsahovat.");
    const QString sumarText = normalizujSlozku(zadani.sumar);
    if (sumarText.isEmpty() || !QDir::isAbsolutePath(sumarText))
        return io::Status::failure(chyba);
    const QString sumar = kanonicka(sumarText);
    // The whole summary folder is renamed aside during the swap, which must not happen to a root,
    // the home folder or the data root with its companies.
    if (QDir(sumar).isRoot() || sumar == QDir::rootPath() || sumar == QDir::homePath()
        || (!zadani.dataRoot.isEmpty() && sumar == kanonicka(normalizujSlozku(zadani.dataRoot))))
        return io::Status::failure(chyba);
    // Checked in both directions: with a company in /data/A, neither /data nor /data/A/SUMA can be
    // the summary. The first would be put aside together with the company, the second would have
    // the result inside its own source.
    for (const QString &f : kanonicke)
        if (uvnitr(sumar, f) || uvnitr(f, sumar))
            return io::Status::failure(chyba);
    return {};
}

// Empty when there was no old summary, or when it went to the trash without a place worth naming.
QStringList textOdlozeni(const VysledekKonsolidace &v)
{
    QStringList t;
    if (!v.zaloha.isEmpty())
        t << QStringLiteral("Předchozí výsledná firma zůstala ve složce ") + v.zaloha + QStringLiteral(".");
    if (!v.jinyKos.isEmpty())
        t << QStringLiteral("Předchozí výsledná firma je v koši svého disku, ne v koši domovské složky: ") + v.jinyKos
                 + QStringLiteral(".");
    return t;
}

QString textVynechanych(const QStringList &vynechane)
{
    return vynechane.isEmpty() ? QString() : QStringLiteral("Vynechané osobní údaje: ") + vynechane.join(QStringLiteral(", "));
}

namespace {

// A run holds this in its new folder until the swap; a folder whose holder is gone is left over.
QString zamekBehu(const QString &slozka)
{
    return QDir(slozka).filePath(QStringLiteral(".konsolidace.lock"));
}

// Written when the new summary is complete, before the first rename, removed after the second:
// the new folder's path and the old summary's dated name, a line each.
QString zaznamVymeny(const QFileInfo &sumarInfo)
{
    // For /data/SUMA26 this is /data/.SUMA26.vymena. It lies beside the summary, so it stays put
    // while the folders are renamed.
    return QDir(sumarInfo.absolutePath()).filePath(QStringLiteral(".") + sumarInfo.fileName() + QStringLiteral(".vymena"));
}

bool zapisZaznamVymeny(const QFileInfo &sumarInfo, const QString &nova, const QString &odlozena)
{
    // QSaveFile puts the file in place only at commit(), so a run killed while writing leaves no
    // half-written record under this name. With no old summary the second line is empty, and
    // dokonciVymenu() reads it back as such.
    QSaveFile f(zaznamVymeny(sumarInfo));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write((nova + QLatin1Char('\n') + odlozena + QLatin1Char('\n')).toUtf8());
    return f.commit();
}

void pridej(QString &seznam, const QString &polozka)
{
    // Two entries can meet in one result: the old summary of a dead run, handled by
    // dokonciVymenu(), and that of the present run.
    seznam = seznam.isEmpty() ? polozka : seznam + QStringLiteral(", ") + polozka;
}

// The old summary to the trash; where there is none it stays as the dated copy, named in
// `zaloha`; a trash of another file system is named in `jinyKos`.
void odlozDoKose(const QString &odlozena, VysledekKonsolidace &v)
{
    // An empty path means that there was no earlier summary to put away.
    if (odlozena.isEmpty() || !QFileInfo(odlozena).isDir())
        return;
    QString kos;
    if (!framework::smaz_do_kose(odlozena, &kos))
        pridej(v.zaloha, odlozena);
    else if (!kos.isEmpty())
        pridej(v.jinyKos, kos);
}

// A run killed between its two renames left the summary's name empty: the new summary takes
// it when it is there (the old one was already put aside), else the old one goes back. One
// killed after the swap, before the old summary was in the trash, left it beside: it goes now.
void dokonciVymenu(const QFileInfo &sumarInfo, VysledekKonsolidace &v)
{
    QFile f(zaznamVymeny(sumarInfo));
    // No record means that no swap was cut short.
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QStringList radky = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    f.close();
    const QString sumar = sumarInfo.absoluteFilePath();
    const QString nova = radky.value(0), odlozena = radky.value(1);
    const QString rodic = sumarInfo.absolutePath() + QLatin1Char('/');
    // Only folders beside the summary that its own runs name.
    const auto vedle = [&](const QString &c) {
        // Accepts only a direct child of the summary's parent. For /data/SUMA26 the path
        // /data/.SUMA26.novy-abc passes, while /data/x/y and /srv/z do not.
        return !c.isEmpty() && c.startsWith(rodic) && !c.mid(rodic.size()).contains(QLatin1Char('/'));
    };
    // The paths below are renamed and moved to the trash, so a record that names anything else is
    // dropped without being acted on.
    if (!vedle(nova) || (!odlozena.isEmpty() && !vedle(odlozena))) {
        qWarning().noquote() << "swap record ignored:" << f.fileName();
        QFile::remove(f.fileName());
        return;
    }
    // The summary in place and the new folder gone mean that both renames were done and only the
    // old summary is left to put away. If both exist, the run ended before its first rename: the
    // old summary stays, and zametNedokoncene() clears the new folder later.
    bool hotovo = QFileInfo::exists(sumar) && !QFileInfo::exists(nova);
    if (!QFileInfo::exists(sumar)) {
        if (QFileInfo(nova).isDir()) {
            // The dead run's lock file would otherwise move into the summary together with the
            // folder.
            QFile::remove(zamekBehu(nova));
            hotovo = QDir().rename(nova, sumar);
        } else if (!odlozena.isEmpty() && QFileInfo(odlozena).isDir()) {
            // Here hotovo stays false, because the old folder is the summary again and must not go
            // to the trash.
            QDir().rename(odlozena, sumar);
        }
        if (!QFileInfo::exists(sumar)) {
            qWarning().noquote() << "the summary" << sumar << "could not be put back";
            return; // the record stays for the next run
        }
    }
    if (hotovo)
        odlozDoKose(odlozena, v);
    QFile::remove(f.fileName());
}

// New summaries of runs that died before their swap.
void zametNedokoncene(const QFileInfo &sumarInfo)
{
    const QDir rodic(sumarInfo.absolutePath());
    // The pattern must agree with the name konsoliduj() gives its temporary folder, or leftovers
    // would not be found.
    const QStringList vzor{QStringLiteral(".") + sumarInfo.fileName() + QStringLiteral(".novy-*")};
    for (const QString &n : rodic.entryList(vzor, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString slozka = rodic.filePath(n);
        QLockFile zamek(zamekBehu(slozka));
        zamek.setStaleLockTime(0); // only a holder that is no longer running makes it stale
        // A lock that cannot be taken belongs to a run that is still going, so its folder is left
        // alone.
        if (!zamek.tryLock(0))
            continue;
        // Released before the folder that holds the lock file is deleted.
        zamek.unlock();
        QDir(slozka).removeRecursively();
    }
}

} // namespace

// Runs the whole consolidation and returns either the result or the reason it stopped; db::Error
// from the steps is turned into a failure here. Both callbacks are optional: postup receives texts
// for the user, and predKrokem is asked before each step and can stop the run by returning a
// failure.
io::Result<VysledekKonsolidace> konsoliduj(const ZadaniKonsolidace &zadani, const PrubehKonsolidace &prubeh)
{
    using R = io::Result<VysledekKonsolidace>;
    if (const io::Status s = overKonsolidaci(zadani); !s)
        return R::failure(s.error());
    const auto postup = [&](const QString &text) {
        if (prubeh.postup)
            prubeh.postup(text);
    };
    // Blank lines are filtered as in overKonsolidaci(), which has refused a list without
    // companies, so first() below has an element to return.
    QStringList firmy;
    for (const QString &radek : zadani.firmy)
        if (!radek.trimmed().isEmpty())
            firmy << io::resolvePath(normalizujSlozku(radek));
    const QString sumar = io::resolvePath(normalizujSlozku(zadani.sumar));
    const QFileInfo sumarInfo(sumar);
    // A program with a table of the summary open would go on writing into the old summary, put
    // aside under it: the run starts only when none has it open and holds it for the swap.
    const auto otevrena = [](const db::FolderHold &h) {
        return R::failure(QStringLiteral("Složku %1 výsledné firmy má otevřenou %2. Zavřete ho; nic se nezměnilo.")
                              .arg(QDir::toNativeSeparators(h.folder()),
                                   h.program().isEmpty() ? QStringLiteral("jiný program") : QStringLiteral("program ") + h.program()));
    };
    // This hold ends with the if statement. It only catches an open summary before the long
    // copying starts; the hold that covers the swap is taken further down.
    if (sumarInfo.isDir())
        if (const db::FolderHold h(sumar); !h.held())
            return otevrena(h);
    // The lock file, the temporary folder and the swap record all go into this parent folder, so
    // it must exist first.
    if (!QDir().mkpath(sumarInfo.absolutePath()))
        return R::failure(QStringLiteral("Složku %1 nelze vytvořit.").arg(QDir::toNativeSeparators(sumarInfo.absolutePath())));

    // One run per summary: the next one may finish a dead run's swap, never a live one's.
    QLockFile jedenBeh(QDir(sumarInfo.absolutePath()).filePath(QStringLiteral(".") + sumarInfo.fileName()
                                                                 + QStringLiteral(".konsolidace.lock")));
    // With zero the lock does not expire by age, which a long consolidation could otherwise reach
    // while still running.
    jedenBeh.setStaleLockTime(0);
    if (!jedenBeh.tryLock(0))
        return R::failure(QStringLiteral("Výslednou firmu %1 právě sestavuje jiná konsolidace; nic se nezměnilo.")
                              .arg(QDir::toNativeSeparators(sumar)));
    VysledekKonsolidace vysledek;
    dokonciVymenu(sumarInfo, vysledek);
    // A record still present means that the summary could be neither completed nor put back. Going
    // on would write a new record over the only note of where its folders are.
    if (QFileInfo::exists(zaznamVymeny(sumarInfo)))
        return R::failure(QStringLiteral("Předchozí konsolidace nebyla dokončena a výslednou firmu %1 nelze obnovit; nic se nezměnilo.")
                              .arg(QDir::toNativeSeparators(sumar)));
    // Must come after dokonciVymenu(): a finished new summary waiting for its second rename has
    // the same kind of name and would be deleted by the sweep.
    zametNedokoncene(sumarInfo);
    // Removed with its content unless the run gets to the end.
    QTemporaryDir nova(sumarInfo.absolutePath() + QStringLiteral("/.") + sumarInfo.fileName() + QStringLiteral(".novy-XXXXXX"));
    if (!nova.isValid())
        return R::failure(QStringLiteral("Složku pro novou výslednou firmu nelze vytvořit vedle %1.")
                              .arg(QDir::toNativeSeparators(sumar)));
    // A temporary folder is the owner's alone; the summary opens like the companies beside it.
    QFile::setPermissions(nova.path(), QFileInfo(sumarInfo.absolutePath()).permissions());
    // Declared after the temporary folder and so destroyed before it: on an early return the lock
    // is released first and the folder is removed afterwards.
    QLockFile beh(zamekBehu(nova.path()));
    beh.setStaleLockTime(0);
    beh.lock();
    try {
        postup(QStringLiteral("Kopíruji firmu ") + firmy.first() + QStringLiteral(".."));
        kopirujFirmu(firmy.first(), nova.path());
        // Follows the copy of the first company, so that the old summary's files, Data.ini among
        // them, replace those that came with it.
        if (sumarInfo.isDir())
            vratPrezivajici(sumar, nova.path());
        const QString cil = nova.path();
        // Starts at 1, because company 0 is already there as the full copy. With A, B and C
        // listed, B and C are appended in this order; with A alone the loop does nothing.
        for (int i = 1; i < firmy.size(); ++i) {
            const QString &v = firmy[i];
            // Wraps each step alike: report, ask, work. A refusal is thrown as db::Error, so it
            // ends in the handler below like a failed step, and the temporary folder is discarded.
            const auto krok = [&](const QString &nazev, const QString &text, const std::function<void()> &prace) {
                postup(text + v + QStringLiteral(".."));
                if (prubeh.predKrokem)
                    if (const io::Status s = prubeh.predKrokem(nazev, v); !s)
                        throw db::Error(s.error());
                prace();
            };
            const QString mzdy = QStringLiteral("Mzdy");
            const QStringList bezPocitadla{QStringLiteral("Pocitadlo")};
            krok(QStringLiteral("sehraj_ispv"), QStringLiteral("Sehrávám ISPV "), [&] { sehrajIspv(v, cil); });
            krok(QStringLiteral("sehraj_ucetni_zaznamy"), QStringLiteral("Sehrávám účetní záznamy firmy "), [&] {
                pripojTabulku(v, cil, {QStringLiteral("Ucet"), QStringLiteral("Uctovano"),
                                       {QStringLiteral("Pocitadlo"), QStringLiteral("Kontrola")}, {}});
            });
            krok(QStringLiteral("sehraj_osnovu"), QStringLiteral("Sehrávám účetní osnovu firmy "),
                 [&] { pripojTabulku(v, cil, {QStringLiteral("Ucet"), QStringLiteral("Osnova"), bezPocitadla, {}}); });
            krok(QStringLiteral("sehraj_hrube_mzdy"), QStringLiteral("Sehrávám hrubé mzdy firmy "),
                 [&] { sehrajMesice(v, cil, &payroll::hrube); });
            krok(QStringLiteral("sehraj_vyplaty"), QStringLiteral("Sehrávám výplaty firmy "),
                 [&] { sehrajMesice(v, cil, &payroll::listina); });
            krok(QStringLiteral("sehraj_karty_pracovniku"), QStringLiteral("Sehrávám karty pracovníků firmy "),
                 [&] { sehrajKartyPracovniku(v, cil); });
            krok(QStringLiteral("sehraj_deti"), QStringLiteral("Sehrávám děti pracovníků firmy "), [&] { sehrajDeti(v, cil); });
            krok(QStringLiteral("sehraj_him"), QStringLiteral("Sehrávám HIM firmy "), [&] {
                pripojTabulku(v, cil, {QStringLiteral("Inv_maj"), QStringLiteral("Him"),
                                       {QStringLiteral("Pocitadlo"), QStringLiteral("CZ_C")}, {}});
            });
            krok(QStringLiteral("sehraj_nahrady"), QStringLiteral("Sehrávám Náhrady mezd "),
                 [&] { pripojTabulku(v, cil, {mzdy, QStringLiteral("Nahrady"), bezPocitadla, {}}); });
            krok(QStringLiteral("sehraj_personalistiku"), QStringLiteral("Sehrávám Personalistiku "),
                 [&] { sehrajPersonalistiku(v, cil, vysledek.vynechane); });
            krok(QStringLiteral("sehraj_vyzivujici_osoby"), QStringLiteral("Sehrávám vyživující osoby "), [&] {
                pripojTabulku(v, cil, {mzdy, QStringLiteral("Vyzivuje"), {},
                                       {QStringLiteral("ID"), QStringLiteral("CisloPracovnika"), QStringLiteral("Jmeno"),
                                        QStringLiteral("Prijmeni"), QStringLiteral("DatumNarozeni"),
                                        QStringLiteral("RodneCislo"), QStringLiteral("MesiceVyzivovani")}});
            });
        }
        {
            // The summary carries the name and address given in the input, not those copied from
            // the first company. The block closes the database before its folder is renamed.
            db::Database ucet(slozkaAgendy(cil, QStringLiteral("Ucet")));
            ledger::zapisFiremniUdaje(ucet, zadani.udaje);
        }
    } catch (const db::Error &e) {
        if (!e.detail().isEmpty())
            qWarning("consolidation: %s", qPrintable(e.detail()));
        return R::failure(e.message());
    }

    // Every handle on the new folder is gone with the scopes above; now the swap.
    postup(QStringLiteral("Mažu předchozí data výsledné firmy.."));
    QString odlozena;
    std::optional<db::FolderHold> drzeni;
    if (sumarInfo.exists()) {
        // Taken again because another program may have opened the summary during the copying. It
        // is kept until both renames are done.
        drzeni.emplace(sumar);
        if (!drzeni->held())
            return otevrena(*drzeni);
        // Gives, for instance, SUMA26.zaloha-20260131-120000; an underscore is added for as long
        // as a folder of that name exists.
        odlozena = sumar + QStringLiteral(".zaloha-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        while (QFileInfo::exists(odlozena))
            odlozena += QLatin1Char('_');
    }
    if (!zapisZaznamVymeny(sumarInfo, nova.path(), odlozena))
        return R::failure(QStringLiteral("Vedle výsledné firmy %1 nelze zapsat; nic se nezměnilo.")
                              .arg(QDir::toNativeSeparators(sumar)));
    const auto zrusZaznam = [&] { QFile::remove(zaznamVymeny(sumarInfo)); };
    if (!odlozena.isEmpty()) {
        if (prubeh.predKrokem)
            if (const io::Status s = prubeh.predKrokem(QStringLiteral("odlozeni"), sumar); !s) {
                // Nothing has been renamed yet, so the record must go, or the next run would look
                // for a swap to finish.
                zrusZaznam();
                return R::failure(s.error());
            }
        if (!QDir().rename(sumar, odlozena)) {
            zrusZaznam();
            return R::failure(QStringLiteral("Předchozí výslednou firmu %1 nelze odložit; nic se nezměnilo.")
                                  .arg(QDir::toNativeSeparators(sumar)));
        }
    }
    if (prubeh.predKrokem)
        if (const io::Status s = prubeh.predKrokem(QStringLiteral("presun"), sumar); !s) {
            // From here on the summary's name is free, so each way out has to put the old folder
            // back before the record is removed.
            if (!odlozena.isEmpty())
                QDir().rename(odlozena, sumar);
            zrusZaznam();
            return R::failure(s.error());
        }
    beh.unlock(); // its file must not move into the summary
    // Both paths share one parent folder, so the new summary appears under its name in a single
    // step.
    if (!QDir().rename(nova.path(), sumar)) {
        if (!odlozena.isEmpty())
            QDir().rename(odlozena, sumar);
        zrusZaznam();
        return R::failure(QStringLiteral("Novou výslednou firmu nelze přesunout do %1; nic se nezměnilo.")
                              .arg(QDir::toNativeSeparators(sumar)));
    }
    // The content now lives under the summary's name, so the temporary folder object has nothing
    // left to remove.
    nova.setAutoRemove(false);
    // The hold ends before the old folder is moved on to the trash.
    drzeni.reset();
    // The record goes only once the old summary is in the trash: a run killed before finds it.
    if (prubeh.predKrokem && !odlozena.isEmpty())
        if (const io::Status s = prubeh.predKrokem(QStringLiteral("kos"), sumar); !s)
            return R::failure(s.error());
    odlozDoKose(odlozena, vysledek);
    zrusZaznam();
    postup(QStringLiteral("HOTOVO"));
    return vysledek;
}

} // namespace service
