#pragma once
// Per-thread (apartment) module state: each thread that touches the state
// gets its own instance, made on first use, as module variables of an
// apartment-threaded server were per thread.
//
//     struct EntryModule { QString RequestNum; ... };
//     auto& m = com::ApartmentState<EntryModule>::current();
#include <memory>

namespace com {

template <typename T, typename Tag = T>
class ApartmentState {
public:
    static T& current() {
        auto& p = slot();
        if (!p) p = std::make_unique<T>();
        return *p;
    }
    static bool exists() { return slot() != nullptr; }
    // Drops this thread's instance; the next use makes a fresh one.
    static void reset() { slot().reset(); }

private:
    static std::unique_ptr<T>& slot() {
        thread_local std::unique_ptr<T> p;
        return p;
    }
};

}  // namespace com
