#pragma once
// The user's page settings of banded reports: Tisky.ini (the default for all reports) and
// RepIni/<Form><Report>.ini (one report), the recorded design and the proportional re-layout.
#include <QDateTime>
#include <QString>

#include <array>

namespace report {
class Report;
}

namespace framework {

struct TiskNastaveni {
    int Width = 210;  // mm
    int Length = 297;
    int Left = 10, Right = 10, Top = 10, Bottom = 10;
    int Format = 0;   // index into paperFormats()
    bool Landscape = false;
    int Copies = 1;
    int Printer = 0;  // index in the system printer list
    bool Stretch = false;
    bool operator==(const TiskNastaveni &) const = default;
};

struct PaperFormat {
    QString text;
    int width, length; // mm; 0 for the formats whose size is entered
    bool tractor;
    bool editable;
};
const std::array<PaperFormat, 6> &paperFormats();

// The designed page read back from [Factory].
struct Factory {
    double srWidth = 210, srLength = 297, srLeft = 10, srRight = 10, srTop = 10, srBottom = 10;
    double srCompWidthPx = 718;
};

extern const QString kChybaRozmeru;

TiskNastaveni cti_sablonu(const QString &tiskyIni, int defaultPrinter);
TiskNastaveni cti_ulozene(const QString &reportIni, const TiskNastaveni &sablona);
// cti_ulozene, and a report with no settings of its own lies on its side when its design
// (page width in mm) is wider than the template's paper upright.
TiskNastaveni cti_ulozene(const QString &reportIni, const TiskNastaveni &sablona, double sirkaNavrhu);
void zapis_nastaveni(const QString &ini, const QString &section, const TiskNastaveni &s);

// False for sizes that cannot be printed (the message is kChybaRozmeru).
bool CheckSettings(const TiskNastaveni &s);

// Records the report's design once per program run (created: when the preview window was made)
// and reads the recorded page back.
Factory WriteFactory(report::Report &report, const QString &reportIni, const QDateTime &created);

// Fits the report to the chosen paper from its recorded design. byTag: the report's width hint
// stands for the designed width and items beyond the page are hidden.
void ResizeReport(report::Report &report, const QString &reportIni, Factory factory, const TiskNastaveni &s,
                  bool byTag);

// The summary line above the preview.
QString popis_nastaveni(const TiskNastaveni &s, const QString &printerName);

// The n-th (from 1) comma-separated item of text as a number; the last item runs to the end.
double Vyber(const QString &text, int n);

} // namespace framework
