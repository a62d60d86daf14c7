#pragma once
// A typist who looks at a form, then clicks where a field stood and types: the value lands in
// whatever field is under the mouse by then. And where every field of a form stands, to compare.
#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <QWidget>

namespace zt {

// The places of the form's visible line edits by name, in the form's coordinates.
inline QMap<QString, QRect> mistaPoli(const QWidget &form)
{
    QMap<QString, QRect> m;
    for (const QLineEdit *e : form.findChildren<QLineEdit *>())
        if (e->isVisibleTo(&form) && !e->objectName().isEmpty())
            m.insert(e->objectName(), QRect(e->mapTo(&form, QPoint(0, 0)), e->size()));
    return m;
}

// Where the typist will click for a field: its middle as the form shows it now.
inline QPoint bodPole(const QWidget &form, const QWidget &pole)
{
    return pole.mapTo(&form, pole.rect().center());
}

// Clicks the form at `bod`, selects what the field clicked holds and types `text` into it.
inline void klikniAPis(QWidget &form, QPoint bod, const QString &text)
{
    QWidget *cil = form.childAt(bod);
    if (!cil)
        return;
    QTest::mouseClick(cil, Qt::LeftButton, {}, cil->mapFrom(&form, bod));
    QWidget *fokus = QApplication::focusWidget();
    if (auto *e = qobject_cast<QLineEdit *>(fokus))
        e->selectAll();
    if (fokus)
        QTest::keyClicks(fokus, text);
}

} // namespace zt
