#pragma once
// An event of a control or form, as the original's event procedures: the
// form assigns its handler (one per event, as `Sub txtAccNum_KeyPress`), and
// the control raises it with its arguments, by reference where the original
// passes them by reference:
//
//     txtAccNum->KeyPress = [this](int16_t& KeyAscii) { if (KeyAscii == 13) KeyAscii = 0; };
//     cmdSave->Click = [this] { SaveAndSignOff(false, false); };
//
// Raising runs the handler and then any listeners added with `listen` (the
// controls' own plumbing uses those, so a form's handler never replaces it).
// Errors thrown by a handler pass to the raiser; the form layer catches them
// where a user action entered (see boundary.h).
#include <functional>
#include <utility>
#include <vector>

namespace ui {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Sets the handler (replacing an earlier one; nullptr removes it).
    Event& operator=(Handler h) {
        handler_ = std::move(h);
        return *this;
    }
    // Adds a listener that runs after the handler.
    void listen(Handler h) { listeners_.push_back(std::move(h)); }

    explicit operator bool() const { return handler_ || !listeners_.empty(); }
    bool hasHandler() const { return bool(handler_); }

    void operator()(Args... args) const {
        if (handler_) handler_(args...);
        for (const auto& l : listeners_) l(args...);
    }

private:
    Handler handler_;
    std::vector<Handler> listeners_;
};

}  // namespace ui
