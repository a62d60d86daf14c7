/*
 * Builds the export form and runs the export from its fields. Showing the form loads the stored
 * settings and locks the follow-up actions; hiding it writes the settings back. An export gathers
 * the fields, builds the data, writes the file and then unlocks the message subject, the copy
 * action and the turnover print. The turnovers of the last built export stay in the form for that
 * print, and changing an input that affects them locks the print again. The company must be set
 * before the form is shown, since title, settings and database come from it.
 */
#include "ledger/postings_export/export_form.h"

#include "framework/base/globals.h"
#include "framework/forms/look.h"
#include "framework/preview/template_reports.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/io/clock.h"
#include "platform/report/datasource.h"
#include "platform/report/template.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace ledger::postings_export {

namespace {

// The button follows its action: a click triggers it, and later enabling or disabling is passed on
// by signal. The state at creation isn't copied, so an action disabled before this call would get
// an enabled button. The object name swaps the two-letter prefix: acExport gives btExport.
QPushButton *tlacitko(QWidget *rodic, QAction *a)
{
    auto *b = new QPushButton(a->text(), rodic);
    b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
    QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
    QObject::connect(a, &QAction::enabledChanged, b, &QPushButton::setEnabled);
    return b;
}

QLineEdit *pole(QWidget *rodic, const char *jmeno, int delka = 32767)
{
    auto *e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    e->setMaxLength(delka);
    return e;
}

void hlaskaTipu(const QString &text)
{
    const QPalette p = QApplication::palette();
    framework::hlaska(text, 2, p.color(QPalette::ToolTipBase), p.color(QPalette::ToolTipText));
}

} // namespace

void pripravObraty(report::TemplateReport &r, const std::vector<Obrat> &obraty)
{
    // The column names pair by position with the values added below, so both lists must keep the
    // same order.
    report::ListSource zdroj({QStringLiteral("SU"), QStringLiteral("AU"), QStringLiteral("MD"), QStringLiteral("DAL")});
    for (const Obrat &o : obraty)
        zdroj.add({o.su, o.au, o.md, o.dal});
    r.setDataSet(QStringLiteral("obraty"), zdroj);
}

