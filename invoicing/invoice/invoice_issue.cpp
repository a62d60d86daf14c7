// The issue run of "Faktura vydaná" ("Náhled"), the text copy in the archive and its read-back.
#include "invoicing/invoice/invoice_form.h"

#include "framework/preview/preview_window.h"
#include "framework/ui/messages.h"
#include "invoicing/books/invoice_entry.h"
#include "invoicing/invoice/invoice_grid.h"
#include "invoicing/invoice/invoice_print.h"
#include "invoicing/invoice/posting_step.h"
#include "invoicing/posting/stock_issue.h"
#include "platform/db/db.h"
#include "platform/io/paths.h"
#include "platform/ui/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>

namespace invoicing {

namespace {

QString slozka(const QString &dirFaktury, const QString &jmeno)
{
    return io::resolvePath(io::joinPath(dirFaktury, jmeno));
}

} // namespace

// Takes a snapshot of the form as plain data. Print and text copy both work from such a snapshot,
// so it has to be taken before smazat_zadani empties the boxes.
ZadaniFaktury TForm5::zadani() const
{
    ZadaniFaktury z;
    z.druh = druh();
    z.inverzni = cbInverzni->isChecked();
    z.cislo = Edit1->text();
    z.odberatel = Edit6->text();
    z.adresa = {Edit7->text(), Edit8->text(), Edit9->text()};
    z.obec = Edit10->text();
    z.psc = Edit11->text();
    z.ico = Edit12->text();
    z.dic = Edit13->text();
    z.datum_plneni = scDatumPlneni->date();
    z.vystaveno = DateTimePicker2->date();
    z.splatno = DateTimePicker3->date();
    z.kod_statu = Edit30->text();
    z.kod_banky = Edit2->text();
    z.cislo_uctu = Edit3->text();
    z.banka_slovy = Edit4->text();
    z.ks = Edit5->text();
    z.mena = Edit23->text();
    z.zpusob_uhrady = scZpusobUhrady->currentIndex() >= 0 ? scZpusobUhrady->currentText() : QString();
    z.prijemce_zbozi = {Edit14->text(), Edit15->text(), Edit16->text(), Edit17->text()};
    z.splatnost_dni = Edit27->text();
    for (size_t i = 0; i < edPata.size(); ++i)
        z.texty_paty[i] = edPata[i]->text();
    z.zalohy = zalohy();
    z.polozky = polozky();
    return z;
}

void TForm5::nastavZadani(const ZadaniFaktury &z)
{
    // The kind is forced into the list before it becomes an index: 0 counts as kind 1 and gives
    // index 0, and a number beyond the list gives the last kind.
    scTypFaktury->setCurrentIndex(std::clamp(z.druh, 1, scTypFaktury->count()) - 1);
    cbInverzni->setChecked(z.inverzni);
    Edit1->setText(z.cislo);
    Edit6->setText(z.odberatel);
    Edit7->setText(z.adresa[0]);
    Edit8->setText(z.adresa[1]);
    Edit9->setText(z.adresa[2]);
    Edit10->setText(z.obec);
    Edit11->setText(z.psc);
    Edit12->setText(z.ico);
    Edit13->setText(z.dic);
    // A date that is missing or unreadable arrives as invalid; the box then keeps the date it
    // already shows.
    for (const auto &[edit, datum] : {std::pair{scDatumPlneni, z.datum_plneni}, std::pair{DateTimePicker2, z.vystaveno},
                                      std::pair{DateTimePicker3, z.splatno}})
        if (datum.isValid())
            edit->setDate(datum);
    Edit30->setText(z.kod_statu);
    Edit2->setText(z.kod_banky);
    Edit3->setText(z.cislo_uctu);
    Edit4->setText(z.banka_slovy);
    Edit5->setText(z.ks);
    Edit23->setText(z.mena);
    // findText returns -1 for a text that is not in the list, which leaves the way of payment
    // unchosen, the same state zadani saves as an empty text.
    scZpusobUhrady->setCurrentIndex(scZpusobUhrady->findText(z.zpusob_uhrady));
    for (size_t i = 0; i < 4; ++i)
        std::array<QLineEdit *, 4>{Edit14, Edit15, Edit16, Edit17}[i]->setText(z.prijemce_zbozi[i]);
    Edit27->setText(z.splatnost_dni);
    for (size_t i = 0; i < edPata.size(); ++i)
        edPata[i]->setText(z.texty_paty[i]);
    nastavZalohy(z.zalohy);
    nastavPolozky(z.polozky);
}

void TForm5::zvysime_cislo_faktury()
{
    // The namespace is needed because the method hides the free function of the same name. The
    // second argument counts the number structures from 1.
    Edit1->setText(invoicing::zvysime_cislo_faktury(Edit1->text(), ComboBox5->currentIndex() + 1));
}

void TForm5::zapis_fakturu_do_textoveho_souboru()
{
    const QString archiv = slozka(m_stav->dir_faktury, QStringLiteral("Archiv_d"));
    const QString soubor = io::resolvePath(io::joinPath(archiv, jmeno_v_archivu(Edit1->text()) + QStringLiteral(".txt")));
    // Answering no keeps the existing copy and is not an error; the issue run simply goes on.
    if (QFile::exists(soubor) && !framework::dotaz(dotaz_datoveho_archivu(Edit1->text())))
        return;
    QDir().mkpath(archiv);
    // QSaveFile writes aside and puts the file in place at commit, so a failed write leaves an
    // earlier copy of the invoice untouched.
    QSaveFile f(soubor);
    if (!f.open(QIODevice::WriteOnly) || f.write(invoicing::zapis_fakturu_do_textoveho_souboru(zadani())) < 0
        || !f.commit())
        ui::error(QStringLiteral("Soubor s fakturou nelze zapsat do datového archivu."));
}

// Runs the issue in a fixed order: check, preview, posting with stock issue, text copy, clearing,
// next number. Nothing typed is cleared until the steps that can refuse have passed, so after a
// refusal the user finds the invoice as it was and can repeat it.
void TForm5::Button7Click()
{
    udelej_kontrolu_udaju();
    // The result of the check is read from the button itself: a disabled Button7 means the invoice
    // may not be issued.
    if (!Button7->isEnabled() || !m_stav)
        return;
    framework::TFUsrPrev *nahled = framework::FUsrPrev();
    if (!nahled) {
        ui::error(QStringLiteral("Náhled tisku není k dispozici."));
        return;
    }
    const bool inverzni = cbInverzni->isChecked();
    if (inverzni)
        ui::information(QStringLiteral("POZOR: tisknete inverzní fakturu !!!"));
    // Keeps a second run from starting while the preview is waiting. A refusal enables the button
    // again; after success the closing check has the say.
    Button7->setEnabled(false);

    TiskovaFaktura t;
    t.z = zadani();
    t.prijeti_platby = ComboBox2->currentIndex() == 1;
    t.rezim = rezim();
    // A combo box without a choice has index -1; max turns that into 0, the first way of rounding.
    t.zaokrouhleni = Zaokrouhleni(std::max(0, ComboBox17->currentIndex()));
    t.sazby = sazby();
    t.evidence = m_stav->rid_ucet.evidence;
    t.zkraceny_nazev = lbZkracenyNazev->text();
    bool potvrzen = false, archivovat = false;
    PuvodniArchiv puvodni;
    {
        // The databases and the report live in this block only. The report must outlast
        // ukazAPockej, and they are destroyed before the posting and the stock issue begin.
        db::Database ucet(m_stav->dir_ucet);
        t.vlastni = invoicing::vlastni_adresa(ucet, m_stav->firma.udaje);
        db::Database faktury(m_stav->dir_faktury);
        TiskFaktury tisk(faktury, t);
        archivovat = ComboBox4->currentIndex() == 0;
        if (archivovat) {
            const QString archiv = slozka(m_stav->dir_faktury, QStringLiteral("Archiv"));
            QDir().mkpath(archiv);
            // The preview saves the pages without the last four characters of the name it is given.
            puvodni = zapamatuj_archiv(io::resolvePath(io::joinPath(archiv, jmeno_v_archivu(Edit1->text()))));
            // The ending .qrp is exactly the four characters the preview drops, so the pages land
            // under the name that puvodni has remembered.
            nahled->setArchiv(true, io::joinPath(archiv, jmeno_v_archivu(Edit1->text()) + QStringLiteral(".qrp")),
                              dotaz_archivu(Edit1->text()));
        } else {
            nahled->setArchiv(false, {}, {});
        }
        nahled->showStorno(true);
        // The answer is preset to true and read back after the showing, so potvrzen turns false
        // only if the preview changed it meanwhile. The settings are put back below because the
        // window is not owned by this run.
        nahled->setTiskPotvrzen(true);
        nahled->ukazAPockej(tisk.report());
        potvrzen = nahled->tiskPotvrzen();
        nahled->setArchiv(false, {}, {});
        nahled->showStorno(false);
        nahled->setTiskPotvrzen(true);
    }
    // The order of the conditions matters: without a confirmed preview nothing is posted, and the
    // posting step runs only when ComboBox3 says "účtovat".
    if (!potvrzen || (ComboBox3->currentIndex() == 0 && !zauctuj_a_vydej_ze_skladu(inverzni))) {
        // Not issued, so not archived: the pages the preview saved give way to what was there.
        if (potvrzen && archivovat)
            if (const io::Status s = vrat_archiv(puvodni); !s)
                ui::error(s.error());
        Button7->setEnabled(true);
        return;
    }
    // Must come before smazat_zadani, because the text copy is built from what the boxes hold.
    if (archivovat)
        zapis_fakturu_do_textoveho_souboru();
    smazat_zadani();
    // Reads the number just issued from Edit1, so it relies on smazat_zadani leaving that box
    // alone.
    zvysime_cislo_faktury();
    // The raised number reaches the control file now, not only when the program ends.
    vratime_ridici_udaje_z_form5(m_stav->rid_fa_z, ridici_udaje());
    // A failed write is reported and the run goes on: the raised number is already in m_stav and
    // in the box.
    if (const io::Status s = zapis_ridici_soubor_pro_faktury_za_zbozi(m_stav->dir_faktury, m_stav->rid_fa_z); !s)
        ui::error(s.error());
    udelej_kontrolu_udaju();
    PageControl1->setCurrentIndex(0);
    grPolozky->jdiNa(1, 1);
    Edit6->setFocus();
}

bool TForm5::zauctuj_a_vydej_ze_skladu(bool inverzni)
{
    std::optional<int> mesic;
    const QString cislo = Edit1->text();
    // The posting, the stock issue and the raised number are one unit: a refused issue takes the
    // posting back, so issuing the invoice again posts it once.
    std::vector<qint64> zauctovano;
    // An inverse invoice skips the posting but not the stock issue. Its mesic stays empty and
    // zauctovano too, so a later refusal has nothing to take back.
    if (!inverzni) {
        KrokUctovani k;
        FakturaKUctovani &f = k.faktura;
        f.cislo = Edit1->text();
        f.odberatel = Edit7->text();
        f.rekapitulace = m_rekapitulace;
        f.zalohy = zalohy();
        f.zalohy_celkem = invoicing::zalohy_celkem(f.zalohy);
        const KUhrade u = spocitej_k_uhrade(m_rekapitulace.celkem(), f.zalohy_celkem,
                                            Zaokrouhleni(std::max(0, ComboBox17->currentIndex())));
        f.k_uhrade = u.k_uhrade;
        f.zaokrouhlovaci_rozdil = u.zaokrouhlovaci_rozdil;
        f.polozky = polozky();
        f.rezim = rezim();
        f.polozkove = ComboBox10->currentIndex() == 1;
        f.prvni_datum = scDatumPlneni->date();
        FakturaProZapis &z = k.zapis;
        z.dic = Edit13->text();
        z.datum_plneni = scDatumPlneni->date();
        z.vystaveno = DateTimePicker2->date();
        z.splatno = DateTimePicker3->date();
        z.odberatel = Edit6->text();
        // The fourth element here is the town, while the adresa of zadani has three lines and
        // keeps the town in a field of its own.
        z.adresa = {Edit7->text(), Edit8->text(), Edit9->text(), Edit10->text()};
        z.rok = m_stav->firma.rok;
        k.zalohova = druh() == int(DruhFaktury::ZalohovaFaktura);
        // The callback gathers the counters of the records written, which odvolej_zapis needs to
        // remove them. It holds zauctovano by reference, so the vector has to outlive k.
        k.zapsano = [&zauctovano](const VysledekZapisu &v) {
            zauctovano.insert(zauctovano.end(), v.pocitadla.begin(), v.pocitadla.end());
        };
        mesic = otevriUctovaniFaktury(this, *m_stav, k);
        if (!mesic) {
            // The posting's Storno: the invoice stays in the entry, not issued and its stock not
            // lowered, so that issuing it again posts it; an issued invoice could not be posted.
            ui::information(QStringLiteral("Faktura č. ") + cislo
                            + QStringLiteral(" nebyla zaúčtována, a proto ani vystavena. Po doplnění ji vystavte "
                                             "znovu tlačítkem „Náhled“."));
            return false;
        }
    }
    // Ends the run after a refused stock issue. It first takes back a posting made above, then
    // shows one message with the cause and what became of the posting. It returns false so that
    // callers can write "return odmitni(...)".
    const auto odmitni = [&](const QString &chyba) {
        QString zprava = chyba;
        if (!zauctovano.empty()) {
            if (const io::Status s = odvolej_zapis(m_stav->dir_faktury, zauctovano); s)
                zprava += QStringLiteral("\n\nZaúčtování faktury č. ") + cislo
                          + QStringLiteral(" bylo vráceno, faktura vystavena nebyla. Po opravě ji vystavte znovu "
                                           "tlačítkem „Náhled“.");
            else
                zprava += QStringLiteral("\n\nZaúčtování faktury č. ") + cislo
                          + QStringLiteral(" se nepodařilo vrátit (") + s.error()
                          + QStringLiteral("), před novým vystavením ho smažte v zaúčtování faktur.");
        }
        ui::error(zprava);
        return false;
    };
    std::vector<RadekVydeje> radky;
    for (int r = 1; r <= kRadkuPolozek; ++r) {
        const QString indikace = grPolozky->bunka(r, 10);
        // A blank stock indication marks a line without a stock card: it is invoiced but not
        // issued. The row number travels along, counted from 1 as on the screen.
        if (!indikace.trimmed().isEmpty())
            radky.push_back({r, indikace, text_na_real(grPolozky->bunka(r, 3)), grPolozky->bunka(r, 4),
                             grPolozky->bunka(r, 7)});
    }
    // An invoice without stock lines succeeds here, before the stock database is opened.
    if (radky.empty())
        return true;
    // The month confirmed in the posting dialog goes in; for an inverse invoice there was no
    // dialog and 0 is passed, leaving the date of supply and the year to go by.
    const io::Result<int> obdobi = obdobi_vydeje(mesic.value_or(0), scDatumPlneni->date(), m_stav->firma.rok);
    if (!obdobi)
        return odmitni(obdobi.error());
    FakturaProVydej f;
    f.datum = scDatumPlneni->date();
    f.odberatel = Edit6->text();
    f.adresa = {Edit7->text(), Edit8->text(), Edit9->text(), Edit10->text()};
    f.cislo = cislo;
    f.obdobi = *obdobi;
    db::Database zasoby(m_stav->dir_zasoby);
    if (const io::Result<Vydano> v = aktualizuj_data_ve_skladu(zasoby, f, radky); !v)
        return odmitni(v.error());
    return true;
}

// Fills the form from the text copy of an earlier invoice. The file is found and read before
// anything is cleared, so a wrong number costs the user nothing already typed.
void TForm5::Button8Click()
{
    if (!m_stav)
        return;
    const QString archiv = slozka(m_stav->dir_faktury, QStringLiteral("archiv_d"));
    if (!QFileInfo(archiv).isDir()) {
        ui::information(QStringLiteral("Archiv není vytvořen."));
        return;
    }
    const QString cislo = Edit28->text();
    QFile f(io::resolvePath(io::joinPath(archiv, jmeno_v_archivu(cislo) + QStringLiteral(".txt"))));
    if (!f.exists()) {
        ui::information(QStringLiteral("Data pro fakturu č. ") + cislo + QStringLiteral(" nebyla v archivu nalezena."));
        Edit28->setFocus();
        return;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        ui::error(QStringLiteral("Soubor s fakturou č. ") + cislo + QStringLiteral(" nelze přečíst."));
        return;
    }
    const QByteArray obsah = f.readAll();
    smazat_zadani();
    // The snapshot is taken after the clearing and filled by the reader, so a field the file does
    // not set keeps its cleared value, not that of the previous invoice.
    ZadaniFaktury z = zadani();
    const io::Status s = cti_data_z_textoveho_souboru(obsah, z);
    // The status is looked at only later: on a reading error the form still shows what z holds,
    // and the message follows.
    nastavZadani(z);
    grPolozky->jdiNa(1, 1);
    Nastav_zahlavi();
    if (!s)
        ui::error(s.error());
    // Comes last so that the list of errors and the preview button reflect the loaded data.
    udelej_kontrolu_udaju();
}

} // namespace invoicing
