// The posting form's companion windows and what it takes back from them.
#include "framework/base/numbers.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/journal/company_folders.h"
#include "ledger/posting/cell_predicates.h"
#include "ledger/posting/companion_widgets.h"
#include "ledger/posting/delivery_notes_form.h"
#include "ledger/posting/entry_grid.h"
#include "ledger/posting/invoice_book_entry_form.h"
#include "ledger/posting/invoice_book_pick_form.h"
#include "ledger/posting/invoices_to_pay_form.h"
#include "ledger/posting/posting_form.h"
#include "platform/ui/modal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ledger {

// The panel and the notice are siblings inside one wrapper, so nastavPanelKnihy can swap them
// while the header keeps a single widget in its layout. Both are Qt children and are freed with
// the form.
QWidget *TForm10::postavPanelKnihy()
{
    auto *w = new QWidget(this);
    auto *l = new QHBoxLayout(w);
    m_panelKnihy = new QWidget(w);
    m_panelKnihy->setObjectName(QStringLiteral("Panel13"));
    auto *lp = new QHBoxLayout(m_panelKnihy);
    lp->addWidget(new QLabel(QStringLiteral("kniha č."), m_panelKnihy));
    m_cisloKnihy = poleOkna(m_panelKnihy, QStringLiteral("edKnihaC"), 1, Vstup::Cislice);
    lp->addWidget(m_cisloKnihy);
    auto *hledej = new QPushButton(QStringLiteral("hledej"), m_panelKnihy);
    hledej->setObjectName(QStringLiteral("btHledej"));
    // Without this, Enter in one of the dialog's fields could press the button.
    hledej->setAutoDefault(false);
    lp->addWidget(hledej);
    connect(hledej, &QPushButton::clicked, this, [this] { framework::guarded([&] { acHledejExecute(); }); });
    m_nepristupnaKniha = new QLabel(QStringLiteral("Do knihy faktur nelze vstoupit!"), w);
    m_nepristupnaKniha->setObjectName(QStringLiteral("lbNepristupnaKnihaFaktur"));
    l->addWidget(m_panelKnihy);
    l->addWidget(m_nepristupnaKniha);
    return w;
}

// Shows exactly one of the two siblings. With vazba_kniha_faktur at 4 a received invoice gets the
// search panel, while an issued one gets the notice, as does any other setting.
void TForm10::nastavPanelKnihy()
{
    const bool kniha = m_tridy.rid().vazba_kniha_faktur == 4 && druh() != DruhDokladu::Vydana;
    m_panelKnihy->setVisible(kniha);
    m_nepristupnaKniha->setVisible(!kniha);
}

QString TForm10::faktury() const
{
    return m_k.firma.agenda(framework::Agenda::Faktury);
}

void TForm10::setHakyZapisu(std::function<void(int)> poRadku, std::function<void()> predKnihou)
{
    m_poRadku = std::move(poRadku);
    m_predKnihou = std::move(predKnihou);
}

// Loads a whole document back into the form. m_uvnitr is raised only around nastav; the two dates
// are set after it has dropped.
void TForm10::prevezmi(const Doklad &d)
{
    m_uvnitr = true;
    nastav(d);
    m_uvnitr = false;
    // The issue date goes first: its dateChanged handler recalculates the due date, and the next
    // line then puts the document's own due date over that result. Swapped, the document's due
    // date would be lost.
    m_vystaveno->setDate(d.hlavicka.vystaveno);
    m_splatno->setDate(d.hlavicka.splatno);
}

// Returns false only when the book window was opened and closed without writing. True covers both
// "written" and "nothing to write", so novy must be looked at to tell them apart; it is filled
// only after a write.
bool TForm10::zapisDoKnihy(const Doklad &d, std::optional<ZapisKnihy> &novy)
{
    if (d.hlavicka.druh == DruhDokladu::Vydana)
        return true;
    // A received invoice is passed on with row 0, whereas for a general document 0 means that no
    // row belongs in the book. That is why the next test looks at the kind as well.
    const int radek = d.hlavicka.druh == DruhDokladu::Prijata ? 0 : radekProKnihu(d, m_tridy);
    if (d.hlavicka.druh == DruhDokladu::Vseobecny && radek == 0)
        return true;
    // At 2 the book window opens without asking, at 3 the user decides, and other values skip the
    // book. The order of the test keeps the question from appearing at 2.
    const quint16 vazba = m_tridy.rid().vazba_kniha_faktur;
    if (vazba != 2
        && !(vazba == 3 && framework::dotaz(QStringLiteral("Chcete údaje zapsat též do knihy došlých faktur?"))))
        return true;
    if (!m_zapisKnihy)
        m_zapisKnihy = new TForm118(this);
    m_zapisKnihy->nastav(predvyplneniKnihy(d, radek, m_knihaBankUcet, m_knihaKodBanky), faktury(), m_k.rok,
                         d.hlavicka.mesic, qint32(framework::na_cele_cislo(d.hlavicka.doklad)), m_k.hlavicka);
    // Found by the object name given in postavTlacitka, so the two must stay equal. While the
    // panel is hidden its shortcut keys do nothing either, since they check the button's
    // visibility.
    QWidget *tlacitka = findChild<QWidget *>(QStringLiteral("pnTlacitka"));
    tlacitka->hide();
    ui::execDialog(*m_zapisKnihy);
    tlacitka->show();
    if (!m_zapisKnihy->knihu_zapsal())
        return false;
    novy = m_zapisKnihy->vysledek();
    return true;
}

