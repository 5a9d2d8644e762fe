#pragma once
// Replacing a file whole: the bytes go to a temporary file in the same folder, are
// flushed to disk, and the temporary file is renamed over the target. A failed write
// (full disk, file-size limit, missing rights) leaves the old file exactly as it was.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zentivo::settings {

// Writes `bytes` as the new content of `path`, creating its folder when missing. An
// existing file keeps its permissions. On failure returns false, removes the temporary
// file, and sets *error to one line saying what failed and *errorNumber to the system's
// error number (each when given).
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
                         int* errorNumber = nullptr);

// Hands each piece of the new content to `write` (false once a write failed);
// the content need not be held whole. `produce` returns false to give up.
using ContentWriter = std::function<bool(const std::function<bool(std::string_view)>& write)>;

// As writeFileAtomically, with the bytes as `produce` writes them.
bool writeFileAtomicallyFrom(const std::filesystem::path& path, const ContentWriter& produce,
                             std::string* error = nullptr, int* errorNumber = nullptr);

}  // namespace zentivo::settings
