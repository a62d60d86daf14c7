#pragma once
// One asset looked up by its inventory number in the asset table of every company-year folder of
// the data root, and the work tables its two inventory-card prints read.
#include "assets/tables/asset_record.h"
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace assets::hledani {

// One asset found in one folder. The line shows a cut folder; the folder itself is kept whole, so
// the prints open the folder it came from whatever the data root's length.
struct Nalez {
    QString slozka;        // the company-year folder
    qint64 Pocitadlo = 0;  // of the record in that folder's Him
    QString radek;         // the list line, positions 1 to 96
};

struct Nabidka {
    std::vector<Nalez> nalezy;   // in the order of the folder paths
    QStringList neprevedene;     // folders whose asset table could not be read
};

// The list line: folder (32), entry price rounded to crowns (15), three blanks, name (40), counter (6).
QString radekNabidky(const QString &slozka, double vstupniCena, const QString &nazev, qint64 pocitadlo);
// The folder's year from its last two characters: below 50 in this century, else in the last.
int rokSlozky(const QString &slozka);

// The assets numbered invCislo in one folder's Inv_maj; false when its table cannot be read.
bool Hledej_HIM_v_adresarich(const QString &slozka, const QString &invCislo, std::vector<Nalez> &nalezy);
// Every company-year folder of the data root with company data in Ucet and Him in Inv_maj.
Nabidka Udelej_obsah_pro_nabidku(const QString &dataRoot, const QString &invCislo);
// "Tyto firmy nebyly převedeny do nové verze a nebudou prohledány:", two line breaks, one name a line.
QString zpravaNeprevedene(const QStringList &neprevedene);

// Values of the asset of one folder by month: 0 the state at 1 January, 1 to 12 the months.
double Rocni_odpis(const Majetek &m);
double Mesicni_odpis(const Majetek &m, int mesic);
double Vstupni_cena(const Majetek &m, int mesic);
double Opravky(const Majetek &m, int mesic);

// Work table layouts: by month (0 to 13, 51 to 62 for the text lines) and by year.
std::vector<db::FieldDef> polePolozkove();
std::vector<db::FieldDef> poleSumarni();
std::vector<db::IndexDef> indexyPolozkove();
std::vector<db::IndexDef> indexySumarni();

inline const QString &chybaNelzePokracovat()
{
    static const QString t = QStringLiteral("Chyba - nelze pokračovat !!!");
    return t;
}

// The work table of the print with monthly values, filled from the listed records, in the open
// company's Inv_maj folder. A listed record that is gone gives chybaNelzePokracovat() and no table.
io::Result<std::unique_ptr<db::WorkTable>> naplnPolozkovou(db::Database &invMaj, const std::vector<Nalez> &nalezy,
                                                           bool poznamky);
// The same for the print with one line a year.
io::Result<std::unique_ptr<db::WorkTable>> naplnSumarni(db::Database &invMaj, const std::vector<Nalez> &nalezy);

} // namespace assets::hledani
