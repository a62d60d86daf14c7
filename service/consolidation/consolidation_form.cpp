/*
 * Runs the dialog that sends company folders to an FTP server, receives them and consolidates
 * them. Showing it fills the fields from the stored settings, and closing it writes them back, so
 * load() and collect() must cover the same fields. The three runs work on the GUI thread from the
 * field contents, whether saved or not; zablokuj() brackets each one, and progress callbacks pump
 * events so that the window repaints. The work itself is done by konsoliduj(), odesliData() and
 * prihrajData(), which report through the callbacks or the result handed back.
 */
#include "service/consolidation/consolidation_form.h"

#include "framework/base/globals.h"
#include "framework/forms/form_actions.h"
#include "framework/forms/look.h"
#include "framework/forms/tag.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "platform/ui/modal.h"
#include "service/consolidation/consolidation.h"
#include "service/consolidation/exchange.h"

#include <QAction>
#include <QShowEvent>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace service {

namespace {

// Returns the pointer with its own type, so a widget can be created, named and stored in its
// member in one expression.
template <typename T>
T *pojmenuj(T *w, const QString &jmeno)
{
    w->setObjectName(jmeno);
    return w;
}

// Drops blank lines at the end only. One inside the text must stay, because the receive pairs line
// i of the archives with line i of the folders: "a.zip", blank, "b.zip", blank gives three entries
// and "b.zip" keeps index 2. An empty field gives an empty list, not one empty string.
QStringList radky(const QPlainTextEdit *memo)
{
    QStringList r = memo->toPlainText().split(QLatin1Char('\n'));
    while (!r.isEmpty() && r.last().trimmed().isEmpty())
        r.removeLast();
    return r;
}

// Lets labels and the progress bar repaint while a run holds the GUI thread. Clicks and keys are
// left in the queue, so no other handler is started by the user from inside a progress callback.
void zpracujUdalosti()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// Only builds and connects the window; the values come with FormShow(). Most widgets start without
// a parent and are adopted by the layout they are added to, the pages by the tab widget.
TFKonsolidace::TFKonsolidace(QWidget *parent, const QString &souborNastaveni, const QString &dataRoot, const QString &souborKlice)
    : QDialog(parent)
    , m_souborNastaveni(souborNastaveni.isEmpty() ? souborNastaveniKonsolidace(framework::globals().DirProgram) : souborNastaveni)
    , m_dataRoot(dataRoot.isEmpty() ? framework::globals().DirDataRoot : dataRoot)
    , m_souborKlice(souborKlice.isEmpty() ? framework::souborKliceHesel() : souborKlice)
{
    setObjectName(QStringLiteral("FKonsolidace"));
    setWindowTitle(QStringLiteral("Konsolidace firem"));
    framework::setHelpFile(this, QStringLiteral("ob_konsolidace"));
    m_pages = pojmenuj(new QTabWidget(this), QStringLiteral("PageControl1"));

    // Sending.
    auto *odeslat = new QWidget;
    m_odeslatData = pojmenuj(new QLineEdit, QStringLiteral("scOdeslatData"));
    m_cbUc = pojmenuj(new QCheckBox(QStringLiteral("Účetnictví")), QStringLiteral("cbUc"));
    m_cbMz = pojmenuj(new QCheckBox(QStringLiteral("Mzdy")), QStringLiteral("cbMz"));
    m_cbFa = pojmenuj(new QCheckBox(QStringLiteral("Fakturace")), QStringLiteral("cbFa"));
    m_cbMa = pojmenuj(new QCheckBox(QStringLiteral("Majetek")), QStringLiteral("cbMa"));
    m_cbZa = pojmenuj(new QCheckBox(QStringLiteral("Zásoby")), QStringLiteral("cbZa"));
    m_cbZv = pojmenuj(new QCheckBox(QStringLiteral("Zvířata")), QStringLiteral("cbZv"));
    QAction *acOdeslat = framework::pridejAkci(this, QStringLiteral("acOdeslat"), QStringLiteral("Odeslat"));
    {
        auto *l = new QVBoxLayout(odeslat);
        l->addWidget(new QLabel(QStringLiteral("Odeslat složku s daty (např. FIRMA13)")));
        l->addWidget(m_odeslatData);
        auto *moduly = new QGroupBox(QStringLiteral("Moduly"));
        auto *ml = new QVBoxLayout(moduly);
        for (QCheckBox *c : {m_cbUc, m_cbMz, m_cbFa, m_cbMa, m_cbZa, m_cbZv})
            ml->addWidget(c);
        l->addWidget(moduly);
        l->addWidget(framework::tlacitkoAkce(acOdeslat, odeslat, QStringLiteral("btOdeslat")));
        l->addStretch();
    }

    // Receiving.
    auto *prihrat = new QWidget;
    m_prihratZip = pojmenuj(new QPlainTextEdit, QStringLiteral("scPrihratZip"));
    m_prihratData = pojmenuj(new QPlainTextEdit, QStringLiteral("scPrihratData"));
    m_lbPrihrat = pojmenuj(new QLabel, QStringLiteral("lbPrihrat"));
    QAction *acPrihrat = framework::pridejAkci(this, QStringLiteral("acPrihrat"), QStringLiteral("Přihrát"));
    {
        auto *l = new QVBoxLayout(prihrat);
        auto *h = new QHBoxLayout;
        auto *zl = new QVBoxLayout;
        zl->addWidget(new QLabel(QStringLiteral("Ze ZIP souboru (např. firma13.zip)")));
        zl->addWidget(m_prihratZip);
        auto *dl = new QVBoxLayout;
        dl->addWidget(new QLabel(QStringLiteral("Do složky s daty (např. C:\\FIRMA13)")));
        dl->addWidget(m_prihratData);
        h->addLayout(zl);
        h->addLayout(dl);
        l->addLayout(h);
        l->addWidget(m_lbPrihrat);
        l->addWidget(framework::tlacitkoAkce(acPrihrat, prihrat, QStringLiteral("btPrihrat")));
    }

    // Consolidation.
    auto *konsolidace = new QWidget;
    m_sumar = pojmenuj(new QLineEdit, QStringLiteral("scSumar"));
    m_firmy = pojmenuj(new QPlainTextEdit, QStringLiteral("scFirmy"));
    m_adr1 = pojmenuj(new QLineEdit, QStringLiteral("scAdr1"));
    m_adr2 = pojmenuj(new QLineEdit, QStringLiteral("scAdr2"));
    m_adr3 = pojmenuj(new QLineEdit, QStringLiteral("scAdr3"));
    m_ico = pojmenuj(new QLineEdit, QStringLiteral("scICO"));
    m_dic = pojmenuj(new QLineEdit, QStringLiteral("scDIC"));
    // The limits also cut text set by load(): a stored address of 34 characters is shown, and
    // later collected, as its first 30.
    for (QLineEdit *e : {m_adr1, m_adr2, m_adr3})
        e->setMaxLength(30);
    m_ico->setMaxLength(8);
    m_dic->setMaxLength(14);
    m_lbPostup = pojmenuj(new QLabel, QStringLiteral("lbPostup"));
    QAction *acKonsolidovat = framework::pridejAkci(this, QStringLiteral("acKonsolidovat"), QStringLiteral("Konsolidovat"));
    {
        auto *l = new QVBoxLayout(konsolidace);
        auto *f = new QFormLayout;
        f->addRow(QStringLiteral("Výsledná firma"), m_sumar);
        f->addRow(QStringLiteral("Konsolidované firmy"), m_firmy);
        f->addRow(QString(), new QLabel(QStringLiteral("První mateřská firma, pak pobočky.")));
        f->addRow(QStringLiteral("Adresa 1"), m_adr1);
        f->addRow(QStringLiteral("Adresa 2"), m_adr2);
        f->addRow(QStringLiteral("Adresa 3"), m_adr3);
        f->addRow(QStringLiteral("IČ"), m_ico);
        f->addRow(QStringLiteral("DIČ"), m_dic);
        l->addLayout(f);
        l->addWidget(m_lbPostup);
        l->addWidget(framework::tlacitkoAkce(acKonsolidovat, konsolidace, QStringLiteral("btKonsolidovat")));
    }

    // Settings.
    auto *nastaveni = new QWidget;
    m_docasna = pojmenuj(new QLineEdit, QStringLiteral("scDocasna"));
    m_hostitel = pojmenuj(new QLineEdit, QStringLiteral("scHostitel"));
    m_uzivatel = pojmenuj(new QLineEdit, QStringLiteral("scUzivatel"));
    m_heslo = pojmenuj(new QLineEdit, QStringLiteral("scHeslo"));
    // Only the display is masked; text() still returns the real password to collect() and
    // spojeni().
    m_heslo->setEchoMode(QLineEdit::Password);
    {
        auto *f = new QFormLayout(nastaveni);
        f->addRow(QStringLiteral("Složka pro dočasné soubory"), m_docasna);
        auto *ftp = new QGroupBox(QStringLiteral("FTP server"));
        auto *ff = new QFormLayout(ftp);
        ff->addRow(QStringLiteral("Hostitel"), m_hostitel);
        ff->addRow(QStringLiteral("Uživatel"), m_uzivatel);
        ff->addRow(QStringLiteral("Heslo"), m_heslo);
        f->addRow(ftp);
    }

    // The order of the tabs is part of the stored settings, which keep the active page by index: 0
    // sending, 1 receiving, 2 consolidation, 3 settings. A page inserted between them shifts what
    // a stored index means.
    m_pages->addTab(odeslat, QStringLiteral("Odeslat data na FTP server"));
    m_pages->addTab(prihrat, QStringLiteral("Přihrání dat z FTP serveru"));
    m_pages->addTab(konsolidace, QStringLiteral("Konsolidace firem"));
    m_pages->addTab(nastaveni, QStringLiteral("Nastavení"));
    // Sits outside the tab widget, so it is not greyed when zablokuj() disables the pages.
    m_pb = pojmenuj(new QProgressBar(this), QStringLiteral("pb"));
    m_pb->hide();
    QAction *acZpet = framework::pridejAkci(this, QStringLiteral("acZpet"), QStringLiteral("Zpět"), Qt::Key_Escape);
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_pages);
    l->addWidget(m_pb);
    auto *dole = new QHBoxLayout;
    dole->addStretch();
    dole->addWidget(framework::tlacitkoAkce(acZpet, this, QStringLiteral("btZpet")));
    l->addLayout(dole);
    framework::vzhled1(this);
    setMinimumWidth(640);
    // Each action that must be dead during a run, closing included; a new one has to be added here
    // for zablokuj() to reach it.
    m_akce = {acOdeslat, acPrihrat, acKonsolidovat, acZpet};

