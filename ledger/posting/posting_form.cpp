/*
 * Runs the posting window, where a general document or an invoice is typed, checked while it is
 * edited and written to the journal. The widgets hold the state: doklad() gathers them into a
 * Doklad, free functions check or change that value, and nastav() puts it back. Changes lead to
 * kontroly, which recomputes the sums and decides whether the write buttons are enabled; zapis
 * relies on that decision. m_vychozi holds the document as it stood after the last clearing, and a
 * difference from it is what counts as unsaved work. The hidden or shown state of the VAT panel is
 * itself an input to the checks, so it has to be settled before them.
 */
#include "ledger/posting/posting_form.h"

#include "framework/base/globals.h"
#include "framework/base/numbers.h"
#include "framework/forms/tag.h"
#include "framework/forms/tkledit.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "ledger/posting/cell_predicates.h"
#include "ledger/posting/document_writer.h"
#include "ledger/posting/entry_grid.h"
#include "ledger/posting/grid_editing.h"
#include "ledger/posting/journal_lookups.h"
#include "ledger/posting/vat_panel.h"
#include "ledger/vouchers/voucher_commands.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ledger {

namespace {

const QString kNedostupne = QStringLiteral("Tato funkce zatím není k dispozici.");

} // namespace

// The order matters: Napln_combo and smazat use the widgets, so postav comes first, and smazat
// ends by taking the first m_vychozi.
TForm10::TForm10(KontextUctovani kontext, QWidget *parent) : QDialog(parent), m_k(std::move(kontext))
{
    setObjectName(QStringLiteral("TForm10"));
    framework::setHelpFile(this, QStringLiteral("uc_mesicni_uctovani"));
    postav();
    Napln_combo();
    smazat();
}

// The children outlive this destructor: focus leaving them while the window goes must reach no
// handler of this form any more.
TForm10::~TForm10()
{
    // The search is recursive, so fields nested in group boxes and pages are covered too. Only
    // connections that lead to this form are cut.
    const QList<QObject *> deti = findChildren<QObject *>();
    for (QObject *d : deti)
        disconnect(d, nullptr, this, nullptr);
}

void TForm10::nedostupne() { ui::information(kNedostupne); }

void TForm10::Napln_combo()
{
    static const char *const mesice[] = {"leden ", "únor ", "březen ", "duben ", "květen ", "červen ", "červenec ",
                                         "srpen ", "září ", "říjen ", "listopad ", "prosinec "};
    // Filling the list is not a choice by the user, so the combo's signals are held back. The
    // opening state is added first, which makes the index equal to the month number.
    const QSignalBlocker b(m_obdobi);
    m_obdobi->clear();
    const QString rok = QString::number(m_k.rok).rightJustified(4, u'0');
    m_obdobi->addItem(QStringLiteral("stav k 1.1. ") + rok);
    for (const char *m : mesice)
        m_obdobi->addItem(QString::fromUtf8(m) + rok);
    m_obdobi->setCurrentIndex(-1);
}

// Gives 0 for the opening state, 1 to 12 for the months and 99 while nothing is chosen. Callers
// test for 99 before they query the journal.
int TForm10::mesic_zuctovani() const
{
    const int i = m_obdobi->currentIndex();
    return i >= 0 && i <= 12 ? i : 99;
}

bool TForm10::fakturou() const { return druh() != DruhDokladu::Vseobecny; }

DruhDokladu TForm10::druh() const
{
    return m_druhy[1]->isChecked() ? DruhDokladu::Prijata
           : m_druhy[2]->isChecked() ? DruhDokladu::Vydana
                                     : DruhDokladu::Vseobecny;
}

