#include "platform/ui/modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QVariant>

namespace ui {

namespace {
BoxAnswerer &answerer()
{
    static BoxAnswerer a;
    return a;
}

DialogRunner &dialogRunner()
{
    static DialogRunner r;
    return r;
}

QMessageBox::Icon iconOf(BoxKind kind)
{
    switch (kind) {
    case BoxKind::Information: return QMessageBox::Information;
    case BoxKind::Warning: return QMessageBox::Warning;
    case BoxKind::Error: return QMessageBox::Critical;
    case BoxKind::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}
} // namespace

BoxAnswerer setBoxAnswerer(BoxAnswerer a)
{
    std::swap(answerer(), a);
    return a;
}

QMessageBox::StandardButton showBox(const BoxRequest &request)
{
    if (answerer())
        return answerer()(request);
    QMessageBox box(iconOf(request.kind), request.caption.isEmpty() ? QApplication::applicationName() : request.caption,
                    request.text, request.buttons, request.parent ? request.parent : QApplication::activeWindow());
    box.setDefaultButton(request.defaultButton);
    const int r = box.exec();
    return r == -1 ? QMessageBox::NoButton : QMessageBox::StandardButton(r);
}

void information(const QString &text, const QString &caption)
{
    showBox({BoxKind::Information, caption, text, QMessageBox::Ok, QMessageBox::Ok});
}

void warning(const QString &text, const QString &caption)
{
    showBox({BoxKind::Warning, caption, text, QMessageBox::Ok, QMessageBox::Ok});
}

void error(const QString &text, const QString &caption)
{
    showBox({BoxKind::Error, caption, text, QMessageBox::Ok, QMessageBox::Ok});
}

DialogRunner setDialogRunner(DialogRunner r)
{
    std::swap(dialogRunner(), r);
    return r;
}

int execDialog(QDialog &dialog)
{
    // A dialog kept for the next use opens where it was left: shown again by itself, it would come
    // down by its title bar under a window manager at each opening.
    static const char *const kPoloha = "zorvat_poloha";
    const QVariant poloha = dialog.property(kPoloha);
    if (poloha.isValid())
        dialog.move(poloha.toPoint());
    QPointer<QDialog> d(&dialog);
    const int r = dialogRunner() ? dialogRunner()(dialog) : dialog.exec();
    if (d)
        d->setProperty(kPoloha, d->pos());
    return r;
}

} // namespace ui
