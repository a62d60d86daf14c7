/*
 * Runs the window of service tools: a first tab of general tools, then one tab for each module.
 * Choosing a module tab reads that module's company from the ini file, makes it the active one and
 * binds the module's folder in m_dirModulu. Most module buttons go through nastroj(), which checks
 * the company and binds the folder again, then end in otevri(), which looks up a window by action
 * name and hands it the company, or in a form kept by this window. The active company and the
 * bound folder are shared state, so binding has to come before any tool that reads them.
 */
#include "service/app/main_form.h"

#include "framework/base/globals.h"
#include "framework/forms/help_viewer.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/program.h"
#include "ledger/journal/setup.h"
#include "platform/db/db.h"
#include "platform/io/paths.h"
#include "platform/ui/modal.h"
#include "service/app/tab_company.h"
#include "service/app/tools.h"
#include "framework/ui/window_registry.h"
#include "service/charts/model_charts_form.h"
#include "service/ledgerfiles/cash_flow_form.h"
#include "service/ledgerfiles/chart_setup_form.h"
#include "service/ledgerfiles/statement_bases_form.h"
#include "service/tablebrowser/table_browser_form.h"
#include "service/worktables/work_file_cleanup_form.h"
#include "service/company/company_switch_form.h"
#include "service/company/new_company_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace service {

namespace {
// The row number is the tab index, so the rows must stand in the order in which the constructor
// calls zalozka(). A tab added in the middle there needs its row at the same place here, or it
// binds another module's folder.
struct Zalozka {
    const char *klic;   // key of section Firma
    const char *modul;  // module folder bound at the tab change
};
// Index 0 "Společné" works without a company.
const Zalozka zalozky[] = {{"", ""},       {"uc", "Ucet"}, {"ma", "inv_maj"},
                           {"za", "Zasoby"}, {"mz", "Mzdy"}, {"fa", "Faktury"}};

const QString &bezFirmy()
{
    static const QString s = QStringLiteral("V tomto modulu nemáte vybranou firmu.");
    return s;
}
} // namespace

