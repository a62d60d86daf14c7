// The README's table of windows not built yet, checked against the programs: for each program, the
// actions of its main window that no window is registered for, apart from those the window carries
// out itself, are the ones its row names. Each case runs alone (ctest runs one per process), since
// the registries are the process's own.
#include "assets/app/company_opening.h"
#include "assets/all_windows.h"
#include "assets/app/main_form.h"
#include "assets/ddm/register_form.h"
#include "assets/inventura/inventory_form.h"
#include "assets/posting/posting_form.h"
#include "assets/prints/print_centre_form.h"
#include "assets/register/register_form.h"
#include "assets/yearend/transfer_form.h"
#include "common/app/main_form.h"
#include "framework/base/globals.h"
#include "framework/forms/tag.h"
#include "framework/testing/fixture.h"
#include "framework/ui/guard.h"
#include "framework/ui/window_registry.h"
#include "inventory/all_windows.h"
#include "inventory/app/main_form.h"
#include "inventory/monthend/stock_posting_form.h"
#include "inventory/movement_print/movement_print_form.h"
#include "inventory/movements/register.h"
#include "inventory/pricelist/register.h"
#include "inventory/registers/register.h"
#include "inventory/stocklists/register.h"
#include "inventory/yearend/register.h"
#include "invoicing/all_windows.h"
#include "invoicing/app/main_form.h"
#include "invoicing/app/windows.h"
#include "invoicing/bankorders/register.h"
#include "invoicing/books/register.h"
#include "invoicing/interest/interest_forms.h"
#include "invoicing/invoice/register.h"
#include "invoicing/posting/register.h"
#include "invoicing/registers/register.h"
#include "invoicing/stock/register.h"
#include "invoicing/yearend/transfer_form.h"
#include "ledger/adresar/register.h"
#include "ledger/all_windows.h"
#include "ledger/app/main_form.h"
#include "ledger/books/register.h"
#include "ledger/browse/register.h"
#include "ledger/check/register.h"
#include "ledger/costing/register.h"
#include "ledger/legacy_statements/register.h"
#include "ledger/posting/register.h"
#include "ledger/postings_export/register.h"
#include "ledger/registers/register.h"
#include "ledger/reports/register.h"
#include "ledger/saldokonto/register.h"
#include "ledger/statements/register.h"
#include "ledger/subledger_books/register.h"
#include "ledger/vat/filing_register.h"
#include "ledger/vat/register.h"
#include "ledger/yearend/register.h"
#include "livestock/all_windows.h"
#include "livestock/app/main_form.h"
#include "livestock/app/windows.h"
#include "livestock/browse/browse_forms.h"
#include "livestock/corrections/completion_forms.h"
#include "livestock/corrections/correction_forms.h"
#include "livestock/corrections/month_deletion_form.h"
#include "livestock/herd/diary_form.h"
#include "livestock/herd/feeding_days_form.h"
#include "livestock/herd/movement_statistics_form.h"
#include "livestock/itemlists/conversion_forms.h"
#include "livestock/itemlists/item_list_form.h"
#include "livestock/itemlists/plan_form.h"
#include "livestock/itemlists/tax_list_form.h"
#include "livestock/movements/register.h"
#include "livestock/posting/posting_form.h"
#include "livestock/posting/prescription_form.h"
#include "livestock/registers/register.h"
#include "livestock/registry/cattle_form.h"
#include "livestock/registry/pig_form.h"
#include "livestock/stable/document_list_form.h"
#include "livestock/stable/stable_forms.h"
#include "livestock/yearend/transfer_form.h"
#include "payroll/all_windows.h"
#include "payroll/app/main_form.h"
#include "payroll/app/windows.h"
#include "service/app/main_form.h"
#include "service/charts/model_charts.h"
#include "service/company/new_company.h"
#include "service/ledgerfiles/chart_setup.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Pairs a registration function with its own spelling, so the same entry can be run and can also
// be compared as text with what the program's main.cpp calls.
struct Registrace {
    const char *nazev;
    void (*spust)();
};
// The `#` operator keeps the qualified name as written: ZAPIS(ledger::registrujVsechnaOkna) stores
// "ledger::registrujVsechnaOkna", the same form the pattern in NehotovaOkna captures from
// main.cpp. An alias or a `using` here would break that match.
#define ZAPIS(f) Registrace{#f, &f}

