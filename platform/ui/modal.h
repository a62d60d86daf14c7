#pragma once
// Every message box and question of the suite goes through here, so tests can answer them.
#include <QMessageBox>
#include <QString>

#include <functional>

namespace ui {

enum class BoxKind { Information, Warning, Error, Question };

struct BoxRequest {
    BoxKind kind = BoxKind::Information;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    // The window the box belongs to and stays on top of; none: the active window.
    QWidget *parent = nullptr;
};

using BoxAnswerer = std::function<QMessageBox::StandardButton(const BoxRequest &)>;

// Installs the answerer (tests); an empty one restores real boxes. Returns the previous one.
BoxAnswerer setBoxAnswerer(BoxAnswerer answerer);

// Shows the box modally, or hands it to the installed answerer.
QMessageBox::StandardButton showBox(const BoxRequest &request);

// Shortcuts for plain boxes with an OK button.
void information(const QString &text, const QString &caption = {});
void warning(const QString &text, const QString &caption = {});
void error(const QString &text, const QString &caption = {});

// A modal dialog of a form: tests may answer it too (the runner drives it instead of exec()).
using DialogRunner = std::function<int(QDialog &)>;
DialogRunner setDialogRunner(DialogRunner runner);
int execDialog(QDialog &dialog);

} // namespace ui