// Takes a snapshot of the window. Fields are read whether they are visible or not, so a part that
// is hidden has to be emptied if it must not enter the document.
Doklad TForm10::doklad() const
{
    Doklad d;
    HlavickaDokladu &h = d.hlavicka;
    h.druh = druh();
    h.doklad = m_doklad->text();
    h.datumZuctovani = m_datum->date();
    h.mesic = mesic_zuctovani();
    h.rok = m_k.rok;
    h.davka = m_davka;
    h.partner = m_partner->text();
    for (int i = 0; i < 4; ++i)
        h.adresa[i] = m_adresa[i]->text();
    h.psc = m_psc->text();
    h.vystaveno = m_vystaveno->date();
    h.splatno = m_splatno->date();
    h.vycistit = m_volby->item(0)->checkState() == Qt::Checked;
    h.zvysovat = m_volby->item(1)->checkState() == Qt::Checked;
    h.podvojnost = m_volby->item(2)->checkState() == Qt::Checked;
    d.radky = m_grid->obsah();
    Faktura &f = d.faktura;
    f.castka = m_castka->text();
    f.su = m_partnerUcet[0]->text();
    f.au = m_partnerUcet[1]->text();
    f.st = m_partnerUcet[2]->text();
    f.cislo = m_cisloFa->text();
    for (int i = 0; i < 3; ++i)
        f.dan[i] = m_faDan[i]->text();
    f.zalohy = m_zalohy->obsah();
    f.rozpis = m_rozpis->obsah();
    PanelDph &p = d.panel;
    p.doklad = m_dokladDph->text();
    for (int i = 0; i < 3; ++i) {
        p.kod[i] = m_kod[i]->text();
        p.dan[i] = m_dan[i]->text();
        p.zaklad[i] = m_zaklad[i]->text();
    }
    p.duzp = m_duzp->date();
    p.datumPD = m_datumPD->date();
    p.dic = m_dic->text();
    p.banka = m_banka->text();
    p.sekce = m_sekce->currentText();
    p.predmet = m_predmet->currentText();
    p.rezim = m_rezim->currentText();
    p.pomer = m_pomer->isChecked();
    p.p44 = m_p44->isChecked();
    p.odpocet = m_odpocet;
    d.partneri = m_partneri;
    // In a general document the header shows the partner of one grid line, m_radekPartnera. Its
    // fields are stored under that line here, so edits reach the partner list with each snapshot.
    // A postcode alone does not mark the partner as given.
    if (h.druh == DruhDokladu::Vseobecny) {
        PartnerRadku &r = d.partneri[size_t(m_radekPartnera)];
        r.cislo = h.partner;
        r.adresa = h.adresa;
        r.psc = h.psc;
        r.zadan = je_udaj(h.partner) || std::any_of(h.adresa.begin(), h.adresa.end(), [](const QString &a) {
                      return udaj_zadan(a);
                  });
    }
    return d;
}

// Puts back the texts, grids, deduction and partner list. Dates, period, kind, the VAT combo boxes
// and the check boxes are not written, so changing those in a Doklad has no effect on screen.
void TForm10::nastav(const Doklad &d)
{
    const HlavickaDokladu &h = d.hlavicka;
    // setText moves the cursor and drops the selection even for equal text, so an unchanged number
    // is left alone.
    if (m_doklad->text() != h.doklad)
        m_doklad->setText(h.doklad);
    if (m_partner->text() != h.partner) // the address shown is now this number's
        m_cisloAdresy = h.partner;
    m_partner->setText(h.partner);
    for (int i = 0; i < 4; ++i)
        m_adresa[i]->setText(h.adresa[i]);
    m_psc->setText(h.psc);
    m_grid->nastavObsah(d.radky);
    const Faktura &f = d.faktura;
    m_castka->setText(f.castka);
    m_partnerUcet[0]->setText(f.su);
    m_partnerUcet[1]->setText(f.au);
    m_partnerUcet[2]->setText(f.st);
    m_cisloFa->setText(f.cislo);
    for (int i = 0; i < 3; ++i)
        m_faDan[i]->setText(f.dan[i]);
    m_zalohy->nastavObsah(f.zalohy);
    m_rozpis->nastavObsah(f.rozpis);
    if (m_dokladDph->text() != d.panel.doklad) { // another document's: no longer what the user typed
        m_dokladDph->setText(d.panel.doklad);
        m_dokladDphRucne = false;
    }
    for (int i = 0; i < 3; ++i) {
        m_kod[i]->setText(d.panel.kod[i]);
        m_dan[i]->setText(d.panel.dan[i]);
        m_zaklad[i]->setText(d.panel.zaklad[i]);
    }
    m_dic->setText(d.panel.dic);
    m_banka->setText(d.panel.banka);
    m_odpocet = d.panel.odpocet;
    for (int i = 0; i < 3; ++i)
        m_odpocetText[i]->setText(je_udaj(m_odpocet.kod[i]) ? QStringLiteral("odpočet %1: %2 / %3")
                                                                  .arg(m_odpocet.kod[i], m_odpocet.dan[i],
                                                                       m_odpocet.zaklad[i])
                                                            : QString());
    // Replaces the whole list, so the Doklad passed in should come from a recent doklad() or
    // partners of other lines are lost.
    m_partneri = d.partneri;
}

