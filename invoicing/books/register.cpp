#include "invoicing/books/register.h"

#include "invoicing/app/windows.h"
#include "invoicing/books/book_browser_form.h"
#include "invoicing/books/book_print_form.h"
#include "invoicing/books/reconciliation_form.h"
#include "invoicing/books/service_runs_form.h"

#include <QPointer>

namespace invoicing {

void registerBookWindows()
{
    // Made on first use and kept for the run: the filter state and the editor's dates stay.
    registrujOknoFaktur(QStringLiteral("acFapAktualizace"), [](QWidget *parent, Predani &p) {
        static QPointer<TForm20> okno;
        if (!okno)
            okno = new TForm20(parent);
        okno->otevri(p.stav.firma, p.stav.dir_faktury, p.kniha);
    });
    registrujOknoFaktur(QStringLiteral("acFapServisniChody"), [](QWidget *parent, Predani &p) {
        static QPointer<TForm32> okno;
        if (!okno)
            okno = new TForm32(parent);
        okno->otevri(p.stav.firma, p.stav.dir_faktury, p.kniha);
    });
    registrujOknoFaktur(QStringLiteral("acFapTisk"), [](QWidget *parent, Predani &p) {
        static QPointer<TForm27> okno;
        if (!okno)
            okno = new TForm27(parent);
        okno->otevri(p.stav.firma, p.stav.dir_faktury);
    });
    registrujOknoFaktur(QStringLiteral("acFapKontrolaNaUcetnictvi"), [](QWidget *parent, Predani &p) {
        static QPointer<TForm33> okno;
        if (!okno)
            okno = new TForm33(parent);
        // The supplier account is "Neinvest. dodavatelé" of the ledger's control record.
        okno->otevri({p.stav.dir_faktury, p.stav.dir_ucet, p.stav.firma.rok, p.stav.rid_ucet.vybrane_ucty[3]});
    });
}

} // namespace invoicing
