/*
 * Turns a template name into a preview or an editing session, telling the user about each failure
 * on the way. The template is loaded first, then the Ctrl state decides between the editor and
 * preparing the pages for the shared preview window.
 */
#include "framework/preview/template_reports.h"

#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "platform/io/paths.h"
#include "platform/report/report.h"
#include "platform/report/template.h"
#include "platform/report/templateeditor.h"
#include "platform/ui/modal.h"

#include <QGuiApplication>
#include <QtDebug>

namespace framework {

namespace {
CtrlProbe &probe()
{
    static CtrlProbe p;
    return p;
}

bool ctrlHeld()
{
    // An installed probe replaces the keyboard entirely; an empty one falls through to the real
    // key state.
    if (probe())
        return probe()();
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}
} // namespace

// Hands back the previous probe so that the caller can put it back later.
CtrlProbe setCtrlProbe(CtrlProbe p)
{
    CtrlProbe old = std::move(probe());
    probe() = std::move(p);
    return old;
}

bool ZobrazSablonu(report::TemplateReport &report, const QString &name)
{
    // Template names come from code, but a name never leaves the templates folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String(".."))) {
        qWarning() << "ZobrazSablonu: refused template name" << name;
        ui::error(QStringLiteral("Šablona sestavy ") + name + QStringLiteral(" nebyla nalezena."));
        return false;
    }
    const QString path = io::joinPath(globals().DirSablony, name + QStringLiteral(".fr3"));
    const io::Status loaded = report.loadFromFile(path);
    if (!loaded) {
        ui::error(loaded.error());
        return false;
    }
    // Asked only after loading, so the editor opens on the loaded template. The result is true
    // however the editor is closed.
    if (ctrlHeld()) {
        report::TemplateEditor editor(report);
        ui::execDialog(editor);
        return true;
    }
    // Checked before prepare(), so no pages are built when there is nowhere to show them.
    TFUsrPrev *nahled = FUsrPrev();
    if (!nahled) {
        qWarning() << "ZobrazSablonu: no preview window for" << name;
        ui::error(report::Report::noPreviewText());
        return false;
    }
    auto doc = report.prepare();
    if (!doc) {
        ui::error(doc.error());
        return false;
    }
    nahled->ukaz(std::move(doc.value()), name, report.period());
    return true;
}

} // namespace framework
