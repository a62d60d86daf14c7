#include "platform/io/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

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
QByteArray toCp852(const QString &text) { return encode("IBM852", text); }
QString fromCp852(const QByteArray &bytes) { return decode("IBM852", bytes); }

QByteArray uprav_text(const QString &text)
{
    static const QString ceska = QStringLiteral("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text)
        out += ceska.contains(c) ? toCp852(QString(c)) : toCp1250(QString(c));
    return out;
}

} // namespace io
