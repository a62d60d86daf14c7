#pragma once
// Laid-out pages saved for other programs: an HTML page of the page model, and a spreadsheet with
// one row per printed line and one column per printed column.
#include "platform/io/result.h"
#include "platform/report/pagemodel.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace framework {

// Every page as a box of its paper size, each item placed where it prints (millimetres).
QString htmlStranek(const report::Document &doc);
io::Status zapisHtml(const report::Document &doc, const QString &soubor);

// The texts of the pages by printed line: top to bottom, page after page. Each text stands in the
// column its place gives (columns from the places of the document's texts, right-aligned ones by
// their right edge), so a value stands under its heading; a column without text is empty.
std::vector<QStringList> radkyStranek(const report::Document &doc);

// A text that reads as a number the way the suite prints them ("1 234,50", "-12", "20000.00").
struct CisloTextu {
    double hodnota = 0;
    int desetin = 0;        // digits after the decimal comma or point
    bool seskupeno = false; // thousands apart
};
std::optional<CisloTextu> cisloZTextu(const QString &text);

// The lines as rows of a sheet, numbers as numbers.
io::Status zapisXlsx(const report::Document &doc, const QString &soubor);

} // namespace framework
