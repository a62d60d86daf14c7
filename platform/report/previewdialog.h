#pragma once
// Modal viewer of a page model: template reports and reopened saved pages.
#include "platform/report/pagemodel.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace report {

class PageView;

// A PDF file name in folder made from a report's name (only letters, digits, '-' and '_' kept).
QString pdfPathFor(const QString &folder, const QString &name);

class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreviewDialog(Document doc, QWidget *parent = nullptr);

    const Document &document() const { return m_doc; }
    void setDocument(Document doc);
    PageView *view() const { return m_view; }
    // Where the PDF button writes (the program's outputs folder).
    void setOutputFolder(const QString &folder) { m_outputs = folder; }

    void btPrintClick();
    void btPdfClick();

private:
    void updateLabel();
    Document m_doc;
    PageView *m_view;
    QLabel *m_label;
    QString m_outputs;
};

} // namespace report
