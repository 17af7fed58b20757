/*
 * Takes a form from loading through showing to unloading, and keeps the controls placed on it.
 * Show loads the form on first use, places window and focus, and for a modal form waits in a local
 * event loop that Hide, forceClose or the destructor ends through modalLoop_. Unload and closeBox
 * both ask the handlers first and then meet in forceClose, which hides the window but keeps the
 * object, so the form can be loaded again. Controls are owned by controls_ and found by name
 * regardless of case, directly or through the late-bound get and invoke.
 */
#include "platform/ui/form.h"

#include "platform/ui/boundary.h"
#include "platform/ui/detail/access.h"
#include "platform/ui/detail/activation.h"
#include "platform/ui/detail/focus.h"
#include "platform/ui/detail/form_window.h"
#include "platform/ui/detail/forms_state.h"
#include "platform/ui/detail/registry.h"
#include "platform/ui/operator.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace ui {

namespace {

// Frame (borders and title bar) around the client area, twips.
int frameWidth(int border) { return border == vbBSNone ? 0 : 120; }
// Added by Height and taken off again by setHeight, so the two must agree: with a sizable border,
// setHeight(3600) leaves a client area of 3600 - 450 = 3150 twips.
int frameHeight(int border) {
    if (border == vbBSNone) return 0;
    if (border == vbFixedToolWindow || border == vbSizableToolWindow) return 360;
    return 450;
}

// Holds a flag true for one scope and clears it on the way out, also when Form_Load throws.
struct LoadingFlag {
    bool& flag;
    explicit LoadingFlag(bool& f) : flag(f) { flag = true; }
    ~LoadingFlag() { flag = false; }
};

}  // namespace

Form::Form(const QString& formName) : name_(formName) {
    detail::ensureSetup();
    auto* w = new detail::FormWindow(this);
    window_ = w;
    w->setObjectName(formName);
    w->setFont(detail::defaultFont());
    w->setWindowTitle(formName);
    w->resize(pixels(4800), pixels(3600));
    detail::registerWindow(w, this);
    setBackColor(backColor_);
    registerMembers();
}

// Ends the form without running its QueryUnload or Unload handlers; those belong to Unload and
// closeBox. The operator is told first, while the form is still whole.
Form::~Form() {
    if (Operator* op = Operator::current()) op->formDestroyed(*this);
    if (modalLoop_) modalLoop_->exit();
    if (loaded_) {
        loaded_ = false;
        detail::formUnloaded(this);
    }
    detail::popModal(this);
    auto* w = static_cast<detail::FormWindow*>(window_);
    // The window can outlive the form when it is deleted later, and hiding it can still deliver
    // events, so its pointer back to the form is cleared before either happens.
    w->detach();
    detail::unregisterWindow(w);
    w->hide();
    const auto children = w->findChildren<QWidget*>();
    controls_.clear();
    if (detail::handlerDepth() > 0) {
        // A handler of this window may still be on the stack: let Qt delete it later.
        for (QWidget* c : children) c->blockSignals(true);
        w->deleteLater();
    } else {
        delete w;
    }
}

QWidget* Form::window() const { return window_; }
QWidget* Form::childHost() const { return window_; }

