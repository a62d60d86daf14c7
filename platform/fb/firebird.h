#pragma once
// The client side of a Firebird database: the export's only way to the server. Failures throw
// fb::Error carrying the server's own message.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>
#include <stdexcept>
#include <vector>

namespace fb {

class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// Where the server runs and who logs in. The password never leaves this struct except in the
// attach request itself.
struct Settings {
    QString host = QStringLiteral("localhost");
    int port = 3050;
    QString user = QStringLiteral("SYSDBA");
    QString password;
};

// Statement text with every :name outside literals, quoted names and comments replaced by "?";
// `names` gets the lower-case name of each placeholder in order.
QString positionalParameters(const QString &sql, QStringList *names);

class Database {
public:
    // The file is a path on the server's computer; it is handed to the server as a connection
    // parameter and never enters statement text.
    static std::unique_ptr<Database> attach(const Settings &settings, const QString &file);
    // Page size 16384, default character set UTF8; fails with the server's message when the
    // file exists or cannot be written.
    static std::unique_ptr<Database> create(const Settings &settings, const QString &file);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // One statement without parameters in a transaction of its own (schema scripts).
    void executeImmediate(const QString &sql);
    unsigned *handle() { return &m_handle; }

private:
    Database() = default;
    unsigned m_handle = 0;
};

// Rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();
    void rollback();
    bool active() const { return m_handle != 0; }
    unsigned *handle() { return &m_handle; }

private:
    unsigned m_handle = 0;
};

// A prepared statement. Parameters keep their value between executions until set again; one
// never set is null.
class Statement {
public:
    Statement(Database &db, Transaction &tr, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void setInt(const QString &name, qint32 value);
    void setSmallInt(const QString &name, qint16 value);
    void setInt64(const QString &name, qint64 value);
    void setDouble(const QString &name, double value);
    void setText(const QString &name, const QString &value);
    void setDate(const QString &name, const QDate &value);
    void setTimestamp(const QString &name, const QDateTime &value);
    void setBool(const QString &name, bool value);
    void setNull(const QString &name);

    void execute();
    // Rows of a select after execute(): false at the end.
    bool next();
    int columnCount() const;
    // Null as an invalid QVariant; texts as QString, dates as QDate, timestamps as QDateTime,
    // scaled numbers as double.
    QVariant value(int column) const;

private:
    struct Slot;
    void bind(const QString &name, short type, const void *data, int length);
    std::vector<int> &positions(const QString &name);

    Database &m_db;
    Transaction &m_tr;
    unsigned m_handle = 0;
    bool m_select = false;
    bool m_cursorOpen = false;
    QHash<QString, std::vector<int>> m_names;
    std::vector<Slot> m_in;
    std::vector<Slot> m_out;
    std::unique_ptr<char[]> m_inDa;
    std::unique_ptr<char[]> m_outDa;
};

// One-off helpers for reading back: the first column of the first row (invalid when no row).
QVariant scalar(Database &db, const QString &sql);

} // namespace fb
