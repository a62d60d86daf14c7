/*
 * Shows prepared text lines in a modal window with a caption row above the list. zobraz() replaces
 * the caption and the lines, lets FormShow() align them and then runs the dialog, so one window
 * object can serve different views in turn. The two derived windows differ only in object name and
 * title.
 */
#include "livestock/movements/state_views_form.h"

#include "framework/forms/look.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace livestock {

OknoStavu::OknoStavu(QWidget *parent, const QString &nazev, const QString &titulek) : QDialog(parent)
{
    setObjectName(nazev);
    setWindowTitle(titulek);
    auto *pnHlavicka = new QWidget(this);
    pnHlavicka->setObjectName(QStringLiteral("Panel1"));
    auto *h = new QHBoxLayout(pnHlavicka);
    h->setContentsMargins(0, 0, 0, 0);
    lbHlavicka = new QLabel(pnHlavicka);
    lbHlavicka->setObjectName(QStringLiteral("lbHlavicka"));
    // Plain text keeps the runs of spaces that place the captions; text taken for rich text would
    // have them collapsed.
    lbHlavicka->setTextFormat(Qt::PlainText);
    h->addWidget(lbHlavicka);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFocusPolicy(Qt::NoFocus);
    QFont pismo(QStringLiteral("Courier New"));
    // If Courier New is not installed, the hint asks for another fixed-pitch font. The columns are
    // made with spaces and would not line up in a proportional one.
    pismo.setStyleHint(QFont::Monospace);
    ListBox1->setFont(pismo);
    lbHlavicka->setFont(pismo); // the list's pitch
    auto *l = new QVBoxLayout(this);
    l->addWidget(pnHlavicka);
    l->addWidget(ListBox1, 1);
    resize(760, 420);

    auto *acZpet = new QAction(QStringLiteral("Zpět"), this);
    acZpet->setObjectName(QStringLiteral("acZpet"));
    acZpet->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(acZpet);
    connect(acZpet, &QAction::triggered, this, &OknoStavu::acZpetExecute);
}

void OknoStavu::zobraz(const QString &hlavicka, const QStringList &radky)
{
    lbHlavicka->setText(hlavicka);
    ListBox1->clear();
    ListBox1->addItems(radky);
    FormShow();
    ui::execDialog(*this);
}

// The look comes first because the frame width and the margin are read from the style in force. A
// frame of 1 pixel and a margin of 2 give an indent of 1 + 2 + 1 = 4.
void OknoStavu::FormShow()
{
    framework::vzhled(this);
    // The captions start where the list's text starts, under the style the look has set.
    lbHlavicka->setIndent(ListBox1->frameWidth()
                          + ListBox1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ListBox1) + 1);
}

TForm15::TForm15(QWidget *parent)
    : OknoStavu(parent, QStringLiteral("Form15"), QStringLiteral("Zobrazení stavů podle skupin zvířat"))
{
}

TForm16::TForm16(QWidget *parent)
    : OknoStavu(parent, QStringLiteral("Form16"), QStringLiteral("Zobrazení stavů podle kategorií zvířat"))
{
}

} // namespace livestock
