// The ledger's main form with the address book over FIRMA24, the business register answered by a
// local stand-in (Zorvat.ini [Ares] rest points at it), and the address picker on a small host.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "framework/testing/fixture.h"
#include "ledger/adresar/address_book.h"
#include "ledger/adresar/address_picker_form.h"
#include "ledger/adresar/register.h"
#include "ledger/app/main_form.h"
#include "ledger/app/tests/ledgerfixture.h"
#include "ledger/journal/registers.h"
#include "platform/net/testing/testserver.h"
#include "platform/ui/modal.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Worked out from the globals at each call, so the code that fills the table and the click handler
// name the same folder.
QString ucetFirmy()
{
    return framework::globals().DirDataRoot + QStringLiteral("/FIRMA24/Ucet");
}

QWidget *spust()
{
    const framework::Globals &g = framework::globals();
    // The templates, the company folder and the window registration are all in place before the
    // main form is constructed.
    lt::vzoroveOsnovy(g.DirSablony);
    lt::firma(g.DirDataRoot + QStringLiteral("/FIRMA24"));
    ledger::registerAdresarWindows();
    auto *hlavni = new ledger::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    // The register's stand-in lives as long as the main form.
    auto *ares = new nettest::HttpServer;
    ares->setParent(hlavni);
    ares->serve(QStringLiteral("/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty/25596641"),
                zt::readFile(zt::sourcePath(QStringLiteral("ledger/adresar/tests/ares/25596641.json"))));
    // The address comes from the running server, so it can be written to the ini only once the
    // server exists.
    framework::zapis_ini_text(framework::zorvatIni(), QStringLiteral("Ares"), QStringLiteral("rest"),
                              ares->url(QStringLiteral("/ekonomicke-subjekty-v-be/rest")).toString());
    return hlavni;
}

// A caller of the picker, as the cash voucher will be: shows the chosen address.
QWidget *volajiciVyberu()
{
    // This scenario does not call lt::firma, so the folder may have to be made here; mkpath also
    // succeeds when it is already there.
    QDir().mkpath(ucetFirmy());
    // A local handle that only fills the table; the picker opens the folder for itself at each
    // click.
    db::Database ucet(ucetFirmy());
    ledger::zaloz_adresy(ucet);
    const std::pair<const char *, const char *> adresy[] = {{"Liberecká pekárna", "Jablonec"},
                                                            {"Pila Horní", "Praha 8 - Libeň"},
                                                            {"Sklad u řeky", "Brno"}};
    int cislo = 0;
    for (const auto &[nazev, obec] : adresy) {
        ledger::Adresa a;
        // Counts before use, so the numbers run from 1 and "Pila Horní" gets 2.
        a.Cislo = ++cislo;
        a.Radek1 = QString::fromUtf8(nazev);
        a.Radek4 = QString::fromUtf8(obec);
        ledger::pridej(ucet, a);
    }
    auto *okno = new QWidget;
    okno->setObjectName(QStringLiteral("Volajici"));
    auto *tlacitko = new QPushButton(QStringLiteral("Adresa"), okno);
    tlacitko->setObjectName(QStringLiteral("btAdresa"));
    auto *vybrano = new QLabel(okno);
    vybrano->setObjectName(QStringLiteral("lbVybrano"));
    auto *layout = new QVBoxLayout(okno);
    layout->addWidget(tlacitko);
    layout->addWidget(vybrano);
    auto *vyber = new ledger::TForm138(okno);
    // okno is the context of the connection, so the captured pointers are not used after the
    // window is gone.
    QObject::connect(tlacitko, &QPushButton::clicked, okno, [vyber, vybrano] {
        vyber->otevri(ucetFirmy());
        // vybrana() is read only after an accepted choice; a cancelled picker leaves the label as
        // it was.
        if (ui::execDialog(*vyber) == QDialog::Accepted)
            vybrano->setText(vyber->vybrana().Radek1);
    });
    return okno;
}

// Built during static initialization, so both scenarios are registered before main runs; the
// lambdas create the windows only when called.
const scenario::Registrar ledgerProgram("ledger", "Ucet", [] { return spust(); });
const scenario::Registrar vyberAdresy("ledger.VyberAdresy", [] { return volajiciVyberu(); });

} // namespace
