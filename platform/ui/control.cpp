/*
 * Holds the state and behaviour shared by the controls: position, visibility, colours, font, focus
 * and access by property name. A derived class creates its Qt widget and hands it to attach; place
 * later puts it on a form and applies the stored state. Most setters store the value first and
 * touch the widget only if there is one, so they also work before attach. The font and the tooltip
 * live in the widget alone. Lookups from a Qt widget back to its control go through the registry
 * that attach and adopt fill and the destructor clears.
 */
#include "platform/ui/control.h"

#include "platform/ui/boundary.h"
#include "platform/ui/detail/access.h"
#include "platform/ui/detail/registry.h"
#include "platform/ui/form.h"
#include "platform/ui/user_control.h"
#include "platform/vb/conversions.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace ui {

namespace {
// Pointer values without a case, such as 1 or 4, give the plain arrow. Value 0 is handled earlier
// by setMousePointer.
Qt::CursorShape cursorFor(int pointer) {
    switch (pointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    case 99: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}
}  // namespace

// Registers the members reachable by name. The lambdas call the normal setters, so their range
// checks hold here too, and they capture this, so they must not outlive the object.
Control::Control(const QString& kind) : kind_(kind) {
    detail::ensureSetup();
    addProperty(QStringLiteral("Name"), [this] { return vb::Variant(name_); });
    addProperty(QStringLiteral("Index"), [this] {
        // A negative index_ marks a control that is not part of a control array.
        if (index_ < 0) throw vb::Error(343, QStringLiteral("Object not an array"));
        return vb::Variant(int16_t(index_));
    });
    addProperty(QStringLiteral("Enabled"), [this] { return vb::Variant(enabled_); },
                [this](const vb::Variant& v) { setEnabled(v.toBool()); });
    addProperty(QStringLiteral("Visible"), [this] { return vb::Variant(visible_); },
                [this](const vb::Variant& v) { setVisible(v.toBool()); });
    addProperty(QStringLiteral("Left"), [this] { return vb::Variant(double(left_)); },
                [this](const vb::Variant& v) { setLeft(int(v.toLong())); });
    addProperty(QStringLiteral("Top"), [this] { return vb::Variant(double(top_)); },
                [this](const vb::Variant& v) { setTop(int(v.toLong())); });
    addProperty(QStringLiteral("Width"), [this] { return vb::Variant(double(width_)); },
                [this](const vb::Variant& v) { setWidth(int(v.toLong())); });
    addProperty(QStringLiteral("Height"), [this] { return vb::Variant(double(height_)); },
                [this](const vb::Variant& v) { setHeight(int(v.toLong())); });
    addProperty(QStringLiteral("TabIndex"), [this] { return vb::Variant(int16_t(tabIndex_)); },
                [this](const vb::Variant& v) { setTabIndex(v.toInteger()); });
    addProperty(QStringLiteral("TabStop"), [this] { return vb::Variant(tabStop_); },
                [this](const vb::Variant& v) { setTabStop(v.toBool()); });
    addProperty(QStringLiteral("CausesValidation"), [this] { return vb::Variant(causesValidation_); },
                [this](const vb::Variant& v) { setCausesValidation(v.toBool()); });
    addProperty(QStringLiteral("ForeColor"), [this] { return vb::Variant(int32_t(foreColor_)); },
                [this](const vb::Variant& v) { setForeColor(Color(v.toLong())); });
    addProperty(QStringLiteral("BackColor"), [this] { return vb::Variant(int32_t(backColor_)); },
                [this](const vb::Variant& v) { setBackColor(Color(v.toLong())); });
    addProperty(QStringLiteral("FontBold"), [this] { return vb::Variant(FontBold()); },
                [this](const vb::Variant& v) { setFontBold(v.toBool()); });
    addProperty(QStringLiteral("FontItalic"), [this] { return vb::Variant(FontItalic()); },
                [this](const vb::Variant& v) { setFontItalic(v.toBool()); });
    addProperty(QStringLiteral("FontUnderline"), [this] { return vb::Variant(FontUnderline()); },
                [this](const vb::Variant& v) { setFontUnderline(v.toBool()); });
    addProperty(QStringLiteral("FontSize"), [this] { return vb::Variant(FontSize()); },
                [this](const vb::Variant& v) { setFontSize(v.toDouble()); });
    addProperty(QStringLiteral("FontName"), [this] { return vb::Variant(FontName()); },
                [this](const vb::Variant& v) { setFontName(v.toString()); });
    addProperty(QStringLiteral("Tag"), [this] { return vb::Variant(tag_); },
                [this](const vb::Variant& v) { tag_ = v.toString(); });
    addProperty(QStringLiteral("ToolTipText"), [this] { return vb::Variant(ToolTipText()); },
                [this](const vb::Variant& v) { setToolTipText(v.toString()); });
    addProperty(QStringLiteral("MousePointer"), [this] { return vb::Variant(int16_t(mousePointer_)); },
                [this](const vb::Variant& v) { setMousePointer(v.toInteger()); });
    addMethod(QStringLiteral("SetFocus"), [this](com::Args&) {
        SetFocus();
        return vb::Variant();
    });
    addMethod(QStringLiteral("Refresh"), [this](com::Args&) {
        Refresh();
        return vb::Variant();
    });
    addMethod(QStringLiteral("ZOrder"), [this](com::Args& a) {
        ZOrder(a.empty() ? 0 : a[0].toInteger());
        return vb::Variant();
    });
    addMethod(QStringLiteral("Move"), [this](com::Args& a) {
        // The count is checked before a[0] is read. Omitted arguments keep their value: with 300
        // alone, left becomes 300, top_ is passed back in, and the -1 for width and height tells
        // Move to leave them.
        requireArgs(a, 1, 4);
        Move(int(a[0].toLong()), a.size() > 1 ? int(a[1].toLong()) : top_, a.size() > 2 ? int(a[2].toLong()) : -1,
             a.size() > 3 ? int(a[3].toLong()) : -1);
        return vb::Variant();
    });
}

// A widget with a parent is left to Qt, which deletes it along with that parent; deleting it here
// is needed only while it has none.
Control::~Control() {
    detail::unregisterControl(this);
    if (widget_ && !widget_->parent()) delete widget_.data();
}

// Called by a derived constructor once its widget exists. Sizes set earlier take effect here
// through applyGeometry.
void Control::attach(QWidget* w) {
    widget_ = w;
    detail::registerWidget(w, this);
    w->setFont(detail::defaultFont());
    applyGeometry();
}

// Maps a further widget to this control without making it widget_, so that focus or events on it
// can be traced back here.
void Control::adopt(QWidget* w) { detail::registerWidget(w, this); }

// Order matters: Qt hides a widget when setParent moves it, so the visibility is applied after
// that. The container's font replaces the one the widget had, so a font meant to last must be set
// after placing. placed runs last, when form, colours and geometry are in effect.
void Control::place(Form* form, Container* container, const QString& name, int index) {
    form_ = form;
    container_ = container;
    name_ = name;
    index_ = index;
    if (widget_ && container) {
        widget_->setParent(container->childHost());
        widget_->setFont(container->childHost()->font());
    }
    applyGeometry();
    applyColors();
    if (widget_) widget_->setVisible(visible_);
    if (auto* uc = dynamic_cast<UserControl*>(this)) uc->adoptForm(form);
    placed();
}

void Control::applyGeometry() {
    if (!widget_) return;
    widget_->setGeometry(pixels(left_), pixels(top_), std::max(0, pixels(width_)), std::max(0, pixels(height_)));
}

void Control::setEnabled(bool on) {
    enabled_ = on;
    if (widget_) widget_->setEnabled(on);
}

void Control::setVisible(bool on) {
    visible_ = on;
    // Showing a widget without a parent would open it as a window of its own; until then the flag
    // is just stored, and place applies it.
    if (widget_ && widget_->parentWidget()) widget_->setVisible(on);
}

void Control::setLeft(int t) {
    left_ = t;
    applyGeometry();
}
void Control::setTop(int t) {
    top_ = t;
    applyGeometry();
}
void Control::setWidth(int t) {
    // Rejected before storing, so a failed call leaves the old width in place.
    if (t < 0) throw vb::Error(380, QStringLiteral("Invalid property value"));
    width_ = t;
    applyGeometry();
}
void Control::setHeight(int t) {
    if (t < 0) throw vb::Error(380, QStringLiteral("Invalid property value"));
    height_ = t;
    applyGeometry();
}
// A negative width or height means "keep the current one", unlike setWidth and setHeight, which
// raise 380 for it. The geometry is applied once for all four values.
void Control::Move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    applyGeometry();
}

