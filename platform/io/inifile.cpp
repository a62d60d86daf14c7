/*
 * Holds an ini file as an ordered list of sections and lines, so that comments and order survive a
 * rewrite. Reads go through cached(), which parses the file again when its Stamp no longer
 * matches. Writes go through modify(), which locks, reads from the disk, applies a change to a
 * copy and replaces the file whole. A write leaves the cache alone: the new file has another
 * stamp, so the next read loads it. Look-ups ignore case and take the first match.
 */
#include "platform/io/inifile.h"

#include "platform/io/limits.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringDecoder>
#include <QThread>
#include <QtDebug>

#include <algorithm>
#include <atomic>
#include <functional>

#include <mutex>
#include <optional>
#include <vector>

#include <sys/stat.h>

namespace io {

namespace {

// A key line keeps no raw text and is rebuilt on writing, so "a = 1" becomes "a=1" at the next
// rewrite of the file.
struct Line {
    QString key;   // empty for a comment or blank line
    QString value;
    QString raw;   // kept as it stood when it is not a key line
};

struct Section {
    QString name;  // empty for lines before the first section
    std::vector<Line> lines;
};

using Document = std::vector<Section>;

// What tells one state of the file from another without reading it: a rewrite makes a new file.
struct Stamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime {}, ctime {};

    static Stamp of(const QString &path)
    {
        // A file that cannot be examined gets the default stamp, so two looks at a missing file
        // compare equal.
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? of(st) : Stamp{};
    }
    static Stamp of(const QFile &open)
    {
        // Describes the file actually opened, even if another has taken its path meanwhile.
        struct stat st {};
        return ::fstat(open.handle(), &st) == 0 ? of(st) : Stamp{};
    }
    static Stamp of(const struct stat &st) { return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim}; }
    bool operator==(const Stamp &o) const
    {
        // The change time is compared as well, since a program can set the modification time back.
        return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec
               && mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

Document parse(const QByteArray &bytes)
{
    Document doc;
    // The nameless section comes first, so doc.back() exists for rows standing before any heading.
    doc.push_back(Section{});
    QString text;
    auto utf8 = QStringDecoder(QStringConverter::Utf8);
    text = utf8.decode(bytes);
    // One malformed sequence sends the whole file this way, for example the byte E8 ("č" in 1250)
    // followed by a plain letter. Plain ASCII reads the same both ways.
    if (utf8.hasError()) // written by hand on Windows: take it as code page 1250
        text = QStringDecoder("windows-1250").decode(bytes);
    // A mark left in place would hide a heading on the first row.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList rows = text.split(QLatin1Char('\n'));
    for (int i = 0; i < rows.size(); ++i) {
        QString row = rows[i];
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        // "a=1" with its line end splits into two rows, the second empty. Keeping that one would
        // add a blank line at every rewrite.
        if (i == rows.size() - 1 && row.isEmpty())
            break;
        const QString trimmed = row.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            doc.push_back(Section{trimmed.mid(1, trimmed.size() - 2).trimmed(), {}});
            continue;
        }
        // The first "=" divides the row, so "path=a=b" has the value "a=b". Only ";" marks a
        // comment here: "#a=1" is a key named "#a".
        const int eq = row.indexOf(QLatin1Char('='));
        if (eq > 0 && !trimmed.startsWith(QLatin1Char(';'))) {
            doc.back().lines.push_back(Line{row.left(eq).trimmed(), row.mid(eq + 1).trimmed(), {}});
        } else {
            doc.back().lines.push_back(Line{{}, {}, row});
        }
    }
    return doc;
}

struct Loaded {
    std::shared_ptr<const Document> doc;
    QString reason;              // why the file is not taken, empty when it is
    Stamp stamp;                 // of what was read
    bool stable = true;          // false: written to while it was read
    std::shared_ptr<QFile> held; // kept open: no other file takes its inode number meanwhile
};

// The file as it is on the disk: a missing one is empty; one beyond the limit is empty too, with
// its reason.
Loaded readFile(const QString &path)
{
    auto f = std::make_shared<QFile>(path);
    if (!f->open(QIODevice::ReadOnly))
        return {std::make_shared<const Document>(parse({})), {}, Stamp::of(path), !QFile::exists(path), {}};
    // Stamped on the same handle before and after reading; a difference means the bytes may mix
    // two states. The earlier stamp is the one kept, so a later write shows up against it.
    const Stamp before = Stamp::of(*f);
    const Result<QByteArray> bytes = readAllLimited(*f, kMaxTextFile);
    const bool stable = before.exists && Stamp::of(*f) == before;
    if (!bytes) {
        qWarning().noquote() << "ini: beyond the limit" << path;
        return {std::make_shared<const Document>(parse({})),
                tooLargeReason(kMaxTextFile), before, stable, f};
    }
    return {std::make_shared<const Document>(parse(*bytes)), {}, before, stable, f};
}

QByteArray render(const Document &doc)
{
    // Line ends become a bare line feed and the text UTF-8, whatever the file had before, so one
    // read as code page 1250 changes its encoding with the first write.
    QString out;
    for (const Section &s : doc) {
        if (!s.name.isEmpty())
            out += QLatin1Char('[') + s.name + QStringLiteral("]\n");
        for (const Line &l : s.lines)
            out += l.key.isEmpty() ? l.raw + QLatin1Char('\n') : l.key + QLatin1Char('=') + l.value + QLatin1Char('\n');
    }
    return out.toUtf8();
}

bool save(const QString &path, const QByteArray &bytes, QString &why)
{
    QSaveFile f(path);
    // Until commit() succeeds, the file at the path keeps its old content.
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit())
        return true;
    why = f.errorString();
    return false;
}

