/*
 * Starts a program: builds the application object, loads the Czech texts, connects the database
 * observers, makes the main window and runs the event loop. Work handed to poZobrazeni is queued
 * while g_cekaNaZobrazeni is set, which runProgram does before the main window is made. The
 * window's first paint, or the end of the program if that comes first, empties the queue through
 * spustOdlozene. After that such work goes straight to the event loop.
 */
#include "framework/ui/program.h"

#include "framework/base/globals.h"
#include "framework/base/key_filters.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <vector>

namespace framework {

void NastavGlobal(const QString &exeDir)
{
    nastavPipnuti([] { QApplication::beep(); });
    if (const io::Status s = nastavGlobalniSlozky(exeDir); !s)
        ui::information(s.error());
}

bool nactiCeskePreklady()
{
    // Czech whatever the system's language: every text of the suite is Czech.
    static QTranslator *qt = nullptr;
    // Set only after a successful load, so a failed attempt is repeated by the next call and a
    // second translator is not installed.
    if (qt)
        return true;
    auto *t = new QTranslator(qApp);
    if (!t->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qWarning("Czech Qt translations not found in %s",
                 qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    qt = t;
    return true;
}

void nastavAplikaci(const QString &title)
{
    QApplication::setApplicationName(title);
    nactiCeskePreklady();
}

QAction *konecNaEsc(QWidget *window)
{
    auto *a = new QAction(QStringLiteral("Konec"), window);
    a->setObjectName(QStringLiteral("acKonec"));
    a->setShortcut(Qt::Key_Escape);
    // The shortcut works only once the action belongs to a widget; as the action's parent, the
    // window also deletes it.
    window->addAction(a);
    QObject::connect(a, &QAction::triggered, window, &QWidget::close);
    return a;
}

void ukazCekaniNaZamky()
{
    // The wait cursor while a write waits for another program; it goes when the handler returns.
    db::setWaitObserver([] {
        static bool ukazano = false;
        // Override cursors form a stack, so one push must meet one pop. The flag keeps repeated
        // waits within one handler to a single push, and other threads must not touch the cursor.
        if (ukazano || !qApp || QThread::currentThread() != qApp->thread())
            return;
        ukazano = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QTimer::singleShot(0, qApp, [] {
            QApplication::restoreOverrideCursor();
            ukazano = false;
        });
    });
}

namespace {
class HlaseniZobrazeni : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_ohlaseno) {
            // A window paints many times; the flag lets only the first paint write the line.
            m_ohlaseno = true;
            // After the paint, so the window stands drawn when the line arrives.
            QTimer::singleShot(0, qApp, [] {
                std::fputs("zobrazeno\n", stdout);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_ohlaseno = false;
};
} // namespace

void konecPoZobrazeni(QWidget *window)
{
    // Being set is enough, even to an empty value.
    if (qEnvironmentVariableIsSet("ZORVAT_KONEC_PO_ZOBRAZENI"))
        window->installEventFilter(new HlaseniZobrazeni(window));
}

namespace {
struct Odlozena {
    QPointer<QObject> kontext;
    std::function<void()> prace;
};

bool g_cekaNaZobrazeni = false;

std::vector<Odlozena> &odlozene()
{
    static std::vector<Odlozena> v;
    return v;
}

void spustOdlozene()
{
    // Cleared before the work runs, so that work which calls poZobrazeni again goes to a timer and
    // not into a queue that nobody would empty.
    g_cekaNaZobrazeni = false;
    std::vector<Odlozena> v;
    // The swap leaves the shared queue empty, so a second call, from another paint or at the end
    // of the program, runs nothing twice.
    v.swap(odlozene());
    for (Odlozena &o : v)
        if (o.kontext)
            o.prace();
}

class PoPrvnimVykresleni : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The filter sees the event before the window paints, hence the timer. Once the flag is
        // down, later paints pass through without effect.
        if (e->type() == QEvent::Paint && g_cekaNaZobrazeni)
            QTimer::singleShot(0, qApp, spustOdlozene);
        return false;
    }
};
} // namespace

void poZobrazeni(QObject *kontext, std::function<void()> prace)
{
    if (!g_cekaNaZobrazeni) {
        QTimer::singleShot(0, kontext, std::move(prace));
        return;
    }
    odlozene().push_back({kontext, std::move(prace)});
}

void ukazOznameniTabulek()
{
    // The notice comes while a connection opens: the box waits for the event loop, after the open.
    db::setNoticeObserver([](const QString &text) {
        if (!qApp)
            return;
        // The queued call moves the work to the application's thread, where the queue of
        // poZobrazeni is used, and lets the code that reported the notice finish first.
        QMetaObject::invokeMethod(qApp, [text] { poZobrazeni(qApp, [text] { ui::information(text); }); },
                                  Qt::QueuedConnection);
    });
}

int runProgram(int &argc, char **argv, const QString &title, const MainFactory &makeMain)
{
    QApplication app(argc, argv);
    nastavAplikaci(title);
    ukazCekaniNaZamky();
    ukazOznameniTabulek();
    // Must come before makeMain, so that work queued while the main window is being built also
    // waits for the paint.
    g_cekaNaZobrazeni = true;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, spustOdlozene);
    // Declared after app and so destroyed before it: widgets must not outlive the QApplication.
    std::unique_ptr<QWidget> main = makeMain();
    main->installEventFilter(new PoPrvnimVykresleni(main.get()));
    konecPoZobrazeni(main.get());
    main->show();
    return app.exec();
}

} // namespace framework
