#pragma once
// The suite's look, given to a form when it is created or shown: colours of the form and its panels
// by the last digit of their Tag and by panel name, grid option sets, read-only edits, error memos.
// Panels are QFrame widgets; data grids are ui::DataGrid; memos are plain or rich text edits.
#include <QColor>

class QWidget;

namespace framework {

namespace barvy {
inline const QColor zaklad{0xD5, 0xE3, 0xFD};        // base colour, kinds 0 and 1
inline const QColor moneyGreen{0xC0, 0xDC, 0xC0};    // kind 2, pnFiltr
inline const QColor infoBk{0xFF, 0xFF, 0xE1};        // kind 3, pnInfo, read-only search boxes
inline const QColor cervena{0xFF, 0x00, 0x00};       // kind 4
inline const QColor silver{0xC0, 0xC0, 0xC0};        // kind 5, pnHlava, read-only data edits
inline const QColor skyBlue{0xA6, 0xCA, 0xF0};       // pnTlacitka, pnTisky
inline const QColor upravit{0xDC, 0xD6, 0xFE};       // pnUpravit, full look
inline const QColor upravitDetail{0xFF, 0xD9, 0xD9}; // pnUpravit, detail look
inline const QColor filtrT{0x92, 0xC2, 0x92};        // pnFiltrT
inline const QColor desktop{0x00, 0x80, 0x80};       // pnPata
inline const QColor btnFace{0xF0, 0xF0, 0xF0};       // read-only plain edits
inline const QColor sudyRadek{0xE8, 0xED, 0xFF};     // alternate grid rows
inline const QColor kurzor{0xFE, 0xCF, 0x16};        // current row (kresli_radek_mrizky)
inline const QColor radekVybrany{0xED, 0xDA, 0x81};  // current row (Radek), selected or focused cell
inline const QColor radekOstatni{0xF9, 0xF2, 0xD2};  // current row (Radek), other cells
} // namespace barvy

// Colour of a kind digit 0..5; invalid for other digits.
QColor barvaDruhu(int digit);

void vzhled(QWidget *form);
void vzhled1(QWidget *form);
void VzhledGlobal(QWidget *form);

// The visual style of the programs that run one ("Slate Classico"): Fusion with a slate-blue palette.
void nastav_styl_programu();

// Background of a widget as the look routines set it (its palette's Window role).
QColor barvaPozadi(const QWidget *w);

} // namespace framework
