#pragma once
// The check of each entry panel: rebuilds the list of findings from the fields' texts, works out the
// panel's computed values and says which fields it enables or empties. Runs after every change, so
// nothing here may throw on what a user can type or paste.
#include "livestock/data/move_table.h"
#include "livestock/data/month_states.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace livestock {

inline constexpr int kRadkuMrizky = 30; // StringGrid1: rows 1-30, columns 1-6

struct VstupKontroly {
    QHash<QString, QString> pole;  // texts of the panel's edits, combo boxes and count labels, by name
    QSet<QString> zakazana;        // fields disabled now
    QStringList memo;              // Memo1
    std::array<std::array<QString, 7>, kRadkuMrizky + 1> mrizka{}; // StringGrid1, [row][column]
    QStringList seznam;            // the animal list of p27 to p29
    QString text(const QString &nazev) const { return pole.value(nazev); }
};

struct KontextKontroly {
    const Ciselniky &c;
    const CislaVPouziti &cisla;
    QString radek_kategorie;
    int zadavany_mesic = 0;
    int staj = 0; // Vybrana_staj
};

struct VysledekKontroly {
    QStringList chyby;              // ListBox9, in order
    QStringList hlasky;             // messages to show once (a category missing from the code list)
    double kc_pohybu = 0;
    QHash<QString, QString> texty;  // labels the check writes and fields it empties
    QHash<QString, bool> povoleni;  // fields it enables (true) or disables and greys (false)
    std::optional<TabulkaPresunu> tabulka; // p27 to p29
    bool zobrazit_ulozeni() const { return chyby.isEmpty(); } // Konecne_hlaseni_o_chybach
};

// Proved_kontrolu_a_vypocty_11 to _30.
VysledekKontroly Proved_kontrolu_a_vypocty(int panel, const VstupKontroly &v, const KontextKontroly &k);

// The pieces-or-kilograms total of a group movement, to the heller, halves to even.
double kc_pohybu(bool za_kus, const QString &kusy, const QString &kg, const QString &cena);

// Staj_povolena: the stable is in the category's stable list; an unknown category adds the message.
bool Staj_povolena(const Ciselniky &c, int kategorie, int staj, QStringList *hlasky);

// The number a target box item starts with ("120 - Jalovice" → 120); 0 for a blank box.
int cislo_polozky(const QString &polozka);

} // namespace livestock
