/*
 * Provides the program's preview dialog and shows reports in it with the page settings stored for
 * each report. A banded report arrives through the preview handler: its design geometry is
 * recorded, its settings are read, and it is rescaled and laid out into m_doc, which the view then
 * displays. A document that is already laid out skips the recording and scaling. Order matters:
 * m_sestava names the settings file, the design record must be read before the settings, and
 * ProgressUpdate must run before PageAvailable so that printing gets enabled. Closing the window
 * can also archive the pages.
 */
#include "framework/preview/preview_window.h"

#include "framework/base/globals.h"
#include "framework/forms/tag.h"
#include "framework/preview/page_exports.h"
#include "framework/preview/pdf_names.h"
#include "framework/ui/guard.h"
#include "framework/ui/messages.h"
#include "framework/ui/program.h"
#include "platform/io/clock.h"
#include "platform/io/inifile.h"
#include "platform/io/paths.h"
#include "platform/report/pageview.h"
#include "platform/report/render.h"
#include "platform/report/report.h"
#include "platform/ui/modal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHideEvent>
#include <QShowEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace framework {

namespace {
// Set by the constructor and cleared by the destructor of the same window, so FUsrPrev() returns
// nullptr outside that window's lifetime.
TFUsrPrev *g_preview = nullptr;
// Holds whole seconds only, so a time written to the ini file loses its milliseconds. WriteFactory
// in printsettings.cpp allows for that when it compares times.
const QString kDateTimeFormat = QStringLiteral("d.M.yyyy H:mm:ss");
} // namespace

TFUsrPrev *FUsrPrev()
{
    return g_preview;
}

// Does only the light work, since the controls wait for buildControls(). Until that has run, the
// control pointers and tm are null.
TFUsrPrev::TFUsrPrev(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FUsrPrev"));
    setWindowTitle(QStringLiteral("Uživatelský náhled"));
    setHelpFile(this, QStringLiteral("pr_nahled_na_tisk"));
    setWindowFlag(Qt::WindowStaysOnTopHint);

    m_appDir = DirAplikace();
    // The per-report ini files live in this folder, so it has to exist before the first settings
    // are written.
    QDir().mkpath(io::joinPath(m_appDir, QStringLiteral("RepIni")));
    // Marks the start of this run. WriteFactory compares it with a report's LastShow to tell
    // whether the design was already recorded in this run.
    m_usrPrevCreate = io::Clock::now();
    // Written after the program's first window is drawn: the file's durable write would hold it
    // up, and this run compares with the time it keeps, not with the file.
    poZobrazeni(this, [this] {
        io::IniFile(tiskyIni()).writeString(QStringLiteral("Settings"), QStringLiteral("UsrPrevCreate"),
                                            m_usrPrevCreate.toString(kDateTimeFormat));
    });
    g_preview = this;
    // The handler captures this window, so the destructor has to remove it before the pointer goes
    // stale.
    report::Report::setPreviewHandler([this](report::Report &r) { ukaz(r); });
}

TFUsrPrev::~TFUsrPrev()
{
    // The timer is null when the window was never used and its controls were never built.
    if (tm)
        tm->stop();
    // If a later window has taken over, both the global pointer and the handler belong to it and
    // must stay.
    if (g_preview == this) {
        g_preview = nullptr;
        report::Report::setPreviewHandler({});
    }
}