void Control::setTabIndex(int index) {
    if (index < 0) throw vb::Error(380, QStringLiteral("Invalid property value"));
    // On a form, the renumbering takes charge of the new index, since the other controls'
    // positions are affected too; without a form the number is simply kept.
    if (form_)
        FormAccess::renumberTabs(*form_, this, index);
    else
        tabIndex_ = index;
}

// Sets three background and three text roles because Qt widgets differ in which role they paint
// with. Derived classes override this to colour their own widget.
void Control::applyColors() {
    if (!widget_) return;
    QPalette p = widget_->palette();
    setRoleColor(p, QPalette::Window, backColor_);
    setRoleColor(p, QPalette::Base, backColor_);
    setRoleColor(p, QPalette::Button, backColor_);
    setRoleColor(p, QPalette::WindowText, foreColor_);
    setRoleColor(p, QPalette::Text, foreColor_);
    setRoleColor(p, QPalette::ButtonText, foreColor_);
    widget_->setPalette(p);
}

// Backgrounds are set for all palette groups at once. Text colours skip the Disabled group, which
// takes the application's colour, so a disabled control still looks disabled whatever its
// ForeColor.
void Control::setRoleColor(QPalette& p, QPalette::ColorRole role, Color c) {
    const bool text = role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText;
    if (!text) {
        p.setColor(role, toQColor(c));
        return;
    }
    p.setColor(QPalette::Active, role, toQColor(c));
    p.setColor(QPalette::Inactive, role, toQColor(c));
    p.setColor(QPalette::Disabled, role, QApplication::palette().color(QPalette::Disabled, role));
}

