#include "framework/ui/program.h"

#include "framework/base/globals.h"
#include "framework/base/key_filters.h"
#include "platform/ui/modal.h"

#include <QApplication>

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

int runProgram(int &argc, char **argv, const QString &title, const MainFactory &makeMain)
{
    QApplication app(argc, argv);
    nastavAplikaci(title);
    std::unique_ptr<QWidget> main = makeMain();
    main->show();
    return app.exec();
}

} // namespace framework
