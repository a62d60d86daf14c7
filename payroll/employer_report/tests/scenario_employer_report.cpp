// A small host standing in for the register of monthly reports: a recomputed March report of
// FIRMA26 with three findings, and its generated file for a local test service that answers OK.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "payroll/employer_report/report_actions.h"
#include "platform/io/inifile.h"
#include "platform/net/testing/testserver.h"
#include "report_fixture.h"

#include <QDir>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QWidget *hostitel()
{
    const QString mzdy = framework::globals().DirDataRoot + QStringLiteral("/FIRMA26/Mzdy");
    QDir().mkpath(mzdy);
    db::Database d(mzdy);
    rt::zalozTabulky(d);
    const QString id = rt::zalozPodani(d, QStringLiteral("123456789"), {{4, -1, false, 0, {}}, {7, 40, true, 2, false}});

    auto *okno = new QWidget;
    okno->setObjectName(QStringLiteral("Volajici"));
    okno->setWindowTitle(QStringLiteral("Přehled Podání měsíčních hlášení"));
    auto *server = new nettest::HttpServer;
    server->setParent(okno);
    server->serve(QStringLiteral("/ePodaniValidace.svc"),
                  "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><ValidujPodaniOdpoved>"
                  "<VysledekKod>OK</VysledekKod></ValidujPodaniOdpoved></s:Body></s:Envelope>");
    io::IniFile(framework::zorvatIni())
        .writeString(QStringLiteral("Mzdy"), QStringLiteral("HostValidaceCssz"), QStringLiteral("http://127.0.0.1:%1").arg(server->port()));
    framework::globals().FXmlSoubor =
        rt::zapisSoubor(mzdy, rt::xmlPodani({{QStringLiteral("A1B2C3D4-0000-4000-8000-000000000001"), QStringLiteral("123456"),
                                              QStringLiteral("1234567890")}}));

    auto *kontrola = new QPushButton(QStringLiteral("Přepočítat"), okno);
    kontrola->setObjectName(QStringLiteral("btKontrola"));
    auto *online = new QPushButton(QStringLiteral("Základní online kontrola"), okno);
    online->setObjectName(QStringLiteral("btOnline"));
    auto *l = new QVBoxLayout(okno);
    l->addWidget(kontrola);
    l->addWidget(online);
    new framework::TFUsrPrev(okno);
    QObject::connect(kontrola, &QPushButton::clicked, okno, [okno, mzdy, id] {
        db::Database d(mzdy);
        payroll::hlaseni::kontrolaPoPrepoctu(okno, d, id);
    });
    QObject::connect(online, &QPushButton::clicked, okno, [okno] { payroll::hlaseni::zakladniOnlineKontrola(okno); });
    return okno;
}

const scenario::Registrar kontroly("payroll.KontrolyMH", [] { return hostitel(); });

} // namespace
