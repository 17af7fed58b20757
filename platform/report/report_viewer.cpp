/*
 * Shows a report page by page with a tool bar, a page list, tabs and a status line, and prints it.
 * setReportSource only stores the report; viewReport renders it into doc_, on which paging,
 * zooming and printing then work. Buttons, lists and keys end in showPage or zoom, which change
 * page_ or zoomMode_, and updateState then brings the controls in line with their signals blocked.
 * While the viewer is shown it filters the application's events, so its shortcuts are found before
 * the focused control gets the key.
 */
#include "platform/report/report_viewer.h"

#include "platform/report/page_view.h"
#include "platform/report/paged_document.h"
#include "platform/report/report_recorder.h"
#include "platform/report/viewer_icons.h"
#include "platform/vb/error.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace report {

namespace {

constexpr int MinPercent = 25;
constexpr int MaxPercent = 400;
// Must stay in ascending order: zooming in takes the first larger step, zooming out the last
// smaller one. The ends equal MinPercent and MaxPercent.
const int Percents[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};

}  // namespace

ReportViewer::ReportViewer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ReportViewer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    buildToolBar();
    layout->addWidget(toolBar_);

    tabs_ = new QTabBar(this);
    tabs_->setDrawBase(true);
    tabs_->setVisible(false);
    layout->addWidget(tabs_);

    auto* split = new QSplitter(Qt::Horizontal, this);
    pageList_ = new QListWidget(split);
    pageList_->setObjectName(QStringLiteral("pageList"));
    pageList_->setMaximumWidth(180);
    pageList_->setVisible(false);
    // Rows count from 0 and pages from 1, so row 2 shows page 3. Row -1 means that no row is
    // current, as in an empty list.
    connect(pageList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) showPage(row + 1);
    });
    scroll_ = new QScrollArea(split);
    scroll_->setObjectName(QStringLiteral("pageArea"));
    scroll_->setWidgetResizable(true);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setFrameShape(QFrame::NoFrame);
    view_ = new PageView;
    // The scroll area takes ownership of the view, which is why it is made without a parent.
    scroll_->setWidget(view_);
    scroll_->setFocusPolicy(Qt::StrongFocus);
    // The viewport, not the scroll area, is watched, because applyZoom fits the page to the
    // viewport's size.
    scroll_->viewport()->installEventFilter(this);
    setFocusProxy(scroll_);
    split->addWidget(pageList_);
    split->addWidget(scroll_);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("statusLine"));
    status_->setContentsMargins(8, 3, 8, 3);
    status_->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(status_);
    // Comes last, since it touches the tool bar's controls, the page list, the view and the status
    // line, which must all exist by then.
    updateState();
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::buildToolBar() {
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("viewerToolBar"));
    toolBar_->setIconSize(QSize(22, 22));
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolBar_->setFocusPolicy(Qt::NoFocus);

    // The keys go in the tool tip, so what the window shows is what works (windowKey).
    auto add = [this](const char* name, const QIcon& icon, const QString& text, QList<QKeySequence> keys) {
        QAction* a = toolBar_->addAction(icon, text);
        a->setObjectName(QLatin1String(name));
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        QString tip = QString(text).remove(QLatin1Char('&'));
        if (!keys.isEmpty()) tip += QStringLiteral(" (%1)").arg(keys.first().toString(QKeySequence::NativeText));
        a->setToolTip(tip);
        // windowKey looks keys up in this list. The move has to follow the tool tip, which still
        // reads the keys.
        keys_.push_back({a, std::move(keys)});
        return a;
    };
    const auto key = [](QKeyCombination k) { return QList<QKeySequence>{QKeySequence(k)}; };
    actFirst_ = add("actFirstPage", icons::firstPage(), tr("First page"), key(Qt::CTRL | Qt::Key_Home));
    actPrev_ = add("actPreviousPage", icons::previousPage(), tr("Previous page"), key(Qt::Key_PageUp));
    pageBox_ = new QSpinBox(toolBar_);
    pageBox_->setObjectName(QStringLiteral("pageBox"));
    pageBox_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    pageBox_->setAlignment(Qt::AlignCenter);
    pageBox_->setMinimumWidth(44);
    pageBox_->setFocusPolicy(Qt::ClickFocus);
    // editingFinished comes on Enter or when the box loses focus, so typing 12 does not show page
    // 1 on the way.
    connect(pageBox_, &QSpinBox::editingFinished, this, [this] { showPage(pageBox_->value()); });
    toolBar_->addWidget(pageBox_);
    pageOf_ = new QLabel(toolBar_);
    pageOf_->setObjectName(QStringLiteral("pageOf"));
    pageOf_->setContentsMargins(4, 0, 4, 0);
    toolBar_->addWidget(pageOf_);
    actNext_ = add("actNextPage", icons::nextPage(), tr("Next page"), key(Qt::Key_PageDown));
    actLast_ = add("actLastPage", icons::lastPage(), tr("Last page"), key(Qt::CTRL | Qt::Key_End));
    toolBar_->addSeparator();
    actZoomOut_ = add("actZoomOut", icons::zoomOut(), tr("Zoom out"), QKeySequence::keyBindings(QKeySequence::ZoomOut));
    zoomBox_ = new QComboBox(toolBar_);
    zoomBox_->setObjectName(QStringLiteral("zoomBox"));
    zoomBox_->addItem(tr("Page width"), ZoomPageWidth);
    zoomBox_->addItem(tr("Whole page"), ZoomWholePage);
    // The item data is what zoom() takes: a percentage here, a fit mode in the two items above.
    // updateState finds the current item by the same data.
    for (int pct : Percents) zoomBox_->addItem(QStringLiteral("%1%").arg(pct), pct);
    zoomBox_->setFocusPolicy(Qt::NoFocus);
    // activated comes only from the user's choice, not from updateState setting the index.
    connect(zoomBox_, &QComboBox::activated, this, &ReportViewer::onZoomChosen);
    toolBar_->addWidget(zoomBox_);
    actZoomIn_ = add("actZoomIn", icons::zoomIn(), tr("Zoom in"), QKeySequence::keyBindings(QKeySequence::ZoomIn));
    toolBar_->addSeparator();
    // "&Print": Alt+P beside Ctrl+P, as the underlined letter on the button says.
    QList<QKeySequence> printKeys = QKeySequence::keyBindings(QKeySequence::Print);
    printKeys << QKeySequence(Qt::ALT | Qt::Key_P);
    actPrint_ = add("actPrint", icons::printer(), tr("&Print"), printKeys);
    actPrint_->setToolTip(tr("Print the report (%1)").arg(printKeys.first().toString(QKeySequence::NativeText)));
    if (auto* w = toolBar_->widgetForAction(actPrint_))
        if (auto* b = qobject_cast<QToolButton*>(w)) b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    connect(actFirst_, &QAction::triggered, this, [this] { showPage(1); });
    connect(actPrev_, &QAction::triggered, this, [this] { showPage(currentPage() - 1); });
    connect(actNext_, &QAction::triggered, this, [this] { showPage(currentPage() + 1); });
    connect(actLast_, &QAction::triggered, this, [this] { showPage(pageCount()); });
    connect(actZoomIn_, &QAction::triggered, this, [this] {
        // Starts from the scale really shown, so a page fitted at 87% goes to 100%. At 400% there
        // is no larger step and it stays there.
        const int now = zoomPercent();
        const int* next = std::find_if(std::begin(Percents), std::end(Percents), [now](int p) { return p > now; });
        zoom(next == std::end(Percents) ? MaxPercent : *next);
    });
    connect(actZoomOut_, &QAction::triggered, this, [this] {
        const int now = zoomPercent();
        int lower = MinPercent;
        // Ends with the last step below the current one: 87% goes to 75%. At 25% nothing is
        // smaller, so lower keeps its starting value.
        for (int p : Percents)
            if (p < now) lower = p;
        zoom(lower);
    });
    connect(actPrint_, &QAction::triggered, this, &ReportViewer::onPrintTriggered);
}

