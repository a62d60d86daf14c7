#include "platform/report/pagemodel.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QtDebug>

namespace report {

namespace {
const quint32 kMagic = 0x5A525047; // "ZRPG"
// 1: before text colours; still read.
const quint32 kVersion = 2;

// Fewest bytes a stored image, page and item take: a count in the file is believed only when
// the rest of the file can hold that many, before anything is reserved for them.
const qint64 kMinImage = 4;  // a null image
const qint64 kMinPage = 16 + 4; // size, item count
qint64 minItem(quint32 version)
{
    const qint64 font = 4 + 8 + 3;
    return 4 + 32 + 4 + font + 4 + 4 + 8 + 1 + 4 + (version >= 2 ? 4 : 0);
}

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

QStringList Document::texts(int page) const
{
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
    return out.join(QLatin1Char('\f'));
}

io::Status Document::save(const QString &path) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        qWarning() << "saved pages: cannot write" << path << f.errorString();
        return io::Status::failure(QStringLiteral("Sestavu nelze uložit do souboru."));
    }
    QDataStream s(&f);
    s.setVersion(QDataStream::Qt_6_4);
    s << kMagic << kVersion << title << qint32(paperSource) << qint32(images.size());
    for (const QImage &img : images)
        s << img;
    s << qint32(pages.size());
    for (const Page &p : pages) {
        s << p.size << qint32(p.items.size());
        for (const PageItem &it : p.items)
            s << qint32(it.kind) << it.rect << it.text << it.font << qint32(it.align) << qint32(it.frame)
              << it.penWidth << it.wordWrap << qint32(it.image) << quint32(it.color.rgba());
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
            if (version >= 2) {
                quint32 rgba = 0;
                s >> rgba;
                it.color = QColor::fromRgba(rgba);
            }
            if (kind < 0 || kind > int(ItemKind::Picture) || image < -1 || image >= nImages)
                return io::Result<Document>::failure(bad);
            it.kind = ItemKind(kind);
            it.align = align;
            it.frame = frame;
            it.image = image;
        }
    }
    if (s.status() != QDataStream::Ok)
        return io::Result<Document>::failure(bad);
    return d;
}

} // namespace report
