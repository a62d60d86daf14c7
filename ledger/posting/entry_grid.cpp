/*
 * Lets a table be filled from the keyboard with every typed character checked against its column.
 * Typing has two routes: keyPressEvent edits the cell directly, and a double click opens a line
 * edit with its own event filter. Both ask filtr_prijme and report a refusal through odmitni. The
 * delegate changes only how a cell looks, never what it holds. Callers count rows and columns from
 * 1, and the class shifts them to Qt's 0-based indexes.
 */
#include "ledger/posting/entry_grid.h"

#include "ledger/posting/cell_predicates.h"
#include "platform/ui/modal.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace ledger {

namespace {

// A refused key beeps; one refused for the size of an amount also says why.
void odmitni(const QString &hlaska)
{
    if (hlaska.isEmpty())
        QApplication::beep();
    else
        ui::warning(hlaska);
}

// Paints the cells and creates their editors; the grid kind decides colours, alignment and key
// filters.
class Vzhled : public QStyledItemDelegate {
public:
    Vzhled(KtereMrizka druh, QObject *parent) : QStyledItemDelegate(parent), m_druh(druh) {}

    // Bypasses the locale formatting of the base class, so text appears as stored.
    QString displayText(const QVariant &value, const QLocale &) const override { return value.toString(); }

    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &index) const override
    {
        // The base call fills the option from the model, so it has to precede the changes below or
        // it would overwrite them.
        QStyledItemDelegate::initStyleOption(o, index);
        const int s = index.column() + 1;
        const QString text = index.data().toString();
        // Only the painted text gets two decimals: a cell holding 12,5 shows 12,50 and still
        // returns 12,5.
        if (s == 1)
            o->text = uprav(text);
        o->displayAlignment = (s == sloupecTextu(m_druh) ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        QColor barva = Qt::black;
        if (m_druh == KtereMrizka::Vseobecna && s >= sl::MdSu && s <= sl::MdVykon)
            barva = Qt::darkGreen;
        else if (m_druh == KtereMrizka::Vseobecna && s >= sl::DalSu && s <= sl::DalVykon)
            barva = Qt::red;
        else if (s == 1 && text.trimmed().startsWith(u'-'))
            barva = Qt::red;
        o->palette.setColor(QPalette::Text, barva);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *e = new QLineEdit(parent);
        const Filtr f = filtrSloupce(m_druh, index.column() + 1);
        // The filter is a child of the editor and is deleted with it.
        e->installEventFilter(new FiltrEditoru(f, e));
        return e;
    }

private:
    // Sees each key before the line edit does; returning true swallows the key.
    class FiltrEditoru : public QObject {
    public:
        FiltrEditoru(Filtr f, QLineEdit *e) : QObject(e), m_f(f), m_e(e) {}
        bool eventFilter(QObject *, QEvent *ev) override
        {
            if (ev->type() != QEvent::KeyPress)
                return false;
            auto *k = static_cast<QKeyEvent *>(ev);
            const QString t = k->text();
            // Arrows, Enter, Backspace and the like carry no single printable character and go on
            // to the editor.
            if (t.size() != 1 || !t[0].isPrint())
                return false;
            QChar c = t[0];
            if (m_f.druh == Filtr::Desetinne && c == u'.')
                c = u',';
            if (!filtr_prijme(m_f, m_e->text(), m_e->cursorPosition(), c)) {
                odmitni(hlaska_filtru(m_f, m_e->text(), m_e->cursorPosition(), c));
                return true;
            }
            if (c != t[0]) {
                // The event still carries the dot, so the comma is inserted by hand and the event
                // is stopped.
                m_e->insert(QString(c));
                return true;
            }
            return false;
        }

    private:
        Filtr m_f;
        QLineEdit *m_e;
    };

    KtereMrizka m_druh;
};

} // namespace

TMrizka::TMrizka(KtereMrizka druh, const QStringList &titulky, QWidget *parent)
    : QTableWidget(druh == KtereMrizka::Zalohy ? kRadkuZaloh : kRadkuDokladu, pocetSloupcu(druh), parent), m_druh(druh)
{
    setHorizontalHeaderLabels(titulky);
    setItemDelegate(new Vzhled(druh, this));
    // With double click as the sole trigger, typed characters reach keyPressEvent instead of
    // opening an editor.
    setEditTriggers(QAbstractItemView::DoubleClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(20);
    // nastavBunku ignores a cell without an item, so each one gets its item here, before the
    // signals are connected.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            setItem(r, c, new QTableWidgetItem);
    // Each move arms overwriting for the next typed character. Without a previous cell Qt passes
    // -1, which goes out as 0.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int pr, int pc) {
        m_prepsat = true;
        if (r >= 0 && c >= 0)
            emit bunkaZmenena(r + 1, c + 1, pr + 1, pc + 1);
    });
    connect(this, &QTableWidget::itemChanged, this, [this] { emit zmenena(); });
}

