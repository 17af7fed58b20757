#pragma once
// Forms used through one instance per thread (frmtyphidot): made on first use
// and reused by every later request on that thread.
#include <QString>
#include <memory>

namespace ui {
class Form;
}

namespace lab {

std::shared_ptr<ui::Form> sharedFormInstance(const QString& className);
// The thread's instance, nullptr before its first use.
std::shared_ptr<ui::Form> existingSharedForm(const QString& className);

}  // namespace lab
