/*
 * Shows a prepared REGZEC document with its offline findings, runs the online validation on
 * request and saves the file to its destination. priprav() must come first, because it sets the
 * paths and clears the previous test. Both the test and the saving work on the temporary file
 * under m_dirMzdy, not on the text shown on the XML page. Whether saving is allowed follows from
 * m_testProbehl together with the number of lines on the online page, so aktualizuj() has to run
 * after either of them changes.
 */
#include "payroll/jmhz/validation_form.h"

#include "framework/base/files.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/tag.h"
#include "framework/schema/schema_check.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "payroll/jmhz/regzec.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

namespace payroll {

namespace {
// Also gives the parent its layout, so it may be called once for each page; the parent owns both
// the memo and the layout.
QPlainTextEdit *memo(QWidget *parent, const char *jmeno)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(jmeno));
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *l = new QVBoxLayout(parent);
    l->addWidget(m);
    return m;
}
void naZacatek(QPlainTextEdit *m)
{
    m->moveCursor(QTextCursor::Start);
}
} // namespace

// The connection is read from the settings once, here, so a host changed later applies only to a
// newly created dialog.
TValidaceXml::TValidaceXml(QWidget *parent) : QDialog(parent), m_spojeni(jmhz::spojeniValidace())
{
    setObjectName(QStringLiteral("ValidaceXml"));
    setWindowTitle(QStringLiteral("Validace souborů XML"));
    framework::setHelpFile(this, QStringLiteral("mz_jmhz_podani_registrace_zamestnance"));
    lbInformace = new QLabel(QStringLiteral("Provedení online testu výrazně zvyšuje pravděpodobnost přijetí podání. "
                                            "Test vyžaduje připojení k Internetu."),
                             this);
    lbInformace->setObjectName(QStringLiteral("lbInformace"));
    lbInformace->setWordWrap(true);
    stranky = new QTabWidget(this);
    stranky->setObjectName(QStringLiteral("stranky"));
    // Created without a parent; addTab below hands each page over to the tab widget, which then
    // owns it.
    tsOffline = new QWidget;
    tsOnline = new QWidget;
    tsXml = new QWidget;
    memOffline = memo(tsOffline, "memOffline");
    memOnline = memo(tsOnline, "memOnline");
    memXml = memo(tsXml, "memXml");
    memOffline->setStyleSheet(QStringLiteral("QPlainTextEdit { color: red; }"));
    stranky->addTab(tsOffline, QStringLiteral("Offline test"));
    stranky->addTab(tsOnline, QStringLiteral("Online test"));
    stranky->addTab(tsXml, QStringLiteral("XML"));

    acSpustitTest = framework::pridejAkci(this, QStringLiteral("acSpustitTest"), QStringLiteral("Spustit test"));
    acUlozitXml = framework::pridejAkci(this, QStringLiteral("acUlozitXml"), QStringLiteral("Uložit XML"));
    acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(framework::tlacitkoAkce(acSpustitTest, this, QStringLiteral("btSpustitTest")));
    tlacitka->addStretch();
    tlacitka->addWidget(framework::tlacitkoAkce(acUlozitXml, this, QStringLiteral("btUlozitXml")));
    tlacitka->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    auto *l = new QVBoxLayout(this);
    l->addWidget(lbInformace);
    l->addWidget(stranky, 1);
    l->addLayout(tlacitka);
    resize(760, 520);

    connect(acSpustitTest, &QAction::triggered, this, [this] { framework::guarded([this] { acSpustitTestExecute(); }); });
    connect(acUlozitXml, &QAction::triggered, this, [this] { framework::guarded([this] { acUlozitXmlExecute(); }); });
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
}

