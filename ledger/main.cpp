#include "ledger/app/tform1.h"
#include "ledger/books/register.h"
#include "ledger/posting/register.h"

#include "framework/core/program.h"

int main(int argc, char **argv)
{
    ledger::registerPostingWindows();
    ledger::registerBookWindows();
    return framework::runProgram(argc, argv, QStringLiteral("Účetnictví"),
                                 [] { return std::make_unique<ledger::TForm1>(); });
}