// Switches the header to the partner of another grid line. Nothing happens for a line outside the
// document, the line already shown, or an invoice, which has a single partner.
void TForm10::partnerRadku(int na)
{
    if (na < 1 || na > kRadkuDokladu || na == m_radekPartnera || fakturou())
        return;
    // Has to run before m_radekPartnera changes: doklad() files the header under the current line,
    // and afterwards the old partner would land under the new one.
    const Doklad d = doklad();
    m_partneri = d.partneri;
    m_radekPartnera = na;
    // With no partner for the line the header keeps what it shows, and the next doklad() records
    // that under the new line.
    const PartnerRadku *p = d.partnerRadku(na);
    if (!p)
        return;
    m_partner->setText(p->cislo);
    m_cisloAdresy = p->cislo;
    for (int i = 0; i < 4; ++i)
        m_adresa[i]->setText(p->adresa[i]);
    m_psc->setText(p->psc);
}

// Bundles what the checks need besides the document. The lambda owns its copy of the database
// object, so it can still be called after this method returns; it is mutable because the lookup
// takes a non-const reference.
Prostredi TForm10::prostredi() const
{
    db::Database ucet(m_k.ucetFolder);
    return {m_tridy, m_k.seznamy, m_k.sazby, [ucet](const QString &cfa) mutable {
                return datum_zuctovani_faktury(ucet, cfa);
            }};
}

// Refreshes what may have changed since the last showing: account classes, rates, the journal and
// the batch.
void TForm10::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    framework::guarded([&] {
        setWindowTitle(m_k.hlavicka);
        const io::Result<RidUcet> rid = cti_ridici_soubor(m_k.ucetFolder);
        // If the control file cannot be read, the error is shown and the account classes loaded
        // before stay in force.
        if (rid)
            m_tridy = TridyUctu(*rid);
        else
            ui::error(rid.error());
        for (int i = 0; i < 3; ++i) {
            const QString s = QString::number(m_k.sazby[i]) + QStringLiteral(" %");
            m_sazby[i]->setText(s);
            m_faSazby[i]->setText(s);
        }
        db::Database ucet(m_k.ucetFolder);
        m_prohlizet->setEnabled(ucet.tableExists(QStringLiteral("Uctovano"))
                                && ucet.rowCount(QStringLiteral("Uctovano")) > 0);
        // The period survives closing the window, so on a new showing its batch is looked up
        // again: batches written meanwhile are no longer free.
        if (mesic_zuctovani() != 99) {
            m_davka = Zjisti_volnou_davku(ucet, mesic_zuctovani(), m_k.rok);
            m_gbDavka->setTitle(QStringLiteral("Dávka ") + QString::number(m_davka));
        }
        // Panel visibility comes before kontroly, because the check of a general document takes it
        // as an argument.
        panelDph(fakturou());
        m_saldo->setVisible(fakturou());
        nastavPanelKnihy();
        kontroly();
        m_doklad->setFocus();
    });
}

// Passed on accepting and rejecting alike. It stores the prefill choice and empties the form
// before the window closes, so the next showing starts clean.
void TForm10::done(int r)
{
    framework::zapis_ini_cislo(m_k.ucetFolder + QStringLiteral("/Nastaveni.ini"), QStringLiteral("Konfigurace"),
                               QStringLiteral("predsadit_dokladu_dph"), m_predsazovat->currentIndex());
    Doklad d = doklad();
    vycisti_displej(d, 2);
    nastav(d);
    povolZapis(false);
    m_saldo->hide();
    panelDph(false);
    m_datumyZadany = false;
    m_vyberKnihy.reset();
    // Taken after the clearing, so the empty form does not count as unsaved work when the window
    // is opened again.
    m_vychozi = doklad();
    QDialog::done(r);
}

// Escape and closing the window lead here in Qt. The question is asked only if the document
// differs from m_vychozi.
void TForm10::reject()
{
    if (rozpracovany(doklad(), m_vychozi)
        && !framework::dotaz(QStringLiteral("Rozpracovaný doklad nebude zapsán. Opravdu ukončit?")))
        return;
    QDialog::reject();
}

void TForm10::acSmazatExecute()
{
    if (rozpracovany(doklad(), m_vychozi)
        && !framework::dotaz(QStringLiteral("Rozpracovaný doklad bude smazán a nebude zapsán. Opravdu smazat?")))
        return;
    smazat();
}