    connect(acOdeslat, &QAction::triggered, this, [this] { acOdeslatExecute(); });
    connect(acPrihrat, &QAction::triggered, this, [this] { acPrihratExecute(); });
    connect(acKonsolidovat, &QAction::triggered, this, [this] { acKonsolidovatExecute(); });
    // reject() ends in done(), so this way out also saves the settings and is refused during a
    // run.
    connect(acZpet, &QAction::triggered, this, &QDialog::reject);
    // textChanged fires for setText() as well as for typing, so load() triggers this rule too.
    connect(m_odeslatData, &QLineEdit::textChanged, this, [this] { scOdeslatDataChange(); });
}

// Spontaneous events come from the window system, for example when a minimised window is restored.
// Reloading then would overwrite what the user has typed since the dialog was opened.
void TFKonsolidace::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

// accept(), reject() and the window's close button all come through here, so the settings are
// saved whatever the result code; there is no way to close and discard the edits.
void TFKonsolidace::done(int r)
{
    // No closing in the middle of a run.
    if (m_bezi)
        return;
    FormClose();
    QDialog::done(r);
}

// The same window is shown again and again, so texts left by the previous run are cleared and the
// settings read afresh. A password problem is told only after load(), when the other fields are
// already filled.
void TFKonsolidace::FormShow()
{
    setWindowTitle(QStringLiteral("Konsolidace firem"));
    m_lbPostup->clear();
    m_lbPrihrat->clear();
    const NastaveniKonsolidace n = ctiNastaveniKonsolidace(m_souborNastaveni, m_dataRoot, m_souborKlice);
    load(n);
    if (!n.chybaHesla.isEmpty())
        ui::information(n.chybaHesla);
}

