#pragma once
// The tax data of one animal's card, opened from the card viewer: the yearly tax depreciation as
// the boxes stand, the check and the write into the animal's row and the viewer's row. Widget-free.
#include <QString>

namespace db {
class Database;
}

namespace livestock::opravy {

// The seven boxes as typed.
struct DanoveBoxy {
    QString vstupni, povyseni, opravky, skupina, procento, rok, rokZvyseni;
};

struct DanoveUdaje {
    double Vstupni_cena_danova_11 = 0, Povyseni = 0, Opravky_danove_11 = 0, Danove_procento = 0;
    int Danova_skupina = 0, Ktery_rok = 0, Rok_zvyseni_vstupni_ceny = 0;
    double Rocni_danovy_odpis = 0;
};
DanoveUdaje danove_z_boxu(const DanoveBoxy &b); // the yearly amount left 0
DanoveBoxy boxy_z_danovych(const DanoveUdaje &u);

// The year's tax amount: straight line by the percentage, or accelerated by the group's
// coefficients when a year is given (groups 1 to 6, else 0); never above the residual value.
double rocni_danovy_odpis(const DanoveUdaje &u);

// Empty, or why the data may not be saved.
QString kontrola_danovych(const DanoveUdaje &u);

// The card's row of the viewer's work table: its data and the animal's counter.
DanoveUdaje nacti_danove(db::Database &zvirata, const QString &tabulka, qint64 radek, qint64 *rec_puv);

// Writes the animal's row, then the viewer's row, in one transaction. False, with nothing changed,
// when the animal's row is missing.
bool uloz_danove(db::Database &zvirata, const QString &tabulka, qint64 radek, const DanoveUdaje &u);

inline QString kChybaOpravy() { return QStringLiteral("Závažná chyba při opravě - nepokračujte."); }

} // namespace livestock::opravy
