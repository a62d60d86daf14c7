// Catalogue types, their stored forms and typed reads.
#include "platform/db/engine.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace db {

namespace {

// Zero padding with the largest unit first makes text order the same as date order for years 1 to
// 9999. Stored dates are read back in this form only.
const QString kDate = QStringLiteral("yyyy-MM-dd");
const QString kTime = QStringLiteral("hh:mm:ss");
// parseStamp tries this form first, and stampText falls back on it for years that stampChars
// declines.
const QString kStamp = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// QDate::toString with a format parses the format on every call; rows carry several dates.
// "yyyy-mm-dd" into b; false for a year of another width.
bool dateChars(const QDate &d, char *b)
{
    // b needs room for ten characters. No terminating zero is written, so callers pass the length
    // along.
    int y = 0, m = 0, day = 0;
    d.getDate(&y, &m, &day);
    // Four digits are all that fits. An invalid date gives year 0 and is declined here as well.
    if (y < 1 || y > 9999)
        return false;
    // Each line takes one decimal place, so year 987 gives 0, 9, 8, 7.
    b[0] = char('0' + y / 1000);
    b[1] = char('0' + y / 100 % 10);
    b[2] = char('0' + y / 10 % 10);
    b[3] = char('0' + y % 10);
    b[4] = '-';
    b[5] = char('0' + m / 10);
    b[6] = char('0' + m % 10);
    b[7] = '-';
    b[8] = char('0' + day / 10);
    b[9] = char('0' + day % 10);
    return true;
}

// "hh:mm:ss" into b.
void timeChars(const QTime &t, char *b)
{
    // The time must be valid: an invalid one reports -1 for its parts, which would not come out as
    // digits. Milliseconds are dropped.
    const int part[3] = {t.hour(), t.minute(), t.second()};
    for (int i = 0; i < 3; ++i) {
        // The pairs of digits start at 0, 3 and 6, with colons at 2 and 5.
        b[i * 3] = char('0' + part[i] / 10);
        b[i * 3 + 1] = char('0' + part[i] % 10);
        if (i < 2)
            b[i * 3 + 2] = ':';
    }
}

// "yyyy-mm-dd hh:mm:ss" into b; false for a year of another width.
bool stampChars(const QDateTime &t, char *b)
{
    // b needs 19 characters: the date in 0 to 9, a blank at 10, the time from 11. Date and time
    // are taken as the value states them, and no time zone is written.
    if (!dateChars(t.date(), b))
        return false;
    b[10] = ' ';
    timeChars(t.time(), b + 11);
    return true;
}

QString dateText(const QDate &d)
{
    char b[10];
    // Years outside 1 to 9999 take the slower formatting by kDate.
    return dateChars(d, b) ? QString::fromLatin1(b, 10) : d.toString(kDate);
}

QString timeText(const QTime &t)
{
    char b[8];
    timeChars(t, b);
    return QString::fromLatin1(b, 8);
}

QString stampText(const QDateTime &t)
{
    char b[19];
    return stampChars(t, b) ? QString::fromLatin1(b, 19) : t.toString(kStamp);
}

// This never returns, which is why the branches of toStorage that call it need no value of their
// own. The message is for the user; the detail names the field's type and the type of the value
// given.
[[noreturn]] void wrongValue(const FieldDef &field, const QString &table, const QVariant &value)
{
    QString shown = value.toString();
    // The value may be a whole memo, so the message shows at most 40 characters of it.
    if (shown.size() > 40)
        shown = shown.left(40) + QStringLiteral("…");
    // All three texts are filled in by one arg call, so a "%2" inside the user's value is not
    // taken for a place marker.
    throw Error(QStringLiteral("Hodnotu „%1“ nelze uložit do pole %2 tabulky %3.").arg(shown, field.name, table),
                QStringLiteral("type %1 given %2").arg(typeName(field.type), QString::fromLatin1(value.typeName())));
}

// A Bool counts as a number, so true goes into an integer field as 1. Text made of digits does not
// count and is parsed separately.
bool isNumeric(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Bool: case QMetaType::Char:
    case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// Only plain blanks at the end are removed; tabs, line ends and leading blanks stay.
QString dropTrailingBlanks(QString s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    s.truncate(n);
    return s;
}

bool parseDouble(QString text, double *out)
{
    // Blanks and no-break spaces may separate thousands, and a comma may mark decimals: "1 234,5"
    // becomes "1234.5". Text with both a dot and a comma, such as "1.234,5", ends up with two dots
    // and fails.
    text = text.trimmed();
    text.remove(QChar(0x00A0));
    text.remove(QLatin1Char(' '));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    *out = text.toDouble(&ok);
    return ok && std::isfinite(*out);
}

QDate parseDate(const QString &text)
{
    // The stored form is tried first, then day, month, year. "30.2.2024" fits the second pattern
    // but is no real day, so the result is invalid.
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, kDate);
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    return d;
}

QTime parseTime(const QString &text)
{
    // Forms are tried from the stored one to looser ones: "13:05" gets zero seconds from the
    // second, and fractions of a second are left to the ISO form.
    const QString t = text.trimmed();
    QTime v = QTime::fromString(t, QStringLiteral("h:mm:ss"));
    if (!v.isValid())
        v = QTime::fromString(t, QStringLiteral("h:mm"));
    if (!v.isValid())
        v = QTime::fromString(t, Qt::ISODateWithMs);
    return v;
}

QDateTime parseStamp(const QString &text)
{
    const QString t = text.trimmed();
    QDateTime v = QDateTime::fromString(t, kStamp);
    if (!v.isValid())
        v = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!v.isValid())
        v = QDateTime::fromString(t, QStringLiteral("d.M.yyyy h:mm:ss"));
    if (!v.isValid()) {
        // A date alone, such as "1.2.2024", becomes midnight of that day.
        const QDate d = parseDate(t);
        if (d.isValid())
            v = QDateTime(d, QTime(0, 0));
    }
    return v;
}

} // namespace

