#pragma once
// A form's picture as a PNG file: the window as it looks now (it works with
// the offscreen platform; a title bar with the caption is drawn above the
// client area for forms that have one). Returns false when the file cannot
// be written.
#include <QImage>
#include <QString>

class QWidget;

namespace ui {

class Form;

QImage FormPicture(const Form& form);
bool SaveFormPicture(const Form& form, const QString& path);
// Any widget (a message box, a report preview).
bool SaveWidgetPicture(QWidget* widget, const QString& path);

}  // namespace ui
