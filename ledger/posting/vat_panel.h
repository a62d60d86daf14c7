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

// Rates whose lines post both an output tax (credit) and a deduction (debit) that are not one
// reverse charge (the recipient's tax and its deduction, AU rate + 100..400 on both sides): the
// row holds one code, so one of them would be lost.
std::array<bool, 3> vystup_i_odpocet(const Mrizka &radky, const TridyUctu &tridy, const std::array<double, 3> &sazby);

// The question before writing a document that declares the recipient's tax (codes of rows 3 to
// 13) of a rate without its deduction (43, 44, 31 or their reduced codes); empty when none lacks.
QString odpocet_chybi(const PanelDph &panel, const std::array<double, 3> &sazby);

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