// A quote inside the name is doubled, as SQL requires: a"b becomes "a""b". Without that, the name
// would end early.
QString quoteId(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// typeFromName compares against these names, so changing one here also changes which name is
// recognised there.
QString typeName(FieldType type)
{
    switch (type) {
    case FieldType::Alpha: return QStringLiteral("Alpha");
    case FieldType::Short: return QStringLiteral("Short");
    case FieldType::Long: return QStringLiteral("Long");
    case FieldType::AutoInc: return QStringLiteral("AutoInc");
    case FieldType::Number: return QStringLiteral("Number");
    case FieldType::Money: return QStringLiteral("Money");
    case FieldType::Date: return QStringLiteral("Date");
    case FieldType::Time: return QStringLiteral("Time");
    case FieldType::Timestamp: return QStringLiteral("Timestamp");
    case FieldType::Logical: return QStringLiteral("Logical");
    case FieldType::Memo: return QStringLiteral("Memo");
    case FieldType::Blob: return QStringLiteral("Blob");
    }
    return QStringLiteral("Alpha");
}

FieldType typeFromName(const QString &name, bool *ok)
{
    // A type left out of this list cannot be found by its name, even if typeName knows it.
    static const FieldType all[] = {FieldType::Alpha, FieldType::Short, FieldType::Long, FieldType::AutoInc,
                                    FieldType::Number, FieldType::Money, FieldType::Date, FieldType::Time,
                                    FieldType::Timestamp, FieldType::Logical, FieldType::Memo, FieldType::Blob};
    for (FieldType t : all) {
        if (typeName(t).compare(name, Qt::CaseInsensitive) == 0) {
            if (ok)
                *ok = true;
            return t;
        }
    }
    // An unknown name also returns Alpha, so only ok tells it from a real Alpha. The pointer may
    // be null for callers that don't ask.
    if (ok)
        *ok = false;
    return FieldType::Alpha;
}

// Turns a value into the form its field stores, ready for bindValue. An empty result means NULL,
// and a value that does not suit the field raises an Error. The table name is used only in
// messages.
QVariant toStorage(const FieldDef &field, const QString &table, const QVariant &value)
{
    // A variant holding a null QString is not null itself, so it goes on and is stored in Alpha
    // and Memo as an empty text.
    if (!value.isValid() || value.isNull())
        return {};
    const bool textual = value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray
                         || value.typeId() == QMetaType::QChar;
    switch (field.type) {
    case FieldType::Alpha: {
        if (!textual && !isNumeric(value) && !value.canConvert<QString>())
            wrongValue(field, table, value);
        QString s = dropTrailingBlanks(value.toString());
        // Cutting can leave a blank at the new end, so blanks are dropped again: with size 8,
        // "abcdefg hij" is cut to "abcdefg " and stored as "abcdefg". A size of 0 sets no limit.
        if (field.size > 0 && s.size() > field.size)
            s = dropTrailingBlanks(s.left(field.size));
        return s;
    }
    case FieldType::Memo:
        if (!textual && !isNumeric(value) && !value.canConvert<QString>())
            wrongValue(field, table, value);
        // Unlike Alpha, a memo keeps its trailing blanks and has no length limit.
        return value.toString();
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoInc: {
        qint64 n = 0;
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
            const double d = value.toDouble();
            // The bound keeps llround within what qint64 can hold. 3e9 passes here and fails the
            // range check below, while 1e16 is refused at once.
            if (!std::isfinite(d) || std::fabs(d) > 9.0e15)
                wrongValue(field, table, value);
            // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
            n = qint64(std::llround(d));
        } else if (isNumeric(value)) {
            n = value.toLongLong();
        } else if (textual) {
            const QString t = value.toString().trimmed();
            // Blank text means no value, so it is stored as NULL and not as 0.
            if (t.isEmpty())
                return {};
            bool ok = false;
            // Only whole numbers are accepted as text: "2.6" is refused, although the double 2.6
            // is rounded.
            n = t.toLongLong(&ok);
            if (!ok)
                wrongValue(field, table, value);
        } else {
            wrongValue(field, table, value);
        }
        // Short has 16-bit limits; Long and AutoInc share the 32-bit ones. inRange repeats these
        // limits for the direct binds, so the two must be changed together.
        const qint64 lo = field.type == FieldType::Short ? -32768 : std::numeric_limits<qint32>::min();
        const qint64 hi = field.type == FieldType::Short ? 32767 : std::numeric_limits<qint32>::max();
        if (n < lo || n > hi)
            throw Error(QStringLiteral("Hodnota %1 je mimo rozsah pole %2 tabulky %3.")
                            .arg(QString::number(n), field.name, table));
        return n;
    }
    case FieldType::Number:
    case FieldType::Money: {
        double d = 0;
        if (isNumeric(value)) {
            d = value.toDouble();
            if (!std::isfinite(d))
                wrongValue(field, table, value);
        } else if (textual) {
            // Blank text has to be caught before parseDouble, which fails on it.
            if (value.toString().trimmed().isEmpty())
                return {};
            if (!parseDouble(value.toString(), &d))
                wrongValue(field, table, value);
        } else {
            wrongValue(field, table, value);
        }
        return d;
    }
    case FieldType::Date: {
        QDate d;
        if (value.typeId() == QMetaType::QDate)
            d = value.toDate();
        else if (value.typeId() == QMetaType::QDateTime)
            d = value.toDateTime().date();
        else if (textual) {
            if (value.toString().trimmed().isEmpty())
                return {};
            d = parseDate(value.toString());
            if (!d.isValid())
                wrongValue(field, table, value);
        } else
            wrongValue(field, table, value);
        // An invalid QDate is stored as NULL, while text that cannot be read as a date has already
        // raised an error above.
        return d.isValid() ? QVariant(dateText(d)) : QVariant();
    }
    case FieldType::Time: {
        QTime t;
        if (value.typeId() == QMetaType::QTime)
            t = value.toTime();
        else if (value.typeId() == QMetaType::QDateTime)
            t = value.toDateTime().time();
        else if (textual) {
            if (value.toString().trimmed().isEmpty())
                return {};
            t = parseTime(value.toString());
            if (!t.isValid())
                wrongValue(field, table, value);
        } else
            wrongValue(field, table, value);
        return t.isValid() ? QVariant(timeText(t)) : QVariant();
    }
    case FieldType::Timestamp: {
        QDateTime t;
        // A plain date is accepted as its midnight; an invalid one stays invalid and ends as NULL.
        if (value.typeId() == QMetaType::QDateTime)
            t = value.toDateTime();
        else if (value.typeId() == QMetaType::QDate)
            t = value.toDate().isValid() ? QDateTime(value.toDate(), QTime(0, 0)) : QDateTime();
        else if (textual) {
            if (value.toString().trimmed().isEmpty())
                return {};
            t = parseStamp(value.toString());
            if (!t.isValid())
                wrongValue(field, table, value);
        } else
            wrongValue(field, table, value);
        return t.isValid() ? QVariant(stampText(t)) : QVariant();
    }
    case FieldType::Logical: {
        if (value.typeId() == QMetaType::Bool)
            return qint64(value.toBool() ? 1 : 0);
        // Any number other than zero is true, so both 2 and 0.5 are stored as 1.
        if (isNumeric(value))
            return qint64(value.toDouble() != 0 ? 1 : 0);
        if (textual) {
            // Case and outer blanks do not matter, so " ANO " is true. Words in neither list fall
            // through to the error below, and blank text is NULL.
            const QString t = value.toString().trimmed().toLower();
            if (t == QLatin1String("true") || t == QLatin1String("t") || t == QLatin1String("1")
                || t == QLatin1String("ano") || t == QLatin1String("a"))
                return qint64(1);
            if (t == QLatin1String("false") || t == QLatin1String("f") || t == QLatin1String("0")
                || t == QLatin1String("ne") || t == QLatin1String("n"))
                return qint64(0);
            if (t.isEmpty())
                return {};
        }
        // Since this call never returns, the case cannot run on into Blob.
        wrongValue(field, table, value);
    }
    case FieldType::Blob:
        if (value.typeId() == QMetaType::QByteArray)
            return value;
        // A string is stored in a blob as its UTF-8 bytes.
        if (value.typeId() == QMetaType::QString)
            return value.toString().toUtf8();
        wrongValue(field, table, value);
    }
    return value;
}

