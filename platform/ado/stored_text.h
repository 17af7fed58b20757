#pragma once
// Texts a database stores exactly. A text with half of a character (a lone
// UTF-16 surrogate) is stored by no backend as it is: the conversion to the
// database's encoding would replace it or join it with the next character.
// A NUL character is stored by some (the embedded database) and cut at by
// others. Such a value is refused with a clear error, never changed.
#include "platform/vb/error.h"

#include <QString>

namespace ado {

// Fails with a vb::Error naming the value (1-based `position` among the
// statement's values) when the database cannot store `text` exactly.
void checkStorableText(const QString& text, int position, bool storesNul);

}  // namespace ado
