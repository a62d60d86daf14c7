/*
 * Holds the logic behind the export dialog: the ordered list of exports, the server settings with
 * their protected password, the export run and the creation of an empty database. spustExport
 * checks its input, attaches to the database, and calls the ticked exporters one after another on
 * a shared Beh. zalozDatabazi creates the file and executes the generated schema statement by
 * statement. Exceptions from the database and the exporters are turned into statuses here, so
 * callers get a message to show.
 */
#include "service/export/export_run.h"

#include "service/export/agenda_registers.h"
#include "service/export/control_settings.h"
#include "service/export/inventory_tables.h"
#include "service/export/ledger_tables.h"
#include "service/export/payroll_tables.h"

#include "framework/store/secrets.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"

#include <QDebug>
#include <QRegularExpression>

namespace service::exportdat {

QString textSchematu(); // schema_sql.cpp, generated

namespace {
const QString kSekce = QStringLiteral("Firebird");
const QString kHeslo = QStringLiteral("Heslo");
} // namespace

// The order of this list is the order of the run. The first text of an item is the check box's
// object name and the key looked up in zaskrtnute; the third picks its group in the dialog. A null
// function marks an item that is shown but cannot be run.
const std::vector<PolozkaExportu> &polozkyExportu()
{
    const QString ucto = QStringLiteral("Účetnictví");
    const QString fakt = QStringLiteral("Faktury");
    const QString maj = QStringLiteral("Majetek");
    const QString zvi = QStringLiteral("Zvířata");
    const QString mzdy = QStringLiteral("Mzdy");
    const QString zas = QStringLiteral("Zásoby");
    const QString rid = QStringLiteral("Řídící soubory rid_*.idx");
    static const std::vector<PolozkaExportu> polozky{
        {QStringLiteral("scNv"), QStringLiteral("Nedokončená výroba (rid_nv.idx)"), rid, exportujRidNv},
        {QStringLiteral("scUctovano"), QStringLiteral("Uctovano"), ucto, exportujUctovano},
        {QStringLiteral("scAdresy"), QStringLiteral("Adresy"), QString(), exportujAdresy},
        {QStringLiteral("scOsnova"), QStringLiteral("Osnova"), ucto, exportujOsnovu},
        {QStringLiteral("scStrediska"), QStringLiteral("Strediska"), ucto, exportujStrediska},
        {QStringLiteral("scVykony"), QStringLiteral("Vykony"), ucto, exportujVykony},
        {QStringLiteral("scKalkJed"), QStringLiteral("Kalkulační jednotky"), ucto, exportujKalkJed},
        {QStringLiteral("scTexty"), QStringLiteral("Předsazované texty"), ucto, exportujTexty},
        {QStringLiteral("scMinRok"), QStringLiteral("Minulý rok"), ucto, exportujMinRok},
        {QStringLiteral("scBanky"), QStringLiteral("Banky"), fakt, exportujBanky},
        {QStringLiteral("scOdbMista"), QStringLiteral("Odběrná místa"), fakt, exportujOdbernaMista},
        {QStringLiteral("scNeskladovePolozky"), QStringLiteral("Neskladové položky"), fakt, exportujNeskladovePolozky},
        {QStringLiteral("scMistnosti"), QStringLiteral("Místnosti"), maj, exportujMistnosti},
        {QStringLiteral("scOsoby"), QStringLiteral("Osoby"), maj, exportujOsoby},
        {QStringLiteral("scStaje"), QStringLiteral("Stáje"), zvi, exportujStaje},
        {QStringLiteral("scDodOdb"), QStringLiteral("Dodavatelé a odběratelé"), zvi, exportujDodOdb},
        {QStringLiteral("scDruhyPohybuZvirat"), QStringLiteral("Druhy pohybů zvířat"), zvi, exportujDruhyPohybuZvirat},
        {QStringLiteral("scZviHrom"), QStringLiteral("Hromadný pohyb zvířat"), zvi, nullptr},
        {QStringLiteral("scKategorieZvirat"), QStringLiteral("Kategorie zvířat"), zvi, exportujKategorie},
        {QStringLiteral("scPredpisZvirat"), QStringLiteral("Předpis zvířat"), zvi, exportujPredpisZvirat},
        {QStringLiteral("scMzVr"), QStringLiteral("Věta řídící (vr)"), rid, exportujRidMzdy},
        {QStringLiteral("scBlok"), QStringLiteral("Blokované mzdy (blok)"), mzdy, exportujBlok},
        {QStringLiteral("scHrube"), QStringLiteral("Hrubé mzdy (hrube)"), mzdy, exportujHrube},
        {QStringLiteral("scListin"), QStringLiteral("Čísté mzdy (listin)"), mzdy, exportujListin},
        {QStringLiteral("scStroje"), QStringLiteral("Stroje"), mzdy, exportujStroje},
        {QStringLiteral("scRidZas"), QStringLiteral("Zásoby (rid_zas)"), rid, exportujRidZasoby},
        {QStringLiteral("scDruhyPohybuZasob"), QStringLiteral("Druhy pohybů"), zas, exportujDruhyPohybu},
        {QStringLiteral("scMatSkupiny"), QStringLiteral("Materiálové skupiny"), zas, exportujMatSkupiny},
        {QStringLiteral("scCenik"), QStringLiteral("Ceník"), zas, exportujCenik},
        {QStringLiteral("scPohybyZasob"), QStringLiteral("Pohyby zásob"), zas, exportujPohybyZasob},
        {QStringLiteral("scPredZas"), QStringLiteral("Účetní předpis zásob"), zas, exportujPredZas},
    };
    return polozky;
}

// Takes the year from the last two characters of the folder: "FIRMA13\" loses its trailing
// separator, leaves "13" and gives 2013. "FIRMA1" leaves "A1" and gives 0. The result 0 can only
// mean "no year", as "00" gives 2000.
int rokZeSlozky(const QString &slozka)
{
    QString s = slozka;
    // Trailing separators of both kinds go first, otherwise they would take the place of the
    // digits.
    while (s.endsWith(QLatin1Char('\\')) || s.endsWith(QLatin1Char('/')))
        s.chop(1);
    const QString posledni = s.right(2);
    static const QRegularExpression dveCislice(QStringLiteral("^[0-9]{2}$"));
    if (!dveCislice.match(posledni).hasMatch())
        return 0;
    return 2000 + posledni.toInt();
}

io::Result<fb::Settings> nastaveniServeru(const QString &instalaceIni)
{
    io::IniFile ini(instalaceIni);
    fb::Settings s;
    // The values fb::Settings starts with serve as defaults, so a key absent from the ini file
    // leaves host, port and user as they were.
    s.host = ini.readString(kSekce, QStringLiteral("Server"), s.host);
    s.port = ini.readInteger(kSekce, QStringLiteral("Port"), s.port);
    s.user = ini.readString(kSekce, QStringLiteral("Uzivatel"), s.user);
    const io::Result<framework::UlozeneHeslo> heslo = framework::ctiChraneneHeslo(ini.readString(kSekce, kHeslo));
    // A stored password that cannot be read fails the whole call, so no connection is tried with
    // an empty one.
    if (!heslo)
        return io::Result<fb::Settings>::failure(heslo.error());
    s.password = heslo->heslo;
    // A password written in the clear by hand is protected at its first use.
    if (heslo->zastarale)
        ulozHesloSpravce(instalaceIni, s.password);
    return s;
}

// Protection comes before writing: if it fails, the ini file is not touched and the old entry
// stays.
io::Status ulozHesloSpravce(const QString &instalaceIni, const QString &heslo)
{
    const io::Result<QString> chranene = framework::chranHeslo(heslo);
    if (!chranene)
        return io::Status::failure(chranene.error());
    return io::IniFile(instalaceIni).writeString(kSekce, kHeslo, *chranene);
}

// Runs the ticked exports and stops at the first failure, leaving later items undone. The optional
// zapis is false while only the input and the connection are checked and true once the database is
// open, so the caller can tell a refused start from a broken run.
io::Status spustExport(const ParametryExportu &p, const fb::Settings &server, const Hlaseni &hlaseni, bool *zapis)
{
    if (zapis)
        *zapis = false;
    if (server.password.isEmpty())
        return io::Status::failure(QStringLiteral("Heslo správce databáze není nastaveno."));
    const int rok = rokZeSlozky(p.slozka);
    if (rok == 0)
        return io::Status::failure(QStringLiteral("Nepodařilo se získat rok dat"));
    QString slozka = p.slozka;
    // The folder may come with Windows separators, and the joined path below is shown in the
    // message, so it is brought to one form first.
    slozka.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString setup = io::joinPath(slozka, QStringLiteral("ucet/setup.db"));
    // The ledger's setup.db serves as the sign that this is a company-year folder, and it is
    // required even when no ledger table is ticked.
    if (!Zdroj::existuje(slozka, QStringLiteral("ucet\\setup.db")))
        return io::Status::failure(QStringLiteral("Nenalezen soubor ") + setup);

    std::unique_ptr<fb::Database> db;
    try {
        db = fb::Database::attach(server, p.soubor);
    } catch (const fb::Error &e) {
        // The server's own message goes to the log, while the user gets a short general one.
        qWarning().noquote() << "export: the database could not be opened:" << e.message();
        return io::Status::failure(QStringLiteral("Nepodařilo se otevřít databázi Zorvat9."));
    }
    if (zapis)
        *zapis = true;
    try {
        // beh works on *db, so db is declared outside this block and outlives it.
        Beh beh(*db, slozka, rok, hlaseni);
        // Walks the fixed list, not the ticked set, so the order does not depend on what was
        // chosen; a ticked name that is not in the list is ignored.
        for (const PolozkaExportu &pol : polozkyExportu())
            if (pol.spust && p.zaskrtnute.contains(pol.box))
                pol.spust(beh);
    } catch (const fb::Error &e) {
        return io::Status::failure(e.message());
    } catch (const std::exception &e) {
        return io::Status::failure(QString::fromUtf8(e.what()));
    }
    return {};
}

// Splits the schema script into single statements. A statement ends only where a line ends with a
// semicolon, so the script must keep each terminator last on its line, with no comment after it,
// and text after the last terminator is not returned.
QStringList prikazySchematu()
{
    QStringList prikazy;
    QString prikaz;
    for (const QString &radek : textSchematu().split(QLatin1Char('\n'))) {
        const QString r = radek.trimmed();
        // Comment lines are dropped anywhere, blank lines only between statements. Within a
        // statement a blank line is kept.
        if (r.startsWith(QLatin1String("--")) || (r.isEmpty() && prikaz.isEmpty()))
            continue;
        prikaz += radek + QLatin1Char('\n');
        if (r.endsWith(QLatin1Char(';'))) {
            // Trimmed before the chop, because the line feed just appended would otherwise be the
            // character removed. The semicolon goes because Firebird's API takes a statement
            // without its terminator.
            prikaz = prikaz.trimmed();
            prikaz.chop(1);
            prikazy << prikaz;
            prikaz.clear();
        }
    }
    return prikazy;
}

io::Status zalozDatabazi(const QString &soubor, const fb::Settings &server)
{
    if (server.password.isEmpty())
        return io::Status::failure(QStringLiteral("Heslo správce databáze není nastaveno."));
    if (soubor.trimmed().isEmpty())
        return io::Status::failure(QStringLiteral("Zadejte soubor databáze."));
    try {
        std::unique_ptr<fb::Database> db = fb::Database::create(server, soubor);
        // Executed in script order, since a later statement may refer to something an earlier one
        // created; the first error ends the loop.
        for (const QString &prikaz : prikazySchematu())
            db->executeImmediate(prikaz);
    } catch (const fb::Error &e) {
        return io::Status::failure(e.message());
    }
    return {};
}

} // namespace service::exportdat