// Binds by the value's own type, with no field to consult: nothing is rounded, trimmed or checked
// for range here. The SQLite result code is returned for the caller to check.
int bindValue(sqlite3_stmt *stmt, int position, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return sqlite3_bind_null(stmt, position);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return sqlite3_bind_int64(stmt, position, value.toBool() ? 1 : 0);
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::SChar: case QMetaType::UChar:
        return sqlite3_bind_int64(stmt, position, value.toLongLong());
    case QMetaType::Double: case QMetaType::Float:
        return sqlite3_bind_double(stmt, position, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray b = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because the byte array
        // is gone once this function returns.
        return sqlite3_bind_blob64(stmt, position, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        if (!d.isValid())
            return sqlite3_bind_null(stmt, position);
        // Dates are bound in the same text form that toStorage gives, so a date used in a
        // condition compares correctly with stored ones.
        const QByteArray t = dateText(d).toLatin1();
        return sqlite3_bind_text(stmt, position, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QTime: {
        const QTime d = value.toTime();
        if (!d.isValid())
            return sqlite3_bind_null(stmt, position);
        const QByteArray t = timeText(d).toLatin1();
        return sqlite3_bind_text(stmt, position, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QDateTime: {
        const QDateTime d = value.toDateTime();
        if (!d.isValid())
            return sqlite3_bind_null(stmt, position);
        const QByteArray t = stampText(d).toUtf8();
        return sqlite3_bind_text(stmt, position, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray t = value.toString().toUtf8();
        return sqlite3_bind_text(stmt, position, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    }
}

namespace {

// Must agree with the limits in toStorage; if it were wider, the direct bind would store numbers
// that toStorage refuses.
bool inRange(const FieldDef &field, qint64 n)
{
    const qint64 lo = field.type == FieldType::Short ? -32768 : std::numeric_limits<qint32>::min();
    const qint64 hi = field.type == FieldType::Short ? 32767 : std::numeric_limits<qint32>::max();
    return n >= lo && n <= hi;
}

int bindBytes(sqlite3_stmt *stmt, int position, const char *p, int n, ParamBuffer &buf)
{
    // The caller's bytes may be a local array, so they are copied into buf. SQLITE_STATIC then
    // leaves SQLite pointing into buf, which must stay alive and unchanged while the statement
    // uses this parameter. Two parameters bound at once therefore need separate buffers.
    buf.assign(p, p + n);
    return sqlite3_bind_text(stmt, position, buf.data(), n, SQLITE_STATIC);
}

} // namespace

// Each returns false where toStorage has the say: another field type, a value out of range, NULL.
bool bindStoredInteger(sqlite3_stmt *stmt, int position, const FieldDef &field, qint64 n, int *rc)
{
    switch (field.type) {
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoInc:
        // For 40000 in a Short field nothing is bound and *rc is left untouched.
        if (!inRange(field, n))
            return false; // toStorage names the field
        *rc = sqlite3_bind_int64(stmt, position, n);
        return true;
    // Whole numbers are bound as doubles here, so 5 in a Money field is stored as real 5.0.
    case FieldType::Number:
    case FieldType::Money:
        *rc = sqlite3_bind_double(stmt, position, double(n));
        return true;
    default:
        return false;
    }
}

bool bindStoredNumber(sqlite3_stmt *stmt, int position, const FieldDef &field, double d, int *rc)
{
    // A double for an integer field is declined too, because the rounding is done in toStorage.
    if ((field.type != FieldType::Number && field.type != FieldType::Money) || !std::isfinite(d))
        return false;
    *rc = sqlite3_bind_double(stmt, position, d);
    return true;
}

bool bindStoredLogical(sqlite3_stmt *stmt, int position, const FieldDef &field, bool b, int *rc)
{
    // A bool for a numeric field is left to toStorage, which makes 1 or 0 of it.
    if (field.type != FieldType::Logical)
        return false;
    *rc = sqlite3_bind_int64(stmt, position, b ? 1 : 0);
    return true;
}

int bindUtf8(sqlite3_stmt *stmt, int position, QStringView text, ParamBuffer &buf)
{
    // A UTF-16 unit takes at most three bytes here. The extra byte keeps the buffer from being
    // empty for an empty text: given a null pointer, SQLite would bind NULL instead.
    buf.resize(size_t(text.size()) * 3 + 1);
    char *o = buf.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The number of bytes depends on the size of the code: one below 0x80, two below 0x800,
        // otherwise three. For example "ř", 0x159, becomes 0xC5 0x99.
        if (u < 0x80) {
            *o++ = char(u);
        } else if (u < 0x800) {
            *o++ = char(0xC0 | (u >> 6));
            *o++ = char(0x80 | (u & 0x3F));
        } else if (!c.isSurrogate()) {
            *o++ = char(0xE0 | (u >> 12));
            *o++ = char(0x80 | ((u >> 6) & 0x3F));
            *o++ = char(0x80 | (u & 0x3F));
        } else {
            // Pairs and strays the way Qt encodes them.
            const QByteArray utf8 = text.toUtf8();
            // The whole text is converted again from its start, and bindBytes replaces whatever
            // the loop had already written to buf.
            return bindBytes(stmt, position, utf8.constData(), int(utf8.size()), buf);
        }
    }
    return sqlite3_bind_text(stmt, position, buf.data(), int(o - buf.data()), SQLITE_STATIC);
}

bool bindStoredText(sqlite3_stmt *stmt, int position, const FieldDef &field, const QString &text, ParamBuffer &buf,
                    int *rc)
{
    // A null text stores as an empty one, as toStorage and bindValue store it.
    qsizetype n = text.size();
    // The same rule as for Alpha in toStorage, done by lowering n so that the string is not
    // copied.
    if (field.type == FieldType::Alpha) {
        while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
            --n;
        // The width is compared after the blanks are dropped. With size 3, "ab cd" is cut to "ab "
        // and bound as "ab".
        if (field.size > 0 && n > field.size) {
            n = field.size;
            while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
                --n;
        }
    } else if (field.type != FieldType::Memo) {
        return false;
    }
    *rc = bindUtf8(stmt, position, QStringView(text).left(n), buf);
    return true;
}

// An invalid date, time or stamp stores as NULL.
bool bindStoredDate(sqlite3_stmt *stmt, int position, const FieldDef &field, const QDate &d, ParamBuffer &buf, int *rc)
{
    if (field.type != FieldType::Date)
        return false;
    char b[10];
    // Validity is tested first because dateChars also declines an invalid date, and that case must
    // bind NULL here. A valid year such as 10000 returns false and is left to toStorage.
    if (!d.isValid())
        *rc = sqlite3_bind_null(stmt, position);
    else if (dateChars(d, b))
        *rc = bindBytes(stmt, position, b, 10, buf);
    else
        return false;
    return true;
}

bool bindStoredTime(sqlite3_stmt *stmt, int position, const FieldDef &field, const QTime &t, ParamBuffer &buf, int *rc)
{
    if (field.type != FieldType::Time)
        return false;
    char b[8];
    // timeChars needs a valid time, so the invalid one is settled first.
    if (!t.isValid()) {
        *rc = sqlite3_bind_null(stmt, position);
    } else {
        timeChars(t, b);
        *rc = bindBytes(stmt, position, b, 8, buf);
    }
    return true;
}

bool bindStoredStamp(sqlite3_stmt *stmt, int position, const FieldDef &field, const QDateTime &t, ParamBuffer &buf,
                     int *rc)
{
    if (field.type != FieldType::Timestamp)
        return false;
    char b[19];
    // The order is that of bindStoredDate: NULL for an invalid stamp, the fixed form for years 1
    // to 9999, and toStorage for the rest.
    if (!t.isValid())
        *rc = sqlite3_bind_null(stmt, position);
    else if (stampChars(t, b))
        *rc = bindBytes(stmt, position, b, 19, buf);
    else
        return false;
    return true;
}

// Picks the direct bind by the value's type. True means the parameter was bound and *rc holds
// SQLite's result; false means nothing was bound and the value has to go through toStorage and
// bindValue. buf must outlive the use of the parameter, as in bindBytes.
bool bindStored(sqlite3_stmt *stmt, int position, const FieldDef &field, const QVariant &value, ParamBuffer &buf,
                int *rc)
{
    if (value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return bindStoredInteger(stmt, position, field, value.toLongLong(), rc);
    case QMetaType::Double:
        return bindStoredNumber(stmt, position, field, value.toDouble(), rc);
    case QMetaType::Bool:
        return bindStoredLogical(stmt, position, field, value.toBool(), rc);
    case QMetaType::QString:
        // The cast reads the string inside the variant without copying it. It is valid only
        // because typeId has just confirmed the exact type; the casts below rely on the same.
        return bindStoredText(stmt, position, field, *static_cast<const QString *>(value.constData()), buf, rc);
    case QMetaType::QDate:
        return bindStoredDate(stmt, position, field, *static_cast<const QDate *>(value.constData()), buf, rc);
    case QMetaType::QTime:
        return bindStoredTime(stmt, position, field, *static_cast<const QTime *>(value.constData()), buf, rc);
    case QMetaType::QDateTime:
        return bindStoredStamp(stmt, position, field, *static_cast<const QDateTime *>(value.constData()), buf, rc);
    default:
        return false;
    }
}

QDate readDate(sqlite3_stmt *stmt, int column)
{
    // The text has to be fetched before its length, since fetching may convert the value and the
    // length then refers to the converted form.
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    const int n = sqlite3_column_bytes(stmt, column);
    // A NULL column gives a null pointer, which must be caught before the characters are looked
    // at.
    if (!p)
        return {};
    // The stored form; anything else goes the slow way and may be no date at all.
    auto digit = [p](int i) { return p[i] >= '0' && p[i] <= '9'; };
    // The length is tested first, so that the indexes up to 9 stay inside the text.
    if (n == 10 && p[4] == '-' && p[7] == '-' && digit(0) && digit(1) && digit(2) && digit(3) && digit(5)
        && digit(6) && digit(8) && digit(9)) {
        // Reads k digits starting at i: in "2024-02-29", num(5, 2) gives 2.
        auto num = [p](int i, int k) {
            int v = 0;
            while (k-- > 0)
                v = v * 10 + (p[i++] - '0');
            return v;
        };
        // The digits may still name no real day: 2024-02-30 gives an invalid QDate.
        return QDate(num(0, 4), num(5, 2), num(8, 2));
    }
    return QDate::fromString(QString::fromUtf8(p, n), kDate);
}

static QString columnText(sqlite3_stmt *stmt, int column)
{
    // As in readDate, text comes before length: a number 42 stored in a text field is first turned
    // into "42".
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
    return QString::fromUtf8(p, sqlite3_column_bytes(stmt, column));
}

// With a field, its type decides what is returned, whatever form SQLite holds. Without one, as for
// a computed column, the stored form decides.
QVariant readColumn(sqlite3_stmt *stmt, int column, const FieldDef *field)
{
    // The type is asked for before any value is fetched, because SQLite does not define it after a
    // conversion.
    const int kind = sqlite3_column_type(stmt, column);
    // A NULL Logical reads as false, so callers cannot tell it from a stored 0 by the value alone.
    if (kind == SQLITE_NULL)
        return field && field->type == FieldType::Logical ? QVariant(false) : QVariant();
    if (!field) {
        switch (kind) {
        case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(stmt, column));
        case SQLITE_FLOAT: return sqlite3_column_double(stmt, column);
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, column)),
                              sqlite3_column_bytes(stmt, column));
        default: return columnText(stmt, column);
        }
    }
    switch (field->type) {
    case FieldType::Alpha:
    case FieldType::Memo:
        return columnText(stmt, column);
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoInc:
        // A real in an integer field is rounded, so 2.6 reads as 3; sqlite3_column_int64 would cut
        // it to 2.
        if (kind == SQLITE_FLOAT)
            return int(std::llround(sqlite3_column_double(stmt, column)));
        return int(sqlite3_column_int64(stmt, column));
    case FieldType::Number:
    case FieldType::Money:
        return sqlite3_column_double(stmt, column);
    case FieldType::Date: {
        const QDate d = readDate(stmt, column);
        // A stored text that is no date gives an empty variant, the same as NULL.
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case FieldType::Time: {
        const QTime t = parseTime(columnText(stmt, column));
        return t.isValid() ? QVariant(t) : QVariant();
    }
    case FieldType::Timestamp: {
        const QDateTime t = parseStamp(columnText(stmt, column));
        return t.isValid() ? QVariant(t) : QVariant();
    }
    case FieldType::Logical:
        return sqlite3_column_int64(stmt, column) != 0;
    case FieldType::Blob:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, column)),
                          sqlite3_column_bytes(stmt, column));
    }
    return {};
}