// The controls are made when the window is first used: every program creates it at start, few
// show it in a run.
void TFUsrPrev::buildControls()
{
    // QRPreview1 is the first control made and serves as the "already built" mark, so calling this
    // again from the other methods costs one test.
    if (QRPreview1)
        return;
    auto spin = [this](const char *name, int max = 9999) {
        auto *s = new QSpinBox(this);
        s->setObjectName(QLatin1String(name));
        s->setRange(0, max);
        return s;
    };
    auto tool = [this](const char *name, const QString &text) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setAutoRaise(true);
        return b;
    };
    QRPreview1 = new report::PageView(this);
    pnSetting = new QFrame(this);
    pnSetting->setObjectName(QStringLiteral("pnSetting"));
    edLeft = spin("edLeft");
    edRight = spin("edRight");
    edTop = spin("edTop");
    edBottom = spin("edBottom");
    edWidth = spin("edWidth");
    edLength = spin("edLength");
    edCopies = spin("edCopies");
    edCopies->setMinimum(1);
    edFrom = spin("edFrom");
    edTo = spin("edTo");
    // Pages count from 1. The upper limits are narrowed later by PageAvailable and by the two
    // boxes limiting each other.
    edFrom->setRange(1, 9999);
    edTo->setRange(1, 9999);
    edFormat = new QComboBox(this);
    edFormat->setObjectName(QStringLiteral("edFormat"));
    // The items go in table order, so the combo box index is the Format number that is saved and
    // later used to index paperFormats().
    for (const PaperFormat &f : paperFormats())
        edFormat->addItem(f.text);
    edPrinter = new QComboBox(this);
    edPrinter->setObjectName(QStringLiteral("edPrinter"));
    edPortrait = new QRadioButton(QStringLiteral("Na výšku"), this);
    edPortrait->setObjectName(QStringLiteral("edPortrait"));
    edLandscape = new QRadioButton(QStringLiteral("Na šířku"), this);
    edLandscape->setObjectName(QStringLiteral("edLandscape"));
    edStretch = new QCheckBox(QStringLiteral("Roztáhnout sestavu k okrajům"), this);
    edStretch->setObjectName(QStringLiteral("edStretch"));
    edTemplate = new QCheckBox(QStringLiteral("Použít hodnoty pro výchozí šablonu"), this);
    edTemplate->setObjectName(QStringLiteral("edTemplate"));
    edOnePage = new QCheckBox(QStringLiteral("Tisknout pouze aktuální stranu"), this);
    edOnePage->setObjectName(QStringLiteral("edOnePage"));
    btSave = new QPushButton(QStringLiteral("Uložit a překreslit sestavu"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btFirst = tool("btFirst", QStringLiteral("|<"));
    btPrevious = tool("btPrevious", QStringLiteral("<"));
    btNext = tool("btNext", QStringLiteral(">"));
    btLast = tool("btLast", QStringLiteral(">|"));
    btPrint = tool("btPrint", QStringLiteral("Tisk"));
    btPdf = tool("btPdf", QStringLiteral("PDF"));
    btHtml = tool("btHtml", QStringLiteral("HTML"));
    btXls = tool("btXls", QStringLiteral("XLS"));
    btHtml->hide();
    btXls->hide();
    btZoom = tool("btZoom", QStringLiteral("Zvětšit"));
    btSetting = tool("btSetting", QStringLiteral("Nastavení"));
    btSetting->setCheckable(true);
    btExit = tool("btExit", QStringLiteral("Konec"));
    btStorno = tool("btStorno", QStringLiteral("Storno"));
    btStorno->setToolTip(QStringLiteral("Storno faktury - návrat do zadání"));
    btStorno->hide();
    scSetting = new QLabel(this);
    scSetting->setObjectName(QStringLiteral("scSetting"));
    lbPagesFromTo = new QLabel(this);
    lbPagesFromTo->setObjectName(QStringLiteral("lbPagesFromTo"));
    lbStorno = new QLabel(QStringLiteral("Storno faktury - návrat do zadání"), this);
    lbStorno->setObjectName(QStringLiteral("lbStorno"));
    lbStorno->hide();
    // The product mark, muted at the end of the bar so it does not read as a setting.
    auto *product = new QLabel(QStringLiteral("Zorvat7"), this);
    product->setObjectName(QStringLiteral("lbProdukt"));
    product->setEnabled(false);
    pb = new QProgressBar(this);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setRange(0, 100);
    tm = new QTimer(this);
    tm->setObjectName(QStringLiteral("tm"));
    // tmTimer compares the page count between two ticks, so this interval is also the time the
    // count must stay unchanged.
    tm->setInterval(500);
    Konec1 = new QAction(QStringLiteral("Konec"), this);
    Konec1->setObjectName(QStringLiteral("Konec1"));
    Konec1->setShortcut(Qt::Key_Escape);
    addAction(Konec1);

    // Settings panel.
    auto *grid = new QGridLayout(pnSetting);
    int row = 0;
    // Puts a caption and its control on the current grid row and moves to the next row, so the
    // order of these calls is the order on the panel.
    auto labelled = [&](const QString &text, QWidget *w) {
        grid->addWidget(new QLabel(text, pnSetting), row, 0);
        grid->addWidget(w, row++, 1);
    };
    labelled(QStringLiteral("Formát"), edFormat);
    grid->addWidget(edPortrait, row, 0);
    grid->addWidget(edLandscape, row++, 1);
    labelled(QStringLiteral("Šířka"), edWidth);
    labelled(QStringLiteral("Délka"), edLength);
    labelled(QStringLiteral("Levý okraj"), edLeft);
    labelled(QStringLiteral("Pravý okraj"), edRight);
    labelled(QStringLiteral("Horní okraj"), edTop);
    labelled(QStringLiteral("Dolní okraj"), edBottom);
    labelled(QStringLiteral("Tiskárna"), edPrinter);
    grid->addWidget(edStretch, row++, 0, 1, 2);
    grid->addWidget(edTemplate, row++, 0, 1, 2);
    grid->addWidget(btSave, row++, 0, 1, 2);
    grid->setRowStretch(row, 1);
    pnSetting->hide();

    auto *top = new QHBoxLayout;
    top->addWidget(scSetting, 1);
    top->addWidget(lbPagesFromTo);
    top->addWidget(new QLabel(QStringLiteral("Kopií"), this));
    top->addWidget(edCopies);
    top->addWidget(new QLabel(QStringLiteral("Od"), this));
    top->addWidget(edFrom);
    top->addWidget(new QLabel(QStringLiteral("Do"), this));
    top->addWidget(edTo);
    top->addWidget(edOnePage);
    top->addWidget(lbStorno);
    top->addWidget(product);
    auto *tools = new QVBoxLayout;
    for (QToolButton *b : {btFirst, btPrevious, btNext, btLast, btZoom, btPrint, btPdf, btHtml, btXls, btSetting, btStorno, btExit})
        tools->addWidget(b);
    tools->addStretch(1);
    auto *middle = new QHBoxLayout;
    middle->addLayout(tools);
    middle->addWidget(QRPreview1, 1);
    middle->addWidget(pnSetting);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(middle, 1);
    lay->addWidget(pb);

    connect(btFirst, &QToolButton::clicked, this, [this] { QRPreview1->first(); });
    connect(btPrevious, &QToolButton::clicked, this, [this] { QRPreview1->previous(); });
    connect(btNext, &QToolButton::clicked, this, [this] { QRPreview1->next(); });
    connect(btLast, &QToolButton::clicked, this, [this] { QRPreview1->last(); });
    connect(QRPreview1, &report::PageView::pageChanged, this, &TFUsrPrev::updatePageLabel);
    // A click on the page switches between fitting the width and showing the whole page. From any
    // other zoom it goes to the width first.
    connect(QRPreview1, &report::PageView::clicked, this, [this] {
        if (QRPreview1->zoomMode() == report::PageView::Zoom::FitWidth)
            QRPreview1->zoomToFit();
        else
            QRPreview1->zoomToWidth();
    });
    connect(btZoom, &QToolButton::clicked, this, [this] { QRPreview1->zoomIn(10); });
    connect(btPrint, &QToolButton::clicked, this, [this] { guarded([this] { btPrintClick(); }); });
    connect(btPdf, &QToolButton::clicked, this, [this] { guarded([this] { btPdfClick(); }); });
    connect(btHtml, &QToolButton::clicked, this, [this] { guarded([this] { btHtmlClick(); }); });
    connect(btXls, &QToolButton::clicked, this, [this] { guarded([this] { btXlsClick(); }); });
    connect(btSetting, &QToolButton::clicked, this, &TFUsrPrev::btSettingClick);
    connect(btExit, &QToolButton::clicked, this, &QDialog::close);
    // The confirmation has to be cleared before close(), because closeEvent runs ulozArchiv, which
    // saves the pages only while it is set.
    connect(btStorno, &QToolButton::clicked, this, [this] {
        m_tiskPotvrzen = false;
        close();
    });
    connect(btSave, &QPushButton::clicked, this, [this] { guarded([this] { btSaveClick(); }); });
    connect(edFormat, &QComboBox::currentIndexChanged, this, &TFUsrPrev::edFormatChange);
    connect(edOnePage, &QCheckBox::clicked, this, &TFUsrPrev::edOnePageClick);
    // Each box limits the other, so From cannot pass To. With From at 3, To accepts 3 or more;
    // with To at 5, From accepts 5 or less.
    connect(edFrom, &QSpinBox::valueChanged, this, [this](int v) { edTo->setMinimum(v); });
    connect(edTo, &QSpinBox::valueChanged, this, [this](int v) { edFrom->setMaximum(v); });
    // These values change the layout, so editing one turns printing off. Copies and the printer
    // are not connected here because btPrintClick reads them at the moment of printing.
    for (QSpinBox *s : {edLeft, edRight, edTop, edBottom, edWidth, edLength})
        connect(s, &QSpinBox::valueChanged, this, &TFUsrPrev::NoPrint);
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(edPortrait), static_cast<QAbstractButton *>(edLandscape),
                               static_cast<QAbstractButton *>(edStretch)})
        connect(b, &QAbstractButton::toggled, this, &TFUsrPrev::NoPrint);
    connect(tm, &QTimer::timeout, this, &TFUsrPrev::tmTimer);
    connect(Konec1, &QAction::triggered, this, &TFUsrPrev::Konec1Click);
}

