/*
 * Shows a row of tabs over a stack of pages of equal size, of which the one at current_ is
 * visible. A user's click comes in through the tab bar's currentChanged signal, code comes in
 * through setTab; both note whether the focus is on the old page, change current_, let showCurrent
 * swap the pages and then raise TabClick with the previous index, followed by Click. pages_ and
 * the bar's tabs must stay in step, index for index. Changes the code makes to the bar itself are
 * mostly done with its signals blocked, so that they don't pass for clicks.
 */
#include "platform/controls/tab_control.h"

#include "platform/ui/boundary.h"
#include "platform/ui/detail/focus.h"
#include "platform/ui/form.h"
#include "platform/vb/error.h"

#include <QFrame>
#include <QResizeEvent>
#include <QTabBar>
#include <QTest>

namespace ui {

namespace {
class TabWidget : public QWidget {
public:
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (onResize) onResize();
    }
};
}  // namespace

// A page: its controls sit on the whole area of the tab control (positions
// relative to the tab control, as the original), shown while it is current.
class TabControl::PageHost : public Container {
public:
    // Neither pointer is owned: the page widget belongs to its Qt parent, the tab control's
    // widget. The form is asked of the owner at each call, as the first pages are built while the
    // owner is still in its constructor.
    PageHost(TabControl* owner, QWidget* page) : owner_(owner), page_(page) {}
    QWidget* childHost() const override { return page_; }
    Form* hostForm() const override { return owner_->parentForm(); }
    Control* containerControl() override { return owner_; }
    QWidget* page() const { return page_; }
    QString caption;
    bool enabled = true;
    bool visible = true;

private:
    TabControl* owner_;
    QWidget* page_;
};

TabControl::TabControl() : Control(QStringLiteral("SSTab")) {
    setBackColor(vbButtonFace);
    setForeColor(vbButtonText);
    auto* w = new TabWidget;
    w->setAutoFillBackground(true);
    auto* panel = new QFrame(w);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    bar_ = new QTabBar(w);
    bar_->setExpanding(true);
    bar_->setDrawBase(false);
    bar_->setFocusPolicy(Qt::StrongFocus);
    bar_->setUsesScrollButtons(false);
    attach(w);
    adopt(bar_);
    w->onResize = [this] { layoutPages(); };
    // Reached when the bar changes its tab with signals on. An index of -1 means that the bar has
    // no current tab left, and current_ then stays as it was.
    QObject::connect(bar_, &QTabBar::currentChanged, bar_, [this](int index) {
        if (index < 0 || index == current_) return;
        const int16_t previous = int16_t(current_);
        // Asked while current_ still names the old page and that page is still visible; after the
        // swap the answer would be lost.
        const bool focusLeaving = focusOnPage(current_);
        current_ = index;
        showCurrent(focusLeaving);
        guarded([this, previous] {
            TabClick(previous);
            Click();
        });
    });
    // Needs the widget and the bar to exist, since the pages become children of the one and tabs
    // of the other.
    setTabs(3);
    addProperty(QStringLiteral("Tab"), [this] { return vb::Variant(int16_t(current_)); },
                [this](const vb::Variant& v) { setTab(v.toInteger()); });
    addProperty(QStringLiteral("Tabs"), [this] { return vb::Variant(int16_t(Tabs())); },
                [this](const vb::Variant& v) { setTabs(v.toInteger()); });
    addProperty(QStringLiteral("Caption"), [this] { return vb::Variant(Caption()); },
                [this](const vb::Variant& v) { setCaption(v.toString()); });
    addMethod(QStringLiteral("TabCaption"), [this](com::Args& a) {
        requireArgs(a, 1, 1);
        return vb::Variant(TabCaption(a[0].toInteger()));
    });
}

// Defined here because destroying the page list needs the complete PageHost, which only this file
// has.
TabControl::~TabControl() = default;

int TabControl::Tabs() const { return int(pages_.size()); }

