#pragma once

#include <string>

#include "Engine/Base/Ref.h"

// The game's one door to the engine's key/value store. It checks no types and caches nothing: player data goes through
// the GameRecordManager, which does both.
class RecordManager : public engine::Ref {
 public:
  static RecordManager& SharedRecordManager();
  static void PurgeRecordManager();

  // Each set asks for a flush; the sets of one frame reach the disk together.
  void SetBool(const std::string& key, bool value);
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool GetBool(const std::string& key, bool fallback) const;
  int GetInt(const std::string& key, int fallback) const;
  float GetFloat(const std::string& key, float fallback) const;
  std::string GetString(const std::string& key, const std::string& fallback) const;
  void DeleteValueForKey(const std::string& key);

  // A text with a check value beside it; one that was changed from outside reads as the fallback.
  void SetSafeString(const std::string& key, const std::string& value);
  std::string GetSafeString(const std::string& key, const std::string& fallback) const;
  static std::string getSHA1Code(const std::string& text);
};
