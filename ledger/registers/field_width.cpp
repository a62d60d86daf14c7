/*
 * Shows a tooltip under an edit box when a key is refused because the text already fills its
 * width.
 */
#include "ledger/registers/field_width.h"

#include <QLineEdit>
#include <QToolTip>

namespace ledger {

QString hlaska_sirky(int znaku)
{
    const QString slovo = znaku == 1 ? QStringLiteral("znak")
                          : znaku >= 2 && znaku <= 4 ? QStringLiteral("znaky")
                                                     : QStringLiteral("znaků");
    return QStringLiteral("Pole pojme nejvýše %1 %2.").arg(znaku).arg(slovo);
}

void hlidej_sirku(QLineEdit *e)
{
    QObject::connect(e, &QLineEdit::inputRejected, e, [e] {
        // 32767 is the QLineEdit default and means no width was set. With a selection, typing
        // would replace text, so fullness is not the reason.
        const int sirka = e->maxLength();
        // A key refused by a filter, not by the width, says nothing here.
        if (sirka <= 0 || sirka >= 32767 || e->text().size() < sirka || e->hasSelectedText())
            return;
        QToolTip::showText(e->mapToGlobal(QPoint(0, e->height())), hlaska_sirky(sirka), e);
    });
}

} // namespace ledger
