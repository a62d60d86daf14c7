#include "ledger/app/tform1.h"

#include "framework/core/program.h"

int main(int argc, char **argv)
{
    return framework::runProgram(argc, argv, QStringLiteral("Účetnictví"),
                                 [] { return std::make_unique<ledger::TForm1>(); });
}
