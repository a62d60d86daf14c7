/*
 * Colours forms and their panels, edits, memos and grids by walking the child widgets and deciding
 * on class, Tag and object name. vzhled() gives the full look, vzhled1() a lighter one that leaves
 * the form's own colour alone, and VzhledGlobal() touches just the grids. They act on the widgets
 * present at the time of the call, so they have to run after the form is built. A separate routine
 * sets the style and palette of the whole application.
 */
#include "framework/forms/look.h"

#include "framework/forms/tag.h"
#include "platform/ui/datagrid.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QTextEdit>

namespace framework {

namespace {

void paint(QWidget *w, const QColor &c)
{
    // Without this Qt does not fill an ordinary child widget with its Window colour, and the
    // palette change would not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

void paintBase(QWidget *w, const QColor &c)
{
    // Base is the background of edits and item views, unlike Window, which paint() sets for forms
    // and panels.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

void textColor(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// The plain system look: Qt's own "Windows" style, shared by every form that asks for it.
QStyle *plainStyle()
{
    // Created once and kept for the whole run, because QWidget::setStyle() does not take ownership
    // and every styled form points to this object.
    static QStyle *style = QStyleFactory::create(QStringLiteral("Windows"));
    return style;
}

bool startsWith(const QString &name, const char *prefix)
{
    return name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// Colour of a panel by its name, or an invalid colour that tells the caller to leave it alone. The
// three prefixes ignore case and accept any ending, so "pntlacitkaDole" is sky blue; the table
// needs the exact name, so "pnfiltr" finds nothing.
QColor panelNameColor(const QString &name)
{
    if (startsWith(name, "pnTlacitka"))
        return barvy::skyBlue;
    if (startsWith(name, "pnUpravit"))
        return barvy::upravit;
    if (startsWith(name, "pnInfo"))
        return barvy::infoBk;
    static const std::pair<const char *, QColor> exact[] = {
        {"pnFiltr", barvy::moneyGreen}, {"pnFiltrT", barvy::filtrT},   {"pnTisky", barvy::skyBlue},
        {"pnHlava", barvy::silver},     {"pnPata", barvy::desktop},    {"pnNastroje", barvy::zaklad},
    };
    for (const auto &[n, c] : exact)
        if (name == QLatin1String(n))
            return c;
    return {};
}

// Accepts derived classes as well. QTextBrowser derives from QTextEdit and is excluded by name, so
// a page browser is not treated as a memo.
bool isMemo(const QWidget *w)
{
    return (w->inherits("QPlainTextEdit") || w->inherits("QTextEdit")) && !w->inherits("QTextBrowser");
}

void setMemoReadOnly(QWidget *w)
{
    // The two edit classes have no common base with setReadOnly(), so each needs its own cast.
    if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        p->setReadOnly(true);
        p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
        t->setReadOnly(true);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
}

void gridLook(ui::DataGrid *grid)
{
    // Only the last digit of Tag counts: 21 gives an editable grid, 20 or 2 a read-only one.
    grid->setOptions(tag(grid) % 10 == 1 ? ui::DataGrid::editableOptions() : ui::DataGrid::readOnlyOptions());
    paintBase(grid, barvy::zaklad);
    grid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                       "stop:0 #FFFFFF, stop:1 %1); }")
            .arg(barvy::zaklad.name()));
    grid->viewport()->update();
}

// Exact class, as the routines tell a plain edit from the kinds derived from it.
bool exactly(const QWidget *w, const char *className)
{
    return qstrcmp(w->metaObject()->className(), className) == 0;
}

} // namespace

QColor barvaDruhu(int digit)
{
    switch (digit) {
    case 0:
    case 1: return barvy::zaklad;
    case 2: return barvy::moneyGreen;
    case 3: return barvy::infoBk;
    case 4: return barvy::cervena;
    case 5: return barvy::silver;
    default: return {};
    }
}

void nastav_styl_programu()
{
    // The application takes ownership of this style, unlike the shared one from plainStyle().
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p;
    p.setColor(QPalette::Window, QColor(0xDD, 0xE3, 0xEA));
    p.setColor(QPalette::WindowText, QColor(0x1E, 0x25, 0x2D));
    p.setColor(QPalette::Button, QColor(0xC9, 0xD3, 0xDD));
    p.setColor(QPalette::ButtonText, QColor(0x1E, 0x25, 0x2D));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xEE, 0xF2, 0xF6));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x4A, 0x6B, 0x8A));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, barvy::infoBk);
    p.setColor(QPalette::ToolTipText, Qt::black);
    // Disabled controls plainly greyed: lighter face, faded text (the roles above set every group).
    const QColor tlumena(0x8C, 0x95, 0x9F);
    // Has to stay after the calls without a colour group, which would overwrite the disabled
    // colours.
    for (const QPalette::ColorRole r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, r, tlumena);
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(0xE4, 0xE8, 0xEC));
    QApplication::setPalette(p);
}

