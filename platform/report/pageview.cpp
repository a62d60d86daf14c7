/*
 * Shows one page of a document on a canvas inside a scroll area. Changes of document, page, zoom
 * or window size end in relayout, which sizes the canvas to the page at the scale from pxPerMm and
 * repaints it; the canvas draws at that same scale. The document is only pointed to, so it must
 * outlive the view or be replaced through setDocument.
 */
#include "platform/report/pageview.h"

#include "platform/report/render.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace report {

class PageCanvas : public QWidget {
public:
    explicit PageCanvas(PageView *view) : QWidget(view), m_view(view) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (m_view->m_doc && m_view->m_page > 0) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            // m_page counts from 1, renderPage from 0.
            renderPage(p, *m_view->m_doc, m_view->m_page - 1, m_view->pxPerMm());
        }
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton)
            emit m_view->clicked();
    }

private:
    PageView *m_view;
};

PageView::PageView(QWidget *parent) : QScrollArea(parent), m_canvas(new PageCanvas(this))
{
    setObjectName(QStringLiteral("QRPreview1"));
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    setWidget(m_canvas);
    setWidgetResizable(false);
}

void PageView::setDocument(const Document *doc)
{
    m_doc = doc;
    m_page = pageCount() > 0 ? 1 : 0;
    relayout();
    // Sent even when the page number is unchanged, so listeners can refresh the page total.
    emit pageChanged(m_page);
}

void PageView::setPage(int page)
{
    if (pageCount() == 0)
        return;
    page = std::clamp(page, 1, pageCount());
    if (page == m_page)
        return;
    m_page = page;
    relayout();
    emit pageChanged(m_page);
}

void PageView::zoomToFit()
{
    m_mode = Zoom::FitPage;
    relayout();
}

void PageView::zoomToWidth()
{
    m_mode = Zoom::FitWidth;
    relayout();
}

void PageView::zoomIn(int percent)
{
    // Starts from the scale in effect, also in the fit modes: a page fitted at 62 % goes to 72 %.
    const double current = pxPerMm() / (logicalDpiX() / 25.4) * 100;
    m_mode = Zoom::Percent;
    m_percent = current + percent;
    relayout();
}

double PageView::pxPerMm() const
{
    if (!m_doc || m_page == 0)
        return logicalDpiX() / 25.4;
    const QSizeF size = m_doc->pages[size_t(m_page - 1)].size;
    // FitPage takes the tighter side: A4 in a usable 792 x 792 pixels gets min(3.77, 2.67) = 2.67
    // pixels per mm. The floor of 0.1 keeps the scale positive when the viewport is smaller than
    // the 8 pixels taken off.
    const QSize area = viewport()->size() - QSize(8, 8);
    switch (m_mode) {
    case Zoom::FitPage:
        return std::max(0.1, std::min(area.width() / size.width(), area.height() / size.height()));
    case Zoom::FitWidth:
        return std::max(0.1, area.width() / size.width());
    case Zoom::Percent:
        break;
    }
    return logicalDpiX() / 25.4 * m_percent / 100;
}

void PageView::relayout()
{
    if (!m_doc || m_page == 0) {
        m_canvas->resize(1, 1);
    } else {
        const QSizeF size = m_doc->pages[size_t(m_page - 1)].size * pxPerMm();
        m_canvas->resize(size.toSize());
    }
    m_canvas->update();
}

void PageView::resizeEvent(QResizeEvent *e)
{
    QScrollArea::resizeEvent(e);
    relayout();
}

void PageView::wheelEvent(QWheelEvent *e)
{
    // The wheel turns pages instead of scrolling, one page per event.
    if (e->angleDelta().y() < 0)
        next();
    else if (e->angleDelta().y() > 0)
        previous();
    e->accept();
}

} // namespace report
