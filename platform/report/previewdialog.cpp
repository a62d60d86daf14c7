/*
 * Shows a document in a dialog with buttons for paging, zoom, printing and PDF. The dialog owns
 * the document and the view keeps a pointer to it, so a new document must come in through
 * setDocument, which also resets the view. Page changes reach the label through the view's
 * pageChanged signal; printing and PDF output work from the same m_doc and show their failures in
 * a message.
 */
#include "platform/report/previewdialog.h"

#include "platform/report/pageview.h"
#include "platform/report/render.h"
#include "platform/ui/modal.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace report {

QString pdfPathFor(const QString &folder, const QString &name)
{
    QString base = name;
    // Without the Unicode option \w covers ASCII letters, digits and '_', so accented letters are
    // replaced too: "Přehled 1/2" gives P_ehled_1_2.pdf.
    base.replace(QRegularExpression(QStringLiteral("[^\\w\\-]")), QStringLiteral("_"));
    // Reached for an empty name; one made wholly of replaced characters stays a row of
    // underscores.
    if (base.isEmpty())
        base = QStringLiteral("sestava");
    return QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(base + QStringLiteral(".pdf"));
}

PreviewDialog::PreviewDialog(Document doc, QWidget *parent)
    : QDialog(parent), m_doc(std::move(doc)), m_view(new PageView(this)), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("PreviewDialog"));
    setWindowTitle(m_doc.title.isEmpty() ? QStringLiteral("Náhled") : m_doc.title);
    m_label->setObjectName(QStringLiteral("lbPagesFromTo"));
    auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // Keeps Enter from pressing one of these buttons just because it has the focus.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *btFirst = button("btFirst", QStringLiteral("|<"));
    QPushButton *btPrevious = button("btPrevious", QStringLiteral("<"));
    QPushButton *btNext = button("btNext", QStringLiteral(">"));
    QPushButton *btLast = button("btLast", QStringLiteral(">|"));
    QPushButton *btZoom = button("btZoom", QStringLiteral("Zvětšit"));
    QPushButton *btPrint = button("btPrint", QStringLiteral("Tisk"));
    QPushButton *btPdf = button("btPdf", QStringLiteral("PDF"));
    QPushButton *btExit = button("btExit", QStringLiteral("Zavřít"));

    auto *bar = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(btFirst), static_cast<QWidget *>(btPrevious), static_cast<QWidget *>(btNext),
                       static_cast<QWidget *>(btLast), static_cast<QWidget *>(m_label), static_cast<QWidget *>(btZoom),
                       static_cast<QWidget *>(btPrint), static_cast<QWidget *>(btPdf), static_cast<QWidget *>(btExit)})
        bar->addWidget(w);
    auto *lay = new QVBoxLayout(this);
    lay->addLayout(bar);
    lay->addWidget(m_view, 1);
    resize(900, 1000);

    connect(btFirst, &QPushButton::clicked, m_view, &PageView::first);
    connect(btPrevious, &QPushButton::clicked, m_view, &PageView::previous);
    connect(btNext, &QPushButton::clicked, m_view, &PageView::next);
    connect(btLast, &QPushButton::clicked, m_view, &PageView::last);
    // A lambda, because clicked carries a bool that would otherwise arrive as zoomIn's percentage.
    connect(btZoom, &QPushButton::clicked, m_view, [this] { m_view->zoomIn(10); });
    connect(btPrint, &QPushButton::clicked, this, &PreviewDialog::btPrintClick);
    connect(btPdf, &QPushButton::clicked, this, &PreviewDialog::btPdfClick);
    connect(btExit, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_view, &PageView::pageChanged, this, &PreviewDialog::updateLabel);
    // A click on the page swaps between whole page and width; from a percentage zoom it goes to
    // the width.
    connect(m_view, &PageView::clicked, this, [this] {
        if (m_view->zoomMode() == PageView::Zoom::FitWidth)
            m_view->zoomToFit();
        else
            m_view->zoomToWidth();
    });
    // Comes after the connections, so the first pageChanged already fills the label.
    m_view->setDocument(&m_doc);
}

void PreviewDialog::setDocument(Document doc)
{
    // Read before the view goes back to the first page; setPage then limits it to the new count,
    // so page 7 becomes 5 in a document of 5 pages.
    const int page = m_view->currentPage();
    m_doc = std::move(doc);
    m_view->setDocument(&m_doc);
    m_view->setPage(page);
}

void PreviewDialog::updateLabel()
{
    m_label->setText(QStringLiteral("Strana %1 z %2").arg(m_view->currentPage()).arg(m_doc.pageCount()));
}

void PreviewDialog::btPrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // The maximum is at least 1 so that the range stays valid for a document without pages, which
    // printDocument then refuses.
    dialog.setMinMax(1, std::max(1, m_doc.pageCount()));
    if (ui::execDialog(dialog) != QDialog::Accepted)
        return;
    // Both are 0 when no range was chosen, and printDocument takes that as the whole document.
    int from = printer.fromPage(), to = printer.toPage();
    const io::Status st = printDocument(m_doc, printer, from, to);
    if (!st)
        ui::error(st.error());
}

void PreviewDialog::btPdfClick()
{
    // With no output folder set, pdfPathFor falls back to the home folder.
    const QString path = pdfPathFor(m_outputs, m_doc.title);
    const io::Status st = writePdf(m_doc, path);
    if (!st)
        ui::error(st.error());
    else
        ui::information(QStringLiteral("Sestava byla uložena do souboru ") + QDir::toNativeSeparators(path));
}

} // namespace report
