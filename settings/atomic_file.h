#pragma once
// Replacing a file whole: the bytes go to a temporary file in the same folder, are
// flushed to disk, and the temporary file is renamed over the target. A failed write
// (full disk, file-size limit, missing rights) leaves the old file exactly as it was.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zentivo::settings {

// Writes `bytes` as the new content of `path`, creating its folder when missing. An
// existing file keeps its permissions. A symbolic link is followed and its target is
// replaced (the temporary file beside the target); a dangling link gets its target
// created. Anything but a regular file under the name (a folder, a FIFO, a device) is
// not replaced. On failure returns false, removes the temporary
// file, and sets *error to one line saying what failed and *errorNumber to the system's
// error number (each when given).
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
                         int* errorNumber = nullptr);

// Where a write to `path` lands: the end of its chain of symbolic links (a relative link
// counts from its own folder), or `path` itself when it is no link. Nothing, with
// *errorNumber set (ELOOP for a chain that does not end), when a link cannot be followed.
std::optional<std::filesystem::path> linkTarget(const std::filesystem::path& path, int* errorNumber = nullptr);

// Hands each piece of the new content to `write` (false once a write failed);
// the content need not be held whole. `produce` returns false to give up.
using ContentWriter = std::function<bool(const std::function<bool(std::string_view)>& write)>;

// As writeFileAtomically, with the bytes as `produce` writes them.
bool writeFileAtomicallyFrom(const std::filesystem::path& path, const ContentWriter& produce,
                             std::string* error = nullptr, int* errorNumber = nullptr);

}  // namespace zentivo::settings
