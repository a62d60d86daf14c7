#include "service/app/main_form.h"

#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Obslužné"),
                                 [] { return std::make_unique<service::TForm1>(); });
}
