#include "livestock/app/main_form.h"

#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Zvířata"),
                                 [] { return std::make_unique<livestock::TForm1>(); });
}
