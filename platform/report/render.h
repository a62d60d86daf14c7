#pragma once
// Drawing the page model: on screen, on a printer and into PDF.
#include "platform/io/result.h"
#include "platform/report/pagemodel.h"

class QPainter;
class QPrinter;

namespace report {

// Draws one page with its top-left corner at the painter's origin; pxPerMm device units per mm.
void renderPage(QPainter &painter, const Document &doc, int page, double pxPerMm);

// Writes pages from..to (1-based, 0 = to the end) into a PDF file.
io::Status writePdf(const Document &doc, const QString &path, int from = 1, int to = 0);

// Prints pages from..to (1-based) on a printer already set up (name, copies).
io::Status printDocument(const Document &doc, QPrinter &printer, int from = 1, int to = 0);

} // namespace report
