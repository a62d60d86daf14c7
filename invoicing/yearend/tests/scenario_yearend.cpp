// The invoicing program for the year-end script: FIRMA24 with book 1 holding one open and one
// paid invoice and its control file, FIRMA25 whose ledger the annual transfer has made.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "invoicing/app/main_form.h"
#include "invoicing/app/tests/invoicingfixture.h"
#include "invoicing/data/received_invoice_book.h"
#include "invoicing/yearend/transfer_form.h"

namespace {
QWidget *spust()
{
    const QString koren = framework::globals().DirDataRoot;
    const QString firma = koren + QStringLiteral("/FIRMA24");
    ft::firma(firma);
    QDir().mkpath(firma + QStringLiteral("/Faktury"));
    {
        db::Database d(firma + QStringLiteral("/Faktury"));
        invoicing::zaloz_knihu_faktur(d, 1);
        invoicing::ZaznamKnihy z;
        z.Por_cislo = 1;
        z.Rok = 2024;
        z.Fakturovano = 1210;
        z.Za_co = QStringLiteral("Oprava střechy");
        z.Zbyva = 1210;
        invoicing::pripoj(d, 1, z);
        z.Por_cislo = 2;
        z.Zbyva = 0;
        invoicing::pripoj(d, 1, z);
    }
    it::firma(koren + QStringLiteral("/FIRMA25"));
    invoicing::registerYearEndWindows();
    auto *hlavni = new invoicing::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar invoicingProgram("faktury_rok", "Faktury", [] { return spust(); });
} // namespace