std::atomic<int> g_lockTimeoutMs{10000};

// The change returns false when it leaves the file as it is.
io::Status modify(const QString &path, const std::function<bool(Document &)> &change)
{
    const QString name = QFileInfo(path).fileName();
    // Held until this function returns, so the read, the change and the replacement form one step
    // for every program that takes the same lock.
    QLockFile lock(path + QStringLiteral(".lock"));
    // QLockFile's own waiting doubles its pauses from 100 ms; writers of one file take turns
    // in a few milliseconds, so poll in short random steps instead.
    const QDeadlineTimer deadline(g_lockTimeoutMs.load());
    while (!lock.tryLock(0)) {
        // Only LockFailedError, a lock held by someone else, is worth another try; other errors
        // end the wait at once.
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) {
            qWarning().noquote() << "ini: cannot lock" << path << "error" << int(lock.error());
            return io::Status::failure(QStringLiteral("Soubor nastavení %1 je zamčen jiným programem, změnu nelze uložit.").arg(name));
        }
        // Sleeps 1 to 5 ms, at random so that waiting writers do not keep step with each other.
        QThread::msleep(1 + QRandomGenerator::global()->bounded(5u));
    }
    // Under the lock always from the disk: another program may have written a moment ago.
    const auto refused = [&](const QString &reason) {
        return io::Status::failure(QStringLiteral("Soubor nastavení %1 %2, změnu nelze uložit.").arg(name, reason));
    };
    const Loaded loaded = readFile(path);
    if (!loaded.reason.isEmpty())
        return refused(loaded.reason);
    // The parsed document is shared as const, so the change works on a copy.
    Document doc = *loaded.doc;
    // Nothing to change counts as success: deleting a key that is not there writes no file.
    if (!change(doc))
        return {};
    // A file beyond the limit would read as empty from then on: every key of it lost.
    const QByteArray bytes = render(doc);
    if (bytes.size() > kMaxTextFile) {
        qWarning().noquote() << "ini: write would pass the limit" << path;
        return refused(tooLargeReason(kMaxTextFile));
    }
    QString why;
    if (!save(path, bytes, why)) {
        qWarning().noquote() << "ini: cannot write" << path << why;
        return io::Status::failure(QStringLiteral("Soubor nastavení %1 nelze zapsat.").arg(name));
    }
    return {};
}

// The nameless section is never found, not even by an empty name. The result points into the
// vector, so adding or erasing a section makes it invalid.
Section *findSection(Document &doc, const QString &name)
{
    for (Section &s : doc)
        if (!s.name.isEmpty() && s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const Section *findSection(const Document &doc, const QString &name)
{
    // The cast only selects the overload above, which does not alter the document.
    return findSection(const_cast<Document &>(doc), name);
}

// No value means that the section or key is missing; a key with nothing after "=" gives an empty
// string instead.
std::optional<QString> find(const Document &doc, const QString &section, const QString &key)
{
    const Section *s = findSection(doc, section);
    if (!s)
        return std::nullopt;
    for (const Line &l : s->lines)
        if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0)
            return l.value;
    return std::nullopt;
}

} // namespace

