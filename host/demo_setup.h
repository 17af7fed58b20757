#pragma once
// The host's set-up of the demo database: created when missing, and made
// anew when it was made by this set-up from scripts that have changed since
// (a newer build), so the demo always matches the server.
#include <QString>

namespace host {

enum class DemoState { Created, Current, Rebuilt, Foreign };

// Foreign: a database this set-up did not make; it is left as it is.
DemoState prepareDemoDatabase(const QString& folder);

}  // namespace host