QString TMrizka::bunka(int radek, int sloupec) const
{
    const QTableWidgetItem *i = item(radek - 1, sloupec - 1);
    return i ? i->text() : QString();
}

// Equal text is not written, so zmenena is emitted only for a real change.
void TMrizka::nastavBunku(int radek, int sloupec, const QString &text)
{
    if (QTableWidgetItem *i = item(radek - 1, sloupec - 1); i && i->text() != text)
        i->setText(text);
}

Mrizka TMrizka::obsah() const
{
    Mrizka m(rowCount(), columnCount());
    for (int r = 1; r <= rowCount(); ++r)
        for (int c = 1; c <= columnCount(); ++c)
            m(r, c) = bunka(r, c);
    return m;
}

void TMrizka::nastavObsah(const Mrizka &m)
{
    // Loading a document must not look like typing: no zmenena goes out, and the repaint is
    // requested by hand. If the sizes differ, only the common part is copied.
    const QSignalBlocker b(this);
    for (int r = 1; r <= rowCount() && r <= m.radku(); ++r)
        for (int c = 1; c <= columnCount() && c <= m.sloupcu(); ++c)
            nastavBunku(r, c, m(r, c));
    viewport()->update();
}

void TMrizka::jdiNa(int radek, int sloupec) { setCurrentCell(radek - 1, sloupec - 1); }

void TMrizka::keyPressEvent(QKeyEvent *e)
{
    const int r = currentRow() + 1;
    const int c = currentColumn() + 1;
    // With no current cell there is nothing to edit, and during editing the keys belong to the
    // editor.
    if (r < 1 || c < 1 || state() == QAbstractItemView::EditingState) {
        QTableWidget::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        const auto [nr, nc] = dalsiBunka(r, c, rowCount(), columnCount());
        jdiNa(nr, nc);
        return;
    }
    const QString text = bunka(r, c);
    if (e->key() == Qt::Key_Backspace) {
        // After a correction the next character must extend what is left: 125 becomes 12, and
        // typing 7 then gives 127.
        m_prepsat = false;
        nastavBunku(r, c, text.left(text.size() - 1));
        return;
    }
    if (e->key() == Qt::Key_Delete) {
        m_prepsat = false;
        nastavBunku(r, c, {});
        return;
    }
    const QString t = e->text();
    if (t.size() == 1 && t[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const Filtr f = filtrSloupce(m_druh, c);
        QChar ch = t[0];
        if (f.druh == Filtr::Desetinne && ch == u'.')
            ch = u',';
        // On a cell just entered the filter judges the character against empty text. A cell with
        // 311 turns into 5 on the first key and 50 on the next. A refused key leaves m_prepsat
        // set, so the old value stays until a character is accepted.
        const QString zaklad = m_prepsat ? QString() : text;
        if (filtr_prijme(f, zaklad, int(zaklad.size()), ch)) {
            m_prepsat = false;
            nastavBunku(r, c, zaklad + ch);
        } else {
            odmitni(hlaska_filtru(f, zaklad, int(zaklad.size()), ch));
        }
        return;
    }
    QTableWidget::keyPressEvent(e);
}

// Opening an editor also takes the focus from the grid, hence the state test; closeEditor covers
// leaving from there.
void TMrizka::focusOutEvent(QFocusEvent *e)
{
    QTableWidget::focusOutEvent(e);
    // Another window taking the focus, or the form closing, does not leave the grid.
    if (state() != QAbstractItemView::EditingState && e->reason() != Qt::PopupFocusReason
        && e->reason() != Qt::ActiveWindowFocusReason && isVisible())
        emit opustena();
}

void TMrizka::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableWidget::closeEditor(editor, hint);
    // An editor left for another widget of the form (F2 pressed in it) leaves the grid as well:
    // the grid itself never had the focus to lose.
    const QWidget *f = QApplication::focusWidget();
    // Focus returning to the grid or its children is not leaving, nor is focus in another window.
    if (isVisible() && f && f != this && !isAncestorOf(f) && f->window() == window())
        emit opustena();
}

} // namespace ledger
