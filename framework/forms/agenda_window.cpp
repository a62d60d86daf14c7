/*
 * Provides the main window of an agenda program and helpers shared with other windows. A derived
 * constructor lays out bar, columns and buttons, then calls FormCreate, which passes the
 * remembered company to zaloz_soubory or starts without one. A pick from the list goes through
 * ComboBox1Change and prevezmiFirmu to the same opening. Actions added by pridejAkci run through
 * chranene and ActionList1Execute, which checks the company before a handler or a registered
 * window starts. The bar needs volbaFirmy before anything touches m_volba.
 */
#include "framework/forms/agenda_window.h"

#include "framework/base/globals.h"
#include "framework/base/key_filters.h"
#include "framework/forms/background_picture.h"
#include "framework/forms/help_viewer.h"
#include "framework/forms/tag.h"
#include "framework/store/value_store.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/program.h"
#include "framework/ui/window_registry.h"
#include "platform/io/paths.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace framework {

namespace {
class FiltrKlaves : public QObject {
public:
    // The box is the parent, so the filter is deleted with it.
    FiltrKlaves(QLineEdit *pole, std::function<void(QChar &, const QString &)> filtr)
        : QObject(pole), m_filtr(std::move(filtr))
    {
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        // Arrows and function keys carry no text, and shortcuts such as Ctrl+C are not typing, so
        // the box handles them itself. Backspace and Enter do carry a control character and reach
        // the filter function, which must leave them unchanged for them to work.
        if (k->text().isEmpty() || k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        // Tab and Esc carry a control character but are never typed: a full box must let them
        // leave it or close its window.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Escape)
            return false;
        QChar key = k->text().at(0);
        auto *pole = static_cast<QLineEdit *>(o);
        // A selected text is replaced by the key, so it does not count against the limit.
        const QChar napsany = key;
        m_filtr(key, pole->hasSelectedText() ? QString() : pole->text());
        // Returning true swallows the event, so a refused key never reaches the box.
        if (key.isNull())
            return true;
        // A filter may turn the key into another character (a comma into a point).
        if (key != napsany) {
            // insert() also replaces a selection. The original event is then swallowed, or the
            // typed character would appear beside its replacement.
            pole->insert(QString(key));
            return true;
        }
        return false;
    }

private:
    std::function<void(QChar &, const QString &)> m_filtr;
};

class FiltrPoklepu : public QObject {
public:
    // The function is called straight from event delivery, so it has to deal with its own
    // exceptions, as zmenPozadiFirmy does through guarded.
    FiltrPoklepu(QObject *parent, std::function<void()> poklepani) : QObject(parent), m_poklepani(std::move(poklepani)) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonDblClick)
            return false;
        m_poklepani();
        return true;
    }

private:
    std::function<void()> m_poklepani;
};

// The company's shared tables (Ucet), held open while a program opens the company: its opening
// and the window's reads of the company's values read the schema once instead of at every step.
// Nothing when the name is not a plain folder name or the folder has no tables yet.
std::optional<db::Database> tabulkyOtevirane(const QString &firma)
{
    // The name becomes one step of a path, so separators and the dot names are refused; they would
    // lead to another folder than the company's own.
    if (firma.isEmpty() || firma == QLatin1String(".") || firma == QLatin1String("..")
        || firma.contains(QLatin1Char('/')) || firma.contains(QLatin1Char('\\')))
        return std::nullopt;
    const QString ucet = io::resolvePath(io::joinPath(globals().DirDataRoot, firma, QStringLiteral("Ucet")));
    if (!db::Database::existsIn(ucet))
        return std::nullopt;
    try {
        return db::Database(ucet);
    } catch (const db::Error &) {
        return std::nullopt; // the program's own opening says what is wrong
    }
}

// The background picture kept in the company's name/value store, and its change by the user.
void pozadiFirmy(QLabel *obrazek, const Firma &firma)
{
    // Has no guard of its own: otevriFirmu calls it inside its guarded block.
    Hodnoty hodnoty(firma.ucet());
    nacti_pozadi(obrazek, hodnoty);
}

void zmenPozadiFirmy(QLabel *obrazek, const Firma &firma)
{
    // The picture is kept with the company, so without an open one there is nowhere to store a
    // choice.
    if (!firma.otevrena())
        return;
    guarded([&] {
        Hodnoty hodnoty(firma.ucet());
        vyber_pozadi(obrazek, hodnoty);
    });
}

