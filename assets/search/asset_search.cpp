/*
 * Finds one inventory number across the company-year folders and turns the chosen finds into the
 * work tables behind the two inventory cards. The search opens each folder's Inv_maj in turn,
 * collects a Nalez for each matching record and notes the folders it could not read. The fill goes
 * back to each record by folder and counter, takes the year from the folder's name and writes rows
 * into a work table in the open company's database. Both fills share napln, which owns the
 * transaction, and differ in the function that turns one asset into rows. The month functions
 * supply the amounts for the monthly table.
 */
#include "assets/search/asset_search.h"

#include "assets/odpisy/asset_depreciation.h"
#include "framework/base/numbers.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/setup.h"
#include "platform/db/definitions.h"
#include "platform/io/paths.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cmath>

namespace assets::hledani {

namespace {

QString invMajSlozky(const QString &slozka)
{
    return io::resolvePath(io::joinPath(slozka, QStringLiteral("Inv_maj")));
}

// Cuts first and pads afterwards, since leftJustified alone leaves a longer text at its full
// length. With width 5, "abcdefg" gives "abcde" and "ab" gets three blanks.
QString doSirky(const QString &s, int sirka)
{
    return s.left(sirka).leftJustified(sirka, QLatin1Char(' '));
}

// A table that cannot even be asked about still counts as there: the query then names the folder.
bool maTabulkuNeboNejde(const QString &slozka, const QString &tabulka)
{
    try {
        return ledger::maTabulku(slozka, tabulka);
    } catch (const db::Error &) {
        return true;
    }
}

// An empty value becomes a null variant, not 0, so the cards can leave the place blank and still
// print a real 0.
QVariant udaj(const Udaj &u)
{
    return u ? QVariant(*u) : QVariant();
}

// The record numbered `pocitadlo` in the folder's Him, or nothing when it or its table is gone.
std::optional<Majetek> nactiZaznam(const Nalez &n)
{
    const QString dir = invMajSlozky(n.slozka);
    if (!db::Database::existsIn(dir))
        return std::nullopt;
    try {
        db::Database d(dir);
        const auto r = d.select(QStringLiteral("SELECT * FROM Him WHERE Pocitadlo = :p"), {{QStringLiteral("p"), n.Pocitadlo}});
        if (r.empty())
            return std::nullopt;
        return majetekZeZaznamu(r.front());
    } catch (const db::Error &) {
        // A database error counts as a missing record, so napln has one kind of failure to handle.
        return std::nullopt;
    }
}

// The fields both work tables copy from the asset.
QVariantMap kopie(const Majetek &m)
{
    // The keys must equal the field names of both layouts. vloz looks values up by field name, and
    // a key that matches no field would leave the column null without an error.
    return {{QStringLiteral("Inv_cislo"), m.Inv_cislo},
            {QStringLiteral("Nazev"), m.Nazev},
            {QStringLiteral("Skp"), m.Skp},
            {QStringLiteral("Ucetni_skupina"), udaj(m.Ucetni_skupina)},
            {QStringLiteral("Odpisova_skupina"), udaj(m.Odpisova_skupina)},
            {QStringLiteral("Stredisko"), udaj(m.Stredisko)},
            {QStringLiteral("Vykon"), udaj(m.Vykon)},
            {QStringLiteral("Mistnost"), udaj(m.Mistnost)},
            {QStringLiteral("Stroj"), udaj(m.Stroj)},
            {QStringLiteral("Ucetni_procento"), udaj(m.Ucetni_procento)}};
}

// For table T with fields rok and mesic this gives INSERT INTO T(rok,mesic) VALUES(:rok,:mesic).
// The names go into the text itself, so they must come from the field definitions; the values are
// bound later by vloz.
QString vlozeni(const QString &tabulka, const QStringList &pole)
{
    QStringList parametry;
    for (const QString &p : pole)
        parametry << QLatin1Char(':') + p;
    return QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
        .arg(tabulka, pole.join(QLatin1Char(',')), parametry.join(QLatin1Char(',')));
}

void vloz(db::Query &q, const QStringList &pole, const QVariantMap &hodnoty)
{
    // Binds all the fields on each call, with an empty variant for a key the map lacks. The query
    // is reused from row to row, and this keeps a value of the row before from carrying over.
    for (const QString &p : pole)
        q.bind(QLatin1Char(':') + p, hodnoty.value(p));
    q.exec();
}

// Runs `radky` over the listed records into a new work table, in one transaction.
template <typename Radky>
io::Result<std::unique_ptr<db::WorkTable>> napln(db::Database &invMaj, const std::vector<db::FieldDef> &pole,
                                                 const std::vector<db::IndexDef> &indexy,
                                                 const std::vector<Nalez> &nalezy, Radky radky)
{
    auto tabulka = std::make_unique<db::WorkTable>(invMaj, QStringLiteral("IK"), pole, indexy);
    QStringList nazvy;
    // The counter is left for the database to number. Its values follow the order of insertion,
    // which the By_tr1 indexes use as their last key.
    for (const db::FieldDef &f : pole)
        if (f.type != db::FieldType::AutoInc)
            nazvy << f.name;
    // Declared after the work table, so on an early return the query and the transaction end
    // before the table does. Leaving without commit is how a failed fill gives up its rows.
    db::Transaction t(invMaj);
    db::Query q = invMaj.query(vlozeni(tabulka->name(), nazvy));
    for (const Nalez &n : nalezy) {
        // One lost record ends the whole fill, so a card is not printed with a year silently left
        // out.
        const std::optional<Majetek> m = nactiZaznam(n);
        if (!m)
            return io::Result<std::unique_ptr<db::WorkTable>>::failure(chybaNelzePokracovat());
        // The row function gets a writer instead of returning a row, so it can write as many rows
        // for an asset as it needs. The year comes from the folder, as the record is read without
        // one.
        radky(*m, rokSlozky(n.slozka), [&](const QVariantMap &hodnoty) { vloz(q, nazvy, hodnoty); });
    }
    t.commit();
    return tabulka;
}

} // namespace

// The folder is cut to its first 32 characters, so two long paths can look alike here; opening and
// sorting use Nalez::slozka instead. The counter is padded with zeros, 42 as 000042.
QString radekNabidky(const QString &slozka, double vstupniCena, const QString &nazev, qint64 pocitadlo)
{
    return doSirky(QDir::toNativeSeparators(slozka), 32)
        + framework::cislo_na_text(15, 2, framework::zaokrouhli_na(0, false, vstupniCena)).right(15)
        + QStringLiteral("   ") + doSirky(nazev, 40) + QStringLiteral("%1").arg(pocitadlo, 6, 10, QLatin1Char('0'));
}

// Trailing blanks and slashes are dropped first, so a name ending in "24/" gives 2024. 49 is 2049
// and 50 is 1950. Two characters that are not a number count as 0 and give 2000.
int rokSlozky(const QString &slozka)
{
    QString s = slozka;
    while (s.endsWith(QLatin1Char(' ')) || s.endsWith(QLatin1Char('/')) || s.endsWith(QLatin1Char('\\')))
        s.chop(1);
    const int yy = s.right(2).toInt();
    return yy < 50 ? 2000 + yy : 1900 + yy;
}

bool Hledej_HIM_v_adresarich(const QString &slozka, const QString &invCislo, std::vector<Nalez> &nalezy)
{
    try {
        db::Database d(invMajSlozky(slozka));
        db::Query q = d.query(QStringLiteral("SELECT Pocitadlo, Vstupni_cena_ucetni_11, Nazev FROM Him WHERE Inv_cislo = :c"));
        q.bind(QStringLiteral(":c"), invCislo);
        // Finds are gathered here and handed over after the last row, so an error halfway leaves
        // nalezy as it was. One folder can add several, as the query does not stop at the first
        // match.
        std::vector<Nalez> nove;
        while (q.next()) {
            Nalez n{slozka, q.integer(0), {}};
            n.radek = radekNabidky(slozka, q.number(1), q.text(2), n.Pocitadlo);
            nove.push_back(std::move(n));
        }
        nalezy.insert(nalezy.end(), nove.begin(), nove.end());
        return true;
    } catch (const db::Error &) {
        return false;
    }
}

Nabidka Udelej_obsah_pro_nabidku(const QString &dataRoot, const QString &invCislo)
{
    Nabidka n;
    const QDir root(dataRoot);
    for (const QString &jmeno : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        // Lets the window repaint during a long scan. Other events are handled here as well, so
        // code they start can run before this search has returned.
        QCoreApplication::processEvents();
        const QString slozka = root.filePath(jmeno);
        // The name is tested first, so no database is asked about in unrelated folders. A folder
        // without one of the tables is skipped without a word, while one that raises an error goes
        // on to the search and is listed as unread if that fails too.
        if (!ledger::jeNazevFirmy(jmeno)
            || !maTabulkuNeboNejde(io::resolvePath(io::joinPath(slozka, QStringLiteral("Ucet"))), ledger::tabulkaSetup())
            || !maTabulkuNeboNejde(invMajSlozky(slozka), QStringLiteral("Him")))
            continue;
        if (!Hledej_HIM_v_adresarich(slozka, invCislo, n.nalezy))
            n.neprevedene << QDir(slozka).dirName();
    }
    // The list is kept in the order of its lines, which start with the folder: the whole folder
    // decides first, so a long data root cannot put the years out of order.
    std::stable_sort(n.nalezy.begin(), n.nalezy.end(), [](const Nalez &a, const Nalez &b) {
        if (const int c = db::compareCzech(a.slozka, b.slozka))
            return c < 0;
        return db::compareCzech(a.radek, b.radek) < 0;
    });
    // The folders were listed unsorted, so the names are put in order here.
    n.neprevedene.sort(Qt::CaseInsensitive);
    return n;
}

QString zpravaNeprevedene(const QStringList &neprevedene)
{
    return QStringLiteral("Tyto firmy nebyly převedeny do nové verze a nebudou prohledány:\n\n") + neprevedene.join(QLatin1Char('\n'));
}

// Sums all twelve months, whether or not the asset was held in them. Index 0 is not a month and
// stays out.
double Rocni_odpis(const Majetek &m)
{
    double s = 0;
    for (int k = 1; k <= 12; ++k)
        s += hodnota(m.odpis[size_t(k)]);
    return s;
}

// Month 0 gives 0, as the opening state has no depreciation of its own; other numbers outside 1 to
// 12 also give 0 instead of reading past the array.
double Mesicni_odpis(const Majetek &m, int mesic)
{
    return mesic >= 1 && mesic <= 12 ? hodnota(m.odpis[size_t(mesic)]) : 0.0;
}

double Vstupni_cena(const Majetek &m, int mesic)
{
    if (mesic == 0)
        return hodnota(m.Vstupni_cena_ucetni_11);
    return mesic >= 1 && mesic <= 12 ? hodnota(m.vst[size_t(mesic)]) : 0.0;
}

// The opening amount plus the months from January up to the given one. With 500 at the start and
// 100 a month, month 0 gives 500 and month 3 gives 800. Months above 12 count as 12.
double Opravky(const Majetek &m, int mesic)
{
    double s = hodnota(m.Opravky_ucetni_11);
    for (int k = 1; k <= std::min(mesic, 12); ++k)
        s += hodnota(m.odpis[size_t(k)]);
    return s;
}

// The names serve as the columns, the insert parameters and the fields the card reads. A field
// added here joins the insert by itself but stays null until the fill sets it.
std::vector<db::FieldDef> polePolozkove()
{
    using namespace db;
    return {autoinc("Pocitadlo"), integer("rok"), integer("mesic"), alpha("Inv_cislo", 20), alpha("Nazev", 60),
            alpha("Skp", 8), smallint("Ucetni_skupina"), smallint("Odpisova_skupina"), smallint("Stredisko"),
            smallint("Vykon"), integer("Mistnost"), integer("Stroj"), amount("Ucetni_procento"),
            amount("Mesicni_odpis"), amount("Vstupni_cena"), amount("Opravky"), alpha("radek", 80),
            smallint("Mesic_zarazeni"), smallint("Rok_zarazeni"), smallint("Kod_zarazeni"),
            smallint("Mesic_vyrazeni"), smallint("Kod_vyrazeni")};
}

std::vector<db::FieldDef> poleSumarni()
{
    using namespace db;
    return {autoinc("Pocitadlo"), integer("rok"), alpha("Inv_cislo", 20), alpha("Nazev", 60), alpha("Skp", 8),
            smallint("Ucetni_skupina"), smallint("Odpisova_skupina"), smallint("Stredisko"), smallint("Vykon"),
            integer("Mistnost"), integer("Stroj"), amount("Ucetni_procento"), amount("Rocni_odpis_ucetni"),
            amount("Vstupni_cena_ucetni"), amount("Opravky_ucetni"), amount("Rocni_odpis_danovy"),
            amount("Vstupni_cena_danova"), amount("Opravky_danove")};
}

std::vector<db::IndexDef> indexyPolozkove()
{
    // The month key puts each year's rows in the card's order: 0 to 12, the yearly sum as 13, then
    // the notes from 51. It also sorts the years, whatever order the folders were listed in.
    return {db::index1(), db::index("By_tr1", "rok;mesic;Pocitadlo")};
}

std::vector<db::IndexDef> indexySumarni()
{
    return {db::index1(), db::index("By_tr1", "rok;Pocitadlo")};
}

io::Result<std::unique_ptr<db::WorkTable>> naplnPolozkovou(db::Database &invMaj, const std::vector<Nalez> &nalezy,
                                                           bool poznamky)
{
    return napln(invMaj, polePolozkove(), indexyPolozkove(), nalezy, [poznamky](const Majetek &m, int rok, auto zapis) {
        QVariantMap v = kopie(m);
        v[QStringLiteral("rok")] = rok;
        v[QStringLiteral("Mesic_zarazeni")] = udaj(m.Mesic_zarazeni);
        v[QStringLiteral("Rok_zarazeni")] = udaj(m.Rok_zarazeni);
        v[QStringLiteral("Kod_zarazeni")] = udaj(m.Kod_zarazeni);
        v[QStringLiteral("Mesic_vyrazeni")] = udaj(m.Mesic_vyrazeni);
        v[QStringLiteral("Kod_vyrazeni")] = udaj(m.Kod_vyrazeni);
        for (int mesic = 0; mesic <= 12; ++mesic) {
            // Months in which the asset was not held get no row, so a year's first row need not be
            // month 0.
            if (!odpisy::meli_jsme_ho(m, rok, mesic))
                continue;
            v[QStringLiteral("mesic")] = mesic;
            v[QStringLiteral("Mesicni_odpis")] = Mesicni_odpis(m, mesic);
            v[QStringLiteral("Vstupni_cena")] = Vstupni_cena(m, mesic);
            v[QStringLiteral("Opravky")] = Opravky(m, mesic);
            zapis(v);
        }
        const double rocni = Rocni_odpis(m);
        // A sum of doubles is compared with a small tolerance, not with zero, so a rounding
        // remainder does not produce a yearly line.
        if (std::fabs(rocni) > 0.001) {
            v[QStringLiteral("mesic")] = 13;
            v[QStringLiteral("Mesicni_odpis")] = rocni;
            // The map still holds the last month's price and accumulated amount; without this they
            // would be repeated in the yearly row.
            v[QStringLiteral("Vstupni_cena")] = QVariant();
            v[QStringLiteral("Opravky")] = QVariant();
            zapis(v);
        }
        if (!poznamky)
            return;
        for (int k = 1; k <= 12; ++k) {
            if (m.radek[size_t(k)].trimmed().isEmpty())
                continue;
            // Starts from a fresh map, so the amounts and copied fields stay null. The retirement
            // fields go along because the card's closing band reads them and a note may be the
            // last row. The note of March gets month 53.
            zapis({{QStringLiteral("rok"), rok},
                   {QStringLiteral("mesic"), 50 + k},
                   {QStringLiteral("Mesic_vyrazeni"), udaj(m.Mesic_vyrazeni)},
                   {QStringLiteral("Kod_vyrazeni"), udaj(m.Kod_vyrazeni)},
                   {QStringLiteral("radek"), m.radek[size_t(k)]}});
        }
    });
}

// One row for each record, with no check of the months held. The accounting side takes the price
// of December and adds the year's months to the opening depreciation: 500 + 1200 = 1700. The tax
// side has no monthly values and uses the yearly figure.
io::Result<std::unique_ptr<db::WorkTable>> naplnSumarni(db::Database &invMaj, const std::vector<Nalez> &nalezy)
{
    return napln(invMaj, poleSumarni(), indexySumarni(), nalezy, [](const Majetek &m, int rok, auto zapis) {
        QVariantMap v = kopie(m);
        const double rocni = Rocni_odpis(m);
        v[QStringLiteral("rok")] = rok;
        v[QStringLiteral("Rocni_odpis_ucetni")] = rocni;
        v[QStringLiteral("Vstupni_cena_ucetni")] = hodnota(m.vst[12]);
        v[QStringLiteral("Opravky_ucetni")] = hodnota(m.Opravky_ucetni_11) + rocni;
        v[QStringLiteral("Rocni_odpis_danovy")] = hodnota(m.Rocni_danovy_odpis);
        // The tax price is the opening price raised by Povyseni: 10000 + 1000 = 11000.
        v[QStringLiteral("Vstupni_cena_danova")] = hodnota(m.Vstupni_cena_danova_11) + hodnota(m.Povyseni);
        v[QStringLiteral("Opravky_danove")] = hodnota(m.Opravky_danove_11) + hodnota(m.Rocni_danovy_odpis);
        zapis(v);
    });
}

} // namespace assets::hledani
