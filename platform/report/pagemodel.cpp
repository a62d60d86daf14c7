/*
 * Turns marked-up text into plain text with style runs, and stores laid-out pages in a binary file
 * that can be read back. save and load stream the same fields in the same order, so a field added
 * to one must be added to the other under a higher kVersion, with minItem raised to match. load
 * compares a count with the bytes left before resizing to it, and on failure returns an error, not
 * a partly filled document.
 */
#include "platform/report/pagemodel.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QtDebug>

namespace report {

namespace {
const quint32 kMagic = 0x5A525047; // "ZRPG"
// 1: before text colours, 2: before marked runs; both still read.
const quint32 kVersion = 3;

// Fewest bytes a stored image, page and item take: a count in the file is believed only when
// the rest of the file can hold that many, before anything is reserved for them.
const qint64 kMinImage = 4;  // a null image
const qint64 kMinPage = 16 + 4; // size, item count
// Summed from the stream encoding: an empty string takes 4 bytes, a double 8, a bool 1, a
// rectangle four doubles. That makes 76 bytes for version 1, 80 for version 2 and 84 for version
// 3. A sum larger than the smallest real item would reject valid files.
qint64 minItem(quint32 version)
{
    const qint64 font = 4 + 8 + 3;
    return 4 + 32 + 4 + font + 4 + 4 + 8 + 1 + 4 + (version >= 2 ? 4 : 0) + (version >= 3 ? 4 : 0);
}
const qint64 kRun = 4 + 4 + 1;

// The product is taken in 64 bits, so a huge count cannot wrap around to a small one; a negative
// count is refused. The file must stand just behind the count when this is called.
bool fits(const QIODevice &f, qint32 count, qint64 each)
{
    return count >= 0 && qint64(count) * each <= f.size() - f.pos();
}

QDataStream &operator<<(QDataStream &s, const Font &f)
{
    return s << f.family << f.size << f.bold << f.italic << f.underline;
}
QDataStream &operator>>(QDataStream &s, Font &f)
{
    return s >> f.family >> f.size >> f.bold >> f.italic >> f.underline;
}
} // namespace

RichText parseMarks(const QString &marked)
{
    RichText out;
    out.text.reserve(marked.size());
    // Depths, not flags: after "<b><b>x</b>" the text stays bold until the second closing mark.
    int bold = 0, italic = 0, underline = 0;
    // Appends one character and keeps the runs few: unstyled characters get none, and a run grows
    // while the next character adjoins it in the same style. "a<b>b<i>c</i></b>" gives the text
    // abc with the runs {1, 1, bold} and {2, 1, bold italic}.
    auto add = [&](QChar c) {
        out.text += c;
        if (!bold && !italic && !underline)
            return;
        const int at = int(out.text.size()) - 1;
        TextRun run{at, 1, bold > 0, italic > 0, underline > 0};
        if (!out.runs.empty()) {
            TextRun &last = out.runs.back();
            if (last.start + last.length == at && last.bold == run.bold && last.italic == run.italic
                && last.underline == run.underline) {
                ++last.length;
                return;
            }
        }
        out.runs.push_back(run);
    };
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (marked[i] == QLatin1Char('<')) {
            const qsizetype end = marked.indexOf(QLatin1Char('>'), i + 1);
            // Five is the distance from '<' to '>' in "<br />", the longest mark known here; a '<'
            // without a '>' that near is kept as text.
            if (end > i && end - i <= 5) {
                const QString tag = marked.mid(i + 1, end - i - 1).toLower();
                const bool closing = tag.startsWith(QLatin1Char('/'));
                const QString name = closing ? tag.mid(1) : tag;
                int *depth = name == QLatin1String("b") ? &bold
                    : name == QLatin1String("i")        ? &italic
                    : name == QLatin1String("u")        ? &underline
                                                        : nullptr;
                if (depth) {
                    // A closing mark without its opening one is dropped, as a browser does.
                    *depth = closing ? std::max(0, *depth - 1) : *depth + 1;
                    // The loop's ++i then steps over the '>'.
                    i = end;
                    continue;
                }
                if (!closing && (name == QLatin1String("br") || name == QLatin1String("br/")
                                 || name == QLatin1String("br /"))) {
                    // Goes through add, so a break inside bold text belongs to the run and does
                    // not split it.
                    add(QLatin1Char('\n'));
                    i = end;
                    continue;
                }
            }
        }
        add(marked[i]);
    }
    return out;
}

QStringList Document::texts(int page) const
{
    // Pages count from 0 here; one out of range gives an empty list.
    QStringList out;
    if (page < 0 || page >= pageCount())
        return out;
    for (const PageItem &it : pages[page].items)
        if (it.kind == ItemKind::Text)
            out << it.text;
    return out;
}

QString Document::allText() const
{
    QStringList out;
    for (int i = 0; i < pageCount(); ++i)
        out << texts(i).join(QLatin1Char('\n'));
    // A form feed parts the pages, and a page without texts still leaves its empty place, so the
    // pieces keep the order and number of the pages.
    return out.join(QLatin1Char('\f'));
}

