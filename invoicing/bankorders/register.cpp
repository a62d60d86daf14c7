#include "invoicing/bankorders/register.h"

#include "invoicing/app/windows.h"
#include "invoicing/bankorders/payment_files.h"
#include "invoicing/bankorders/run_form.h"

#include <QPointer>

namespace invoicing {

void registerBankOrderWindows()
{
    registrujPlatebniSoubory();
    // Made on the first run and kept: the dates typed stay for the next one.
    registrujOknoFaktur(QStringLiteral("acFapBankovniPrikazy"), [](QWidget *parent, Predani &p) {
        static QPointer<TForm23> okno;
        if (!okno)
            okno = new TForm23(parent);
        if (p.rid_kni)
            okno->otevri(p.stav.firma, p.stav.dir_faktury, *p.rid_kni);
    });
}

} // namespace invoicing
