/*
 * Installs on a line edit an event filter that judges each typed character before the box handles
 * it. The two public functions differ in the decimal count they pass, where -1 chooses the
 * whole-number rule. The filter is a child of its box, so Qt deletes the two together.
 */
#include "ledger/browse/number_boxes.h"

#include "framework/base/key_filters.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ledger {

namespace {

class FiltrKlaves : public QObject {
public:
    FiltrKlaves(QLineEdit *e, int cislic, int desetin) : QObject(e), m_cislic(cislic), m_desetin(desetin) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        // Arrows, Backspace and Ctrl or Alt combinations pass untouched, so editing and shortcuts
        // keep working.
        if (k->text().isEmpty() || !k->text().at(0).isPrint() || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        auto *edit = static_cast<QLineEdit *>(o);
        // The key replaces a selection: judge the text without it.
        QString text = edit->text();
        if (edit->hasSelectedText())
            text.remove(edit->selectionStart(), edit->selectedText().size());
        QChar key = k->text().at(0) == u'.' && m_desetin >= 0 ? QChar(u',') : k->text().at(0);
        if (m_desetin < 0)
            framework::filtr_cislo(key, text, 2, m_cislic);
        else
            framework::filtr_desetinne(key, text, 1, m_desetin, m_cislic);
        if (key.isNull())
            return true;
        // A changed key, such as a point turned into a comma, goes in through insert, which also
        // replaces the selection.
        if (key != k->text().at(0)) {
            edit->insert(QString(key));
            return true;
        }
        return false;
    }

private:
    int m_cislic;
    int m_desetin; // -1: whole numbers
};

} // namespace

void filtrujCislice(QLineEdit *pole, int cislic)
{
    pole->installEventFilter(new FiltrKlaves(pole, cislic, -1));
}

void filtrujDesetinne(QLineEdit *pole, int desetin, int delka)
{
    pole->installEventFilter(new FiltrKlaves(pole, delka, desetin));
}

} // namespace ledger
