/*
 * Shows one page of a document centred on a grey background and keeps the last drawn page as an
 * image. The setters store the new state and ask for a repaint; paintEvent then redraws the page
 * image only if the page or the effective scale has changed.
 */
#include "platform/report/page_view.h"

#include "platform/report/paged_document.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace report {

namespace {
constexpr int Desk = 24;  // the grey border around the page
}

PageView::PageView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(false);
    // Qt no longer clears the background, so paintEvent must fill the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::setDocument(std::shared_ptr<const PagedDocument> doc) {
    doc_ = std::move(doc);
    page_ = 0;
    // Page 0 of the new document would otherwise match the cache entry for page 0 of the old one.
    cachePage_ = -1;
    cache_ = QImage();  // the last report's page goes with it
    setMinimumSize(sizeHint());
    update();
}

void PageView::setPage(int index) {
    page_ = index;
    update();
}

void PageView::setScale(double scale) {
    scale_ = scale;
    setMinimumSize(sizeHint());
    update();
}

QSize PageView::sizeHint() const {
    if (!doc_) return QSize(400, 300);
    const QSizeF page = doc_->pageSize() * scale_;
    return QSize(qCeil(page.width()) + 2 * Desk, qCeil(page.height()) + 2 * Desk);
}

QRect PageView::pageRect() const {
    const QSize page = doc_ ? (doc_->pageSize() * scale_).toSize() : QSize();
    // A 1000 pixel wide widget puts a 794 pixel page at x = 103; a narrow one keeps the border of
    // 24.
    const int x = std::max(Desk, (width() - page.width()) / 2);
    return QRect(QPoint(x, Desk), page);
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), QColor(128, 128, 128));
    if (!doc_ || doc_->pageCount() == 0) return;
    const QRect r = pageRect();
    const double dpr = devicePixelRatioF();
    // The screen's pixel ratio is part of the key: zoom 1.5 at ratio 2 needs an image at scale 3,
    // and moving to another screen redraws it.
    if (cachePage_ != page_ || cacheScale_ != scale_ * dpr) {
        cache_ = doc_->pageImage(page_, scale_ * dpr);
        cache_.setDevicePixelRatio(dpr);
        cachePage_ = page_;
        cacheScale_ = scale_ * dpr;
    }
    p.fillRect(r.translated(4, 4), QColor(60, 60, 60));
    p.drawImage(r.topLeft(), cache_);
    p.setPen(QColor(40, 40, 40));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

}  // namespace report
