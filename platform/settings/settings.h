#pragma once
// The per-user application-settings store: values by application, section
// and key, in $XDG_CONFIG_HOME/sorvane/settings.ini (~/.config when unset).
// The server only reads it; the host's set-up writes it.
//
// The file may hold the database password, so a file holding a non-empty
// "Password" is refused while group or others have any access to it: the
// read fails with a message naming the file and asking for chmod 600 (as
// libpq treats .pgpass), and a file that group or others can write is
// refused whatever it holds. The password itself never appears in a message.
#include <QString>

namespace settings {

inline constexpr const char* Application = "KELVRA Current User";
inline constexpr const char* ConnectionSection = "Connection";
inline constexpr const char* UserKey = "User";
inline constexpr const char* PasswordKey = "Password";
inline constexpr const char* ServerKey = "Server";

// Keeps the password out of core dumps: from now on the process writes none.
// GetSetting does it before it reads the file; the host and the server
// library call it when they start.
void keepSecretsOutOfCoreDumps();

// The file the store reads and writes.
QString settingsFilePath();

// A value; a missing file, section or key reads as empty text. Throws
// vb::Error 70 for a file others can write, a password file others can read,
// or a file that cannot be read.
QString GetSetting(const QString& app, const QString& section, const QString& key);

// Writes a value, creating the folder (0700) and the file (0600) as needed;
// the file stays owner-only. For the host's set-up and tests.
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);

// Removes a key (a missing one is no error). For the host's set-up and tests.
void DeleteSetting(const QString& app, const QString& section, const QString& key);

}  // namespace settings
