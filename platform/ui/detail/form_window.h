#pragma once
// The Qt window of a form: it hands the close box, resizing, activation and
// clicks on the form's own area to the form's handlers.
#include <QWidget>

namespace ui {
class Form;
}

namespace ui::detail {

class FormWindow : public QWidget {
public:
    explicit FormWindow(Form* form);
    Form* form() const { return form_; }
    void detach() { form_ = nullptr; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    Form* form_;
};

}  // namespace ui::detail
