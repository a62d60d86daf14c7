#include "platform/fb/firebird.h"

#include <ibase.h>

#include <QStringList>

#include <cstring>
#include <type_traits>

static_assert(std::is_same_v<FB_API_HANDLE, unsigned>, "handles are kept as unsigned");

namespace fb {

namespace {

constexpr short kUtf8 = 4; // the character set id of UTF8
constexpr int kDialect = SQL_DIALECT_V6;

QString message(const ISC_STATUS *status)
{
    QStringList lines;
    char buffer[1024];
    const ISC_STATUS *p = status;
    while (fb_interpret(buffer, sizeof buffer, &p) > 0)
        lines << QString::fromUtf8(buffer);
    return lines.join(QLatin1Char('\n'));
}

void check(const ISC_STATUS *status)
{
    if (status[0] == 1 && status[1] != 0)
        throw Error(message(status));
}

QByteArray connectionString(const Settings &s, const QString &file)
{
    return (s.host + QLatin1Char('/') + QString::number(s.port) + QLatin1Char(':') + file).toUtf8();
}

class Dpb {
public:
    Dpb() { m_bytes.append(char(isc_dpb_version1)); }
    void text(char tag, const QByteArray &value)
    {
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
    dpb.text(isc_dpb_lc_ctype, QByteArrayLiteral("UTF8"));
    return dpb;
}

XSQLDA *sqlda(std::unique_ptr<char[]> &storage, int n)
{
    const int count = n < 1 ? 1 : n;
    storage.reset(new char[XSQLDA_LENGTH(count)]());
    auto *da = reinterpret_cast<XSQLDA *>(storage.get());
    da->version = SQLDA_VERSION1;
    da->sqln = short(count);
    return da;
}

bool isIdentStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isIdentPart(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

} // namespace

QString positionalParameters(const QString &sql, QStringList *names)
{
    QString out;
    out.reserve(sql.size());
    const int n = int(sql.size());
    for (int i = 0; i < n;) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quote inside is doubled, which this loop reads as two adjacent literals.
            int j = i + 1;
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
            const int j = end < 0 ? n : int(end) + 2;
            out += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && isIdentStart(sql[i + 1])) {
            int j = i + 1;
            while (j < n && isIdentPart(sql[j]))
                ++j;
            if (names)
                *names << sql.mid(i + 1, j - i - 1).toLower();
            out += QLatin1Char('?');
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// ---------------------------------------------------------------- Database

std::unique_ptr<Database> Database::attach(const Settings &settings, const QString &file)
{
    ISC_STATUS_ARRAY status;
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
        isc_detach_database(status, &m_handle);
    }
}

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
    static const char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                               isc_tpb_wait};
    ISC_STATUS_ARRAY status;
    isc_start_transaction(status, &m_handle, 1, db.handle(), short(sizeof tpb), tpb);
    check(status);
}

Transaction::~Transaction()
{
    if (m_handle) {
        ISC_STATUS_ARRAY status;
        isc_rollback_transaction(status, &m_handle);
    }
}

void Transaction::commit()
{
    ISC_STATUS_ARRAY status;
    isc_commit_transaction(status, &m_handle);
    check(status);
}

void Transaction::rollback()
{
    if (!m_handle)
        return;
    ISC_STATUS_ARRAY status;
    isc_rollback_transaction(status, &m_handle);
    check(status);
}

// ---------------------------------------------------------------- Statement

struct Statement::Slot {
    std::vector<char> data;
    short indicator = -1;
};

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
    if (out->sqld > out->sqln) {
        out = sqlda(m_outDa, out->sqld);
        isc_dsql_describe(status, &m_handle, kDialect, out);
        check(status);
    }
    m_out.resize(out->sqld);
    for (int i = 0; i < out->sqld; ++i) {
        XSQLVAR &v = out->sqlvar[i];
        const int type = v.sqltype & ~1;
        m_out[i].data.resize(type == SQL_VARYING ? v.sqllen + 2 : v.sqllen);
        v.sqldata = m_out[i].data.data();
        v.sqlind = &m_out[i].indicator;
    }

    static const char items[] = {isc_info_sql_stmt_type};
    char info[16] = {};
    isc_dsql_sql_info(status, &m_handle, sizeof items, items, sizeof info, info);
    check(status);
    if (info[0] == isc_info_sql_stmt_type) {
        const short len = short(isc_vax_integer(info + 1, 2));
        m_select = isc_vax_integer(info + 3, len) == isc_info_sql_stmt_select;
    }

