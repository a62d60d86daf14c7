/*
 * Runs message boxes and modal dialogs through one replaceable function each, held in a static
 * that stays empty until another is installed. The three shortcuts build a request and go through
 * showBox(), while execDialog() sets the run of a dialog between restoring its position and
 * keeping it.
 */
#include "platform/ui/modal.h"

#include "platform/ui/window_place.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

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
    // After the swap the parameter holds the function installed before, so the caller can put it
    // back later.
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
    obnovPolohu(dialog);
    // The dialog may be deleted while it runs; the guarded pointer is then null and no position is
    // kept.
    QPointer<QDialog> d(&dialog);
    const int r = dialogRunner() ? dialogRunner()(dialog) : dialog.exec();
    if (d)
        zapamatujPolohu(*d);
    return r;
}

} // namespace ui