void TabControl::setTabs(int n) {
    if (n < 1) throw vb::Error(380, QStringLiteral("Invalid property value"));
    while (int(pages_.size()) < n) {
        auto* page = new QWidget(widget());
        page->setAttribute(Qt::WA_NoSystemBackground);
        const int i = int(pages_.size());
        pages_.push_back(std::make_unique<PageHost>(this, page));
        pages_.back()->caption = QStringLiteral("Tab %1").arg(i);
        // The first tab added becomes the bar's current one, which would otherwise signal a change
        // of tab.
        bar_->blockSignals(true);
        bar_->addTab(pages_.back()->caption);
        bar_->blockSignals(false);
    }
    while (int(pages_.size()) > n) {
        bar_->blockSignals(true);
        bar_->removeTab(int(pages_.size()) - 1);
        bar_->blockSignals(false);
        // Hidden explicitly, because dropping the PageHost does not delete the widget, which
        // remains a child of the tab control.
        pages_.back()->page()->hide();
        pages_.pop_back();
    }
    // With tab 2 of 3 current, setTabs(2) makes tab 1 current. No TabClick is raised for this
    // move.
    if (current_ >= n) current_ = n - 1;
    layoutPages();
    showCurrent();
}

void TabControl::setTab(int index) {
    if (index < 0 || index >= Tabs()) throw vb::Error(380, QStringLiteral("Invalid property value"));
    if (index == current_) return;
    const int16_t previous = int16_t(current_);
    const bool focusLeaving = focusOnPage(current_);
    current_ = index;
    // Moves the bar with its signals blocked, so the currentChanged handler does not run and the
    // events below are raised once.
    showCurrent(focusLeaving);
    TabClick(previous);
    Click();
}

QString TabControl::TabCaption(int index) const {
    if (index < 0 || index >= Tabs()) throw vb::Error(380, QStringLiteral("Invalid property value"));
    return pages_[index]->caption;
}

void TabControl::setTabCaption(int index, const QString& caption) {
    if (index < 0 || index >= Tabs()) throw vb::Error(380, QStringLiteral("Invalid property value"));
    pages_[index]->caption = caption;
    bar_->setTabText(index, caption);
}

bool TabControl::TabEnabled(int index) const {
    if (index < 0 || index >= Tabs()) throw vb::Error(380, QStringLiteral("Invalid property value"));
    return pages_[index]->enabled;
}

void TabControl::setTabEnabled(int index, bool on) {
    if (index < 0 || index >= Tabs()) throw vb::Error(380, QStringLiteral("Invalid property value"));
    pages_[index]->enabled = on;
    // Signals stay on here: if the bar moves away from a current tab that is being disabled, the
    // currentChanged handler follows it and raises the events.
    bar_->setTabEnabled(index, on);
    pages_[index]->page()->setEnabled(on);
}

bool TabControl::TabVisible(int index) const {
    if (index < 0 || index >= Tabs()) throw vb::Error(380, QStringLiteral("Invalid property value"));
    return pages_[index]->visible;
}

void TabControl::setTabVisible(int index, bool on) {
    if (index < 0 || index >= Tabs()) throw vb::Error(380, QStringLiteral("Invalid property value"));
    pages_[index]->visible = on;
    bar_->setTabVisible(index, on);
}

void TabControl::setTabsPerRow(int n) {
    // At least 1, since layoutPages divides by it.
    tabsPerRow_ = std::max(1, n);
    layoutPages();
}

void TabControl::setTabHeight(int tw) {
    tabHeight_ = std::max(150, tw);
    layoutPages();
}

Container* TabControl::Page(int index) {
    if (index < 0 || index >= Tabs()) throw vb::Error(380, QStringLiteral("Invalid property value"));
    return pages_[index].get();
}

