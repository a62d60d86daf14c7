#include "framework/preview/page_exports.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtDebug>

#include <algorithm>
#include <cmath>

#include <xlsxwriter.h>

namespace framework {

namespace {

// Items whose tops lie this close print on one line (mm).
constexpr double kTolerance = 1.0;

QString mm(double v)
{
    return QString::number(v, 'f', 2) + QStringLiteral("mm");
}

QString zarovnani(int align)
{
    if (align & Qt::AlignRight)
        return QStringLiteral("right");
    if (align & Qt::AlignHCenter)
        return QStringLiteral("center");
    return QStringLiteral("left");
}

QString ramecek(int frame, double pero)
{
    QString s;
    const std::pair<int, const char *> strany[] = {{report::FrameLeft, "left"}, {report::FrameTop, "top"},
                                                  {report::FrameRight, "right"}, {report::FrameBottom, "bottom"}};
    for (const auto &[bit, strana] : strany)
        if (frame & bit)
            s += QStringLiteral("border-%1:%2 solid black;").arg(QString::fromLatin1(strana), mm(pero));
    return s;
}

// The item's text for a page of HTML: its marked runs as <b>, <i>, <u> around the escaped text.
QString htmlText(const report::PageItem &it)
{
    const auto escaped = [&it](qsizetype from, qsizetype length) {
        return it.text.mid(from, length).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    };
    QString out;
    qsizetype at = 0;
    for (const report::TextRun &r : it.runs) {
        if (r.start < at || r.start + r.length > it.text.size())
            continue;
        out += escaped(at, r.start - at);
        QString open, close;
        for (const auto &[on, tag] : {std::pair{r.bold, "b"}, std::pair{r.italic, "i"}, std::pair{r.underline, "u"}})
            if (on) {
                open += QStringLiteral("<%1>").arg(QLatin1String(tag));
                close.prepend(QStringLiteral("</%1>").arg(QLatin1String(tag)));
            }
        out += open + escaped(r.start, r.length) + close;
        at = r.start + r.length;
    }
    return out + escaped(at, it.text.size() - at);
}

QString polozka(const report::PageItem &it)
{
    const QRectF r = it.rect.normalized();
    QString styl = QStringLiteral("position:absolute;left:%1;top:%2;width:%3;height:%4;")
                       .arg(mm(r.left()), mm(r.top()), mm(r.width()), mm(r.height()));
    switch (it.kind) {
    case report::ItemKind::Text:
        styl += QStringLiteral("font-family:'%1';font-size:%2pt;text-align:%3;color:%4;%5%6%7%8")
                    .arg(it.font.family.toHtmlEscaped())
                    .arg(it.font.size)
                    .arg(zarovnani(it.align), it.color.name(), it.font.bold ? QStringLiteral("font-weight:bold;") : QString(),
                         it.font.italic ? QStringLiteral("font-style:italic;") : QString(),
                         it.wordWrap ? QString() : QStringLiteral("white-space:pre;"), ramecek(it.frame, it.penWidth));
        return QStringLiteral("<div style=\"%1\">%2</div>\n").arg(styl, htmlText(it));
    case report::ItemKind::Line:
        return QStringLiteral("<div style=\"%1border-top:%2 solid black;\"></div>\n").arg(styl, mm(it.penWidth));
    case report::ItemKind::Box:
        return QStringLiteral("<div style=\"%1border:%2 solid black;\"></div>\n").arg(styl, mm(it.penWidth));
    case report::ItemKind::Picture:
        return {};
    }
    return {};
}

} // namespace

QString htmlStranek(const report::Document &doc)
{
    QString h = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n</head>\n<body>\n")
                    .arg(doc.title.toHtmlEscaped());
    for (const report::Page &p : doc.pages) {
        h += QStringLiteral("<div class=\"page\" style=\"position:relative;width:%1;height:%2;margin-bottom:5mm;"
                            "border:1px solid #ccc;\">\n")
                 .arg(mm(p.size.width()), mm(p.size.height()));
        for (const report::PageItem &it : p.items)
            h += polozka(it);
        h += QStringLiteral("</div>\n");
    }
    return h + QStringLiteral("</body>\n</html>\n");
}

io::Status zapisHtml(const report::Document &doc, const QString &soubor)
{
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly) || f.write(htmlStranek(doc).toUtf8()) < 0 || !f.commit())
        return io::Status::failure(QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(soubor)));
    return {};
}

std::vector<QStringList> radkyStranek(const report::Document &doc)
{
    std::vector<QStringList> radky;
    for (const report::Page &p : doc.pages) {
        std::vector<const report::PageItem *> texty;
        for (const report::PageItem &it : p.items)
            if (it.kind == report::ItemKind::Text && !it.text.trimmed().isEmpty())
                texty.push_back(&it);
        std::stable_sort(texty.begin(), texty.end(), [](const report::PageItem *a, const report::PageItem *b) {
            return a->rect.top() < b->rect.top();
        });
        std::size_t i = 0;
        while (i < texty.size()) {
            const double vrch = texty[i]->rect.top();
            std::size_t j = i;
            while (j < texty.size() && texty[j]->rect.top() - vrch <= kTolerance)
                ++j;
            std::vector<const report::PageItem *> radek(texty.begin() + std::ptrdiff_t(i), texty.begin() + std::ptrdiff_t(j));
            std::stable_sort(radek.begin(), radek.end(), [](const report::PageItem *a, const report::PageItem *b) {
                return a->rect.left() < b->rect.left();
            });
            QStringList bunky;
            for (const report::PageItem *it : radek)
                bunky << it->text;
            radky.push_back(bunky);
            i = j;
        }
    }
    return radky;
}

io::Status zapisXlsx(const report::Document &doc, const QString &soubor)
{
    const QString nelze = QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(soubor));
    lxw_workbook *sesit = workbook_new(QFile::encodeName(soubor).constData());
    lxw_worksheet *list = sesit ? workbook_add_worksheet(sesit, "List1") : nullptr;
    if (!list) {
        if (sesit)
            workbook_close(sesit);
        QFile::remove(soubor);
        return io::Status::failure(nelze);
    }
    lxw_error chyba = LXW_NO_ERROR;
    const std::vector<QStringList> radky = radkyStranek(doc);
    for (std::size_t r = 0; r < radky.size() && chyba == LXW_NO_ERROR; ++r)
        for (int s = 0; s < radky[r].size() && chyba == LXW_NO_ERROR; ++s) {
            // A cell holds at most 32767 characters.
            const QByteArray utf8 = radky[r][s].left(32767).toUtf8();
            chyba = worksheet_write_string(list, lxw_row_t(r), lxw_col_t(s), utf8.constData(), nullptr);
        }
    const lxw_error zavreni = workbook_close(sesit);
    if (chyba != LXW_NO_ERROR || zavreni != LXW_NO_ERROR) {
        qWarning().noquote() << "xlsx of pages failed:" << lxw_strerror(chyba != LXW_NO_ERROR ? chyba : zavreni);
        QFile::remove(soubor);
        return io::Status::failure(nelze);
    }
    return {};
}

} // namespace framework