// The program cannot go on with the company: the message, then the window closes as soon as the
// event loop runs.
void ukonciProgram(QWidget *okno, const QString &zprava)
{
    if (!zprava.isEmpty())
        ui::error(zprava);
    // Opening may run from the window's constructor, before it is shown; a close at that moment
    // would be overtaken by the later show(). With the window as context, the call is dropped if
    // the window is destroyed first.
    QTimer::singleShot(0, okno, &QWidget::close);
}

void poklepNaPozadi(QLabel *obrazek, std::function<void()> poklepani)
{
    obrazek->installEventFilter(new FiltrPoklepu(obrazek, std::move(poklepani)));
}

// The company caption while none is open.
const QString &textBezFirmy()
{
    static const QString s = QStringLiteral("Vyber firmu --->");
    return s;
}

// An action tagged 1 needs an open company.
bool smiBezetAkce(const QAction *action, bool firmaOtevrena)
{
    // The tag is tested first because firmaVybrana shows a message, which an action that needs no
    // company must not cause.
    return tag(action) != 1 || firmaVybrana(firmaOtevrena);
}
} // namespace

// The panel owns the three widgets; the struct only points to them and must not be used after the
// panel is gone.
VolbaFirmy::VolbaFirmy(QWidget *panel, QBoxLayout *bar, const QString &tlacitko)
    : popisek(new QLabel(textBezFirmy(), panel))
    , seznam(new QComboBox(panel))
    , zmenit(new QPushButton(QStringLiteral("Změnit"), panel))
{
    popisek->setObjectName(QStringLiteral("lbFirma"));
    popisek->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    seznam->setObjectName(QStringLiteral("ComboBox1"));
    seznam->setMaxVisibleItems(30);
    seznam->hide();
    zmenit->setObjectName(tlacitko);
    // Label and list have the same stretch and take turns being visible, so the button keeps its
    // place when they swap.
    bar->addWidget(popisek, 1);
    bar->addWidget(seznam, 1);
    bar->addWidget(zmenit);
}

void VolbaFirmy::nabidni(const QStringList &firmy, const QString &vybrana)
{
    seznam->clear();
    // With nothing to choose the list could never be left.
    zmenit->setVisible(firmy.isEmpty());
    seznam->addItems(firmy);
    // A name that is not in the list gives index -1, so nothing is selected. Setting the index
    // here does not open a company, because volbaFirmy listens to activated, which only a user's
    // pick sends.
    seznam->setCurrentIndex(int(firmy.indexOf(vybrana)));
    popisek->hide();
    seznam->show();
    seznam->setFocus();
    // During construction the window is not visible yet, and a popup would have no window to open
    // over.
    if (seznam->window()->isVisible() && !firmy.isEmpty())
        seznam->showPopup();
}

void VolbaFirmy::zavri()
{
    seznam->hide();
    popisek->show();
    zmenit->show();
}

PrubehAktualizace prubehSCekanim()
{
    return {[](const QString &text) { cekej(text); }, [] { necekej(); }};
}

QFrame *panelOkna(QWidget *parent, const QString &name)
{
    auto *p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameShape(QFrame::Panel);
    p->setAutoFillBackground(true);
    return p;
}

QAction *akceOkna(QWidget *okno, const QString &caption, const QString &name, int tag, QBoxLayout *sloupec,
                  std::function<void(QAction *)> spust)
{
    auto *action = new QAction(caption, okno);
    action->setObjectName(name);
    setTag(action, tag);
    // The action must belong to the window for its shortcut to work there, even when it has no
    // button.
    okno->addAction(action);
    // With an empty function nothing is connected and the caller does it, as pridejAkci does.
    if (spust)
        QObject::connect(action, &QAction::triggered, okno,
                         [action, spust = std::move(spust)] { guarded([&] { spust(action); }); });
    if (sloupec)
        tlacitkoAkce(action, sloupec);
    return action;
}

QString firmaPriStartu(const QString &exeDir, const QString &klic)
{
    NastavGlobal(exeDir);
    return cti_ini_text(zorvatIni(), QStringLiteral("Firma"), klic, {});
}

void zapamatujFirmu(const QString &klic, const QString &firma)
{
    zapis_ini_text(zorvatIni(), QStringLiteral("Firma"), klic, firma);
}

