/*
 * Turns typed values into bytes of one buffer and back. Numeric and string accessors first pass
 * through check(), which throws std::out_of_range, and then convert between host and little-endian
 * order. The length is set at construction and stays: load() refuses a file of another size and
 * setBytes() throws on one. File trouble comes back as a Result or Status with a message, while a
 * wrong offset or size in the calling code is an exception.
 */
#include "platform/io/binrecord.h"

#include "platform/io/codepage.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace io {

namespace {

// A little-endian value at a checked offset. Read through QByteArrayView: gcc 12 cannot see the
// check and, with the sanitizers, takes QByteArray's one-byte empty buffer for the source.
template <typename T>
T le(const QByteArray &bytes, int off)
{
    T v;
    // Copied byte by byte because a field may start at any offset, where a direct read through a
    // typed pointer could be misaligned.
    std::memcpy(&v, QByteArrayView(bytes).sliced(off, qsizetype(sizeof v)).data(), sizeof v);
    return qFromLittleEndian(v);
}

} // namespace

Result<BinRecord> BinRecord::load(const QString &path, int size)
{
    QFile f(path);
    if (!f.exists())
        return Result<BinRecord>::failure(QStringLiteral("Soubor %1 neexistuje.").arg(path));
    if (!f.open(QIODevice::ReadOnly))
        return Result<BinRecord>::failure(QStringLiteral("Soubor %1 nelze otevřít pro čtení.").arg(path));
    const QByteArray data = f.readAll();
    if (data.size() != size)
        return Result<BinRecord>::failure(
            QStringLiteral("Soubor %1 má chybnou délku %2 bajtů (očekáváno %3).").arg(path).arg(data.size()).arg(size));
    BinRecord r(size);
    r.m_bytes = data;
    return r;
}

Status BinRecord::save(const QString &path) const
{
    QSaveFile f(path);
    // The order matters: only commit() puts the new content in place of the old file, so after a
    // failed open or a short write the old file stays.
    if (!f.open(QIODevice::WriteOnly) || f.write(m_bytes) != m_bytes.size() || !f.commit())
        return Status::failure(QStringLiteral("Soubor %1 nelze zapsat.").arg(path));
    return {};
}

void BinRecord::setBytes(const QByteArray &bytes)
{
    if (bytes.size() != m_bytes.size())
        throw std::out_of_range("BinRecord::setBytes: size mismatch");
    m_bytes = bytes;
}

void BinRecord::check(int off, int len) const
{
    // The end is exclusive: in a 10-byte record u16(8) passes, since 8 + 2 = 10, and u16(9)
    // throws.
    if (off < 0 || off + len > m_bytes.size())
        throw std::out_of_range("BinRecord: field outside the record");
}

quint8 BinRecord::u8(int off) const { check(off, 1); return quint8(m_bytes[off]); }
void BinRecord::setU8(int off, quint8 v) { check(off, 1); m_bytes[off] = char(v); }

qint16 BinRecord::i16(int off) const { check(off, 2); return le<qint16>(m_bytes, off); }
void BinRecord::setI16(int off, qint16 v) { check(off, 2); qToLittleEndian(v, m_bytes.data() + off); }
quint16 BinRecord::u16(int off) const { check(off, 2); return le<quint16>(m_bytes, off); }
void BinRecord::setU16(int off, quint16 v) { check(off, 2); qToLittleEndian(v, m_bytes.data() + off); }
qint32 BinRecord::i32(int off) const { check(off, 4); return le<qint32>(m_bytes, off); }
void BinRecord::setI32(int off, qint32 v) { check(off, 4); qToLittleEndian(v, m_bytes.data() + off); }

double BinRecord::f64(int off) const
{
    check(off, 8);
    // The byte order is settled on an integer; the bits are then copied unchanged into the double.
    const quint64 bits = le<quint64>(m_bytes, off);
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

void BinRecord::setF64(int off, double v)
{
    check(off, 8);
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    qToLittleEndian(bits, m_bytes.data() + off);
}

// x87 extended: 64-bit mantissa with explicit integer bit, 15-bit exponent (bias 16383), sign.
double BinRecord::ext80(int off) const
{
    check(off, 10);
    const quint64 mant = le<quint64>(m_bytes, off);
    const quint16 se = le<quint16>(m_bytes, off + 8);
    const bool neg = se & 0x8000;
    const int exp = se & 0x7FFF;
    if (exp == 0 && mant == 0)
        return neg ? -0.0 : 0.0;
    // The shift drops the explicit integer bit: a fraction left over means NaN, none means
    // infinity.
    if (exp == 0x7FFF)
        return (mant << 1) ? std::nan("") : (neg ? -HUGE_VAL : HUGE_VAL);
    // The mantissa counts as an integer, hence the extra 63. Its 64 bits are rounded to the 53 of
    // a double.
    const double v = std::ldexp(double(mant), exp - 16383 - 63);
    return neg ? -v : v;
}

void BinRecord::setExt80(int off, double v)
{
    check(off, 10);
    quint64 mant = 0;
    quint16 se = 0;
    if (std::signbit(v))
        se = 0x8000;
    const double a = std::fabs(v);
    if (std::isnan(v)) {
        se |= 0x7FFF;
        mant = 0xC000000000000000ULL;
    } else if (std::isinf(v)) {
        se |= 0x7FFF;
        mant = 0x8000000000000000ULL;
    } else if (a != 0.0) {
        int e = 0;
        const double frac = std::frexp(a, &e); // a = frac * 2^e, frac in [0.5, 1)
        mant = quint64(std::ldexp(frac, 64));  // exact: a double has 53 bits
        // Since frac is below 1, the exponent is one less than e. For -2.5, frac is 0.625 and e is
        // 2: mant is 0xA000000000000000 and se is 0x8000 | 0x4000 = 0xC000.
        se |= quint16((e - 1 + 16383) & 0x7FFF);
    }
    qToLittleEndian(mant, m_bytes.data() + off);
    qToLittleEndian(se, m_bytes.data() + off + 8);
}

QString BinRecord::shortString(int off, int capacity) const
{
    check(off, capacity + 1);
    // A length byte larger than the field is cut to the capacity, so neighbouring fields are not
    // read as text.
    const int len = std::min<int>(quint8(m_bytes[off]), capacity);
    return fromCp1250(m_bytes.mid(off + 1, len));
}

void BinRecord::setShortString(int off, int capacity, const QString &text)
{
    check(off, capacity + 1);
    // Cut after the conversion, so the limit counts bytes; 255 is the most the length byte can
    // hold.
    QByteArray raw = toCp1250(text).left(std::min(capacity, 255));
    // Clears the remains of a longer earlier text: "Brno" in a field of capacity 6 leaves two zero
    // bytes behind it.
    std::memset(m_bytes.data() + off, 0, size_t(capacity) + 1);
    m_bytes[off] = char(raw.size());
    std::memcpy(m_bytes.data() + off + 1, raw.constData(), size_t(raw.size()));
}

} // namespace io
