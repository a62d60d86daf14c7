#pragma once
// The animal lists of the entry panels as fixed-pitch lines: number, value (and kilograms on the
// move panels), the mark "ANO" and the row counter; their marks, counts, sums and search, the target
// boxes of transfers and moves, and the numbering of new inventory numbers.
#include "livestock/data/month_states.h"

#include <QString>
#include <QStringList>

namespace livestock {

// Where a panel's list keeps its mark (1-based), 0 for the list without marks (p26).
int pozice_znacky(int panel);
// The line of one animal on the panel's list; `kg` shows only on p27 to p29.
QString radek_zvirete(int panel, double inv_cislo, double kg, double hodnota, qint64 pocitadlo);
bool je_oznacen(int panel, const QString &radek);
QString oznac(int panel, const QString &radek, bool ano);
qint64 pocitadlo_radku(int panel, const QString &radek);

// Napln_listbox4 to 13: the animals of the category and stable not retired, by number, valued up to
// the month (Koruny for item records, Kcs for animals kept as assets).
QStringList Napln_seznam_zvirat(db::Database &zvirata, int panel, int kategorie, int staj, int mesic, QChar evidence);
// Caption of the list's group box.
QString titulek_seznamu(int panel, int staj);

struct Vybrano {
    int pocet = 0;
    double hodnota = 0;
};
// The marked lines and the sum of their values (positions 13-24).
Vybrano spocitej_vybrane(int panel, const QStringList &radky);
// The first line whose number equals the searched one; -1 when none (or the text is no number).
int hledej_zvire(const QStringList &radky, const QString &hledane);
QString zprava_nenalezeno(const QString &hledane);

// Target boxes: the allowed transfer categories of the category; every stable of a category's list
// but the chosen one. Items are "number - name".
QStringList cilove_kategorie(const Ciselniky &c, const QString &radek_kategorie);
QStringList cilove_staje(const Ciselniky &c, const QString &radek_kategorie, int vyjma);

// "1" to "n" for the new inventory numbers of n pieces.
QStringList cisla_memo(int kusy);
// Doplnit čís. řadu: the lines below `radek` (0-based) continue from its number.
QStringList dopln_ciselnou_radu(QStringList radky, int radek);

} // namespace livestock
