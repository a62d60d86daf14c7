#include "invoicing/app/main_form.h"

#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Faktury"),
                                 [] { return std::make_unique<invoicing::TForm1>(); });
}