void Control::setForeColor(Color c) {
    foreColor_ = c;
    // The check also protects overrides: CommandButton sets its colours before creating its
    // button, and its applyColors uses that button unchecked.
    if (widget_) applyColors();
}
void Control::setBackColor(Color c) {
    backColor_ = c;
    if (widget_) applyColors();
}

// The font properties have no fields of their own. Each setter copies the widget's font, changes
// one attribute and sets it back, which keeps the others; without a widget the setters do nothing.
QString Control::FontName() const { return widget_ ? widget_->font().family() : QString(); }
void Control::setFontName(const QString& family) {
    if (!widget_) return;
    QFont f = widget_->font();
    f.setFamily(family);
    widget_->setFont(f);
}
double Control::FontSize() const { return widget_ ? widget_->font().pointSizeF() : 8.25; }
void Control::setFontSize(double points) {
    // Qt accepts only point sizes above zero, so other values are ignored and the old size stays.
    if (!widget_ || points <= 0) return;
    QFont f = widget_->font();
    f.setPointSizeF(points);
    widget_->setFont(f);
}
bool Control::FontBold() const { return widget_ && widget_->font().bold(); }
void Control::setFontBold(bool on) {
    if (!widget_) return;
    QFont f = widget_->font();
    f.setBold(on);
    widget_->setFont(f);
}
bool Control::FontItalic() const { return widget_ && widget_->font().italic(); }
void Control::setFontItalic(bool on) {
    if (!widget_) return;
    QFont f = widget_->font();
    f.setItalic(on);
    widget_->setFont(f);
}
bool Control::FontUnderline() const { return widget_ && widget_->font().underline(); }
void Control::setFontUnderline(bool on) {
    if (!widget_) return;
    QFont f = widget_->font();
    f.setUnderline(on);
    widget_->setFont(f);
}