TForm179gordic::TForm179gordic(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form179gordic"));
    setWindowTitle(QStringLiteral("Gordic 56Gg"));
    lbNadpis = new QLabel(this);
    lbNadpis->setObjectName(QStringLiteral("lbNadpis"));
    scCesta = pole(this, "scCesta");
    scIcoZpracovatele = pole(this, "scIcoZpracovatele", 8);
    scIcoUctujici = pole(this, "scIcoUctujici", 8);
    // The pattern limits input to digits but also accepts fewer than eight, or none. Each
    // validator is owned by its field.
    for (QLineEdit *e : {scIcoZpracovatele, scIcoUctujici})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8}")), e));
    scIdentifikatorVstupu = new QComboBox(this);
    scIdentifikatorVstupu->setObjectName(QStringLiteral("scIdentifikatorVstupu"));
    // The item's position is what the export receives as the identifier, so the order must match
    // the leading digits: the item starting with 4 has to stay at index 4.
    scIdentifikatorVstupu->addItems({QStringLiteral("0 připojí doklad k existujícímu dokladu"),
                                     QStringLiteral("1 připojí doklad k existujícímu dokladu"),
                                     QStringLiteral("2 přepíše existující doklad se stejnou licencí"),
                                     QStringLiteral("3 přepíše existující doklad bez ohledu na licenci"),
                                     QStringLiteral("4 vymaže kompletní měsíční data"),
                                     QStringLiteral("5 vymaže kompletní měsíční data a po vstupu přepočte stavy"),
                                     QStringLiteral("6 vymaže data podle měsíce a druhu dokladu"),
                                     QStringLiteral("7 vymaže data podle měsíce a druhu dokladu a po vstupu přepočte stavy")});
    scMesOd = new QSpinBox(this);
    scMesOd->setObjectName(QStringLiteral("scMesOd"));
    scMesDo = new QSpinBox(this);
    scMesDo->setObjectName(QStringLiteral("scMesDo"));
    for (QSpinBox *s : {scMesOd, scMesDo})
        s->setRange(1, 12);
    scMesOd->setValue(1);
    scMesDo->setValue(12);
    scPS = new QCheckBox(QStringLiteral("Zahrnout počáteční stavy"), this);
    scPS->setObjectName(QStringLiteral("scPS"));
    scPS->setChecked(true);
    lbSoubor = new QLabel(QStringLiteral("zatím nevytvořen"), this);
    lbSoubor->setObjectName(QStringLiteral("lbSoubor"));
    scAdresa = pole(this, "scAdresa");
    scPredmet = pole(this, "scPredmet");

    auto akce = [this](const char *jmeno, const QString &text) {
        auto *a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(jmeno));
        // A shortcut works only for an action that has been added to a widget, so being a child of
        // the form is not enough.
        addAction(a);
        return a;
    };
    acExport = akce("acExport", QStringLiteral("Vytvoř soubor"));
    acExport->setShortcut(Qt::Key_F2);
    // Limits F2 to the time when the focus is in this form or one of its children, so it doesn't
    // fire from elsewhere in the window.
    acExport->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    acCopyToClipboard = akce("acCopyToClipboard", QStringLiteral("Kopírovat"));
    acZobrazitObraty = akce("acZobrazitObraty", QStringLiteral("Kontrolní obraty"));

    auto *l = new QGridLayout(this);
    int r = 0;
    l->addWidget(lbNadpis, r++, 0, 1, 3);
    // Adds a labelled line and moves r on. A single widget spans columns 1 and 2; with a second
    // one, each takes one column.
    auto radek = [&](const QString &popis, QWidget *w, QWidget *w2 = nullptr) {
        l->addWidget(new QLabel(popis, this), r, 0);
        l->addWidget(w, r, 1, 1, w2 ? 1 : 2);
        if (w2)
            l->addWidget(w2, r, 2);
        ++r;
    };
    radek(QStringLiteral("Složka a soubor"), scCesta);
    radek(QStringLiteral("IČO zpracovatele"), scIcoZpracovatele);
    radek(QStringLiteral("IČO účtující organizace"), scIcoUctujici);
    radek(QStringLiteral("Identifikátor vstupu"), scIdentifikatorVstupu);
    radek(QStringLiteral("Běžné období"), scMesOd, scMesDo);
    l->addWidget(scPS, r++, 1, 1, 2);
    l->addWidget(tlacitko(this, acExport), r, 1);
    l->addWidget(lbSoubor, r++, 2);
    radek(QStringLiteral("Odešlete na adresu"), scAdresa);
    radek(QStringLiteral("S předmětem zprávy"), scPredmet, tlacitko(this, acCopyToClipboard));
    l->addWidget(tlacitko(this, acZobrazitObraty), r++, 1);
    // r is now the row below the last widget; giving it the stretch keeps the lines together at
    // the top.
    l->setRowStretch(r, 1);

    connect(acExport, &QAction::triggered, this, [this] { framework::guarded([this] { acExportExecute(); }); });
    connect(acCopyToClipboard, &QAction::triggered, this, [this] { framework::guarded([this] { acCopyToClipboardExecute(); }); });
    connect(acZobrazitObraty, &QAction::triggered, this, [this] { framework::guarded([this] { acZobrazitObratyExecute(); }); });
    // These fields feed the export data, so a change makes the kept turnovers outdated. The folder
    // is left out because it affects only where the file goes. Connecting after the defaults are
    // set keeps construction from triggering zmena.
    for (QLineEdit *e : {scIcoZpracovatele, scIcoUctujici})
        connect(e, &QLineEdit::textChanged, this, &TForm179gordic::zmena);
    connect(scIdentifikatorVstupu, &QComboBox::currentIndexChanged, this, &TForm179gordic::zmena);
    for (QSpinBox *s : {scMesOd, scMesDo})
        connect(s, &QSpinBox::valueChanged, this, &TForm179gordic::zmena);
    connect(scPS, &QCheckBox::toggled, this, &TForm179gordic::zmena);
}

void TForm179gordic::zmena()
{
    // m_obraty is kept, but it belongs to the previous input; the next successful export enables
    // the print again.
    acZobrazitObraty->setEnabled(false);
}

void TForm179gordic::showEvent(QShowEvent *e)
{
    FormShow();
    QWidget::showEvent(e);
}

void TForm179gordic::hideEvent(QHideEvent *e)
{
    FormClose();
    QWidget::hideEvent(e);
}

