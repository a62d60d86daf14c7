#pragma once
// Ini files with Windows profile semantics: names ignore case, a missing file or key
// gives the caller's default, an empty value stays empty, every write reaches the disk at once.
// Several programs write one file: a write takes a lock file beside it (<file>.lock), re-reads
// the file under the lock and replaces it whole, so no program loses another's keys.
// A file is read once per object and again only when it has changed on the disk; one beyond
// io::kMaxTextFile is not taken (see unreadableReason()).
#include "platform/io/result.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace io {

class IniFile {
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    // Why the file is not taken, said after "Soubor …": "je větší než 16 MB"; empty when it is
    // (a missing file is). Its keys then read as missing and every write is refused with that
    // reason, so the file is never replaced by a few keys.
    QString unreadableReason() const;

    QString readString(const QString &section, const QString &key, const QString &def = {}) const;
    int readInteger(const QString &section, const QString &key, int def) const;
    double readFloat(const QString &section, const QString &key, double def) const;
    bool readBool(const QString &section, const QString &key, bool def) const;

    // Each write rewrites the file in one piece; a failure (also a lock held too long by another
    // program) is logged here and comes back as a Czech message.
    io::Status writeString(const QString &section, const QString &key, const QString &value);
    io::Status writeInteger(const QString &section, const QString &key, int value);
    io::Status writeFloat(const QString &section, const QString &key, double value);
    io::Status writeBool(const QString &section, const QString &key, bool value);

    // Every section with its keys from one read of the file, names lower-cased; a section
    // without keys is there too. For a caller reading many keys at once.
    using Contents = QHash<QString, QHash<QString, QString>>;
    Contents readAll() const;
    // A value of such a read, section and key named in any case as the single reads take them.
    static std::optional<QString> value(const Contents &contents, const QString &section, const QString &key);

    // A value as readInteger and readFloat take it (hexadecimal after "0x"; a comma as the point),
    // `def` when it is no number.
    static int toInteger(const QString &value, int def);
    static double toFloat(const QString &value, double def);

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList sections() const;
    QStringList keys(const QString &section) const;
    io::Status eraseSection(const QString &section);
    io::Status deleteKey(const QString &section, const QString &key);
    // In one rewrite: every key of the section beginning with `prefix` deleted, then `values`
    // written in order; a section left without keys is erased.
    io::Status replaceKeys(const QString &section, const QString &prefix,
                           const QList<QPair<QString, QString>> &values);

    // How long a write waits for another program's lock.
    static int lockTimeoutMs();
    static void setLockTimeoutMs(int ms);

    struct Cache;

private:
    QString m_path;
    std::shared_ptr<Cache> m_cache; // shared by copies: the same file
};

} // namespace io
