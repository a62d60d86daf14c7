/*
 * Finds combo items and visible tabs, hides a tab bar, fits a window to its contents and the
 * screen, and turns a form's inputs into a list of strings. No state is shared between the
 * helpers. posuvnaPlocha builds the scroll area and leaves the sizing to an event filter, which
 * measures only when the window is first shown, so the form must have filled the returned widget
 * by then. stavVstupu only reads, so a caller compares a list taken earlier with a later one.
 */
#include "framework/ui/widget_helpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace framework {

int najdi_polozku(const QComboBox *combo, const QString &text, int n)
{
    if (!combo)
        return -1;
    // left(n) gives the whole item when it is shorter than n. With n = 3 the item "310 Banka"
    // matches the text "310" but not "31", because the cut item must equal the text.
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).left(n) == text)
            return i;
    return -1;
}

void skryj_zalozky(QTabWidget *zalozky)
{
    if (!zalozky)
        return;
    // Hiding single tabs would hide their pages too; the bar goes instead.
    zalozky->tabBar()->hide();
}

int prvni_viditelna_zalozka(const QTabWidget *zalozky)
{
    // isHidden reports explicit hiding, not whether the window is on screen yet, so this works
    // before the first show and gives -1 after skryj_zalozky.
    if (!zalozky || zalozky->tabBar()->isHidden())
        return -1;
    for (int i = 0; i < zalozky->count(); ++i)
        if (zalozky->isTabVisible(i))
            return i;
    return -1;
}

namespace {
// Sizes the window to its contents within the screen, once, when it is first shown.
class VelikostNaObrazovku : public QObject {
public:
    // The window is the parent, so the filter is destroyed together with it.
    VelikostNaObrazovku(QScrollArea *plocha, QWidget *okno) : QObject(okno), m_plocha(plocha) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show || m_hotovo)
            return false;
        // Set before the measuring, so a window hidden and shown again keeps the size the user
        // gave it.
        m_hotovo = true;
        auto *okno = static_cast<QWidget *>(o);
        const QScreen *obrazovka = okno->screen();
        if (!obrazovka)
            return false;
        // Room for the window frame and title the system adds around the window.
        const QSize volno = obrazovka->availableGeometry().size() - QSize(16, 40);
        const QSize obsah = m_plocha->widget()->sizeHint();
        const int posuvnik = m_plocha->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // What the window holds beside the scroll area (a row of buttons below it) adds its height.
        const int ostatni = qMax(0, okno->sizeHint().height() - m_plocha->sizeHint().height());
        // With contents of 1000 × 900, 40 for the buttons, a scroll bar of 17 and 1350 × 688 free,
        // this gives 1002 × 942. The height does not fit, so the width grows to 1019 for the
        // vertical bar, and the window opens at 1019 × 688.
        QSize chci(qMax(obsah.width() + 2, okno->sizeHint().width()), obsah.height() + 2 + ostatni);
        if (chci.width() > volno.width())
            chci.rheight() += posuvnik;
        if (chci.height() > volno.height())
            chci.rwidth() += posuvnik;
        okno->resize(chci.boundedTo(volno));
        return false;
    }

private:
    QScrollArea *m_plocha;
    bool m_hotovo = false;
};
} // namespace

QWidget *posuvnaPlocha(QWidget *okno)
{
    auto *plocha = new QScrollArea(okno);
    plocha->setObjectName(QStringLiteral("sbPlocha"));
    // Lets the contents stretch with the window; otherwise the inner widget would keep its own
    // size.
    plocha->setWidgetResizable(true);
    plocha->setFrameShape(QFrame::NoFrame);
    auto *obsah = new QWidget(plocha);
    obsah->setObjectName(QStringLiteral("pnObsah"));
    plocha->setWidget(obsah);
    // Becomes the window's own layout, so okno must not have one already.
    auto *l = new QVBoxLayout(okno);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(plocha);
    okno->installEventFilter(new VelikostNaObrazovku(plocha, okno));
    return obsah;
}

QStringList stavVstupu(const QWidget *okno)
{
    QStringList s;
    for (const QWidget *w : okno->findChildren<QWidget *>()) {
        // Date editors and editable combo boxes hold an inner QLineEdit. For a date the inner one
        // is skipped and the ISO value taken; for an editable combo the inner text is taken and
        // the combo itself is skipped, so each gives one entry.
        if (const auto *e = qobject_cast<const QLineEdit *>(w); e && !qobject_cast<const QAbstractSpinBox *>(w->parentWidget()))
            s << e->text();
        else if (const auto *d = qobject_cast<const QDateTimeEdit *>(w))
            s << d->dateTime().toString(Qt::ISODate);
        else if (const auto *c = qobject_cast<const QComboBox *>(w); c && !c->isEditable())
            s << QString::number(c->currentIndex());
        else if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && b->isCheckable())
            s << (b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (const auto *m = qobject_cast<const QPlainTextEdit *>(w); m && !m->isReadOnly())
            s << m->toPlainText();
    }
    return s;
}

} // namespace framework
