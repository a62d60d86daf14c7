/*
 * Builds the main window's three columns of buttons and routes each triggered action to a window.
 * An action without a handler of its own arrives in oknoAkce and is looked up by its object name.
 * Handlers with preconditions check m_stav first, show a refusal as an error box, and otherwise
 * fill a PredaniZvirat for the window. m_stav is the shared state: zaloz_soubory fills it when a
 * company opens, bezFirmy empties it, and the hand-offs carry it.
 */
#include "livestock/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/ui/messages.h"
#include "framework/ui/window_registry.h"
#include "ledger/journal/company_folders.h"
#include "livestock/app/settings_form.h"
#include "livestock/app/windows.h"

#include <QAction>
#include <QPushButton>

namespace livestock {

TForm1::TForm1(const QString &exeDir, QWidget *parent)
    : OknoAgendy({QStringLiteral("zv"), QStringLiteral("Zorvat"), ledger::nacti_firmy}, parent)
{
    QHBoxLayout *horni = horniPanel(QStringLiteral("Panel1"));
    volbaFirmy(horni, QStringLiteral("btZmenitPodnik"));
    m_volba->zmenit->setText(QStringLiteral("změnit"));
    nadpis(horni, QStringLiteral("Zivuzid"), QStringLiteral("Label1"));

    using T = TForm1;
    // The columns become Panel2 to Panel4, because Panel1 is the top strip. The action names are
    // keys: they find the window, match the restriction list and give the buttons their names, so
    // renaming one breaks all three. SFirmou actions are refused until a company is open, Vzdy
    // ones are not.
    sloupceAkci<T>(2, {
        {nullptr,
         {{"Zadávání pohybů", "acZadavaniPohybuMesice", SFirmou, &T::acZadavaniPohybuMesiceExecute},
          {"Ruční doplnění hodnot", "acDoplneniHodnot", SFirmou},
          {"Seznamy dokladů", "acPohybySeznamy", SFirmou},
          {"Prohlížení", "acPohybyProhlizeni", SFirmou},
          {"Kategorie", "acKategorie", SFirmou},
          {"Dodavatelé a odběratelé", "acDodavateleOdberatele", SFirmou},
          {"Stáje", "acStaje", SFirmou},
          {"Druhy pohybů", "acPovoleneDruhyPohybu", SFirmou},
          {"Evidence položková", "acEvidencePolozkova", SFirmou, &T::acEvidencePolozkovaExecute},
          {"Evidence hromadná", "acEvidenceHromadna", SFirmou, &T::acEvidenceHromadnaExecute}}},
        {nullptr,
         {{"Účetní předpis", "acAktualizaceUcetnihoPredpisu", SFirmou},
          {"Zúčtování měsíčních pohybů", "acZuctovaniMesicnichPohybu", SFirmou, &T::acZuctovaniMesicnichPohybuExecute},
          {"Plán odpisů", "acPlanOdpisu", SFirmou},
          {"Roční daňové odpisy", "acRocniDanoveOdpisy", SFirmou},
          {"Roční převod", "acRocniPrevod", SFirmou},
          {"Změna daňových odpisů", "acZmenaDanovychOdpisu", SFirmou},
          {"Změna účetních odpisů", "acZmenaUcetnichOdpisu", SFirmou},
          {"Deník zvířat", "acSestavyDenikZvirat", SFirmou},
          {"Statistika pohybů", "acSestavyStatistikaPohybu", SFirmou},
          {"Položkové seznamy", "acSestavyPolozkoveSeznamy", SFirmou},
          {"Krmné dny", "acSestavyKrmneDny", SFirmou}}},
        {nullptr,
         {{"ÚE skotu", "acUESkot", SFirmou, &T::acUESkotExecute},
          {"Stájový registr skotu", "acStajovyRegistrSkotu", SFirmou},
          {"ÚE prasat", "acUEPrasata", SFirmou, &T::acUEPrasataExecute},
          {"Stájový registr prasat", "acStajovyRegistrPrasat", SFirmou},
          {"Smazat záznamy v měsíci", "acSmazatZaznamyVMesici", Vzdy},
          {"Nastavení", "acNastaveni", SFirmou, &T::acNastaveniExecute}}},
    });
    tlacitkoZmenit(pridejAkci<T>(nullptr, {"změnit", "acZmenitPodnik", Vzdy, &T::acZmenitPodnikExecute}));
    konec(false)->setToolTip(QStringLiteral("Ukončení programu Zivuzid"));
    resize(800, 560);

    // Runs last because it may already open the chosen company, which needs the actions and labels
    // made above. Called from this constructor's body, it reaches TForm1's overrides, which the
    // base constructor could not.
    FormCreate(exeDir);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(const QString &exeDir)
{
    OknoAgendy::FormCreate(exeDir);
    framework::necekej();
}

void TForm1::FormShow()
{
    // uplatniOmezeni sets every action both ways, so running it on a later show would re-enable
    // actions switched off since then, such as acZmenitPodnik during a company choice.
    if (m_omezeniUplatnena)
        return;
    m_omezeniUplatnena = true;
    uplatniOmezeni();
}

void TForm1::uplatniOmezeni()
{
    const QString seznam = seznam_omezeni(framework::zorvatIni());
    for (QAction *a : actions())
        a->setEnabled(!akce_zakazana(seznam, a->objectName()));
}

// The state is emptied first, since firmaOkna returns a reference into m_stav and zadnaFirma
// should find no company there.
void TForm1::bezFirmy()
{
    m_stav = {};
    zadnaFirma();
}

// The member of the same name hides the free function, hence the livestock:: prefix. The lambda
// holds firma by reference, so it has to run before otevriFirmu returns.
bool TForm1::zaloz_soubory(const QString &firma)
{
    return otevriFirmu(m_stav, &VysledekOtevreni::zvirata,
                       [&] { return livestock::zaloz_soubory(firma, framework::prubehSCekanim()); });
}

void TForm1::oknoAkce(QAction *action)
{
    otevri(action->objectName());
}

// A livestock window gets predani by reference and can write back into it. The fallback passes
// only the action's name, so whatever the caller put into predani is not seen there.
void TForm1::otevri(const QString &akce, PredaniZvirat &predani)
{
    if (const OtevriOknoZvirat okno = oknoZvirat(akce))
        okno(this, predani);
    else
        otevriRegistrovane(akce);
}

void TForm1::otevri(const QString &akce)
{
    PredaniZvirat predani{m_stav};
    otevri(akce, predani);
}

void TForm1::acZadavaniPohybuMesiceExecute()
{
    const QString chyba = chyba_zadavani_pohybu(m_stav.rid_zvir);
    if (!chyba.isEmpty()) {
        ui::error(chyba);
        return;
    }
    PredaniZvirat predani{m_stav};
    predani.kategorieUE = m_stav.ciselniky.Zkontroluj_nastaveni_UE();
    otevri(QStringLiteral("acZadavaniPohybuMesice"), predani);
}

void TForm1::acEvidencePolozkovaExecute()
{
    pocatecniStavy(QStringLiteral("acEvidencePolozkova"), false);
}

void TForm1::acEvidenceHromadnaExecute()
{
    pocatecniStavy(QStringLiteral("acEvidenceHromadna"), true);
}

void TForm1::pocatecniStavy(const QString &akce, bool hromadna)
{
    // hromadna picks the table that is examined, Zvi_hrom or Zvi_pol. An empty table or a last row
    // with month 0 lets the window open; a last row with month 3 refuses it.
    const io::Status s = pocatecni_stavy_povoleny(m_stav.dir_zvirata, hromadna);
    if (!s) {
        ui::error(s.error());
        return;
    }
    otevri(akce);
}

void TForm1::acZuctovaniMesicnichPohybuExecute()
{
    const QString akce = QStringLiteral("acZuctovaniMesicnichPohybu");
    // Without a window, otevri is left to give its notice and the preparation is skipped, because
    // priprav_zuctovani can reread the ledger's control record and overwrite the local
    // rid_ucet.idx.
    if (!oknoZvirat(akce) && !framework::registeredWindow(akce)) {
        otevri(akce);
        return;
    }
    const io::Result<QString> informace = priprav_zuctovani(m_stav);
    if (!informace) {
        ui::error(informace.error());
        return;
    }
    PredaniZvirat predani{m_stav};
    predani.informace = informace.value();
    otevri(akce, predani);
}

void TForm1::acUESkotExecute()
{
    otevriRegistr(QStringLiteral("acUESkot"));
}

void TForm1::acUEPrasataExecute()
{
    otevriRegistr(QStringLiteral("acUEPrasata"));
}

void TForm1::otevriRegistr(const QString &akce)
{
    const OtevriOknoZvirat okno = oknoZvirat(akce);
    if (!okno) {
        otevri(akce);
        return;
    }
    // Both registries' fields are loaded whichever one is opened. The save follows as soon as okno
    // returns, so the window must have finished with predani by then, and a cancelled one must
    // leave its fields as it got them.
    PredaniZvirat predani{m_stav};
    predani.ue_skot = pole_ue_skotu(m_stav.rid_zvir);
    predani.ue_skot_soubor = Hlaseni_o_souboru_UE_skot(m_stav.dir_zvirata);
    predani.dir_vystupy = framework::globals().DirVystupy;
    predani.ue_prasat = pole_ue_prasat(m_stav.rid_zvir);
    okno(this, predani);
    // Each registry window stores back only its own fields.
    const io::Status s = akce == QLatin1String("acUESkot") ? uloz_ue_skotu(m_stav, predani.ue_skot)
                                                           : uloz_ue_prasat(m_stav, predani.ue_prasat);
    if (!s)
        ui::error(s.error());
}

void TForm1::acNastaveniExecute()
{
    // Made on first use and kept for later openings; as a child of this window it is deleted with
    // it.
    if (!m_form33)
        m_form33 = new TForm33(this);
    m_form33->otevri(m_stav);
}

void TForm1::acZmenitPodnikExecute()
{
    const QStringList firmy = nabidkaFirem();
    // With nothing to choose the button stays, so the choice can be left.
    akce(QStringLiteral("acZmenitPodnik"))->setEnabled(firmy.isEmpty());
    // The current name has to be read before bezFirmy clears m_stav. The action disabled above
    // comes back in prevezmiFirmu, once a company has been taken over.
    nabidniFirmy(firmy, m_stav.firma.nazev.toUpper());
    bezFirmy();
}

void TForm1::prevezmiFirmu(const QString &firma)
{
    OknoAgendy::prevezmiFirmu(firma);
    akce(QStringLiteral("acZmenitPodnik"))->setEnabled(true);
}

} // namespace livestock