void ReportViewer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The form layer hands every key of a window to its focused control, so
    // no shortcut fires by itself; the viewer looks at the keys of its whole
    // window before that routing does.
    if (!watchingKeys_) {
        qApp->installEventFilter(this);
        watchingKeys_ = true;
    }
}

void ReportViewer::hideEvent(QHideEvent* event) {
    if (watchingKeys_) {
        // A hidden viewer must not take keys from the rest of the application. The flag pairs this
        // removal with the install in showEvent.
        qApp->removeEventFilter(this);
        watchingKeys_ = false;
    }
    QWidget::hideEvent(event);
}

// Returns true when the key is one of the viewer's, which keeps it from the focused control. A key
// typed in another window, or while a popup such as the zoom list is open, is left alone.
bool ReportViewer::windowKey(QObject* receiver, QKeyEvent* event) {
    if (!receiver->isWidgetType() || QApplication::activePopupWidget()) return false;
    auto* w = static_cast<QWidget*>(receiver);
    // Only keys typed in this window: a message box above it keeps its own.
    const QWidget* modal = QApplication::activeModalWidget();
    if (w->window() != window() || (modal && modal != window())) return false;
    const QKeyCombination typed = event->keyCombination();
    // "Ctrl++" arrives as Ctrl+Shift+"+" on most keyboards, and from the keypad with its flag.
    const QKeyCombination bare(typed.keyboardModifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier), typed.key());
    for (const auto& [a, keys] : keys_) {
        for (const QKeySequence& k : keys) {
            // One key event can only match a sequence of one key, so longer sequences are passed
            // over.
            if (k.count() != 1 || (k[0] != typed && k[0] != bare)) continue;
            // A disabled action still uses up its key: Page Up on the first page does nothing and
            // does not reach the focused control.
            if (a->isEnabled()) a->trigger();
            return true;
        }
    }
    return false;
}

