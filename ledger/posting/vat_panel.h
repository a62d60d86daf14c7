#pragma once
// The VAT panel: bases of taxes, rate rows filled from the general grid or an invoice's taxes,
// the prefill of the VAT document, and the two control-statement routines.
#include "ledger/posting/document.h"

#include <array>

namespace ledger {

class TridyUctu;

// tax × 100 / rate cut (not rounded) to hundredths; 0 for a rate or tax under 0.001.
double zaklad_dane(double sazba, double dan);

// Whether a general document needs the panel.
bool panel_pro_DPH_zviditelnit(const Mrizka &radky, const TridyUctu &tridy);

// Rate rows from the lines that post to the VAT account (AU = rate + 100·k).
void Dosad_data_do_panelu_DPH(const Mrizka &radky, const TridyUctu &tridy, const std::array<double, 3> &sazby,
                              PanelDph &panel);

// Rates whose row would need both an output code (credit) and a deduction code (debit): the row
// holds one, so a reverse charge typed on one document would lose its deduction.
std::array<bool, 3> vystup_i_odpocet(const Mrizka &radky, const TridyUctu &tridy, const std::array<double, 3> &sazby);

// A rate row from an invoice tax as typed (index 0..2).
void dan_faktury_do_panelu(DruhDokladu druh, int sazba, const QString &dan, double hodnotaSazby, PanelDph &panel);

enum class Predsazeni { Rucne = 0, Doklad = 1, Faktura = 2 };
// The VAT document prefill: the document number (a received invoice's own number when it has
// one), or the invoice number (of the invoice, or of the last general line that has one); manual
// leaves it alone.
void dosad_doklad_do_panelu_DPH(Predsazeni volba, const Doklad &d, PanelDph &panel);

// The control-statement routines of the shell (kontrolnihlaseni.h) in the shapes the panel holds.
// Recommended section for the codes ("???" when none fits).
QString doporucenaSekceKh(const std::array<QString, 3> &kody, bool p44, double castka);
// Findings of the control-statement data of one document.
QStringList kontrolaUdajuKh(const QString &dic, const QString &dokladDph, bool p44, bool pomer, int rezim,
                              int predmet, const QString &sekce, const QDate &duzp,
                              const std::array<QString, 3> &zaklady, const std::array<QString, 3> &dane,
                              const std::array<QString, 3> &kody);

} // namespace ledger