// The layout must already sit on a widget, which becomes the button's parent, and the action must
// already have its name: "acTisk" gives "btTisk".
QPushButton *tlacitkoAkce(QAction *action, QBoxLayout *sloupec)
{
    auto *b = new QPushButton(action->text(), sloupec->parentWidget());
    b->setObjectName(QStringLiteral("bt") + action->objectName().mid(2));
    QObject::connect(b, &QPushButton::clicked, action, &QAction::trigger);
    // State is copied only when the action changes later, so hide or disable an action after its
    // button exists. A caption changed later is not carried over.
    QObject::connect(action, &QAction::changed, b, [action, b] {
        b->setVisible(action->isVisible());
        b->setEnabled(action->isEnabled());
    });
    sloupec->addWidget(b);
    return b;
}

bool firmaVybrana(bool firmaOtevrena)
{
    if (!firmaOtevrena)
        ui::information(QStringLiteral("Nejdříve vyberte firmu."));
    return firmaOtevrena;
}

bool otevriRegistrovane(const QString &name, QWidget *parent, const Firma &firma)
{
    const OtevriOkno open = registeredWindow(name);
    if (!open) {
        ui::information(QStringLiteral("Tato funkce zatím není k dispozici."));
        return false;
    }
    open(parent, firma);
    return true;
}

void filtrujCelaCisla(QLineEdit *pole, int cislic)
{
    filtrujKlavesy(pole, [cislic](QChar &key, const QString &text) { filtr_cislo(key, text, 2, cislic); });
}

void filtrujDesetinna(QLineEdit *pole, int desetin, int delka, bool minus)
{
    // The point is changed before the filter sees it. After "1", a typed "." reaches
    // filtr_desetinne as ","; if accepted, FiltrKlaves sees that it differs from the typed key and
    // inserts the comma, giving "1,".
    filtrujKlavesy(pole, [desetin, delka, minus](QChar &key, const QString &text) {
        // A point (the keypad's separator) stands for the decimal comma.
        if (key == u'.')
            key = u',';
        filtr_desetinne(key, text, minus ? 1 : 2, desetin, delka);
    });
}

void filtrujKlavesy(QLineEdit *pole, std::function<void(QChar &key, const QString &text)> filtr)
{
    // A second call on the same box adds a filter rather than replacing the first; Qt asks the one
    // installed last first.
    pole->installEventFilter(new FiltrKlaves(pole, std::move(filtr)));
}

// Builds only the frame and the empty area. It must not open a company itself: the pure virtual
// methods needed for that belong to the derived class, which is not constructed yet.
OknoAgendy::OknoAgendy(const Program &program, QWidget *parent)
    : QMainWindow(parent)
    , m_program(program)
{
    instaluj_napovedu();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(program.titulek);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setHelpFile(this, program.klic);

    QWidget *plocha = nullptr;
    if (program.pozadi) {
        // Image1 stays null for a program without a picture, hence the tests before its use
        // elsewhere. With one, the label itself is the window's area, and panels and buttons lie
        // on top of it.
        Image1 = new QLabel(this);
        Image1->setObjectName(QStringLiteral("Image1"));
        Image1->setToolTip(QStringLiteral("Poklepáním si změníš obrázek pozadí"));
        Image1->setScaledContents(true);
        poklepNaPozadi(Image1, [this] { Image1DblClick(); });
        plocha = Image1;
    } else {
        plocha = new QWidget(this);
    }
    setCentralWidget(plocha);
    m_plocha = new QVBoxLayout(plocha);
}

OknoAgendy::~OknoAgendy() = default;

QHBoxLayout *OknoAgendy::horniPanel(const QString &panel)
{
    if (panel.isEmpty()) {
        auto *radek = new QHBoxLayout;
        // Adding the row at once gives it a parent widget, which nadpis and volbaFirmy take from
        // the bar for their own widgets.
        m_plocha->addLayout(radek);
        return radek;
    }
    QFrame *p = panelOkna(centralWidget(), panel);
    m_plocha->addWidget(p);
    return new QHBoxLayout(p);
}

QLabel *OknoAgendy::nadpis(QBoxLayout *bar, const QString &text, const QString &name)
{
    auto *l = new QLabel(text, bar->parentWidget());
    l->setObjectName(name);
    bar->addWidget(l);
    return l;
}

