/*
 * Builds the inventory's main window and keeps the company state, m_stav, that its actions share.
 * zaloz_soubory() fills the state and bezFirmy() empties it; in between, the parameters dialog may
 * replace the inventory's control record and the posting preparation may refresh the ledger's.
 * Handlers bring the state up to date before they open a registered window by its action name.
 */
#include "inventory/app/main_form.h"

#include "framework/ui/messages.h"
#include "framework/ui/window_registry.h"
#include "inventory/app/parameters_form.h"
#include "ledger/journal/company_folders.h"

namespace inventory {

TForm1::TForm1(const QString &exeDir, QWidget *parent)
    : OknoAgendy({QStringLiteral("za"), QStringLiteral("Zorvat"), ledger::nacti_firmy}, parent)
{
    QHBoxLayout *horni = horniPanel(QStringLiteral("Panel2"));
    nadpis(horni, QStringLiteral("Zásoby"));
    volbaFirmy(horni, QStringLiteral("btZmenitFirmu"));

    using T = TForm1;
    sloupceAkci<T>(3, {
        {nullptr,
         {{"Nastavení parametrů", "acNastaveni", SFirmou, &T::acNastaveniExecute},
          {"Materiálové skupiny", "acMaterialoveSkupiny", SFirmou},
          {"Druhy pohybů", "acDruhyPohybu", SFirmou}}},
        {nullptr,
         {{"Tisk ceníku", "acTiskCeniku", SFirmou},
          {"Tisk pohybů", "acTiskPohybu", SFirmou},
          {"Inventurní soupis", "acInventurniSoupis", SFirmou}}},
        {nullptr,
         {{"Ceník a skladové karty", "acProhlizeniCeniku", SFirmou},
          {"Tisk skladových dokladů", "acTiskDokladu", SFirmou},
          {"Prohlížení pohybů", "acProhlizeniPohybu", SFirmou},
          {"Zadávání měsíčních pohybů", "acCenikPohyby", SFirmou, &T::acCenikPohybyExecute},
          {"Účetní předpis", "acUcetniPredpis", SFirmou},
          {"Zúčtování zásob", "acZuctovaniZasob", SFirmou, &T::acZuctovaniZasobExecute}}},
        {nullptr,
         {{"Dohrání souborů", "acDohraniSouboru", SFirmou},
          {"Roční převod", "acRocniPrevod", SFirmou},
          {"Kontrola stavu zásob", "acKontrolaStavuZasob", SFirmou}}},
    });
    tlacitkoZmenit(pridejAkci<T>(nullptr, {"Změnit", "acZmenitFirmu", Vzdy, &T::acZmenitFirmuExecute}));
    konec(true);
    resize(800, 560);

    FormCreate(exeDir);
}

TForm1::~TForm1() = default;

void TForm1::bezFirmy()
{
    // Emptied before zadnaFirma(), since firmaOkna() hands out the company held in this state.
    m_stav = {};
    zadnaFirma();
}

bool TForm1::zaloz_soubory(const QString &firma)
{
    const bool otevreno = otevriFirmu(m_stav, &VysledekOtevreni::zasoby,
                                      [&] { return inventory::zaloz_soubory(firma, framework::prubehSCekanim()); });
    // Dropped whether or not the opening succeeded, so one company's list cannot serve another.
    m_stav.vykony.clear();
    return otevreno;
}

void TForm1::Nacti_vykony()
{
    m_stav.vykony = nacti_vykony(m_stav.dir_ucet);
}

void TForm1::acNastaveniExecute()
{
    // Made on first use and then kept; the main window owns it as its Qt parent.
    if (!m_form5)
        m_form5 = new TForm5(this);
    if (!m_form5->otevri(m_stav.rid_zas, m_stav.dir_zasoby, m_stav.firma.hlavicka))
        return;
    m_stav.rid_zas = m_form5->rid();
    // Derived from the record's drive letter, so it must follow the new record; otherwise posting
    // would still go to the old folder.
    m_stav.dir_ucetnictvi = dir_ucetnictvi(m_stav.rid_zas, m_stav.firma.nazev);
}

void TForm1::acCenikPohybyExecute()
{
    // A list that is really empty is read again at each entry.
    if (m_stav.vykony.isEmpty())
        Nacti_vykony();
    otevriRegistrovane(QStringLiteral("acCenikPohyby"));
}

void TForm1::acZuctovaniZasobExecute()
{
    const QString akce = QStringLiteral("acZuctovaniZasob");
    // Without a registered posting window nothing is prepared, so the local rid_ucet.idx is not
    // overwritten.
    if (!framework::registeredWindow(akce)) {
        otevriRegistrovane(akce);
        return;
    }
    const io::Result<QString> informace = priprav_zuctovani(m_stav);
    if (!informace) {
        ui::error(informace.error());
        return;
    }
    m_informaceZuctovani = informace.value();
    otevriRegistrovane(akce);
}

void TForm1::acZmenitFirmuExecute()
{
    // Called before bezFirmy(), which would empty the name passed here.
    nabidniFirmy(nabidkaFirem(), m_stav.firma.nazev.toUpper());
    bezFirmy();
}

} // namespace inventory
