#include "framework/ui/program.h"

#include "framework/base/globals.h"
#include "framework/base/key_filters.h"
#include "platform/db/db.h"
#include "platform/ui/modal.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace framework {

void NastavGlobal(const QString &exeDir)
{
    nastavPipnuti([] { QApplication::beep(); });
    if (const io::Status s = nastavGlobalniSlozky(exeDir); !s)
        ui::information(s.error());
}

void nastavAplikaci(const QString &title)
{
    QApplication::setApplicationName(title);
}

QAction *konecNaEsc(QWidget *window)
{
    auto *a = new QAction(QStringLiteral("Konec"), window);
    a->setObjectName(QStringLiteral("acKonec"));
    a->setShortcut(Qt::Key_Escape);
    window->addAction(a);
    QObject::connect(a, &QAction::triggered, window, &QWidget::close);
    return a;
}

void ukazCekaniNaZamky()
{
    // The wait cursor while a write waits for another program; it goes when the handler returns.
    db::setWaitObserver([] {
        static bool ukazano = false;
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

int runProgram(int &argc, char **argv, const QString &title, const MainFactory &makeMain)
{
    QApplication app(argc, argv);
    nastavAplikaci(title);
    ukazCekaniNaZamky();
    std::unique_ptr<QWidget> main = makeMain();
    main->show();
    return app.exec();
}

} // namespace framework
