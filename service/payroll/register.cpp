#include "service/payroll/register.h"

#include "framework/ui/window_registry.h"
#include "platform/ui/modal.h"
#include "service/payroll/documents_form.h"
#include "service/payroll/payroll_forms.h"

#include <QPointer>

namespace service {

namespace {
// Made on first use and kept for the run, so what was typed stays between openings.
template <typename Form>
void registruj(const char *akce)
{
    framework::registerWindow(QString::fromLatin1(akce), [](QWidget *parent, const framework::Firma &firma) {
        static QPointer<Form> okno;
        if (!okno || okno->parentWidget() != parent) {
            delete okno;
            okno = new Form(firma, parent);
        } else {
            okno->otevri(firma);
        }
        ui::execDialog(*okno);
    });
}
} // namespace

void registerPayrollTools(std::function<NazvyHodnoceni(QWidget *parent)> nazvyHodnoceni)
{
    registruj<TForm41>("acVolitelnaHlediska");
    registruj<TForm44>("acDohraniUctu");
    registruj<TForm81>("acRidiciMzdy");
    framework::registerWindow(QStringLiteral("acTiskZakladnichDokumentu"),
                              [nazvyHodnoceni](QWidget *parent, const framework::Firma &firma) {
                                  // Kept for the run: the typed values stay between openings.
                                  static QPointer<TForm62> okno;
                                  TForm62 &o = framework::kept(okno, parent);
                                  o.otevri(firma, nazvyHodnoceni(parent));
                                  ui::execDialog(o);
                              });
}

} // namespace service
