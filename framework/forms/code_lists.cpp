/*
 * Reads code-list files and serves them in two ways: as single descriptions looked up straight
 * from the file, and as a filterable table model for the picker. The table keeps all rows in
 * m_rows and the visible ones as indexes in m_visible; the current row is an index into m_rows, so
 * it survives filtering as long as it stays visible. TCSVLoader fills the table, turns search text
 * into a filter and remembers, per file, the key that was current when another load replaced the
 * list.
 */
#include "framework/forms/code_lists.h"

#include "framework/base/globals.h"
#include "platform/io/limits.h"
#include "platform/io/paths.h"
#include "platform/ui/datagrid.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <stdexcept>

namespace framework {

namespace {

// Keyed by file path and shared by all tables for the life of the process.
QHash<QString, QString> &posledniKlice()
{
    static QHash<QString, QString> h;
    return h;
}

// Lines of the file; throws std::runtime_error with the Czech message when it is missing or too large.
QStringList radkySouboru(const QString &soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error((QStringLiteral("Soubor nebyl nalezen: ") + soubor).toStdString());
    io::Result<QByteArray> obsah = io::readAllLimited(f, io::kMaxTextFile);
    if (!obsah)
        throw std::runtime_error(obsah.error().toStdString());
    QByteArray bytes = std::move(obsah.value());
    f.close();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QString text = QString::fromUtf8(bytes);
    // CRLF must go first; replacing the lone CR earlier would turn each CRLF into two line ends.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

} // namespace

QString soubor_ciselniku(const QString &nazev)
{
    return io::resolvePath(io::joinPath(globals().DirSablony, nazev + QStringLiteral(".cis")));
}

// Example with ';': the line a;"x;""y"""; gives three fields: a, then x;"y", then an empty one,
// because a closing delimiter starts one more field. A quote has this meaning only as the first
// character of a field, and an unclosed one runs to the end of the line. An empty line gives one
// empty field.
QStringList rozdel_radek(const QString &radek, QChar delimiter)
{
    QStringList fields;
    qsizetype i = 0;
    const qsizetype n = radek.size();
    while (true) {
        QString field;
        if (i < n && radek[i] == u'"') {
            ++i;
            while (i < n) {
                if (radek[i] == u'"') {
                    if (i + 1 < n && radek[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += radek[i++];
            }
            // Text between the closing quote and the next delimiter is dropped: "a"b;c gives a and
            // c.
            while (i < n && radek[i] != delimiter)
                ++i;
        } else {
            while (i < n && radek[i] != delimiter)
                field += radek[i++];
        }
        fields << field;
        if (i >= n)
            break;
        ++i; // the delimiter
    }
    return fields;
}

std::vector<PolozkaCiselniku> nacti_ciselnik(const QString &soubor, QChar delimiter)
{
    const QStringList lines = radkySouboru(soubor);
    std::vector<PolozkaCiselniku> rows;
    for (const QString &line : lines) {
        // Trimming serves the blank test only; the fields keep their spaces.
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = rozdel_radek(line, delimiter);
        if (f.size() < 2)
            continue;
        // Cut to the table's field sizes, 100 and 255 characters.
        rows.push_back({f[0].left(100), f[1].left(255)});
    }
    return rows;
}

// Parses the whole file on each call; a file whose lines all lack the delimiter counts as having
// no entries.
bool ciselnik_ma_polozky(const QString &nazev)
{
    try {
        return !nacti_ciselnik(soubor_ciselniku(nazev)).empty();
    } catch (const std::runtime_error &) { // the file is missing or beyond the limit
        return false;
    }
}

// Rereads the file on each call and splits at the first semicolon only, without quote handling:
// for 01;A;B the result is A;B, whereas nacti_ciselnik yields A.
QString ciselnik_popis(const QString &nazev, const QString &klic)
{
    QStringList lines;
    try {
        lines = radkySouboru(soubor_ciselniku(nazev));
    } catch (const std::runtime_error &) {
        return {};
    }
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        const qsizetype sep = line.indexOf(QLatin1Char(';'));
        if (line.isEmpty() || sep < 0)
            continue;
        if (line.left(sep).compare(klic, Qt::CaseInsensitive) == 0)
            return line.mid(sep + 1);
    }
    return {};
}

int TCiselnikTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_visible.size());
}

int TCiselnikTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_active ? 0 : 2;
}

QVariant TCiselnikTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || size_t(index.row()) >= m_visible.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // A view row is first mapped through m_visible to its place in m_rows.
    const PolozkaCiselniku &p = m_rows[size_t(m_visible[size_t(index.row())])];
    return index.column() == 0 ? p.klic : p.popis;
}

QVariant TCiselnikTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::UserRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? QStringLiteral("klic") : QStringLiteral("popis");
}

// Replaces the content and drops any filter. The signal comes after endResetModel so that
// receivers query a finished model; it is sent even for an empty list, with -1.
void TCiselnikTable::naplnit(std::vector<PolozkaCiselniku> rows, const QString &soubor)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_visible.clear();
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_visible.push_back(int(i));
    m_current = m_rows.empty() ? -1 : 0;
    m_lastFile = soubor;
    m_active = true;
    endResetModel();
    emit currentChanged(current());
}

