#pragma once
// The few lines every program's main() shares: application object, title, main window, loop.
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;

namespace framework {

using MainFactory = std::function<std::unique_ptr<QWidget>()>;

// The program's folders and formats (nastavGlobalniSlozky); a failure is shown to the user.
void NastavGlobal(const QString &exeDir = {});

// The application's name (box captions, settings) without a display name: Qt would append that
// to every window title ("Zorvat verze 372 — Zorvat"), and the captions already say what they are.
// Also loads Qt's own Czech texts (nactiCeskePreklady).
void nastavAplikaci(const QString &title);

// Qt's own buttons and dialogs in Czech ("Zrušit", not "Cancel"); false when Qt's translations
// are not installed.
bool nactiCeskePreklady();

// The action "Konec" (acKonec) on Esc that closes the window: a program's main window with no
// menu of its own still ends from the keyboard, and the launcher comes back.
QAction *konecNaEsc(QWidget *window);

// The wait cursor whenever a write or a table lock waits for another program (runProgram sets it).
void ukazCekaniNaZamky();
// What the table layer tells the user that is no failure (a log set aside because it did not
// belong to its file) as an information box once the event loop runs (runProgram sets it).
void ukazOznameniTabulek();

// With ZORVAT_KONEC_PO_ZOBRAZENI set (the start-up benchmark), the window's first paint writes
// "zobrazeno" to the standard output and ends the program.
void konecPoZobrazeni(QWidget *window);

// Work the program's first window need not wait for (a durable settings write): run once the
// main window that runProgram starts has been painted, or when the program ends first; without
// such a start pending, as soon as the event loop runs. Skipped when `kontext` is gone.
void poZobrazeni(QObject *kontext, std::function<void()> prace);

int runProgram(int &argc, char **argv, const QString &title, const MainFactory &makeMain);

} // namespace framework