void TForm179gordic::FormShow()
{
    // Runs at every show, so unsaved edits to the reloaded fields don't survive. The months and
    // the opening-balance box aren't touched and keep their last choice.
    framework::vzhled(this);
    lbNadpis->setText(QStringLiteral("Vstup do programu UCR (formát Gordic 56Gg) - ") + m_firma.hlavicka);
    const NastaveniExportu n = cti_nastaveni(framework::zorvatIni(), m_firma.udaje.ICO);
    scCesta->setText(QDir::toNativeSeparators(n.slozka));
    scIcoZpracovatele->setText(n.icoZpracovatele);
    scIcoUctujici->setText(n.icoUctujici);
    scIdentifikatorVstupu->setCurrentIndex(0);
    scAdresa->setText(n.adresa);
    scPredmet->clear();
    lbSoubor->setText(QStringLiteral("zatím nevytvořen"));
    for (QWidget *w : std::initializer_list<QWidget *>{scAdresa, scPredmet})
        w->setEnabled(false);
    acCopyToClipboard->setEnabled(false);
    // Has to lock the print explicitly: setting a field to the value it already holds emits no
    // change signal, so zmena might not run.
    acZobrazitObraty->setEnabled(false);
}

void TForm179gordic::FormClose()
{
    // Without an open company nothing is written, so the stored settings stay as they were.
    if (!m_firma.otevrena())
        return;
    NastaveniExportu n;
    // Reverses the conversion made for display in FormShow, so the path is stored with forward
    // slashes.
    n.slozka = QDir::fromNativeSeparators(scCesta->text().trimmed());
    n.icoZpracovatele = scIcoZpracovatele->text();
    n.icoUctujici = scIcoUctujici->text();
    zapis_nastaveni(framework::zorvatIni(), n);
}

void TForm179gordic::acExportExecute()
{
    const QString slozka = QDir::fromNativeSeparators(scCesta->text().trimmed());
    if (slozka.isEmpty()) {
        ui::information(QStringLiteral("Zadejte složku, do které se má soubor uložit."));
        scCesta->setFocus();
        return;
    }
    ZadaniExportu z;
    z.icoZpracovatele = scIcoZpracovatele->text();
    z.icoUctujici = scIcoUctujici->text();
    z.identifikator = scIdentifikatorVstupu->currentIndex();
    z.mesicOd = scMesOd->value();
    z.mesicDo = scMesDo->value();
    z.pocatecniStavy = scPS->isChecked();
    // The clock is read once, so the export date, file name and message subject agree even if
    // midnight passes during the export.
    const QDateTime ted = io::Clock::now();
    db::Database ucet(m_firma.ucet());
    const io::Result<Export56> e = sestav_export(ucet, m_firma.rok, z, ted.date());
    // Returning here leaves m_obraty and the file label from the previous export untouched.
    if (!e) {
        ui::warning(e.error());
        return;
    }
    m_obraty = e->obraty;
    lbSoubor->setText(nazev_souboru(ted));
    const io::Result<QString> cesta = zapis_soubor(*e, slozka, ted);
    if (!cesta) {
        ui::warning(cesta.error());
        return;
    }
    // The subject carries the first month of the range, not the last. It is filled and unlocked
    // only after the file has been written.
    scPredmet->setText(predmet_zpravy(z.mesicOd, m_firma.rok, ted, m_firma.udaje.ICO));
    for (QWidget *w : std::initializer_list<QWidget *>{scAdresa, scPredmet})
        w->setEnabled(true);
    acCopyToClipboard->setEnabled(true);
    acZobrazitObraty->setEnabled(true);
    hlaskaTipu(QStringLiteral("Byl vytvořen soubor     ") + QDir::toNativeSeparators(*cesta));
}

void TForm179gordic::acCopyToClipboardExecute()
{
    scPredmet->selectAll();
    QApplication::clipboard()->setText(scPredmet->text());
    // Moving the cursor to the start drops the selection and brings the beginning of a long
    // subject back into view.
    scPredmet->setCursorPosition(0);
    hlaskaTipu(QStringLiteral("Text byl zkopírován do schránky."));
}

void TForm179gordic::acZobrazitObratyExecute()
{
    report::TemplateReport r;
    // Prints the turnovers kept by the last export instead of querying again, so the print matches
    // the data that export was built from.
    pripravObraty(r, m_obraty);
    framework::ZobrazSablonu(r, QStringLiteral("uc_gordic_obraty"));
}

} // namespace ledger::postings_export
