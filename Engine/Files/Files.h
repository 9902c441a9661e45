#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Finds the game's resources. A relative path is tried under each search path in order and then under the resource
// folder itself; an absolute path passes through. Search paths that are relative lie under the resource folder.
class Files {
 public:
  static Files& Shared();

  const std::string& resource_root() const { return resource_root_; }
  void set_resource_root(std::string folder);
  // Where the game may write; the host chooses it. Ends in "/".
  const std::string& writable_path() const { return writable_path_; }
  void set_writable_path(std::string folder);

  // Adding a path that is listed already moves it.
  void AddSearchPath(std::string_view path, bool in_front = false);
  void RemoveSearchPath(std::string_view path);
  const std::vector<std::string>& search_paths() const { return search_paths_; }

  // Empty when there is no such file.
  std::string FullPath(std::string_view path) const;
  bool Exists(std::string_view path) const { return !FullPath(path).empty(); }
  // The whole file, text or not. Logs nothing: the caller knows what a missing file means.
  std::optional<std::string> Read(std::string_view path) const;

  // Replaces the file as a whole or leaves it as it was.
  static bool Write(const std::string& full_path, std::string_view bytes);

  // Hears the full path of every file that is found; the content check uses it to see what nothing asks for.
  void set_find_listener(std::function<void(const std::string&)> listener) { find_listener_ = std::move(listener); }

 private:
  std::vector<std::string> Candidates(std::string_view path) const;

  std::string resource_root_;
  std::string writable_path_;
  std::vector<std::string> search_paths_;
  std::function<void(const std::string&)> find_listener_;
  // Only hits are remembered, and only for relative paths, so a file that appears later is still found.
  mutable std::unordered_map<std::string, std::string> found_;
};

}  // namespace engine
