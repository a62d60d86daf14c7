#pragma once
// A run of the company export into the Firebird database: the 31 tick boxes in their fixed run
// order, the checks before anything is written, and creating a database with our schema.
#include "service/export/table_export.h"

#include "platform/io/result.h"

#include <QSet>

namespace service::exportdat {

// One tick box of the form. `spust` is empty where the table's export is not available (the box
// is shown disabled).
struct PolozkaExportu {
    QString box;
    QString popis;
    QString skupina;
    void (*spust)(Beh &);
};
// The boxes in run order.
const std::vector<PolozkaExportu> &polozkyExportu();

// The year of the data from the folder's name: "20" + its last two characters, a trailing
// separator ignored; 0 when they are not digits.
int rokZeSlozky(const QString &slozka);

// The connection settings of the installation: [Firebird] Server, Port, Uzivatel of Instalace.ini
// and the administrator password kept there protected by the framework's store of passwords
// (empty when not set).
io::Result<fb::Settings> nastaveniServeru(const QString &instalaceIni);
io::Status ulozHesloSpravce(const QString &instalaceIni, const QString &heslo);

struct ParametryExportu {
    QString slozka;          // the company-year folder
    QString soubor;          // the database file on the server's computer
    QSet<QString> zaskrtnute; // names of the ticked boxes
};

// Checks, connects and exports the ticked tables in order. The failure message is the one to show;
// `zapis` (when given) tells whether the failure came after the checks, while writing tables.
io::Status spustExport(const ParametryExportu &p, const fb::Settings &server, const Hlaseni &hlaseni = {},
                       bool *zapis = nullptr);

// Creates the database with the export's tables; an existing file stays as it is (the server's message).
io::Status zalozDatabazi(const QString &soubor, const fb::Settings &server);
// The statements of the schema script, in order.
QStringList prikazySchematu();

} // namespace service::exportdat