void OknoAgendy::volbaFirmy(QBoxLayout *bar, const QString &tlacitko)
{
    m_volba = std::make_unique<VolbaFirmy>(bar->parentWidget(), bar, tlacitko);
    // Reacts to a user's pick only, also when the same company is picked again; filling the list
    // from code does not get here.
    connect(m_volba->seznam, &QComboBox::activated, this, [this] { chranene([this] { ComboBox1Change(); }); });
}

QBoxLayout *OknoAgendy::sloupec(int cislo, const char *nadpis)
{
    // The row of columns is created with the first column and lands below whatever the area holds
    // by then, so horniPanel has to be called earlier.
    if (!m_sloupce) {
        m_sloupce = new QHBoxLayout;
        m_plocha->addLayout(m_sloupce, 1);
    }
    const QString name = QStringLiteral("Panel%1").arg(cislo);
    QWidget *p = nullptr;
    if (nadpis) {
        auto *skupina = new QGroupBox(QString::fromUtf8(nadpis), centralWidget());
        skupina->setObjectName(name);
        // Over the picture a group box fills its own background, as the framed panels do.
        skupina->setAutoFillBackground(Image1 != nullptr);
        p = skupina;
    } else {
        p = panelOkna(centralWidget(), name);
    }
    // Aligned to the top, a short column keeps its own height instead of stretching to the tallest
    // one.
    m_sloupce->addWidget(p, 0, Qt::AlignTop);
    return new QVBoxLayout(p);
}

QAction *OknoAgendy::pridejAkci(QBoxLayout *sloupec, const QString &caption, const QString &name, int tag,
                                std::function<void()> handler)
{
    // No function is passed, so akceOkna connects nothing. The connection below goes through the
    // virtual chranene and the company guard; a second one would run the action twice.
    QAction *action = akceOkna(this, caption, name, tag, sloupec, nullptr);
    connect(action, &QAction::triggered, this, [this, action] { chranene([&] { ActionList1Execute(action); }); });
    if (handler)
        m_handlers.insert(action, std::move(handler));
    return action;
}

void OknoAgendy::tlacitkoZmenit(QAction *zmenit)
{
    // The click triggers the action instead of a handler, so the action's own guard and tag apply.
    connect(m_volba->zmenit, &QPushButton::clicked, zmenit, &QAction::trigger);
    connect(zmenit, &QAction::changed, m_volba->zmenit, [this, zmenit] { m_volba->zmenit->setEnabled(zmenit->isEnabled()); });
}

void OknoAgendy::tlacitkoZmenit(std::function<void()> zmenit)
{
    // This variant bypasses ActionList1Execute: no tag is checked, and the handler must itself
    // cope with having no company.
    connect(m_volba->zmenit, &QPushButton::clicked, this, [this, zmenit = std::move(zmenit)] { chranene(zmenit); });
}

QAction *OknoAgendy::konec(bool tlacitko, const QString &text, std::function<void()> handler)
{
    // With a handler Esc runs only that, so the handler must close the window if it should close.
    // Tag Vzdy lets it run without a company.
    QAction *a = handler ? pridejAkci(nullptr, text, QStringLiteral("acKonec"), Vzdy, std::move(handler)) : konecNaEsc(this);
    a->setText(text);
    a->setShortcut(QKeySequence(Qt::Key_Escape));
    if (tlacitko) {
        auto *b = new QPushButton(text, centralWidget());
        b->setObjectName(QStringLiteral("btKonec"));
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        // The button goes below what the area already holds, so konec belongs after the columns.
        m_plocha->addWidget(b, 0, Qt::AlignRight);
    }
    return a;
}

QAction *OknoAgendy::akce(const QString &name) const
{
    // Gives null when no action has that name.
    return findChild<QAction *>(name);
}

void OknoAgendy::FormCreate(const QString &exeDir)
{
    const QString firma = firmaPriStartu(exeDir, m_program.klic);
    if (m_program.platnyKlic ? m_program.platnyKlic(firma) : !firma.isEmpty()) {
        // Looks unused, but its lifetime matters: it keeps the tables open until zaloz_soubory
        // returns.
        const std::optional<db::Database> tabulky = tabulkyOtevirane(firma);
        zaloz_soubory(firma);
    } else {
        bezFirmy();
    }
}

