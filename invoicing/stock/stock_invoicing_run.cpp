// The run of "Skladová fakturace": checks, selection, preview, and only after a confirmed
// preview the postings, the numbering start and the numbers in the inventory.
#include "invoicing/stock/stock_invoicing_form.h"

#include "framework/preview/preview_window.h"
#include "framework/ui/messages.h"
#include "inventory/data/control_record.h"
#include "invoicing/books/invoice_entry.h"
#include "invoicing/data/invoicing_registers.h"
#include "invoicing/invoice/invoice_archive.h"
#include "invoicing/posting/posting_print.h"
#include "invoicing/stock/stock_invoice_print.h"
#include "invoicing/stock/stock_writeback.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"
#include "platform/io/paths.h"
#include "platform/report/report.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <memory>

namespace invoicing {

namespace {

// An empty folder name or a file that does not exist gives a null QImage, so a firm without logos
// still gets its invoices and the run raises no error for it.
QImage logo(const QString &dirLoga, const QString &soubor)
{
    if (dirLoga.isEmpty())
        return {};
    const QString cesta = io::resolvePath(io::joinPath(dirLoga, soubor));
    return QFileInfo::exists(cesta) ? QImage(cesta) : QImage();
}

// A customer with no address record gets an empty AdresaOdberatele, so its invoice is still
// calculated. The fourth address line is the postcode, a space and Radek4, e.g. "110 00" and
// "Praha" give "110 00 Praha".
AdresaOdberatele radky_adresy(const std::optional<ledger::Adresa> &a)
{
    if (!a)
        return {};
    return {{a->Radek1, a->Radek2, a->Radek3, a->Psc + QLatin1Char(' ') + a->Radek4}, a->Ico, a->Dic};
}

} // namespace

// Control goes through checks and the catch-up of older numbers, then the copy and calculation
// over the work table, then preview and writes. Any return up to the preview's confirmation leaves
// this run's postings and numbering start unwritten. After it the order is fixed: ulozStart,
// zapis_beh, dohraj_cisla_faktur, and last the posting print.
void TForm15::hlavni_blok()
{
    if (!m_stav || !m_stav->maFirmu())
        return;
    m_stop = false;
    if (const auto chyba = Test_zadaneho_bankovniho_uctu(Edit13->text(), Edit14->text(), Edit15->text(), Edit16->text())) {
        ui::error(chyba->zprava);
        // ChybaZadani carries the objectName of the field, so the names given to the edits must
        // match the strings in Test_zadaneho_bankovniho_uctu; with no match the message still
        // appears but the focus stays put.
        if (auto *p = findChild<QLineEdit *>(chyba->pole))
            p->setFocus();
        return;
    }
    // The posting rows are checked only when posting is ticked, so a run without posting can start
    // with incomplete accounts.
    if (scUctovat->isChecked()) {
        const QStringList radky = test_zadanych_uctu_pred_spustenim(Edit35->text(), ucty());
        if (!radky.isEmpty()) {
            ui::error(zprava_nelze_spustit(radky));
            Edit35->setFocus();
            return;
        }
    }
    QStringList zakaznici;
    for (QLineEdit *e : edOdberatele)
        zakaznici << e->text();
    const io::Result<inventory::RidZas> ridZas = inventory::cti_ridici_soubor_pro_zasoby(m_stav->dir_zasoby);
    if (!ridZas) {
        ui::error(ridZas.error());
        return;
    }
    // A run broken after its postings first gets its numbers, so its issues are not billed again.
    const io::Result<Dohrani> dohrani = dohraj_cisla_faktur(m_stav->dir_faktury, m_stav->dir_zasoby);
    if (!dohrani) {
        ui::error(dohrani.error());
        return;
    }
    if (dohrani.value().zapsano > 0)
        ui::information(QStringLiteral("Čísla faktur předchozí skladové fakturace byla dopsána do skladové evidence."));
    const VyberPohybu vyber{nastaveni().mesic, nastav_meze(zakaznici), ridZas.value().fakturace};

    prubeh(true);
    ListBox1->clear();
    // The destructor calls prubeh(false) on every way out from here, errors and a stop included. A
    // new early return therefore needs no clean-up of its own.
    struct Konec {
        TForm15 *f;
        ~Konec() { f->prubeh(false); }
    } konec{this};

    db::Database faktury(m_stav->dir_faktury);
    db::Database zasoby(m_stav->dir_zasoby);
    // The work table is declared after both databases, so it is destroyed before the connection it
    // lives in. Later steps reach it through tabulka.name(), not through the prefix "Fs".
    db::WorkTable tabulka(faktury, QStringLiteral("Fs"), poleSkladoveFakturace(), indexySkladoveFakturace());
    // The callback gets every movement read, not just the chosen ones, so the bar follows the
    // whole of Pohyby. processEvents runs before m_stop is read, so a stop requested during the
    // copy takes effect at the current movement.
    const auto zapsano = zapis_pohyby_k_fakturaci(zasoby, faktury, tabulka.name(), vyber, [this](int cislo, int pocet) {
        if (cislo == 1)
            ProgressBar1->setMaximum(std::max(1, pocet));
        if (cislo % 25 == 0)
            ProgressBar1->setValue(cislo);
        QApplication::processEvents();
        return !m_stop;
    });
    if (!zapsano) {
        ui::error(zapsano.error());
        return;
    }
    // An empty optional means the user stopped the copy, which ends without a message; a zero
    // below means the copy finished and found nothing to bill.
    if (!zapsano.value())
        return;
    if (*zapsano.value() == 0) {
        ui::information(QStringLiteral("V souboru skladové evidence není žádná položka k fakturaci."));
        return;
    }
    const NastaveniBehu n = nastaveni();
    const std::vector<RadekSkladoveFaktury> radky = nacti_pracovni_tabulku(faktury, tabulka.name());
    if (const QString chyba = nepodporovane_sazby(radky, n.sazba1, n.sazba2); !chyba.isEmpty()) {
        ui::error(chyba);
        return;
    }

    ZahlaviSkladoveFaktury z;
    BehFakturace beh;
    {
        // The lambda holds a reference to ucet, so the addresses must be looked up inside this
        // block; the database is closed before the preview waits for the user.
        db::Database ucet(m_stav->dir_ucet);
        z.vlastni = vlastni_adresa(ucet, m_stav->firma.udaje);
        beh = spocitej_faktury(radky, n, [&ucet](int cislo) { return radky_adresy(hledej_adresu(ucet, cislo)); });
    }
    // The table of delivery places may be absent. Where a customer and place occur twice, the row
    // with the lowest Pocitadlo wins, because later ones are skipped.
    if (faktury.tableExists(QStringLiteral("Odb_mist")))
        for (const OdberneMisto &m : odberneMista().select(faktury, QStringLiteral("SELECT * FROM Odb_mist ORDER BY Pocitadlo")))
            if (!z.mista.contains({m.Odberatel, m.Odb_misto}))
                z.mista.insert({m.Odberatel, m.Odb_misto}, m.Slovy);
    z.banka_slovy = Edit16->text();
    z.ucet = Edit15->text();
    z.kod_banky = Edit14->text();
    z.iban = Vytvor_IBAN(Edit13->text(), Edit14->text(), Edit15->text());
    z.ks = Edit17->text();
    z.plneni = n.plneni;
    z.vystaveno = n.vystaveno;
    z.splatno = n.splatno;
    z.evidence = m_stav->rid_ucet.evidence;
    z.sazba1 = n.sazba1;
    z.sazba2 = n.sazba2;
    for (size_t i = 0; i < 5; ++i)
        z.texty_paty[i] = edPata[i]->text();
    z.logo_sir = logo(m_stav->dir_loga, QStringLiteral("logo_sir.bmp"));
    z.logo_vys = logo(m_stav->dir_loga, QStringLiteral("logo_vys.bmp"));
    // Both parts are padded with zeros to a fixed width: customer 42 with invoice 240017 becomes
    // "00042" followed by "000000240017", 17 characters that can be split by position.
    for (const SkladovaFaktura &f : beh.faktury)
        ListBox1->addItem(QStringLiteral("%1").arg(f.odberatel, 5, 10, QLatin1Char('0'))
                          + f.cislo.rightJustified(12, QLatin1Char('0')));

    framework::TFUsrPrev *nahled = framework::FUsrPrev();
    if (!nahled) {
        ui::error(QStringLiteral("Náhled tisku není k dispozici."));
        return;
    }
    const std::unique_ptr<report::Report> tisk = faktura_skladova(beh, z);
    if (scArchivovat->isChecked()) {
        const QString archiv = io::resolvePath(io::joinPath(m_stav->dir_faktury, QStringLiteral("Archiv")));
        QDir().mkpath(archiv);
        const QString moment = moment_behu(io::Clock::now());
        nahled->setArchiv(true, io::joinPath(archiv, moment + QStringLiteral(".qrp")),
                          QStringLiteral("Fakturace ") + moment + QStringLiteral(" již v archivu existuje. Přepsat?"));
    } else {
        nahled->setArchiv(false, {}, {});
    }
    nahled->showStorno(true);
    // The flag is preset before the wait and read straight after it, ahead of the resets that set
    // it to true again.
    nahled->setTiskPotvrzen(true);
    nahled->ukazAPockej(*tisk);
    const bool potvrzen = nahled->tiskPotvrzen();
    // The preview window is not owned here, so the archive and cancel settings are put back
    // whether or not the user confirmed.
    nahled->setArchiv(false, {}, {});
    nahled->showStorno(false);
    nahled->setTiskPotvrzen(true);
    if (!potvrzen)
        return; // nothing was written: the numbering start stays

    // The numbering start moves on before the postings are committed: a run broken between the
    // two leaves a gap in the numbers, never one number on two invoices.
    const QString cislovatOd = Edit34->text();
    // The number goes into Edit34 first because ridici_udaje() reads the form; field, state and
    // control file then all carry the same start.
    const auto ulozStart = [this](const QString &cislo) {
        Edit34->setText(cislo);
        vratime_ridici_udaje_z_form15(m_stav->rid_fa_s, ridici_udaje());
        return zapis_ridici_soubor_pro_skladove_faktury(m_stav->dir_faktury, m_stav->rid_fa_s);
    };
    // If the run used 101 to 103, 104 is stored here before any posting. Should the save fail, the
    // old start is put back and the first error is the one shown.
    if (const io::Status s = ulozStart(beh.dalsi_cislo); !s) {
        (void)ulozStart(cislovatOd);
        ui::error(s.error());
        return;
    }
    const io::Result<ZapsanyBeh> zapis = zapis_beh(m_stav->dir_faktury, beh);
    // A failed zapis_beh has committed nothing, so the numbers were not used and the old start can
    // return.
    if (!zapis) {
        (void)ulozStart(cislovatOd);
        ui::error(zapis.error());
        return;
    }
    for (int i = 0; i < zapis.value().bez_cisla.size(); ++i)
        ui::error(QStringLiteral("Faktura nenalezena"));
    // A failure here is only reported: the numbers stay in the list of zapis_beh, and the next run
    // writes them before it selects anything.
    if (const io::Result<Dohrani> d = dohraj_cisla_faktur(m_stav->dir_faktury, m_stav->dir_zasoby); !d)
        ui::error(d.error());
    if (scUctovat->isChecked()) {
        const auto doklad = ucetni_doklad_faktur(faktury, m_stav->firma, QStringLiteral("ZÚČTOVÁNÍ SKLADOVÝCH FAKTUR"),
                                                 QStringLiteral("Zúčtováno  v  měsíci  %1/%2").arg(n.mesic).arg(n.rok),
                                                 zapis.value().puvodni_delka);
        doklad->preview();
    }
}

} // namespace invoicing
