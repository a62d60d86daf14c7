#include "payroll/app/main_form.h"

#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Mzdy"),
                                 [] { return std::make_unique<payroll::TForm1>(); });
}