// The two texts are joined by OR: k "01" with p "PRAHA" shows rows matching either one. An empty
// text is left out of the test because contains("") is true for each row and would let everything
// through.
void TCiselnikTable::setFilter(const QString &k, const QString &p)
{
    beginResetModel();
    m_visible.clear();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const bool all = k.isEmpty() && p.isEmpty();
        const bool pass = all || (!k.isEmpty() && m_rows[i].klic.toUpper().contains(k))
                          || (!p.isEmpty() && m_rows[i].popis.toUpper().contains(p));
        if (pass)
            m_visible.push_back(int(i));
    }
    // A current row that is still visible is kept, otherwise the first visible one takes over.
    // After a filter that hid everything, the next one that shows rows therefore selects the first
    // of them.
    if (std::find(m_visible.begin(), m_visible.end(), m_current) == m_visible.end())
        m_current = m_visible.empty() ? -1 : m_visible.front();
    endResetModel();
    emit currentChanged(current());
}

// Turns the index into m_rows into a visible position: with m_visible {2, 5, 7} and m_current 5
// the result is 1.
int TCiselnikTable::current() const
{
    const auto it = std::find(m_visible.begin(), m_visible.end(), m_current);
    return it == m_visible.end() ? -1 : int(it - m_visible.begin());
}

// Out-of-range rows are ignored, which is what stops next and prior at the ends of the list. The
// early return for an unchanged row ends the signal loop between table and grid.
void TCiselnikTable::setCurrent(int visibleRow)
{
    if (visibleRow < 0 || size_t(visibleRow) >= m_visible.size())
        return;
    const int row = m_visible[size_t(visibleRow)];
    if (row == m_current)
        return;
    m_current = row;
    emit currentChanged(visibleRow);
}

// The pointer refers into m_rows, so it must not be kept across naplnit.
const PolozkaCiselniku *TCiselnikTable::currentEntry() const
{
    return current() < 0 ? nullptr : &m_rows[size_t(m_current)];
}

bool TCiselnikTable::locate(const QString &klic)
{
    for (size_t v = 0; v < m_visible.size(); ++v)
        if (m_rows[size_t(m_visible[v])].klic.compare(klic, Qt::CaseInsensitive) == 0) {
            setCurrent(int(v));
            return true;
        }
    return false;
}

void TCiselnikTable::first()
{
    setCurrent(0);
}

void TCiselnikTable::next()
{
    // Without a current row this gives 0, the first row.
    setCurrent(current() + 1);
}

void TCiselnikTable::prior()
{
    setCurrent(current() - 1);
}

void TCSVLoader::LoadCSVToTable(const QString &fileName, TCiselnikTable *table, int popisWidth, int klicWidth,
                                QChar delimiter, ui::DataGrid *grid)
{
    // Read first: a missing file leaves the table and the remembered keys as they were.
    std::vector<PolozkaCiselniku> rows = nacti_ciselnik(fileName, delimiter);
    // Must run before naplnit, which overwrites both the rows and lastFile.
    if (table->active() && !table->lastFile().isEmpty())
        if (const PolozkaCiselniku *p = table->currentEntry())
            posledniKlice().insert(table->lastFile(), p->klic);
    table->naplnit(std::move(rows), fileName);
    const auto it = posledniKlice().constFind(fileName);
    // Falls back to the first row when the file has no remembered key or the key has since left
    // the list; on an empty list first does nothing.
    if (it == posledniKlice().constEnd() || !table->locate(*it))
        table->first();
    if (grid) {
        if (grid->sourceModel() != table)
            grid->setSourceModel(table);
        ui::GridColumn klic, popis;
        klic.field = QStringLiteral("klic");
        klic.title = QStringLiteral("Klíč");
        klic.width = klicWidth;
        popis.field = QStringLiteral("popis");
        popis.title = QStringLiteral("Popis");
        popis.width = popisWidth;
        grid->setColumns({klic, popis});
        grid->setCurrentRow(table->current());
    }
}

// Takes the description text before the key text, while setFilter takes the key first. Text of
// spaces alone trims to empty and so doesn't filter.
void TCSVLoader::FilterLogic(TCiselnikTable *table, const QString &popisText, const QString &klicText)
{
    const QLocale czech(QLocale::Czech);
    table->setFilter(czech.toUpper(klicText).trimmed(), czech.toUpper(popisText).trimmed());
}

// Up and Down count as used even at the ends of the list, where the row doesn't move.
bool TCSVLoader::HandleNavigation(TCiselnikTable *table, int key)
{
    if (!table || !table->active())
        return false;
    if (key == Qt::Key_Up) {
        table->prior();
        return true;
    }
    if (key == Qt::Key_Down) {
        table->next();
        return true;
    }
    return false;
}

// Empty until a later load has replaced this file's list in a table that had a current row.
QString TCSVLoader::zapamatovanyKlic(const QString &fileName)
{
    return posledniKlice().value(fileName);
}

} // namespace framework
