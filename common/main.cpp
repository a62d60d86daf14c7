#include "common/app/tform1.h"

#include "framework/ui/program.h"

int main(int argc, char **argv)
{
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat Společné"),
                                 [] { return std::make_unique<common::TForm1>(); });
}