// Switches the form to kind i: 0 general, 1 received invoice, 2 issued invoice. Both invoice kinds
// share one page and differ in captions and preset account. What was typed is cleared in the
// course of it, without a question.
void TForm10::zvolDruh(int i)
{
    m_stranky->setCurrentIndex(i == 0 ? 0 : 1);
    m_nadpisFaktury->setText(i == 2 ? QStringLiteral("Zaúčtování vystavené faktury")
                                    : QStringLiteral("Zaúčtování přijaté faktury"));
    m_nadpisRozpisu->setText(i == 2 ? QStringLiteral("Rozepsání výnosů") : QStringLiteral("Rozepsání nákladů"));
    for (const char *jmeno : {"btUhrady", "btDodListy", "btSouvztaznosti"})
        if (auto *b = findChild<QPushButton *>(QString::fromLatin1(jmeno)))
            b->setEnabled(i == 0);
    m_pokladni->setVisible(i == 0);
    if (i > 0) {
        // "Neinvest. dodavatelé" or "Odběratelé" of the chosen accounts.
        const qint16 su = m_tridy.rid().vybrane_ucty[i == 1 ? 3 : 2];
        m_partnerUcet[0]->setText(su ? QString::number(su) : QString());
    }
    Doklad d = doklad();
    vycisti_displej(d, 3);
    nastav(d);
    m_sekce->setCurrentIndex(0);
    m_vyberKnihy.reset();
    nastavPanelKnihy();
    // Taken after the partner account is preset, so that account alone does not count as the
    // user's work.
    m_vychozi = doklad();
    m_saldo->setVisible(i > 0);
    panelDph(i > 0);
    if (i == 0) {
        Udelej_komplexni_kontrolu_vseobecneho_dokladu();
        m_grid->jdiNa(1, 1);
        m_grid->setFocus();
    } else {
        Udelej_komplexni_kontrolu_faktury();
        m_cisloFa->setFocus();
    }
}

// Takes over a newly chosen period. The balances button and the number list are enabled even for a
// closed month, which ends with the warning and gets no batch; zapis refuses such a month as well.
void TForm10::zvolObdobi()
{
    const int m = mesic_zuctovani();
    if (m == 99)
        return;
    findChild<QPushButton *>(QStringLiteral("btZustatky"))->setEnabled(true);
    m_cislaDokladu->setEnabled(true);
    if (m_tridy.rid().uzavreno[m]) {
        ui::warning(QStringLiteral("POZOR: tento měsíc je již uzavřený !!!"));
        return;
    }
    // The sums of the document number depend on the month, so they are read again before the
    // checks.
    Spocitej_minule_hodnoty();
    db::Database ucet(m_k.ucetFolder);
    // Chosen once per month: every document of this opening shares it, and so does another
    // session that chose the same month meanwhile.
    m_davka = Zjisti_volnou_davku(ucet, m, m_k.rok);
    m_gbDavka->setTitle(QStringLiteral("Dávka ") + QString::number(m_davka));
    kontroly();
}

void TForm10::Spocitej_minule_hodnoty()
{
    // Zeroed first, so that without a number or a period the recap does not keep the sums of the
    // previous document.
    m_minule = {};
    const QString cislo = m_doklad->text();
    if (je_udaj(cislo) && mesic_zuctovani() != 99) {
        db::Database ucet(m_k.ucetFolder);
        // The qualifier is needed: inside the class the plain name finds this method, not the free
        // function.
        m_minule = ledger::Spocitej_minule_hodnoty(ucet, mesic_zuctovani(), m_k.rok, framework::na_cele_cislo(cislo));
    }
    kontroly();
}

// Shows the three rows that join the sums already in the journal with those of the document on
// screen. setItem takes ownership and deletes the item it replaces, so repeated calls do not pile
// up.
void TForm10::Napln_rekapitulaci(const KontrolniSoucty &s)
{
    const auto radky = ledger::Napln_rekapitulaci(m_minule, s);
    for (int r = 0; r < 3; ++r) {
        const double hodnoty[3] = {radky[r].md, radky[r].dal, radky[r].rozdil};
        m_rekapitulace->setItem(r, 0, new QTableWidgetItem(radky[r].radek));
        for (int c = 0; c < 3; ++c) {
            auto *i = new QTableWidgetItem(framework::format_castky(hodnoty[c]));
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 2)
                i->setForeground(Qt::red);
            m_rekapitulace->setItem(r, c + 1, i);
        }
    }
}

