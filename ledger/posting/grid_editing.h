#pragma once
// What the entry grids do by themselves: key filters, tidying, texts and invoice numbers filled in,
// the display form of amounts, the due date.
#include "ledger/posting/document.h"

#include <QChar>
#include <QDate>

namespace ledger {

class TridyUctu;
struct Seznamy;

struct Filtr {
    enum Druh { Cele, Desetinne, Text };
    Druh druh = Text;
    int delka = 0;
    int desetin = 0;
    int celych = 0; // digits before the comma at most, 0 for no limit of its own
    const char *nazev = nullptr; // the field a refused letter names
    bool cisloFaktury = false;   // an invoice number: a supplier's number with letters goes to "Doklad DPH"
};
// Whether typing c at position pos of text is accepted (Backspace and Enter are not asked).
bool filtr_prijme(const Filtr &f, const QString &text, int pos, QChar c);
// The message of a key refused because the amount would reach 10^13, or of a letter typed into a
// whole-number field (kept as digits it would become another number); empty for other refusals.
QString hlaska_filtru(const Filtr &f, const QString &text, int pos, QChar c);
// An amount cell the journal cannot hold to the haléř (|amount| from 10^13 on).
bool castka_mimo_rozsah(const QString &castka);
QString hlaskaRozsahuCastky();

enum class KtereMrizka { Vseobecna, Zalohy, Rozpis };
Filtr filtrSloupce(KtereMrizka m, int sloupec);
int pocetSloupcu(KtereMrizka m);
int sloupecTextu(KtereMrizka m); // 0 when the grid has none

// Enter moves on: next column, then column 1 of the next line, after the last line line 1.
std::pair<int, int> dalsiBunka(int radek, int sloupec, int radku, int sloupcu);

// Display of an amount cell: exactly two decimals after the comma; texts not given as they are.
QString uprav(const QString &castka);

// Tidies the general grid before every check.
void Uprav_zadani_vseobecneho_dokladu(Mrizka &r, const TridyUctu &tridy);
// The text of the line from the predefined texts (key of both sides' accounts).
QString klicTextu(const Mrizka &r, int radek);
void dosad_text(Mrizka &r, int radek, const Seznamy &s);
// The nearest invoice number above the line.
void Dosad_cislo_faktury(Mrizka &r, int radek);
// "/" in a text cell of line 2 or later takes the text of the line above. True when it did.
bool kopiruj_text_shora(Mrizka &r, int radek, int sloupec);
// Either side's SU is the cash, a subledger or a VAT-linked account.
bool radekSFakturou(const Mrizka &r, int radek, const TridyUctu &tridy);

// Issue date + 10 days, rolled into the next month by the month lengths of the ledger.
QDate splatnost(const QDate &vystaveno);

// Clearing the entry (`vycisti_displej`): mode 1 after a write, 2 by "Smazat" on a general document,
// 3 by "Smazat" on an invoice or a change of kind.
void vycisti_displej(Doklad &d, int rezim);

} // namespace ledger
