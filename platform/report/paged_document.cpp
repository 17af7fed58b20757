/*
 * Lays out HTML once on a fixed 96-dpi device and paints single pages of that layout at whatever
 * scale a target needs. The constructor fixes paper, margins and footer height, then loads the
 * text. Images, printers and PDF files all go through paintPage, with a painter scaled beforehand
 * so that one unit is one layout pixel. The scale therefore changes the size of the output but not
 * the line or page breaks.
 */
#include "platform/report/paged_document.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace report {

namespace {

constexpr double LayoutDpi = 96.0;
constexpr double MmPerInch = 25.4;

QPageSize::PageSizeId pageId(const QString& size) {
    if (size.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0) return QPageSize::Letter;
    if (size.compare(QLatin1String("Legal"), Qt::CaseInsensitive) == 0) return QPageSize::Legal;
    // Names other than Letter and Legal, the empty one included, give A4.
    return QPageSize::A4;
}

}  // namespace

PagedDocument::PagedDocument(const QString& html, const PageSpec& page, QString title, const QString& baseFolder)
    : html_(html), title_(std::move(title)), page_(page) {
    QSizeF mm = QPageSize(pageId(page.size)).size(QPageSize::Millimeter);
    if (page.landscape) mm.transpose();
    // A4 is 210 mm wide: 210 * 96 / 25.4 is about 793.7 layout pixels.
    pageSize_ = mm * (LayoutDpi / MmPerInch);
    margin_ = page.marginMm * LayoutDpi / MmPerInch;
    footer_ = page.pageNumbers ? 24.0 : 0.0;

    // Fonts are measured on a 96-dpi device, whatever the screen is.
    layoutDevice_ = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
    // QImage takes dots per metre: 96 / 25.4 * 1000 rounds to 3780.
    layoutDevice_->setDotsPerMeterX(qRound(LayoutDpi / MmPerInch * 1000));
    layoutDevice_->setDotsPerMeterY(qRound(LayoutDpi / MmPerInch * 1000));
    doc_ = std::make_unique<QTextDocument>();
    // The document only borrows this device. layoutDevice_ is declared before doc_, so it is
    // destroyed after it.
    doc_->documentLayout()->setPaintDevice(layoutDevice_.get());
    doc_->setDocumentMargin(0);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    doc_->setDefaultFont(font);
    // The trailing slash makes relative links resolve inside the folder; without it the last
    // folder name would be dropped.
    doc_->setBaseUrl(QUrl::fromLocalFile(QDir(baseFolder).absolutePath() + QLatin1Char('/')));
    // The page size first: the text is then laid out once, at its width.
    doc_->setPageSize(QSizeF(pageSize_.width() - 2 * margin_, pageSize_.height() - 2 * margin_ - footer_));
    doc_->setHtml(html);
}

// Defined here because the header only forward-declares QTextDocument, and unique_ptr needs the
// full type to delete it.
PagedDocument::~PagedDocument() = default;

int PagedDocument::pageCount() const { return doc_->pageCount(); }

QString PagedDocument::plainText() const { return doc_->toPlainText(); }

QPageLayout PagedDocument::pageLayout() const {
    return QPageLayout(QPageSize(pageId(page_.size)), page_.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

void PagedDocument::paintPage(QPainter& painter, int index) const {
    const QSizeF body = doc_->pageSize();
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), pageSize_), Qt::white);

    painter.save();
    // The document is one tall strip, moved up by whole body heights. With a body of 1000 and a
    // margin of 40, index 2 shifts it by -1960, and the clip leaves just 2000 to 3000 visible.
    painter.translate(margin_, margin_ - index * body.height());
    const QRectF visible(0, index * body.height(), body.width(), body.height());
    painter.setClipRect(visible);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = visible;
    // A fixed text colour keeps a dark desktop theme from changing the printout.
    ctx.palette.setColor(QPalette::Text, Qt::black);
    doc_->documentLayout()->draw(&painter, ctx);
    // Drops the shift and the clip, since the footer is placed in page coordinates outside the
    // body.
    painter.restore();

    if (page_.pageNumbers) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        painter.setFont(font);
        painter.setPen(QColor(90, 90, 90));
        // The first 8 of the 24 footer pixels are a gap, with the line drawn halfway through it.
        const QRectF foot(margin_, pageSize_.height() - margin_ - footer_ + 8, body.width(), footer_ - 8);
        painter.drawLine(foot.topLeft() - QPointF(0, 4), foot.topRight() - QPointF(0, 4));
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, title_);
        painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Page %1 of %2").arg(index + 1).arg(pageCount()));
    }
    painter.restore();
}

QImage PagedDocument::pageImage(int index, double scale) const {
    QImage image((pageSize_ * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    paintPage(p, index);
    return image;
}

void PagedDocument::paintAll(QPagedPaintDevice& device) const {
    QPainter p(&device);
    const double sx = device.width() / pageSize_.width();
    const double sy = device.height() / pageSize_.height();
    // One factor for both directions keeps the proportions, and the smaller one makes the page fit
    // both ways.
    const double s = std::min(sx, sy);
    for (int i = 0; i < pageCount(); ++i) {
        // The painter starts on the first page, so a new one is needed only before the later
        // pages.
        if (i > 0) device.newPage();
        p.save();
        p.scale(s, s);
        paintPage(p, i);
        p.restore();
    }
}

bool PagedDocument::writePdf(const QString& path) const {
    // A printout holds a patient's results: the file is its owner's alone
    // from the start, whatever the umask.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    QFile file;
    // The mode given to open counts only when the file is created; fchmod also restricts a file
    // that was already there. Once file.open succeeds, the QFile owns the descriptor and closes
    // it.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0 || !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    {
        // The writer lives in its own block so that it is gone before the file under it is closed.
        QPdfWriter writer(&file);
        // Paper and resolution must be set before painting, because paintAll takes its scale from
        // the device size.
        if (!writer.setPageLayout(pageLayout())) return false;
        writer.setResolution(300);
        writer.setTitle(title_);
        writer.setCreator(QStringLiteral("Sorvane"));
        paintAll(writer);
    }
    file.close();
    // Checked after close, when buffered data has been handed to the system; an empty file counts
    // as a failure.
    return QFileInfo(path).size() > 0;
}

}  // namespace report