TForm1::TForm1(const QString &exeDir, QWidget *parent)
    : QMainWindow(parent)
{
    framework::nastav_styl_programu();
    framework::instaluj_napovedu();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zorvat"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    framework::setHelpFile(this, QStringLiteral("ob"));
    registrujNastroje();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *horni = new QHBoxLayout;
    m_lbFirma = new QLabel(central);
    m_lbFirma->setObjectName(QStringLiteral("lbFirma"));
    auto *panel = new QLabel(QStringLiteral("Obslužné"), central);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    horni->addWidget(m_lbFirma, 1);
    horni->addWidget(panel);
    layout->addLayout(horni);
    layout->addWidget(new QLabel(
        QStringLiteral("Některé agendy byly přesunuty do modulu Společné v hlavní nabídce programu."), central));
    m_pages = new QTabWidget(central);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(m_pages);
    setCentralWidget(central);

    // Each zalozka() call points l and r at the columns of the tab it has just added, so the
    // buttons that follow land on that tab until the next call.
    QVBoxLayout *l = nullptr;
    QVBoxLayout *r = nullptr;

    zalozka(QStringLiteral("Společné"), l, r);
    // The buttons of this tab call their handlers without nastroj(), so they work when no company
    // is chosen.
    tlacitko(l, akce(QStringLiteral("acPrepnoutFirmu"), QStringLiteral("Přepnout firmu"),
                     [this] { acPrepnoutFirmuExecute(); }));
    tlacitko(l, akce(QStringLiteral("acVymazaniPracovnichSouboru"), QStringLiteral("Vymazání pracovních souborů"),
                     [this] { acVymazaniPracovnichSouboruExecute(); }));
    tlacitko(l, QStringLiteral("Export dat"), [this] { otevri(QStringLiteral("acExportTabulky")); });
    tlacitko(l, akce(QStringLiteral("acZalozitNovouFirmu"), QStringLiteral("Založit novou firmu"),
                     [this] { acZalozitNovouFirmuExecute(); }));
    tlacitko(l, QStringLiteral("Založit vzorovou osnovu"), [this] { ZalozitVzorovouOsnovuClick(); });
    tlacitko(l, akce(QStringLiteral("acKonsolidace"), QStringLiteral("Konsolidace firem"),
                     [this] { otevri(QStringLiteral("acKonsolidace")); }));
    // Both exports keep their caption; the one into a single database says so where the
    // common program names it.
    tlacitko(r, akce(QStringLiteral("acExportDat"), QStringLiteral("Export dat"),
                     [this] { otevri(QStringLiteral("acExportDat")); }))
        ->setToolTip(QStringLiteral("Export dat do Firebirdu"));
    tlacitko(r, akce(QStringLiteral("acTabulky"), QStringLiteral("Tabulky"), [this] { acTabulkyExecute(); }));

    const QString ucet = QStringLiteral("UCET");
    zalozka(QStringLiteral("Účetnictví"), l, r);
    // nastroj() wraps the handler: the click runs it only after the company was found readable and
    // its folder bound.
    tlacitko(l, QStringLiteral("Založit účtový rozvrh s účty"), nastroj(ucet, [this] { ZalozitUctovyRozvrhClick(); }));
    // Registered windows: the button names the action its capability registers (tools.cpp).
    for (const auto &[text, akce] : {std::pair{"Opravit adresu v saldokontu", "acOpravitAdresu"},
                                     {"Hromadná oprava účetních záznamů", "acHromadnaOprava"},
                                     {"Smazat blok záznamů", "acSmazatBlok"},
                                     {"Adresy bez pohybu", "acAdresyBezPohybu"},
                                     {"Účty bez obratu", "acUctyBezObratu"},
                                     {"Výkony bez obratu", "acVykonyBezObratu"}})
        tlacitko(l, QString::fromUtf8(text), okno(ucet, QString::fromLatin1(akce)));
    // Named: a scenario cannot find a caption holding "/" (its path separator).
    tlacitko(l, QStringLiteral("Parametry Rozvaha / Výsledovka"), nastroj(ucet, [this] { ParametryRozvahaClick(); }))
        ->setObjectName(QStringLiteral("btParametryRozvaha"));
    tlacitko(l, QStringLiteral("Založení Cash Flow"), nastroj(ucet, [this] { ZalozeniCashFlowClick(); }));
    for (const auto &[text, akce] : {std::pair{"Textový soubor obratů účtů", "acTextovySouborObratu"},
                                     {"Export účetních případů", "acExportUcetnichPripadu"},
                                     {"Změnit měsíc zúčtování", "acZmenitMesic"},
                                     {"Rezortní výkazy nákladů a výnosů", "acRezortniVykazy"}})
        tlacitko(r, QString::fromUtf8(text), okno(ucet, QString::fromLatin1(akce)));

    const QString majetek = QStringLiteral("INV_MAJ");
    zalozka(QStringLiteral("Majetek"), l, r);
    // A plain lambda is enough here, because the handler calls nastroj() itself; wrapping it again
    // would check the company twice.
    tlacitko(l, QStringLiteral("Spojit dva dílčí soubory"), [this] { SpojitDvaDilciSouboryClick(); });
    tlacitko(l, QStringLiteral("Textový soubor DM"), okno(majetek, QStringLiteral("acTextovySouborDM")));
    tlacitko(l, QStringLiteral("Zrušit daňové hodnoty"), okno(majetek, QStringLiteral("acZrusitDanoveHodnoty")));

    zalozka(QStringLiteral("Zásoby"), l, r);
    tlacitko(l, QStringLiteral("Zrušit pohyby"), okno(QStringLiteral("ZASOBY"), QStringLiteral("acZrusitPohyby")));

    const QString mzdy = QStringLiteral("MZDY");
    QWidget *mzdyTab = zalozka(QStringLiteral("Mzdy"), l, r);
    tlacitko(l, QStringLiteral("Aktualizovat volitelná hlediska"), okno(mzdy, QStringLiteral("acVolitelnaHlediska")));
    tlacitko(l, QStringLiteral("Tisk základních dokumentů"), [this] { TiskZakladnichDokumentuClick(); });
    tlacitko(l, QStringLiteral("Dohrání účtů do fixních položek"), okno(mzdy, QStringLiteral("acDohraniUctu")));
    tlacitko(r, akce(QStringLiteral("acRidiciMzdy"), QStringLiteral("Řídící soubor mzdy"),
                     okno(mzdy, QStringLiteral("acRidiciMzdy"))));
    tlacitko(r, QStringLiteral("Informační systém o platech"), okno(mzdy, QStringLiteral("acInformacniSystemOPlatech")));
    m_subsystem = new QComboBox(mzdyTab);
    m_subsystem->setObjectName(QStringLiteral("ComboBox1"));
    m_subsystem->addItems({QStringLiteral("Mzdy do roku 2007 včetně"), QStringLiteral("Mzdy od roku 2008")});
    r->addWidget(new QLabel(QStringLiteral("Subsystém"), mzdyTab));
    r->addWidget(m_subsystem);

    QWidget *postaTab = zalozka(QStringLiteral("Česká pošta"), l, r);
    const QString hint = QStringLiteral("Zadání podkladů a pořízení diskety pro odeslání peněz Českou poštou.");
    l->addWidget(new QLabel(QStringLiteral("Číslo souboru"), postaTab));
    m_cisloSouboru = new QLineEdit(postaTab);
    m_cisloSouboru->setObjectName(QStringLiteral("scPostaCisloSouboru"));
    // At most six digits, as many as the file name in the label below has room for. An empty box
    // and 0 can still occur, so Button22Click tests for them.
    m_cisloSouboru->setValidator(new QIntValidator(0, 999999, m_cisloSouboru));
    l->addWidget(m_cisloSouboru);
    l->addWidget(new QLabel(QStringLiteral("Soubor \"SLcccccc.DB\" je uložen ve složce FAKTURY."), postaTab));
    m_upravit = tlacitko(l, QStringLiteral("Upravit"), [this] { Button22Click(); });
    m_upravit->setObjectName(QStringLiteral("Button22"));
    m_upravit->setToolTip(hint);
    // The number box is still empty here. FormShow fills it, and the textChanged handler then
    // enables the button.
    m_upravit->setEnabled(false);
    QPushButton *spojit = tlacitko(l, QStringLiteral("Spojit dílčí soubory"), [this] { Button36Click(); });
    spojit->setObjectName(QStringLiteral("Button36"));
    spojit->setToolTip(hint);

    // No button shows this action, so it has to be added to the window itself for Escape to reach
    // it.
    addAction(akce(QStringLiteral("acKonec"), QStringLiteral("Konec"), [this] { close(); }));
    findChild<QAction *>(QStringLiteral("acKonec"))->setShortcut(QKeySequence(Qt::Key_Escape));

    // Connected only now, because adding the first tab and filling the combo box also emit these
    // signals, and the handlers would run on a half-built window.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int i) { PageControl1Change(i); });
    connect(m_subsystem, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(m_cisloSouboru, &QLineEdit::textChanged, this, [this] { scPostaCisloSouboruChange(); });

    FormCreate(exeDir);
}

TForm1::~TForm1() = default;

// Adds a page and returns its two empty columns through left and right. The number in the name is
// taken before the page is added: with no tab yet count() is 0 and the page becomes TabSheet1.
QWidget *TForm1::zalozka(const QString &title, QVBoxLayout *&left, QVBoxLayout *&right)
{
    auto *page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("TabSheet%1").arg(m_pages->count() + 1));
    auto *h = new QHBoxLayout(page);
    left = new QVBoxLayout;
    right = new QVBoxLayout;
    h->addLayout(left);
    h->addLayout(right);
    left->setAlignment(Qt::AlignTop);
    right->setAlignment(Qt::AlignTop);
    m_pages->addTab(page, title);
    return page;
}

