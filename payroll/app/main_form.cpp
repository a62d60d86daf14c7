/*
 * Runs the payroll's main window: it builds the action buttons, opens a company into a working
 * state and hands that state to the window an action names. Two states are kept: m_stav is the
 * company in work and is emptied when the company is changed, m_posledni is a copy of the one
 * opened last, for the actions tagged PosledniFirma. Handlers that need a tested month or prepared
 * ledger files do that first and open the window only when it succeeds.
 */
#include "payroll/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/shell.h"
#include "framework/ui/window_registry.h"
#include "ledger/journal/company_folders.h"
#include "payroll/app/error_log.h"
#include "payroll/app/windows.h"
#include "payroll/app/working_month.h"
#include "payroll/services/web_pages.h"

#include <QAction>
#include <QLabel>
#include <QSpinBox>

namespace payroll {

namespace {
// Tags of the actions beside Vzdy and SFirmou: works on the company opened last.
constexpr int PosledniFirma = 2;

// The plugged-in window lives in a function-local static, built at the first call, so it can be
// set before any TForm1 exists. It is shared by the whole program and read at each opening.
std::function<void(QWidget *, StavMezd &)> &oknoStruktury()
{
    static std::function<void(QWidget *, StavMezd &)> okno;
    return okno;
}

} // namespace

void TForm1::nastavOknoStruktury(std::function<void(QWidget *, StavMezd &)> okno)
{
    oknoStruktury() = std::move(okno);
}

TForm1::TForm1(const QString &exeDir, QWidget *parent)
    : OknoAgendy({QStringLiteral("mz"), QStringLiteral("Zorvat"), ledger::nacti_firmy, false, ledger::platny_nazev_firmy},
                 parent)
{
    framework::nastav_styl_programu();
    QHBoxLayout *horni = horniPanel({});
    nadpis(horni, QStringLiteral("Mzdy"));
    volbaFirmy(horni, QStringLiteral("btZmenit"));
    horni->addWidget(new QLabel(QStringLiteral("Měsíc"), centralWidget()));
    scMesicMezd = new QSpinBox(centralWidget());
    scMesicMezd->setObjectName(QStringLiteral("scMesicMezd"));
    scMesicMezd->setRange(1, 12);
    horni->addWidget(scMesicMezd);

    using T = TForm1;
    // An entry without a handler depends on its action name alone: oknoAkce looks the window up by
    // it, so a renamed action must be renamed where its window registers too. The tag in the third
    // place decides which company state smiBezet and oknoAkce work with.
    sloupceAkci<T>(1, {
        {"Číselníky a nastavení",
         {{"Pracovníci", "acPracovnici", SFirmou},
          {"Stroje", "acStroje", SFirmou},
          {"Fixní položky", "acFixniPolozky", SFirmou},
          {"Externí vstup", "acExterniVstup", SFirmou},
          {"Pojišťovny a fondy", "acPojistovnyFondy", SFirmou},
          {"Pracovní kalendář", "acPracovniKalendar", SFirmou},
          {"Evidence docházky", "acEvidenceDochazky", PosledniFirma},
          {"Nastavení mezd", "acNastaveniParametru", SFirmou},
          {"Parametry výplatní listiny", "acNastaveniVL", SFirmou},
          {"Účetní předpis", "acNastaveniUcetnihoPredpisu", SFirmou}}},
        {"Zpracování",
         {{"Hrubé mzdy a náhrady", "acHrubeMzdyNahrady", SFirmou, &T::acHrubeMzdyNahradyExecute},
          {"Výpočet výplat", "acVypocetVyplat", SFirmou, &T::acVypocetVyplatExecute},
          {"Prohlížení mezd", "acProhlizetZakladniSoubory", SFirmou},
          {"Zúčtování mezd", "acZuctovaniMezd", SFirmou, &T::acZuctovaniMezdExecute},
          {"Zúčtování mechanizace", "acZuctovaniMechanizace", SFirmou, &T::acZuctovaniMechanizaceExecute},
          {"Uzávěrky", "acUzaverky", SFirmou},
          {"Průměry na náhrady", "acPrumeryNaNahrady", SFirmou},
          {"Průměry na nemoc", "acPrumeryNaNemoc", SFirmou},
          {"Původní ePortál (web)", "acPortalCssz", SFirmou, &T::acPortalCsszExecute},
          {"Složka výstupů", "acSlozkaVystupu", Vzdy, &T::acSlozkaVystupuExecute},
          {"Roční převod", "acRocniPrevod", SFirmou}}},
        {"Výstupy",
         {{"Základní měsíční chody", "acZakladniMesicniChody", SFirmou, &T::acZakladniMesicniChodyExecute},
          {"Položková statistika", "acPolozkovaStatistika", SFirmou},
          {"Sumární statistika", "acSumarniStatistika", SFirmou},
          {"Mzdové listy a seznamy pracovníků", "acMzdoveListySeznamyPracovniku", SFirmou},
          {"Hromadné oznámení zdrav. poj.", "acPotvrzeni", SFirmou},
          {"Zápočtové listy", "acZapoctoveListy", SFirmou},
          {"Sumář podle středisek", "acSumarPodleStredisek", SFirmou},
          {"Výpočet daně a daňového zvýhodnění", "acRocniZuctovaniDane", SFirmou},
          {"Přehled o výši pojistného", "acPrehledOVysiPojistneho", SFirmou}}},
        {"Měsíční hlášení zaměstnavatele",
         {{"Načtení identifikačních údajů", "acNasteniIdentifikacnichUdaju", PosledniFirma},
          {"Doregistrace zaměstnavatele", "acDoregistraceZamtele", PosledniFirma},
          {"Nastavení zaměstnavatele", "acNastaveniZamestnavatele", PosledniFirma},
          {"Dotazník zaměstnance", "acDotaznikZamce", PosledniFirma},
          {"Personalistika", "acPersonalistika", PosledniFirma},
          {"Registrace zaměstnance", "acRegistraceZamestnance", PosledniFirma},
          {"Nastavení měsíčního hlášení", "acNastaveniMH", PosledniFirma},
          {"Měsíční hlášení", "acMesicniHlaseni", PosledniFirma},
          {"Atributy", "acAtributy", PosledniFirma},
          {"ePortál JMHZ (web)", "acWebEPortalJmhz", Vzdy, &T::acWebEPortalJmhzExecute},
          {"Pokyny k vyplnění MH (web)", "acWebPokynyKVyplneniMH", Vzdy, &T::acWebPokynyKVyplneniMHExecute},
          {"Katalog kontrol MH (web)", "acWebKatalogKontrolMH", Vzdy, &T::acWebKatalogKontrolMHExecute}}},
    });
    tlacitkoZmenit(pridejAkci<T>(nullptr, {"Změnit", "acZmenitFirmu", Vzdy, &T::acZmenitFirmuExecute}));
    konec(true, QStringLiteral("Konec (Esc)"));
    resize(980, 560);

    connect(scMesicMezd, &QSpinBox::valueChanged, this, [this](int m) { scMesicMezdChange(m); });

    // Last in the constructor, because the opening it may start already sets the month box made
    // above. As a virtual call from a constructor it reaches this class's version, not one of a
    // derived class.
    FormCreate(exeDir);
}

TForm1::~TForm1() = default;

void TForm1::chranene(const std::function<void()> &body)
{
    // Logging happens inside the guard and the exception is thrown on, so the guard still receives
    // it. The result of zapis_chybu is ignored: a log that cannot be written must not hide the
    // error itself. An exception not derived from std::exception has no text to read, hence the
    // fixed sentence.
    framework::guarded([&] {
        try {
            body();
        } catch (const std::exception &e) {
            zapis_chybu(souborLogu(), QString::fromUtf8(e.what()), framework::globals().PosledniAkce);
            throw;
        } catch (...) {
            zapis_chybu(souborLogu(), QStringLiteral("Nastala neočekávaná chyba."), framework::globals().PosledniAkce);
            throw;
        }
    });
}

void TForm1::FormCreate(const QString &exeDir)
{
    // The waiting notice begun here is ended by FormShow, so the two belong together.
    framework::cekej(QStringLiteral("Spouštím Mzdy..."));
    OknoAgendy::FormCreate(exeDir);
}

void TForm1::FormShow()
{
    // The company of the last run was opened by FormCreate: opening it again here would repeat
    // the opening's messages.
    scMesicMezd->setFocus();
    framework::necekej();
}

void TForm1::bezFirmy()
{
    // m_posledni is left alone, so the actions tagged PosledniFirma still have a company to work
    // on.
    m_stav = {};
    zadnaFirma();
}

// Wraps payroll::zaloz_soubory in the framework's otevriFirmu; the lambda turns the result into a
// window state. The two answers can differ: when ledger files are missing the company is kept, so
// the window counts as Otevreno, yet this method returns false.
bool TForm1::zaloz_soubory(const QString &firma)
{
    using framework::StavOkna;
    bool otevreno = false;
    otevriFirmu([&]() -> framework::OtevreniFirmy {
        PrubehOtevreni prubeh;
        prubeh.aktualizace = framework::prubehSCekanim();
        if (oknoStruktury())
            prubeh.struktura = [this](StavMezd &s) { oknoStruktury()(this, s); };
        VysledekOtevreni v = payroll::zaloz_soubory(firma, prubeh);
        // These states leave before m_stav and m_posledni are assigned, so the lambda changes
        // neither; their message travels back in the result.
        switch (v.stav) {
        case Otevreni::RokPred2009:
        case Otevreni::UkoncitProgram:
            return {StavOkna::Konec, v.zprava};
        case Otevreni::ChybaSloupcu:
            return {StavOkna::Neotevreno, v.zprava};
        default:
            break;
        }
        // The company stays selected even when the opening stopped at the ledger's files.
        m_stav = std::move(v.mzdy);
        // A copy taken at the opening: a month chosen later is written to m_stav only.
        m_posledni = m_stav;
        cti_konfiguracni_soubor();
        {
            // Without the blocker the box would report back through scMesicMezdChange, and a month
            // outside 1 to 12 would return into m_stav clamped to the box's range.
            const QSignalBlocker b(scMesicMezd);
            scMesicMezd->setValue(m_stav.mesic_mezd);
        }
        // States that get this far return an empty text to the framework, so their message is
        // shown here.
        if (!v.zprava.isEmpty())
            ui::error(v.zprava);
        for (const QString &i : std::as_const(v.informace))
            ui::information(i);
        otevreno = v.stav == Otevreni::Otevreno;
        return {m_stav.maFirmu() ? StavOkna::Otevreno : StavOkna::Neotevreno, {}};
    });
    return otevreno;
}

void TForm1::acZmenitFirmuExecute()
{
    // The list comes first because it needs the current name, which the next line empties.
    // m_posledni keeps the company for attendance and the monthly report.
    nabidniFirmy(nabidkaFirem(), m_stav.firma.nazev);
    m_stav = {};
    framework::nastavAktivniFirmu(QString());
}

void TForm1::scMesicMezdChange(int mesic)
{
    m_stav.mesic_mezd = mesic;
}

bool TForm1::smiBezet(QAction *action)
{
    // Stored before the checks, so the log's last action also names one that was then refused.
    framework::globals().PosledniAkce = action->text();
    if (!OknoAgendy::smiBezet(action))
        return false;
    // firmaVybrana is asked only for the tag PosledniFirma; other actions are settled by the base
    // class's check.
    return framework::tag(action) != PosledniFirma || framework::firmaVybrana(m_posledni.maFirmu());
}

void TForm1::oknoAkce(QAction *action)
{
    // The company in work has precedence. After a change of company has emptied m_stav, a
    // PosledniFirma action gets m_posledni instead.
    const bool posledni = framework::tag(action) == PosledniFirma && !m_stav.maFirmu();
    otevriOkno(action->objectName(), posledni ? m_posledni : m_stav);
}

void TForm1::otevriOkno(const QString &akce, StavMezd &stav)
{
    // The payroll's own registry is asked first: its windows get the whole state by reference and
    // may change it. Only a name unknown there goes to the framework's registry, whose windows get
    // just the company.
    if (const OtevriOknoMezd okno = oknoMezd(akce))
        okno(this, stav);
    else
        framework::otevriRegistrovane(akce, this, stav.firma);
}

bool TForm1::test_aktivniho_mesice(bool hrube)
{
    // Taken from the box and stored before the test, so the context holds the chosen month even
    // when the test refuses it.
    m_stav.kontext.aktivniMesic = scMesicMezd->value();
    const TestMesice t = payroll::test_aktivniho_mesice(hrube ? UcelMesice::HrubeMzdy : UcelMesice::Vyplaty,
                                                        m_stav.kontext.aktivniMesic, m_stav.prvni_nezuctovany_mesic,
                                                        m_stav.firma.rok, vstup_do_uzavrenych_mesicu(m_stav.dir_mzdy()));
    // The message and the refusal are independent: a test may inform and still let the work go on,
    // or refuse without a word.
    if (!t.zprava.isEmpty())
        ui::information(t.zprava);
    if (!t.pokracovat)
        scMesicMezd->setFocus();
    return t.pokracovat;
}

void TForm1::acHrubeMzdyNahradyExecute()
{
    if (test_aktivniho_mesice(true))
        otevriOkno(QStringLiteral("acHrubeMzdyNahrady"), m_stav);
}

void TForm1::acVypocetVyplatExecute()
{
    if (test_aktivniho_mesice(false))
        otevriOkno(QStringLiteral("acVypocetVyplat"), m_stav);
}

void TForm1::acZakladniMesicniChodyExecute()
{
    // Read from disk on each run, so the window starts from the stored record and not from what
    // m_stav held.
    const io::Result<RidPom> rid = cti_pomocny_ridici_soubor(m_stav.dir_mzdy());
    if (!rid)
        throw std::runtime_error(rid.error().toStdString());
    m_stav.rid_pom = rid.value();
    otevriOkno(QStringLiteral("acZakladniMesicniChody"), m_stav);
    // Writes back whatever rid_pom holds once otevriOkno returns. If opening the window throws,
    // the stored record stays as it was.
    const io::Status s = zapis_pomocny_ridici_soubor(m_stav.dir_mzdy(), m_stav.rid_pom);
    if (!s)
        throw std::runtime_error(s.error().toStdString());
}

void TForm1::zuctovani(const QString &akce, bool mechanizace)
{
    // A failed preparation is an expected outcome: it is shown as a message and not thrown, so it
    // does not reach the exception log.
    const io::Status s = priprav_zuctovani(m_stav, mechanizace);
    if (!s) {
        ui::error(s.error());
        return;
    }
    otevriOkno(akce, m_stav);
}

void TForm1::acZuctovaniMezdExecute()
{
    zuctovani(QStringLiteral("acZuctovaniMezd"), false);
    // The posting wrote the month's date into the record.
    m_stav.prvni_nezuctovany_mesic = prvni_nezuctovany_mesic(m_stav.rid_mzdy);
    // Runs also when the preparation failed; the month is then worked out from the record as it
    // stands. The signal is not blocked here, so a changed value reaches m_stav.mesic_mezd through
    // scMesicMezdChange. Posting of mechanizace has no such step and leaves the month alone.
    scMesicMezd->setValue(mesic_volice(m_stav.prvni_nezuctovany_mesic));
}

void TForm1::acZuctovaniMechanizaceExecute()
{
    zuctovani(QStringLiteral("acZuctovaniMechanizace"), true);
}

void TForm1::acSlozkaVystupuExecute()
{
    framework::otevri_slozku(framework::globals().DirVystupy);
}

void TForm1::acPortalCsszExecute()
{
    framework::otevri_dokument(
        webovaStranka(QStringLiteral("HostCssz"), hostCssz, QStringLiteral("/web/portal/fasBridge?formID=LoadForm.fo")));
}

void TForm1::acWebEPortalJmhzExecute()
{
    framework::otevri_dokument(webovaStranka(QStringLiteral("HostCssz"), hostCssz, QStringLiteral("/web/portal/sluzby-jmhz")));
}

void TForm1::acWebPokynyKVyplneniMHExecute()
{
    framework::otevri_dokument(webovaStranka(
        QStringLiteral("HostMpsv"), hostMpsv,
        QStringLiteral("/api-list/jednotne-mesicni-hlaseni-zamestnavatelu/documentation/pokyny-k-vyplneni-mh")));
}

void TForm1::acWebKatalogKontrolMHExecute()
{
    framework::otevri_dokument(katalogKontrolMh());
}

} // namespace payroll
