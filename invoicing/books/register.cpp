#include "invoicing/books/register.h"

#include "invoicing/app/windows.h"
#include "invoicing/books/book_browser_form.h"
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
}

} // namespace invoicing