// The mutex guards only the loaded field; the file itself is read outside it.
struct IniFile::Cache {
    std::mutex mutex;
    Loaded loaded;
};

namespace {

// The parsed file of this object, read again only when the file at the path has changed since.
Loaded cached(IniFile::Cache &c, const QString &path)
{
    const Stamp now = Stamp::of(path);
    {
        const std::lock_guard lock(c.mutex);
        // The copy handed out shares ownership of the document, which therefore outlives a
        // replacement of the cache by another thread.
        if (c.loaded.doc && c.loaded.stamp == now)
            return c.loaded;
    }
    // Read without the mutex, so a slow disk does not hold up other threads. Two threads may read
    // at once and the last one stays in the cache; if its stamp is outdated, the next call reads
    // again.
    Loaded fresh = readFile(path);
    const std::lock_guard lock(c.mutex);
    // Written to while it was read: taken this once, read again the next time.
    c.loaded = fresh.stable ? fresh : Loaded{};
    return fresh;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)), m_cache(std::make_shared<Cache>()) {}

QString IniFile::unreadableReason() const
{
    return cached(*m_cache, m_path).reason;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    return find(*cached(*m_cache, m_path).doc, section, key).value_or(def);
}

int IniFile::toInteger(const QString &value, int def)
{
    bool ok = false;
    QString t = value.trimmed();
    // "0x1F" gives 31. Text with other characters in it, or a number too large for int, gives the
    // default.
    int n = t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? t.mid(2).toInt(&ok, 16) : t.toInt(&ok);
    return ok ? n : def;
}

double IniFile::toFloat(const QString &value, double def)
{
    bool ok = false;
    QString t = value.trimmed();
    // "3,5" reads as 3.5, but "1.234,5" becomes "1.234.5", which is no number and gives the
    // default.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double d = t.toDouble(&ok);
    return ok ? d : def;
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    const auto v = find(*cached(*m_cache, m_path).doc, section, key);
    return v ? toInteger(*v, def) : def;
}

double IniFile::readFloat(const QString &section, const QString &key, double def) const
{
    const auto v = find(*cached(*m_cache, m_path).doc, section, key);
    return v ? toFloat(*v, def) : def;
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    // Any non-zero integer is true. A word such as "true" is no number, so it gives the default.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

io::Status IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    return modify(m_path, [&](Document &doc) {
        Section *s = findSection(doc, section);
        if (!s) {
            doc.push_back(Section{section, {}});
            // Taken after push_back, which may move the sections in memory.
            s = &doc.back();
        }
        for (Line &l : s->lines) {
            if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0) {
                // Only the value changes: the key keeps its place and the spelling it has in the
                // file.
                l.value = value;
                return true;
            }
        }
        // New keys go after the last key line, before trailing blank lines.
        auto pos = s->lines.end();
        // A comment row stops the walk back: after "a=1", ";note" and a blank row, the new key
        // lands right behind ";note".
        while (pos != s->lines.begin() && std::prev(pos)->key.isEmpty() && std::prev(pos)->raw.trimmed().isEmpty())
            --pos;
        s->lines.insert(pos, Line{key, value, {}});
        return true;
    });
}

io::Status IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

