/*
 * Ties the subledger dialogs to the suite: they are entered under action names, and each output
 * kind gets a handler. The dialogs live in file-wide pointers and are reused at later openings,
 * brought to the caller's company before they show. When TForm32 finishes an output it looks up
 * the handler entered here. Prints go through tiskni, which builds a report over rows read
 * beforehand; the browse kinds go through prohlizej, which passes the hand-over on to one window.
 */
#include "ledger/saldokonto/register.h"

#include "framework/ui/window_registry.h"
#include "ledger/saldokonto/accounting_state_prints.h"
#include "ledger/saldokonto/confirmation_form.h"
#include "ledger/saldokonto/current_state_print.h"
#include "ledger/saldokonto/debt_list_print.h"
#include "ledger/saldokonto/offsetting_form.h"
#include "ledger/saldokonto/overview_form.h"
#include "ledger/saldokonto/subledger_form.h"
#include "ledger/saldokonto/subledger_outputs.h"
#include "ledger/saldokonto/turnover_state_print.h"
#include "ledger/saldokonto/writeoff_form.h"
#include "platform/ui/modal.h"

#include <QPointer>

namespace ledger {

namespace {
// Created on first use and kept for the run, so its options keep their values.
QPointer<saldokonto::TForm32> g_form32;
// QPointer turns null when Qt deletes the dialog, for instance along with its parent, so the
// checks before use then build a new one.
QPointer<saldokonto::TForm33> g_form33;
QPointer<saldokonto::TForm81> g_form81;
QPointer<saldokonto::TForm73> g_form73;
QPointer<saldokonto::TForm86> g_form86;
// The print the preview shows: kept until the next one replaces it.
std::unique_ptr<saldokonto::TiskSalda> g_tisk;

saldokonto::TForm32 *form32(QWidget *parent)
{
    if (!g_form32)
        g_form32 = new saldokonto::TForm32(parent);
    return g_form32;
}

void prohlizej(QWidget *parent, const framework::Firma &firma, const saldokonto::Predani &p)
{
    if (!g_form33)
        g_form33 = new saldokonto::TForm33(parent);
    g_form33->zobraz(firma, p);
}

// One body for the report classes. The rows are read into k before the report is built, because
// TForm32 drops the table once this call returns; hlaseni is set before k is moved away.
template <class Tisk>
void tiskni(QWidget *, const framework::Firma &firma, const saldokonto::Predani &p)
{
    db::Database ucet(firma.ucet());
    saldokonto::Podklady k = saldokonto::nacti_podklady(ucet, firma.udaje, p);
    k.hlaseni = [](const QString &text) { ui::information(text); };
    auto tisk = std::make_unique<Tisk>(std::move(k));
    tisk->report().preview();
    // Stored only after preview() returns: if that throws, the new print is destroyed and the
    // former one stays.
    g_tisk = std::move(tisk);
}
} // namespace

void registerSaldokontoWindows()
{
    // nastavFirmu clears the chosen month, so it is skipped when the company is unchanged. The
    // query is reloaded at each opening, and only after the company is set, since it reads that
    // company's database.
    framework::registerWindow(QStringLiteral("acVstupDoSaldokonta"), [](QWidget *parent, const framework::Firma &firma) {
        saldokonto::TForm32 *f = form32(parent);
        if (!(firma == f->firma()))
            f->nastavFirmu(firma);
        f->Nastav_Query_pro_saldo();
        if (QWidget *e = f->findChild<QWidget *>(QStringLiteral("Edit1")))
            e->setFocus();
        ui::execDialog(*f);
    });
    // Only an existing form needs telling; one made later gets its company from the opener above.
    framework::registerCompanyListener([](const framework::Firma &firma) {
        if (g_form32)
            g_form32->nastavFirmu(firma);
    });
    framework::registerWindow(QStringLiteral("acOdsouhlaseniPohledavek"), [](QWidget *parent, const framework::Firma &firma) {
        if (!g_form81)
            g_form81 = new saldokonto::TForm81(parent);
        g_form81->nastav(firma);
        if (QWidget *e = g_form81->findChild<QWidget *>(QStringLiteral("Edit11")))
            e->setFocus();
        ui::execDialog(*g_form81);
    });
    // TForm32 opens this one by name too, and closes itself when the opening reports success.
    framework::registerWindow(QStringLiteral("acDorovnaniSalda"), [](QWidget *parent, const framework::Firma &firma) {
        if (!g_form73)
            g_form73 = new saldokonto::TForm73(parent);
        g_form73->nastavFirmu(firma);
        if (QWidget *e = g_form73->findChild<QWidget *>(QStringLiteral("Edit1")))
            e->setFocus();
        ui::execDialog(*g_form73);
    });
    framework::registerWindow(QStringLiteral("acZapocty"), [](QWidget *parent, const framework::Firma &firma) {
        if (!g_form86)
            g_form86 = new saldokonto::TForm86(parent);
        g_form86->nastavFirmu(firma);
        if (QWidget *e = g_form86->findChild<QWidget *>(QStringLiteral("Edit1")))
            e->setFocus();
        ui::execDialog(*g_form86);
    });
    using saldokonto::Vystup;
    saldokonto::registrujVystup(Vystup::AktualniTisk, tiskni<saldokonto::TForm34>);
    saldokonto::registrujVystup(Vystup::AktualniProhlizeni, prohlizej);
    saldokonto::registrujVystup(Vystup::UcetniTisk, tiskni<saldokonto::TForm35>);
    saldokonto::registrujVystup(Vystup::UcetniProhlizeni, prohlizej);
    saldokonto::registrujVystup(Vystup::ObratovyStav, tiskni<saldokonto::TForm90>);
    saldokonto::registrujVystup(Vystup::AktualniSoupis, tiskni<saldokonto::TForm94>);
    saldokonto::registrujVystup(Vystup::UcetniSoupis, tiskni<saldokonto::TForm95>);
    saldokonto::registrujVystup(Vystup::AdresniStav, tiskni<saldokonto::TForm98>);
}

} // namespace ledger