QString TFUsrPrev::tiskyIni() const
{
    return io::joinPath(m_appDir, QStringLiteral("Tisky.ini"));
}

// Depends on m_sestava, so the report's name must be set before anything reads or writes its
// settings.
QString TFUsrPrev::reportIni() const
{
    return io::joinPath(m_appDir, QStringLiteral("RepIni"), m_sestava + QStringLiteral(".ini"));
}

// Only stores the request. ulozArchiv acts on it when the window closes, and it stays in force for
// later previews until it is set again.
void TFUsrPrev::setArchiv(bool archivovat, const QString &soubor, const QString &dotazPrepsat)
{
    m_archiv = archivovat;
    m_archivSoubor = soubor;
    m_archivDotaz = dotazPrepsat;
}

void TFUsrPrev::showStorno(bool show)
{
    buildControls();
    btStorno->setVisible(show);
    lbStorno->setVisible(show);
}

// Fills the list in the order of availablePrinterNames(), because the saved Printer value and
// btPrintClick both use the position in that list.
void TFUsrPrev::naplnTiskarny()
{
    const QSignalBlocker b(edPrinter);
    edPrinter->clear();
    edPrinter->addItems(QPrinterInfo::availablePrinterNames());
}

void TFUsrPrev::zobraz()
{
    // Opened from a modal dialog it must be modal too, or it takes no input until that dialog closes.
    QWidget *modal = QApplication::activeModalWidget();
    const Qt::WindowModality modality = modal && modal != this ? Qt::ApplicationModal : windowModality();
    if (modality != windowModality()) {
        hide(); // a new modality takes effect when the window is shown
        // Must come after hide(), since hideEvent sets the window back to non-modal and would undo
        // a modality set earlier.
        setWindowModality(modality);
    }
    if (!isVisible()) {
        // Most of the screen even where the window manager does not maximise.
        if (const QScreen *scr = screen()) {
            // Takes nine tenths of the free area and centres it: 1920x1080 gives 1728x972, moved
            // in by 96 and 54. This is the size left when maximising has no effect.
            const QRect plocha = scr->availableGeometry();
            const QSize velikost = plocha.size() * 9 / 10;
            setGeometry(QRect(plocha.topLeft() + QPoint((plocha.width() - velikost.width()) / 2,
                                                         (plocha.height() - velikost.height()) / 2),
                              velikost));
        }
        setWindowState(windowState() | Qt::WindowMaximized);
        show();
    }
}

