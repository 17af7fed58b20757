#pragma once
// The dialogs are single shared instances per thread: made on first use,
// reused by every later use on the thread, so what they hold (a pick, a
// request number) survives their closing.
#include "platform/com/apartment.h"

#include <memory>

namespace lab {

template <class Dialog>
struct SharedDialogSlot {
    std::shared_ptr<Dialog> instance;
};

// The thread's instance of the dialog, made on first use.
template <class Dialog>
Dialog& sharedDialog() {
    auto& slot = com::ApartmentState<SharedDialogSlot<Dialog>>::current();
    if (!slot.instance) slot.instance = std::make_shared<Dialog>();
    return *slot.instance;
}

// Drops the thread's instance (the next use makes a fresh one, as on a new thread).
template <class Dialog>
void releaseSharedDialog() {
    if (com::ApartmentState<SharedDialogSlot<Dialog>>::exists())
        com::ApartmentState<SharedDialogSlot<Dialog>>::current().instance.reset();
}

}  // namespace lab
