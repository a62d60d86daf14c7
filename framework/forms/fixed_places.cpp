/*
 * Fixes the size of widgets whose content or visibility changes, so that the layout around them
 * stays still. Heights are worked out from a number of lines and the widget's font at the time of
 * the call, so the font has to be set beforehand. The check lists and the hint label share one
 * helper for the fixed height.
 */
#include "framework/forms/fixed_places.h"

#include "framework/forms/look.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace framework {

namespace {
void cervene(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, barvy::cervena);
    w->setPalette(p);
}

void pevnaVyska(QWidget *w, int vyska)
{
    w->setFixedHeight(vyska);
    QSizePolicy p = w->sizePolicy();
    p.setVerticalPolicy(QSizePolicy::Fixed);
    // A hidden widget normally gives up its space in the layout; this flag keeps it reserved.
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}
} // namespace

void drzMisto(QWidget *w, const QString &nejdelsiText)
{
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
    // The left margin is counted twice to stand for both sides, with 4 pixels to spare.
    if (!nejdelsiText.isEmpty())
        w->setFixedWidth(w->fontMetrics().horizontalAdvance(nejdelsiText) + 2 * w->contentsMargins().left() + 4);
}

void seznamKontrol(QPlainTextEdit *seznam, int radku)
{
    seznam->setReadOnly(true);
    seznam->setFocusPolicy(Qt::NoFocus);
    // A scroll bar that comes with the fourth line would narrow the text and re-wrap it.
    seznam->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cervene(seznam);
    // The frame and the document margin each take space at the top and at the bottom, hence the
    // doubling.
    const int okraj = 2 * (seznam->frameWidth() + int(seznam->document()->documentMargin()));
    pevnaVyska(seznam, radku * seznam->fontMetrics().lineSpacing() + okraj);
}

void seznamKontrol(QListWidget *seznam, int radku)
{
    seznam->setFocusPolicy(Qt::NoFocus);
    seznam->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cervene(seznam);
    // A row is as tall as its text with 4 pixels added, or as its icon if that is taller.
    const int radek = qMax(seznam->fontMetrics().height() + 4, seznam->iconSize().height());
    pevnaVyska(seznam, radku * radek + 2 * seznam->frameWidth());
}

void ukazKontroly(QPlainTextEdit *seznam, const QStringList &zpravy)
{
    seznam->setPlainText(zpravy.join(QLatin1Char('\n')));
    seznam->moveCursor(QTextCursor::Start);
    seznam->verticalScrollBar()->setValue(0);
}

void pevnyPopisek(QLabel *popisek, int radku)
{
    popisek->setWordWrap(true);
    popisek->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QMargins m = popisek->contentsMargins();
    pevnaVyska(popisek, radku * popisek->fontMetrics().lineSpacing() + m.top() + m.bottom());
    // Its text's own width would pull the layout's columns about.
    QSizePolicy p = popisek->sizePolicy();
    // The policy is read again after pevnaVyska, so its fixed vertical part is kept and only the
    // horizontal one changes.
    p.setHorizontalPolicy(QSizePolicy::Ignored);
    popisek->setSizePolicy(p);
}

} // namespace framework
