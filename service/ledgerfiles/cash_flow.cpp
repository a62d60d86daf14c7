/*
 * Keeps the fixed rows of a cash-flow statement and writes them into a table of the ledger folder.
 * zalozCashFlow walks the array radky, numbers the rows by their place and turns each into one
 * INSERT that names only the columns it fills. The filling runs as a callback of nahradTabulku,
 * which hands in the name of a work table and swaps that table in afterwards. zalozCashFlow
 * replaces an existing table without asking, so a caller that wants consent has to check for the
 * table and put otazkaPrepsaniCashFlow to the user first.
 */
#include "service/ledgerfiles/cash_flow.h"

#include "ledger/journal/registers.h"
#include "platform/db/sql.h"

namespace service {

namespace {
// The interval numbers the built-in rows use, in the order of RadekCashFlow::intervaly.
constexpr int Intervaly[] = {1, 2, 3, 4, 7, 8};

// Places carry meaning here. A row's place gives its number, so inserting or moving a row
// renumbers those after it. A pair's place gives its interval number through Intervaly, so the {0,
// 0} fillers must not be closed up: in B.1. the pair {1, 39} stands fifth and goes to interval 7,
// {60, 69} stands sixth and goes to interval 8. Only the four rows with a non-zero typ_vypoctu_2
// use either of these last two places. Rows with typ_vypoctu_1 from 51 to 61 carry no accounts.
const RadekCashFlow radky[] = {
    {1, "P.", 1, 0, "Stav peněžních prostředků a peněžních ekvivalentů", "na začátku účetního období", {{{200, 229}, {260, 269}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "Z.", 6, 0, "Účetní zisk nebo ztráta z běžné činnosti před zdaněním", "", {{{500, 579}, {600, 679}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.1.", 51, 0, "Úpravy o nepeněžní operace", "", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.1.1.", 6, 8, "Odpis stálých aktiv s výjimkou zůstat. ceny prodaných stálých aktiv,", "umořování opravné položky k nabytému majetku", {{{70, 89}, {99, 99}, {541, 541}, {561, 561}, {1, 39}, {60, 69}}}},
    {1, "A.1.2.1.", 6, 0, "Změna stavu opravných položek", "", {{{90, 98}, {190, 199}, {290, 299}, {390, 399}, {0, 0}, {0, 0}}}},
    {1, "A.1.2.2.", 6, 0, "Změna stavu rezerv", "", {{{450, 459}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.1.2.3.", 6, 0, "Náklady příštích období", "", {{{381, 382}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.1.2.4.", 6, 0, "Výdaje příštích období", "", {{{383, 383}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.1.2.5.", 6, 0, "Výnosy příštích období", "", {{{384, 384}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.1.2.6.", 6, 0, "Příjmy příštích období", "", {{{385, 385}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.1.2.7.", 6, 0, "Změna stavu kurzovních rozdílů", "", {{{386, 387}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.1.2.8.", 6, 0, "Změna stavu dohadných položek", "", {{{388, 389}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.1.3.", 5, 0, "Zisk (ztráta) z prodeje stálých aktiv", "", {{{541, 541}, {561, 561}, {641, 641}, {661, 661}, {0, 0}, {0, 0}}}},
    {1, "A.1.4.", 5, 0, "Výnosy z dividend a podílu na zisku s výjimkou investičních fondů", "", {{{665, 665}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.1.5.", 5, 0, "Vyúčtované nákladové úroky s výjimkou kapitalizovaných úroků", "a vyúčtované výnosové úroky", {{{562, 562}, {662, 662}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.*", 52, 0, "Čistý peněžní tok z provozní činnosti před zdaněním,", "změnami pracovního kapitálu a mimořádnými položkami", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.2.", 53, 0, "Změna potřeby pracovního kapitálu", "", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.2.1.", 6, 9, "Změna stavu pohledávek z provozní činnosti", "", {{{300, 319}, {335, 335}, {350, 359}, {370, 378}, {336, 349}, {0, 0}}}},
    {1, "A.2.2.", 6, 10, "Změna stavu krátkodových závazků z provozní činnosti", "", {{{320, 329}, {330, 334}, {360, 369}, {379, 379}, {336, 349}, {0, 0}}}},
    {1, "A.2.3.", 6, 0, "Změna stavu zásob", "", {{{100, 189}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.2.4.", 6, 0, "Změna stavu krátkodobého finančního majetku", "", {{{230, 259}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.**", 54, 0, "Čistý peněžní tok z provozní činnosti před zdaněním", "a mimořádnými položkami", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.3.", 6, 0, "Výdaje z plateb úroků s výjimkou kapitalizovaných úroků", "", {{{562, 563}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.4.", 6, 0, "Přijaté úroky s výjimkou podniku s investiční činností", "", {{{662, 662}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.5.", 6, 0, "Zaplacená daň z příjmu za běžnou činnost", "a za doměrky daně za minulá období", {{{591, 592}, {595, 595}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, "A.6.", 6, 0, "Příjmy a výdaje spojené s mimořádnými účetními případy,", "které tvoří mimořádný hospodářský výsledek včetně daně", {{{580, 589}, {593, 594}, {597, 599}, {680, 699}, {0, 0}, {0, 0}}}},
    {1, "A.***", 55, 0, "Čistý peněžní tok z provozní činnosti", "", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "B.1.", 6, 7, "Výdaje spojené s pořízením stálých aktiv", "", {{{40, 59}, {0, 0}, {0, 0}, {0, 0}, {1, 39}, {60, 69}}}},
    {2, "B.2.", 6, 0, "Příjmy z prodeje stálých aktiv", "", {{{640, 641}, {661, 661}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "B.3.", 6, 0, "Půjčky a úvěry spřízněným osobám", "", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "B.***", 56, 0, "Čistý peněžní tok vztahující se k investiční činnosti", "", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "C.1.", 6, 0, "Změna stavu dlouhodobých popř. krátkodobých závazků", "", {{{460, 479}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "C.2.", 57, 0, "Dopady změn vlastního jmění na peněžní prostředky", "", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "C.2.1.", 8, 0, "Zvýšení peněžních prostředků a peněžních ekvivalentů", "z titulu zvýšení základního jmění", {{{410, 412}, {420, 422}, {491, 491}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "C.2.2.", 7, 0, "Vyplacení podílu na vlastním jmění společníkům", "", {{{410, 412}, {420, 422}, {491, 491}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "C.2.3.", 8, 0, "Peněžní dary a dotace do vlastního jmění a další vklady", "peněžních prostředků společníků a akcionářů", {{{413, 419}, {423, 429}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "C.2.4.", 8, 0, "Úhrada ztráty společníky", "", {{{430, 431}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "C.2.5.", 7, 0, "Přímé platby na vrub fondů", "", {{{413, 419}, {423, 431}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "C.2.6.", 6, 0, "Výplata dividendy nebo podílu na zisku", "včetně zaplacené srážkové daně z těchto nároků", {{{596, 596}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "C.3.", 6, 0, "Přijaté dividendy a podíly s výjimkou podniků s investiční činností", "", {{{665, 665}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "C.***", 58, 0, "Čistý peněžní tok vztahující se k finanční činnosti", "", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "F.", 59, 0, "Čisté zvýšení resp. snížení peněžních prostředků", "", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "R.", 60, 0, "Stav peněžních prostředků a peněžních ekvivalentů", "na konci období (ze změn)", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "R.", 3, 0, "Stav peněžních prostředků a peněžních ekvivalentů", "na konci období - skutečný stav", {{{200, 229}, {260, 269}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {2, "ROZDÍL", 61, 0, "Rozdíl stavu prostředků - skutečný konečný stav", "Počáteční stav a změny", {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
};
} // namespace

// The span looks straight into the constant array, which lives as long as the program, so a caller
// may keep it without copying the rows.
std::span<const RadekCashFlow> radkyCashFlow()
{
    return radky;
}

// Padding with a zero makes 1 into "01" and leaves 45 as "45", so the markings line up and sort as
// text in row order. The marking is decoded as UTF-8, which "ROZDÍL" needs.
QString oznaceniCashFlow(int cislo, const char *oznaceni)
{
    return QStringLiteral("%1       %2").arg(cislo, 2, 10, QLatin1Char('0')).arg(QString::fromUtf8(oznaceni));
}

// The file name is a literal here and again in zalozCashFlow, where it goes into the failure
// message; change both together.
QString otazkaPrepsaniCashFlow()
{
    return QStringLiteral("Soubor \"CASH_FLO.DB\" již existuje.\n\nMůže se tento soubor přemazat?");
}

// A db::Error thrown while the rows are written is caught in nahradTabulku and comes back as a
// failed Status, so the callback needs no error handling of its own.
io::Status zalozCashFlow(db::Database &ucet, const PoRadku &poRadku)
{
    const db::TableDef def = ledger::cashFlowDef();
    return nahradTabulku(ucet, def, QStringLiteral("CF"), QStringLiteral("CASH_FLO.DB"),
                         [&](db::Database &d, const QString &prace) {
        // Counted inside the callback, so each run starts again at 1; the number goes into the
        // marking and to poRadku.
        int cislo = 0;
        for (const RadekCashFlow &r : radky) {
            ++cislo;
            // Only the fields a row fills are named: the others stay empty (NULL).
            db::Sql sql(QStringLiteral("INSERT INTO "));
            sql.name(prace).add(QStringLiteral(" (strana, oznaceni, typ_vypoctu_1, typ_vypoctu_2, t1, t2"));
            // Values pair with columns by position: these six follow the order of the six names
            // above, and every name added below must get its value in the same step.
            QVariantList hodnoty{r.strana, oznaceniCashFlow(cislo, r.oznaceni), r.typ_vypoctu_1, r.typ_vypoctu_2,
                                 QString::fromUtf8(r.t1), QString::fromUtf8(r.t2)};
            // Column names are put together from the interval number and a final digit. Row 1 has
            // {200, 229} and {260, 269}, which gives su11 = 200, su13 = 229, su14 = 999, su21 =
            // 260, su23 = 269 and su24 = 999. The loop index is not the interval number: index 4
            // writes su71, su73 and su74.
            for (std::size_t i = 0; i < r.intervaly.size(); ++i) {
                const auto [od, po] = r.intervaly[i];
                const QString su = QStringLiteral("su") + QString::number(Intervaly[i]);
                // Each bound is tested by itself, so a 0 leaves just its own column out. For a row
                // such as A.1., with six pairs of zeros, the INSERT keeps only the six base
                // columns.
                if (od != 0) {
                    sql.add(QStringLiteral(", ")).name(su + QLatin1Char('1'));
                    hodnoty << od;
                }
                if (po != 0) {
                    sql.add(QStringLiteral(", ")).name(su + QLatin1Char('3'));
                    hodnoty << po;
                }
                // The 999 goes in once for an interval that has at least one bound; an unused
                // interval gets none, so its three columns stay NULL together.
                if (od != 0 || po != 0) {
                    sql.add(QStringLiteral(", ")).name(su + QLatin1Char('4'));
                    hodnoty << 999;
                }
            }
            sql.add(QStringLiteral(") VALUES ")).values(hodnoty);
            // The set of columns differs from row to row, so a statement is built and run for each
            // row instead of one prepared statement being bound again.
            sql.exec(d);
            // An empty std::function throws when called, and the default argument is an empty one,
            // hence the test.
            if (poRadku)
                poRadku(cislo);
        }
    });
}

} // namespace service