// A failed save is only reported; done() goes on and closes the dialog.
void TFKonsolidace::FormClose()
{
    if (const io::Status s = ulozNastaveniKonsolidace(m_souborNastaveni, collect(), m_souborKlice); !s)
        ui::information(s.error());
}

void TFKonsolidace::load(const NastaveniKonsolidace &n)
{
    // A stored index outside the tabs is pulled to the nearest one: 7 opens page 3, -1 opens page
    // 0.
    m_pages->setCurrentIndex(qBound(0, n.aktivni_zalozka, m_pages->count() - 1));
    m_docasna->setText(n.Docasna_slozka);
    m_hostitel->setText(n.Ftp_hostitel);
    m_uzivatel->setText(n.Ftp_uzivatel);
    m_heslo->setText(n.Ftp_heslo);
    // The folder first (its rule sets "Mzdy"), then the stored state of "Mzdy".
    m_odeslatData->setText(n.Odeslat_Data);
    // Called directly because setText() emits nothing when the text is unchanged, and the box
    // would then keep its state from the previous showing.
    scOdeslatDataChange();
    m_cbUc->setChecked(n.Odeslat_Uc);
    // For a branch the box is disabled and stays unchecked, whatever was stored.
    if (m_cbMz->isEnabled())
        m_cbMz->setChecked(n.Odeslat_Mz);
    m_cbFa->setChecked(n.Odeslat_Fa);
    m_cbMa->setChecked(n.Odeslat_Ma);
    m_cbZa->setChecked(n.Odeslat_Za);
    m_cbZv->setChecked(n.Odeslat_Zv);
    m_sumar->setText(n.Sumarizovana_Cesta);
    m_adr1->setText(n.Sumarizovana_Adr1);
    m_adr2->setText(n.Sumarizovana_Adr2);
    m_adr3->setText(n.Sumarizovana_Adr3);
    m_ico->setText(n.Sumarizovana_IC);
    m_dic->setText(n.Sumarizovana_DIC);
    m_prihratZip->setPlainText(n.zipy.join(QLatin1Char('\n')));
    m_prihratData->setPlainText(n.data.join(QLatin1Char('\n')));
    m_firmy->setPlainText(n.firmy.join(QLatin1Char('\n')));
}

