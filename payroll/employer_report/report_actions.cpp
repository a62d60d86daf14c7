/*
 * Runs the checks and the XML generation for one monthly report and decides which window or
 * message ends each run. The check windows are looked up among the parent's children, so a
 * recompute and a generation under the same parent share one. Generation reports progress through
 * a callback whose return value also tells the writer whether to go on.
 */
#include "payroll/employer_report/report_actions.h"

#include "framework/base/globals.h"
#include "framework/ui/messages.h"
#include "payroll/employer_report/check_window.h"
#include "payroll/employer_report/online_window.h"
#include "payroll/employer_report/report_xml.h"
#include "payroll/jmhz/employer_settings.h"
#include "platform/ui/modal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>

#include <memory>

namespace payroll::hlaseni {

namespace {
template <class T> T *okno(QWidget *parent)
{
    // Only direct children count, so a window belonging to a nested widget is not picked up. A new
    // one gets the parent as its owner, which is how the next call finds it.
    T *o = parent ? parent->findChild<T *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return o ? o : new T(parent);
}
} // namespace

TPodaniKontrolaDat *oknoKontroly(QWidget *parent)
{
    return okno<TPodaniKontrolaDat>(parent);
}

TPodaniOnKontrola *oknoOnlineKontroly(QWidget *parent)
{
    return okno<TPodaniOnKontrola>(parent);
}

void kontrolaPoPrepoctu(QWidget *parent, db::Database &mzdy, const QString &idPodani, const QString &slozkaFirmy)
{
    TPodaniKontrolaDat *o = oknoKontroly(parent);
    io::Result<bool> nalezeno = o->KontrolaDat(mzdy, idPodani);
    // Tests that the checks ran, not that they found something: a first pass without findings
    // still gets the writer's checks, while a failed one skips them and ends in the error box.
    if (nalezeno && !slozkaFirmy.isEmpty()) {
        std::vector<NalezKontroly> vse = o->nalezy();
        const std::vector<NalezKontroly> zapis =
            kontrolaZapisu(mzdy, idPodani, jmhz::nactiNastaveni(jmhz::dataIni(slozkaFirmy)).a137);
        vse.insert(vse.end(), zapis.begin(), zapis.end());
        o->nastavNalezy(vse);
        // Taken from the joined list: no findings from the first pass and two from the writer must
        // still open the window.
        nalezeno = !vse.empty();
    }
    if (!nalezeno)
        ui::error(nalezeno.error());
    else if (*nalezeno)
        ui::execDialog(*o);
    else
        framework::hlaska(QStringLiteral("Hotovo."), 1, Qt::green, Qt::black);
}

void zakladniOnlineKontrola(QWidget *parent)
{
    const QString soubor = framework::globals().FXmlSoubor;
    if (soubor.isEmpty() || !QFileInfo(soubor).isFile()) {
        ui::information(QStringLiteral("Nejdříve XML soubor vygenerujte."));
        return;
    }
    ui::execDialog(*oknoOnlineKontroly(parent));
}

QString vygenerujXml(QWidget *parent, db::Database &mzdy, const QString &idPodani, const QString &slozkaFirmy)
{
    ZdrojPodani z;
    z.dirVystupy = framework::globals().DirVystupy;
    z.dirSablony = framework::globals().DirSablony;
    z.email = jmhz::nactiNastaveni(jmhz::dataIni(slozkaFirmy)).a137;
    // The progress window goes before the check window or a box opens: hidden only, its timer
    // would still show it over them.
    auto okno = std::make_unique<QProgressDialog>(parent);
    okno->setObjectName(QStringLiteral("GenerovaniXml"));
    okno->setWindowTitle(QStringLiteral("Vygenerovat XML"));
    okno->setCancelButtonText(QStringLiteral("Přerušit"));
    okno->setWindowModality(Qt::WindowModal);
    okno->setMinimumDuration(500);
    // With these two left on, reaching the last relation would reset and hide the window before
    // the writer has returned.
    okno->setAutoReset(false);
    okno->setAutoClose(false);
    bool preruseno = false;
    QObject::connect(okno.get(), &QProgressDialog::canceled, okno.get(), [&preruseno] { preruseno = true; });
    z.prubeh = [&](int hotovo, int celkem) {
        okno->setRange(0, celkem);
        okno->setValue(hotovo);
        okno->setLabelText(QStringLiteral("Zpracovávám poměr %1 z %2").arg(hotovo).arg(celkem));
        // Lets a click on the cancel button arrive while the writer holds the thread; the flag it
        // sets goes back as false just below.
        QCoreApplication::processEvents();
        return !preruseno;
    };
    const io::Result<VysledekPodani> r = GenerujPodani(mzdy, idPodani, z);
    okno.reset();
    if (!r) {
        ui::error(r.error());
        return {};
    }
    if (!r->nalezy.empty()) {
        TPodaniKontrolaDat *o = oknoKontroly(parent);
        o->nastavNalezy(r->nalezy);
        ui::execDialog(*o);
    }
    return r->xml;
}

} // namespace payroll::hlaseni
