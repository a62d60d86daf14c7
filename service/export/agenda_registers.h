#pragma once
// The exports of the registers of the invoicing, fixed-asset and livestock folders.
#include "service/export/table_export.h"

namespace service::exportdat {

void exportujBanky(Beh &beh);
void exportujOdbernaMista(Beh &beh);
void exportujNeskladovePolozky(Beh &beh);
void exportujMistnosti(Beh &beh);
void exportujOsoby(Beh &beh);
void exportujStaje(Beh &beh);
void exportujDodOdb(Beh &beh);
void exportujDruhyPohybuZvirat(Beh &beh);
void exportujKategorie(Beh &beh);
void exportujPredpisZvirat(Beh &beh);

// A discount as the two columns: below 1 it is a fraction (given in per cent, kind 0), otherwise
// an amount (kind 1).
std::pair<double, qint16> slevaATyp(double sleva);
// A stable's registry number as its plain decimal digits, the fraction cut off.
QString cisloUE(double cislo);

} // namespace service::exportdat