// The window is shown before generate() lays out the pages, so it is already on the screen while a
// long report is being prepared.
void TFUsrPrev::ukaz(report::Report &r)
{
    buildControls();
    priprav(r);
    zobraz();
    generate();
}

// Here the layout comes before the showing, because execDialog returns only after the window has
// closed.
void TFUsrPrev::ukazAPockej(report::Report &r)
{
    buildControls();
    priprav(r);
    generate();
    setWindowState(windowState() | Qt::WindowMaximized);
    // Tells closeEvent that a modal showing is waiting and must be ended with done().
    m_cekam = true;
    ui::execDialog(*this);
    m_cekam = false;
    tm->stop();
}

// The steps depend on each other: the name gives the ini path, WriteFactory fills m_factory,
// ReadSettings uses its width and fills m_set, and the resize needs both. Changing the order would
// use values left by the previous report.
void TFUsrPrev::priprav(report::Report &r)
{
    btExit->setText(QStringLiteral("Konec"));
    m_report = &r;
    m_sestava = r.formName() + r.objectName();
    btHtml->hide();
    btXls->hide();
    m_obdobi = r.period();
    naplnTiskarny();
    QRPreview1->zoomToWidth();
    WriteFactory();
    ReadSettings();
    LoadPage();
    // A report with a width hint is scaled from that width, and its items that do not fit on the
    // page are hidden. Other reports are scaled from the recorded design width.
    if (r.widthHint() != 0)
        ResizeReportTag();
    else
        ResizeReport();
    pnSetting->hide();
    btSetting->setChecked(false);
    // Zero makes the first tick see a changed count once there are pages, so the timer needs a
    // second, equal tick before it stops.
    m_pageLast = 0;
    tm->start();
}