// Publishes the form's members to callers that use them by name. The setters go through the same
// methods as direct calls, so a late-bound put of Left also loads the form. ScaleWidth,
// ScaleHeight, Name and ActiveControl are registered with a getter alone.
void Form::registerMembers() {
    addProperty(QStringLiteral("Name"), [this] { return vb::Variant(name_); });
    addProperty(QStringLiteral("Caption"), [this] { return vb::Variant(caption_); },
                [this](const vb::Variant& v) { setCaption(v.toString()); });
    addProperty(QStringLiteral("Left"), [this] { return vb::Variant(double(Left())); },
                [this](const vb::Variant& v) { setLeft(int(v.toLong())); });
    addProperty(QStringLiteral("Top"), [this] { return vb::Variant(double(Top())); },
                [this](const vb::Variant& v) { setTop(int(v.toLong())); });
    addProperty(QStringLiteral("Width"), [this] { return vb::Variant(double(Width())); },
                [this](const vb::Variant& v) { setWidth(int(v.toLong())); });
    addProperty(QStringLiteral("Height"), [this] { return vb::Variant(double(Height())); },
                [this](const vb::Variant& v) { setHeight(int(v.toLong())); });
    addProperty(QStringLiteral("ScaleWidth"), [this] { return vb::Variant(double(ScaleWidth())); });
    addProperty(QStringLiteral("ScaleHeight"), [this] { return vb::Variant(double(ScaleHeight())); });
    addProperty(QStringLiteral("BackColor"), [this] { return vb::Variant(int32_t(backColor_)); },
                [this](const vb::Variant& v) { setBackColor(Color(v.toLong())); });
    addProperty(QStringLiteral("KeyPreview"), [this] { return vb::Variant(keyPreview_); },
                [this](const vb::Variant& v) { keyPreview_ = v.toBool(); });
    addProperty(QStringLiteral("MousePointer"), [this] { return vb::Variant(int16_t(mousePointer_)); },
                [this](const vb::Variant& v) { setMousePointer(v.toInteger()); });
    addProperty(QStringLiteral("Visible"), [this] { return vb::Variant(isShown()); },
                [this](const vb::Variant& v) {
                    if (v.toBool())
                        Show();
                    else
                        Hide();
                });
    addProperty(QStringLiteral("Enabled"), [this] { return vb::Variant(Enabled()); },
                [this](const vb::Variant& v) { setEnabled(v.toBool()); });
    addProperty(QStringLiteral("WindowState"), [this] { return vb::Variant(int16_t(WindowState())); },
                [this](const vb::Variant& v) { setWindowState(v.toInteger()); });
    addProperty(QStringLiteral("Tag"), [this] { return vb::Variant(tag_); },
                [this](const vb::Variant& v) { tag_ = v.toString(); });
    addProperty(QStringLiteral("ActiveControl"), [this] {
        // With no active control the read raises an error rather than handing back an empty
        // object.
        if (!activeControl_) throw vb::Error::of(vb::err::ObjectNotSet);
        return vb::Variant(std::static_pointer_cast<vb::Object>(activeControl_->shared_from_this()));
    });
    addMethod(QStringLiteral("Show"), [this](com::Args& a) {
        Show(a.empty() || a[0].isEmpty() ? vbModeless : a[0].toInteger());
        return vb::Variant();
    });
    addMethod(QStringLiteral("Hide"), [this](com::Args&) {
        Hide();
        return vb::Variant();
    });
    addMethod(QStringLiteral("Move"), [this](com::Args& a) {
        requireArgs(a, 1, 4);
        // Missing arguments are filled in: a single argument of 600 becomes Move(600, Top(), -1,
        // -1), where -1 leaves width and height as they are.
        Move(int(a[0].toLong()), a.size() > 1 ? int(a[1].toLong()) : Top(), a.size() > 2 ? int(a[2].toLong()) : -1,
             a.size() > 3 ? int(a[3].toLong()) : -1);
        return vb::Variant();
    });
    addMethod(QStringLiteral("Refresh"), [this](com::Args&) {
        window_->repaint();
        return vb::Variant();
    });
    addMethod(QStringLiteral("SetFocus"), [this](com::Args&) {
        if (!isShown()) throw vb::Error::of(vb::err::InvalidProcedureCall);
        detail::requestActivation(window_);
        return vb::Variant();
    });
}

// --- life

void Form::Load() {
    // Both flags are needed. Form_Load may set properties that call Load again, which loaded_
    // stops; if it unloads the form, loaded_ turns false while the handler still runs, and
    // loading_ then prevents a nested second load.
    if (loaded_ || loading_) return;
    LoadingFlag guard(loading_);
    loaded_ = true;
    detail::formLoaded(this);
    try {
        Form_Load();
        onLoad();
    } catch (...) {
        // A failed load is undone before the error goes on, so the form is not listed as loaded
        // and the next Load runs Form_Load afresh.
        loaded_ = false;
        detail::formUnloaded(this);
        window_->hide();
        throw;
    }
}

