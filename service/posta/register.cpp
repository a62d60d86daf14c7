/*
 * Registers the openers of two postal windows under their action names; each builds its dialog
 * when called and runs it through ui::execDialog. The order register asks zHlavnihoOkna for rates
 * and file number at every opening, while the merge window gets the invoicing folder.
 */
#include "service/posta/register.h"

#include "framework/base/globals.h"
#include "framework/ui/window_registry.h"
#include "platform/ui/modal.h"
#include "service/posta/register_form.h"
#include "service/posta/small_forms.h"

#include <QDir>

namespace service {

namespace {
// Returns a reference because TForm24 takes the rates by non-const reference. zIni is static so
// that it outlives the call, and it is read afresh whenever the main form supplies no rates.
PostovniSazby &sazby(const PostaHlavnihoOkna &h)
{
    static PostovniSazby zIni;
    if (h.sazby)
        return *h.sazby;
    zIni = cti_nastaveni_posty(framework::zorvatIni());
    return zIni;
}
} // namespace

void registerPostalWindows(std::function<PostaHlavnihoOkna(QWidget *)> zHlavnihoOkna)
{
    framework::registerWindow(QStringLiteral("acPostovniPoukazky"),
                              [zHlavnihoOkna](QWidget *parent, const framework::Firma &firma) {
                                  const PostaHlavnihoOkna h = zHlavnihoOkna(parent);
                                  TForm24 okno(firma, h.cisloSouboru, sazby(h), parent);
                                  ui::execDialog(okno);
                              });
    framework::registerWindow(QStringLiteral("acSpojitPostovniSoubory"),
                              [](QWidget *parent, const framework::Firma &firma) {
                                  TForm50 okno(QDir::toNativeSeparators(firma.agenda(framework::Agenda::Faktury))
                                                   + QDir::separator(),
                                               parent);
                                  ui::execDialog(okno);
                              });
}

} // namespace service