void TFUsrPrev::ukaz(report::Document doc, const QString &sestava, const QString &obdobi)
{
    buildControls();
    // A timer left running by an earlier report would enable the settings button again, which this
    // kind of preview keeps disabled.
    tm->stop();
    btExit->setText(QStringLiteral("Zpět")); // the template reports' own close caption
    // Without a report, generate() does nothing and ReadSettings and LoadPage take their branches
    // for a ready document.
    m_report = nullptr;
    m_sestava = sestava;
    m_obdobi = obdobi;
    // Has to be set before LoadPage, which takes the window title from m_doc when there is no
    // report.
    m_doc = std::move(doc);
    btHtml->show();
    btXls->show();
    naplnTiskarny();
    ReadSettings();
    LoadPage();
    pnSetting->hide();
    btSetting->setChecked(false);
    // The view is given the address of the member, not of the argument, so the pages outlive this
    // call.
    QRPreview1->setDocument(&m_doc);
    zobraz();
    ProgressUpdate(100);
    PageAvailable(m_doc.pageCount());
    // Must stay last, because ProgressUpdate(100) enables this button together with the others.
    btSetting->setEnabled(false);
}

// Lays out the whole report in one call. m_report is a QPointer, so a report destroyed in the
// meantime reads as null and the pages already made stay as they are.
void TFUsrPrev::generate()
{
    if (!m_report)
        return;
    m_doc = m_report->layout();
    QRPreview1->setDocument(&m_doc);
    // Sets m_finished, which PageAvailable checks before it enables printing, so these two calls
    // cannot be swapped.
    ProgressUpdate(100);
    PageAvailable(m_doc.pageCount());
}

// Hands over to the free function of the same name and keeps its result for the later resize. It
// needs a report, because m_report is dereferenced without a test.
void TFUsrPrev::WriteFactory()
{
    buildControls();
    m_factory = framework::WriteFactory(*m_report, reportIni(), m_usrPrevCreate);
}

void TFUsrPrev::ReadSettings()
{
    buildControls();
    const QString defaultPrinter = QPrinterInfo::defaultPrinterName();
    // indexOf gives -1 when there is no default printer, or it is not in the list. The first
    // position is used then.
    const int defaultIndex = std::max<int>(0, int(QPrinterInfo::availablePrinterNames().indexOf(defaultPrinter)));
    const TiskNastaveni sablona = cti_sablonu(tiskyIni(), defaultIndex);
    // The report's designed width lets a report without saved settings start in landscape. The
    // width hint takes precedence over the recorded page width.
    if (m_report)
        m_set = cti_ulozene(reportIni(), sablona, m_report->widthHint() != 0 ? m_report->widthHint() : m_factory.srWidth);
    else
        m_set = cti_ulozene(reportIni(), sablona);
    // Filling the controls is not an edit by the user. Without the blockers it would run NoPrint
    // and edFormatChange.
    const QSignalBlocker b1(edFormat), b2(edPortrait), b3(edLandscape), b4(edStretch), b5(edWidth), b6(edLength),
        b7(edLeft), b8(edRight), b9(edTop), b10(edBottom);
    edWidth->setValue(m_set.Width);
    edLength->setValue(m_set.Length);
    edLeft->setValue(m_set.Left);
    edRight->setValue(m_set.Right);
    edTop->setValue(m_set.Top);
    edBottom->setValue(m_set.Bottom);
    edFormat->setCurrentIndex(m_set.Format);
    edLandscape->setChecked(m_set.Landscape);
    // Both buttons are set because an auto-exclusive button that is checked cannot simply be
    // unchecked; checking its partner is what clears it.
    edPortrait->setChecked(!m_set.Landscape);
    edCopies->setValue(m_set.Copies);
    // The saved position may come from a time with more printers. One outside the present list is
    // ignored and the current choice stays.
    if (m_set.Printer >= 0 && m_set.Printer < edPrinter->count())
        edPrinter->setCurrentIndex(m_set.Printer);
    edStretch->setChecked(m_set.Stretch);
    scSetting->setText(popis_nastaveni(m_set, edPrinter->currentText()));
}

