#pragma once
// The six tables of the monthly employer report as row structs over their layouts, the readers
// of a report's rows, and the insertion of a relation with the rows every relation has.
// Writes of single elements go through report_tables.h, which leaves every other column as it is.
#include "platform/db/fields.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace payroll::hlaseni {

// Members are the tables' columns; a NULL reads as the member's empty value.
// One monthly report.
struct RadekPodani {
    QString ID, IDPodani, A001;
    QDateTime A005;
    QString A007;
    int A010 = 0, A011 = 0, A015 = 0, A488 = 0, A023 = 0, A024 = 0, A025 = 0, A026 = 0, A483 = 0, A484 = 0,
        A027 = 0, A028 = 0, A029 = 0, A030 = 0, A031 = 0, A032 = 0, A485 = 0, A486 = 0, A487 = 0, A033 = 0,
        A034 = 0, A035 = 0, A036 = 0, A037 = 0;
    QString A214, A220, A221, A408;
    QDate A409, A410;
    bool StavPodani = false;
    int A543 = 0, A544 = 0, A545 = 0;
};

// One employment relation of a report.
struct RadekPomeru {
    QString ID, IDPodani;
    int RelCislo = 0;
    QString A012, A016;
    double A038 = 0, A039 = 0, A452 = 0;
    QString A051, A053, A054;
    QDate A056;
    QString A228, A239;
    QDate A223, A224;
    QString A229, A230, A231, A548;
    bool A495 = false, A247 = false, A232 = false;
    QString A233;
    bool A251 = false;
    double A261 = 0, A259 = 0, A260 = 0, A275 = 0, A276 = 0, A278 = 0, A277 = 0, A279 = 0, A280 = 0,
        A471 = 0, A472 = 0;
    int A265 = 0;
    double A268 = 0, A269 = 0;
    QString A274;
    double A273 = 0;
    int A270 = 0, A271 = 0;
    QDate A272;
    int A328 = 0, A329 = 0, A330 = 0, A331 = 0, A332 = 0, A333 = 0, A334 = 0, A335 = 0, A336 = 0, A343 = 0,
        A535 = 0;
    double A345 = 0;
    int A337 = 0, A338 = 0, A339 = 0, A340 = 0, A341 = 0, A342 = 0;
    QDate A354, A355;
    int A476 = 0, A477 = 0, A478 = 0, A479 = 0, A480 = 0, A481 = 0, A370 = 0;
    bool A372 = false;
    QString A374;
    double A373 = 0;
    int A491 = 0, A547 = 0;
    bool A490 = false, A546 = false;
};

// The summary of a primary relation's employee.
struct RadekSouhrnu {
    QString ID, IDPomery, IDPodani;
    int A286 = 0, A416 = 0, A289 = 0, A417 = 0, A292 = 0, A293 = 0, A294 = 0, A295 = 0, A296 = 0, A418 = 0,
        A482 = 0, A371 = 0, A344 = 0;
    bool A116 = false;
    QDate A347;
    bool A348 = false, A349 = false;
    int A350 = 0, A351 = 0, A352 = 0, A353 = 0, A297 = 0, A298 = 0, A299 = 0, A300 = 0, A301 = 0, A302 = 0,
        A303 = 0, A304 = 0, A305 = 0, A306 = 0;
    bool A419 = false;
    int A307 = 0, A308 = 0, A309 = 0, A310 = 0;
    bool A453 = false;
};

// A child of a primary relation.
struct RadekDitete {
    QString ID, IDPomery, IDPodani, A435, A436;
    QDate A437;
    QString A438;
    bool A439 = false;
    QString A440;
};

// A relation's pension-insurance period.
struct RadekEldp {
    QString ID, IDPomery, IDPodani, A240;
    QDate A241, A242;
    int A356 = 0, A245 = 0, A357 = 0, A358 = 0, A359 = 0, A360 = 0, A362 = 0, A536 = 0, A366 = 0, A473 = 0,
        A474 = 0, A475 = 0, A375 = 0, A462 = 0, A463 = 0, A464 = 0, A465 = 0, A466 = 0, A468 = 0, A469 = 0;
};

// Another person supporting the same children.
struct RadekVyzivujiciho {
    QString ID, IDPomery, IDPodani, A441, A442;
    QDate A443;
    QString A444, A445;
};

// The field lists over the tables' layouts.
const db::Fields<RadekPodani> &radkyPodani();
const db::Fields<RadekPomeru> &radkyPomeru();
const db::Fields<RadekSouhrnu> &radkySouhrnu();
const db::Fields<RadekDitete> &radkyDeti();
const db::Fields<RadekEldp> &radkyEldp();
const db::Fields<RadekVyzivujiciho> &radkyVyzivujicich();

std::optional<RadekPodani> nactiPodani(db::Database &mzdy, const QString &id);
// The relations of a report in `RelCislo` order.
std::vector<RadekPomeru> pomeryPodani(db::Database &mzdy, const QString &idPodani);
std::optional<RadekSouhrnu> souhrnPomeru(db::Database &mzdy, const QString &idPomery);
std::optional<RadekEldp> eldpPomeru(db::Database &mzdy, const QString &idPomery);
std::vector<RadekEldp> eldpyPomeru(db::Database &mzdy, const QString &idPomery);
std::vector<RadekDitete> detiPomeru(db::Database &mzdy, const QString &idPomery);
std::vector<RadekVyzivujiciho> vyzivujiciPomeru(db::Database &mzdy, const QString &idPomery);

// Inserts a relation of the report `pomer.IDPodani` (a new `ID` when it has none) with its empty
// pension record and, for a primary relation (`A495`), its empty summary, all or nothing. The
// relation's columns other than its keys, `RelCislo`, `A012`, `A016` and `A495` are left empty.
// Returns the relation's `ID`.
QString vlozPomer(db::Database &mzdy, const RadekPomeru &pomer);

} // namespace payroll::hlaseni
