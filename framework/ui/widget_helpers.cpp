#include "framework/ui/widget_helpers.h"

#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>

namespace framework {

int najdi_polozku(const QComboBox *combo, const QString &text, int n)
{
    if (!combo)
        return -1;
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
    if (!zalozky || zalozky->tabBar()->isHidden())
        return -1;
    for (int i = 0; i < zalozky->count(); ++i)
        if (zalozky->isTabVisible(i))
            return i;
    return -1;
}

} // namespace framework
