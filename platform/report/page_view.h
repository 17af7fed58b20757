#pragma once
// The page area of the viewer: one page of a paged report on a grey desk,
// at the viewer's zoom.
#include <QImage>
#include <QWidget>
#include <memory>

namespace report {

class PagedDocument;

class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    void setDocument(std::shared_ptr<const PagedDocument> doc);
    void setPage(int index);
    void setScale(double scale);  // device-independent pixels per layout pixel
    double scale() const { return scale_; }
    int page() const { return page_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect pageRect() const;
    std::shared_ptr<const PagedDocument> doc_;
    int page_ = 0;
    double scale_ = 1.0;
    mutable QImage cache_;
    mutable int cachePage_ = -1;
    mutable double cacheScale_ = 0;
};

}  // namespace report
