#pragma once
// The rows of a sheet of an .xlsx read back for tests: each cell in its column, a text as it is,
// a number as "=" and its value ("=1234.5"), a column without a cell as "".
#include <QProcess>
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

inline std::vector<std::vector<std::string>> xlsxRadky(const QString &xlsx, int list = 1)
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
    std::vector<std::vector<std::string>> radky;
    QXmlStreamReader x(xlsxClen(xlsx, QStringLiteral("xl/worksheets/sheet%1.xml").arg(list)));
    int sloupec = 0;
    QString typ;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == QStringLiteral("row")) {
            const std::size_t r = x.attributes().value(QStringLiteral("r")).toUInt();
            radky.resize(std::max(radky.size(), r));
        } else if (x.name() == QStringLiteral("c")) {
            sloupec = xlsxSloupec(x.attributes().value(QStringLiteral("r")).toString());
            typ = x.attributes().value(QStringLiteral("t")).toString();
        } else if (x.name() == QStringLiteral("v") && !radky.empty() && sloupec >= 0) {
            const QString v = x.readElementText();
            std::vector<std::string> &radek = radky.back();
            radek.resize(std::max(radek.size(), std::size_t(sloupec) + 1));
            const QString bunka = typ == QStringLiteral("s") ? sdilene.at(v.toULongLong()) : QStringLiteral("=") + v;
            radek[std::size_t(sloupec)] = bunka.toStdString();
        }
    }
    return radky;
}

} // namespace zt
