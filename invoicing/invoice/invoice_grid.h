#pragma once
// The string grids of the issued invoice, typed straight from the keyboard: each cell filters its
// keys, Enter is handed to the form (which walks the cells), and the form decides per cell what
// may be typed and how it is drawn.
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>

namespace invoicing {

class TMrizkaFaktury : public QTableWidget {
    Q_OBJECT
public:
    TMrizkaFaktury(int radku, int sloupcu, const QStringList &titulky, const QStringList &radky,
                   QWidget *parent = nullptr);

    // Rows and columns count from 1, as on the screen.
    QString bunka(int radek, int sloupec) const;
    void nastavBunku(int radek, int sloupec, const QString &text);
    void jdiNa(int radek, int sloupec);
    int radek() const { return currentRow() + 1; }
    int sloupec() const { return currentColumn() + 1; }

    // May the cell be typed into at all.
    std::function<bool(int radek, int sloupec)> lzePsat;
    // The key filter of a cell (framework/base/key_filters.h): a null key is refused.
    std::function<void(QChar &key, const QString &text, int sloupec)> filtr;
    // How a cell is drawn: its display text, alignment and colours.
    std::function<void(QStyleOptionViewItem &o, int radek, int sloupec, const QString &text)> vzhled;

signals:
    void enter(int radek, int sloupec);
    void bunkaZmenena(int radek, int sloupec, int predchoziRadek, int predchoziSloupec);
    void vstup();   // the grid took the focus
    void opustena(); // the grid lost it to another box of the form
    void zmenena(int radek, int sloupec);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    bool m_novaBunka = true; // the cell was just entered: the first key typed replaces its text
};

} // namespace invoicing