bool Form::isShown() const { return window_->isVisible(); }
bool Form::isShownModal() const { return modalLoop_ != nullptr; }

void Form::Show(int style, Form* owner) {
    // The checks come before Load, so a refused call does not run Form_Load. A form already in its
    // modal loop is refused for either style; a visible modeless form is refused only when asked
    // to become modal.
    if (style != vbModeless && style != vbModal) throw vb::Error(5, QStringLiteral("Invalid procedure call or argument"));
    if (modalLoop_) throw vb::Error(400, QStringLiteral("Form already displayed; can't show modally"));
    if (style == vbModal && window_->isVisible())
        throw vb::Error(400, QStringLiteral("Form already displayed; can't show modally"));
    Load();
    // Form_Load may have unloaded its own form, and then there is nothing to show.
    if (!loaded_) throw vb::Error(364, QStringLiteral("Object was unloaded"));

    // Read after Load, since Form_Load may already have shown the window; in that case placing,
    // focus and the operator's notice are skipped here.
    const bool wasVisible = window_->isVisible();
    // Has to be set while the window is hidden, because Qt does not apply a change of modality to
    // a visible window until it is hidden and shown again.
    if (style == vbModal) window_->setWindowModality(Qt::ApplicationModal);
    if (!wasVisible) {
        // Only a form that was never given a position is centred. Centring leaves positioned_
        // false, so such a form is centred again at its next showing.
        if (!positioned_) {
            QRect area = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1024, 768);
            if (startUpPosition_ == vbStartUpOwner && owner && owner->isShown())
                area = owner->window()->frameGeometry();
            if (startUpPosition_ == vbStartUpOwner || startUpPosition_ == vbStartUpScreen ||
                startUpPosition_ == vbStartUpWindowsDefault) {
                QRect r = window_->frameGeometry();
                r.moveCenter(area.center());
                // Keeps the top left corner reachable when the frame is larger than the area: a
                // frame 1200 pixels wide centred on the 1024 pixel fallback would start at -88 and
                // is held at 0.
                window_->move(std::max(0, r.left()), std::max(0, r.top()));
            }
        }
        if (windowStateWanted_ == vbMaximized)
            window_->showMaximized();
        else if (windowStateWanted_ == vbMinimized)
            window_->showMinimized();
        else
            window_->show();
        if (QGuiApplication::platformName() != u"offscreen") window_->raise();
        // The focus is placed first and arrives with the activation (now, or when the platform
        // reports it), so a form shown again gets GotFocus as on its first showing.
        Control* target = activeControl_ && activeControl_->canFocus() ? activeControl_ : detail::firstInTabOrder(*this);
        // Without this, focusArrived would find the target already active and return before
        // GotFocus. With no previous control, it also runs neither Validate nor LostFocus.
        activeControl_ = nullptr;
        if (target) target->focusWidget()->setFocus(Qt::ActiveWindowFocusReason);
        detail::requestActivation(window_);
    }

    Operator* op = Operator::current();
    if (op && !wasVisible) op->formShown(*this, style == vbModal);
    if (style != vbModal) return;

    QEventLoop loop;
    // The loop lives on this stack frame, so the pointer is valid only while exec runs. While it
    // is set, isShownModal is true and Hide or forceClose can make Show return.
    modalLoop_ = &loop;
    detail::pushModal(this);
    QTimer watchdog;
    int waited = 0;
    // Nobody can close a window on the offscreen platform but a scripted
    // operator: without one, the form is closed after a while instead of hanging.
    const bool unattended = !op && QGuiApplication::platformName() == u"offscreen";
    if (op || unattended) {
        watchdog.setInterval(50);
        // Each tick adds 50 ms, so the unattended limit of 10000 is reached at the 200th tick. The
        // operator is looked up anew each time, as it may have come or gone since Show began. The
        // captured counter is a local of Show, which outlives the timer.
        QObject::connect(&watchdog, &QTimer::timeout, &loop, [this, &waited, unattended] {
            waited += 50;
            if (!modalLoop_) return;
            if (Operator* cur = Operator::current()) {
                if (cur->waitingTooLong(*this, waited)) FormAccess::forceClose(*this);
            } else if (unattended && waited >= 10000) {
                qCritical().noquote() << name_ << "was shown modally on the offscreen platform without a scripted"
                                      << "operator (ui::TestOperator); it is closed after 10 s";
                FormAccess::forceClose(*this);
            }
        });
        watchdog.start();
    }
    QPointer<QWidget> w = window_;
    loop.exec(QEventLoop::DialogExec);
    watchdog.stop();
    modalLoop_ = nullptr;
    detail::popModal(this);
    // Puts the modality back so that a later modeless Show does not block the other windows. It is
    // done only once the window is hidden.
    if (w && !w->isVisible()) w->setWindowModality(Qt::NonModal);
}