// Does the work of readColumn for a value already taken out of SQLite, with the same rule that a
// NULL Logical is false.
QVariant fromStorage(const FieldDef &field, const QVariant &stored)
{
    if (!stored.isValid() || stored.isNull())
        return field.type == FieldType::Logical ? QVariant(false) : QVariant();
    switch (field.type) {
    case FieldType::Alpha:
    case FieldType::Memo:
        return stored.toString();
    case FieldType::Short:
    case FieldType::Long:
    case FieldType::AutoInc:
        return stored.toInt();
    case FieldType::Number:
    case FieldType::Money:
        return stored.toDouble();
    case FieldType::Date:
        return QDate::fromString(stored.toString(), kDate);
    case FieldType::Time:
        return parseTime(stored.toString());
    case FieldType::Timestamp:
        // Reading is as lenient as parsing typed input, so a stored "1.2.2024" becomes midnight of
        // that day.
        return parseStamp(stored.toString());
    case FieldType::Logical:
        return stored.toLongLong() != 0;
    case FieldType::Blob:
        return stored.toByteArray();
    }
    return stored;
}

// ---- Record, Error, TableDef, dates

Error::Error(QString message, QString detail)
    : std::runtime_error(message.toStdString()), m_message(std::move(message)), m_detail(std::move(detail))
{
}

