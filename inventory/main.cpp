#include "inventory/app/main_form.h"

#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Zásoby"),
                                 [] { return std::make_unique<inventory::TForm1>(); });
}