// Hides without unloading: no unload handler runs and the controls keep their values. Hiding a
// form not yet loaded loads it first, so Form_Load runs even though nothing appears. For a modal
// form this also lets the waiting Show return.
void Form::Hide() {
    if (!loaded_) Load();
    const bool wasShown = window_->isVisible();
    window_->hide();
    if (modalLoop_) modalLoop_->exit();
    if (wasShown)
        if (Operator* op = Operator::current()) op->formClosed(*this);
}

// The handlers have two chances to refuse, first in QueryUnload and then in Unload, and a nonzero
// cancel at either stage leaves the form loaded and returns false. A form that is not loaded
// counts as unloaded, and no handler runs.
bool Form::Unload() {
    if (!loaded_) return true;
    int16_t cancel = 0;
    Form_QueryUnload(cancel, int16_t(vbFormCode));
    onQueryUnload(cancel, int16_t(vbFormCode));
    if (cancel) return false;
    Form_Unload(cancel);
    onUnload(cancel);
    if (cancel) return false;
    FormAccess::forceClose(*this);
    return true;
}

// --- properties

void Form::setCaption(const QString& caption) {
    caption_ = caption;
    window_->setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
}

int Form::Left() const { return left_; }
int Form::Top() const { return top_; }
// The outer size is the client size plus the fixed frame allowance for the border style, not the
// frame the platform really draws. A change of border style therefore changes Width and Height
// even if the client area stays the same.
int Form::Width() const { return twips(window_->width()) + frameWidth(borderStyle_); }
int Form::Height() const { return twips(window_->height()) + frameHeight(borderStyle_); }
int Form::ScaleWidth() const { return twips(window_->width()); }
int Form::ScaleHeight() const { return twips(window_->height()); }

void Form::setLeft(int t) {
    // Loading comes first so that a position set in Form_Load does not overwrite the one given
    // here. The same order holds in the other position and size setters.
    Load();
    left_ = t;
    positioned_ = true;
    window_->move(pixels(left_), pixels(top_));
}
void Form::setTop(int t) {
    Load();
    top_ = t;
    positioned_ = true;
    window_->move(pixels(left_), pixels(top_));
}
void Form::setWidth(int t) {
    Load();
    // A width smaller than the frame would come out zero or negative, so at least one pixel is
    // kept.
    window_->resize(std::max(1, pixels(t - frameWidth(borderStyle_))), window_->height());
}
void Form::setHeight(int t) {
    Load();
    window_->resize(window_->width(), std::max(1, pixels(t - frameHeight(borderStyle_))));
}
void Form::Move(int left, int top, int width, int height) {
    Load();
    left_ = left;
    top_ = top;
    positioned_ = true;
    window_->move(pixels(left_), pixels(top_));
    if (width >= 0) setWidth(width);
    if (height >= 0) setHeight(height);
}
// Takes the client area itself, so no frame is subtracted. It also does not call Load, so a form
// still being built can be sized without running Form_Load.
void Form::setClientSize(int w, int h) { window_->resize(std::max(1, pixels(w)), std::max(1, pixels(h))); }

void Form::setBackColor(Color c) {
    backColor_ = c;
    // Changes a copy of the current palette, so that the other colour roles stay as they were.
    QPalette p = window_->palette();
    p.setColor(QPalette::Window, toQColor(c));
    window_->setPalette(p);
}