io::Status Document::save(const QString &path) const
{
    // QSaveFile writes to a temporary file and replaces the target in commit(); returning before
    // that leaves an earlier file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        qWarning() << "saved pages: cannot write" << path << f.errorString();
        return io::Status::failure(QStringLiteral("Sestavu nelze uložit do souboru."));
    }
    QDataStream s(&f);
    // Pins the encoding of Qt types such as QImage; load must set the same value, or saved files
    // may no longer read back.
    s.setVersion(QDataStream::Qt_6_4);
    s << kMagic << kVersion << title << qint32(paperSource) << qint32(images.size());
    for (const QImage &img : images)
        s << img;
    s << qint32(pages.size());
    for (const Page &p : pages) {
        s << p.size << qint32(p.items.size());
        for (const PageItem &it : p.items) {
            s << qint32(it.kind) << it.rect << it.text << it.font << qint32(it.align) << qint32(it.frame)
              << it.penWidth << it.wordWrap << qint32(it.image) << quint32(it.color.rgba()) << qint32(it.runs.size());
            // The styles share one byte: bold and underline give 1 + 4 = 5.
            for (const TextRun &r : it.runs)
                s << qint32(r.start) << qint32(r.length)
                  << quint8((r.bold ? 1 : 0) | (r.italic ? 2 : 0) | (r.underline ? 4 : 0));
        }
    }
    if (s.status() != QDataStream::Ok || !f.commit()) {
        qWarning() << "saved pages: write failed" << path;
        return io::Status::failure(QStringLiteral("Sestavu nelze uložit do souboru."));
    }
    return {};
}

io::Result<Document> Document::load(const QString &path)
{
    const QString bad = QStringLiteral("Soubor uložené sestavy nelze přečíst.");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning() << "saved pages: cannot open" << path << f.errorString();
        return io::Result<Document>::failure(bad);
    }
    QDataStream s(&f);
    s.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, version = 0;
    s >> magic >> version;
    if (magic != kMagic || version < 1 || version > kVersion)
        return io::Result<Document>::failure(bad);
    Document d;
    qint32 source = 0, nImages = 0, nPages = 0;
    s >> d.title >> source >> nImages;
    d.paperSource = source;
    if (s.status() != QDataStream::Ok || !fits(f, nImages, kMinImage)) {
        qWarning() << "saved pages: image count beyond the file" << path << nImages;
        return io::Result<Document>::failure(bad);
    }
    d.images.resize(size_t(nImages));
    for (QImage &img : d.images)
        s >> img;
    s >> nPages;
    if (s.status() != QDataStream::Ok || !fits(f, nPages, kMinPage)) {
        qWarning() << "saved pages: page count beyond the file" << path << nPages;
        return io::Result<Document>::failure(bad);
    }
    d.pages.resize(size_t(nPages));
    for (Page &p : d.pages) {
        qint32 n = 0;
        s >> p.size >> n;
        if (s.status() != QDataStream::Ok || !fits(f, n, minItem(version))) {
            qWarning() << "saved pages: item count beyond the file" << path << n;
            return io::Result<Document>::failure(bad);
        }
        p.items.resize(size_t(n));
        for (PageItem &it : p.items) {
            qint32 kind = 0, align = 0, frame = 0, image = -1;
            s >> kind >> it.rect >> it.text >> it.font >> align >> frame >> it.penWidth >> it.wordWrap >> image;
            // Older files leave the defaults in place: black text before version 2, no runs before
            // version 3.
            if (version >= 2) {
                quint32 rgba = 0;
                s >> rgba;
                it.color = QColor::fromRgba(rgba);
            }
            if (version >= 3) {
                qint32 runs = 0;
                s >> runs;
                if (s.status() != QDataStream::Ok || !fits(f, runs, kRun))
                    return io::Result<Document>::failure(bad);
                it.runs.resize(size_t(runs));
                for (TextRun &r : it.runs) {
                    qint32 start = 0, length = 0;
                    quint8 marks = 0;
                    s >> start >> length >> marks;
                    // Added in 64 bits so that two large values cannot overflow. In a text of 3
                    // characters, start 2 with length 2 ends at 4 and is refused.
                    if (start < 0 || length < 0 || qint64(start) + length > it.text.size())
                        return io::Result<Document>::failure(bad);
                    r = TextRun{start, length, bool(marks & 1), bool(marks & 2), bool(marks & 4)};
                }
            }
            // Tested before the cast to ItemKind; -1 stands for no picture, and other indexes must
            // lie within images.
            if (kind < 0 || kind > int(ItemKind::Picture) || image < -1 || image >= nImages)
                return io::Result<Document>::failure(bad);
            it.kind = ItemKind(kind);
            it.align = align;
            it.frame = frame;
            it.image = image;
        }
    }
    // A stream error sticks, so this one test also catches a file that ended inside the last
    // items.
    if (s.status() != QDataStream::Ok)
        return io::Result<Document>::failure(bad);
    return d;
}

} // namespace report