QAction* ReportViewer::action(const QString& objectName) const {
    return toolBar_->findChild<QAction*>(objectName);
}

// Drops the old document here and in the view, which holds its own reference. Nothing is rendered
// until viewReport or printReport; with a null report the print button is disabled.
void ReportViewer::setReportSource(ReportPtr report) {
    report_ = std::move(report);
    doc_.reset();
    page_ = 0;
    view_->setDocument(nullptr);
    updateState();
}

void ReportViewer::setDisplayGroupTree(bool on) { pageList_->setVisible(on); }
// isHidden() gives the setting itself; isVisible() would be false for as long as the viewer's
// window is not shown.
bool ReportViewer::displayGroupTree() const { return !pageList_->isHidden(); }
void ReportViewer::setDisplayTabs(bool on) { tabs_->setVisible(on); }
bool ReportViewer::displayTabs() const { return !tabs_->isHidden(); }

// The fit modes are kept as they are and have to be tested before the clamp, which is for
// percentages only: 10 becomes 25 and 1000 becomes 400.
void ReportViewer::zoom(int value) {
    if (value == ZoomPageWidth || value == ZoomWholePage)
        zoomMode_ = value;
    else
        zoomMode_ = std::clamp(value, MinPercent, MaxPercent);
    applyZoom();
}

void ReportViewer::viewReport() {
    if (!report_) return;
    // Rendering comes before any change, so when it throws, the previous document and page stay in
    // place.
    doc_ = report_->render();
    page_ = 0;
    view_->setDocument(doc_);
    while (tabs_->count() > 0) tabs_->removeTab(0);
    tabs_->addTab(doc_->title());
    // Clearing and filling the list can change its current row, which would call showPage halfway
    // through. The block lasts to the end of the method; the one inside updateState restores the
    // blocked state it found.
    const QSignalBlocker block(pageList_);
    pageList_->clear();
    for (int i = 1; i <= doc_->pageCount(); ++i) pageList_->addItem(tr("Page %1").arg(i));
    applyZoom();
    updateState();
}

PrintOutcome ReportViewer::printReport() {
    // Renders only when nothing has been viewed yet, so a report on screen prints from the same
    // document without reading its data again. Still no document after this means no report is
    // set, and the outcome is empty. Errors from rendering or printing pass to the caller.
    if (!doc_) viewReport();
    if (!doc_) return {};
    const PrintOutcome out = printDocument(*doc_, report_->printName(), window());
    // A cancelled print is not recorded.
    if (out.cancelled) return out;
    recorder::record(QStringLiteral("print"), *report_, *doc_, window() != this ? window()->windowTitle() : QString(),
                     out.printer.isEmpty() ? out.pdfPath : out.printer);
    return out;
}

int ReportViewer::pageCount() const { return doc_ ? doc_->pageCount() : 0; }

// Taken from the view's scale and not from zoomMode_, so a fit mode also gives its real
// percentage.
int ReportViewer::zoomPercent() const { return qRound(view_->scale() * 100); }

void ReportViewer::showPage(int page1) {
    if (!doc_) return;
    // Callers may pass a page out of range: of 5 pages, 0 shows the first and 9 the last, with
    // page_ at 4. The inner max keeps the clamp's bounds in order when the count is 0.
    page_ = std::clamp(page1, 1, std::max(1, pageCount())) - 1;
    view_->setPage(page_);
    scroll_->verticalScrollBar()->setValue(0);
    updateState();
}

