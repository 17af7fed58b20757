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

// Windows the GUI thread keeps between requests go as the application ends:
// the thread's state is destroyed only at process exit, after the application
// object, when windows can no longer be destroyed. Called from the GUI thread,
// `release` runs once as the application ends; from other threads nothing
// happens (they end while the application lives).
void releaseAsTheApplicationEnds(void (*release)());

}  // namespace lab
