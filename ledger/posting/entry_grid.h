#pragma once
// A string grid typed straight from the keyboard: each column filters its keys, Enter walks the
// cells, amounts show two decimals while the cell keeps what was typed.
#include "ledger/posting/document.h"
#include "ledger/posting/grid_editing.h"

#include <QTableWidget>

namespace ledger {

class TMrizka : public QTableWidget {
    Q_OBJECT
public:
    TMrizka(KtereMrizka druh, const QStringList &titulky, QWidget *parent = nullptr);

    KtereMrizka druh() const { return m_druh; }
    QString bunka(int radek, int sloupec) const;          // 1-based, as on the screen
    void nastavBunku(int radek, int sloupec, const QString &text);
    Mrizka obsah() const;
    void nastavObsah(const Mrizka &m);
    void jdiNa(int radek, int sloupec);
    int radek() const { return currentRow() + 1; }
    int sloupec() const { return currentColumn() + 1; }

signals:
    // The current cell moved; the previous one (1-based) may need its "/" replaced.
    void bunkaZmenena(int radek, int sloupec, int predchoziRadek, int predchoziSloupec);
    void opustena();
    void zmenena();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    KtereMrizka m_druh;
    // The first character typed into a cell just moved to replaces what it holds (a number taken
    // from the line above, say), as typing opens a grid's editor over the cell; the next ones add.
    bool m_prepsat = false;
};

} // namespace ledger
