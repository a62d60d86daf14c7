#pragma once
// A sheet of an .xlsx read back for tests.
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

#include <string>
#include <vector>

namespace zt {

inline QByteArray xlsxClen(const QString &xlsx, const QString &clen)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, clen});
    p.waitForFinished();
    return p.readAllStandardOutput();
}

// "AB12" -> 27 (columns from 0).
inline int xlsxSloupec(const QString &adresa)
{
    int s = 0;
    for (QChar c : adresa) {
        if (c < u'A' || c > u'Z')
            break;
        s = s * 26 + (c.unicode() - 'A' + 1);
    }
    return s - 1;
}

// The cells of a sheet by address ("B3"), shared and inline strings resolved; `typy` holds each
// cell's kind: its own type ("s", "inlineStr"…), or "d" for a number in a style (the exports style
// only their dates), "n" for a plain number. `radku` counts the sheet's rows.
struct XlsxList {
    QMap<QString, QString> bunky;
    QMap<QString, QString> typy;
    int radku = 0;
};

inline XlsxList xlsxList(const QString &xlsx, int list = 1)
{
    std::vector<QString> sdilene;
    QXmlStreamReader s(xlsxClen(xlsx, QStringLiteral("xl/sharedStrings.xml")));
    while (!s.atEnd()) {
        s.readNext();
        if (s.isStartElement() && s.name() == QStringLiteral("si"))
            sdilene.push_back(QString());
        else if (s.isStartElement() && s.name() == QStringLiteral("t") && !sdilene.empty())
            sdilene.back() += s.readElementText();
    }
    XlsxList l;
    QXmlStreamReader x(xlsxClen(xlsx, QStringLiteral("xl/worksheets/sheet%1.xml").arg(list)));
    QString adresa, typ;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == QStringLiteral("row")) {
            l.radku = std::max(l.radku, x.attributes().value(QStringLiteral("r")).toInt());
        } else if (x.name() == QStringLiteral("c")) {
            adresa = x.attributes().value(QStringLiteral("r")).toString();
            typ = x.attributes().value(QStringLiteral("t")).toString();
            l.typy[adresa] = !typ.isEmpty() ? typ
                             : x.attributes().hasAttribute(QStringLiteral("s")) ? QStringLiteral("d")
                                                                                : QStringLiteral("n");
        } else if (x.name() == QStringLiteral("v") || x.name() == QStringLiteral("t")) {
            const QString v = x.readElementText();
            l.bunky[adresa] = typ == QStringLiteral("s") ? sdilene.at(v.toULongLong()) : v;
        }
    }
    return l;
}

// The sheet's rows, each cell in its column: a text as it is, a number as "=" and its value
// ("=1234.5"), a column without a cell as "".
inline std::vector<std::vector<std::string>> xlsxRadky(const QString &xlsx, int list = 1)
{
    const XlsxList l = xlsxList(xlsx, list);
    std::vector<std::vector<std::string>> radky(std::size_t(l.radku));
    for (auto i = l.bunky.cbegin(); i != l.bunky.cend(); ++i) {
        const int sloupec = xlsxSloupec(i.key());
        const int radek = i.key().mid(i.key().indexOf(QRegularExpression(QStringLiteral("[0-9]")))).toInt();
        if (sloupec < 0 || radek < 1 || radek > l.radku)
            continue;
        std::vector<std::string> &r = radky[std::size_t(radek - 1)];
        r.resize(std::max(r.size(), std::size_t(sloupec) + 1));
        const QString typ = l.typy.value(i.key());
        const QString bunka = typ == QStringLiteral("s") || typ == QStringLiteral("inlineStr") ? i.value()
                                                                                               : QStringLiteral("=") + i.value();
        r[std::size_t(sloupec)] = bunka.toStdString();
    }
    return radky;
}

} // namespace zt