void TFUsrPrev::LoadPage()
{
    buildControls();
    pb->setValue(0);
    edTemplate->setChecked(false);
    // From goes first: lowering it to 1 also lowers the minimum of To. If the range was 3 to 5 and
    // To were reset first, it would stop at 3.
    edFrom->setValue(1);
    edTo->setValue(1);
    edOnePage->setChecked(false);
    // Locked while the pages are being made. ProgressUpdate, PageAvailable and tmTimer unlock them
    // again.
    for (QToolButton *b : {btPrint, btSetting, btExit, btStorno})
        b->setEnabled(false);
    EnabledInputs(false);
    QRPreview1->first();
    const QString title = m_report ? m_report->title() : m_doc.title;
    const QString nazev = title.isEmpty() ? QStringLiteral("Nepojmenovaná sestava") : title;
    setWindowTitle(QStringLiteral(" Zorvat   [") + nazev + QLatin1Char(']'));
}

void TFUsrPrev::ResizeReport()
{
    buildControls();
    edStretch->show();
    framework::ResizeReport(*m_report, reportIni(), m_factory, m_set, false);
}

// The stretch option is hidden because ResizeReport ignores it when it scales by the width hint.
void TFUsrPrev::ResizeReportTag()
{
    buildControls();
    edStretch->hide();
    framework::ResizeReport(*m_report, reportIni(), m_factory, m_set, true);
}

// Takes the values as they stand in the controls, saved or not. For a paper of fixed size, Width
// and Length are those ObnovFormat put there.
TiskNastaveni TFUsrPrev::collect() const
{
    TiskNastaveni s;
    s.Width = edWidth->value();
    s.Length = edLength->value();
    s.Left = edLeft->value();
    s.Right = edRight->value();
    s.Top = edTop->value();
    s.Bottom = edBottom->value();
    s.Format = edFormat->currentIndex();
    s.Landscape = edLandscape->isChecked();
    s.Copies = edCopies->value();
    // An empty printer list has index -1, which is stored as 0.
    s.Printer = std::max(0, edPrinter->currentIndex());
    s.Stretch = edStretch->isChecked();
    return s;
}

// Once the "Saved" section exists, cti_ulozene no longer picks the orientation from the design
// width. The template tick is cleared by the next LoadPage, so it applies to a single save.
void TFUsrPrev::SaveSettings()
{
    buildControls();
    zapis_nastaveni(reportIni(), QStringLiteral("Saved"), collect());
    if (edTemplate->isChecked())
        SaveToTemplate();
}

void TFUsrPrev::SaveToTemplate()
{
    buildControls();
    zapis_nastaveni(tiskyIni(), QStringLiteral("Template"), collect());
}

void TFUsrPrev::EnabledInputs(bool enable)
{
    buildControls();
    for (QWidget *w : std::initializer_list<QWidget *>{btSave, edPrinter, edStretch, edTemplate, edCopies, edFrom, edTo,
                                                       edOnePage, edFormat, edPortrait, edLandscape, edWidth, edLength,
                                                       edLeft, edRight, edTop, edBottom})
        w->setEnabled(enable);
    // Has to follow the loop, which switches Width and Length on even for papers whose size is
    // fixed.
    ObnovFormat();
}

void TFUsrPrev::ObnovFormat()
{
    buildControls();
    // With nothing selected the index is -1 and the first paper is used.
    const PaperFormat &f = paperFormats()[size_t(std::clamp(edFormat->currentIndex(), 0, 5))];
    if (!f.editable) {
        // Writing the paper's own size must not count as an edit, or NoPrint would run.
        const QSignalBlocker b1(edWidth), b2(edLength);
        edWidth->setValue(f.width);
        edLength->setValue(f.length);
    }
    // While EnabledInputs(false) holds, edFormat is disabled too, so the sizes stay locked for
    // every paper.
    const bool editable = f.editable && edFormat->isEnabled();
    edWidth->setEnabled(editable);
    edLength->setEnabled(editable);
}

