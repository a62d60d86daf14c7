#pragma once
// Shows one page of a page model, zoomed to the whole page, to the width or by a percentage.
#include "platform/report/pagemodel.h"

#include <QScrollArea>

namespace report {

class PageView : public QScrollArea {
    Q_OBJECT
public:
    enum class Zoom { FitPage, FitWidth, Percent };

    explicit PageView(QWidget *parent = nullptr);

    void setDocument(const Document *doc); // not owned; nullptr shows nothing
    const Document *document() const { return m_doc; }
    int pageCount() const { return m_doc ? m_doc->pageCount() : 0; }
    int currentPage() const { return m_page; } // 1-based, 0 when empty
    void setPage(int page);
    void first() { setPage(1); }
    void last() { setPage(pageCount()); }
    void next() { setPage(m_page + 1); }
    void previous() { setPage(m_page - 1); }

    void zoomToFit();
    void zoomToWidth();
    void zoomIn(int percent = 10); // adds to the current zoom
    Zoom zoomMode() const { return m_mode; }
    double zoomPercent() const { return m_percent; }

signals:
    void pageChanged(int page);
    void clicked();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    friend class PageCanvas;
    void relayout();
    double pxPerMm() const;
    const Document *m_doc = nullptr;
    int m_page = 0;
    Zoom m_mode = Zoom::FitPage;
    double m_percent = 100;
    QWidget *m_canvas;
};

} // namespace report