    XSQLDA *in = sqlda(m_inDa, int(names.size()));
    isc_dsql_describe_bind(status, &m_handle, kDialect, in);
    check(status);
    if (in->sqld != names.size())
        throw Error(QStringLiteral("Počet parametrů příkazu nesouhlasí."));
    in->sqld = short(names.size());
    m_in.resize(names.size());
    for (int i = 0; i < int(names.size()); ++i) {
        m_names[names[i]].push_back(i);
        XSQLVAR &v = in->sqlvar[i];
        // Unset parameters go as null of whatever type the server described.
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

std::vector<int> &Statement::positions(const QString &name)
{
    const auto it = m_names.find(name.toLower());
    if (it == m_names.end())
        throw Error(QStringLiteral("Příkaz nemá parametr %1.").arg(name));
    return *it;
}

void Statement::bind(const QString &name, short type, const void *data, int length)
{
    auto *in = reinterpret_cast<XSQLDA *>(m_inDa.get());
    for (int i : positions(name)) {
        XSQLVAR &v = in->sqlvar[i];
        Slot &slot = m_in[i];
        if (!data) {
            slot.indicator = -1;
            continue;
        }
        const bool varying = type == SQL_VARYING;
        slot.data.resize(varying ? length + 2 : length);
        if (varying) {
            const short len = short(length);
            std::memcpy(slot.data.data(), &len, 2);
            std::memcpy(slot.data.data() + 2, data, length);
        } else {
            std::memcpy(slot.data.data(), data, length);
        }
        v.sqltype = short(type | 1);
        v.sqllen = short(length);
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
    if (bytes.size() > 32765)
        throw Error(QStringLiteral("Text parametru %1 je příliš dlouhý.").arg(name));
    bind(name, SQL_VARYING, bytes.constData(), int(bytes.size()));
}

void Statement::setDate(const QString &name, const QDate &value)
{
    if (!value.isValid())
        return setNull(name);
    // Days since 17 November 1858.
    const ISC_DATE days = ISC_DATE(value.toJulianDay() - 2400001);
    bind(name, SQL_TYPE_DATE, &days, sizeof days);
}

void Statement::setTimestamp(const QString &name, const QDateTime &value)
{
    if (!value.isValid())
        return setNull(name);
    ISC_TIMESTAMP ts;
    ts.timestamp_date = ISC_DATE(value.date().toJulianDay() - 2400001);
    ts.timestamp_time = ISC_TIME(value.time().msecsSinceStartOfDay()) * (ISC_TIME_SECONDS_PRECISION / 1000);
    bind(name, SQL_TIMESTAMP, &ts, sizeof ts);
}

void Statement::setBool(const QString &name, bool value)
{
    const FB_BOOLEAN b = value ? FB_TRUE : FB_FALSE;
    bind(name, SQL_BOOLEAN, &b, 1);
}

void Statement::setNull(const QString &name) { bind(name, 0, nullptr, 0); }

void Statement::execute()
{
    ISC_STATUS_ARRAY status;
    if (m_cursorOpen) {
        isc_dsql_free_statement(status, &m_handle, DSQL_close);
        m_cursorOpen = false;
    }
    auto *in = m_in.empty() ? nullptr : reinterpret_cast<XSQLDA *>(m_inDa.get());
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

bool Statement::next()
{
    if (!m_cursorOpen)
        return false;
    ISC_STATUS_ARRAY status;
    const ISC_STATUS rc = isc_dsql_fetch(status, &m_handle, kDialect, reinterpret_cast<XSQLDA *>(m_outDa.get()));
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
    if ((v.sqltype & 1) && *v.sqlind < 0)
        return {};
    const char *d = v.sqldata;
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
        return QString::fromUtf8(d, v.sqllen);
    case SQL_VARYING: {
        short len;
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
        return QDateTime(QDate::fromJulianDay(qint64(ts.timestamp_date) + 2400001),
                         QTime::fromMSecsSinceStartOfDay(int(ts.timestamp_time / (ISC_TIME_SECONDS_PRECISION / 1000))));
    }
    default:
        throw Error(QStringLiteral("Nepodporovaný typ sloupce %1.").arg(QString::fromUtf8(v.sqlname, v.sqlname_length)));
    }
}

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
