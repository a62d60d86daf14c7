/*
 * Runs a table whose cells are edited by key presses, without Qt's cell editors. A key goes first
 * to Escape and Enter handling, then through the lzePsat and filtr hooks, and a text that gets
 * through is stored in the cell and announced by zmenena. The flag m_novaBunka is shared by the
 * cell change, focus and key handlers and decides whether a character replaces or extends the
 * text. The hooks may be left unset, which means no restriction and plain drawing.
 */
#include "invoicing/invoice/invoice_grid.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace invoicing {

namespace {

class Vzhled : public QStyledItemDelegate {
public:
    explicit Vzhled(TMrizkaFaktury *mrizka) : QStyledItemDelegate(mrizka), m_mrizka(mrizka) {}

    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &index) const override
    {
        // The base call fills the option from the model and must come first, or it would overwrite
        // what the hook sets.
        QStyledItemDelegate::initStyleOption(o, index);
        if (m_mrizka->vzhled)
            m_mrizka->vzhled(*o, index.row() + 1, index.column() + 1, index.data().toString());
    }

private:
    TMrizkaFaktury *m_mrizka;
};

} // namespace

TMrizkaFaktury::TMrizkaFaktury(int radku, int sloupcu, const QStringList &titulky, const QStringList &radky,
                               QWidget *parent)
    : QTableWidget(radku, sloupcu, parent)
{
    setHorizontalHeaderLabels(titulky);
    setVerticalHeaderLabels(radky);
    setItemDelegate(new Vzhled(this));
    // Cells are typed through keyPressEvent only, so every key passes the filters.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(20);
    // Items are created up front because nastavBunku silently skips a cell that has none.
    for (int r = 0; r < radku; ++r)
        for (int c = 0; c < sloupcu; ++c)
            setItem(r, c, new QTableWidgetItem);
    // With no previous cell Qt reports -1, which listeners get as row or column 0.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int pr, int pc) {
        m_novaBunka = true;
        if (r >= 0 && c >= 0)
            emit bunkaZmenena(r + 1, c + 1, pr + 1, pc + 1);
    });
}

QString TMrizkaFaktury::bunka(int radek, int sloupec) const
{
    const QTableWidgetItem *i = item(radek - 1, sloupec - 1);
    return i ? i->text() : QString();
}

void TMrizkaFaktury::nastavBunku(int radek, int sloupec, const QString &text)
{
    if (QTableWidgetItem *i = item(radek - 1, sloupec - 1); i && i->text() != text)
        i->setText(text);
}

void TMrizkaFaktury::jdiNa(int radek, int sloupec)
{
    setCurrentCell(radek - 1, sloupec - 1);
}

void TMrizkaFaktury::keyPressEvent(QKeyEvent *e)
{
    const int r = radek();
    const int c = sloupec();
    if (r < 1 || c < 1) {
        QTableWidget::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        e->ignore(); // the form's Storno
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit enter(r, c);
        return;
    }
    const bool psat = !lzePsat || lzePsat(r, c);
    const QString text = bunka(r, c);
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) {
        // After a deletion typing goes on from the rest: 120, Backspace and 5 give 125.
        m_novaBunka = false;
        if (psat && !text.isEmpty()) {
            nastavBunku(r, c, e->key() == Qt::Key_Delete ? QString() : text.left(text.size() - 1));
            emit zmenena(r, c);
        }
        return;
    }
    const QString t = e->text();
    if (t.size() == 1 && t[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!psat)
            return;
        // As in a spreadsheet: typing into a cell just entered replaces what it held.
        const QString zustava = m_novaBunka ? QString() : text;
        // The filter gets the key by reference, so it may swap the character as well as refuse it.
        QChar ch = t[0];
        if (filtr)
            filtr(ch, zustava, c);
        if (ch.isNull())
            return;
        m_novaBunka = false;
        nastavBunku(r, c, zustava + ch);
        emit zmenena(r, c);
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void TMrizkaFaktury::focusInEvent(QFocusEvent *e)
{
    QTableWidget::focusInEvent(e);
    // Coming back from another window or a popup keeps a half-typed cell open for appending.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) {
        m_novaBunka = true;
        emit vstup();
    }
}

void TMrizkaFaktury::focusOutEvent(QFocusEvent *e)
{
    QTableWidget::focusOutEvent(e);
    // Another window taking the focus, or the form closing, does not leave the grid.
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason && isVisible())
        emit opustena();
}

} // namespace invoicing
