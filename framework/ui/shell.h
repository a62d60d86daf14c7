#pragma once
// Opening documents, folders and web pages in their programs; starting a program and waiting.
#include <QString>
#include <QUrl>

#include <functional>

namespace framework {

// Nothing is reported when the target cannot be opened.
void otevri_dokument(const QString &cil);
void otevri_dokument2(const QString &cil);
void otevri_slozku(const QString &slozka);
// Starts the program with the file as its one argument and waits until it ends; throws a
// std::runtime_error with a Czech message when it cannot be started.
void OpenAndWait(const QString &ExePath, const QString &FilePath);
QString slozka_stazene();

// Replaces the desktop's "open" (tests record what would open). Returns the previous opener.
using Otevirac = std::function<bool(const QUrl &)>;
Otevirac nastavOtevirac(Otevirac otevirac);

} // namespace framework
