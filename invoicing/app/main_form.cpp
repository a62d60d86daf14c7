/*
 * Builds the invoicing main window and leads its buttons to the windows registered under their
 * action names. Handlers that need it check the inventory files, the journal or the book number
 * first and then call otevriOkno; oknoAkce goes there straight from an action's object name. They
 * share m_stav, which zaloz_soubory fills, hand-over windows receive through Predani and bezFirmy
 * clears; the control records are saved after each such window. The transfer of provisional
 * postings runs on the GUI thread, and the progress panel with m_preruseni connects it to the
 * interrupt button.
 */
#include "invoicing/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/ui/messages.h"
#include "framework/ui/window_registry.h"
#include "invoicing/app/windows.h"
#include "invoicing/data/received_invoice_book.h"
#include "invoicing/posting/journal_transfer.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/company_folders.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <optional>

namespace invoicing {

TForm1::TForm1(const QString &exeDir, QWidget *parent)
    : OknoAgendy({QStringLiteral("fa"), QStringLiteral("Zorvat"), ledger::nacti_firmy}, parent)
{
    QHBoxLayout *horni = horniPanel(QStringLiteral("Panel2"));
    nadpis(horni, QStringLiteral("Faktury"));
    volbaFirmy(horni, QStringLiteral("btZmenitPodnik"));
    QBoxLayout *layout = plocha();

    lbPolozekNaPrevod = new QLabel(centralWidget());
    lbPolozekNaPrevod->setObjectName(QStringLiteral("lbPolozekNaPrevod"));
    lbPocitac = new QLabel(centralWidget());
    lbPocitac->setObjectName(QStringLiteral("lbPocitac"));
    layout->addWidget(lbPolozekNaPrevod);
    layout->addWidget(lbPocitac);

    using T = TForm1;
    // The second string of an entry is the action's name and also the key for finding its window,
    // so it must match the name used at registration and in the akce() and otevriOkno() calls
    // below.
    pridejAkce<T>(skupina(3, QStringLiteral("Různé")),
                  {{"Adresy", "acAdresar", SFirmou},
                   {"Vlastní bankovní účty", "acBankovniUcty", SFirmou},
                   {"Roční převod", "acRocniPrevod", SFirmou}});
    pridejAkce<T>(skupina(4, QStringLiteral("Vydané faktury")),
                  {{"Fakturace", "acFakturace", SFirmou, &T::acFakturaceExecute},
                   {"Fakturace skladová", "acFakturaceSkladova", SFirmou, &T::acFakturaceSkladovaExecute},
                   {"Zrušení skladové fakturace", "acZruseniSkladoveFakturace", SFirmou,
                    &T::acZruseniSkladoveFakturaceExecute},
                   {"Odběrná místa", "acAktivaceOdbernihoMista", SFirmou},
                   {"Archiv faktur", "acArchivFaktur", SFirmou},
                   {"Úroky z prodlení", "acUrokyZProdleni", SFirmou, &T::acUrokyZProdleniExecute},
                   {"Neskladové položky", "acNeskladovePolozky", Vzdy}});
    QBoxLayout *kniha = skupina(5, QStringLiteral("Přijaté faktury - kniha"));
    scCisloKnihy = new QLineEdit(kniha->parentWidget());
    scCisloKnihy->setObjectName(QStringLiteral("scCisloKnihy"));
    scCisloKnihy->setMaximumWidth(40);
    // The filter does not decide whether the number is a valid book; scCisloKnihyChange and
    // otevriKnihu both ask cislo_knihy for that.
    framework::filtrujCelaCisla(scCisloKnihy, 2);
    kniha->addWidget(scCisloKnihy);
    pridejAkce<T>(kniha, {{"Aktualizace", "acFapAktualizace", SFirmou, &T::acFapAktualizaceExecute},
                          {"Bankovní příkazy", "acFapBankovniPrikazy", SFirmou, &T::acFapBankovniPrikazyExecute},
                          {"Tisk", "acFapTisk", SFirmou},
                          {"Servisní chody", "acFapServisniChody", SFirmou, &T::acFapServisniChodyExecute},
                          {"Kontrola na účetnictví", "acFapKontrolaNaUcetnictvi", SFirmou}});

    pnPrubeh = framework::panelOkna(centralWidget(), QStringLiteral("pnPrubeh"));
    auto *prubeh = new QHBoxLayout(pnPrubeh);
    lbPrubeh = new QLabel(pnPrubeh);
    lbPrubeh->setObjectName(QStringLiteral("lbPrubeh"));
    btPrerusit = new QPushButton(QStringLiteral("přerušit"), pnPrubeh);
    btPrerusit->setObjectName(QStringLiteral("btPrerusit"));
    ProgressBar1 = new QProgressBar(pnPrubeh);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    prubeh->addWidget(lbPrubeh, 1);
    prubeh->addWidget(ProgressBar1, 1);
    prubeh->addWidget(btPrerusit);
    // Hidden except during a run; acKonecExecute takes a visible panel as the sign that one is
    // going on.
    pnPrubeh->hide();
    layout->addWidget(pnPrubeh);

    tlacitkoZmenit(pridejAkci<T>(nullptr, {"Změnit", "acZmenitPodnik", Vzdy, &T::acZmenitPodnikExecute}));
    konec(true, QStringLiteral("Konec"), [this] { acKonecExecute(); });
    resize(820, 580);

    connect(btPrerusit, &QPushButton::clicked, this, &TForm1::btPrerusitClick);
    connect(scCisloKnihy, &QLineEdit::textChanged, this, &TForm1::scCisloKnihyChange);

    // Has to come last: it puts "1" into scCisloKnihy, and the textChanged signal then runs
    // scCisloKnihyChange, which looks up actions created above. Called from the constructor, it
    // runs this class's own FormCreate.
    FormCreate(exeDir);
}

TForm1::~TForm1() = default;

// A column of buttons under its title.
QBoxLayout *TForm1::skupina(int cislo, const QString &titulek)
{
    QBoxLayout *sloupecTlacitek = sloupec(cislo);
    QWidget *panel = sloupecTlacitek->parentWidget();
    auto *t = new QLabel(titulek, panel);
    t->setObjectName(panel->objectName() + QStringLiteral("Titulek"));
    sloupecTlacitek->addWidget(t);
    return sloupecTlacitek;
}

void TForm1::FormCreate(const QString &exeDir)
{
    OknoAgendy::FormCreate(exeDir);
    lbPolozekNaPrevod->clear();
    lbPocitac->clear();
    scCisloKnihy->setText(QStringLiteral("1"));
}

void TForm1::FormClose()
{
    // Saved before the question, so the control records are on disk whatever the user answers and
    // however the transfer ends.
    ulozRidiciSoubory();
    // The tests run from left to right: the user is asked only when a company is open and its
    // folder holds a provisional journal.
    if (m_stav.maFirmu() && ledger::maTabulku(m_stav.dir_faktury, ledger::tabulkaUctovano())
        && framework::dotaz(QStringLiteral("Zúčtované položky převést do účetnictví?")))
        preved_provizorni_polozky_do_ucetnictvi();
}

void TForm1::preved_provizorni_polozky_do_ucetnictvi()
{
    zobrazPrubeh(QStringLiteral("NAHRÁVÁM  DOSUD  ZÚČTOVANÉ  POLOŽKY."), 12);
    btPrerusit->setEnabled(true);
    // Lets the panel be painted before the run takes over the GUI thread.
    QCoreApplication::processEvents();
    PrubehPrevodu prubeh;
    // Lets the run replace the provisional range of 12 with its own maximum.
    prubeh.zacatek = [this](int maximum) { ProgressBar1->setRange(0, maximum); };
    prubeh.krok = [this](int hotovo) {
        posunPrubeh(hotovo);
        QCoreApplication::processEvents();
        // The button is switched off at step 12, but the flag is read after that, so a click that
        // processEvents took in during this very step still counts.
        if (hotovo == 12)
            btPrerusit->setEnabled(false);
        // False asks the run to stop.
        return !m_preruseni;
    };
    // The qualifier is needed: inside this method the plain name finds the member function, which
    // takes no arguments.
    const VysledekPrevodu v = invoicing::preved_provizorni_polozky_do_ucetnictvi(m_stav, prubeh);
    skryjPrubeh();
    // Undoes the switching off at step 12, so the next run starts with a working button.
    btPrerusit->setEnabled(true);
    if (v.zprava.isEmpty())
        return;
    if (v.konec == KonecPrevodu::Prevedeno || v.konec == KonecPrevodu::Uzavreno || v.konec == KonecPrevodu::Pouzivano)
        ui::information(v.zprava);
    else
        ui::error(v.zprava);
}

void TForm1::ulozRidiciSoubory()
{
    if (const io::Status s = uloz_ridici_soubory(m_stav); !s)
        ui::error(s.error());
}

void TForm1::bezFirmy()
{
    // Cleared before zadnaFirma(), because the base window sees the company through firmaOkna(),
    // which returns m_stav.firma. The rates go back to 21, 12 and 0 with it.
    m_stav = {};
    zadnaFirma();
}

bool TForm1::zaloz_soubory(const QString &firma)
{
    const auto dotaz = [](const QString &otazka) { return framework::dotaz(otazka); };
    // The member pointer names the part of the result that belongs in m_stav; the qualified call
    // in the lambda reaches the free function, not this method again.
    const bool otevreno = otevriFirmu(m_stav, &VysledekOtevreni::faktury, [&] {
        return invoicing::zaloz_soubory(firma, dotaz, framework::prubehSCekanim());
    });
    // The text is built from m_stav, so it can be set only once the opened company is in there.
    if (otevreno)
        lbPocitac->setText(popis_pocitace(m_stav.rid_fa_z.kde_je_ucetnictvi, m_stav.dir_ucet, m_stav.dir_ucetnictvi));
    return otevreno;
}

void TForm1::oknoAkce(QAction *action)
{
    otevriOkno(action->objectName());
}

bool TForm1::otevriOkno(const QString &akce, int kniha, RidKni *ridKni)
{
    if (const OtevriOknoFaktur otevri = oknoFaktur(akce)) {
        Predani p{m_stav, kniha, ridKni};
        otevri(this, p);
        // A raised invoice number survives a crash or a change of company.
        ulozRidiciSoubory();
        // True says that a window was registered and called, not what the user did in it.
        return true;
    }
    // Windows registered this way get no Predani, so no control records are saved after them.
    return otevriRegistrovane(akce);
}

void TForm1::acFakturaceExecute()
{
    // Read afresh before each invoicing session, so changes made to the ledger's registers in the
    // meantime are offered.
    m_stav.seznamy = nacti_seznamy(m_stav.dir_ucet);
    if (!otevriOkno(QStringLiteral("acFakturace")))
        return;
    // Worked out again after the window, which had the control record in hand and may have changed
    // where the ledger is.
    lbPocitac->setText(nastav_ucetnictvi(m_stav, m_stav.rid_fa_z.kde_je_ucetnictvi));
    lbPolozekNaPrevod->setText(kolik_polozek_ceka_na_zuctovani(m_stav.dir_faktury));
}

void TForm1::acFakturaceSkladovaExecute()
{
    // Checked at each click, since the inventory files are not part of what opening a company
    // requires.
    const ChybejiciSoubory chybi = testuj_zasoby(m_stav.dir_zasoby);
    if (chybi.konec()) {
        ui::error(chybi.zprava());
        return;
    }
    if (!otevriOkno(QStringLiteral("acFakturaceSkladova")))
        return;
    // Stock invoices take the ledger's place from their own record, so dir_ucetnictvi follows
    // rid_fa_s from here until another action sets it.
    lbPocitac->setText(nastav_ucetnictvi(m_stav, m_stav.rid_fa_s.kde_je_ucetnictvi));
    lbPolozekNaPrevod->setText(kolik_polozek_ceka_na_zuctovani(m_stav.dir_faktury));
}

void TForm1::acZruseniSkladoveFakturaceExecute()
{
    const ChybejiciSoubory chybi = testuj_zasoby(m_stav.dir_zasoby);
    if (chybi.konec()) {
        ui::error(chybi.zprava());
        return;
    }
    otevriOkno(QStringLiteral("acZruseniSkladoveFakturace"));
}

void TForm1::acUrokyZProdleniExecute()
{
    // Stock invoicing may have left dir_ucetnictvi on the place given by rid_fa_s; interest goes
    // by rid_fa_z, so the folder is set again before the journal is looked for.
    nastav_ucetnictvi(m_stav, m_stav.rid_fa_z.kde_je_ucetnictvi);
    const QString chybi = chybi_denik_pro_uroky(m_stav.dir_ucetnictvi);
    if (!chybi.isEmpty()) {
        ui::error(chybi);
        return;
    }
    otevriOkno(QStringLiteral("acUrokyZProdleni"));
}

void TForm1::scCisloKnihyChange()
{
    // Only the two functions that open one particular book depend on the number; bank orders pass
    // book 0.
    const bool platne = cislo_knihy(scCisloKnihy->text()).has_value();
    akce(QStringLiteral("acFapAktualizace"))->setEnabled(platne);
    akce(QStringLiteral("acFapServisniChody"))->setEnabled(platne);
}

void TForm1::otevriKnihu(const QString &akce)
{
    const std::optional<int> n = cislo_knihy(scCisloKnihy->text());
    if (!n)
        return;
    {
        // The block ends this Database object before the window starts its own work on the folder.
        db::Database faktury(m_stav.dir_faktury);
        zaloz_knihu_faktur(faktury, *n);
    }
    otevriOkno(akce, *n);
}

void TForm1::acFapAktualizaceExecute()
{
    otevriKnihu(QStringLiteral("acFapAktualizace"));
}

void TForm1::acFapServisniChodyExecute()
{
    otevriKnihu(QStringLiteral("acFapServisniChody"));
}

void TForm1::acFapBankovniPrikazyExecute()
{
    const QString akce = QStringLiteral("acFapBankovniPrikazy");
    // With no hand-over window the book's control file is neither read nor written.
    if (!oknoFaktur(akce)) {
        otevriRegistrovane(akce);
        return;
    }
    io::Result<RidKni> rid = cti_ridici_soubor_pro_knihu_faktur(m_stav.dir_faktury);
    if (!rid) {
        ui::error(rid.error());
        return;
    }
    // The window works on the record inside the local rid, so it must be finished with the pointer
    // when this call returns; the changed record is written right after.
    otevriOkno(akce, 0, &rid.value());
    const io::Status s = Zapis_ridici_soubor_pro_knihu_faktur(m_stav.dir_faktury, rid.value());
    if (!s)
        ui::error(s.error());
}

void TForm1::acZmenitPodnikExecute()
{
    // What the company left changed (raised invoice numbers above all) is kept before it goes.
    ulozRidiciSoubory();
    // Must precede bezFirmy(), which empties the m_stav.firma.nazev passed here.
    nabidniFirmy(nabidkaFirem(), m_stav.firma.nazev.toUpper());
    bezFirmy();
}

void TForm1::acKonecExecute()
{
    // During a transfer processEvents lets this click in, so closing now would pull the window
    // from under a running loop. The click asks for an interruption instead.
    if (pnPrubeh->isVisible()) {
        btPrerusitClick();
        return;
    }
    close();
}

void TForm1::btPrerusitClick()
{
    // Only a flag: the run goes on until its next krok reads it.
    m_preruseni = true;
}

void TForm1::zobrazPrubeh(const QString &text, int maximum)
{
    // A flag left from an interrupted run would stop the new one at its first step.
    m_preruseni = false;
    lbPrubeh->setText(text);
    ProgressBar1->setRange(0, maximum);
    ProgressBar1->setValue(0);
    pnPrubeh->show();
}

void TForm1::posunPrubeh(int hodnota)
{
    ProgressBar1->setValue(hodnota);
}

void TForm1::skryjPrubeh()
{
    pnPrubeh->hide();
}

} // namespace invoicing