io::Status IniFile::writeFloat(const QString &section, const QString &key, double value)
{
    // Fifteen significant digits with a decimal comma: 1234.5 is stored as "1234,5", which
    // toFloat() turns back.
    return writeString(section, key, QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')));
}

io::Status IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<QString> IniFile::value(const Contents &contents, const QString &section, const QString &key)
{
    // Contents from readAll() have lower-case names, so both names are lowered before the search.
    const auto s = contents.constFind(section.toLower());
    if (s == contents.cend())
        return std::nullopt;
    const auto v = s->constFind(key.toLower());
    if (v == s->cend())
        return std::nullopt;
    return *v;
}

IniFile::Contents IniFile::readAll() const
{
    Contents out;
    // Held in a variable so that the document lives through the whole loop; a temporary in the
    // loop head could be gone before the first pass.
    const auto doc = cached(*m_cache, m_path).doc;
    for (const Section &s : *doc) {
        if (s.name.isEmpty())
            continue;
        // The first section and key of a name win, as the single reads find them.
        const QString name = s.name.toLower();
        // Must be asked before out[name], which inserts the section. That insertion is also what
        // lists a section without keys.
        const bool first = !out.contains(name);
        QHash<QString, QString> &keys = out[name];
        if (!first)
            continue;
        for (const Line &l : s.lines)
            if (!l.key.isEmpty() && !keys.contains(l.key.toLower()))
                keys.insert(l.key.toLower(), l.value);
    }
    return out;
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(*cached(*m_cache, m_path).doc, section) != nullptr;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return find(*cached(*m_cache, m_path).doc, section, key).has_value();
}

QStringList IniFile::sections() const
{
    QStringList out;
    const auto doc = cached(*m_cache, m_path).doc;
    // Names come in file order and as spelled there; a section standing twice is listed twice.
    for (const Section &s : *doc)
        if (!s.name.isEmpty())
            out << s.name;
    return out;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList out;
    const auto doc = cached(*m_cache, m_path).doc;
    const Document &d = *doc;
    // A missing section gives an empty list, the same as one without keys.
    if (const Section *s = findSection(d, section))
        for (const Line &l : s->lines)
            if (!l.key.isEmpty())
                out << l.key;
    return out;
}

io::Status IniFile::eraseSection(const QString &section)
{
    return modify(m_path, [&](Document &doc) {
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            if (!it->name.isEmpty() && it->name.compare(section, Qt::CaseInsensitive) == 0) {
                // Comments and blank rows under the heading go with it. The erase invalidates the
                // iterator, so the loop ends here.
                doc.erase(it);
                return true;
            }
        }
        return false;
    });
}

io::Status IniFile::deleteKey(const QString &section, const QString &key)
{
    return modify(m_path, [&](Document &doc) {
        Section *s = findSection(doc, section);
        if (!s)
            return false;
        for (auto it = s->lines.begin(); it != s->lines.end(); ++it) {
            if (!it->key.isEmpty() && it->key.compare(key, Qt::CaseInsensitive) == 0) {
                // The heading stays even when its last key is gone, unlike in replaceKeys().
                s->lines.erase(it);
                return true;
            }
        }
        return false;
    });
}

io::Status IniFile::replaceKeys(const QString &section, const QString &prefix,
                                const QList<QPair<QString, QString>> &values)
{
    return modify(m_path, [&](Document &doc) {
        Section *s = findSection(doc, section);
        if (!s) {
            // No section and no values: nothing to delete or add, so the file is not rewritten.
            if (values.isEmpty())
                return false;
            doc.push_back(Section{section, {}});
            s = &doc.back();
        }
        // An empty prefix matches every key. The new keys are added without a search for existing
        // ones, so they should begin with the prefix; otherwise a key could stand twice and reads
        // would take the first.
        std::erase_if(s->lines, [&](const Line &l) {
            return !l.key.isEmpty() && l.key.startsWith(prefix, Qt::CaseInsensitive);
        });
        auto pos = s->lines.end();
        while (pos != s->lines.begin() && std::prev(pos)->key.isEmpty() && std::prev(pos)->raw.trimmed().isEmpty())
            --pos;
        for (const auto &[key, value] : values)
            pos = std::next(s->lines.insert(pos, Line{key, value, {}}));
        // Only key lines count, so comments left in the section are erased with it. The pointer
        // difference gives the index of the section in the document.
        if (std::none_of(s->lines.begin(), s->lines.end(), [](const Line &l) { return !l.key.isEmpty(); }))
            doc.erase(doc.begin() + (s - doc.data()));
        return true;
    });
}

int IniFile::lockTimeoutMs()
{
    return g_lockTimeoutMs.load();
}

void IniFile::setLockTimeoutMs(int ms)
{
    // Holds for all IniFile objects of the process, from the next write on. With 0 a write tries
    // the lock once and gives up; -1 waits without limit.
    g_lockTimeoutMs.store(ms);
}

} // namespace io
