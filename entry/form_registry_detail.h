#pragma once
// For the entry library only: the placeholders of classes not built yet.
#include "entry/form_registry.h"

namespace lab::detail {

void registerPlaceholderFormClass(const QString& className, FormFactory factory);

}  // namespace lab::detail
