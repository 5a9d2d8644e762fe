#pragma once
// `zentivo speak` with a speech engine: the window build hands one in.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "apps/cli/commands.h"

namespace zentivo::cli {

// Speaks the prepared text in the language and returns when the speech has ended; the
// reason when nothing could be spoken.
using Speaker = std::function<std::optional<std::string>(const std::string& text, int languageId)>;

int runSpeakCommand(const Arguments& args, std::ostream& out, std::ostream& err, const Speaker& speaker);

}  // namespace zentivo::cli
