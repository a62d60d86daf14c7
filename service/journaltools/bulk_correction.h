#pragma once
// Rewrites chosen columns of every journal row that matches a filter, all rows or none.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace service {

// The journal columns a row of the window filters on and rewrites, in the window's order.
enum class SloupecOpravy { Doklad, Su, Au, St, Vykon, Dod_odb, Pocet };

// The fourteen fields as typed; an empty text takes no part.
struct ZadaniOpravy {
    QString mesic;                                                  // Edit11
    std::array<QString, size_t(SloupecOpravy::Pocet)> puvodni;      // Edit1..Edit5, Edit12
    std::array<QString, size_t(SloupecOpravy::Pocet)> nove;         // Edit6..Edit10, Edit13
    QString datum;                                                  // Edit14, DDMMYYYY
};

bool dobry_mesic(const QString &mesic);
// Empty or a valid DDMMYYYY of the years 2000 to 2099.
bool dobre_datum(const QString &datum);
std::optional<QDate> novy_datum(const QString &datum); // the typed date, none when empty or bad
// The rule of the button "Sputit".
bool Kontrola_zadani(const ZadaniOpravy &z);

struct PocetOprav {
    int md = 0;  // matching rows with Kcs_MD not 0
    int dal = 0; // matching rows with Kcs_Dal not 0
};
QString zpravaOprav(const PocetOprav &p); // "Počet provedených oprav:\r\nmá dáti: ..."

// Corrects the journal of the Ucet database in one transaction; rok is the company's year.
// A failure leaves every row as it was and returns the layer's message.
io::Result<PocetOprav> Proved_opravu(db::Database &ucet, const ZadaniOpravy &z, int rok);

} // namespace service
