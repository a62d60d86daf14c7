#pragma once
// The correction of one kept movement chosen in the movement browser: the movement rule, the
// checks of the typed boxes and the write into the kept row and the browser's row. Widget-free.
#include "livestock/data/code_lists.h"

#include <QDate>
#include <QString>

namespace livestock::opravy {

// The browser's row as the window shows it (typ 1 group, 2 entry, 3 retirement of an animal).
struct VetaProhlizeni {
    int typ = 0;
    qint64 rec_puv = 0;
    int Kategorie = 0, Staj = 0, Pohyb = 0;
    QDate Datum_pohybu;
    qint64 Doklad = 0;
    QString Text;
    double Odkud_Kam = 0, Inv_cislo = 0;
};
// Throws when the work table has no such row.
VetaProhlizeni nacti_vetu(db::Database &zvirata, const QString &tabulka, qint64 radek);

// The texts of the boxes as the window shows them and as it reads them back.
struct BoxyOpravy {
    QString pohyb, datum, doklad, text, odkudKam, invCislo;
};
BoxyOpravy boxy_z_vety(const VetaProhlizeni &v, const Ciselniky &c);

// The movement rule: empty when the typed kind may replace the recorded one `puvodni`.
QString Pohyb_ok(int puvodni, const QString &pohyb, const Ciselniky &c);

enum class Box { Zadny, Pohyb, Datum, Doklad, OdkudKam, InvCislo };
struct ChybaOpravy {
    QString zprava;
    Box box = Box::Zadny;
};
// The movement rule, then the further checks, each in its order; the first failure is returned.
ChybaOpravy zkontroluj(const VetaProhlizeni &v, const BoxyOpravy &b, const Ciselniky &c);

// Writes the checked boxes into the kept row of Zvi_hrom or Zvi_pol and then into the browser's
// row, in one transaction. False, with nothing changed, when the kept row is missing. The posting
// month is never touched.
bool uloz_opravu(db::Database &zvirata, const QString &tabulka, qint64 radek, const VetaProhlizeni &v,
                 const BoxyOpravy &b);

inline QString kChybaOpravyVety() { return QStringLiteral("Závažná chyba při opravě věty - nepokračujte."); }

} // namespace livestock::opravy
