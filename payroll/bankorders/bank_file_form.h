#pragma once
// The "soubor" run of the bank-order window: the page's bank file written from the collected list.
namespace payroll {

class TForm41;

// Writes the file of the active page (2-8) after the window's checks and the collection.
void zpracuj_data_pro_textovy_soubor(TForm41 &okno);
// Writes the diskette file and its cover sheet from the diskette list.
void vytvor_disketu_pro_sporitelnu(TForm41 &okno);
// Writes the collected payments into the chosen book of received invoices.
void zapis_do_knihy_faktur(TForm41 &okno);
// The breakdown of the chosen deduction columns by payee, in the preview.
void rozepis_srazky(TForm41 &okno);
// Registers the runs with the window.
void registrujBehSouboru();

} // namespace payroll
