#pragma once
// Prints whose lines the logic has already worked out: each line a height and cells placed by
// hand, laid out as the detail band of one row each.
#include "platform/report/report.h"

#include <QString>

#include <vector>

namespace payroll::tisky {

struct Bunka {
    double x = 0, sirka = 0;
    QString text;
    bool tucne = false;
    int zarovnani = 0; // 0 left, 1 right, 2 centred
    double velikost = 0;
    double y = 0; // from the line's top
    bool pevne = false; // fixed-pitch font: calendar lines built of blanks
};

struct Radek {
    double vyska = 5;
    std::vector<Bunka> bunky;
    std::vector<std::pair<double, double>> cary; // y and the line's width (0: the band's)
    Radek &text(double x, double sirka, const QString &t, bool tucne = false);
    Radek &vpravo(double x, double sirka, const QString &t, bool tucne = false);
    Radek &stred(double x, double sirka, const QString &t, bool tucne = false);
    Radek &velky(double velikost); // the font size of the last cell
    Radek &na(double y);           // the last cell that far below the line's top
    Radek &pevne();                // the last cell in a fixed-pitch font
    Radek &cara(double y, double sirka = 0);
};

class Radky {
public:
    Radek &pridej(double vyska = 5);
    std::vector<Radek> radky;
};

// The cells of a line into a fixed band (a column header).
void do_pasu(report::Band &b, const Radek &r, double sirka);
// One detail row per line.
void radky_do_reportu(report::Report &r, std::vector<Radek> radky);

} // namespace payroll::tisky
