#pragma once
// The template editor: the template's text beside a live preview over the caller's data; saves to the file.
#include "platform/report/pagemodel.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QTimer;

namespace report {

class PageView;
class TemplateReport;

class TemplateEditor : public QDialog {
    Q_OBJECT
public:
    explicit TemplateEditor(TemplateReport &report, QWidget *parent = nullptr);

    QPlainTextEdit *editor() const { return m_edit; }
    const Document &document() const { return m_doc; }
    QString errorText() const;

    void refresh();       // re-reads the text and lays it out again
    void btUlozitClick(); // writes the text back to the template's file

private:
    TemplateReport &m_report;
    QPlainTextEdit *m_edit;
    PageView *m_view;
    QLabel *m_error;
    QTimer *m_timer;
    Document m_doc;
};

} // namespace report