// The button's parent is the page added last, so zalozka() must have been called before, and
// column should belong to that same page.
QPushButton *TForm1::tlacitko(QVBoxLayout *column, const QString &text, const std::function<void()> &handler)
{
    // Numbered names stay unique and never take the postal tab's own Button22 and Button36.
    int n = int(findChildren<QPushButton *>().size());
    // Counting starts at the number of buttons present. With 22 of them Button22 is passed over
    // and Button23 taken; the next call starts at 23, finds that name in use and goes on to
    // Button24.
    QString name;
    do
        name = QStringLiteral("Button%1").arg(n++);
    while (name == QLatin1String("Button22") || name == QLatin1String("Button36") || findChild<QObject *>(name));
    auto *b = new QPushButton(text, m_pages->widget(m_pages->count() - 1));
    b->setObjectName(name);
    column->addWidget(b);
    connect(b, &QPushButton::clicked, this, [handler] { handler(); });
    return b;
}

// The click triggers the action instead of calling its handler, so the button and the named action
// share one path. The button is returned for further settings such as a tooltip.
QPushButton *TForm1::tlacitko(QVBoxLayout *column, QAction *action)
{
    QPushButton *b = tlacitko(column, action->text(), [action] { action->trigger(); });
    return b;
}

// The window owns the action, and the object name is what findChild() finds it by, as the
// constructor does for acKonec.
QAction *TForm1::akce(const QString &name, const QString &text, const std::function<void()> &handler)
{
    auto *a = new QAction(text, this);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [handler] { handler(); });
    return a;
}