bool TFUsrPrev::CheckSettings()
{
    buildControls();
    if (framework::CheckSettings(collect()))
        return true;
    ui::warning(kChybaRozmeru);
    return false;
}

// The pages on the screen no longer match the settings, so they should be saved and laid out again
// before printing.
void TFUsrPrev::NoPrint()
{
    buildControls();
    btPrint->setEnabled(false);
}

void TFUsrPrev::btSettingClick()
{
    buildControls();
    // isHidden() tells whether the panel itself was hidden, whereas isVisible() would also be
    // false while the whole window is not shown.
    const bool show = pnSetting->isHidden();
    pnSetting->setVisible(show);
    btSetting->setChecked(show);
}

void TFUsrPrev::btSaveClick()
{
    buildControls();
    // The save button sits on the panel, so the panel is open at this point and this call closes
    // it, before the values are checked.
    btSettingClick();
    if (!CheckSettings())
        return;
    SaveSettings();
    // Reads back what was just written, so that m_set, which the resize uses, and the description
    // line match the file.
    ReadSettings();
    LoadPage();
    if (m_report && m_report->widthHint() != 0)
        ResizeReportTag();
    else if (m_report)
        ResizeReport();
    m_pageLast = 0;
    tm->start();
    generate();
}

void TFUsrPrev::btPrintClick()
{
    buildControls();
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty()) {
        ui::error(QStringLiteral("Není nainstalována žádná tiskárna."));
        return;
    }
    // Both ends of the range are included. The current page alone is printed by giving its number
    // as both ends.
    const int from = edOnePage->isChecked() ? QRPreview1->currentPage() : edFrom->value();
    const int to = edOnePage->isChecked() ? QRPreview1->currentPage() : edTo->value();
    QPrinter printer(QPrinter::HighResolution);
    // The list is read again here, while the index comes from the list filled when the preview was
    // prepared.
    printer.setPrinterName(printers.value(std::max(0, edPrinter->currentIndex())));
    printer.setCopyCount(edCopies->value());
    const io::Status st = report::printDocument(m_doc, printer, from, to);
    if (!st)
        ui::error(st.error());
}

void TFUsrPrev::btPdfClick()
{
    buildControls();
    // A lambda without captures converts to the plain function pointer that ulozExport takes.
    ulozExport(QStringLiteral(".pdf"), [](const report::Document &doc, const QString &path) { return report::writePdf(doc, path); });
}

void TFUsrPrev::btHtmlClick()
{
    buildControls();
    ulozExport(QStringLiteral(".html"), zapisHtml);
}

void TFUsrPrev::btXlsClick()
{
    buildControls();
    ulozExport(QStringLiteral(".xlsx"), zapisXlsx);
}

void TFUsrPrev::ulozExport(const QString &pripona, io::Status (*zapis)(const report::Document &, const QString &))
{
    // Without a configured output folder the files go to the user's home folder.
    const QString slozka = globals().DirVystupy.isEmpty() ? QDir::homePath() : globals().DirVystupy;
    QDir().mkpath(slozka);
    QString nazev = nazevPdf(m_doc.title, m_obdobi, io::Clock::now(), m_sestava);
    // All three exports share the name made for the PDF, so its four-character extension is cut
    // off before the wanted one is added.
    nazev.chop(4); // ".pdf"
    const QString path = volnaCesta(slozka, nazev + pripona);
    const io::Status st = zapis(m_doc, path);
    if (!st)
        ui::error(st.error());
    else
        ui::information(QStringLiteral("Sestava byla uložena do souboru ") + QDir::toNativeSeparators(path));
}

void TFUsrPrev::edFormatChange()
{
    buildControls();
    ObnovFormat();
    NoPrint();
}

// Connected to clicked, which a setChecked() call does not send, so the reset in LoadPage does not
// run this.
void TFUsrPrev::edOnePageClick()
{
    buildControls();
    const bool range = !edOnePage->isChecked();
    edFrom->setEnabled(range);
    edTo->setEnabled(range);
}

