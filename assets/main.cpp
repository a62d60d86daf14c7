#include "assets/app/main_form.h"

#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Majetek"),
                                 [] { return std::make_unique<assets::TForm1>(); });
}
