#pragma once
// The rules the livestock reports share: which rows make the state at the 1st and at the end of a
// month, the price of a state line, the report inputs with their defaults and the restriction
// line of the header. The value of an animal up to a month is livestock::Sumarizuj_udaje.
#include "livestock/data/month_states.h"

#include <QDate>
#include <QString>

namespace livestock::sestavy {

// The last month whose movements make the state: at the 1st of month m all months before it, at
// the end of month m the month itself.
enum class Okamzik { KPrvnimu, NaKonci };
int posledni_mesic_stavu(Okamzik okamzik, int mesic);
// The last day of the month, the day the state at the end of it bears.
QDate konec_mesice(int mesic, int rok);

// A group row of month `mesic_zuctovani` (0 or empty: the opening state) counts in a state made
// of the months up to `doMesice`.
bool hromadny_ve_stavu(int mesic_zuctovani, int doMesice);
// An animal is present at the end of month k when it entered by then (0 or empty: opening
// balance) and has not been retired by then (0 or empty: still in the herd).
bool zvire_pritomno(int mesic_zar, int mesic_vyr, int k);

// Price of a state line: per piece (price kind 1) or per kilogram, to hundredths, halves to even;
// 0 for no pieces or a weight not above 0.001.
double cena_stavu(int jaka_cena, double kc, int kusy, double kg);

// The bounds of a report as typed; an empty box lets every value through.
struct MezeSestavy {
    int kategorieOd = 0, kategorieDo = 999;
    int stajOd = 0, stajDo = 99;
    int staj = -1; // the single stable of a report that asks for one; -1 every stable
};
// The bound typed in a box, or the default for an empty one.
int mez(const QString &text, int vychozi);
// The report buttons work only for a month 1 to 12 in the month box.
bool mesic_povoluje_sestavy(const QString &text);
// The report input boxes: month and stable 2 characters, category 3.
inline constexpr int kDelkaMesice = 2, kDelkaStaje = 2, kDelkaKategorie = 3;

// "bez omezení", or "OMEZENÍ: " and each bound that differs from its default.
QString Omezeni(const MezeSestavy &meze);

} // namespace livestock::sestavy