// The reverse of load(). It starts from a fresh structure, so a setting not copied here would be
// saved with its default value. Texts go in as typed, without trimming.
NastaveniKonsolidace TFKonsolidace::collect() const
{
    NastaveniKonsolidace n;
    n.aktivni_zalozka = m_pages->currentIndex();
    n.Docasna_slozka = m_docasna->text();
    n.Ftp_hostitel = m_hostitel->text();
    n.Ftp_uzivatel = m_uzivatel->text();
    n.Ftp_heslo = m_heslo->text();
    n.Odeslat_Data = m_odeslatData->text();
    n.Odeslat_Uc = m_cbUc->isChecked();
    n.Odeslat_Mz = m_cbMz->isChecked();
    n.Odeslat_Fa = m_cbFa->isChecked();
    n.Odeslat_Ma = m_cbMa->isChecked();
    n.Odeslat_Za = m_cbZa->isChecked();
    n.Odeslat_Zv = m_cbZv->isChecked();
    n.Sumarizovana_Cesta = m_sumar->text();
    n.Sumarizovana_Adr1 = m_adr1->text();
    n.Sumarizovana_Adr2 = m_adr2->text();
    n.Sumarizovana_Adr3 = m_adr3->text();
    n.Sumarizovana_IC = m_ico->text();
    n.Sumarizovana_DIC = m_dic->text();
    n.zipy = radky(m_prihratZip);
    n.data = radky(m_prihratData);
    n.firmy = radky(m_firmy);
    return n;
}

// Wages are not sent for a branch. The test looks for "POD" in capitals anywhere in the text:
// "FIRMA13POD1" unchecks and locks the box, "FIRMA13" checks and unlocks it. Every change of the
// text applies the rule again, so a choice made by hand lasts only until the folder is edited.
void TFKonsolidace::scOdeslatDataChange()
{
    const bool pobocka = jePobocka(m_odeslatData->text());
    m_cbMz->setChecked(!pobocka);
    m_cbMz->setEnabled(!pobocka);
}

// Must be called in pairs around a run. m_bezi is needed besides the disabled widgets: it stops
// done() and the public Execute methods, which can be reached without an action.
void TFKonsolidace::zablokuj(bool ano)
{
    m_bezi = ano;
    m_pages->setEnabled(!ano);
    for (QAction *a : m_akce)
        a->setEnabled(!ano);
}

// The bar appears only once a positive total is known; until then just the value moves.
// QProgressBar counts in int, so both numbers are capped: a total of 3,221,225,472 bytes becomes
// 2,147,483,647, and the bar reads full as soon as that many have passed.
void TFKonsolidace::prubehBajtu(qint64 hotovo, qint64 celkem)
{
    if (celkem > 0) {
        m_pb->setMaximum(int(qMin<qint64>(celkem, INT_MAX)));
        m_pb->show();
    }
    m_pb->setValue(int(qMin<qint64>(hotovo, INT_MAX)));
    zpracujUdalosti();
}

// Built from the fields, so a changed login works at once, before it is saved. Only the host is
// trimmed; spaces in the user name or password are passed on.
net::FtpSpojeni TFKonsolidace::spojeni() const
{
    net::FtpSpojeni s;
    s.hostitel = m_hostitel->text().trimmed();
    s.uzivatel = m_uzivatel->text();
    s.heslo = m_heslo->text();
    return s;
}

