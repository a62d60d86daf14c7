/*
 * Opens the cash voucher window from a posting document and previews stored vouchers and
 * accounting documents. The functions open the database in the company's Ucet folder, gather what
 * the form needs and hand it over in one go. The forms are held in static QPointers, which turn
 * null when a parent deletes its child, so a later delete or reuse does not touch a destroyed
 * window.
 */
#include "ledger/vouchers/voucher_commands.h"

#include "ledger/journal/setup.h"
#include "ledger/registers/basic_parameters.h"
#include "ledger/vouchers/cash_voucher_form.h"
#include "ledger/vouchers/cash_voucher_print.h"
#include "ledger/vouchers/document_print.h"
#include "ledger/vouchers/document_print_rows.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {

// A company without its data still gets its print, with empty heading lines.
framework::FiremniUdaje udajeFirmy(db::Database &ucet)
{
    const io::Result<FiremniUdaje> u = ctiFiremniUdaje(ucet);
    return u ? *u : framework::FiremniUdaje{};
}

} // namespace

void pokladni_doklad(QWidget *parent, const KontextPokladny &k, const Doklad &d, const TridyUctu &tridy, bool saldo)
{
    // The document is checked before the database is opened, so a refused one leaves no register
    // behind.
    const io::Result<NavrhPokladny> n = priprav_pokladni_doklad(d, tridy, k.sazby, saldo);
    if (!n) {
        ui::information(n.error());
        return;
    }
    db::Database ucet(k.ucetFolder);
    zaloz_pokladnu(ucet);
    // Created on first use and kept with its list window.
    static QPointer<TForm123> okno;
    // The window is reused only under the same parent; for another one it is rebuilt, and deleting
    // a null pointer does nothing.
    if (!okno || okno->parentWidget() != parent) {
        delete okno;
        okno = new TForm123(parent);
    }
    okno->load(k, *n);
    ui::execDialog(*okno);
}

void tiskni_pokladni_doklady(QWidget *parent, const KontextPokladny &k, const QString &od, const QString &do_)
{
    db::Database ucet(k.ucetFolder);
    static QPointer<TForm124> tisk; // the previous print leaves the preview with this one
    delete tisk;
    // The print takes just the first two rates, 21 and 12 by default.
    tisk = new TForm124({k.rok, udajeFirmy(ucet), {k.sazby[0], k.sazby[1]}, doklady_v_rozsahu(ucet, od, do_)}, parent);
    tisk->QuickRep1().preview();
}

void tiskni_doklad(QWidget *parent, const KontextPokladny &k, const QString &cislo, const QList<qint64> &pocitadla)
{
    db::Database ucet(k.ucetFolder);
    static QPointer<TForm46> tisk;
    delete tisk;
    tisk = new TForm46({cislo, k.rok, udajeFirmy(ucet), nacti_nastaveni(nastaveniIni(k.ucetFolder)),
                        radky_dokladu(ucet, pocitadla)},
                       parent);
    tisk->QuickRep1().preview();
}

} // namespace ledger
