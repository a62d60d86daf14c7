#pragma once
// The cattle registry report: the month's entries and retirements of item-kept animals go into the
// work table Ue_skot and are stamped "dd.mm." in the item records; the final run writes UEskot.txt
// from it, archives file and table under UE_SKOT/ddmmyy and drops the table; a cancellation clears
// one day's stamps so the movements are taken again.
#include "livestock/data/code_lists.h"
#include "platform/db/db.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>

namespace livestock::registr {

// The fixed name the main window's buttons test for.
inline const QString kUeSkot = QStringLiteral("Ue_skot");

// The panel A boxes as typed.
struct ZadaniUESkotu {
    QString mesic, dnyOd, dnyDo, kategorieOd, kategorieDo, narozeni1, narozeni2;
};
// The checked input the selection works with.
struct VyberUESkotu {
    QString mesicText; // as typed, for the question
    int mesic = 0, denOd = 1, denDo = 31, kategorieOd = 0, kategorieDo = 999;
    int narozeni1 = 0, narozeni2 = 0;
    int rok = 0;
};
// The first failed check: its message and the box (Edit number) to focus; pole 0 when all pass.
struct ChybaZadani {
    QString zprava;
    int pole = 0;
};
ChybaZadani Proved_kontrolu_zadani(const ZadaniUESkotu &zadani, int rok, VyberUESkotu &vyber);

// One entry or retirement of an item record.
struct PohybPolozky {
    int kategorie = 0, pohyb = 0, mesic = 0;
    QDate datum;
    double odkud_kam = 0;
    QString razitko; // Datum_hlaseni_UE_zar or _vyr
};
// Yes/No question; true for Yes.
using Dotaz = std::function<bool(const QString &text)>;
bool Zaradit_do_UE(const PohybPolozky &p, bool vyrazeni, const VyberUESkotu &v, const Dotaz &zeptej);

// "dd.mm." of the day.
QString razitko_hlaseni(const QDate &den);

db::TableDef tabulka_ue_skot();

// Step A: appends the selected movements to the work table (created when missing, so an unsent
// earlier run keeps its rows) and stamps them with today, all in one transaction. A movement
// another user stamped after it was chosen is skipped. Returns the rows added.
int Nacti_pohyby_polozkove(db::Database &zvirata, const VyberUESkotu &v, const Ciselniky &ciselniky,
                           const Dotaz &zeptej);

// The number's digits padded on the left with "0" to at least `delka` characters.
QString Dopln_nuly(double cislo, int delka = 10);
// One file line of a work-table row (without the line end); `dnes` is the creation day.
QByteArray radek_UEskot(const db::Record &radek, const QDate &dnes);
// The file's whole content in the order of By_tr2, lines ending CR LF.
QByteArray obsah_UEskot(db::Database &zvirata, const QDate &dnes);

// The folder typed in "Do složky" as a folder of this system: a drive letter goes through the data
// roots of Zorvat.ini. Gives the message to show when the box is blank or the folder is missing.
struct CilovaSlozka {
    QString slozka;
    QString chyba;
};
CilovaSlozka cilova_slozka(const QString &zadano);

// Step B. Writes UEskot.txt into the folder (a temporary file renamed over the old one), archives
// it with the work table and drops the table when the archive holds both. Gives the closing
// message; throws db::Error / returns the error text when the file cannot be written.
struct VysledekSouboru {
    bool zapsano = false;
    bool archivovano = false;
    QString zprava;
};
VysledekSouboru Vytvor_finalni_soubor(db::Database &zvirata, const QString &slozka, const QDate &dnes);
// The archive folder of the day: UE_SKOT/ddmmyy in the livestock folder.
QString slozka_archivu(const QString &dirZvirata, const QDate &den);
bool Archivuj_odeslana_data(db::Database &zvirata, const QByteArray &obsah, const QDate &dnes);

// Step C: the message of the run, or "Datum má chybnou strukturu." (chyba set) for a bad "ddmm".
struct VysledekZruseni {
    bool chyba = false;
    int pocet = 0;
    QString zprava;
};
VysledekZruseni Zrus_hlaseni(db::Database &zvirata, const QString &ddmm, int rok);

} // namespace livestock::registr