// The central check: it takes a fresh snapshot, shows the sums and errors and sets the write
// buttons from the result. Code that wants them off regardless has to call povolZapis(false) after
// it.
void TForm10::kontroly()
{
    // Set while Udelej_komplexni_kontrolu_faktury refills the fields, so changes signalled from
    // there do not start checks on a half-filled form.
    if (m_uvnitr)
        return;
    const Doklad d = doklad();
    if (fakturou()) {
        const SouctyFaktury s = Spocitej_kontrolni_cisla_faktury(d);
        m_maByt->setText(framework::format_castky(s.maByt) + QStringLiteral(" Kč"));
        m_rozepsano->setText(framework::format_castky(s.rozepsano) + QStringLiteral(" Kč"));
        m_zbyva->setText(framework::format_castky(s.zbyva) + QStringLiteral(" Kč"));
        Napln_rekapitulaci(s.soucty);
        zobrazKontrolu(Hledej_chyby_v_zadani_faktur(d, s.soucty, prostredi()));
    } else {
        const KontrolniSoucty s = Spocitej_kontrolni_cisla_vseob_dokl(d.radky);
        Napln_rekapitulaci(s);
        // isHidden gives the panel's own setting; isVisible would be false as well while the
        // window is not yet on screen.
        const VysledekKontroly v = Hledej_chyby_ve_vseobecnem_dokladu(d, !m_dph->isHidden(), s, prostredi());
        zobrazKontrolu(v);
        m_kontrolaFaktury->setText(v.upozorneniFaktury);
        m_doporucena->setText(v.doporucenaSekce);
        m_doporucena->setStyleSheet(v.sekceOk ? QStringLiteral("color: green") : QStringLiteral("color: red"));
        m_pokladni->setEnabled(v.zapisPovolen);
    }
}

void TForm10::zobrazKontrolu(const VysledekKontroly &v)
{
    m_chyby->setPlainText(v.chyby.join(u'\n'));
    m_chyby->setVisible(!v.chyby.isEmpty());
    povolZapis(v.zapisPovolen);
}

void TForm10::povolZapis(bool ano)
{
    m_zapsat->setEnabled(ano);
    m_zapsatDoklad->setEnabled(ano);
}

// Hiding also empties the amounts, codes, deduction, bank and DIČ, because doklad() reads them
// from a hidden panel too. Showing leaves the contents as they are.
void TForm10::panelDph(bool videt)
{
    m_dph->setVisible(videt);
    if (!videt) {
        m_dokladDph->clear();
        for (int i = 0; i < 3; ++i) {
            m_kod[i]->clear();
            m_dan[i]->setText(QStringLiteral("0,00"));
            m_zaklad[i]->setText(QStringLiteral("0,00"));
            m_odpocetText[i]->clear();
        }
        m_odpocet = OdpocetDph{};
        m_banka->clear();
        m_dic->clear();
    }
}

// Works out the VAT document number by the chosen prefill and writes back only that field, leaving
// the rest of the panel on screen. A hidden panel is skipped, so it has to be shown first.
void TForm10::dosadDoklad(bool volbou)
{
    // What the user typed into the VAT document stays; only choosing the prefill again replaces it.
    if (m_dph->isHidden() || (m_dokladDphRucne && !volbou))
        return;
    Doklad d = doklad();
    dosad_doklad_do_panelu_DPH(Predsazeni(m_predsazovat->currentIndex()), d, d.panel);
    m_dokladDph->setText(d.panel.doklad);
}

void TForm10::nastavDatumyFaktury()
{
    // Never another document's dates unseen: until the user sets them they are this document's.
    if (m_datumyZadany)
        return;
    m_vystaveno->setDate(m_datum->date());
    m_splatno->setDate(splatnost(m_datum->date()));
}

void TForm10::ukazDatumyFaktury(bool videt)
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_lbVystaveno, m_vystaveno, m_lbSplatno, m_splatno})
        w->setVisible(videt);
}

// Checks a general document in full. The grid is adjusted first and written back, and the adjusted
// rows decide whether the VAT panel, the open-items box and the invoice dates are shown.
void TForm10::Udelej_komplexni_kontrolu_vseobecneho_dokladu()
{
    Mrizka r = m_grid->obsah();
    Uprav_zadani_vseobecneho_dokladu(r, m_tridy);
    m_grid->nastavObsah(r);
    const bool dph = panel_pro_DPH_zviditelnit(r, m_tridy);
    // The number is prefilled only when the panel turns from hidden to shown, so repeated checks
    // do not touch it. This comes before kontroly, which looks at the panel.
    if (dph && m_dph->isHidden()) {
        panelDph(true);
        dosadDoklad();
    } else if (!dph) {
        panelDph(false);
    }
    kontroly();
    if (!pouzivaSaldokonto(r, m_tridy)) {
        m_saldo->hide();
        return;
    }
    nastavDatumyFaktury();
    m_saldo->show();
    ukazDatumyFaktury(maFakturacniUcet(r, m_tridy));
}

// Adjusts the invoice and writes it back with checks suspended, then runs them once on the
// finished state.
void TForm10::Udelej_komplexni_kontrolu_faktury()
{
    Doklad d = doklad();
    uprav_fakturu(d.faktura, m_tridy);
    m_uvnitr = true;
    nastav(d);
    m_uvnitr = false;
    kontroly();
    nastavDatumyFaktury();
    ukazDatumyFaktury(true);
}