void Form::setMousePointer(int pointer) {
    mousePointer_ = pointer;
    if (pointer == 0)
        window_->unsetCursor();
    else if (pointer == vbHourglass)
        window_->setCursor(Qt::WaitCursor);
    else
        window_->setCursor(Qt::ArrowCursor);
}

// Builds the flags afresh from the border style, control box and button fields, so the setters can
// be called in any order. Without a control box the minimize and maximize buttons are left out
// too, and fixed dialogs and fixed tool windows never get them.
void Form::applyWindowFlags() {
    Qt::WindowFlags f = Qt::Window;
    if (borderStyle_ == vbBSNone) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (controlBox_) {
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            const bool fixed = borderStyle_ == vbFixedDialog || borderStyle_ == vbFixedToolWindow;
            if (minButton_ && !fixed) f |= Qt::WindowMinimizeButtonHint;
            if (maxButton_ && !fixed) f |= Qt::WindowMaximizeButtonHint;
        }
        if (borderStyle_ == vbFixedToolWindow || borderStyle_ == vbSizableToolWindow) f |= Qt::Tool;
    }
    // Must be read before setWindowFlags, which hides the window; a visible form is then shown
    // again below.
    const bool visible = window_->isVisible();
    window_->setWindowFlags(f);
    const bool sizable = borderStyle_ == vbSizable || borderStyle_ == vbSizableToolWindow;
    if (sizable)
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (visible) window_->show();
}

void Form::setBorderStyle(int style) {
    borderStyle_ = style;
    // The buttons stay off if the style is later changed to a sizable one, until setMinButton or
    // setMaxButton turns them on again.
    if (style == vbFixedDialog) minButton_ = maxButton_ = false;
    applyWindowFlags();
}
void Form::setControlBox(bool on) {
    controlBox_ = on;
    applyWindowFlags();
}
void Form::setMinButton(bool on) {
    minButton_ = on;
    applyWindowFlags();
}
void Form::setMaxButton(bool on) {
    maxButton_ = on;
    applyWindowFlags();
}

// While visible the window itself is asked, since the user may have maximized or minimized it;
// while hidden, the state that the next Show will apply is returned.
int Form::WindowState() const {
    if (window_->isVisible()) {
        if (window_->isMaximized()) return vbMaximized;
        if (window_->isMinimized()) return vbMinimized;
        return vbNormal;
    }
    return windowStateWanted_;
}

void Form::setWindowState(int state) {
    windowStateWanted_ = state;
    if (!window_->isVisible()) return;
    if (state == vbMaximized)
        window_->showMaximized();
    else if (state == vbMinimized)
        window_->showMinimized();
    else
        window_->showNormal();
}

void Form::setStartUpPosition(int pos) { startUpPosition_ = pos; }

bool Form::Enabled() const { return window_->isEnabled(); }
void Form::setEnabled(bool on) { window_->setEnabled(on); }

QString Form::FontName() const { return window_->font().family(); }
void Form::setFontName(const QString& family) {
    QFont f = window_->font();
    f.setFamily(family);
    window_->setFont(f);
}
double Form::FontSize() const { return window_->font().pointSizeF(); }
void Form::setFontSize(double points) {
    // Qt needs a point size above zero, so other values leave the font unchanged.
    if (points <= 0) return;
    QFont f = window_->font();
    f.setPointSizeF(points);
    window_->setFont(f);
}

