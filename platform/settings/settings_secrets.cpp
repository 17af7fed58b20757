#include "platform/settings/settings.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace settings {

void keepSecretsOutOfCoreDumps() {
    // No core file at all: the limit at zero (also the hard one, so nothing
    // below raises it again), and the process not dumpable, which also stops
    // core handlers that ignore the limit and other users' debuggers.
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

}  // namespace settings