void ReportViewer::applyZoom() {
    // Stays 1.0 for a fit mode without a document, as there is no page to measure.
    double scale = 1.0;
    if (doc_ && (zoomMode_ == ZoomPageWidth || zoomMode_ == ZoomWholePage)) {
        const QSizeF page = doc_->pageSize();
        const QSize area = scroll_->viewport()->size() - QSize(48 + 4, 48 + 4);
        // Of the viewport, 52 pixels each way stay free around the page. A page 816 wide in a
        // viewport 868 wide gives 816 / 816 = 1.0. For the whole page the smaller of the two
        // ratios counts: 1056 high in 580 gives 528 / 1056 = 0.5.
        scale = area.width() / page.width();
        if (zoomMode_ == ZoomWholePage) scale = std::min(scale, area.height() / page.height());
        // A viewport smaller than the free space gives a negative ratio; the clamp lifts it to
        // 0.25.
        scale = std::clamp(scale, MinPercent / 100.0, MaxPercent / 100.0);
    } else if (zoomMode_ > ZoomWholePage) {
        scale = zoomMode_ / 100.0;
    }
    view_->setScale(scale);
    updateState();
}

// Derives every control's state from doc_, page_, zoomMode_ and report_, so it must run after each
// change to them.
void ReportViewer::updateState() {
    const int count = pageCount();
    const bool has = count > 0;
    actFirst_->setEnabled(has && page_ > 0);
    actPrev_->setEnabled(has && page_ > 0);
    actNext_->setEnabled(has && page_ + 1 < count);
    actLast_->setEnabled(has && page_ + 1 < count);
    actZoomIn_->setEnabled(has);
    actZoomOut_->setEnabled(has);
    actPrint_->setEnabled(report_ != nullptr);
    {
        const QSignalBlocker block(pageBox_);
        // The range goes first, because the box forces its value into the range it has at that
        // moment.
        pageBox_->setRange(has ? 1 : 0, std::max(count, 0));
        pageBox_->setValue(has ? page_ + 1 : 0);
        pageBox_->setEnabled(has);
    }
    pageOf_->setText(tr("of %1").arg(count));
    {
        const QSignalBlocker block(zoomBox_);
        const int index = zoomBox_->findData(zoomMode_);
        if (index >= 0) {
            zoomBox_->setCurrentIndex(index);
        } else {
            // A zoom that is no step, such as 110, has no item in the list. The box shows its
            // placeholder text only while no item is current.
            zoomBox_->setCurrentIndex(-1);
            zoomBox_->setPlaceholderText(QStringLiteral("%1%").arg(zoomMode_));
        }
    }
    {
        // Without the block, setting the row would call showPage, which calls back here.
        const QSignalBlocker block(pageList_);
        pageList_->setCurrentRow(has ? page_ : -1);
    }
    status_->setText(has ? tr("Current page: %1      Total pages: %2      Zoom factor: %3%")
                               .arg(page_ + 1).arg(count).arg(zoomPercent())
                         : tr("No report"));
}

void ReportViewer::onZoomChosen(int index) { zoom(zoomBox_->itemData(index).toInt()); }

void ReportViewer::onPrintTriggered() {
    bool useDefault = true;
    // A handler that prints by itself clears the flag. It must do so during the emit, because the
    // flag is a local read right afterwards.
    emit printButtonClicked(&useDefault);
    if (!useDefault) return;
    // Nobody printed for us: print here and say where it went.
    try {
        const PrintOutcome out = printReport();
        // Only a PDF is announced; after a real printer or a cancelled dialog the path is empty
        // and no message appears.
        if (!out.pdfPath.isEmpty())
            QMessageBox::information(this, tr("Print"),
                                     tr("No printer is set up. The report was saved as %1").arg(out.pdfPath));
    } catch (const vb::Error& e) {
        QMessageBox::warning(this, tr("Print"), e.description());
    }
}

bool ReportViewer::eventFilter(QObject* watched, QEvent* event) {
    // Serves both the filter on the application and the one on the viewport. The event type is
    // tested before the cast, and true stops the key from going further.
    if (watchingKeys_ && event->type() == QEvent::KeyPress && isVisible() &&
        windowKey(watched, static_cast<QKeyEvent*>(event)))
        return true;
    // The page area changes size with the window and with its scroll bars.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize &&
        (zoomMode_ == ZoomPageWidth || zoomMode_ == ZoomWholePage))
        applyZoom();
    // A resize is not used up, so the viewport still handles it. It may pass here once for each
    // filter, which is harmless because applyZoom works from the current size alone.
    return QWidget::eventFilter(watched, event);
}

void ReportViewer::keyPressEvent(QKeyEvent* event) {
    // Escape and the keys the viewer has no use for belong to the window.
    switch (event->key()) {
    // Home and End are not in keys_ without Ctrl, so they arrive here only as ordinary key events
    // and not through windowKey.
    case Qt::Key_Home: showPage(1); break;
    case Qt::Key_End: showPage(pageCount()); break;
    default: event->ignore(); return;
    }
    event->accept();
}

}  // namespace report