// The parameter of both test suites. `klic` serves as source folder, README key and test name
// suffix, so it has to be unique and made of characters gtest accepts in a name.
struct Program {
    const char *klic;   // the program's folder in the repository and in its README row: `ledger`
    const char *slozka; // where it runs from under the program root
    std::vector<Registrace> registrace; // what its main() registers, in the same order
    // A factory, not a window: the test calls it with the full run directory after the
    // registrations have run and the temporary tree exists.
    std::function<std::unique_ptr<QWidget>(const QString &exeDir)> okno;
    QStringList vlastni; // actions its main window carries out itself, with no window to register
};

// Gives the main window types one signature by converting unique_ptr<Okno> to unique_ptr<QWidget>;
// QWidget's virtual destructor makes deletion through the base correct.
template <class Okno> std::function<std::unique_ptr<QWidget>(const QString &)> hlavni()
{
    return [](const QString &exeDir) { return std::make_unique<Okno>(exeDir); };
}

// A function-local static is built on the first call, so the list is complete whenever gtest
// evaluates the generators of the two suites.
const std::vector<Program> &programy()
{
    static const std::vector<Program> p{
        {"ledger", "Ucet",
         {ZAPIS(ledger::registrujVsechnaOkna)},
         hlavni<ledger::TForm1>(),
         {"acZakladniParametry", "acUcetniRozvrh", "acStrediska", "acPredsazovaneTexty", "acTiskoveSestavy", "acPortalEpo",
          "acUpravitFirmu", "acKonec"}},
        {"payroll", "Wagix8",
         {ZAPIS(payroll::registrujVsechnaOkna)},
         hlavni<payroll::TForm1>(),
         {"acPortalCssz", "acSlozkaVystupu", "acWebEPortalJmhz", "acWebPokynyKVyplneniMH", "acWebKatalogKontrolMH",
          "acZmenitFirmu", "acKonec"}},
        {"invoicing", "Faktury",
         {ZAPIS(invoicing::registrujVsechnaOkna)},
         hlavni<invoicing::TForm1>(),
         {"acZmenitPodnik", "acKonec"}},
        {"inventory", "Zasoby",
         {ZAPIS(inventory::registrujVsechnaOkna)},
         hlavni<inventory::TForm1>(),
         {"acNastaveni", "acZmenitFirmu", "acKonec"}},
        {"assets", "Inv_maj",
         {ZAPIS(assets::registrujVsechnaOkna)},
         hlavni<assets::TForm1>(),
         {"acPrevodHim2Dhim", "acKonec"}},
        {"livestock", "Zvirata",
         {ZAPIS(livestock::registrujVsechnaOkna)},
         hlavni<livestock::TForm1>(),
         {"acNastaveni", "acZmenitPodnik", "acKonec"}},
        // Its tools register themselves when the window is made; most are buttons, not actions.
        {"service", "Firma", {}, hlavni<service::TForm1>(),
         {"acPrepnoutFirmu", "acVymazaniPracovnichSouboru", "acZalozitNovouFirmu", "acTabulky", "acKonec"}},
    };
    return p;
}

// A failed open is recorded without stopping the test; the caller then works on empty text, so its
// own comparison may fail as well.
QString text(const QString &relative)
{
    QFile f(zt::sourcePath(relative));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relative.toStdString();
    return QString::fromUtf8(f.readAll());
}

// Sorted and joined, so a failure prints the names.
std::string serazene(const QSet<QString> &jmena)
{
    QStringList l(jmena.begin(), jmena.end());
    l.sort();
    return l.join(QStringLiteral(", ")).toStdString();
}

// Collects capture group 1 of each match, so `vzor` needs a group around the wanted part. The set
// drops repeats: a name quoted three times in a source counts once.
QSet<QString> shody(const QString &text, const QString &vzor)
{
    QSet<QString> s;
    for (const QRegularExpressionMatch &m : QRegularExpression(vzor).globalMatch(text))
        s.insert(m.captured(1));
    return s;
}

