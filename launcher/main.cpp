#include "launcher/app/tform1.h"

#include "framework/core/program.h"

int main(int argc, char **argv)
{
    return framework::runProgram(argc, argv, QStringLiteral("Zorvat - Ekonomický systém"),
                                 [] { return std::make_unique<launcher::TForm1>(); });
}
