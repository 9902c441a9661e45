/*
 * Resolves resource paths by trying the search folders in order, then the resource root, and
 * remembers the hits. Folders are stored with a trailing slash, so joining is plain concatenation.
 * Changing the root or the search paths clears the remembered hits. Read goes through this lookup,
 * while Write takes a full path as it is.
 */
#include "Engine/Files/Files.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsAbsolute(std::string_view path) { return path.starts_with('/'); }

std::string AsFolder(std::string path) {
  if (!path.empty() && !path.ends_with('/')) path += '/';
  return path;
}

}  // namespace

Files& Files::Shared() {
  static auto* const instance = new Files;
  return *instance;
}

void Files::set_resource_root(std::string folder) {
  std::error_code error;
  resource_root_ = AsFolder(fs::absolute(std::move(folder), error));
  found_.clear();
}

void Files::set_writable_path(std::string folder) { writable_path_ = AsFolder(std::move(folder)); }

void Files::AddSearchPath(std::string_view path, bool in_front) {
  // Makes adding a listed path a move, and clears found_, since a new folder in front may hide a
  // remembered hit.
  RemoveSearchPath(path);
  search_paths_.insert(in_front ? search_paths_.begin() : search_paths_.end(), AsFolder(std::string(path)));
}

void Files::RemoveSearchPath(std::string_view path) {
  std::erase(search_paths_, AsFolder(std::string(path)));
  found_.clear();
}

std::vector<std::string> Files::Candidates(std::string_view path) const {
  if (path.empty()) return {};
  if (IsAbsolute(path)) return {std::string(path)};
  std::vector<std::string> candidates;
  for (const std::string& folder : search_paths_) {
    // With root "/app/" and search path "hd/", "a.png" becomes "/app/hd/a.png"; with "/sd/" it
    // becomes "/sd/a.png".
    candidates.push_back((IsAbsolute(folder) ? "" : resource_root_) + folder + std::string(path));
  }
  candidates.push_back(std::string(resource_root_).append(path));
  return candidates;
}

std::string Files::FullPath(std::string_view path) const {
  if (const auto known = found_.find(std::string(path)); known != found_.end()) return known->second;
  for (std::string& candidate : Candidates(path)) {
    std::error_code error;
    if (!fs::is_regular_file(candidate, error)) continue;
    if (!IsAbsolute(path)) found_.emplace(path, candidate);
    // Remembered hits return above, so a relative path is reported on its first hit and again only
    // after found_ is cleared.
    if (find_listener_) find_listener_(candidate);
    return std::move(candidate);
  }
  return {};
}

std::optional<std::string> Files::Read(std::string_view path) const {
  std::ifstream file(FullPath(path), std::ios::binary | std::ios::ate);
  // Opened at its end, the file tells its size here; one that did not open gives -1.
  const std::streamsize size = file.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<size_t>(size), '\0');
  if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

bool Files::Write(const std::string& full_path, std::string_view bytes) {
  const std::string draft = full_path + ".part";
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a failed write shows in the stream's state before the rename
  // replaces the old file.
  file.close();
  std::error_code error;
  if (file) fs::rename(draft, full_path, error);
  if (file && !error) return true;
  fs::remove(draft, error);
  return false;
}

}  // namespace engine