// The action names of the program's row in the table of "What does not work yet".
QSet<QString> radekReadme(const QString &klic)
{
    // `od` is the newline before the heading and the search for the next heading starts just past
    // it. With od = 100 and the next "\n## " at 500, mid(101, 400) covers 101 to 500, so rows of
    // later sections are not read.
    const QString readme = text(QStringLiteral("README.md"));
    const qsizetype od = readme.indexOf(QStringLiteral("\n## What does not work yet\n"));
    EXPECT_GE(od, 0);
    const QString oddil = readme.mid(od + 1, readme.indexOf(QStringLiteral("\n## "), od + 1) - od);
    for (const QString &radek : oddil.split(QLatin1Char('\n'))) {
        // A row "| `ledger` | `acX` |" splits into an empty piece, the program cell, the actions
        // cell and an empty piece: four parts, hence the test for more than 3. A `|` inside a cell
        // would shift the indices. The backticks around the key stop it from matching as part of a
        // longer word, and the first matching row wins.
        const QStringList bunky = radek.split(QLatin1Char('|'));
        if (radek.startsWith(QLatin1Char('|')) && bunky.size() > 3
            && bunky[1].contains(QLatin1Char('`') + klic + QLatin1Char('`')))
            return shody(bunky[2], QStringLiteral("`([aA]c[A-Z][A-Za-z0-9]*)`"));
    }
    // The empty set returned after this failure lets the caller still print the names it found.
    ADD_FAILURE() << "no row for `" << klic.toStdString() << "` in the table";
    return {};
}

// A window counts as registered if any one of these lookups knows the action. None of them is told
// which program is under test, so registrations left by another program could make an action look
// built.
bool registrovano(const QString &akce)
{
    return framework::registeredWindow(akce) || payroll::oknoMezd(akce) || invoicing::oknoFaktur(akce)
           || assets::oknoMajetku(akce) || livestock::oknoZvirat(akce);
}

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Program;
// messages then show the key instead of a dump of the struct's bytes.
void PrintTo(const Program &p, std::ostream *os)
{
    *os << p.klic;
}

class NehotovaOkna : public testing::TestWithParam<Program> {};

// First checks that the list above still agrees with main.cpp, then runs the registrations, builds
// the window and compares the leftover actions with the README. Equality works both ways: an
// action without a window that the row omits fails, and so does a name left in the row after its
// window was registered.
TEST_P(NehotovaOkna, ReadmeTableNamesTheMainWindowActionsWithoutAWindow)
{
    const Program &p = GetParam();
    const QString klic = QString::fromLatin1(p.klic);

    // The registrations are those of the program's main().
    QSet<QString> zde;
    for (const Registrace &r : p.registrace)
        zde.insert(QString::fromLatin1(r.nazev));
    // Matches qualified calls with empty parentheses whose function begins with register or
    // registruj, for example `payroll::registrujVsechnaOkna()`. Both sides are sets, so the order
    // of calls is not compared.
    const QSet<QString> vMain =
        shody(text(klic + QStringLiteral("/main.cpp")), QStringLiteral("\\b(\\w+::(?:register|registruj)\\w*)\\(\\)"));
    EXPECT_EQ(serazene(zde), serazene(vMain)) << "keep the registrations here as " << p.klic << "/main.cpp has them";

    // One variable shared by all parameters of this test body. The first program sets it, a
    // different one is skipped, and repeating the same one is allowed. The comparison with
    // main.cpp stands above it because it needs no registry and so can run for every program even
    // in a shared process.
    static QString spusteny;
    if (!spusteny.isEmpty() && spusteny != klic)
        GTEST_SKIP() << "the registries hold " << spusteny.toStdString() << "'s windows: run each program alone";
    spusteny = klic;

    // Declared before the window so that it is destroyed after it: the window's directory lies
    // under this tree's program root.
    zt::CompanyTree tree;
    for (const Registrace &r : p.registrace)
        r.spust();
    const std::unique_ptr<QWidget> okno = p.okno(tree.programRoot() + QLatin1Char('/') + QString::fromLatin1(p.slozka));

    // Actions of the window, and the names its buttons open that are no action of it.
    QSet<QString> akce;
    // Only direct children are taken, so actions belonging to nested widgets stay out. The prefix
    // test ignores case because some names are expected as `Ac...`, which the patterns in this
    // file also accept.
    for (const QAction *a : okno->findChildren<QAction *>(Qt::FindDirectChildrenOnly))
        if (a->objectName().startsWith(QLatin1String("ac"), Qt::CaseInsensitive))
            akce.insert(a->objectName());
    const QString app = klic + QStringLiteral("/app/");
    // Quoted names in the main form's sources are added because a button can open a window by name
    // without a QAction behind it. The quotes are part of the pattern, so the literal must consist
    // of the name alone.
    for (const QString &soubor : QDir(zt::sourcePath(app)).entryList({QStringLiteral("main_form*.cpp")}, QDir::Files))
        akce.unite(shody(text(app + soubor), QStringLiteral("\"([aA]c[A-Z][A-Za-z0-9]*)\"")));

    // What remains after removing the window's own actions and the registered ones. With actions
    // {acKonec, acA, acB}, acKonec listed in `vlastni` and acA registered, this leaves {acB}.
    QSet<QString> bezOkna;
    for (const QString &a : akce)
        if (!p.vlastni.contains(a) && !registrovano(a))
            bezOkna.insert(a);
    EXPECT_EQ(serazene(bezOkna), serazene(radekReadme(klic)));
    // Keeps the exemption list current: an entry for an action that was renamed or removed fails
    // here instead of lingering unnoticed.
    for (const QString &v : p.vlastni)
        EXPECT_TRUE(akce.contains(v)) << v.toStdString() << " is no longer an action of the main window";
}

