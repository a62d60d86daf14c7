#pragma once
// Laid-out pages: what the preview shows, what prints, what becomes PDF and what an archive keeps.
// Everything is in millimetres from the page's top-left corner; fonts in points.
#include "platform/io/result.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace report {

// Frame sides of a text item.
enum Frame { FrameNone = 0, FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8, FrameAll = 15 };

struct Font {
    QString family = QStringLiteral("DejaVu Sans");
    double size = 8; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font &o) const = default;
};

enum class ItemKind { Text, Line, Box, Picture };

// A stretch of a text item's text marked bold, italic or underlined (on top of the item's font).
struct TextRun {
    int start = 0;
    int length = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const TextRun &o) const = default;
};

// The marks <b>, <i>, <u> (each with its closing tag) and <br> of a rich text item, case ignored:
// the plain text with the marks taken out and <br> made a line break, and the marked stretches.
// Any other "<" prints as typed.
struct RichText {
    QString text;
    std::vector<TextRun> runs;
};
RichText parseMarks(const QString &marked);

struct PageItem {
    ItemKind kind = ItemKind::Text;
    QRectF rect;     // a line runs from rect.topLeft() to rect.bottomRight()
    QString text;
    Font font;
    int align = 0;   // Qt::Alignment flags
    int frame = FrameNone;
    double penWidth = 0.2; // mm
    bool wordWrap = false;
    int image = -1;  // index into Document::images
    QColor color{Qt::black}; // of a text
    std::vector<TextRun> runs; // of a rich text item; none: the whole text in the item's font
};

struct Page {
    QSizeF size{210, 297}; // width x length in mm as printed (landscape already swapped)
    std::vector<PageItem> items;
};

struct Document {
    QString title;
    std::vector<Page> pages;
    std::vector<QImage> images;
    int paperSource = 0;   // 0 automatic, 1 tractor

    int pageCount() const { return int(pages.size()); }
    // Every text of a page in placing order: what tests read.
    QStringList texts(int page) const;
    // Texts of all pages joined by new lines (a quick look in tests and tools).
    QString allText() const;

    // Saved pages: one file that reopens into the same pages.
    io::Status save(const QString &path) const;
    static io::Result<Document> load(const QString &path);
};

} // namespace report
