/*
 * Shows a template's text beside a page preview and keeps the two in step. A text change starts a
 * timer, whose timeout loads the text into the caller's report, prepares it and hands the
 * resulting document to the view. Saving is separate and happens only on the button. The report is
 * held by reference and its data sets feed the preview, so it must outlive the dialog.
 */
#include "platform/report/templateeditor.h"

#include "platform/report/pageview.h"
#include "platform/report/template.h"
#include "platform/ui/modal.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

namespace report {

TemplateEditor::TemplateEditor(TemplateReport &report, QWidget *parent)
    : QDialog(parent), m_report(report), m_edit(new QPlainTextEdit(this)), m_view(new PageView(this)),
      m_error(new QLabel(this)), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("TemplateEditor"));
    setWindowTitle(QStringLiteral("Úprava šablony - ") + report.fileName());
    m_edit->setObjectName(QStringLiteral("edText"));
    m_edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_view->setObjectName(QStringLiteral("pvNahled"));
    m_error->setObjectName(QStringLiteral("lbChyba"));
    m_error->setStyleSheet(QStringLiteral("color: #b00000"));
    auto *btUlozit = new QPushButton(QStringLiteral("Uložit"), this);
    btUlozit->setObjectName(QStringLiteral("btUlozit"));
    auto *btZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    btZavrit->setObjectName(QStringLiteral("btZavrit"));
    auto *prev = new QPushButton(QStringLiteral("<"), this);
    auto *next = new QPushButton(QStringLiteral(">"), this);

    auto *split = new QSplitter(this);
    split->addWidget(m_edit);
    split->addWidget(m_view);
    auto *bar = new QHBoxLayout;
    bar->addWidget(m_error, 1);
    bar->addWidget(prev);
    bar->addWidget(next);
    bar->addWidget(btUlozit);
    bar->addWidget(btZavrit);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(split, 1);
    lay->addLayout(bar);
    resize(1400, 900);

    m_timer->setSingleShot(true);
    m_timer->setInterval(400);
    // Each change restarts the single-shot timer, so the layout runs only after 400 ms without
    // typing: keys at 0, 300 and 600 ms give one refresh at 1000 ms.
    connect(m_edit, &QPlainTextEdit::textChanged, m_timer, qOverload<>(&QTimer::start));
    connect(m_timer, &QTimer::timeout, this, &TemplateEditor::refresh);
    connect(btUlozit, &QPushButton::clicked, this, &TemplateEditor::btUlozitClick);
    connect(btZavrit, &QPushButton::clicked, this, &QDialog::accept);
    connect(prev, &QPushButton::clicked, m_view, &PageView::previous);
    connect(next, &QPushButton::clicked, m_view, &PageView::next);

    // setPlainText fires textChanged and so starts the timer; it is stopped because refresh runs
    // directly, which gives the dialog its first pages or error before it is shown.
    m_edit->setPlainText(report.text());
    m_timer->stop();
    refresh();
}

QString TemplateEditor::errorText() const
{
    return m_error->text();
}

void TemplateEditor::refresh()
{
    m_report.loadFromText(m_edit->toPlainText());
    auto doc = m_report.prepare();
    // On an error m_doc and the view stay as they were, so the last good pages remain beside the
    // message while the text is half typed.
    if (!doc) {
        m_error->setText(doc.error());
        return;
    }
    m_error->clear();
    // Read before the document is replaced, so the preview returns to the page being worked on;
    // the lower bound of 1 covers a view with no current page yet.
    const int page = std::max(1, m_view->currentPage());
    m_doc = std::move(doc.value());
    // The view gets a pointer to the member, not to the local result, which ends with this call.
    m_view->setDocument(&m_doc);
    m_view->setPage(page);
}

void TemplateEditor::btUlozitClick()
{
    // QSaveFile writes to a temporary file and replaces the template only in commit, so a failed
    // save leaves the old file whole.
    QSaveFile f(m_report.fileName());
    if (m_report.fileName().isEmpty() || !f.open(QIODevice::WriteOnly)) {
        qWarning() << "template editor: cannot write" << m_report.fileName() << f.errorString();
        ui::error(QStringLiteral("Šablonu nelze uložit."));
        return;
    }
    f.write(m_edit->toPlainText().toUtf8());
    // commit also returns false when an earlier write failed, so this one check covers both.
    if (!f.commit()) {
        qWarning() << "template editor: write failed" << m_report.fileName();
        ui::error(QStringLiteral("Šablonu nelze uložit."));
        return;
    }
    m_report.loadFromText(m_edit->toPlainText());
}

} // namespace report