std::function<void()> TForm1::nastroj(const QString &subsystem, const std::function<void()> &after)
{
    // Subsystem and handler are captured by copy, since the returned function runs at a click,
    // long after this call has ended. The company is therefore checked as it stands at the click,
    // not as it stood when the button was made.
    return [this, subsystem, after] {
        framework::guarded([&] {
            if (!cti_konfiguracni_soubor(subsystem))
                return;
            if (after)
                after();
            else
                nedostupne();
        });
    };
}

// The folder is bound before otevri() runs, and otevri() passes a company on only when a folder is
// bound.
std::function<void()> TForm1::okno(const QString &subsystem, const QString &action)
{
    return nastroj(subsystem, [this, action] { otevri(action); });
}

void TForm1::otevri(const QString &action)
{
    framework::guarded([&] {
        // Looked up at each click, so a button may name an action nobody registered; the user then
        // gets the message that the tool is not available.
        const framework::OtevriOkno open = framework::registeredWindow(action);
        if (!open) {
            nedostupne();
            return;
        }
        // The tab's company; the tab "Společné" hands an empty one.
        framework::Firma firma;
        const framework::Globals &g = framework::globals();
        // Both are tested because FormCreate sets an active company without binding a folder.
        // Until a tab or a tool binds one, the window opened here gets an empty Firma.
        if (!m_dirModulu.isEmpty() && !g.AktivniFirma.isEmpty()) {
            // A company that cannot be loaded ends in its error message, and the window is not
            // opened with half of the data.
            const io::Result<framework::Firma> f = ledger::nactiFirmu(g.DirDataRoot, g.AktivniFirma);
            if (!f) {
                ui::information(f.error());
                return;
            }
            firma = *f;
        }
        open(this, firma);
    });
}

void TForm1::nedostupne()
{
    ui::information(QStringLiteral("Tento nástroj zatím není k dispozici."));
}