// Follows a move in the grid from cell (pr, ps) to (radek, sloupec). It finishes the cell being
// left, checks the document and then fills the cell being entered if it is empty.
void TForm10::bunkaZmenena(int radek, int sloupec, int pr, int ps)
{
    framework::guarded([&] {
        // Comes first, so the header's partner is filed under the line being left before anything
        // takes a new snapshot.
        partnerRadku(radek);
        Mrizka r = m_grid->obsah();
        // Applies on leaving a cell of the text column; pr below 1 means there was no previous
        // line.
        if (pr >= 1 && ps == sl::Text && (radek != pr || sloupec != ps))
            kopiruj_text_shora(r, pr, ps);
        m_grid->nastavObsah(r);
        db::Database ucet(m_k.ucetFolder);
        // A centre that is no number gives "..."; when both sides give it, the label stays empty.
        auto nazev = [&](int sloupecSt) {
            bool ok = false;
            const int st = r(radek, sloupecSt).trimmed().toInt(&ok);
            return ok ? nazev_strediska(ucet, st) : QStringLiteral("...");
        };
        const QString md = nazev(sl::MdSt), dal = nazev(sl::DalSt);
        m_strediska->setText(md == QLatin1String("...") && dal == QLatin1String("...")
                                 ? QString()
                                 : QStringLiteral("Střediska: ") + md + QStringLiteral(" / ") + dal);
        Udelej_komplexni_kontrolu_vseobecneho_dokladu();
        // Read again because the check may have adjusted the grid; writing back the older copy
        // would undo that.
        r = m_grid->obsah();
        if (sloupec == sl::Text && r(radek, sl::Text).isEmpty() && !m_k.seznamy.texty.isEmpty()) {
            dosad_text(r, radek, m_k.seznamy);
            m_grid->nastavObsah(r);
        }
        if (sloupec == sl::Cfa && !je_udaj(r(radek, sl::Cfa)) && radekSFakturou(r, radek, m_tridy)) {
            Dosad_cislo_faktury(r, radek);
            m_grid->nastavObsah(r);
        }
        // The range tests rely on the debit columns from MdSu to MdVykon, and the credit columns
        // likewise, being numbered in one run.
        if (sloupec >= sl::MdSu && sloupec <= sl::MdVykon)
            m_nazevUctu->setText(m_k.seznamy.nazevUctu(r(radek, sl::MdSu), r(radek, sl::MdAu)));
        else if (sloupec >= sl::DalSu && sloupec <= sl::DalVykon)
            m_nazevUctu->setText(m_k.seznamy.nazevUctu(r(radek, sl::DalSu), r(radek, sl::DalAu)));
        else
            m_nazevUctu->clear();
    });
}

// On leaving the grid the full check runs first, since it decides whether there is a VAT panel to
// fill. The panel is then computed from the rows, and kontroly runs again because its values have
// changed.
void TForm10::mrizkaOpustena()
{
    framework::guarded([&] {
        Udelej_komplexni_kontrolu_vseobecneho_dokladu();
        if (!m_dph->isHidden()) {
            Doklad d = doklad();
            Dosad_data_do_panelu_DPH(d.radky, m_tridy, m_k.sazby, d.panel);
            nastav(d);
            dosadDoklad();
            kontroly();
        }
        m_nazevUctu->clear();
    });
}

// Empties the document without asking; acSmazatExecute asks first. An invoice keeps its VAT panel
// and open-items box, while a general document hides them until its rows call for them again.
void TForm10::smazat()
{
    Doklad d = doklad();
    if (fakturou()) {
        vycisti_displej(d, 3);
        nastav(d);
        kontroly();
    } else {
        vycisti_displej(d, 2);
        nastav(d);
        kontroly();
        m_saldo->hide();
        panelDph(false);
        m_grid->jdiNa(1, 1);
    }
    m_sekce->setCurrentIndex(0);
    // Follows kontroly, which may have enabled the buttons, so an emptied form cannot be written.
    // The baseline below is taken last, once the fields are settled.
    povolZapis(false);
    m_datumyZadany = false;
    m_vyberKnihy.reset();
    m_vychozi = doklad();
}

