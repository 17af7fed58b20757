#pragma once
// A rendered report laid out in pages: the same layout is painted on the
// preview, a printer and a PDF file, so what the user sees is what prints.
// The layout works in pixels of 96 per inch; devices scale from there.
#include "platform/report/template_spec.h"

#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace report {

class PagedDocument {
public:
    PagedDocument(const QString& html, const PageSpec& page, QString title, const QString& baseFolder);
    ~PagedDocument();
    PagedDocument(const PagedDocument&) = delete;
    PagedDocument& operator=(const PagedDocument&) = delete;

    int pageCount() const;
    QSizeF pageSize() const { return pageSize_; }  // in layout pixels
    QPageLayout pageLayout() const;                 // paper, orientation, no margins
    const QString& title() const { return title_; }
    const QString& html() const { return html_; }
    QString plainText() const;

    // Paints page `index` (0-based) with the painter's unit = 1 layout pixel.
    void paintPage(QPainter& painter, int index) const;
    // Page `index` as an image, `scale` device pixels per layout pixel.
    QImage pageImage(int index, double scale) const;
    // Every page onto a printer or PDF writer, set up with pageLayout().
    void paintAll(QPagedPaintDevice& device) const;
    // Writes a PDF file; false when the file cannot be written.
    bool writePdf(const QString& path) const;

private:
    QString html_;
    QString title_;
    PageSpec page_;
    QSizeF pageSize_;
    double margin_ = 0;
    double footer_ = 0;
    std::unique_ptr<QImage> layoutDevice_;
    std::unique_ptr<QTextDocument> doc_;
};

}  // namespace report