void TabControl::layoutPages() {
    QWidget* w = widget();
    if (!w) return;
    const int barH = pixels(tabHeight_);
    // At a width of 600 with 3 tabs per row each tab gets 200: 2 tabs make the bar 400 wide, while
    // 4 would need 800 and are held to 600.
    const int perTab = std::max(1, w->width() / tabsPerRow_);
    bar_->setGeometry(0, 0, std::min(w->width(), perTab * Tabs()), barH);
    if (auto* panel = w->findChild<QFrame*>(QStringLiteral("panel"), Qt::FindDirectChildrenOnly))
        panel->setGeometry(0, barH - 1, w->width(), std::max(0, w->height() - barH + 1));
    // The pages also cover the strip behind the tabs, so that control positions count from the tab
    // control's corner; the bar must therefore be raised above them.
    for (auto& p : pages_) p->page()->setGeometry(0, 0, w->width(), w->height());
    bar_->raise();
}

void TabControl::showCurrent(bool focusLeaving) {
    bar_->blockSignals(true);
    bar_->setCurrentIndex(current_);
    bar_->blockSignals(false);
    // Shown before the focus moves, since a control on a hidden page cannot take it.
    pages_[current_]->page()->setVisible(true);
    // The focus leaves the page going out of sight before it hides: left to
    // itself it would wander to the next control of the form (a button that
    // Enter presses).
    if (focusLeaving) focusCurrentPage();
    for (int i = 0; i < Tabs(); ++i)
        if (i != current_) pages_[i]->page()->setVisible(false);
    // A Validate that kept the focus on the hidden page let it wander after all.
    if (focusLeaving && !holdsFocus()) bar_->setFocus(Qt::OtherFocusReason);
    bar_->raise();
}

// The window's own record of its focus widget, which holds even while another window is active.
QWidget* TabControl::windowFocus() const {
    QWidget* w = widget();
    return w ? w->window()->focusWidget() : nullptr;
}

bool TabControl::focusOnPage(int index) const {
    QWidget* focus = windowFocus();
    return focus && index >= 0 && index < Tabs() && pages_[index]->page()->isAncestorOf(focus);
}

bool TabControl::holdsFocus() const {
    QWidget* focus = windowFocus();
    return focus && (focus == bar_ || focusOnPage(current_));
}

void TabControl::focusCurrentPage() {
    // Without a parent form there is no tab order to search, and the focus goes to the bar as
    // well.
    Form* form = parentForm();
    Control* first = form ? detail::firstInTabOrderWithin(*form, pages_[current_]->page()) : nullptr;
    // No control of the new page can take it: it stays on the tab control.
    if (first)
        first->focusWidget()->setFocus(Qt::OtherFocusReason);
    else
        bar_->setFocus(Qt::OtherFocusReason);
}

// Remembers the matching tab in accessTab_ for accessKeyPressed, which must come after a call that
// returned true. If two captions share the key, the lower index wins.
bool TabControl::takesAccessKey(QChar ch) const {
    for (int i = 0; i < Tabs(); ++i) {
        if (!pages_[i]->visible || !pages_[i]->enabled || !captionHasAccessKey(pages_[i]->caption, ch)) continue;
        accessTab_ = i;
        return true;
    }
    return false;
}

void TabControl::accessKeyPressed() {
    // Checked again, as the number of tabs may have dropped since the match.
    if (accessTab_ >= 0 && accessTab_ < Tabs()) setTab(accessTab_);
}

void TabControl::userClickTab(int index) {
    if (index < 0 || index >= Tabs()) throw vb::Error(380, QStringLiteral("Invalid property value"));
    // A simulated mouse click on the middle of the tab takes the same path as the user's, through
    // currentChanged, unlike setTab.
    QTest::mouseClick(bar_, Qt::LeftButton, {}, bar_->tabRect(index).center());
}

bool TabControl::operatorAction(const QString& action, int a, int) {
    // False tells the caller that the action is not one handled here. For "clickTab", a is the tab
    // index, and one out of range raises error 380.
    if (action != u"clickTab") return false;
    userClickTab(a);
    return true;
}

}  // namespace ui