// Stops at the first missing input and puts the cursor there. Once the pick window has been open,
// the checks and the final focus follow even if nothing was picked.
void TForm10::acHledejExecute()
{
    const QString kniha = m_cisloKnihy->text().trimmed();
    if (!je_udaj(kniha)) {
        ui::warning(QStringLiteral("Nezadali jste pořadové číslo knihy."));
        m_cisloKnihy->setFocus();
        return;
    }
    const int n = framework::na_cele_cislo(kniha);
    if (!maTabulku(faktury(), invoicing::tabulkaKnihy(n))) {
        ui::warning(QStringLiteral("Soubor \"KNIHA%1.DB\" neexistuje.").arg(n));
        m_cisloKnihy->setFocus();
        return;
    }
    if (!je_udaj(m_doklad->text())) {
        ui::warning(QStringLiteral("Nezadali jste číslo účetního dokladu."));
        m_doklad->setFocus();
        return;
    }
    if (mesic_zuctovani() == 99) {
        ui::warning(QStringLiteral("Nezadali jste účetní období."));
        m_obdobi->setFocus();
        return;
    }
    // Created on first use and kept; otevri hands it the current folders and book before each
    // showing.
    if (!m_vyberZKnihy)
        m_vyberZKnihy = new TForm120(this);
    m_vyberZKnihy->otevri(faktury(), m_k.ucetFolder, n, m_k.rok, m_k.hlavicka);
    ui::execDialog(*m_vyberZKnihy);
    const VyberKnihy &v = m_vyberZKnihy->vysledek();
    if (v.vybrano) {
        // The pick is merged into a copy of what the form holds now, and the result is loaded
        // back.
        Doklad d = doklad();
        dosad_z_knihy(d, v, m_tridy.rid());
        prevezmi(d);
        m_vyberKnihy = v;
        m_datumyZadany = true; // the book's dates, shown on the invoice
    }
    if (fakturou()) {
        Udelej_komplexni_kontrolu_faktury();
        m_cisloFa->setFocus();
    } else {
        Udelej_komplexni_kontrolu_vseobecneho_dokladu();
        m_grid->setFocus();
    }
}

void TForm10::acUhradyExecute()
{
    // The window is reused, so priprav has to run before each showing.
    if (!m_uhrady)
        m_uhrady = new TForm72(this);
    m_uhrady->priprav(m_k.ucetFolder, m_tridy.rid(), m_k.hlavicka);
    ui::execDialog(*m_uhrady);
    if (const std::optional<FakturaKUhrade> &f = m_uhrady->vysledek()) {
        partnerRadku(1); // the payment goes into line 1 with its partner
        Doklad d = doklad();
        predej_data_do_ucetniho_predpisu(d, *f, m_tridy, m_proti);
        prevezmi(d);
        // Counts the dates as entered, just as editing them by hand does.
        m_datumyZadany = true;
    }
    Udelej_komplexni_kontrolu_vseobecneho_dokladu();
    m_grid->jdiNa(1, 1);
    m_grid->setFocus();
}

void TForm10::acDodListyExecute()
{
    const QString zasoby = m_k.firma.agenda(framework::Agenda::Zasoby);
    if (!maPohyby(zasoby)) {
        ui::warning(hlaskaChybiPohyby(zasoby));
        return;
    }
    if (!m_dodaciListy)
        m_dodaciListy = new TForm53(this);
    m_dodaciListy->priprav(zasoby, m_k.hlavicka);
    ui::execDialog(*m_dodaciListy);
    const VyberDodacihoListu &v = m_dodaciListy->vysledek();
    if (!v.vybrano)
        return;
    // The note's total is placed in a copy of the grid. Row 0 means nothing was placed, and the
    // grid then stays as it was; otherwise the row number also tells where the cursor goes.
    Mrizka r = m_grid->obsah();
    const int radek = dosad_dodaci_list(r, v.soucet, m_tridy.rid().vybrane_ucty[0]);
    if (radek == 0)
        return;
    m_grid->nastavObsah(r);
    Udelej_komplexni_kontrolu_vseobecneho_dokladu();
    m_grid->jdiNa(radek, 1);
    m_grid->setFocus();
}

} // namespace ledger
