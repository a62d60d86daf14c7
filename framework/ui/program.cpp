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

int runProgram(int &argc, char **argv, const QString &title, const MainFactory &makeMain)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    std::unique_ptr<QWidget> main = makeMain();
    main->show();
    return app.exec();
}

} // namespace framework
