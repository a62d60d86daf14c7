/*
 * Reads, changes, inserts and deletes rows of the six report tables through SQL built at run time,
 * and holds the rules on when a report may be created and what state it is in. The general row
 * functions first check the table name against a fixed list, and the writers also check the column
 * names against the database's own layout, before any SQL is run. A new regular report takes two
 * steps by the caller: kontrolaNovehoPodani must return an empty list, then zalozRadnePodani
 * inserts the header, whose ID the relations refer to. zalozRadnePodani does not repeat the check.
 */
#include "payroll/employer_report/report_tables.h"

#include "framework/base/input_checks.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/sql.h"

#include <QHash>

namespace payroll::hlaseni {

namespace {

// Only the six report tables are reached here, and only by columns they have.
void overTabulku(const QString &tabulka)
{
    // Letter case is ignored, so "podani" passes as Podani. A table added to the report must be
    // listed here, or the row functions refuse it.
    for (const QString &t : {Podani, Pomery, Souhrny, PDeti, PEldp, PVyzivuje})
        if (t.compare(tabulka, Qt::CaseInsensitive) == 0)
            return;
    throw db::Error(QStringLiteral("Tabulka %1 nepatří k měsíčnímu hlášení.").arg(tabulka));
}

// Throws on the first column the table does not have, naming it. Callers run it before they build
// their statement, so a misspelt key means that nothing is written.
void overSloupce(db::Database &mzdy, const QString &tabulka, const QVariantMap &sloupce)
{
    // The layout comes from the open database, not from the fixed layouts behind the field lists,
    // so a column counts only if this database has it.
    const db::TableDef def = mzdy.tableDef(tabulka);
    for (auto it = sloupce.begin(); it != sloupce.end(); ++it)
        if (!def.field(it.key()))
            throw db::Error(QStringLiteral("Tabulka %1 nemá pole %2.").arg(tabulka, it.key()));
}

} // namespace

// The table name goes in as an identifier and id as a value. Only the table is checked, since no
// column names come from the caller.
std::optional<db::Record> radekPodleId(db::Database &mzdy, const QString &tabulka, const QString &id)
{
    overTabulku(tabulka);
    db::Sql s(QStringLiteral("SELECT * FROM "));
    s.name(tabulka).add(QStringLiteral(" WHERE ID = ")).value(id);
    std::vector<db::Record> r = s.select(mzdy);
    if (r.empty())
        return std::nullopt;
    return std::move(r.front());
}

int upravRadek(db::Database &mzdy, const QString &tabulka, const QString &id, const QVariantMap &sloupce)
{
    overTabulku(tabulka);
    // With no columns the statement would have an empty SET list, which is not valid SQL. The
    // result is 0 here even if the row exists, so 0 alone does not prove that the ID is missing.
    if (sloupce.isEmpty())
        return 0;
    overSloupce(mzdy, tabulka, sloupce);
    db::Sql s(QStringLiteral("UPDATE "));
    s.name(tabulka).add(QStringLiteral(" SET "));
    bool prvni = true;
    // The map iterates in key order, whatever the order of insertion. For A011 and A010 the
    // statement becomes UPDATE, the table, SET A010 = value, A011 = value, WHERE ID = id.
    for (auto it = sloupce.begin(); it != sloupce.end(); ++it) {
        if (!prvni)
            s.add(QStringLiteral(", "));
        prvni = false;
        s.name(it.key()).add(QStringLiteral(" = ")).value(it.value());
    }
    s.add(QStringLiteral(" WHERE ID = ")).value(id);
    // The query object is kept instead of running the statement directly, because the number of
    // changed rows is read from it after exec.
    db::Query q = s.query(mzdy);
    q.exec();
    return q.changes();
}

// Takes the map by value, so adding a key below does not alter the caller's map and the same map
// can serve for several inserts.
QString vlozRadek(db::Database &mzdy, const QString &tabulka, QVariantMap sloupce)
{
    overTabulku(tabulka);
    QString id = sloupce.value(QStringLiteral("ID")).toString();
    // An absent, null or empty ID all arrive here as an empty string and get a new key; any other
    // value is used as given.
    if (id.isEmpty()) {
        id = framework::nove_guid_registru();
        sloupce.insert(QStringLiteral("ID"), id);
    }
    // Runs after the key has been added, so the ID column is checked like the rest.
    overSloupce(mzdy, tabulka, sloupce);
    db::Sql s(QStringLiteral("INSERT INTO "));
    s.name(tabulka).add(QStringLiteral(" ("));
    QVariantList hodnoty;
    bool prvni = true;
    // Names go into the statement and values into hodnoty in the same pass, which keeps the two
    // lists in step. For A007 = "R" and ID = "x" the names are (A007, ID) and the values "R", "x".
    // Leaving out an entry in only one of them would shift values into wrong columns.
    for (auto it = sloupce.begin(); it != sloupce.end(); ++it) {
        if (!prvni)
            s.add(QStringLiteral(", "));
        prvni = false;
        s.name(it.key());
        hodnoty << it.value();
    }
    s.add(QStringLiteral(") VALUES ")).values(hodnoty);
    s.exec(mzdy);
    return id;
}

// Deletes the dependent rows first and the header last, all inside one transaction. An id that
// matches nothing deletes nothing and still commits normally.
void smazPodani(db::Database &mzdy, const QString &idPodani, const std::function<void(const QString &)> &poTabulce)
{
    db::Transaction tx(mzdy);
    // These five tables hold the owning report in IDPodani, so one condition fits them all. Pomery
    // comes last because rows of the other four refer to it through IDPomery. A new dependent
    // table must be added before it.
    for (const QString &t : {PEldp, PDeti, PVyzivuje, Souhrny, Pomery}) {
        db::Sql s(QStringLiteral("DELETE FROM "));
        s.name(t).add(QStringLiteral(" WHERE IDPodani = ")).value(idPodani);
        s.exec(mzdy);
        // The callback is optional. It runs while the transaction is still open, so an exception
        // thrown from it skips the commit.
        if (poTabulce)
            poTabulce(t);
    }
    // Podani cannot join the loop above: its own key is ID, and its IDPodani points to another
    // report. The loop's condition would remove the reports that refer to this one and leave the
    // report itself.
    db::Sql s(QStringLiteral("DELETE FROM "));
    s.name(Podani).add(QStringLiteral(" WHERE ID = ")).value(idPodani);
    s.exec(mzdy);
    if (poTabulce)
        poTabulce(Podani);
    // Comes after the last callback, so a failure there too prevents the commit.
    tx.commit();
}

// A NULL StavPodani converts to false, so such a report counts as not accepted.
bool potvrzene(const db::Record &podani)
{
    return podani.value(QStringLiteral("StavPodani")).toBool();
}

bool opravne(const db::Record &podani)
{
    // Surrounding spaces and letter case do not matter: " o " is corrective, while "R" or an empty
    // value is not.
    return podani.value(QStringLiteral("A007")).toString().trimmed().compare(QStringLiteral("O"), Qt::CaseInsensitive) == 0;
}

// Counts any header whose IDPodani names this report, without looking at its A007 or its state.
bool maOpravne(db::Database &mzdy, const QString &idPodani)
{
    // An empty id would be compared with headers that store an empty IDPodani, so it is answered
    // without a query.
    if (idPodani.isEmpty())
        return false;
    return mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Podani WHERE IDPodani = :id"), {{QStringLiteral("id"), idPodani}})
               .toInt() > 0;
}

// Only A007 = 'R' counts, so a corrective report for the same month does not make this true. Both
// month and year must match: a regular report for 3/2025 does not block 3/2026. The comparison is
// with exactly 'R', the value zalozRadnePodani writes.
bool existujePodani(db::Database &mzdy, int mesic, int rok)
{
    return mzdy.scalar(QStringLiteral("SELECT COUNT(*) FROM Podani WHERE A007 = 'R' AND A010 = :m AND A011 = :r"),
                       {{QStringLiteral("m"), mesic}, {QStringLiteral("r"), rok}})
               .toInt() > 0;
}

// Both checks run regardless of each other, so the user sees every obstacle at once; an empty list
// means the report can be created.
QStringList kontrolaNovehoPodani(db::Database &mzdy, int mesic, int rok)
{
    QStringList chyby;
    // The payroll table is looked up by month alone, in the database passed in; the year matters
    // only for the second check.
    if (!mzdy.tableExists(payroll::listina(mesic)))
        chyby << QStringLiteral("Neexistují odpovídající vypočítané mzdy.");
    if (existujePodani(mzdy, mesic, rok))
        chyby << QStringLiteral("Řádné podání již existuje.");
    return chyby;
}

QString zalozRadnePodani(db::Database &mzdy, int mesic, int rok, const QDateTime &kdy)
{
    // Two independent identifiers: a001 is stored as the report's A001, while id is the row key
    // that relations store in IDPodani and that the function returns.
    const QString a001 = framework::nove_guid_registru();
    const QString id = framework::nove_guid_registru();
    // IDPodani is left out because a regular report refers to no other. A007 = "R" makes
    // existujePodani find the row from now on, and StavPodani = false makes potvrzene report it as
    // not accepted. The columns not listed are not set here.
    vlozRadek(mzdy, Podani,
              {{QStringLiteral("ID"), id},
               {QStringLiteral("A001"), a001},
               {QStringLiteral("A010"), mesic},
               {QStringLiteral("A011"), rok},
               {QStringLiteral("A005"), kdy},
               {QStringLiteral("A007"), QStringLiteral("R")},
               {QStringLiteral("StavPodani"), false}});
    return id;
}

// Looks the column up in a table built on the first call. "A051" gives "* 10051 OIČ", while a
// column without an entry, such as IDPomery, comes back unchanged, so the result can always be
// shown as a label.
QString popisekSloupce(const QString &sloupec)
{
    // Keys are case-sensitive, so "a051" finds nothing. If a key is entered twice, the later
    // caption wins without a warning. The literals are converted to QString as UTF-8, so the
    // source must stay in that encoding or the accented letters break.
    static const QHash<QString, QString> popisky{
    {"A001", "+ 10001 ID podání"},
    {"A005", "+ 10005 Datum a čas vyplnění"},
    {"A007", "+ 10007 Typ podání"},
    {"A010", "+ 10010 Měsíc"},
    {"A011", "+ 10011 Rok"},
    {"A015", "+ 10015 Počet formulářů v balíku dat"},
    {"A488", "+ 10488 Počet formulářů celkem"},
    {"A023", "* 10023"},
    {"A024", "* 10024"},
    {"A025", "10025"},
    {"A026", "10026"},
    {"A483", "10483"},
    {"A484", "10484"},
    {"A027", "* 10027 Pojistné za zaměstnavatele celkem"},
    {"A028", "* 10028 Pojistné za zaměstnance"},
    {"A029", "* 10029 Pojistné celkem"},
    {"A030", "10030"},
    {"A031", "10031"},
    {"A032", "10032"},
    {"A485", "10485"},
    {"A486", "10486"},
    {"A487", "10487"},
    {"A543", "10543"},
    {"A544", "10544"},
    {"A545", "10545"},
    {"A033", "* 10033 Rozdíl mezi pojistným celkem a slevami na pojistném"},
    {"A034", "10034 Úhrn skutečně sražených záloh na dani po slevách"},
    {"A035", "10035 Úhrn vyplacených měsíčních daňových bonusů"},
    {"A036", "10036 Úhrn přeplatků na dani a nedoplatků daně z ročního zúčtování"},
    {"A037", "10037 Úhrn doplatků na daňových bonusech vyplacených zaměstnancům a vrácených přeplatků daňových bonusů  zaměstnanci z ročního zúčtování"},
    {"A214", "10214 Typ kolektivní smlouvy"},
    {"A220", "10220 Forma vlastnictví"},
    {"A221", "+ 10221 Variabilní symbol"},
    {"A408", "10408 Specifická právní skutečnost"},
    {"A409", "10409 Datum spec. právní skuteč."},
    {"A410", "10410 Výplatní termín"},
    {"A012", "+ 10012 ID podání"},
    {"A016", "+ 10016 Typ formuláře"},
    {"A051", "* 10051 OIČ"},
    {"A053", "10053 Příjmení"},
    {"A054", "10054 Jméno"},
    {"A056", "* 10056 Datum narození"},
    {"A228", "* 10228 ID zaměstnání (ID PPV)"},
    {"A239", "* 10239 Druh činnosti"},
    {"A223", "* 10223 Datum nástupu"},
    {"A224", "* 10224 Datum skončení"},
    {"A229", "* 10229 Obec"},
    {"A230", "* 10230 Kód obce"},
    {"A231", "* 10231 Stát"},
    {"A548", "10548 Typ odloženého příjmu"},
    {"A495", "10495 Primární pracovněprávní vztah zaměstnance"},
    {"A247", "10247 Funkční požitky dle § 6 odst. 10 ZDP"},
    {"A232", "10232 Mzdový příspěvek v rámci nástrojů APZ (opratření)"},
    {"A233", "10233"},
    {"A251", "10251 Zaměstnání za účelem dočasného přidělení u uživatele (určeno pouze pro agentury práce)"},
    {"A261", "* 10261 Stanovená týdenní pracovní doba"},
    {"A259", "* 10259 Stanovený fond pro danou profesi"},
    {"A260", "* 10260 Sjednaný fond pracovní doby"},
    {"A275", "* 10275 Celkem neodpracovaných hodin"},
    {"A276", "10276 S náhradou či nekrácením mzdy"},
    {"A278", "* 10278 Nemoc s náhradou mzdy"},
    {"A277", "10277 Nemoc bez náhrady mzdy"},
    {"A279", "* 10279 Dovolená"},
    {"A280", "10280 Ošetřovné"},
    {"A471", "* 10471 Překážky zaměstnance"},
    {"A472", "* 10472 Překážky zaměstnavatele"},
    {"A265", "* 10265 Počet dní v evidenčním stavu"},
    {"A268", "* 10268 Počet odpracovaných hodin"},
    {"A269", "* 10269 Přesčasové hodiny (z odpracovaných)"},
    {"A274", "10274 Kategorizace rizika"},
    {"A273", "10273 Počet odpracovaných hodin"},
    {"A270", "10270 Počet odpracovaných směn - uran"},
    {"A271", "10271 Počet odpracovaných směn - ostatní"},
    {"A272", "10272 Datum dosažení expozice NPE"},
    {"A328", "* 10328 Mzda za práci zúčtovaná"},
    {"A329", "* 10329 Tarifní mzdy"},
    {"A330", "* 10330 Prémie a odměny pravidelné"},
    {"A331", "* 10331 Prémie a odměny nepravidelné"},
    {"A332", "* 10332 Příplatky celkem (zákonné bez přesčasů)"},
    {"A333", "* 10333 Příplatky za práci přesčas"},
    {"A334", "* 10334 Příplatky za práci v noci"},
    {"A335", "* 10335 Příplatky za práci o sobotách a nedělích"},
    {"A336", "* 10336 Příplatky za práci ve svátek"},
    {"A343", "* 10343 Odměny za pracovní pohotovost"},
    {"A535", "* 10535 Základ pro výpočet daně"},
    {"A345", "* 10345 Průměrný (hrubý) hodinový výdělek"},
    {"A337", "* 10337 Náhrady mzdy zúčtované"},
    {"A338", "* 10338 Náhrady za dovolenou"},
    {"A339", "* 10339 Náhrady za svátky"},
    {"A340", "* 10340 Náhrady - překážky zaměstnavatele"},
    {"A341", "* 10341 Náhrady - překážky zaměstnance"},
    {"A342", "* 10342 Náhrady za nemoc"},
    {"A354", "* 10354 Pojištění od"},
    {"A355", "* 10355 Pojištění do"},
    {"A476", "* 10476 Vykázaný příjem vč. nepojištěné činnosti"},
    {"A477", "* 10477 Vyměřovací základ zaměstnance"},
    {"A478", "* 10478 - z toho standardní zaměstnání"},
    {"A479", "10479 - z toho záchranáři"},
    {"A480", "10480 - z toho riziková zaměstnání"},
    {"A481", "* 10481 Pojistné zaměstnavatel před slevou"},
    {"A370", "* 10370 Pojistné zaměstnancec před slevou"},
    {"A372", "10372 Sleva na pojistném zaměstnavatele"},
    {"A374", "10374 Důvod uplatnění slevy"},
    {"A373", "10373 Rozsah kratší pracovní/služební doby"},
    {"A491", "* 10491"},
    {"A547", "10547"},
    {"A490", "* 10490 Sleva pracující důchodce"},
    {"A546", "10546 Sleva ovocnáři, zelináři"},
    {"A286", "* 10286 Zúčtovaný příjem celkem"},
    {"A416", "10416 - z toho odměny členů orgánů PO (daň. nerez. ČR)"},
    {"A289", "* 10289 - z toho standardní zaměstnání"},
    {"A417", "* 10417 Příspěvek zaměstnavatele celkem"},
    {"A292", "* 10292 Příspěvek na penzijní připoj. se stát. příspěvkem"},
    {"A293", "* 10293 Příspěvek na doplňkové penzijní spoření"},
    {"A294", "* 10294 Příspěvek na penzijní pojištění"},
    {"A295", "* 10295 Příspěvek na soukromé životní pojištění"},
    {"A296", "* 10296 Příspěvek na dlouhodobý investiční produkt"},
    {"A418", "* 10418 Příspěvek na pojištění dlouhodobé péče"},
    {"A482", "* 10482 Pojistné za zaměstnavatele"},
    {"A371", "* 10371 Pojistné za zaměstnance"},
    {"A344", "* 10344 Čistý příjem"},
    {"A116", "10116 Srážky na základě nařízeného soudního nebo správního výkonu rozhodnutí, konkursu nebo dohody o srážkách z příjmu"},
    {"A347", "10347 Datum úhrady mzdy včetně odvodů na soc. a zdr. pojištění"},
    {"A348", "10348 Mzda/plat nebo jeho část vyplacena v hotovosti"},
    {"A349", "10349 Provedeny srážky ze mzdy nebo platu určené k uspokojení plnění zaměstnavatele"},
    {"A350", "10350 Srážky k uspokojení plnění zaměstnavatele dle obč. zákoníku"},
    {"A351", "* 10351 Srážky k uhrazení škody, za kterou odpovídá zaměstnanec"},
    {"A352", "* 10352 Srážky na závodní stravování podle § 236 ZP"},
    {"A353", "* 10353 Srážky k uspokojení záv. zaměstnance dle § 146 písm. b) ZP"},
    {"A297", "* 10297 Základ pro výpočet zálohy na daň"},
    {"A298", "* 10298 Vypočtená záloha na daň"},
    {"A299", "* 10299 Základní sleva na poplatníka"},
    {"A300", "* 10300 Základní sleva na invaliditu (I. nebo II. stupeň)"},
    {"A301", "* 10301 Rozšířená sleva na invaliditu (III. stupeň)"},
    {"A302", "* 10302 Sleva na držitele průkazu ZTP/P"},
    {"A303", "* 10303 Měsíční daňové zvýhodnění na děti"},
    {"A304", "* 10304 Měsíční sleva na děti"},
    {"A305", "* 10305 Skutečně sružená záloha na daň po uplatnění slevy"},
    {"A306", "* 10306 Výše vyplaceného měsíčního daňového bonusu"},
    {"A419", "* 10419 Prohlášení poplatníka daně z příjmů ze závislé činnosti"},
    {"A307", "* 10307 Základ pro výpočet daně podle zvláštní sazby daně"},
    {"A308", "10308 Odměna člena (nerezidenta) orgánu právnické osoby"},
    {"A309", "* 10309 Skutečně sražená daň podle zvláštní sazby daně / měsíc"},
    {"A310", "10310 Sražená záloha na daň z příjmu nerez. člena orgánu PO"},
    {"A453", "* 10453 Vyživuje tytéž děti v téže společně hospodařící domácnosti i jiná osoba"},
    {"A240", "* 10240 Kód ELDP"},
    {"A241", "* 10241 Platnost kód od"},
    {"A242", "* 10242 Platnost kódu do"},
    {"A356", "* 10356 Kalendářní dny pojištění"},
    {"A245", "* 10245 Vyměřovací základ Kč"},
    {"A357", "* 10357 Vyloučené doby celkem"},
    {"A358", "* 10358 Dny nemoci"},
    {"A359", "* 10359 Dny po porodu"},
    {"A360", "* 10360 Dny ošetřovného"},
    {"A362", "10362 Dny otcovské"},
    {"A536", "10536 Dny § 16"},
    {"A366", "* 10366 Vyloučené dny celkem"},
    {"A473", "10473 Dny neplac. volny"},
    {"A474", "* 10474 Dny náhrady za nemoc"},
    {"A475", "10475 Dny dávky nem. poj."},
    {"A375", "10375 Dny odečítané celkem"},
    {"A462", "10462 Dny nemoci (důchod)"},
    {"A463", "10463 Dny do porodu (důchod)"},
    {"A464", "10464 Dny ošetř. náleží (důchod)"},
    {"A465", "10465 Dny ošetř. nenál. (důchod)"},
    {"A466", "10466 Dny otcovské (důchod)"},
    {"A468", "10468 Dny nepl. volno (důchod)"},
    {"A469", "10469 Dny absence (důchod)"},
    {"A435", "+ 10435 Jméno"},
    {"A436", "+ 10436 Příjmení"},
    {"A437", "+ 10437 Datum narození"},
    {"A438", "+ 10438 Rodné číslo"},
    {"A439", "+ 10439 Průkaz ZTP/P"},
    {"A440", "+ 10440 Pořadí pro daň. zvýhod."},
    {"A441", "+ 10441 Jméno"},
    {"A442", "+ 10442 Příjmení"},
    {"A443", "+ 10443 Datum narození"},
    {"A444", "+ 10444 Rodné číslo"},
    {"A445", "+ 10445 Měsíce vyživování"},
    };
    // The second argument is the fallback, which is why the column name is passed twice.
    return popisky.value(sloupec, sloupec);
}

} // namespace payroll::hlaseni
