/*
 * Paints grid cells and keeps the comma list of keys that stands behind a check-box column. The
 * row painters only adjust the cell's colours and state and leave the drawing to the grid, while
 * the check-box painters draw the cell themselves and mark it handled. A click changes the list
 * through prepni_zaskrtnuti, and the next repaint reads the ticks from that list.
 */
#include "framework/forms/grid_painters.h"

#include "framework/forms/look.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace framework {

namespace {

void drawCheckBox(ui::GridCell &cell, bool ticked)
{
    QPainter *p = cell.painter;
    if (!p)
        return;
    const QRect r = cell.option.rect;
    p->fillRect(r, cell.option.backgroundBrush.style() != Qt::NoBrush ? cell.option.backgroundBrush
                                                                       : cell.option.palette.base());
    QStyleOptionButton box;
    // Starting 9 pixels left of and above the centre puts the 20-pixel box in the middle of the
    // cell.
    box.rect = QRect(r.center().x() - 9, r.center().y() - 9, 20, 20);
    box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
    QWidget *w = cell.grid;
    (w ? w->style() : QApplication::style())->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, w);
}

} // namespace

void kresli_radek_mrizky(ui::GridCell &cell)
{
    cell.option.palette.setColor(QPalette::Text, cell.option.palette.color(QPalette::WindowText));
    if ((cell.row + 1) % 2 == 0)
        cell.option.backgroundBrush = barvy::sudyRadek;
    // Comes after the even-row colour so that the cursor colour wins. The highlight gets the same
    // colour, so a selected cell does not stand out from the row.
    if (cell.current) {
        cell.option.backgroundBrush = barvy::kurzor;
        cell.option.palette.setColor(QPalette::Highlight, barvy::kurzor);
        cell.option.palette.setColor(QPalette::HighlightedText, cell.option.palette.color(QPalette::WindowText));
    }
}

void Radek(ui::GridCell &cell)
{
    if (!cell.current)
        return;
    const bool marked = cell.option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    cell.option.backgroundBrush = marked ? barvy::radekVybrany : barvy::radekOstatni;
    // Cleared only after `marked` has been read; left set, the style would draw its own selection
    // or focus over the chosen background.
    cell.option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
}

bool jeVSeznamu(const QString &seznam, const QString &klic)
{
    // The commas around both sides make only whole items match: "12" is not found in "112,5".
    return (QLatin1Char(',') + seznam + QLatin1Char(',')).contains(QLatin1Char(',') + klic + QLatin1Char(','));
}

void kresli_zaskrtnuti(ui::GridCell &cell, const QString &keyField, const QString &seznam)
{
    if (cell.column != 0)
        return;
    bool ticked = false;
    if (cell.grid && cell.row < cell.grid->rowCount())
        ticked = jeVSeznamu(seznam, cell.grid->value(cell.row, keyField).toString());
    drawCheckBox(cell, ticked);
    cell.handled = true;
}

void prepni_zaskrtnuti(ui::DataGrid *grid, int column, QString &seznam, const QString &keyField)
{
    if (!grid || column != 0)
        return;
    const int row = grid->currentRow();
    if (row < 0 || row >= grid->rowCount())
        return;
    bool ok = false;
    // A key that is not a number counts as 0 and is not toggled. Negative keys are left out too,
    // since uprav_seznam reads a minus as removal.
    int key = grid->value(row, keyField).toString().trimmed().toInt(&ok);
    if (!ok)
        key = 0;
    if (key > 0) {
        // With "3,7" in the list, key 7 is passed as -7 and leaves "3"; key 9 is passed as 9 and
        // gives "3,7,9".
        uprav_seznam(seznam, jeVSeznamu(seznam, QString::number(key)) ? -key : key);
        // The ticks come from the list and not from the model, so the change needs an explicit
        // repaint.
        grid->viewport()->update();
    }
}

void uprav_seznam(QString &seznam, int cislo)
{
    if (cislo == 0)
        return;
    // Skipping empty parts keeps an empty list from yielding a blank item and a leading comma.
    QStringList items = seznam.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString key = QString::number(cislo > 0 ? cislo : -cislo);
    if (cislo > 0 && !items.contains(key))
        items << key;
    else if (cislo < 0)
        items.removeOne(key);
    seznam = items.join(QLatin1Char(','));
}

void kresli_znacku(ui::GridCell &cell)
{
    if (cell.field.compare(QLatin1String("znacka"), Qt::CaseInsensitive) != 0)
        return;
    drawCheckBox(cell, cell.index.data(Qt::EditRole).toBool());
    cell.handled = true;
}

} // namespace framework
