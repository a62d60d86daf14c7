#pragma once
// Laid-out pages saved for other programs: an HTML page of the page model, and a spreadsheet with
// one row per printed line.
#include "platform/io/result.h"
#include "platform/report/pagemodel.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace framework {

// Every page as a box of its paper size, each item placed where it prints (millimetres).
QString htmlStranek(const report::Document &doc);
io::Status zapisHtml(const report::Document &doc, const QString &soubor);

// The texts of the pages by printed line: top to bottom, page after page; a line's items left to right.
std::vector<QStringList> radkyStranek(const report::Document &doc);
io::Status zapisXlsx(const report::Document &doc, const QString &soubor);

} // namespace framework
