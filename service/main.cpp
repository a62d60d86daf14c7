/*
 * Starts the windowed program or, when --heslo-tabulek is the sole argument, sets a password from
 * the terminal and ends without opening a window.
 */
#include "service/app/program.h"
#include "service/tablebrowser/table_browser.h"

#include "framework/ui/program.h"

#include <QCoreApplication>

#include <cstring>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace {
std::string prectiBezOzveny(const char *vyzva)
{
    std::cout << vyzva << std::flush;
    termios stary{};
    // tcgetattr fails when input comes from a pipe or a file; the line is then read without
    // touching any terminal settings.
    const bool terminal = tcgetattr(STDIN_FILENO, &stary) == 0;
    if (terminal) {
        termios novy = stary;
        novy.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &novy);
    }
    std::string radek;
    std::getline(std::cin, radek);
    if (terminal)
        tcsetattr(STDIN_FILENO, TCSANOW, &stary);
    // With echo off the user's Enter does not show, so the line is ended here.
    std::cout << '\n';
    return radek;
}

// "Obsluzne --heslo-tabulek": sets the table browser's editing password from a terminal.
int nastavHeslo(int argc, char **argv)
{
    // applicationDirPath() needs an application object, so one is created although no event loop
    // runs.
    QCoreApplication app(argc, argv);
    const std::string prvni = prectiBezOzveny("Nové heslo pro úpravy tabulek: ");
    const std::string druhe = prectiBezOzveny("Heslo znovu: ");
    // Two empty entries match as well and go on to cancel the password.
    if (prvni != druhe) {
        std::cerr << "Hesla se neshodují, nic se nezměnilo.\n";
        return 1;
    }
    const QString soubor = service::souborHesla(QCoreApplication::applicationDirPath());
    service::ulozHeslo(soubor, QString::fromStdString(prvni));
    std::cout << (prvni.empty() ? "Heslo zrušeno: úpravy tabulek nelze povolit.\n" : "Heslo uloženo.\n");
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--heslo-tabulek") == 0)
        return nastavHeslo(argc, argv);
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Obslužné"),
                                 [] { return service::hlavniOkno(); });
}
