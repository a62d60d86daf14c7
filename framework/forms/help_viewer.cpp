/*
 * Shows one reusable modal help window over local HTML pages and opens it on F1. An
 * application-wide event filter catches the key, takes the help name of the active modal or active
 * window and passes it to napoveda(), which creates the window on first use, loads the page and
 * runs the dialog until it closes. The window is kept between uses, so its open flag stops a
 * second F1 from entering the same dialog again. Its toolbar navigates the pages, previews them
 * for printing, or hands the page file to an outside editor and reloads it afterwards.
 */
#include "framework/forms/help_viewer.h"

#include "framework/base/globals.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "platform/io/paths.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

#include <stdexcept>

namespace framework {

namespace {
// The one help window, held by a guarded pointer that turns null when the window is destroyed.
// Callers must test it; returning a reference lets napoveda() store a new window in it.
QPointer<TFNapoveda> &okno()
{
    static QPointer<TFNapoveda> w;
    return w;
}

const QString kDefaultEditor = QStringLiteral("C:\\Program Files\\Notepad++\\notepad++.exe");
} // namespace

QString stranka_napovedy(const QString &page)
{
    // `page` includes its extension. The result is a plain path, which ukaz() turns into a file
    // URL.
    return io::resolvePath(io::joinPath(globals().DirProgram, QStringLiteral("_napoveda"), page));
}

QString ReplaceAfterCharStuff(const QString &text, QChar c, const QString &replacement)
{
    // The first match itself is kept: for "a#b#c", '#' and "x", i is 1, left(2) gives "a#" and the
    // result is "a#x".
    const qsizetype i = text.indexOf(c);
    return i < 0 ? text : text.left(i + 1) + replacement;
}

QStringList editor_napovedy()
{
    const QString value = cti_ini_text(zorvatIni(), QStringLiteral("Napoveda"), QStringLiteral("editor"), QString());
    // The default path contains spaces, so it is returned as a single list element and never goes
    // through splitCommand().
    if (value.trimmed().isEmpty())
        return {io::mapWindowsPath(kDefaultEditor)};
    // Splits at spaces outside double quotes, so a program path with spaces must be quoted in the
    // setting. The first element is the program, the rest are its arguments.
    return QProcess::splitCommand(value);
}

TFNapoveda::TFNapoveda(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FNapoveda"));
    setWindowTitle(QStringLiteral("Nápověda"));
    resize(900, 650);

    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setOpenExternalLinks(true);

    // Must be a plain QFrame: the look routines compare the exact class name when they search for
    // panels.
    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("pnTlacitka"));
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 4, 4, 4);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(WebBrowser1, 1);

    // Makes the button of an action: "acZa" gives "btZa". As the default action, `a` also drives
    // the button's text and enabled state.
    auto add = [&](QAction *a) {
        auto *b = new QToolButton(bar);
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        b->setDefaultAction(a);
        barLayout->addWidget(b);
        return b;
    };
    QAction *acZpatky = akce(QStringLiteral("acZpatky"), QStringLiteral("<---"), {});
    // Nothing to go back to yet; from here on the browser's backwardAvailable signal switches the
    // action.
    acZpatky->setEnabled(false);
    connect(acZpatky, &QAction::triggered, this, [this] { guarded([this] { acZpatkyExecute(); }); });
    connect(WebBrowser1, &QTextBrowser::backwardAvailable, acZpatky, &QAction::setEnabled);
    add(acZpatky);
    QAction *acUpravit = akce(QStringLiteral("acUpravit"), QStringLiteral("Upravit"), {});
    connect(acUpravit, &QAction::triggered, this, [this] { guarded([this] { acUpravitExecute(); }); });
    add(acUpravit);
    add(akce(QStringLiteral("acZa"), QStringLiteral("Zásoby"), QStringLiteral("za.html")));
    add(akce(QStringLiteral("acFa"), QStringLiteral("Faktury"), QStringLiteral("fa.html")));
    add(akce(QStringLiteral("acMa"), QStringLiteral("Majetek"), QStringLiteral("ma.html")));
    add(akce(QStringLiteral("acMz"), QStringLiteral("Mzdy"), QStringLiteral("mz.html")));
    add(akce(QStringLiteral("acUc"), QStringLiteral("Účetnictví"), QStringLiteral("uc.html")));
    QAction *acNahled = akce(QStringLiteral("acNahled"), QStringLiteral("Náhled"), {});
    connect(acNahled, &QAction::triggered, this, [this] { guarded([this] { acNahledExecute(); }); });
    add(acNahled);
    // Kept because napoveda() puts the focus on this button at each opening.
    m_domu = add(akce(QStringLiteral("acDomu"), QStringLiteral("Domů"), QStringLiteral("index.html")));
    add(akce(QStringLiteral("acPr"), QStringLiteral("Program"), QStringLiteral("pr.html")));
    add(akce(QStringLiteral("acZv"), QStringLiteral("Zvířata"), QStringLiteral("zv.html")));
    add(akce(QStringLiteral("acOb"), QStringLiteral("Obslužné"), QStringLiteral("ob.html")));
    QAction *acZpet = akce(QStringLiteral("acZpet"), QStringLiteral("Zpět"), {});
    connect(acZpet, &QAction::triggered, this, [this] { guarded([this] { acZpetExecute(); }); });
    add(acZpet);
    barLayout->addStretch();

    // Comes last because vzhled1() walks the children that exist at the time of the call.
    vzhled1(this);
}

