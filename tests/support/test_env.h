#pragma once
// What every test program gets from its main: a fresh HOME for the whole run.
#include <QString>

namespace testenv {

// The temporary HOME made for this test program (removed at exit).
QString home();
// A new empty folder inside the temporary HOME.
QString freshDir(const QString& name);
// The folder of the test programs, the server library, reports/ and data/.
QString binDir();

}  // namespace testenv
