#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Node.h"

namespace engine {

class Timeline;

// Builds node trees from layout files (docs/layouts.md). A fault in a file is logged with the file's name;
// a file that cannot be read or parsed gives null.
class LayoutLoader {
 public:
  // The root is as large as the screen unless the file gives it a size.
  static Node* Load(const std::string& path);
  // The same from a file's contents; `path` is for the log.
  static Node* LoadFromText(const std::string& text, const std::string& path);
  // The file's "timeline"; null, silently, when it has none.
  static Timeline* LoadTimeline(const std::string& path);
  // The timeline of a file's contents, parsed afresh: empty when the file has none, null (and logged) when the text
  // or its timeline cannot be read.
  static Timeline* LoadTimelineFromText(const std::string& text, const std::string& path);

  // How a number given as a "text" becomes words; the game sets it once its texts are loaded.
  static void SetTextResolver(std::function<std::string(int id)> resolver);
  // Sets every such text under `root` again, as after a change of language.
  static void RefreshTexts(Node& root);
};

}  // namespace engine