QString Control::ToolTipText() const { return widget_ ? widget_->toolTip() : QString(); }
void Control::setToolTipText(const QString& t) {
    if (widget_) widget_->setToolTip(t);
}

void Control::setMousePointer(int pointer) {
    mousePointer_ = pointer;
    if (!widget_) return;
    // Unsetting lets the widget show its parent's cursor again, which setting an arrow would not.
    if (pointer == 0)
        widget_->unsetCursor();
    else
        widget_->setCursor(cursorFor(pointer));
}

QWidget* Control::focusWidget() const { return widget_; }

// Starts at the control owning Qt's focused widget and climbs through the enclosing user controls.
// With a text box focused inside a user control, both report True.
bool Control::hasFocus() const {
    QWidget* f = QApplication::focusWidget();
    if (!f) return false;
    // A user control has the focus while any of its parts (or its focus proxy) has it.
    for (const Control* c = detail::controlOf(f); c; c = detail::enclosingUserControl(c))
        if (c == this) return true;
    return false;
}

// isVisibleTo asks whether the widget would show if the window did, so a hidden container rules it
// out but a window not yet shown does not. isEnabled likewise covers disabled parents.
bool Control::canFocus() const {
    if (!focusable() || !widget_ || !form_) return false;
    QWidget* w = focusWidget();
    if (!w || !w->isEnabled()) return false;
    QWidget* win = form_->window();
    return widget_->isVisibleTo(win) && (widget_ == win || widget_->isVisibleTo(win));
}

// Checked from strongest to weakest: a control that uses Enter itself, then the control's own
// setting (negative means not set), then the form's.
bool Control::enterMovesNext() const {
    if (ownsEnterKey()) return false;
    if (enterMovesNext_ >= 0) return enterMovesNext_ == 1;
    // The form-wide setting is for the form's own fields, not a user control's parts.
    return form_ && form_->enterMovesNext() && !detail::enclosingUserControl(this);
}

// While the window is hidden, the control is just recorded as the active one, and being focusable
// is enough. Once it is visible, canFocus must hold or the call raises an error, so callers that
// cannot handle one test canFocus first.
void Control::SetFocus() {
    if (!form_ || !widget_) throw vb::Error::of(vb::err::InvalidProcedureCall);
    QWidget* win = form_->window();
    if (!win->isVisible()) {
        // Before the form shows: the focus goes here when it does.
        if (!focusable()) throw vb::Error::of(vb::err::InvalidProcedureCall);
        FormAccess::setActiveControl(*form_, this);
        return;
    }
    if (!canFocus()) throw vb::Error::of(vb::err::InvalidProcedureCall);
    QWidget* w = focusWidget();
    // Qt gives a widget keyboard focus only in the active window, so the window is activated
    // first.
    if (!win->isActiveWindow()) win->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
}

void Control::Refresh() {
    if (widget_) widget_->repaint();
}

void Control::ZOrder(int position) {
    if (!widget_) return;
    if (position == 0)
        widget_->raise();
    else
        widget_->lower();
}

// Entry point for clicks coming from Qt, run inside guarded. Clicks made by code, as in
// CommandButton::setValue, call Click without that wrapper.
void Control::userClick() {
    guarded([this] { Click(); });
}

}  // namespace ui

namespace ui {

// The first single "&" decides, ignoring case; a pair is a literal "&" and is skipped whole. In "A
// && &B" the pair at 2 and 3 is passed over, then the "&" at 5 makes B the key. A trailing "&" has
// no character after it and counts for nothing.
bool Control::captionHasAccessKey(const QString& caption, QChar ch) {
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&') continue;
        if (caption.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper() == ch.toUpper();
    }
    return false;
}

// The base reaction only moves the focus; CommandButton overrides it to click as well. Testing
// canFocus first makes the key do nothing on a disabled or hidden control, where SetFocus would
// raise an error.
void Control::accessKeyPressed() {
    if (!canFocus()) return;
    SetFocus();
}

}  // namespace ui
