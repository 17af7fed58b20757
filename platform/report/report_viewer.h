#pragma once
// The report viewer control: a toolbar (page navigation, zoom, Print), the
// pages of one report, and a status line. It stands where the forms placed
// the outside viewer control; its members keep that control's meaning:
// report source, two display options, zoom, view, print, and the event
// raised by its Print button.
#include "platform/report/report.h"
#include "platform/report/report_printer.h"

#include <QKeySequence>
#include <QList>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QScrollArea;
class QSpinBox;
class QTabBar;
class QToolBar;

namespace report {

class PageView;
class PagedDocument;

class ReportViewer : public QWidget {
    Q_OBJECT
public:
    // Zoom values besides a percentage (25 to 400).
    static constexpr int ZoomPageWidth = 1;
    static constexpr int ZoomWholePage = 2;

    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    void setReportSource(ReportPtr report);
    ReportPtr reportSource() const { return report_; }
    // The side list of pages.
    void setDisplayGroupTree(bool on);
    bool displayGroupTree() const;
    // The tab above the pages that names the report.
    void setDisplayTabs(bool on);
    bool displayTabs() const;
    void zoom(int value);
    // Reads the data and shows the first page; errors (a database failure,
    // a faulty template) go to the caller as vb::Error.
    void viewReport();
    // Prints the viewed report (see printDocument: the print dialog only where
    // several printers have no default; PDF when no printer is set up).
    PrintOutcome printReport();

    // State, for the window and for tests.
    std::shared_ptr<const PagedDocument> document() const { return doc_; }
    int pageCount() const;
    int currentPage() const { return page_ + 1; }  // 1-based
    int zoomPercent() const;
    void showPage(int page1);  // 1-based, clamped
    QAction* printAction() const { return actPrint_; }
    QAction* action(const QString& objectName) const;

signals:
    // The Print button was pressed. A handler that prints itself sets
    // *useDefault to false; otherwise the viewer prints.
    void printButtonClicked(bool* useDefault);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildToolBar();
    void applyZoom();
    void updateState();
    void onPrintTriggered();
    void onZoomChosen(int index);
    // A key of the toolbar typed anywhere in the viewer's window: its action runs.
    bool windowKey(QObject* receiver, QKeyEvent* event);

    ReportPtr report_;
    std::shared_ptr<const PagedDocument> doc_;
    int page_ = 0;
    int zoomMode_ = ZoomPageWidth;  // 1, 2 or a percentage

    QToolBar* toolBar_ = nullptr;
    QAction* actFirst_ = nullptr;
    QAction* actPrev_ = nullptr;
    QAction* actNext_ = nullptr;
    QAction* actLast_ = nullptr;
    QAction* actZoomIn_ = nullptr;
    QAction* actZoomOut_ = nullptr;
    QAction* actPrint_ = nullptr;
    QSpinBox* pageBox_ = nullptr;
    QLabel* pageOf_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QListWidget* pageList_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    PageView* view_ = nullptr;
    QLabel* status_ = nullptr;
    std::vector<std::pair<QAction*, QList<QKeySequence>>> keys_;
    bool watchingKeys_ = false;
};

}  // namespace report