// Writes the document and clears the form for the next one. Mode 1 afterwards reads the earlier
// sums again, mode 2 prints the document. A refusal before or during the write returns with the
// form untouched, so the user can correct it and try again.
void TForm10::zapis(int rezim)
{
    // The button carries the result of the last check, so this stops a call that arrives by
    // another way than the button.
    if (!m_zapsat->isEnabled())
        return;
    // This snapshot serves the questions, the write, the counter-account and the print; it is
    // cleared only after all of them.
    Doklad d = doklad();
    if (m_tridy.rid().jeUzavreno(d.hlavicka.mesic)) {
        ui::warning(hlaskaUzavrenoZapis());
        m_obdobi->setFocus();
        return;
    }
    // The question counts only while the VAT panel is shown; declining it ends the write before
    // anything is stored.
    if (const QString otazka = odpocet_chybi(d.panel, m_k.sazby);
        !m_dph->isHidden() && !otazka.isEmpty() && !framework::dotaz(otazka))
        return;
    std::optional<ZapisKnihy> novy;
    if (!zapisDoKnihy(d, novy))
        return;
    db::Database ucet(m_k.ucetFolder);
    ZapisDokladu z(ucet, m_k.ucetFolder, m_k.sazby);
    if (m_poRadku)
        z.setPoRadku(m_poRadku);
    // Journal first; the book row or the picked row's mark follows the commit.
    const io::Result<VysledekZapisu> r = zapis_doklad_a_knihu(z, d, {faktury(), novy, m_vyberKnihy}, m_predKnihou);
    if (!r) {
        ui::warning(r.error());
        if (r.error() == hlaskaUzavrenoZapis())
            m_obdobi->setFocus();
        return;
    }
    // The picked book row and its bank details belong to the document just written and must not be
    // applied to the next.
    m_vyberKnihy.reset();
    m_knihaBankUcet.clear();
    m_knihaKodBanky = 0;
    // The journal is already committed here, so trouble with the book is only reported and the
    // form is cleared as after a full success.
    if (!r->chybaKnihy.isEmpty())
        ui::warning(r->chybaKnihy);
    if (!fakturou())
        uloz_protiucet_pro_uctovani_uhrad(d.radky, m_proti);
    if (rezim == 2) // the document is written whatever becomes of its print
        framework::guarded([&] {
            tiskni_doklad(this, {m_k.ucetFolder, m_k.rok, m_k.hlavicka, m_k.sazby}, d.hlavicka.doklad,
                          z.zapsanaPocitadla());
        });
    vycisti_displej(d, 1);
    nastav(d);
    // Each document is placed in the control statement anew: a received invoice's section must
    // not pass to the next document.
    m_sekce->setCurrentIndex(0);
    // m_davka is not looked up again, so the following documents stay in the same batch.
    m_vychozi = doklad();
    m_prohlizet->setEnabled(true);
    povolZapis(false);
    m_datumyZadany = false;
    if (fakturou()) {
        m_rozpis->jdiNa(1, 1);
        m_cisloFa->setFocus();
    } else {
        m_saldo->hide();
        panelDph(false);
        m_grid->jdiNa(1, 1);
        m_grid->setFocus();
    }
    // The rows just written now belong to the earlier sums, should the same number be on screen.
    if (rezim == 1)
        Spocitej_minule_hodnoty();
}

