// The posting form's registers and helpers opened from its keys, and what it takes back from them.
#include "framework/base/globals.h"
#include "framework/base/numbers.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/shell.h"
#include "framework/ui/window_registry.h"
#include "ledger/adresar/address_book_form.h"
#include "ledger/journal/company_folders.h"
#include "ledger/journal/registers.h"
#include "ledger/posting/account_balances_form.h"
#include "ledger/posting/entry_grid.h"
#include "ledger/posting/posting_commands.h"
#include "ledger/posting/posting_form.h"
#include "ledger/registers/chart_of_accounts_form.h"
#include "ledger/registers/correspondence_picker_form.h"
#include "ledger/registers/performances_form.h"
#include "platform/io/inifile.h"
#include "platform/ui/modal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>

namespace ledger {

namespace {

// The fallback covers a blank value as well as a missing key: a key left empty or holding only
// spaces in the Ucet section yields vychozi, and other values come back trimmed.
QString nastaveniUctu(const QString &klic, const QString &vychozi = {})
{
    const QString s = io::IniFile(framework::zorvatIni()).readString(QStringLiteral("Ucet"), klic, vychozi);
    return s.trimmed().isEmpty() ? vychozi : s.trimmed();
}

// A click on a caption runs the command.
class Klik : public QObject {
public:
    Klik(QObject *parent, std::function<void()> akce) : QObject(parent), m_akce(std::move(akce)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            framework::guarded(m_akce);
        // False lets the event travel on to the watched widget, so the caption still handles its
        // own mouse events.
        return false;
    }

private:
    std::function<void()> m_akce;
};

} // namespace

void TForm10::napojPrikazy()
{
    // The filter is a child of the label it watches, so Qt deletes both together and no field has
    // to hold it.
    m_titulekDic->installEventFilter(new Klik(m_titulekDic, [this] { acRegistrDphExecute(); }));
    // Qt emits editingFinished on Enter and on loss of focus even when the text is unchanged, so
    // the handler has to decide itself whether a lookup is due.
    connect(m_partner, &QLineEdit::editingFinished, this, [this] {
        framework::guarded([&] {
            // An address typed by hand stays; another partner's number brings its own address.
            const bool prazdna = std::all_of(m_adresa.begin(), m_adresa.end(),
                                             [](const QLineEdit *a) { return a->text().trimmed().isEmpty(); });
            // The numbers are compared as integers against the partner last filled in by
            // Dosad_adresu. With 15 loaded and an address present, leaving the field at 15 keeps
            // the address, while 16 fetches a new one; if all address lines are blank, 15 is
            // fetched again.
            if (prazdna || framework::na_cele_cislo(m_partner->text()) != framework::na_cele_cislo(m_cisloAdresy))
                Dosad_adresu(m_partner->text());
        });
    });
}

int TForm10::bezTlacitek(QDialog &okno)
{
    QWidget *tlacitka = findChild<QWidget *>(QStringLiteral("pnTlacitka"));
    tlacitka->hide(); // the cash-voucher button stands in the row
    // The guard brings the row back on every way out, an exception from the dialog included.
    const auto ukaz = qScopeGuard([tlacitka] { tlacitka->show(); });
    return ui::execDialog(okno);
}

// The lists are replaced before the check runs, so it works with the registers as just edited. An
// invoice returns early because the grid focus belongs to the general document.
void TForm10::poRegistru()
{
    db::Database ucet(m_k.ucetFolder);
    m_k.seznamy = nactiSeznamy(ucet);
    if (fakturou()) {
        Udelej_komplexni_kontrolu_faktury();
        return;
    }
    Udelej_komplexni_kontrolu_vseobecneho_dokladu();
    m_grid->setFocus();
}

void TForm10::acOsnovaExecute()
{
    if (!m_osnova)
        m_osnova = new TForm156(this);
    // The window is created once and reused, so its mode is set anew at each opening. The dialog
    // result is ignored: the lists are reread however it was closed.
    m_osnova->setVyber(false);
    m_osnova->otevri(m_k.firma);
    ui::execDialog(*m_osnova);
    poRegistru();
}

void TForm10::acVykonyExecute()
{
    if (!m_vykony)
        m_vykony = new TForm5(this);
    m_vykony->otevri(m_k.firma);
    bezTlacitek(*m_vykony);
    poRegistru();
}

void TForm10::acSouvztaznostiExecute()
{
    if (!m_souvztaznosti)
        m_souvztaznosti = new TForm83(this);
    // The picker gets a pointer to this local copy, which has to live until the modal run ends.
    // The copy goes back into the fields only on acceptance, so cancelling leaves the typed entry
    // as it was.
    Doklad d = doklad();
    m_souvztaznosti->otevri(m_k.firma, &d);
    if (bezTlacitek(*m_souvztaznosti) == QDialog::Accepted) {
        m_uvnitr = true;
        nastav(d);
        m_uvnitr = false;
    }
    Udelej_komplexni_kontrolu_vseobecneho_dokladu();
    m_grid->jdiNa(1, 1);
    m_grid->setFocus();
}

void TForm10::acKalkJednExecute()
{
    if (!maTabulku(m_k.ucetFolder, QStringLiteral("Kalk_jed"))) {
        ui::warning(hlaskaChybiKalkJed());
        return;
    }
    // The units' register belongs to the costing; it registers itself under the button's name.
    const framework::OtevriOkno jednotky = framework::registeredWindow(oknoKalkulacnichJednotek());
    if (!jednotky)
        return nedostupne();
    jednotky(this, m_k.firma);
    poRegistru();
}

void TForm10::acKalkulackaExecute()
{
    // A calculator already open cannot be brought to the front from here: a new one starts.
    const QStringList prikaz = prikaz_kalkulacky(nastaveniUctu(QStringLiteral("kalkulacka")),
                                                 [](const QString &p) { return QStandardPaths::findExecutable(p); });
    if (!spust_kalkulacku(prikaz))
        ui::warning(QStringLiteral("Kalkulačku nelze spustit."));
}

void TForm10::acRegistrDphExecute()
{
    framework::otevri_dokument(
        nastaveniUctu(QStringLiteral("registr_dph"), QStringLiteral("https://adisspr.mfcr.cz/dpr/DphReg")));
}

void TForm10::acAdresyExecute()
{
    if (!m_adresy)
        m_adresy = new TFAdresy(this);
    m_adresy->otevri(m_k.firma);
    // Picking is switched on for this run only and off again whatever the result. The chosen
    // number then takes the same path as one typed into the partner field.
    m_adresy->setVybrat(true);
    const int r = ui::execDialog(*m_adresy);
    m_adresy->setVybrat(false);
    if (r == QDialog::Accepted)
        Dosad_adresu(QString::number(m_adresy->vybrana().Cislo));
}

void TForm10::Dosad_adresu(const QString &cislo)
{
    db::Database ucet(m_k.ucetFolder);
    const std::optional<Adresa> a = adresa_partnera(ucet, cislo);
    if (!a)
        return;
    // The whole entry is read, overlaid with the address and written back, with m_uvnitr set just
    // while nastav fills the fields.
    Doklad d = doklad();
    dosad_adresu(d, *a);
    m_uvnitr = true;
    nastav(d);
    m_uvnitr = false;
    // Remembering the number here is what keeps the partner field's handler from loading the same
    // address again over later hand edits.
    m_cisloAdresy = d.hlavicka.partner;
    m_knihaBankUcet = a->Bankovni_ucet;
    m_knihaKodBanky = a->Kod_banky;
    if (fakturou())
        Udelej_komplexni_kontrolu_faktury();
    else
        kontroly();
}

void TForm10::acZustatkyExecute()
{
    if (mesic_zuctovani() == 99)
        return;
    if (!m_zustatky)
        m_zustatky = new TForm145(this);
    // Month and year are set on every call, before nastav, because the kept window may still hold
    // those of an earlier opening.
    m_zustatky->zust_mesic = mesic_zuctovani();
    m_zustatky->zust_rok = m_k.rok;
    m_zustatky->nastav(m_k.ucetFolder, m_tridy.rid().zustatkove_ucty);
    ui::execDialog(*m_zustatky);
}

void TForm10::acCislaDokladuExecute()
{
    const int m = mesic_zuctovani();
    // Month 0 is refused here as well as 99, whereas the balances window refuses only 99.
    if (m == 0 || m == 99)
        return;
    TForm183 doklady;
    doklady.mesic = m;
    doklady.obdobi = m_obdobi->currentText();
    db::Database ucet(m_k.ucetFolder);
    doklady.zjisti(ucet, m_k.rok);
}

} // namespace ledger
