#pragma once
// Postal money orders: the tariffs of section Ceska_posta and the money-order table.
#include "platform/db/db.h"

#include <QString>

namespace service {

struct PostovniSazby {
    int Do5000 = 43;
    int Do50000 = 53;
    int ZaNavyseni = 7;         // each started 10000 Kč above 50000 Kč
    int DoVlastnichRukou = 18;  // condition 1
    int TerminovanaVyplata = 5; // condition 2
    int DoRukouAdresata = 18;   // condition 3
    int CisloSouboru = 1;
};

PostovniSazby cti_nastaveni_posty(const QString &zorvatIni);
void uloz_nastaveni_posty(const QString &zorvatIni, const PostovniSazby &sazby);

// Fee in Kč of one money order of `kcs` with condition 0-3 and an optional delivery receipt.
double koruny_postovneho(const PostovniSazby &sazby, double kcs, int podminka, bool dodejka);

// "SL" and the file number with six digits.
QString nazevSlozenky(int cislo);
db::TableDef definiceSlozenky(const QString &nazev);
// Creates the money-order table in the invoicing folder's database.
void zaloz_slozenky(db::Database &faktury, const QString &nazev);

} // namespace service