// The two lists run in parallel: value() finds a place in the names and uses it in the values, so
// each name needs its value.
Record::Record(QStringList names, QVariantList values) : m_names(std::move(names)), m_values(std::move(values))
{
}

// Case is ignored and the first match wins, so when two columns share a name, the second can be
// reached only by its position.
int Record::indexOf(const QString &name) const
{
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Record::value(const QString &name) const
{
    const int i = indexOf(name);
    // A missing name raises an error, so a misspelt field cannot pass for a NULL.
    if (i < 0)
        throw Error(QStringLiteral("Pole %1 neexistuje.").arg(name));
    return m_values.at(i);
}

void Record::setValue(const QString &name, const QVariant &v)
{
    const int i = indexOf(name);
    if (i < 0) {
        // Name and value are appended together to keep the two lists the same length.
        m_names.append(name);
        m_values.append(v);
    } else {
        m_values[i] = v;
    }
}

// The pointer leads into fields, so it holds only while this definition lives and the list is not
// changed. A name not found gives nullptr.
const FieldDef *TableDef::field(const QString &name) const
{
    for (const FieldDef &f : fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// The result is subject to the same limits as that of field().
const IndexDef *TableDef::index(const QString &name) const
{
    for (const IndexDef &i : indexes)
        if (i.name.compare(name, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

QDate fromDelphiDate(double serial)
{
    // Day 0 stands for no date, so anything from 0 up to 1, such as 0.75, gives an invalid date.
    // Infinities and NaN are sorted out before the conversion to qint64, which could not represent
    // them.
    if (!std::isfinite(serial) || std::floor(serial) == 0)
        return {};
    // The serial counts days from 30 December 1899 and its fraction is the time of day, which
    // floor drops: 45356.75 gives 5 March 2024.
    return QDate(1899, 12, 30).addDays(qint64(std::floor(serial)));
}

// The reverse of fromDelphiDate in whole days. An invalid date gives 0, which fromDelphiDate turns
// back into an invalid one.
double toDelphiDate(const QDate &date)
{
    if (!date.isValid())
        return 0;
    return double(QDate(1899, 12, 30).daysTo(date));
}

} // namespace db