// The key becomes the last part of the test name, so a single program can be picked with a filter
// ending in `/ledger`.
INSTANTIATE_TEST_SUITE_P(Programy, NehotovaOkna, testing::ValuesIn(programy()),
                         [](const testing::TestParamInfo<Program> &i) { return std::string(i.param.klic); });

// F1 opens the page of the active window's help name, or the page for windows without one: for
// every window the program registers, the page it would open is one the program root delivers.
class NapovedaOken : public testing::TestWithParam<Program> {};

// Prepares a company, opens what the program registers with dialogs and message boxes intercepted,
// records each window's help name, and at the end checks that the matching pages exist.
TEST_P(NapovedaOken, F1OnEveryRegisteredWindowOpensADeliveredPage)
{
    const Program &p = GetParam();
    const QString klic = QString::fromLatin1(p.klic);
    static QString spusteny;
    if (!spusteny.isEmpty() && spusteny != klic)
        GTEST_SKIP() << "the registries hold " << spusteny.toStdString() << "'s windows: run each program alone";
    spusteny = klic;

    // A company made as the service program makes it, chosen for every agenda.
    zt::CompanyTree tree{QStringLiteral("FIRMA24")};
    // ZORVAT_ROOT_SABLONY must be a string literal macro, since it is joined to the file name at
    // compile time. The copy has to come before the templates database is opened below.
    const QString sablony = QStringLiteral(ZORVAT_ROOT_SABLONY "/tables.sqlite");
    ASSERT_TRUE(QFile::copy(sablony, tree.templates() + QStringLiteral("/tables.sqlite"))) << qPrintable(sablony);
    tree.startAs(QStringLiteral("Firma"));
    {
        // The inner block ends the database object's life before the company is created.
        db::Database sablonyDb(tree.templates());
        service::zalozVzoroveOsnovy(sablonyDb);
    }
    // Creates the company in the Pila26 folder under the data root; the steps below open its Ucet
    // and Mzdy databases, so it cannot be moved after them.
    service::zalozFirmu({QStringLiteral("Pila Lhota s.r.o."), {}, QStringLiteral("Lhota 123 45"), QStringLiteral("12345679"),
                         QStringLiteral("CZ12345679"), QStringLiteral("Pila26")},
                        tree.dataRoot());
    {
        db::Database ucet(tree.dataRoot() + QStringLiteral("/Pila26/Ucet"));
        ASSERT_TRUE(service::zalozUctovyRozvrh(ucet, tree.templates(), service::DruhOsnovy::Hospodarska,
                                               service::dopln_strediska({}))
                        .ok());
    }
    {
        // One employee, so that the windows over employees open.
        db::Database mzdy(tree.dataRoot() + QStringLiteral("/Pila26/Mzdy"));
        mzdy.exec(QStringLiteral("INSERT INTO Os_karty (Cislo, Prijmeni, Jmeno, tpd) VALUES (1, 'Nováková', 'Jana', 40)"));
    }
    // Writes the chosen company under all six agenda keys, whichever program is tested, because
    // the ledger is also started below.
    for (const char *k : {"uc", "mz", "fa", "za", "ma", "zv"})
        framework::zapis_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), QString::fromLatin1(k), QStringLiteral("PILA26"));
    {
        // The ledger opened once makes the ledger files the other agendas read.
        tree.startAs(QStringLiteral("Ucet"));
        ledger::TForm1 ucetnictvi(tree.programRoot() + QStringLiteral("/Ucet"));
    }
    // The ledger was the last program started, so the run is switched to the tested one before its
    // registrations and main window.
    tree.startAs(QString::fromLatin1(p.slozka));
    for (const Registrace &r : p.registrace)
        r.spust();

    // Each window shown, by its class, with the help name F1 reads from it.
    QMap<QString, QString> okna;
    // The key joins action and class, as in `acPracovnici/payroll::TForm6`. An action that opens
    // two classes gives two entries, while the same pair seen again overwrites the first.
    const auto zaznamenej = [&](const QString &akce, QWidget &w) {
        okna.insert(akce + QLatin1Char('/') + QString::fromLatin1(w.metaObject()->className()), framework::helpFile(&w));
    };
    QString akce;
    QStringList texty;
    // Answers boxes without a user: No to questions, so no offered step is confirmed, and Ok to
    // the rest. The texts are kept to explain a run in which no window opened.
    const ui::BoxAnswerer boxy = ui::setBoxAnswerer([&](const ui::BoxRequest &r) {
        texty << r.text;
        return r.kind == ui::BoxKind::Question ? QMessageBox::No : QMessageBox::Ok;
    });
    // Records the dialog instead of running it and reports it as rejected, so the opener goes on
    // as after a cancel. `akce` is captured by reference, so it must be set before anything that
    // may open a dialog.
    const ui::DialogRunner dialogy = ui::setDialogRunner([&](QDialog &d) {
        zaznamenej(akce, d);
        return int(QDialog::Rejected);
    });
    // Built after both handlers are installed, so a box or dialog raised during construction does
    // not wait for a user.
    const std::unique_ptr<QWidget> okno = p.okno(tree.programRoot() + QLatin1Char('/') + QString::fromLatin1(p.slozka));
    zaznamenej(QStringLiteral("hlavní okno"), *okno);
    const framework::Firma firma = framework::firmaVeSlozce(tree.dataRoot(), QStringLiteral("PILA26"));

    // A snapshot of the top-level widgets that exist before any action runs; windows found later
    // are told apart by not being in it.
    const QWidgetList horni = QApplication::topLevelWidgets();
    const QSet<QWidget *> predem(horni.begin(), horni.end());
    QSet<QString> spustene;
    // Handles windows that are shown without going through the dialog handler. Pending events run
    // first so that a delayed show is noticed, and each window is hidden once recorded, otherwise
    // it would be recorded again under the next action.
    const auto novaOkna = [&] {
        QApplication::processEvents();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !predem.contains(w) && w != okno.get()) {
                zaznamenej(akce, *w);
                w->hide();
            }
    };
    for (QAction *a : okno->findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        akce = a->objectName();
        // The window's own actions are left out because they do their work directly; acKonec, for
        // one, is among them in every program. Actions without a window are the concern of the
        // README test.
        if (!akce.startsWith(QLatin1String("ac"), Qt::CaseInsensitive) || p.vlastni.contains(akce) || !registrovano(akce))
            continue;
        // Stored in lower case, since the spelling in the sources may differ from the object name:
        // `AcX` and `acX` must not be opened twice.
        spustene.insert(akce.toLower());
        a->trigger();
        novaOkna();
    }
    // Windows opened by buttons, not actions, straight from the registry.
    const QString app = klic + QStringLiteral("/app/");
    for (const QString &soubor : QDir(zt::sourcePath(app)).entryList({QStringLiteral("main_form*.cpp")}, QDir::Files))
        for (const QString &jmeno : shody(text(app + soubor), QStringLiteral("\"([aA]c[A-Z][A-Za-z0-9]*)\""))) {
            // This pass uses just the framework registry, which hands back an opener that can be
            // called directly with the main window and the company.
            const framework::OtevriOkno otevri = framework::registeredWindow(jmeno);
            if (!otevri || spustene.contains(jmeno.toLower()) || p.vlastni.contains(jmeno))
                continue;
            spustene.insert(jmeno.toLower());
            akce = jmeno;
            framework::guarded([&] { otevri(okno.get(), firma); });
            novaOkna();
        }
    // Puts the previous handlers back; the ones installed here refer to local variables that end
    // with this test.
    ui::setDialogRunner(dialogy);
    ui::setBoxAnswerer(boxy);

    // The main window is always recorded, so more than one entry means that at least one further
    // window opened. Without this an empty run would pass.
    EXPECT_GT(okna.size(), 1) << texty.join(QStringLiteral("\n")).toStdString();
    QStringList chybi;
    // Missing pages are collected so that one run reports them all. A blank help name gives
    // none.html, and a name `a\b` gives templates/_napoveda/a/b.html.
    for (auto i = okna.cbegin(); i != okna.cend(); ++i) {
        // A backslash in a help name is a folder of the help, as the viewer joins it.
        QString stranka = i.value().trimmed().isEmpty() ? QStringLiteral("none.html") : i.value() + QStringLiteral(".html");
        stranka.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!QFile::exists(zt::sourcePath(QStringLiteral("templates/_napoveda/") + stranka)))
            chybi << i.key() + QStringLiteral(": ") + stranka;
    }
    EXPECT_TRUE(chybi.isEmpty()) << chybi.join(QStringLiteral("\n")).toStdString();

    // The payroll windows whose help page is given reach it through their help name.
    if (klic == QLatin1String("payroll")) {
        // The keys must be spelled as `zaznamenej` builds them, with the namespace in the class
        // name. The check above would accept any existing page; this one requires the exact name.
        const std::pair<const char *, const char *> dane[] = {
            {"acZakladniMesicniChody/payroll::TForm22", "mz_zakladni_mesicni_chody"},
            {"acMzdoveListySeznamyPracovniku/payroll::TForm79", "mz_mzdove_listy"},
            {"acPolozkovaStatistika/payroll::TForm31", "mz_polozkova_statistika"},
            {"acSumarniStatistika/payroll::TForm52", "mz_sumarni_statistika"},
            {"acPracovnici/payroll::TForm6", "mz_pracovnici"},
            {"acPrehledOVysiPojistneho/payroll::TForm199", "mz_pvpoj"},
            {"acMesicniHlaseni/payroll::hlaseni::TPodani", "mzJmhzMesicniHlaseni"},
            {"acNastaveniMH/payroll::hlaseni::TNastaveniMH", "mzJmhzNastaveniMH"},
            {"acPojistovnyFondy/payroll::TForm26", "mz_fondy"},
            {"acHrubeMzdyNahrady/payroll::TForm17", "mz_hrube_mzdy_a_nahrady"}};
        for (const auto &[kde, stranka] : dane)
            EXPECT_EQ(okna.value(QString::fromLatin1(kde), QStringLiteral("(neotevřeno)")), QString::fromLatin1(stranka)) << kde;
    }
}

INSTANTIATE_TEST_SUITE_P(Programy, NapovedaOken, testing::ValuesIn(programy()),
                         [](const testing::TestParamInfo<Program> &i) { return std::string(i.param.klic); });

} // namespace
