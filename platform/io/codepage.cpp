#include "platform/io/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cstdint>

namespace io {

namespace {
QByteArray encode(const char *name, const QString &text)
{
    QStringEncoder enc(name, QStringConverter::Flag::Default);
    Q_ASSERT(enc.isValid());
    return enc.encode(text);
}

QString decode(const char *name, const QByteArray &bytes)
{
    QStringDecoder dec(name, QStringConverter::Flag::Default);
    Q_ASSERT(dec.isValid());
    return dec.decode(bytes);
}
} // namespace

QByteArray toCp1250(const QString &text) { return encode("windows-1250", text); }
QString fromCp1250(const QByteArray &bytes) { return decode("windows-1250", bytes); }
QByteArray toCp1250Xml(const QString &text)
{
    // One table made once: a converter per character made long files crawl. A character is taken
    // as a byte only when it goes there and back unchanged.
    static const auto tabulka = [] {
        std::array<int16_t, 0x10000> t;
        t.fill(-1);
        for (int b = 0; b < 256; ++b) {
            const QByteArray bajt(1, char(b));
            const QString z = fromCp1250(bajt);
            if (z.size() == 1 && toCp1250(z) == bajt)
                t[z[0].unicode()] = int16_t(b);
        }
        return t;
    }();
    QByteArray out;
    out.reserve(text.size());
    const QList<uint> body = text.toUcs4();
    for (const uint u : body) {
        if (u < 0x10000 && tabulka[u] >= 0)
            out += char(tabulka[u]);
        else
            out += "&#" + QByteArray::number(u) + ';';
    }
    return out;
}

QByteArray toCp852(const QString &text) { return encode("IBM852", text); }
QString fromCp852(const QByteArray &bytes) { return decode("IBM852", bytes); }

QByteArray uprav_text(const QString &text)
{
    // One byte per character from a table made once: a converter per character made the long
    // exports crawl. A character neither code page knows goes through the converter as before.
    struct Tabulka {
        std::array<char, 0x10000> bajt{};
        std::array<bool, 0x10000> znamy{};
        Tabulka()
        {
            for (int b = 0; b < 256; ++b) {
                const QString z = fromCp1250(QByteArray(1, char(b)));
                if (z.size() == 1 && z[0] != QChar::ReplacementCharacter && !znamy[z[0].unicode()]) {
                    bajt[z[0].unicode()] = char(b);
                    znamy[z[0].unicode()] = true;
                }
            }
            for (const QChar c : QStringLiteral("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"))
                bajt[c.unicode()] = toCp852(QString(c)).at(0);
        }
    };
    static const Tabulka t;
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (t.znamy[c.unicode()])
            out += t.bajt[c.unicode()];
        else
            out += toCp1250(QString(c));
    return out;
}

} // namespace io
