#pragma once
// The shared preview of banded reports with the user's page settings per report.
#include "framework/preview/printsettings.h"
#include "platform/report/pagemodel.h"

#include <QDialog>
#include <QPointer>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace report {
class PageView;
class Report;
} // namespace report

namespace framework {

class TFUsrPrev : public QDialog {
    Q_OBJECT
public:
    // Created once at program start; becomes FUsrPrev() and the preview of every banded report.
    explicit TFUsrPrev(QWidget *parent = nullptr);
    ~TFUsrPrev() override;

    // The report's preview event: lays the report out with the user's settings and shows the window.
    void ukaz(report::Report &report);
    // Pages a template already laid out, under the template's name: shown, printed and saved as
    // they are (the page settings are for banded reports); `obdobi` goes into the saved files' names.
    void ukaz(report::Document doc, const QString &sestava, const QString &obdobi = {});

    const report::Document &document() const { return m_doc; }
    QString reportIni() const;   // RepIni/<Form><Report>.ini of the report shown
    QString tiskyIni() const;
    const TiskNastaveni &nastaveni() const { return m_set; }

    // Invoicing: on closing, the pages are saved under the archive name without its last four
    // characters; an existing file is replaced only after the question is answered yes.
    void setArchiv(bool archivovat, const QString &soubor, const QString &dotazPrepsat);
    void showStorno(bool show); // the hidden "Storno faktury - návrat do zadání" button
    // The invoice's confirmation: set before the preview, cleared by its "Storno"; the pages are
    // archived only while it is set.
    void setTiskPotvrzen(bool potvrzen) { m_tiskPotvrzen = potvrzen; }
    bool tiskPotvrzen() const { return m_tiskPotvrzen; }
    // The report's preview as a modal window: returns when the window closes.
    void ukazAPockej(report::Report &report);

    // Routines of the window.
    void WriteFactory();
    void ReadSettings();
    void LoadPage();
    void ResizeReport();
    void ResizeReportTag();
    void SaveSettings();
    void SaveToTemplate();
    void EnabledInputs(bool enable);
    void ObnovFormat();
    bool CheckSettings();
    void NoPrint();

    // Handlers.
    void btSaveClick();
    void btPrintClick();
    void btPdfClick();
    // A template's pages as HTML and as a spreadsheet of its printed lines, into the outputs folder.
    void btHtmlClick();
    void btXlsClick();
    void btSettingClick();
    void edFormatChange();
    void edOnePageClick();
    void tmTimer();
    void Konec1Click();
    void ProgressUpdate(int percent);
    void PageAvailable(int pageCount);

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void reject() override { Konec1Click(); }

private:
    void buildControls();
    void priprav(report::Report &r);
    void naplnTiskarny();
    void zobraz();
    void generate();
    void updatePageLabel();
    void ulozArchiv();
    void ulozExport(const QString &pripona, io::Status (*zapis)(const report::Document &, const QString &));
    TiskNastaveni collect() const;

    QString m_appDir;
    QDateTime m_usrPrevCreate;
    QPointer<report::Report> m_report;
    QString m_sestava;
    QString m_obdobi; // of the report shown, for the PDF's name
    report::Document m_doc;
    TiskNastaveni m_set;
    Factory m_factory;
    int m_pageLast = 0;
    bool m_finished = false;
    bool m_archiv = false;
    bool m_tiskPotvrzen = true;
    bool m_cekam = false;
    QString m_archivSoubor, m_archivDotaz;

    report::PageView *QRPreview1 = nullptr;
    QFrame *pnSetting = nullptr;
    QSpinBox *edLeft = nullptr, *edRight = nullptr, *edTop = nullptr, *edBottom = nullptr, *edWidth = nullptr,
             *edLength = nullptr, *edCopies = nullptr, *edFrom = nullptr, *edTo = nullptr;
    QComboBox *edFormat = nullptr, *edPrinter = nullptr;
    QRadioButton *edPortrait = nullptr, *edLandscape = nullptr;
    QCheckBox *edStretch = nullptr, *edTemplate = nullptr, *edOnePage = nullptr;
    QPushButton *btSave = nullptr;
    QToolButton *btNext = nullptr, *btPrevious = nullptr, *btPrint = nullptr, *btPdf = nullptr, *btHtml = nullptr,
                *btXls = nullptr, *btZoom = nullptr, *btSetting = nullptr, *btExit = nullptr, *btLast = nullptr,
                *btFirst = nullptr, *btStorno = nullptr;
    QLabel *scSetting = nullptr, *lbPagesFromTo = nullptr, *lbStorno = nullptr;
    QProgressBar *pb = nullptr;
    QTimer *tm = nullptr;
    QAction *Konec1 = nullptr;
};

// The program's preview window, nullptr before it is created.
TFUsrPrev *FUsrPrev();

} // namespace framework
