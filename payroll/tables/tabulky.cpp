/*
 * Describes payroll tables in a compact text form, where each field is written as a name, a colon
 * and a type code, and fields are separated by spaces. The local tabulka() has framework::pole()
 * turn that text into field definitions and joins them with the name and indexes into a TableDef.
 * The layout functions only return values and open no database. Because the field text is read at
 * run time, the compiler does not notice a misspelt name or type code.
 */
#include "payroll/tables/tabulky.h"

#include "framework/tables/definice.h"

#include <QStringList>

namespace payroll::tabulky {

namespace {

// Key fields are passed as a list with one name per element, in key order.
db::IndexDef primarni(const QStringList &fields) { return framework::primarniIndex(fields); }
// A compound index likewise takes separate names, not one string joined with semicolons; their
// order decides which leading fields can be searched alone.
db::IndexDef index(const QString &name, const QStringList &fields) { return framework::index(name, fields); }

db::TableDef tabulka(const char *name, const char *fields, std::vector<db::IndexDef> indexes)
{
    return db::TableDef{QString::fromLatin1(name), framework::pole(fields), std::move(indexes)};
}

// Report rows are keyed by ID and found by their report and relation.
std::vector<db::IndexDef> podleId()
{
    // Whatever table uses this set must name ID, IDPodani and IDPomery in its field text, since
    // the indexes refer to them by name only.
    std::vector<db::IndexDef> out{primarni({QStringLiteral("ID")}),
                                  index(QStringLiteral("By_IDPodani"), {QStringLiteral("IDPodani")}),
                                  index(QStringLiteral("By_IDPomery"), {QStringLiteral("IDPomery")})};
    return out;
}

} // namespace

// Both fields form the key, so cislo 5 may have many id values but each of them once.
db::TableDef karty()
{
    return tabulka("karty", "cislo:L id:A10 hodnota:A255", {primarni({QStringLiteral("cislo"), QStringLiteral("id")})});
}

// The counter is the only index, so a search by akce or platno has none to use.
db::TableDef regzec()
{
    return tabulka("regzec", "pocitadlo:I akce:L platno:D oznaceno:B SouborXml:X vygenerovano:TS",
                   {primarni({QStringLiteral("pocitadlo")})});
}

// The second index extends the first by cislo, serving a search for one cislo inside one podani.
db::TableDef pod_zam()
{
    return tabulka("pod_zam", "pocitadlo:I podani:L cislo:L",
                   {primarni({QStringLiteral("pocitadlo")}),
                    index(QStringLiteral("ixPodaniPodani"), {QStringLiteral("podani")}),
                    index(QStringLiteral("ixPodaniPodaniCislo"), {QStringLiteral("podani"), QStringLiteral("cislo")})});
}

// Rows are reached in two ways: all rows of a master, or one id of a given cislo whatever its
// master.
db::TableDef zam_atr()
{
    return tabulka("zam_atr", "pocitadlo:I master:L cislo:L id:A10 hodnota:A200 popis:A100",
                   {primarni({QStringLiteral("pocitadlo")}),
                    index(QStringLiteral("ixZamatr0"), {QStringLiteral("master")}),
                    index(QStringLiteral("ixZamatr1"), {QStringLiteral("cislo"), QStringLiteral("id")})});
}

db::TableDef podani()
{
    // Adjacent literals are joined without a separator, so each piece but the last must end in a
    // space. Without it "A488:L" and "A023:L" would run together as "A488:LA023:L" and no longer
    // be two fields.
    return tabulka("Podani",
                   "ID:A38 IDPodani:A38 A001:A38 A005:TS A007:A1 A010:S A011:L A015:L A488:L "
                   "A023:L A024:L A025:L A026:L A483:L A484:L A027:L A028:L A029:L "
                   "A030:L A031:L A032:L A485:L A486:L A487:L A033:L A034:L A035:L A036:L A037:L "
                   "A214:A1 A220:A3 A221:A10 A408:A3 A409:D A410:D StavPodani:B "
                   "A543:L A544:L A545:L",
                   {primarni({QStringLiteral("ID")}), index(QStringLiteral("By_IDPodani"), {QStringLiteral("IDPodani")})});
}

// RelCislo is indexed behind IDPodani, so it is searched within a report. There is no IDPomery
// here, which is why podleId() is not used.
db::TableDef pomery()
{
    return tabulka("Pomery",
                   "ID:A38 IDPodani:A38 RelCislo:L A012:A38 A016:A1 A038:N A039:N A452:N "
                   "A051:A10 A053:A100 A054:A100 A056:D A228:A22 A239:A2 A223:D A224:D "
                   "A229:A255 A230:A6 A231:A2 A548:A1 A495:B A247:B A232:B A233:A3 A251:B "
                   "A261:N A259:N A260:N A275:N A276:N A278:N A277:N A279:N A280:N A471:N A472:N "
                   "A265:L A268:N A269:N A274:A3 A273:N A270:L A271:L A272:D "
                   "A328:L A329:L A330:L A331:L A332:L A333:L A334:L A335:L A336:L A343:L A535:L "
                   "A345:N A337:L A338:L A339:L A340:L A341:L A342:L A354:D A355:D "
                   "A476:L A477:L A478:L A479:L A480:L A481:L A370:L A372:B A374:A1 A373:N "
                   "A491:L A547:L A490:B A546:B",
                   {primarni({QStringLiteral("ID")}), index(QStringLiteral("By_IDPodani"), {QStringLiteral("IDPodani")}),
                    index(QStringLiteral("By_RelCislo"), {QStringLiteral("IDPodani"), QStringLiteral("RelCislo")})});
}

// The order of the text is the order of the fields; A416 between A286 and A289 shows that codes
// are not sorted.
db::TableDef souhrny()
{
    return tabulka("Souhrny",
                   "ID:A38 IDPomery:A38 IDPodani:A38 A286:L A416:L A289:L A417:L A292:L A293:L "
                   "A294:L A295:L A296:L A418:L A482:L A371:L A344:L A116:B A347:D A348:B A349:B "
                   "A350:L A351:L A352:L A353:L A297:L A298:L A299:L A300:L A301:L A302:L A303:L "
                   "A304:L A305:L A306:L A419:B A307:L A308:L A309:L A310:L A453:B",
                   podleId());
}

// Several rows may carry the same IDPomery, as only ID is the key.
db::TableDef pdeti()
{
    return tabulka("PDeti",
                   "ID:A38 IDPomery:A38 IDPodani:A38 A435:A50 A436:A50 A437:D A438:A20 A439:B A440:A1",
                   podleId());
}

db::TableDef peldp()
{
    return tabulka("PEldp",
                   "ID:A38 IDPomery:A38 IDPodani:A38 A240:A3 A241:D A242:D A356:L A245:L "
                   "A357:L A358:L A359:L A360:L A362:L A536:L A366:L A473:L A474:L A475:L "
                   "A375:L A462:L A463:L A464:L A465:L A466:L A468:L A469:L",
                   podleId());
}

// Atribut has its own index beside the key, so rows can be found by it without knowing their ID.
db::TableDef atributy2()
{
    return tabulka("Atributy2", "ID:A38 Atribut:A10 Sloupce:A255 Modul:S",
                   {primarni({QStringLiteral("ID")}), index(QStringLiteral("By_Atribut"), {QStringLiteral("Atribut")})});
}

// Keyed by ID but tied to an employee by number; the index continues with Prijmeni to order that
// employee's rows by surname.
db::TableDef vyzivuje()
{
    return tabulka("Vyzivuje",
                   "ID:A38 CisloPracovnika:L Jmeno:A50 Prijmeni:A50 DatumNarozeni:D RodneCislo:A20 MesiceVyzivovani:A50",
                   {primarni({QStringLiteral("ID")}),
                    index(QStringLiteral("By_CisloPracovnika"), {QStringLiteral("CisloPracovnika"), QStringLiteral("Prijmeni")})});
}

// The five coded fields repeat the types and lengths of Jmeno to MesiceVyzivovani in Vyzivuje, so
// a value that fits there fits here too.
db::TableDef pvyzivuje()
{
    return tabulka("PVyzivuje",
                   "ID:A38 IDPomery:A38 IDPodani:A38 A441:A50 A442:A50 A443:D A444:A20 A445:A50",
                   podleId());
}

} // namespace payroll::tabulky
