/*
 * Runs SQL on a Firebird server through its C client API and turns failed calls into Error
 * exceptions. An attached Database gives the handle under which a Transaction starts, and a
 * Statement is prepared against both, so both must outlive it. SQL is written with :name
 * parameters, which are rewritten to question marks while the names are kept as a map to
 * positions. A Statement is given its values by name, executed, and then read row by row with
 * next() and value(). BatchInsert collects the rows of one insert and sends many in a single
 * execute block; a final flush() sends the remainder.
 */
#include "platform/fb/firebird.h"

#include <ibase.h>

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <cstring>
#include <type_traits>

// The API calls write straight into the handle members through their addresses, so the two types
// have to be identical.
static_assert(std::is_same_v<FB_API_HANDLE, unsigned>, "handles are kept as unsigned");

namespace fb {

namespace {

constexpr short kUtf8 = 4; // the character set id of UTF8
constexpr int kDialect = SQL_DIALECT_V6;

// Each fb_interpret call formats one message and moves p forward in the status vector, returning 0
// when nothing is left. A server error usually has several such parts, which end up one per line.
QString message(const ISC_STATUS *status)
{
    QStringList lines;
    char buffer[1024];
    const ISC_STATUS *p = status;
    while (fb_interpret(buffer, sizeof buffer, &p) > 0)
        lines << QString::fromUtf8(buffer);
    return lines.join(QLatin1Char('\n'));
}

// A failure has 1 in the first element and a nonzero code in the second. A vector that carries
// only warnings has a zero code there and passes. Every API call whose result matters is followed
// by this, so the code after it can rely on success.
void check(const ISC_STATUS *status)
{
    if (status[0] == 1 && status[1] != 0)
        throw Error(message(status));
}

// Host db1, port 3050 and file /data/a.fdb give "db1/3050:/data/a.fdb".
QByteArray connectionString(const Settings &s, const QString &file)
{
    return (s.host + QLatin1Char('/') + QString::number(s.port) + QLatin1Char(':') + file).toUtf8();
}

// Builds the parameter buffer for attaching: one version byte, then for each entry a tag, a
// one-byte length and the value.
class Dpb {
public:
    Dpb() { m_bytes.append(char(isc_dpb_version1)); }
    void text(char tag, const QByteArray &value)
    {
        // The length has to fit in one byte. It counts UTF-8 bytes, so a value with accented
        // letters reaches the limit in fewer characters.
        if (value.size() > 255)
            throw Error(QStringLiteral("Příliš dlouhá hodnota parametru připojení."));
        m_bytes.append(tag);
        m_bytes.append(char(value.size()));
        m_bytes.append(value);
    }
    void number(char tag, quint32 value)
    {
        m_bytes.append(tag);
        m_bytes.append(char(4));
        // The lowest byte goes first: 16384, which is 0x4000, is stored as 00 40 00 00.
        for (int i = 0; i < 4; ++i)
            m_bytes.append(char((value >> (8 * i)) & 0xff));
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

Dpb login(const Settings &s)
{
    Dpb dpb;
    dpb.text(isc_dpb_user_name, s.user.toUtf8());
    dpb.text(isc_dpb_password, s.password.toUtf8());
    // With this connection character set the server exchanges text as UTF-8, which the toUtf8 and
    // fromUtf8 calls on statements and values depend on.
    dpb.text(isc_dpb_lc_ctype, QByteArrayLiteral("UTF8"));
    return dpb;
}

// Replaces the storage with a zeroed descriptor area for n variables, at least one. The old area
// is freed, so pointers into it must not be used afterwards. sqln is the capacity; the server
// reports the number it really needs in sqld.
XSQLDA *sqlda(std::unique_ptr<char[]> &storage, int n)
{
    const int count = n < 1 ? 1 : n;
    storage.reset(new char[XSQLDA_LENGTH(count)]());
    auto *da = reinterpret_cast<XSQLDA *>(storage.get());
    da->version = SQLDA_VERSION1;
    da->sqln = short(count);
    return da;
}

// The SQL type of a described parameter, for declaring it in an execute block.
QString declaration(const XSQLVAR &v)
{
    // Decimal places come as a negative scale: a SQL_LONG with sqlscale -2 becomes numeric(9, 2).
    const int scale = -v.sqlscale;
    // The lowest bit of sqltype only says that the value may be null, so it is masked off before
    // types are compared.
    switch (v.sqltype & ~1) {
    case SQL_VARYING:
    case SQL_TEXT: {
        // For text, the low byte of the subtype is the character set and the byte above it is the
        // collation.
        const int charset = v.sqlsubtype & 0xff;
        // sqllen counts bytes and UTF8 reserves four per character, so 40 bytes are declared as
        // varchar(10).
        if (charset == kUtf8)
            return QStringLiteral("varchar(%1) character set utf8").arg(std::max(1, v.sqllen / 4));
        // For any other character set one character stands for one byte, so the length is used
        // undivided.
        return QStringLiteral("varchar(%1) character set octets").arg(std::max<int>(1, v.sqllen));
    }
    case SQL_SHORT:
        return scale ? QStringLiteral("numeric(4, %1)").arg(scale) : QStringLiteral("smallint");
    case SQL_LONG:
        return scale ? QStringLiteral("numeric(9, %1)").arg(scale) : QStringLiteral("integer");
    case SQL_INT64:
        return scale ? QStringLiteral("numeric(18, %1)").arg(scale) : QStringLiteral("bigint");
    case SQL_FLOAT:
        return QStringLiteral("float");
    case SQL_DOUBLE:
        return QStringLiteral("double precision");
    case SQL_TYPE_DATE:
        return QStringLiteral("date");
    case SQL_TYPE_TIME:
        return QStringLiteral("time");
    case SQL_TIMESTAMP:
        return QStringLiteral("timestamp");
    case SQL_BOOLEAN:
        return QStringLiteral("boolean");
    default:
        // The empty answer marks a type that cannot be declared; BatchInsert then builds no block
        // and inserts row by row.
        return {};
    }
}

// A name cannot start with a digit, so a colon followed by a number is left in the text as it is.
bool isIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isIdentPart(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

} // namespace

namespace {
// Walks the statement text and hands each :name outside literals, quoted names and comments to
// `replace`, which gives the text put in its place.
QString rewriteParameters(const QString &sql, const std::function<QString(const QString &)> &replace)
{
    QString out;
    out.reserve(sql.size());
    const int n = int(sql.size());
    // In an execute block only the header takes parameters; :name in its body is a variable.
    static const QRegularExpression blok(QStringLiteral("^\\s*execute\\s+block\\b"), QRegularExpression::CaseInsensitiveOption);
    const bool jeBlok = blok.match(sql).hasMatch();
    // Depth of open parentheses. Those inside literals, quoted names and comments do not count,
    // because the branches below skip over such text whole.
    int hloubka = 0;
    for (int i = 0; i < n;) {
        const QChar c = sql[i];
        // Within a block, words are taken whole, so that "as" is not found inside a longer word
        // such as "task".
        if (jeBlok && isIdentStart(c)) {
            int j = i;
            while (j < n && isIdentPart(sql[j]))
                ++j;
            const QStringView slovo = QStringView(sql).mid(i, j - i);
            // The first "as" outside parentheses ends the header. Everything from there on is
            // copied unchanged, so :name in the body still refers to the block's variable.
            if (hloubka == 0 && slovo.compare(QLatin1String("as"), Qt::CaseInsensitive) == 0)
                return out + sql.mid(i);
            out += slovo;
            i = j;
            continue;
        }
        if (c == QLatin1Char('('))
            ++hloubka;
        else if (c == QLatin1Char(')'))
            --hloubka;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quote inside is doubled, which this loop reads as two adjacent literals.
            int j = i + 1;
            // An unclosed literal runs to the end of the text: mid() cuts the excess length and i
            // ends past n, which stops the loop.
            while (j < n && sql[j] != c)
                ++j;
            out += QStringView(sql).mid(i, j + 1 - i);
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            int j = i;
            while (j < n && sql[j] != QLatin1Char('\n'))
                ++j;
            out += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            // An unclosed comment takes the rest of the text.
            const int j = end < 0 ? n : int(end) + 2;
            out += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && isIdentStart(sql[i + 1])) {
            int j = i + 1;
            while (j < n && isIdentPart(sql[j]))
                ++j;
            // Only the bare name is passed on, without the colon and in its original case; for
            // ":Id," it is "Id", and the comma is copied by the next turn of the loop.
            out += replace(sql.mid(i + 1, j - i - 1));
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}
} // namespace

// Collects one lowercase name for each question mark, in order and with repeats. "values (:a, :B,
// :a)" becomes "values (?, ?, ?)" with the names a, b, a. The Statement constructor relies on this
// one-to-one match.
QString positionalParameters(const QString &sql, QStringList *names)
{
    return rewriteParameters(sql, [names](const QString &name) {
        if (names)
            *names << name.toLower();
        return QStringLiteral("?");
    });
}

// With the prefix "r2_", :Id becomes :r2_id. This gives each row of a block its own set of
// variables.
QString prefixedParameters(const QString &sql, const QString &prefix)
{
    return rewriteParameters(sql, [&prefix](const QString &name) { return QLatin1Char(':') + prefix + name.toLower(); });
}

// ---------------------------------------------------------------- Database

std::unique_ptr<Database> Database::attach(const Settings &settings, const QString &file)
{
    ISC_STATUS_ARRAY status;
    // The object exists before the call so that the handle is written into it. If check() throws,
    // the unique_ptr destroys the object, and the destructor detaches only a handle that was set.
    std::unique_ptr<Database> db(new Database);
    const QByteArray path = connectionString(settings, file);
    const Dpb dpb = login(settings);
    isc_attach_database(status, short(path.size()), path.constData(), &db->m_handle, short(dpb.bytes().size()),
                        dpb.bytes().constData());
    check(status);
    return db;
}

std::unique_ptr<Database> Database::create(const Settings &settings, const QString &file)
{
    ISC_STATUS_ARRAY status;
    std::unique_ptr<Database> db(new Database);
    const QByteArray path = connectionString(settings, file);
    Dpb dpb = login(settings);
    dpb.number(isc_dpb_page_size, 16384);
    // Makes UTF8 the default character set of the new database, matching the one used for the
    // connection.
    dpb.text(isc_dpb_set_db_charset, QByteArrayLiteral("UTF8"));
    dpb.number(isc_dpb_sql_dialect, kDialect);
    isc_create_database(status, short(path.size()), path.constData(), &db->m_handle, short(dpb.bytes().size()),
                        dpb.bytes().constData(), 0);
    check(status);
    return db;
}

Database::~Database()
{
    if (m_handle) {
        ISC_STATUS_ARRAY status;
        // The status is not checked here, since a destructor must not throw.
        isc_detach_database(status, &m_handle);
    }
}

// Runs one statement in a transaction of its own. If it fails, check() throws before the commit
// and the destructor of tr rolls the work back. The length 0 tells the API that the text ends with
// a null byte.
void Database::executeImmediate(const QString &sql)
{
    Transaction tr(*this);
    ISC_STATUS_ARRAY status;
    const QByteArray text = sql.toUtf8();
    isc_dsql_execute_immediate(status, &m_handle, tr.handle(), 0, text.constData(), kDialect, nullptr);
    check(status);
    tr.commit();
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Database &db)
{
    // Read committed with record versions: a reader gets the last committed version of a row
    // instead of being stopped by another transaction's pending change. With wait, a conflicting
    // write waits for the other transaction to end instead of failing at once.
    static const char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                               isc_tpb_wait};
    ISC_STATUS_ARRAY status;
    isc_start_transaction(status, &m_handle, 1, db.handle(), short(sizeof tpb), tpb);
    check(status);
}

// A successful commit or rollback sets the handle to zero, so only a transaction that is still
// open is rolled back here. Leaving a scope through an exception therefore undoes its work.
Transaction::~Transaction()
{
    if (m_handle) {
        ISC_STATUS_ARRAY status;
        isc_rollback_transaction(status, &m_handle);
    }
}

void Transaction::commit()
{
    // If the commit fails, the handle stays set and the destructor rolls the transaction back.
    ISC_STATUS_ARRAY status;
    isc_commit_transaction(status, &m_handle);
    check(status);
}

void Transaction::rollback()
{
    // Repeating the call, or calling it after a commit, does nothing.
    if (!m_handle)
        return;
    ISC_STATUS_ARRAY status;
    isc_rollback_transaction(status, &m_handle);
    check(status);
}

// ---------------------------------------------------------------- Statement

struct Statement::Slot {
    // The descriptor's sqldata points into this buffer, so it has to be set again whenever a
    // resize may have moved the bytes.
    std::vector<char> data;
    // Negative means null and 0 means that data holds a value. A parameter that is never set is
    // thus sent as null.
    short indicator = -1;
    short textCapacity = 0; // bytes of the described text parameter
};

// Prepares the statement, then sets up one buffer for each result column and each question mark.
// The server describes both sides, so the buffers follow its types and lengths.
Statement::Statement(Database &db, Transaction &tr, const QString &sql) : m_db(db), m_tr(tr)
{
    QStringList names;
    const QByteArray text = positionalParameters(sql, &names).toUtf8();
    ISC_STATUS_ARRAY status;
    isc_dsql_allocate_statement(status, m_db.handle(), &m_handle);
    check(status);

    XSQLDA *out = sqlda(m_outDa, 1);
    isc_dsql_prepare(status, m_tr.handle(), &m_handle, 0, text.constData(), kDialect, out);
    check(status);
    // The first try has room for one column. With five columns the server reports sqld 5 against
    // sqln 1, and the description is fetched again into an area of that size.
    if (out->sqld > out->sqln) {
        out = sqlda(m_outDa, out->sqld);
        isc_dsql_describe(status, &m_handle, kDialect, out);
        check(status);
    }
    // The slots are sized once, before their addresses are taken. Resizing the vector later would
    // leave sqlind and sqldata pointing at freed memory.
    m_out.resize(out->sqld);
    for (int i = 0; i < out->sqld; ++i) {
        XSQLVAR &v = out->sqlvar[i];
        const int type = v.sqltype & ~1;
        // Varying text arrives with a two-byte length in front, so a column of 40 bytes needs 42.
        m_out[i].data.resize(type == SQL_VARYING ? v.sqllen + 2 : v.sqllen);
        v.sqldata = m_out[i].data.data();
        v.sqlind = &m_out[i].indicator;
    }

    static const char items[] = {isc_info_sql_stmt_type};
    char info[16] = {};
    isc_dsql_sql_info(status, &m_handle, sizeof items, items, sizeof info, info);
    check(status);
    // The reply holds the item code, a two-byte length and then a number of that length. Whether
    // this is a select decides later if execute() opens a cursor.
    if (info[0] == isc_info_sql_stmt_type) {
        const short len = short(isc_vax_integer(info + 1, 2));
        m_select = isc_vax_integer(info + 3, len) == isc_info_sql_stmt_select;
    }

    XSQLDA *in = sqlda(m_inDa, int(names.size()));
    isc_dsql_describe_bind(status, &m_handle, kDialect, in);
    check(status);
    // Each name found in the text must match one parameter described by the server; otherwise
    // values would land in the wrong places.
    if (in->sqld != names.size())
        throw Error(QStringLiteral("Počet parametrů příkazu nesouhlasí."));
    in->sqld = short(names.size());
    m_in.resize(names.size());
    for (int i = 0; i < int(names.size()); ++i) {
        // A name can occur several times: for a, b, a the map holds 0 and 2 under a, and 1 under
        // b.
        m_names[names[i]].push_back(i);
        XSQLVAR &v = in->sqlvar[i];
        // A repeated name is listed once and keeps the type and size of its first place. These are
        // read before the lines below change sqltype.
        if (!m_types.contains(names[i])) {
            m_order << names[i];
            m_types.insert(names[i], declaration(v));
            m_sizes.insert(names[i], (v.sqltype & ~1) == SQL_VARYING ? v.sqllen + 2 : v.sqllen);
        }
        // Unset parameters go as null of whatever type the server described.
        const int described = v.sqltype & ~1;
        // bindAt() overwrites sqllen, so the described width is kept in the slot.
        if (described == SQL_VARYING || described == SQL_TEXT)
            m_in[i].textCapacity = v.sqllen;
        v.sqltype = short(v.sqltype | 1);
        m_in[i].data.resize(v.sqllen + 2);
        v.sqldata = m_in[i].data.data();
        v.sqlind = &m_in[i].indicator;
    }
}

Statement::~Statement()
{
    if (m_handle) {
        ISC_STATUS_ARRAY status;
        isc_dsql_free_statement(status, &m_handle, DSQL_drop);
    }
}

// Names are stored in lowercase. The exact lookup comes first, so the name is converted only if
// that one misses.
std::vector<int> &Statement::positions(const QString &name)
{
    auto it = m_names.find(name);
    if (it == m_names.end())
        it = m_names.find(name.toLower());
    if (it == m_names.end())
        throw Error(QStringLiteral("Příkaz nemá parametr %1.").arg(name));
    return *it;
}

// Sets every place where the name occurs, so a repeated parameter needs one call.
void Statement::bind(const QString &name, short type, const void *data, int length)
{
    for (int i : positions(name))
        bindAt(i, type, data, length);
}

// Copies the value into the slot of parameter i, counted from 0, so the caller's data may go away
// after the call. The index is not checked here. A null pointer changes only the indicator and
// leaves the type and buffer of the previous value.
void Statement::bindAt(int i, short type, const void *data, int length)
{
    auto *in = reinterpret_cast<XSQLDA *>(m_inDa.get());
    {
        XSQLVAR &v = in->sqlvar[i];
        Slot &slot = m_in[size_t(i)];
        if (!data) {
            slot.indicator = -1;
            return;
        }
        const bool varying = type == SQL_VARYING;
        // A text keeps the described width as its declared length, so every row sends the same
        // message format and the server does not rebuild it per row.
        const int declared = varying ? std::max<int>(length, slot.textCapacity) : length;
        // With a described width of 40, a text of 5 bytes gets a 42-byte buffer, a declared length
        // of 40 and a prefix of 5. A longer text raises the declared length instead of being cut.
        slot.data.resize(varying ? declared + 2 : declared);
        if (varying) {
            const short len = short(length);
            std::memcpy(slot.data.data(), &len, 2);
            std::memcpy(slot.data.data() + 2, data, length);
        } else {
            std::memcpy(slot.data.data(), data, length);
        }
        // The type of the passed value replaces the described one, and the server converts it to
        // the target.
        v.sqltype = short(type | 1);
        v.sqllen = short(declared);
        // The scale is cleared so that integers count as whole units: 5 sent to a numeric(9, 2)
        // means 5.00, whereas with the described scale of -2 it would mean 0.05.
        v.sqlscale = 0;
        v.sqlsubtype = varying ? kUtf8 : 0;
        v.sqldata = slot.data.data();
        slot.indicator = 0;
    }
}

void Statement::setInt(const QString &name, qint32 value) { bind(name, SQL_LONG, &value, 4); }
void Statement::setSmallInt(const QString &name, qint16 value) { bind(name, SQL_SHORT, &value, 2); }
void Statement::setInt64(const QString &name, qint64 value) { bind(name, SQL_INT64, &value, 8); }
void Statement::setDouble(const QString &name, double value) { bind(name, SQL_DOUBLE, &value, 8); }

void Statement::setText(const QString &name, const QString &value)
{
    const QByteArray bytes = value.toUtf8();
    // The limit is in bytes: with the two-byte length in front, 32765 makes 32767, the largest
    // value of a short.
    if (bytes.size() > 32765)
        throw Error(QStringLiteral("Text parametru %1 je příliš dlouhý.").arg(name));
    bind(name, SQL_VARYING, bytes.constData(), int(bytes.size()));
}

// An invalid date is stored as null. 1 January 2000 is Julian day 2451545 and is sent as 51544.
void Statement::setDate(const QString &name, const QDate &value)
{
    if (!value.isValid())
        return setNull(name);
    // Days since 17 November 1858.
    const ISC_DATE days = ISC_DATE(value.toJulianDay() - 2400001);
    bind(name, SQL_TYPE_DATE, &days, sizeof days);
}

void Statement::setTimestamp(const QString &name, const QDate &date, const QTime &time)
{
    if (!date.isValid())
        return setNull(name);
    ISC_TIMESTAMP ts;
    ts.timestamp_date = ISC_DATE(date.toJulianDay() - 2400001);
    // The time is counted in units of a tenth of a millisecond: 1.5 seconds is 1500 ms and is sent
    // as 15000. An invalid time becomes midnight, while an invalid date has already made the whole
    // value null.
    ts.timestamp_time = ISC_TIME(time.isValid() ? time.msecsSinceStartOfDay() : 0) * (ISC_TIME_SECONDS_PRECISION / 1000);
    bind(name, SQL_TIMESTAMP, &ts, sizeof ts);
}

void Statement::setBool(const QString &name, bool value)
{
    const FB_BOOLEAN b = value ? FB_TRUE : FB_FALSE;
    bind(name, SQL_BOOLEAN, &b, 1);
}

// The type 0 is never used, because bindAt() returns early when there is no data.
void Statement::setNull(const QString &name) { bind(name, 0, nullptr, 0); }

// May be called repeatedly. Parameters keep their values between calls, so only those that change
// have to be set again.
void Statement::execute()
{
    ISC_STATUS_ARRAY status;
    // The cursor of the previous run has to be closed before the same statement can be executed
    // again.
    if (m_cursorOpen) {
        isc_dsql_free_statement(status, &m_handle, DSQL_close);
        m_cursorOpen = false;
    }
    auto *in = m_in.empty() ? nullptr : reinterpret_cast<XSQLDA *>(m_inDa.get());
    // A select opens a cursor and its rows come through next(). A statement without result columns
    // just runs.
    if (m_select || m_out.empty()) {
        isc_dsql_execute(status, m_tr.handle(), &m_handle, kDialect, in);
        check(status);
        m_cursorOpen = m_select;
    } else {
        // A statement returning one row (execute procedure, returning).
        isc_dsql_execute2(status, m_tr.handle(), &m_handle, kDialect, in, reinterpret_cast<XSQLDA *>(m_outDa.get()));
        check(status);
    }
}

// Fetches into the same column buffers each time, so values have to be read before the next call.
bool Statement::next()
{
    if (!m_cursorOpen)
        return false;
    ISC_STATUS_ARRAY status;
    const ISC_STATUS rc = isc_dsql_fetch(status, &m_handle, kDialect, reinterpret_cast<XSQLDA *>(m_outDa.get()));
    // The code 100 means that there are no more rows. It is tested before check(), because it is
    // an end and not an error.
    if (rc == 100) {
        isc_dsql_free_statement(status, &m_handle, DSQL_close);
        m_cursorOpen = false;
        return false;
    }
    check(status);
    return true;
}

int Statement::columnCount() const { return int(m_out.size()); }

QVariant Statement::value(int column) const
{
    if (column < 0 || column >= int(m_out.size()))
        throw Error(QStringLiteral("Sloupec %1 neexistuje.").arg(column));
    const auto *out = reinterpret_cast<const XSQLDA *>(m_outDa.get());
    const XSQLVAR &v = out->sqlvar[column];
    // A null gives an invalid QVariant, whatever the column type.
    if ((v.sqltype & 1) && *v.sqlind < 0)
        return {};
    const char *d = v.sqldata;
    // Stored integers are turned into decimals: 12345 with scale -2 gives 123.45 as a double.
    // Without a scale the result is a qint64, even for smallint columns.
    auto scaled = [&](qint64 n) -> QVariant {
        if (v.sqlscale == 0)
            return n;
        double x = double(n);
        for (int i = 0; i < -v.sqlscale; ++i)
            x /= 10.0;
        return x;
    };
    switch (v.sqltype & ~1) {
    case SQL_TEXT:
        // The full declared width is returned, so a fixed-length column keeps its trailing spaces.
        return QString::fromUtf8(d, v.sqllen);
    case SQL_VARYING: {
        short len;
        // The buffers are plain bytes, so numbers are copied out with memcpy and not read through
        // a cast pointer.
        std::memcpy(&len, d, 2);
        return QString::fromUtf8(d + 2, len);
    }
    case SQL_SHORT: {
        qint16 n;
        std::memcpy(&n, d, 2);
        return scaled(n);
    }
    case SQL_LONG: {
        qint32 n;
        std::memcpy(&n, d, 4);
        return scaled(n);
    }
    case SQL_INT64: {
        qint64 n;
        std::memcpy(&n, d, 8);
        return scaled(n);
    }
    case SQL_FLOAT: {
        float f;
        std::memcpy(&f, d, 4);
        return double(f);
    }
    case SQL_DOUBLE: {
        double f;
        std::memcpy(&f, d, 8);
        return f;
    }
    case SQL_BOOLEAN:
        return *d != 0;
    case SQL_TYPE_DATE: {
        ISC_DATE days;
        std::memcpy(&days, d, sizeof days);
        return QDate::fromJulianDay(qint64(days) + 2400001);
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, d, sizeof ts);
        // Reverses setTimestamp(): 15000 units are 1500 ms. Anything finer than a millisecond is
        // dropped.
        return QDateTime(QDate::fromJulianDay(qint64(ts.timestamp_date) + 2400001),
                         QTime::fromMSecsSinceStartOfDay(int(ts.timestamp_time / (ISC_TIME_SECONDS_PRECISION / 1000))));
    }
    default:
        // A type without a case above is refused only when its column is read; preparing the
        // statement does not test for it.
        throw Error(QStringLiteral("Nepodporovaný typ sloupce %1.").arg(QString::fromUtf8(v.sqlname, v.sqlname_length)));
    }
}

// An unknown name gives an empty type here and size 0 below, with no exception.
QString Statement::declaredType(const QString &name) const { return m_types.value(name.toLower()); }
int Statement::declaredSize(const QString &name) const { return m_sizes.value(name.toLower()); }

// ---------------------------------------------------------------- BatchInsert

struct BatchInsert::Value {
    // The kind tells which field is valid: whole serves the integers and Bool, real serves Double,
    // and Stamp uses both date and time. A new kind needs a case in both send() and sendAt().
    enum Kind : char { Null, Int, Small, Big, Double, Text, Date, Stamp, Bool } kind = Null;
    qint64 whole = 0;
    double real = 0;
    QString text;
    QDate date;
    QTime time;
};

namespace {
// Firebird's limits: a message of 64 KB, 255 contexts a statement; kept well below.
constexpr int kMessageBudget = 48000;
constexpr int kMostRows = 100;
} // namespace

// The single-row statement is prepared first, because it supplies the names, types and sizes for
// the block and also sends the rows that do not fill one.
BatchInsert::BatchInsert(Database &db, Transaction &tr, const QString &insertSql, int rowsPerBlock)
    : m_single(db, tr, insertSql)
{
    m_names = m_single.parameterNames();
    for (int i = 0; i < int(m_names.size()); ++i)
        m_index.insert(m_names[i], i);
    m_current.resize(m_names.size());
    int bytes = 0;
    bool declarable = true;
    for (const QString &n : std::as_const(m_names)) {
        // Each parameter is counted with 8 extra bytes. An integer and a 40-byte varchar make 12 +
        // 50 = 62 bytes, so 774 rows fit the budget and the cap of 100 decides.
        bytes += m_single.declaredSize(n) + 8;
        declarable = declarable && !m_single.declaredType(n).isEmpty();
    }
    int rows = std::clamp(std::min(rowsPerBlock, kMessageBudget / std::max(bytes, 1)), 1, kMostRows);
    // A statement the server will not take as a block (too large, an unusual type) falls back to
    // smaller blocks and at last to one row at a time.
    while (declarable && rows > 1) {
        QStringList header;
        QString body;
        for (int k = 0; k < rows; ++k) {
            // Row 0 uses r0_id and row 1 uses r1_id, so the variables of different rows do not
            // clash.
            const QString prefix = QStringLiteral("r%1_").arg(k);
            for (const QString &n : std::as_const(m_names)) {
                // An entry reads "r0_id integer = :r0_id". The left side is the block's variable;
                // the right side is the parameter that Statement turns into a question mark. add()
                // depends on the order here: row by row, names in the order of m_names.
                header << QStringLiteral("%1%2 %3 = :%1%2").arg(prefix, n, m_single.declaredType(n));
            }
            body += prefixedParameters(insertSql, prefix) + QStringLiteral(";\n");
        }
        const QString sql = QStringLiteral("execute block (") + header.join(QStringLiteral(", ")) + QStringLiteral(") as begin\n")
                            + body + QStringLiteral("end");
        try {
            m_block = std::make_unique<Statement>(db, tr, sql);
            break;
        } catch (const Error &) {
            // From 100 the tries go 50, 25, 12, 6, 3; the next halving gives 1, which ends the
            // loop without a block.
            rows /= 2;
        }
    }
    m_rows = m_block ? rows : 1;
}

// Defined here because destroying the rows needs the complete Value type. Rows still waiting are
// not sent, so flush() has to follow the last add().
BatchInsert::~BatchInsert() = default;

BatchInsert::Value &BatchInsert::value(const QString &name)
{
    auto it = m_index.constFind(name);
    if (it == m_index.constEnd())
        it = m_index.constFind(name.toLower());
    if (it == m_index.constEnd())
        throw Error(QStringLiteral("Příkaz nemá parametr %1.").arg(name));
    return m_current[size_t(*it)];
}

void BatchInsert::setInt(const QString &name, qint32 v) { Value &x = value(name); x.kind = Value::Int; x.whole = v; }
void BatchInsert::setSmallInt(const QString &name, qint16 v) { Value &x = value(name); x.kind = Value::Small; x.whole = v; }
void BatchInsert::setInt64(const QString &name, qint64 v) { Value &x = value(name); x.kind = Value::Big; x.whole = v; }
void BatchInsert::setDouble(const QString &name, double v) { Value &x = value(name); x.kind = Value::Double; x.real = v; }
void BatchInsert::setText(const QString &name, const QString &v) { Value &x = value(name); x.kind = Value::Text; x.text = v; }
void BatchInsert::setDate(const QString &name, const QDate &v)
{
    Value &x = value(name);
    // An invalid date is recorded as null already here, so sendAt() can convert dates without
    // testing them.
    x.kind = v.isValid() ? Value::Date : Value::Null;
    x.date = v;
}
void BatchInsert::setTimestamp(const QString &name, const QDate &d, const QTime &t)
{
    Value &x = value(name);
    x.kind = d.isValid() ? Value::Stamp : Value::Null;
    x.date = d;
    x.time = t;
}
void BatchInsert::setBool(const QString &name, bool v) { Value &x = value(name); x.kind = Value::Bool; x.whole = v; }
void BatchInsert::setNull(const QString &name) { value(name).kind = Value::Null; }

// Sets a row by name. Used for the single-row statement, where one name may stand for several
// positions.
void BatchInsert::send(Parameters &target, const std::vector<Value> &row, const QStringList &names)
{
    for (size_t i = 0; i < row.size(); ++i) {
        const Value &x = row[i];
        const QString &n = names[qsizetype(i)];
        switch (x.kind) {
        case Value::Null: target.setNull(n); break;
        case Value::Int: target.setInt(n, qint32(x.whole)); break;
        case Value::Small: target.setSmallInt(n, qint16(x.whole)); break;
        case Value::Big: target.setInt64(n, x.whole); break;
        case Value::Double: target.setDouble(n, x.real); break;
        case Value::Text: target.setText(n, x.text); break;
        case Value::Date: target.setDate(n, x.date); break;
        case Value::Stamp: target.setTimestamp(n, x.date, x.time); break;
        case Value::Bool: target.setBool(n, x.whole != 0); break;
        }
    }
}

// Sets a row by position, which saves looking up a name for every value. With three parameters a
// row, row 2 starts at 6 and its second value goes to 7.
void BatchInsert::sendAt(Statement &block, const std::vector<Value> &row, int first)
{
    for (size_t i = 0; i < row.size(); ++i) {
        const Value &x = row[i];
        const int at = first + int(i);
        switch (x.kind) {
        case Value::Null:
            block.bindAt(at, 0, nullptr, 0);
            break;
        case Value::Int: {
            const qint32 v = qint32(x.whole);
            block.bindAt(at, SQL_LONG, &v, 4);
            break;
        }
        case Value::Small: {
            const qint16 v = qint16(x.whole);
            block.bindAt(at, SQL_SHORT, &v, 2);
            break;
        }
        case Value::Big:
            block.bindAt(at, SQL_INT64, &x.whole, 8);
            break;
        case Value::Double:
            block.bindAt(at, SQL_DOUBLE, &x.real, 8);
            break;
        case Value::Text: {
            const QByteArray bytes = x.text.toUtf8();
            // The length is tested when the block is filled, so a text that is too long is
            // reported by the add() that completes the block and not by setText().
            if (bytes.size() > 32765)
                throw Error(QStringLiteral("Text parametru %1 je příliš dlouhý.").arg(m_names[qsizetype(i)]));
            block.bindAt(at, SQL_VARYING, bytes.constData(), int(bytes.size()));
            break;
        }
        case Value::Date: {
            const ISC_DATE days = ISC_DATE(x.date.toJulianDay() - 2400001);
            block.bindAt(at, SQL_TYPE_DATE, &days, sizeof days);
            break;
        }
        case Value::Stamp: {
            ISC_TIMESTAMP ts;
            ts.timestamp_date = ISC_DATE(x.date.toJulianDay() - 2400001);
            ts.timestamp_time = ISC_TIME(x.time.isValid() ? x.time.msecsSinceStartOfDay() : 0) * (ISC_TIME_SECONDS_PRECISION / 1000);
            block.bindAt(at, SQL_TIMESTAMP, &ts, sizeof ts);
            break;
        }
        case Value::Bool: {
            const FB_BOOLEAN b = x.whole ? FB_TRUE : FB_FALSE;
            block.bindAt(at, SQL_BOOLEAN, &b, 1);
            break;
        }
        }
    }
}

void BatchInsert::add()
{
    m_waiting.push_back(std::move(m_current));
    // The next row starts with all values null; unlike in a Statement, nothing carries over from
    // the row before.
    m_current.assign(m_names.size(), Value());
    if (int(m_waiting.size()) < m_rows)
        return;
    if (m_block) {
        // The block's header declares row k's parameters at k × (parameters of a row) onwards.
        for (size_t k = 0; k < m_waiting.size(); ++k)
            sendAt(*m_block, m_waiting[k], int(k) * int(m_names.size()));
        // The values are already copied into the block's buffers. Clearing before the execution
        // means that a failed block is not sent again by a later flush().
        m_waiting.clear();
        m_block->execute();
    } else {
        // Without a block m_rows is 1, so every row is sent at once.
        flush();
    }
}

// Sends the waiting rows one at a time, since a block inserts exactly m_rows rows and cannot run
// partly filled. With 100 rows a block, 250 rows make two blocks and leave 50 for this call.
void BatchInsert::flush()
{
    std::vector<std::vector<Value>> rows;
    // The list is emptied first, so if a row fails, neither it nor the rows after it stay queued.
    rows.swap(m_waiting);
    for (const auto &row : rows) {
        send(m_single, row, m_names);
        m_single.execute();
    }
}

// Returns the first column of the first row, read in a transaction of its own. The result is an
// invalid QVariant both when there is no row and when the value is null.
QVariant scalar(Database &db, const QString &sql)
{
    Transaction tr(db);
    Statement st(db, tr, sql);
    st.execute();
    QVariant v = st.next() ? st.value(0) : QVariant();
    tr.commit();
    return v;
}

} // namespace fb
