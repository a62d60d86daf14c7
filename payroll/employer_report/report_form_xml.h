#pragma once
// The body of one relation's person form in the monthly report: identification, the employee's
// summary data, the insurance with its pension records, the position, the course of the month
// and the wage. Values with nothing to say in the month stay out of the file.
#include "payroll/employer_report/person_form.h"
#include "payroll/employer_report/report_rows.h"
#include "payroll/employer_report/report_values.h"

#include <vector>

namespace payroll::hlaseni::zapis {

using namespace payroll::mh;

void identifikace(Kontrola &k, TXMLIdentifikaceType id, const RadekPomeru &p);
void souhrnData(Kontrola &k, TXMLSouhrnDataZecBezPriznakuType sd, const RadekPomeru &p, const RadekSouhrnu &s,
                const std::vector<RadekDitete> &deti, const std::vector<RadekVyzivujiciho> &jini);
void pojisteni(Kontrola &k, TXMLPojisteniBezPriznakuType po, const RadekPomeru &p, const std::vector<RadekEldp> &eldp);
void zbytek(Kontrola &k, TXMLBezPriznakuType telo, const RadekPomeru &p, const RadekPodani &h);

} // namespace payroll::hlaseni::zapis
