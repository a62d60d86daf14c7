#pragma once
// The pig registry report: head counts per holding (the first 8 digits of a stable's registry
// number) and month from item and group records, as 44-character records in one file per holding,
// each archived under UE_PRAS/ddmmyy. Nothing is stamped: a period may be reported again.
#include "livestock/data/code_lists.h"
#include "livestock/registry/cattle_registry.h"
#include "platform/db/db.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <map>
#include <vector>

namespace livestock::registr {

// The boxes of the dialog as typed.
struct ZadaniUEPrasat {
    QString mesicOd, mesicDo, kategorieOd, kategorieDo, prasnice;
    std::array<QString, 5> pohyby;
    QString cesta;
};
struct VyberUEPrasat {
    int mesicOd = 1, mesicDo = 12, kategorieOd = 0, kategorieDo = 999, prasnice = 0;
    std::vector<int> vzdy; // kinds reported without a from/to number
    QString slozka;        // the target folder found on this system
    int rok = 0;
};
// pole: 1 Edit1, 3 Edit3, 4 Edit4, 5 Edit5, 6 Edit6; 0 when all pass.
ChybaZadani Proved_kontrolu_zadani(const ZadaniUEPrasat &zadani, int rok, VyberUEPrasat &vyber);
inline constexpr int kDelkaCesty = 30; // the control record's folder field

// The count list: 21-character keys in text order, each with its head count.
class SeznamPoctu {
public:
    // Nacti_data_do_listboxu: adds the count under the key, a new key starting at 0.
    void pridej(const QString &klic, int pocet) { m_radky[klic] += pocet; }
    const std::map<QString, int> &radky() const { return m_radky; }
    bool prazdny() const { return m_radky.empty(); }

private:
    std::map<QString, int> m_radky;
};
// Line kinds of the key.
enum class DruhRadku { Pocatek = 1, Pohyb = 2, Prasnice = 3 };
QString drzitel_UE(double stajUE); // the 8-digit holding
QString klic_UE_prasat(double stajUE, int mesic, DruhRadku druh, int kodUdalosti, double odkudKam);

// Steps of the run that fill the list from both kinds of records.
SeznamPoctu nacti_pocty(db::Database &zvirata, const VyberUEPrasat &v, const Ciselniky &ciselniky);

struct SouborUEPrasat {
    QString drzitel;
    QString jmeno;            // mark + last month + year + ".txt"
    std::vector<QByteArray> vety; // 44 characters each, without the line end
};
struct HlaseniUEPrasat {
    std::vector<SouborUEPrasat> soubory;
    QString chyba;          // a state or count the records cannot hold: nothing is to be written
    QStringList bezZnacky;  // "Nebyla nalezena stáj ÚE prasata: ..." per holding without a mark
};
// The records of every holding, in the list's order, with the running state of each holding.
HlaseniUEPrasat sestav_hlaseni(const SeznamPoctu &seznam, db::Database &zvirata, int mesicDo, int rok);
// Staj_UE_prasata: the first stable of the holding with a mark of exactly 4 letters or digits.
QString Staj_UE_prasata(db::Database &zvirata, const QString &drzitel);

// A run after the check: the files are written into the target folder (each a temporary file
// renamed over the old one) and copied into the archive of the day.
struct VysledekUEPrasat {
    QString chyba;              // nothing written: the message to show
    QStringList zpravy;         // holdings without a mark
    std::vector<SouborUEPrasat> soubory;
    bool archivovano = false;
    QString otazka;             // the closing question
};
VysledekUEPrasat Vytvor_textovy_soubor(db::Database &zvirata, const VyberUEPrasat &v, const Ciselniky &ciselniky,
                                       const QDate &dnes);

} // namespace livestock::registr
