/*
 * Registers its members by name in the constructor, and the lambdas work on the two private fields
 * of the object that registered them. The tests rely on the registration order and on the starting
 * values 0 and 1.
 */
#pragma once
// A small late-bound class for the tests: a counter with a ByRef method.
#include "platform/com/dispatch.h"

class SampleCounter : public com::Dispatch {
public:
    SampleCounter() {
        addProperty("Count", [this] { return vb::Variant(count_); },
                    [this](const vb::Variant& v) { count_ = v.toLong(); });
        addProperty("Step", nullptr, [this](const vb::Variant& v) { step_ = v.toLong(); });  // write-only
        addProperty("Name", [] { return vb::Variant("counter"); });                          // read-only
        addMethod("Add_Step", [this](com::Args& args) {
            requireArgs(args, 0, 1);
            // The argument is optional: without it the current step is added.
            count_ += argOr(args, 0, vb::Variant(step_)).toLong();
            return vb::Variant(count_);
        });
        addMethod("Swap_In", [this](com::Args& args) {  // writes its argument back, ByRef
            requireArgs(args, 1, 1);
            // The old count is kept first, because both the count and the argument are overwritten
            // before it is handed back.
            const int32_t old = count_;
            count_ = args[0].toLong();
            args[0] = vb::Variant(old);
            return vb::Variant();
        });
    }
    QString className() const override { return QStringLiteral("SampleCounter"); }

private:
    int32_t count_ = 0;
    int32_t step_ = 1;
};
