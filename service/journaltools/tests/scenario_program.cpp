// The service program over FIRMA24 with company data and a journal of ten rows of 2024:
//  1-3 March SU 501 (MD 100, Dal 50, MD 30; batches 1, 1, 2), 4 April SU 501, 5 March SU 502,
//  6 May SU 311 batch 7, 7 opening row SU 999, 8 April SU 321, 9 March SU 321, 10 June SU 311;
// the chart holds 501/001 on centres 0 and 5 and 604/000, the address book partner 12.
#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "journal_fixture.h"
#include "ledger/journal/registers.h"
#include "ledger/journal/setup.h"
#include "service/app/main_form.h"

#include <QDir>

namespace {
QWidget *sDenikem()
{
    const QString ucet = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24/Ucet");
    QDir().mkpath(ucet);
    db::Database d(ucet);
    ledger::zaloz_firmu(d);
    ledger::zapisFiremniUdaje(d, {QStringLiteral("Pila Horní Dolní s.r.o."), {}, {}, {}, {}});
    jtt::zalozDenik(d, {{2024, 3, 1, 501, 0, 0, 0, 100, 0},
                        {2024, 3, 1, 501, 1, 0, 0, 0, 50},
                        {2024, 3, 2, 501, 0, 0, 0, 30, 0},
                        {2024, 4, 1, 501, 0, 0, 0, 10, 0},
                        {2024, 3, 1, 502, 0, 0, 0, 10, 0},
                        {2024, 5, 7, 311, 0, 0, 0, 20, 0},
                        {2024, 0, 1, 999, 0, 0, 0, 0, 40},
                        {2024, 4, 2, 321, 0, 0, 0, 0, 20},
                        {2024, 3, 3, 321, 0, 0, 0, 0, 10},
                        {2024, 6, 1, 311, 0, 0, 0, 5, 0}});
    ledger::zaloz_osnovu(d);
    ledger::zaloz_adresy(d);
    d.exec(QStringLiteral("INSERT INTO Osnova (Su, Au, St1, St2) VALUES (501, 1, 0, 5), (604, 0, -1, -1)"));
    d.exec(QStringLiteral("INSERT INTO Adresy (Cislo, Radek1, Radek4) VALUES (12, 'Dřevo a.s.', 'Olomouc')"));
    return new service::TForm1(framework::DirAplikace());
}

const scenario::Registrar program("service_denik", "Firma", sDenikem);
} // namespace
