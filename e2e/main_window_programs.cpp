// The programs as hlavni_okna.scn starts them: each main window from its own folder, over two
// companies of its own that it can open (made at its first start), from the fixtures of its tests.
#include "assets/app/main_form.h"
#include "assets/app/tests/assetsfixture.h"
#include "common/app/main_form.h"
#include "common/app/tests/commonfixture.h"
#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "inventory/app/main_form.h"
#include "invoicing/app/main_form.h"
#include "invoicing/app/tests/invoicingfixture.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "livestock/app/main_form.h"
#include "livestock/app/tests/livestockfixture.h"
#include "payroll/app/main_form.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/testing/payroll_fixture.h"
#include "service/app/main_form.h"

#include <QDir>

namespace {

// Joins the company's name to the data root. The root is read from the globals at each call, so
// they must be set before a program is started.
QString firma(const char *nazev)
{
    return framework::globals().DirDataRoot + QLatin1Char('/') + QLatin1String(nazev);
}

QWidget *ucetnictvi()
{
    // The model charts are put into the templates folder before the two companies are made.
    lt::vzoroveOsnovy(framework::globals().DirSablony);
    lt::firma(firma("UCETA24"));
    // The second company gets a name of its own instead of the fixture's default, which lets the
    // two be told apart by name as well as by folder.
    lt::firma(firma("UCETB24"), QStringLiteral("Druhá účetní s.r.o."));
    return new ledger::TForm1(framework::DirAplikace());
}

QWidget *faktury()
{
    ft::firma(firma("FAKTA24"));
    ft::firma(firma("FAKTB24"), QStringLiteral("Druhá fakturační s.r.o."));
    return new invoicing::TForm1(framework::DirAplikace());
}

QWidget *zasoby()
{
    for (const char *nazev : {"ZASA24", "ZASB24"}) {
        it::firma(firma(nazev));
        // Stock companies also get ledger data, made by a separate fixture call in the company's
        // Ucet folder.
        it::ucetnictvi(firma(nazev) + QStringLiteral("/Ucet"));
    }
    return new inventory::TForm1(framework::DirAplikace());
}

// Payroll's fixture with the sickness rate of its year, so the opening has nothing to say.
QWidget *mzdy()
{
    for (const char *nazev : {"MZDA26", "MZDB26"}) {
        // All agenda folders are made before the fixture fills the company; mkpath also succeeds
        // for a folder that is already there.
        for (const QString &agenda : framework::agendoveSlozky())
            QDir().mkpath(firma(nazev) + QLatin1Char('/') + agenda);
        pt::naplnFirmu26(firma(nazev));
        const QString rid = payroll::souborRidiciMzdy(firma(nazev) + QStringLiteral("/Mzdy"));
        payroll::VetaRidiciMzdy veta;
        // The control record is read, changed in one value and written back to the same file, so
        // what the fixture stored in its other fields is kept. This has to follow naplnFirmu26.
        veta.nacti(rid);
        veta.zaznam().setF64(156, 7.1);
        veta.uloz(rid);
    }
    return new payroll::TForm1(framework::DirAplikace());
}

QWidget *majetek()
{
    // Both companies are filled by the same fixture call and differ only in their folder.
    mt::firma24(firma("MAJA24"));
    mt::firma24(firma("MAJB24"));
    return new assets::TForm1(framework::DirAplikace());
}

QWidget *zvirata()
{
    zv::firma(firma("ZVIA24"));
    zv::firma(firma("ZVIB24"));
    return new livestock::TForm1(framework::DirAplikace());
}

QWidget *spolecne()
{
    ct::registry(firma("SPOLA24"));
    ct::registry(firma("SPOLB24"));
    return new common::TfrmSpolecneHlavni(framework::DirAplikace());
}

// The registrars are handed functions instead of finished windows: objects at namespace scope are
// built before main() runs, while a QWidget needs an existing QApplication. The companies are
// likewise made by the function that opens the window.
const scenario::Registrar ledgerProgram("ucetnictvi", "Ucet", ucetnictvi);
const scenario::Registrar invoicingProgram("faktury", "Faktury", faktury);
const scenario::Registrar inventoryProgram("zasoby", "Zasoby", zasoby);
const scenario::Registrar payrollProgram("mzdy", "Wagix8", mzdy);
const scenario::Registrar assetsProgram("majetek", "Inv_maj", majetek);
const scenario::Registrar livestockProgram("zvirata", "Zvirata", zvirata);
const scenario::Registrar commonProgram("spolecne", "Spolecne", spolecne);
// This starter calls no fixture and only builds the window. The cast gives the lambda the return
// type QWidget * that the named functions have; otherwise service::TForm1 * would be deduced.
const scenario::Registrar serviceProgram("obsluzne", "Firma",
                                         [] { return static_cast<QWidget *>(new service::TForm1(framework::DirAplikace())); });

} // namespace