// Handles selection on click, the lookup when the document number is left, Enter as a step to the
// next field, and the filter for typed characters. Returning true keeps the event from the field.
bool TForm10::eventFilter(QObject *o, QEvent *e)
{
    // A click on the document number and the entry into the partner number take the whole text.
    if (e->type() == QEvent::MouseButtonRelease && o == m_doklad)
        m_doklad->selectAll();
    else if (e->type() == QEvent::FocusIn && o == m_partner) // after the click that may have brought it
        QTimer::singleShot(0, m_partner, &QLineEdit::selectAll);
    // A click into a VAT amount that holds nothing yet takes it whole, as a grid cell does: the
    // digits typed are the amount, not put before its "0,00".
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton
        && (std::find(m_dan.begin(), m_dan.end(), o) != m_dan.end()
            || std::find(m_zaklad.begin(), m_zaklad.end(), o) != m_zaklad.end())) {
        auto *pole = static_cast<QLineEdit *>(o);
        if (!jsou_koruny(pole->text())) {
            pole->setFocus(Qt::MouseFocusReason);
            pole->selectAll();
            // The press is swallowed, otherwise the field would place its cursor and drop the
            // selection just made.
            return true;
        }
    }
    if (e->type() == QEvent::FocusOut && o == m_doklad) {
        framework::guarded([&] {
            const qint64 cislo = framework::na_cele_cislo(m_doklad->text());
            db::Database ucet(m_k.ucetFolder);
            // A number already in the journal is only announced and may still be used; an unposted
            // or empty one goes on to the VAT prefill.
            const QString datum = je_udaj(m_doklad->text()) ? datum_zuctovani_dokladu(ucet, cislo) : QString();
            if (!datum.isEmpty())
                ui::information(QStringLiteral("Číslo dokladu ") + m_doklad->text()
                                + QStringLiteral(" bylo již zúčtováno dne ") + datum + u'.');
            else
                dosadDoklad();
        });
        // False lets the field process its own loss of focus.
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    auto *k = static_cast<QKeyEvent *>(e);
    auto *edit = qobject_cast<QLineEdit *>(o);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        QWidget *dalsi = nullptr;
        if (o == m_doklad) {
            if (fakturou()) {
                dalsi = m_castka;
            } else {
                m_grid->jdiNa(1, 1);
                dalsi = m_grid;
            }
        } else if (o == m_datum) {
            dalsi = m_grid;
        } else if (o == m_partner) {
            dalsi = m_adresa[0];
        } else if (o == m_adresa[0] || o == m_adresa[1] || o == m_adresa[2]) {
            // The position found plus one: the second line has index 1 and leads to index 2. The
            // last line has its own branch, so the index stays within the four.
            dalsi = m_adresa[std::find(m_adresa.begin(), m_adresa.end(), o) - m_adresa.begin() + 1];
        } else if (o == m_adresa[3]) {
            dalsi = m_psc;
        } else if (o == m_psc) {
            // The postcode leads to the amount of an invoice; a general document has none in its
            // header and returns to the partner number.
            dalsi = fakturou() ? static_cast<QWidget *>(m_castka) : m_partner;
        } else if (o == m_castka) {
            dalsi = m_partnerUcet[0];
        } else if (o == m_partnerUcet[0] || o == m_partnerUcet[1]) {
            dalsi = o == m_partnerUcet[0] ? m_partnerUcet[1] : m_partnerUcet[2];
        } else if (o == m_partnerUcet[2]) {
            dalsi = m_faDan[0];
        } else if (o == m_cisloFa) {
            dalsi = m_castka;
        } else if (o == m_faDan[0]) {
            dalsi = m_faDan[1];
        } else if (o == m_faDan[1]) {
            m_rozpis->jdiNa(1, 1);
            dalsi = m_faDan[2];
        } else if (o == m_faDan[2]) {
            m_rozpis->jdiNa(1, 1);
            dalsi = m_rozpis;
        } else if (o == m_dokladDph) {
            dalsi = m_kod[0];
        }
        if (dalsi) {
            dalsi->setFocus();
            // Consumed, so Enter moves on without also pressing the dialog's default button.
            return true;
        }
        return false;
    }
    // Only a single printable character is filtered. Backspace, arrows and control combinations
    // yield no such text and pass through.
    if (!edit || k->text().size() != 1 || !k->text()[0].isPrint())
        return QDialog::eventFilter(o, e);
    Filtr f;
    if (o == m_doklad)
        f = {Filtr::Cele, 9, 0, 0, "Doklad"};
    else if (o == m_partner)
        f = {Filtr::Cele, 6, 0, 0, "Partner"};
    else if (o == m_castka || o == m_faDan[0] || o == m_faDan[1] || o == m_faDan[2])
        f = filtrSloupce(KtereMrizka::Vseobecna, sl::Castka);
    else if (o == m_partnerUcet[0] || o == m_partnerUcet[1])
        f = {Filtr::Cele, 4, 0};
    else if (o == m_partnerUcet[2])
        f = {Filtr::Cele, 3, 0};
    else if (o == m_cisloFa)
        f = {Filtr::Cele, 13, 0, 0, "Číslo faktury", true};
    else
        return QDialog::eventFilter(o, e);
    // The text as it stands once the selection is removed, with pos as the place of the new
    // character. With "23" selected in "1234" this gives "14" and position 1, so typing 9 is
    // judged as "194". Without a selection selectionStart is -1 and the cursor is used.
    const QString novy = edit->text().left(edit->selectionStart() >= 0 ? edit->selectionStart() : edit->cursorPosition())
                         + edit->text().mid(edit->selectionStart() >= 0 ? edit->selectionEnd() : edit->cursorPosition());
    const int pos = edit->selectionStart() >= 0 ? edit->selectionStart() : edit->cursorPosition();
    QChar c = k->text()[0];
    if (f.druh == Filtr::Desetinne && c == u'.')
        c = u',';
    // A refused character is swallowed, with a message if the filter has one and a beep otherwise.
    // An accepted one goes on to the field, which inserts it itself.
    if (!filtr_prijme(f, novy, pos, c)) {
        if (const QString h = hlaska_filtru(f, novy, pos, c); !h.isEmpty())
            ui::warning(h);
        else
            QApplication::beep();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace ledger
