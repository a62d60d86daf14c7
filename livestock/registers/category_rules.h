#pragma once
// Categories: the four rule texts (their items, structure checks and listings), the dialog's error
// list, the save checks and the deletion of a group.
#include "livestock/data/code_lists.h"
#include "livestock/registers/movement_kinds.h"

#include <QString>
#include <QStringList>

namespace livestock {

// Items of C and D: comma-separated, a single character after the last comma is not read.
struct PolozkaTextu {
    int pozice = 0; // 1-based start
    QString text;
};
std::vector<PolozkaTextu> polozky_textu(const QString &text);

// Structure checks: the messages of each, empty when the text passed.
QStringList struktura_A(const QString &text);
QStringList struktura_B(const QString &text);
QStringList struktura_C(const QString &text);
QStringList struktura_D(const QString &text);

// Stables of C in order, ranges expanded (nothing for a range running backwards).
std::vector<int> staje_textu(const QString &text);

// Lines the list window and the print show for each text; chyba when an item of C or D was
// malformed ("Sem byl neměl dojít.").
struct RadkyTextu {
    QStringList radky;
    bool chyba = false;
};
RadkyTextu radky_pohybu(const QString &a, const Ciselniky &c);
RadkyTextu radky_prevodu(const QString &b, const Ciselniky &c);
RadkyTextu radky_staji(const QString &c, const Ciselniky &ciselniky);
RadkyTextu radky_stredisek(const QString &d);

// Whether the tax group "1" or "2" and the percentage typed make a wrong pair.
bool chybna_kombinace(const QString &skupina, const QString &procento);

// The dialog as typed; panel is whether the category panel shows (the number is no group),
// evidence the "Evidence" choice (1..3, 0 never chosen).
struct ZadaniKategorie {
    QString cislo, puvodni, nazev, su, au, vykon;
    bool panel = true;
    int evidence = 0;
    QString ucetni_skupina, ucetni_odpisova_skupina, ucetni_procento, skp;
    QString danova_skupina, danove_procento, ktery_rok;
    QString A, B, C, D;
};
QStringList Hledej_chyby(const ZadaniKategorie &z, const Ciselniky &c);

// The two checks of "Uložit" (number taken, group missing); field 0.
ChybaPole zkontroluj_ulozeni_kategorie(const ZadaniKategorie &z, const Ciselniky &c);

// A group still holding categories cannot be deleted: the message, or empty.
QString brani_smazani_kategorie(int cislo, const Ciselniky &c);

} // namespace livestock