void TFUsrPrev::updatePageLabel()
{
    lbPagesFromTo->setText(QStringLiteral("Strana %1 z %2").arg(QRPreview1->currentPage()).arg(m_doc.pageCount()));
}

void TFUsrPrev::tmTimer()
{
    updatePageLabel();
    // Waits for two ticks with the same count. For 3 pages the first tick sees 3 against 0 and
    // stores it, the second sees 3 against 3, stops the timer and unlocks the controls. An empty
    // document ends at the first tick.
    if (m_doc.pageCount() == m_pageLast) {
        tm->stop();
        for (QToolButton *b : {btExit, btPrint, btSetting})
            b->setEnabled(true);
        EnabledInputs(true);
    } else {
        m_pageLast = m_doc.pageCount();
    }
}

void TFUsrPrev::ProgressUpdate(int percent)
{
    buildControls();
    m_finished = false;
    pb->setValue(percent);
    if (percent >= 100) {
        // The finished report stays at 100 %: the next one starts the bar from 0 again.
        QRPreview1->first();
        // The print button is left out on purpose: PageAvailable enables it once the page range
        // has been set.
        for (QToolButton *b : {btSetting, btExit, btStorno})
            b->setEnabled(true);
        EnabledInputs(true);
        m_finished = true;
    }
}

void TFUsrPrev::PageAvailable(int pageCount)
{
    buildControls();
    // An empty document still gets the range 1 to 1, because the boxes do not go below 1.
    const int count = std::max(1, pageCount);
    edFrom->setMaximum(count);
    // From must return to 1 before To is set, since its value is the minimum of To. For 5 pages
    // the result is From 1 and To 5.
    edFrom->setValue(1);
    edTo->setMaximum(count);
    edTo->setValue(count);
    updatePageLabel();
    if (m_finished) {
        QRPreview1->zoomToWidth(); // the lines readable; a click shows the whole page
        btPrint->setEnabled(true);
    }
}

// Serves the Escape key and also reject(). While the Storno button is offered it does nothing, so
// the user has to choose a button; otherwise the first press closes an open settings panel and the
// next one the window.
void TFUsrPrev::Konec1Click()
{
    buildControls();
    if (!btStorno->isHidden())
        return;
    if (!pnSetting->isHidden()) {
        pnSetting->hide();
        btSetting->setChecked(false);
        return;
    }
    close();
}

void TFUsrPrev::ulozArchiv()
{
    // Needs all three: archiving asked for, a file name, and a confirmation that Storno has not
    // cleared.
    if (!m_archiv || m_archivSoubor.isEmpty() || !m_tiskPotvrzen)
        return;
    // Cuts the last four characters, so "123.pdf" becomes "123". The min keeps the cut within a
    // name shorter than that.
    const QString name = m_archivSoubor.chopped(std::min<qsizetype>(4, m_archivSoubor.size()));
    if (QFile::exists(name) && !dotaz(m_archivDotaz))
        return;
    const io::Status st = m_doc.save(name);
    if (!st)
        ui::error(st.error());
}

void TFUsrPrev::showEvent(QShowEvent *e)
{
    // A direct show() does not go through ukaz(), so the controls are made here at the latest.
    buildControls();
    QDialog::showEvent(e);
}

void TFUsrPrev::closeEvent(QCloseEvent *e)
{
    if (tm)
        tm->stop();
    // Runs before the base class handles the event, while the pages and the confirmation are still
    // those of this showing.
    guarded([this] { ulozArchiv(); });
    QDialog::closeEvent(e);
    // QDialog::closeEvent calls reject(), which leads to Konec1Click. That may just close the
    // panel or do nothing, and the base class then ignores the event because the window is still
    // visible. Accepting it here makes the window close anyway.
    e->accept();
    // The modal showing ends here, however the window was closed.
    if (m_cekam) {
        // Cleared before done(), so that a close event arriving during that call would not end the
        // showing a second time.
        m_cekam = false;
        QDialog::done(QDialog::Accepted);
    }
}

void TFUsrPrev::hideEvent(QHideEvent *e)
{
    QDialog::hideEvent(e);
    // Opened next from the main form it is an ordinary window again.
    if (!e->spontaneous())
        setWindowModality(Qt::NonModal);
}

} // namespace framework