// Creates an action owned by the window. With a page name it is wired to show that page; with an
// empty one the caller connects its own handler. The slot holds `page` by value because it runs
// long after this call has returned.
QAction *TFNapoveda::akce(const QString &name, const QString &caption, const QString &page)
{
    auto *a = new QAction(caption, this);
    a->setObjectName(name);
    addAction(a);
    if (!page.isEmpty())
        connect(a, &QAction::triggered, this, [this, page] { guarded([&] { ukaz(stranka_napovedy(page)); }); });
    return a;
}

void TFNapoveda::ukaz(const QString &soubor)
{
    WebBrowser1->setSource(QUrl::fromLocalFile(soubor));
}

QString TFNapoveda::zobrazenySoubor() const
{
    return WebBrowser1->source().toLocalFile();
}

void TFNapoveda::acZpatkyExecute()
{
    WebBrowser1->backward();
}

// Opens the shown page in the editor, waits until the editor ends and reloads the page to show the
// changes. Throws when the editor does not start.
void TFNapoveda::acUpravitExecute()
{
    // The address without its anchor: the page file itself.
    QString soubor = WebBrowser1->source().toString(QUrl::RemoveFragment);
    if (soubor.startsWith(QLatin1String("file:///")))
        soubor = QUrl(soubor).toLocalFile();
    const qsizetype hash = soubor.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        soubor.truncate(hash);
    QStringList command = editor_napovedy();
    const QString program = command.takeFirst();
    QProcess editor;
    // The page goes last, after the arguments from the setting, and as a separate argument, so
    // spaces in its path need no quoting.
    editor.start(program, command << soubor);
    if (!editor.waitForStarted(-1)) {
        qWarning().noquote() << "help editor" << program << "failed:" << editor.errorString();
        throw std::runtime_error(QStringLiteral("Editor nápovědy nelze spustit: %1").arg(program).toStdString());
    }
    // Waits without a time limit. The process object is local and its destructor would kill an
    // editor still running; the reload also has to come after the file was saved.
    editor.waitForFinished(-1);
    WebBrowser1->reload();
}

void TFNapoveda::acNahledExecute()
{
    if (WebBrowser1->document()->isEmpty())
        return;
    try {
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewDialog preview(&printer, this);
        // The preview emits this whenever it needs the pages again, such as after a change of
        // paper, so the whole document is printed anew to the printer it passes.
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter *p) { WebBrowser1->document()->print(p); });
        ui::execDialog(preview);
    } catch (const std::exception &e) {
        ui::error(QStringLiteral("Chyba náhledu: ") + QString::fromUtf8(e.what()));
    }
}

void TFNapoveda::acZpetExecute()
{
    reject();
}

TFNapoveda *FNapoveda()
{
    return okno();
}

void napoveda(const QString &name)
{
    // Covers a program that opens help directly before the hook is in place; a repeated call does
    // nothing.
    instaluj_napovedu();
    if (!okno())
        okno() = new TFNapoveda();
    TFNapoveda *w = okno();
    // F1 pressed inside the help window arrives here too; the dialog is already running, so the
    // call is ignored.
    if (w->m_otevreno)
        return;
    const QString page = name.trimmed();
    w->soubor_napovedy = stranka_napovedy(page.isEmpty() ? QStringLiteral("none.html") : page + QStringLiteral(".html"));
    w->ukaz(w->soubor_napovedy);
    // The window is reused, so without this the back button would lead to pages of an earlier
    // opening.
    w->WebBrowser1->clearHistory(); // keeps only the page just shown
    w->m_domu->setFocus();
    // Help is modal: under a window kept on top (the print preview) it could be neither seen nor
    // closed, and that window took no click.
    QWidget *z = QApplication::activeModalWidget();
    if (!z)
        z = QApplication::activeWindow();
    // Set at each opening, so the flag is also dropped when the next caller is not on top. It must
    // precede the dialog's run, since changing window flags hides a visible window.
    w->setWindowFlag(Qt::WindowStaysOnTopHint, z && z != w && z->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    w->m_otevreno = true;
    ui::execDialog(*w);
    // The window may have been destroyed while the dialog ran, so the guarded pointer is asked
    // again instead of using `w`.
    if (okno())
        okno()->m_otevreno = false;
}

// Sees the events of all objects in the application, as it is installed on qApp. Accepting
// ShortcutOverride keeps F1 from being taken as a shortcut, so it follows as a KeyPress, and only
// that opens the help. Other keys, and F1 with no active window, pass on untouched.
bool THelpManager::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1)
        return false;
    QWidget *form = QApplication::activeModalWidget();
    if (!form)
        form = QApplication::activeWindow();
    if (!form)
        return false;
    event->accept();
    if (event->type() == QEvent::KeyPress)
        guarded([&] { napoveda(helpFile(form)); });
    return true;
}

void instaluj_napovedu()
{
    // The filter is a child of the application and dies with it; the guarded pointer then turns
    // null, so a later application gets a new filter.
    static QPointer<THelpManager> HelpManager;
    if (!HelpManager && qApp) {
        HelpManager = new THelpManager(qApp);
        qApp->installEventFilter(HelpManager);
    }
}

} // namespace framework

namespace {
void napovedaPriStartu()
{
    framework::instaluj_napovedu();
}
} // namespace

// Every program linking the help gets the F1 hook as soon as its application exists.
Q_COREAPP_STARTUP_FUNCTION(napovedaPriStartu)
