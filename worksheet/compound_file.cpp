// The OLE2 compound-file container, through libgsf.
#include "worksheet/compound_file.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "settings/atomic_file.h"

namespace zentivo::worksheet {
namespace {

// Deleter that lets GObjectPtr release libgsf objects with g_object_unref when they leave scope.
struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Excel looks for BIFF8 data in a stream of this name.
constexpr const char* workbook_stream_name = "Workbook";
// Tried only when no "Workbook" stream exists.
constexpr const char* older_workbook_stream_name = "Book";

// Details of GLib errors are thrown away: callers learn only that a step failed.
void drop_error(GError* error) {
  if (error != nullptr) g_error_free(error);
}

// A negative size means the size is unknown, which gives nothing. A stream of zero bytes gives an
// empty string without a read, and gsf_input_read returns null when the read fails.
std::optional<std::string> read_whole(GsfInput* input) {
  const gsf_off_t size = gsf_input_size(input);
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (size > 0 &&
      gsf_input_read(input, bytes.size(), reinterpret_cast<guint8*>(bytes.data())) == nullptr) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::optional<CompoundFileContent> read_compound_file(const std::string& path) {
  // Opening a pipe would wait for a writer; only a regular file is read.
  std::error_code not_checked;
  if (!std::filesystem::is_regular_file(path, not_checked)) return std::nullopt;
  GError* error = nullptr;
  GObjectPtr<GsfInput> source(gsf_input_stdio_new(path.c_str(), &error));
  // std::exchange resets error to null so the same variable can be handed to the next GLib call,
  // which expects a null GError.
  drop_error(std::exchange(error, nullptr));
  if (!source) return std::nullopt;
  GObjectPtr<GsfInfile> container(gsf_infile_msole_new(source.get(), &error));
  drop_error(error);
  if (!container) return std::nullopt;

  CompoundFileContent content;
  // The names of all top-level entries are collected, and an entry without a name is stored as an
  // empty string.
  const int entries = gsf_infile_num_children(container.get());
  for (int index = 0; index < entries; ++index) {
    const char* name = gsf_infile_name_by_index(container.get(), index);
    content.entry_names.emplace_back(name != nullptr ? name : "");
  }
  GObjectPtr<GsfInput> stream(gsf_infile_child_by_name(container.get(), workbook_stream_name));
  if (!stream) stream.reset(gsf_infile_child_by_name(container.get(), older_workbook_stream_name));
  if (!stream) return std::nullopt;
  std::optional<std::string> bytes = read_whole(stream.get());
  if (!bytes) return std::nullopt;
  content.workbook_stream = std::move(*bytes);
  return content;
}

bool write_compound_file(const std::string& path, std::string_view workbook_stream, std::string* error) {
  // The atomic write would make a missing folder; a workbook goes only where the user chose.
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code not_checked;
  if (!folder.empty() && !std::filesystem::is_directory(folder, not_checked)) {
    if (error != nullptr) *error = "the folder " + folder.string() + " does not exist";
    return false;
  }
  // The container is built in memory, then replaces the file in one atomic write.
  GObjectPtr<GsfOutput> sink(gsf_output_memory_new());
  // Each step is created only if the previous one was, so one failure leaves every later pointer
  // null and the checks below catch it.
  GObjectPtr<GsfOutfile> container(sink ? gsf_outfile_msole_new(sink.get()) : nullptr);
  GObjectPtr<GsfOutput> child(container ? gsf_outfile_new_child(container.get(), workbook_stream_name, FALSE) : nullptr);
  // The write result is kept, and both closes below test their close call before this result. A
  // child or container is therefore still closed after a failed write.
  bool built = child && gsf_output_write(child.get(), workbook_stream.size(),
                                         reinterpret_cast<const guint8*>(workbook_stream.data())) != 0;
  built = child && gsf_output_close(child.get()) != 0 && built;
  // Closing the container also closes the memory sink, which keeps its bytes.
  built = container && gsf_output_close(GSF_OUTPUT(container.get())) != 0 && built;
  if (!built) {
    if (error != nullptr) *error = "the workbook could not be built in memory";
    return false;
  }
  const gsf_off_t size = gsf_output_size(sink.get());
  const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
  // A null buffer is accepted only for empty output.
  if (size < 0 || (size > 0 && bytes == nullptr)) {
    if (error != nullptr) *error = "the workbook could not be built in memory";
    return false;
  }
  const std::string_view content(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
  // The bytes belong to the sink, which lives until this function returns, so they stay valid
  // through the write.
  return settings::writeFileAtomically(path, content, error);
}

}  // namespace zentivo::worksheet