// The order matters: the checks come first, so the user is not asked about backups for a task that
// would be refused, and the form is locked only when the run is certain to start.
void TFKonsolidace::acKonsolidovatExecute()
{
    if (m_bezi)
        return;
    // Filled by position: data root, summary, companies, then the company details. The last five
    // are all strings, so a swapped pair would compile unnoticed.
    ZadaniKonsolidace z{m_dataRoot, m_sumar->text(), radky(m_firmy),
                        {m_adr1->text(), m_adr2->text(), m_adr3->text(), m_ico->text(), m_dic->text()}};
    if (const io::Status s = overKonsolidaci(z); !s)
        return ui::information(s.error());
    // Asked only when the summary folder already exists. The path is normalised first, so that a
    // stray space or trailing separator does not hide the folder and skip the question.
    if (QFileInfo::exists(normalizujSlozku(z.sumar)) && !framework::dotaz(QStringLiteral("Máte všechny data zálohované?")))
        return;
    zablokuj(true);
    // Starts as a failure without text: if the guarded block ends before assigning it, the code
    // below takes the failure path and shows no empty message.
    io::Result<VysledekKonsolidace> r = io::Result<VysledekKonsolidace>::failure({});
    framework::guarded([&] {
        r = konsoliduj(z, {[this](const QString &t) {
                               m_lbPostup->setText(t);
                               zpracujUdalosti();
                           },
                           {}});
    });
    zablokuj(false);
    if (!r) {
        // Cleared only on failure; after a success the last progress text stays until the next
        // FormShow().
        m_lbPostup->clear();
        if (!r.error().isEmpty())
            ui::information(r.error());
        return;
    }
    framework::hlaska(QStringLiteral("HOTOVO"), 2, QColor(0x00, 0xFF, 0x00), QApplication::palette().color(QPalette::ToolTipText));
    if (!r->vynechane.isEmpty())
        ui::information(textVynechanych(r->vynechane));
    for (const QString &t : textOdlozeni(*r))
        ui::information(t);
}

void TFKonsolidace::acOdeslatExecute()
{
    if (m_bezi)
        return;
    zablokuj(true);
    framework::guarded([&] {
        // Filled by position with six booleans, so the boxes must follow the member order of
        // Moduly; the compiler would not notice two exchanged.
        Moduly m{m_cbUc->isChecked(), m_cbMz->isChecked(), m_cbFa->isChecked(),
                 m_cbMa->isChecked(), m_cbZa->isChecked(), m_cbZv->isChecked()};
        // The result is not needed, because odesliData() tells both success and failure through
        // the message callback. The two empty callbacks belong to receiving: the file name and the
        // question about replacing a company.
        odesliData(m_dataRoot, m_odeslatData->text(), m, m_docasna->text(), spojeni(),
                   {[](const QString &t) { ui::information(t); }, {},
                    [this](qint64 h, qint64 c) { prubehBajtu(h, c); }, {}});
    });
    // Reset after every outcome, so the next transfer starts hidden until its total is known.
    m_pb->setValue(0);
    m_pb->hide();
    zablokuj(false);
}

void TFKonsolidace::acPrihratExecute()
{
    if (m_bezi)
        return;
    zablokuj(true);
    framework::guarded([&] {
        QStringList data = radky(m_prihratData);
        // A bare name such as "FIRMA13" becomes a folder under the data root, while text with a
        // separator or a drive stays as typed. Blank lines also pass through unchanged, which
        // keeps the pairing with the archives.
        for (QString &radek : data)
            radek = slozkaPrijmu(m_dataRoot, radek);
        prihrajData(radky(m_prihratZip), data, m_docasna->text(), spojeni(),
                    {[](const QString &t) { ui::information(t); },
                     [this](const QString &s) {
                         m_lbPrihrat->setText(s);
                         zpracujUdalosti();
                     },
                     [this](qint64 h, qint64 c) { prubehBajtu(h, c); },
                     [](const QString &slozka, const QString &zip) {
                         // Answering no skips this one archive and the others go on. prihrajData()
                         // asks for all of them before it logs in, so no question interrupts the
                         // transfers.
                         return framework::dotaz(QStringLiteral("Ve složce %1 je již firma. Archiv %2 ji nahradí celou, "
                                                                "i se záznamy pořízenými po jeho odeslání. Firmu nahradit?")
                                                     .arg(slozka, zip));
                     }});
    });
    m_pb->setValue(0);
    m_pb->hide();
    m_lbPrihrat->clear();
    zablokuj(false);
}

} // namespace service
