#pragma once
// Rows of Dhim (small long-term assets kept by pieces and price) and of Dhim_vyr (the pieces
// retired during the year), declared once.
#include "platform/db/fields.h"

#include <QString>

namespace assets {

struct PolozkaDdm {
    qint64 Pocitadlo = 0;
    int Stred = 0, Mistnost = 0, Osoba = 0, Skupina = 0;
    QString Cislo, Nazev;
    int Kusy = 0;
    double Cena = 0, Celkem = 0;
    int Mes_zar = 0, Rok_zar = 0, maj_ucet_su = 0, maj_ucet_au = 0;
    QString Klice;
};

struct VyrazenaDdm {
    qint64 Pocitadlo = 0;
    int Stred = 0, Mistnost = 0, Osoba = 0, Skupina = 0;
    QString Cislo, Nazev;
    int Kusy = 0;
    double Cena = 0, Celkem = 0;
    int Doklad = 0;
    QString Text;
    int Mes_vyr = 0, maj_ucet_su = 0, maj_ucet_au = 0;
    QString Klice;
};

const db::Fields<PolozkaDdm> &dhimPole();
const db::Fields<VyrazenaDdm> &dhimVyrPole();

} // namespace assets