void TForm1::FormCreate(const QString &exeDir)
{
    framework::NastavGlobal(exeDir);
    const QString firma =
        framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Firma"), QStringLiteral("uc"), QString());
    // Only the form of the name is tested here; whether the folder exists is checked when a tab is
    // chosen. A name such as ".." counts as no company.
    framework::nastavAktivniFirmu(jeNazevSlozky(firma) ? firma : QString());
    m_rokFirmy = rokFirmy(framework::globals().AktivniFirma);
    // The box stood at 0 after it was filled, so this emits a change that reaches
    // PageControl1Change with tab 0, where only the company label is cleared.
    m_subsystem->setCurrentIndex(1);
    m_lbFirma->clear();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Running FormShow then would throw the user back to the first tab and overwrite the
    // number typed.
    if (!event->spontaneous())
        FormShow();
}

void TForm1::FormShow()
{
    {
        // The page still turns, but PageControl1Change does not run for it.
        const QSignalBlocker blok(m_pages);
        m_pages->setCurrentIndex(0);
    }
    // Read anew at each opening, before the number is put in the box, since setText() is what
    // makes the edit button usable.
    m_posta = cti_nastaveni_posty(framework::zorvatIni());
    m_cisloSouboru->setText(QString::number(m_posta.CisloSouboru));
    framework::necekej();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

// Writes back the settings FormShow loaded, with only the number replaced, so the remaining postal
// settings survive the closing.
void TForm1::FormClose()
{
    bool ok = false;
    const int cislo = m_cisloSouboru->text().trimmed().toInt(&ok);
    if (ok) // an empty box keeps the number last read
        m_posta.CisloSouboru = cislo;
    uloz_nastaveni_posty(framework::zorvatIni(), m_posta);
}

// Clears both halves of the binding. A tool started afterwards reports that no company is chosen,
// until a tab change reads one from the ini file again.
void TForm1::zapomenFirmu()
{
    framework::nastavAktivniFirmu(QString());
    m_dirModulu.clear();
}

void TForm1::PageControl1Change(int index)
{
    // The first tab has no module to bind, and the upper bound keeps an index past the table from
    // being read; both cases only empty the label.
    if (index <= 0 || index >= int(std::size(zalozky))) {
        m_lbFirma->clear();
        return;
    }
    framework::guarded([&] {
        // Nothing of another tab or company stays bound while this one is chosen.
        m_dirModulu.clear();
        m_lbFirma->clear();
        const Zalozka &z = zalozky[index];
        QString firma = framework::cti_ini_text(framework::zorvatIni(), QStringLiteral("Firma"),
                                                QString::fromLatin1(z.klic), QString());
        // The name is tested before it is joined to the data root, so "..", or a name with a
        // slash, never becomes a path. A company whose folder is gone is treated like none chosen.
        if (!jeNazevSlozky(firma)
            || !QFileInfo(io::resolvePath(io::joinPath(framework::globals().DirDataRoot, firma))).isDir())
            firma.clear();
        // Set even when empty, so the company of the tab left behind does not stay active.
        // DirAktivniFirma is read only after this, because it belongs to the company set here.
        framework::nastavAktivniFirmu(firma);
        m_rokFirmy = rokFirmy(firma);
        if (!firma.isEmpty())
            ledger::prevezmiStarouFirmu(framework::globals().DirAktivniFirma);
        // With no company this shows the message and returns false, leaving the label and the
        // folder empty.
        if (!cti_konfiguracni_soubor(QString::fromLatin1(z.modul)))
            return;
        const QString adr1 = prvniRadekFirmy(io::joinPath(framework::globals().DirAktivniFirma, QStringLiteral("Ucet")));
        // For the first address line "Novak", the year 2007 and the folder "abc07" the label reads
        // "Novak  |  2007  |  abc07".
        m_lbFirma->setText(radekFirmy(adr1, m_rokFirmy, firma));
    });
}

// Treated as if the current tab were chosen again: the company is read from the ini file once more
// and the folder bound anew.
void TForm1::ComboBox1Change()
{
    PageControl1Change(m_pages->currentIndex());
}

// Binds the subsystem's folder of the active company. False means that no company is chosen and
// the user has been told; a company without its Ucet database makes prvniRadekFirmy() throw. On
// both ways out m_dirModulu is empty, because it is cleared first and set last.
bool TForm1::cti_konfiguracni_soubor(const QString &subsystem)
{
    const framework::Globals &g = framework::globals();
    if (g.AktivniFirma.isEmpty()) {
        m_dirModulu.clear();
        ui::information(bezFirmy());
        return false;
    }
    m_dirModulu.clear();
    // The company data must be readable before any tool works on the company.
    prvniRadekFirmy(io::joinPath(g.DirAktivniFirma, QStringLiteral("Ucet")));
    m_dirModulu = io::resolvePath(io::joinPath(g.DirAktivniFirma, subsystem));
    return true;
}

// Needs m_dirModulu bound to the payroll folder. A missing file is no error and gives placeholder
// texts, while a file that exists but cannot be read throws, so the caller does not go on to open
// its window.
void TForm1::cti_ridici_vetu_pro_mzdy()
{
    const QString soubor = payroll::souborRidiciMzdy(m_dirModulu);
    if (QFileInfo::exists(soubor)) {
        const io::Status s = m_vetaMzdy.nacti(soubor);
        if (!s)
            throw db::Error(s.error());
        return;
    }
    // The texts are numbered from 1, and the last number is PocetOsOh itself.
    for (int n = 1; n <= payroll::VetaRidiciMzdy::PocetOsOh; ++n)
        m_vetaMzdy.setOsOhText(n, QStringLiteral("???"));
}

double TForm1::koruny_postovneho(double kcs, int podminka, bool dodejka) const
{
    // The namespace must be written out: inside the class the plain name finds this method and
    // hides the free function.
    return service::koruny_postovneho(m_posta, kcs, podminka, dodejka);
}

// Relies on its caller for a bound folder and a number above 0; Button22Click tests both before it
// calls.
void TForm1::zaloz_slozenky()
{
    db::Database faktury(m_dirModulu);
    service::zaloz_slozenky(faktury, nazevSlozenky(m_cisloSouboru->text().trimmed().toInt()));
}

void TForm1::scPostaCisloSouboruChange()
{
    m_upravit->setEnabled(!m_cisloSouboru->text().trimmed().isEmpty());
}

void TForm1::Button22Click()
{
    framework::guarded([&] {
        // Text that is no number gives 0, so an empty box and a typed 0 are refused by the same
        // test.
        const int cislo = m_cisloSouboru->text().trimmed().toInt();
        if (cislo <= 0) {
            ui::information(QStringLiteral("Nezadali jste číslo souboru !!!"));
            m_cisloSouboru->setFocus();
            return;
        }
        // The tab change bound the invoicing folder; without a company nothing is touched.
        if (framework::globals().AktivniFirma.isEmpty() || m_dirModulu.isEmpty()) {
            ui::information(bezFirmy());
            return;
        }
        const QString nazev = nazevSlozenky(cislo);
        m_upravit->setEnabled(false);
        // Enables the button again however the block is left, by its end or by an exception from
        // the database, so a failure does not leave it dead.
        struct Znovu {
            QPushButton *b;
            ~Znovu() { b->setEnabled(true); }
        } znovu{m_upravit};
        db::Database faktury(m_dirModulu);
        // A table already there is kept with its contents; only a missing one is created before
        // the window opens.
        if (!faktury.tableExists(nazev))
            zaloz_slozenky();
        otevri(QStringLiteral("acPostovniPoukazky"));
    });
}

void TForm1::Button36Click()
{
    // okno() only builds the function; the second pair of parentheses runs it at once, with the
    // same company check as the module buttons.
    okno(QStringLiteral("FAKTURY"), QStringLiteral("acSpojitPostovniSoubory"))();
}

void TForm1::acPrepnoutFirmuExecute()
{
    framework::guarded([&] {
        // Made at the first click with this window as its parent and used again afterwards, so
        // later clicks open the same object. The handlers below do likewise with their own forms.
        if (!m_form150)
            m_form150 = new TForm150(this);
        ui::execDialog(*m_form150);
    });
}

void TForm1::acZalozitNovouFirmuExecute()
{
    framework::guarded([&] {
        if (!m_form2)
            m_form2 = new TForm2(this);
        ui::execDialog(*m_form2);
    });
}

void TForm1::acVymazaniPracovnichSouboruExecute()
{
    framework::guarded([&] {
        if (!m_form31)
            m_form31 = new TForm31(this);
        ui::execDialog(*m_form31);
    });
}

void TForm1::acTabulkyExecute()
{
    framework::guarded([&] {
        if (!m_form168)
            m_form168 = new TForm168(this);
        ui::execDialog(*m_form168);
    });
}

void TForm1::ZalozitVzorovouOsnovuClick()
{
    framework::guarded([&] {
        if (!m_form3)
            m_form3 = new TForm3(this);
        ui::execDialog(*m_form3);
    });
}

// Taken from the active company and not from m_dirModulu, so the result does not depend on which
// module was bound last.
QString TForm1::dirUcet() const
{
    return io::resolvePath(io::joinPath(framework::globals().DirAktivniFirma, QStringLiteral("Ucet")));
}

// The three base-file tools run after the tab's binding of the ledger folder.
void TForm1::ZalozitUctovyRozvrhClick()
{
    // No guard of its own is needed, as the button reaches this through nastroj().
    if (!m_form6)
        m_form6 = new TForm6(this);
    // Handed over before each opening, because the form is reused and another company may have
    // been chosen since.
    m_form6->nastavUcet(dirUcet());
    ui::execDialog(*m_form6);
}

void TForm1::ParametryRozvahaClick()
{
    if (!m_form4)
        m_form4 = new TForm4(this);
    m_form4->nastavUcet(dirUcet());
    ui::execDialog(*m_form4);
}

void TForm1::ZalozeniCashFlowClick()
{
    if (!m_form20)
        m_form20 = new TForm20(this);
    m_form20->nastavUcet(dirUcet());
    ui::execDialog(*m_form20);
}

void TForm1::SpojitDvaDilciSouboryClick()
{
    nastroj(QStringLiteral("INV_MAJ"), [this] {
        QStringList chybi;
        const bool jeDb = db::Database::existsIn(m_dirModulu);
        // Opened only when the database exists. Without it both tables are listed as missing in
        // one message; with only HIM.DB present, just DHIM.DB is listed.
        std::optional<db::Database> majetek;
        if (jeDb)
            majetek.emplace(m_dirModulu);
        for (const QString &t : {QStringLiteral("HIM.DB"), QStringLiteral("DHIM.DB")})
            if (!majetek || !majetek->tableExists(t))
                chybi << QStringLiteral("- v adresáři \"%1\" nebyl nalezen soubor \"%2\".")
                             .arg(m_dirModulu.toUpper() + QLatin1Char('/'), t);
        if (!chybi.isEmpty()) {
            ui::information(QStringLiteral("Dohrání nelze spustit, protože:\n\n") + chybi.join(QLatin1Char('\n')));
            return;
        }
        otevri(QStringLiteral("acSpojitDilciSoubory"));
    })();
}

void TForm1::TiskZakladnichDokumentuClick()
{
    nastroj(QStringLiteral("MZDY"), [this] {
        // Read before the window is opened, so an unreadable control file stops the printing here.
        cti_ridici_vetu_pro_mzdy();
        otevri(QStringLiteral("acTiskZakladnichDokumentu"));
    })();
}

} // namespace service