// Only moves Qt's focus; focusArrived then runs Validate and updates activeControl_, so the move
// may still be refused. With no active control the search begins at the first field, or at the
// last one going back.
void Form::NextField(bool forward) {
    Control* from = activeControl_;
    Control* to = detail::nextInTabOrder(*this, from, forward);
    if (to && to != from) to->focusWidget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// --- controls

void Form::addControl(std::shared_ptr<Control> c, const QString& name, int index, Container* in, int left, int top,
                      int width, int height) {
    // A name may be shared only by members of a control array with different indexes. If cmdKey(0)
    // exists, cmdKey(1) is accepted, a second cmdKey(0) raises 360 and a plain cmdKey raises 5.
    // The check runs before anything is stored, so a refused control leaves the form unchanged.
    for (const auto& o : controls_) {
        if (o->Name().compare(name, Qt::CaseInsensitive) != 0) continue;
        if (index < 0 || o->Index() < 0)
            throw vb::Error(5, QStringLiteral("A control named '%1' is already on form %2").arg(name, name_));
        if (o->Index() == index) throw vb::Error(360, QStringLiteral("Object already loaded"));
    }
    // Stored before place, so that code run by the placing finds size, position and tab index
    // already set. Tab order follows the order of adding until it is renumbered.
    c->width_ = width;
    c->height_ = height;
    c->left_ = left;
    c->top_ = top;
    c->tabIndex_ = nextTabIndex_++;
    controls_.push_back(c);
    c->place(this, in ? in : this, name, index);
}

// A negative index accepts the first control of that name, array member or not. Unlike the
// controls methods it returns nullptr instead of throwing, so invoke and get can use it as a test.
Control* Form::findControl(const QString& name, int index) const {
    for (const auto& c : controls_)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0 && (index < 0 || c->Index() == index)) return c.get();
    return nullptr;
}

Control* Form::controls(const QString& name) const {
    Control* found = nullptr;
    int count = 0;
    for (const auto& c : controls_)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0) {
            if (!found) found = c.get();
            ++count;
        }
    if (!found)
        throw vb::Error(vb::err::MemberNotSupported, vb::Error::standardDescription(vb::err::MemberNotSupported),
                        name_ + u'.' + name);
    // A bare name is ambiguous when the array has several members. An array with just one member
    // is still found by its name alone.
    if (found->Index() >= 0 && count > 1)
        throw vb::Error(450, QStringLiteral("Wrong number of arguments or invalid property assignment"),
                        name_ + u'.' + name);
    return found;
}

Control* Form::controls(const QString& name, int index) const {
    bool any = false;
    for (const auto& c : controls_)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0) {
            any = true;
            if (c->Index() == index) return c.get();
        }
    // Keeps two failures apart: an unknown name is a missing member, while a known name without
    // that index raises 340. A control outside any array has index -1, so asking for its element 0
    // also ends in 340.
    if (!any)
        throw vb::Error(vb::err::MemberNotSupported, vb::Error::standardDescription(vb::err::MemberNotSupported),
                        name_ + u'.' + name);
    throw vb::Error(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index), name_ + u'.' + name);
}

void Form::throwTypeMismatch(const QString& name) const {
    throw vb::Error(vb::err::TypeMismatch, vb::Error::standardDescription(vb::err::TypeMismatch), name_ + u'.' + name);
}

std::vector<Control*> Form::allControls() const {
    std::vector<Control*> v;
    v.reserve(controls_.size());
    for (const auto& c : controls_) v.push_back(c.get());
    return v;
}

// Sorted by Index, not by order of adding. Positions in the result need not equal indexes: members
// 0, 2 and 5 come back at positions 0, 1 and 2.
std::vector<Control*> Form::controlArray(const QString& name) const {
    std::vector<Control*> v;
    for (const auto& c : controls_)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0 && c->Index() >= 0) v.push_back(c.get());
    std::sort(v.begin(), v.end(), [](Control* a, Control* b) { return a->Index() < b->Index(); });
    return v;
}

void Form::removeControl(Control* c) {
    auto it = std::find_if(controls_.begin(), controls_.end(), [c](const auto& p) { return p.get() == c; });
    if (it == controls_.end()) return;
    // Cleared so that neither the next Show nor focusArrived uses a control that is gone.
    if (activeControl_ == c) activeControl_ = nullptr;
    // Keeps the control alive after erase drops the form's own reference, because its widget and
    // fields are still used below.
    std::shared_ptr<Control> keep = *it;
    controls_.erase(it);
    if (QWidget* w = keep->widget()) {
        w->hide();
        w->setParent(nullptr);
    }
    // Closes the gap in the tab order: after removing 1 from 0, 1, 2, 3 the rest become 0, 1, 2,
    // and the next control added gets 3.
    int i = 0;
    std::vector<Control*> order = allControls();
    std::sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (Control* o : order) o->tabIndex_ = i++;
    nextTabIndex_ = i;
}