QColor barvaPozadi(const QWidget *w)
{
    return w->palette().color(QPalette::Window);
}

// Full look of a form: background, style, caption by its HelpContext, then each child by the first
// branch that fits. Null is ignored.
void vzhled(QWidget *form)
{
    if (!form)
        return;
    const int kind = tag(form) % 10;
    // Tag 12 has kind 2 and gives moneyGreen. Kinds 4 and above fall back to the base colour here,
    // although barvaDruhu() knows 4 and 5 for panels.
    paint(form, kind <= 3 ? barvaDruhu(kind) : barvy::zaklad);
    if (QStyle *s = plainStyle())
        form->setStyle(s);
    switch (helpContext(form)) {
    case 1: form->setWindowTitle(QStringLiteral("Nový záznam")); break;
    case 2: form->setWindowTitle(QStringLiteral("Kopie záznamu")); break;
    case 3: form->setWindowTitle(QStringLiteral("Oprava záznamu")); break;
    default: break;
    }
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (auto *grid = qobject_cast<ui::DataGrid *>(w)) {
            gridLook(grid);
        } else if (exactly(w, "QLineEdit")) {
            auto *e = static_cast<QLineEdit *>(w);
            // Editable edits keep their colours. Among read-only ones the search box mark is
            // tested before the data field, so it wins when both are set.
            if (!e->isReadOnly())
                continue;
            if (e->property("searchBox").toBool())
                paintBase(e, barvy::infoBk);
            else if (!e->property("dataField").toString().isEmpty())
                paintBase(e, barvy::silver);
            else
                paintBase(e, barvy::btnFace);
        } else if (isMemo(w)) {
            if (w->objectName().compare(QLatin1String("scChyby"), Qt::CaseInsensitive) == 0) {
                setMemoReadOnly(w);
                textColor(w, barvy::cervena);
            } else if (w->objectName().compare(QLatin1String("scNavrhy"), Qt::CaseInsensitive) == 0) {
                setMemoReadOnly(w);
                textColor(w, Qt::blue);
            }
        } else if (exactly(w, "QFrame")) {
            const int t = tag(w);
            // A Tag of 0 first gets the base colour, which a known panel name then replaces:
            // "pnPata" ends as desktop. With Tag 10 the digit is also 0, but the name is not
            // consulted and the base colour stays. Digits 6 to 9 paint nothing.
            if (const QColor c = barvaDruhu(t % 10); c.isValid())
                paint(w, c);
            if (t == 0)
                if (const QColor c = panelNameColor(w->objectName()); c.isValid())
                    paint(w, c);
        }
    }
}

// Lighter look: grids turn read-only whatever their Tag, panels are filled, and error memos are
// made to look like red text lying on their parent.
void vzhled1(QWidget *form)
{
    if (!form)
        return;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (auto *grid = qobject_cast<ui::DataGrid *>(w)) {
            grid->setOptions(ui::DataGrid::readOnlyOptions());
        } else if (exactly(w, "QFrame")) {
            w->setAutoFillBackground(true);
            if (startsWith(w->objectName(), "pnUpravit"))
                paint(w, barvy::upravitDetail);
        } else if (isMemo(w) && startsWith(w->objectName(), "scChyby")) {
            // The cast holds because both memo classes derive from QFrame through
            // QAbstractScrollArea.
            auto *frame = static_cast<QFrame *>(w);
            frame->setFrameShape(QFrame::NoFrame);
            QPalette p = w->palette();
            // Takes the parent's colour as it stands now; a parent recoloured later would leave
            // the memo standing out.
            if (w->parentWidget())
                p.setColor(QPalette::Base, w->parentWidget()->palette().color(QPalette::Window));
            p.setColor(QPalette::Text, barvy::cervena);
            w->setPalette(p);
            if (auto *pt = qobject_cast<QPlainTextEdit *>(w))
                pt->setReadOnly(true);
            else if (auto *t = qobject_cast<QTextEdit *>(w))
                t->setReadOnly(true);
            w->setContentsMargins(5, 0, 0, 0);
            // Fills its parent: a lone child of a layout-less parent is stretched over it.
            if (w->parentWidget() && !w->parentWidget()->layout())
                w->setGeometry(w->parentWidget()->rect());
        }
    }
}

// Makes every grid in the form read-only regardless of Tag, so run after vzhled() it also
// overrides grids that were given editing by digit 1.
void VzhledGlobal(QWidget *form)
{
    if (!form)
        return;
    for (auto *grid : form->findChildren<ui::DataGrid *>())
        grid->setOptions(ui::DataGrid::readOnlyOptions());
}

} // namespace framework
