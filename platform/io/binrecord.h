#pragma once
// One fixed-size binary record of a control file: little-endian integers, IEEE doubles,
// 80-bit extended reals, one-byte Booleans and short strings (length byte + code page 1250).
#include "platform/io/result.h"

#include <QByteArray>
#include <QString>

namespace io {

class BinRecord {
public:
    explicit BinRecord(int size) : m_bytes(size, '\0') {}

    // Reads a whole file; fails with a Czech message naming the path when it is missing,
    // unreadable or of another size.
    static Result<BinRecord> load(const QString &path, int size);
    // Writes the whole record atomically.
    Status save(const QString &path) const;

    int size() const { return int(m_bytes.size()); }
    const QByteArray &bytes() const { return m_bytes; }
    void setBytes(const QByteArray &bytes);

    quint8 u8(int off) const;
    void setU8(int off, quint8 v);
    qint16 i16(int off) const;
    void setI16(int off, qint16 v);
    quint16 u16(int off) const;
    void setU16(int off, quint16 v);
    qint32 i32(int off) const;
    void setI32(int off, qint32 v);
    double f64(int off) const;
    void setF64(int off, double v);
    double ext80(int off) const;          // read as a double
    void setExt80(int off, double v);
    bool boolean(int off) const { return u8(off) != 0; }
    void setBoolean(int off, bool v) { setU8(off, v ? 1 : 0); }
    // A short string of the given capacity takes capacity + 1 bytes at off.
    QString shortString(int off, int capacity) const;
    void setShortString(int off, int capacity, const QString &text);

private:
    void check(int off, int len) const;
    QByteArray m_bytes;
};

} // namespace io
