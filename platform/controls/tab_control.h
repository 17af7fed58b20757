#pragma once
// The tab control ("TabDlg.SSTab"): Tabs pages with captions; controls are
// placed on a page (Page(i) as their container) with positions relative to
// the tab control; only the current page's controls show. Setting Tab, by a
// click on a tab or by code, raises TabClick with the previous tab, then Click.
//
//     sstb = add<ui::TabControl>("sstbMain", 120, 1200, 11500, 4000);
//     sstb->setTabs(2);
//     sstb->setTabCaption(0, "Screen 1");
//     auto* txt = add<ui::TextBox>("txtGross", 240, 480, 3000, 315, sstb->Page(0));
#include "platform/ui/control.h"

#include <memory>
#include <vector>

class QTabBar;

namespace ui {

class TabControl : public Control {
public:
    TabControl();
    ~TabControl() override;

    int Tabs() const;
    void setTabs(int n);
    int Tab() const { return current_; }
    void setTab(int index);  // 380 outside 0..Tabs-1
    QString TabCaption(int index) const;
    void setTabCaption(int index, const QString& caption);
    bool TabEnabled(int index) const;
    void setTabEnabled(int index, bool on);
    bool TabVisible(int index) const;
    void setTabVisible(int index, bool on);
    int TabsPerRow() const { return tabsPerRow_; }
    void setTabsPerRow(int n);
    int TabHeight() const { return tabHeight_; }
    void setTabHeight(int twips);
    QString Caption() const { return TabCaption(current_); }
    void setCaption(const QString& c) { setTabCaption(current_, c); }

    // The container of page `index` (controls added into it show on that page).
    Container* Page(int index);

    // PreviousTab: the tab that was current before.
    Event<int16_t> TabClick;

    // Alt with the "&x" of a tab's caption chooses that tab.
    bool takesAccessKey(QChar ch) const override;
    void accessKeyPressed() override;

    // The user clicking tab `index` (the operator uses it).
    void userClickTab(int index);
    bool operatorAction(const QString& action, int a, int b) override;

private:
    class PageHost;
    void layoutPages();
    void showCurrent(bool focusLeaving = false);
    QWidget* windowFocus() const;  // the focus within the form's window, active or not
    bool focusOnPage(int index) const;
    bool holdsFocus() const;       // on a tab or on the current page
    void focusCurrentPage();
    QTabBar* bar_ = nullptr;
    std::vector<std::unique_ptr<PageHost>> pages_;
    int current_ = 0;
    int tabsPerRow_ = 3;
    int tabHeight_ = 300;
    mutable int accessTab_ = -1;  // the tab the last matching access key names
};

}  // namespace ui