void TValidaceXml::priprav(const QString &cil, const QString &dirMzdy, const QString &dirVystupy, const QString &offline,
                           const QString &xml)
{
    m_cil = cil;
    m_dirMzdy = dirMzdy;
    m_dirVystupy = dirVystupy;
    // A result belongs to one document. Without this reset, the verdict on the previous one would
    // decide about saving the new one.
    m_testProbehl = false;
    memOffline->setPlainText(offline);
    memOnline->clear();
    memXml->setPlainText(xml);
    for (QPlainTextEdit *m : {memOffline, memOnline, memXml})
        naZacatek(m);
    // with findings only the offline page shows, and saving happens on the online one
    const bool chyby = !offline.trimmed().isEmpty();
    stranky->setTabVisible(stranky->indexOf(tsOffline), chyby);
    stranky->setTabVisible(stranky->indexOf(tsOnline), !chyby);
    stranky->setCurrentWidget(chyby ? tsOffline : tsOnline);
    lbInformace->show();
    // A test run switches its own action off, so one preparation allows one run, and this makes
    // the next possible.
    acSpustitTest->setEnabled(true);
    aktualizuj();
}

bool TValidaceXml::ulozitPovoleno() const
{
    // Without an answered test, saving is open and the question comes later. After one, the online
    // page must hold exactly one line, as the success message does; a CHYBA verdict has at least
    // its heading and a separator and so blocks saving. A final line break does not count as
    // another line.
    return !m_testProbehl || jmhz::pocetRadku(memOnline->toPlainText()) == 1;
}

void TValidaceXml::aktualizuj()
{
    acUlozitXml->setEnabled(ulozitPovoleno());
}

void TValidaceXml::acSpustitTestExecute()
{
    lbInformace->hide();
    acSpustitTest->setEnabled(false);
    memOnline->setPlainText(QStringLiteral("Posílám data ke kontrole na ČSSZ..."));
    repaint();
    // The validation below blocks this thread, so the waiting message has to be painted now. User
    // input is held back, so a click cannot start another action in the middle of this one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const jmhz::Verdikt v = jmhz::ValidujSoubor(m_spojeni, jmhz::souborRegzecTemp(m_dirMzdy));
    // only an answer of the authority counts as a test; otherwise saving asks as untested
    m_testProbehl = v.odpoved;
    const QString vPoradku = QStringLiteral("Online validace ČSSZ proběhla v pořádku. Můžete přistoupit k uložení XML souboru.");
    // An empty verdict text means a pass; the message put in its place is a single line, which is
    // what ulozitPovoleno() needs to see.
    memOnline->setPlainText(v.text.isEmpty() ? vPoradku : v.text);
    naZacatek(memOnline);
    // Has to follow both the new flag and the new text, since the save action is worked out from
    // the two.
    aktualizuj();
}

void TValidaceXml::acUlozitXmlExecute()
{
    // Checks the rule again, so saving does not rest on the action's enabled state alone.
    if (!ulozitPovoleno())
        return;
    if (!m_testProbehl &&
        !framework::dotaz(QStringLiteral("Neproběhl online test údajů ČSSZ.\rRiskujete, že vám bude podání vráceno s chybami.\r\r"
                                         "Opravdu chcete nezkontrolovaný soubor uložit?")))
        return;
    const QString cil = framework::unikatni_nazev(m_cil);
    QFile zdroj(jmhz::souborRegzecTemp(m_dirMzdy));
    if (zdroj.open(QIODevice::ReadOnly)) {
        // Checks the bytes on disk, the same ones that are copied below. A document that breaks
        // the schema is not saved, even after the user agreed to save it untested.
        const io::Status st = framework::over_xml(zdroj.readAll(), jmhz::kSchemaRegzec);
        zdroj.close();
        if (!st) {
            ui::error(st.error() + QStringLiteral("\nSoubor %1 nebyl uložen.").arg(QDir::toNativeSeparators(cil)));
            return;
        }
    }
    // QFile::copy does not overwrite: if the target exists, it returns false and the error is
    // shown.
    if (!zdroj.copy(cil)) {
        ui::error(QStringLiteral("Soubor %1 nelze uložit: %2").arg(QDir::toNativeSeparators(cil), zdroj.errorString()));
        return;
    }
    ui::information(QStringLiteral("Soubor byl uložen do složky ") + QDir::toNativeSeparators(m_dirVystupy) + QLatin1Char('.'));
    // Reached only after a successful copy; every earlier return leaves the dialog open for
    // another try.
    accept();
}

} // namespace payroll