void OknoAgendy::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Qt also sends a show event when a minimized window is restored, so an override of FormShow
    // must bear being run repeatedly.
    FormShow();
}

void OknoAgendy::FormShow()
{
    necekej();
}

void OknoAgendy::closeEvent(QCloseEvent *event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

bool OknoAgendy::otevriFirmu(const std::function<OtevreniFirmy()> &otevri)
{
    // Kept outside the lambda so that the result is known after an exception. If otevri throws, it
    // is still Neotevreno; if reading the header or picture throws, ok is false and the window
    // ends without a company as well.
    StavOkna stav = StavOkna::Neotevreno;
    const bool ok = guarded([&] {
        const OtevreniFirmy o = otevri();
        stav = o.stav;
        if (stav == StavOkna::Konec) {
            // The early return keeps the message from being shown twice; bezFirmy still runs
            // below.
            m_konec = true;
            ukonciProgram(this, o.zprava);
            return;
        }
        if (stav == StavOkna::Otevreno) {
            // Both steps read firmaOkna(), so otevri must have stored the opened company in the
            // program's state before it returns.
            cti_konfiguracni_soubor();
            if (Image1)
                pozadiFirmy(Image1, firmaOkna());
        }
        // Reached also after a successful opening, so a program can open a company and still
        // report something.
        if (!o.zprava.isEmpty())
            ui::error(o.zprava);
    });
    if (!ok || stav != StavOkna::Otevreno) {
        bezFirmy();
        return false;
    }
    return true;
}

void OknoAgendy::cti_konfiguracni_soubor()
{
    m_volba->popisek->setText(firmaOkna().hlavicka);
}

void OknoAgendy::zadnaFirma()
{
    nastavAktivniFirmu(QString());
    m_volba->popisek->setText(textBezFirmy());
}

QStringList OknoAgendy::nabidkaFirem() const
{
    // The function pointer has no default and is called untested, so each program must set it.
    return m_program.firmy(globals().DirDataRoot);
}

void OknoAgendy::nabidniFirmy(QStringList firmy, const QString &vybrana)
{
    // Sorts this function's own copy; the caller's list keeps its order.
    firmy.sort();
    m_volba->nabidni(firmy, vybrana);
}

void OknoAgendy::ComboBox1Change()
{
    const QString firma = m_volba->seznam->currentText();
    // An empty choice changes nothing and leaves the list showing.
    if (firma.isEmpty())
        return;
    {
        // The inner block releases the tables before the list closes and other windows are told of
        // the change.
        const std::optional<db::Database> tabulky = tabulkyOtevirane(firma);
        prevezmiFirmu(firma);
    }
    update();
    m_volba->zavri();
    // A failed opening leaves no company, and then nobody is notified.
    if (firmaOkna().otevrena())
        notifyCompanyChanged(firmaOkna());
}

void OknoAgendy::prevezmiFirmu(const QString &firma)
{
    // Remembered before the opening, so the pick stays stored for the next start even when the
    // opening fails.
    zapamatujFirmu(m_program.klic, firma);
    zaloz_soubory(firma);
}

void OknoAgendy::ActionList1Execute(QAction *action)
{
    if (!smiBezet(action))
        return;
    // value() gives an empty function for an action without a handler, which leads to oknoAkce.
    // The copy taken here stays valid while it runs.
    if (const std::function<void()> handler = m_handlers.value(action))
        handler();
    else
        oknoAkce(action);
}

bool OknoAgendy::smiBezet(QAction *action)
{
    return smiBezetAkce(action, firmaOkna().otevrena());
}

void OknoAgendy::oknoAkce(QAction *action)
{
    // The object name doubles as the key of the window registry, so renaming an action breaks its
    // link to the window.
    otevriRegistrovane(action->objectName());
}

bool OknoAgendy::otevriRegistrovane(const QString &name)
{
    // The namespace is spelled out because the member of the same name hides the free function.
    return framework::otevriRegistrovane(name, this, firmaOkna());
}

void OknoAgendy::chranene(const std::function<void()> &body)
{
    guarded(body);
}

void OknoAgendy::Image1DblClick()
{
    // The method is public, so it may be called on a window without a picture.
    if (Image1)
        zmenPozadiFirmy(Image1, firmaOkna());
}

} // namespace framework