// --- late binding

vb::Variant Form::invoke(const QString& member, com::Args& args) {
    // The form's own members win over controls of the same name. Otherwise a control name with one
    // argument picks an array element and without arguments the control itself; anything else goes
    // to Dispatch.
    if (!hasMember(member)) {
        if (args.size() == 1 && findControl(member)) {
            Control* c = controls(member, args[0].toInteger());
            return vb::Variant(std::static_pointer_cast<vb::Object>(c->shared_from_this()));
        }
        if (args.empty() && findControl(member)) return get(member);
    }
    return Dispatch::invoke(member, args);
}

vb::Variant Form::get(const QString& prop) {
    if (!hasMember(prop) && findControl(prop)) {
        Control* c = controls(prop);
        return vb::Variant(std::static_pointer_cast<vb::Object>(c->shared_from_this()));
    }
    return Dispatch::get(prop);
}

void Form::put(const QString& prop, const vb::Variant& value) { Dispatch::put(prop, value); }

// --- FormAccess

void FormAccess::keyDown(Form& f, int16_t& code, int16_t& shift) {
    // The form's overridden handler runs before the assigned event, and both share the same
    // references, so the second sees a key code the first has changed or set to 0.
    f.Form_KeyDown(code, shift);
    f.onKeyDown(code, shift);
}
void FormAccess::keyPress(Form& f, int16_t& ascii) {
    f.Form_KeyPress(ascii);
    f.onKeyPress(ascii);
}
void FormAccess::keyUp(Form& f, int16_t& code, int16_t& shift) {
    f.Form_KeyUp(code, shift);
    f.onKeyUp(code, shift);
}

void FormAccess::closeBox(Form& f) {
    if (!f.loaded_) {
        f.window_->hide();
        return;
    }
    // Follows the same steps as Unload but passes vbFormControlMenu, so a QueryUnload handler can
    // tell the close box from a call in code.
    int16_t cancel = 0;
    f.Form_QueryUnload(cancel, int16_t(vbFormControlMenu));
    f.onQueryUnload(cancel, int16_t(vbFormControlMenu));
    if (cancel) return;
    f.Form_Unload(cancel);
    f.onUnload(cancel);
    if (cancel) return;
    forceClose(f);
}

void FormAccess::resized(Form& f) {
    f.Form_Resize();
    f.onResize();
}

void FormAccess::activated(Form& f) {
    if (!detail::becameActive(&f)) return;
    f.Form_Activate();
    f.onActivate();
}

void FormAccess::clicked(Form& f) {
    f.Form_Click();
    f.onClick();
}

void FormAccess::forceClose(Form& f) {
    // Read before hiding, so that the operator hears of a closing only for a form that was on
    // screen. Form_Unload is not run here; callers that want it run it first.
    const bool wasShown = f.window_->isVisible();
    f.loaded_ = false;
    detail::formUnloaded(&f);
    f.window_->hide();
    if (f.modalLoop_) f.modalLoop_->exit();
    if (wasShown)
        if (Operator* op = Operator::current()) op->formClosed(f);
}

// Takes the moved control out, puts it back at the wanted place and numbers all from 0. With A, B,
// C, D at 0 to 3, moving D to 1 gives A, D, B, C. An index past the end means last place; it must
// not be negative. The number of controls is unchanged, so nextTabIndex_ needs no update.
void FormAccess::renumberTabs(Form& f, Control* moved, int index) {
    std::vector<Control*> order;
    for (const auto& c : f.controls_)
        if (c.get() != moved) order.push_back(c.get());
    std::sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    index = std::min<int>(index, int(order.size()));
    order.insert(order.begin() + index, moved);
    int i = 0;
    for (Control* c : order) ControlAccess::setTabIndexRaw(*c, i++);
}

}  // namespace ui
