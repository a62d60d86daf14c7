#pragma once
// Code lists: "<key>;<description>" lines of the .cis files in the templates folder, the in-memory
// table the picker shows, and the lookup of a description.
#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <vector>

namespace ui {
class DataGrid;
}

namespace framework {

struct PolozkaCiselniku {
    QString klic;
    QString popis;
};

// DirSablony/<name>.cis
QString soubor_ciselniku(const QString &nazev);

// A line split by the delimited-text rules: only `delimiter` separates, double quotes may enclose
// a field holding the delimiter ("" inside quotes is one quote).
QStringList rozdel_radek(const QString &radek, QChar delimiter);

// Entries of a code-list file for the picker (fields past the second ignored, short lines skipped).
// Throws std::runtime_error "Soubor nebyl nalezen: <file>" when the file is missing, and the
// message of io::readAllLimited when it is larger than io::kMaxTextFile.
std::vector<PolozkaCiselniku> nacti_ciselnik(const QString &soubor, QChar delimiter = u';');

// Whether the code list exists and holds an entry; a field whose list is not delivered takes a typed code.
bool ciselnik_ma_polozky(const QString &nazev);

// Description of the first entry whose key equals `klic` ignoring case; empty when none or no file.
QString ciselnik_popis(const QString &nazev, const QString &klic);

// The picker's table: fields klic (100) and popis (255), a filter, a current row and the file it
// was loaded from ("LastFile").
class TCiselnikTable : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    bool active() const { return m_active; }
    QString lastFile() const { return m_lastFile; }
    void naplnit(std::vector<PolozkaCiselniku> rows, const QString &soubor);

    // Filter: k and p already upper-cased and trimmed; both empty lets every row through.
    void setFilter(const QString &k, const QString &p);
    void clearFilter() { setFilter({}, {}); }

    int current() const;                      // visible row, -1 when none
    void setCurrent(int visibleRow);
    const PolozkaCiselniku *currentEntry() const;
    bool locate(const QString &klic);         // ignoring case, among visible rows
    void first();
    void next();
    void prior();

signals:
    void currentChanged(int visibleRow);

private:
    std::vector<PolozkaCiselniku> m_rows;
    std::vector<int> m_visible;               // indexes into m_rows
    int m_current = -1;                       // index into m_rows
    QString m_lastFile;
    bool m_active = false;
};

// Loading, filtering and keyboard navigation of the picker's table.
class TCSVLoader {
public:
    static void LoadCSVToTable(const QString &fileName, TCiselnikTable *table, int popisWidth, int klicWidth,
                               QChar delimiter, ui::DataGrid *grid);
    static void FilterLogic(TCiselnikTable *table, const QString &popisText, const QString &klicText);
    static bool HandleNavigation(TCiselnikTable *table, int key); // true when the key was used

    // Key current when a file's list was last left, for the run.
    static QString zapamatovanyKlic(const QString &fileName);
};

} // namespace framework
