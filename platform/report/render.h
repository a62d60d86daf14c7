#pragma once
// Drawing the page model: on screen, on a printer and into PDF.
#include "platform/io/result.h"
#include "platform/report/pagemodel.h"

#include <QStringList>

class QPainter;
class QPrinter;

namespace report {

// Draws one page with its top-left corner at the painter's origin; pxPerMm device units per mm.
void renderPage(QPainter &painter, const Document &doc, int page, double pxPerMm);

// Texts of a page whose letters run into or up to another text's on the same line (less than
// half a millimetre apart), as printed: "a" / "b" pairs. What tests check a layout's widths with.
QStringList overprints(const Document &doc, int page);

// Writes pages from..to (1-based, 0 = to the end) into a PDF file.
io::Status writePdf(const Document &doc, const QString &path, int from = 1, int to = 0);

// Prints pages from..to (1-based) on a printer already set up (name, copies).
io::Status printDocument(const Document &doc, QPrinter &printer, int from = 1, int to = 0);

} // namespace report
