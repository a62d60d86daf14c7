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

// Statement text with every :name outside literals, quoted names and comments replaced by "?"
// (in an execute block only in its header: :name in its body is a variable); `names` gets the
// lower-case name of each placeholder in order.
QString positionalParameters(const QString &sql, QStringList *names);
// The statement text with each :name outside literals and comments renamed to :prefix + name.
QString prefixedParameters(const QString &sql, const QString &prefix);

// Binding values by parameter name: a prepared statement, or one row of a batch.
class Parameters {
public:
    virtual ~Parameters() = default;
    virtual void setInt(const QString &name, qint32 value) = 0;
    virtual void setSmallInt(const QString &name, qint16 value) = 0;
    virtual void setInt64(const QString &name, qint64 value) = 0;
    virtual void setDouble(const QString &name, double value) = 0;
    virtual void setText(const QString &name, const QString &value) = 0;
    virtual void setDate(const QString &name, const QDate &value) = 0;
    // From its parts, without a time-zone lookup per row.
    virtual void setTimestamp(const QString &name, const QDate &date, const QTime &time) = 0;
    virtual void setBool(const QString &name, bool value) = 0;
    virtual void setNull(const QString &name) = 0;
    void setTimestamp(const QString &name, const QDateTime &value)
    {
        if (value.isValid())
            setTimestamp(name, value.date(), value.time());
        else
            setNull(name);
    }
};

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
class Statement : public Parameters {
public:
    Statement(Database &db, Transaction &tr, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    using Parameters::setTimestamp;
    void setInt(const QString &name, qint32 value) override;
    void setSmallInt(const QString &name, qint16 value) override;
    void setInt64(const QString &name, qint64 value) override;
    void setDouble(const QString &name, double value) override;
    void setText(const QString &name, const QString &value) override;
    void setDate(const QString &name, const QDate &value) override;
    void setTimestamp(const QString &name, const QDate &date, const QTime &time) override;
    void setBool(const QString &name, bool value) override;
    void setNull(const QString &name) override;

    // The parameter names in order of first use, and each one's declared SQL type and size in
    // bytes as the server described them (for building a block of rows).
    const QStringList &parameterNames() const { return m_order; }
    QString declaredType(const QString &name) const;
    int declaredSize(const QString &name) const;

    void execute();
    // Rows of a select after execute(): false at the end.
    bool next();
    int columnCount() const;
    // Null as an invalid QVariant; texts as QString, dates as QDate, timestamps as QDateTime,
    // scaled numbers as double.
    QVariant value(int column) const;

private:
    friend class BatchInsert;
    struct Slot;
    void bind(const QString &name, short type, const void *data, int length);
    void bindAt(int position, short type, const void *data, int length);
    std::vector<int> &positions(const QString &name);

    Database &m_db;
    Transaction &m_tr;
    unsigned m_handle = 0;
    bool m_select = false;
    bool m_cursorOpen = false;
    QHash<QString, std::vector<int>> m_names;
    QStringList m_order;
    QHash<QString, QString> m_types;
    QHash<QString, int> m_sizes;
    std::vector<Slot> m_in;
    std::vector<Slot> m_out;
    std::unique_ptr<char[]> m_inDa;
    std::unique_ptr<char[]> m_outDa;
};

// Many rows of one insert statement sent a block at a time inside an execute block: one round trip
// per block instead of one per row. Each row binds by the insert's own names, then add(); a
// parameter not set in a row is null. flush() sends the rows still waiting (before a commit).
class BatchInsert : public Parameters {
public:
    BatchInsert(Database &db, Transaction &tr, const QString &insertSql, int rowsPerBlock = 32);
    ~BatchInsert() override;

    using Parameters::setTimestamp;
    void setInt(const QString &name, qint32 value) override;
    void setSmallInt(const QString &name, qint16 value) override;
    void setInt64(const QString &name, qint64 value) override;
    void setDouble(const QString &name, double value) override;
    void setText(const QString &name, const QString &value) override;
    void setDate(const QString &name, const QDate &value) override;
    void setTimestamp(const QString &name, const QDate &date, const QTime &time) override;
    void setBool(const QString &name, bool value) override;
    void setNull(const QString &name) override;

    void add();
    void flush();
    int rowsPerBlock() const { return m_rows; }

private:
    struct Value;
    Value &value(const QString &name);
    void send(Parameters &target, const std::vector<Value> &row, const QStringList &names);
    // A row of a block by position: no name lookups for the thousand parameters of a block.
    void sendAt(Statement &block, const std::vector<Value> &row, int first);

    Statement m_single;
    std::unique_ptr<Statement> m_block;
    int m_rows = 1;
    QStringList m_names;
    QHash<QString, int> m_index;
    std::vector<std::vector<Value>> m_waiting;
    std::vector<Value> m_current;
};

// One-off helpers for reading back: the first column of the first row (invalid when no row).
QVariant scalar(Database &db, const QString &sql);

} // namespace fb
