#include "Classes/Shared/Record/RecordManager.h"

#include <fmt/format.h>

#include "Classes/Shared/Tools/SharedInstance.h"
#include "Engine/Base/Sha1.h"
#include "Engine/Storage/KeyValueStore.h"

namespace {

// Mixed into every check value. Changing either makes the stored ones fail.
constexpr std::string_view kSalt = "skillet";
constexpr std::string_view kPepper = "7fq2Lm90xB";
constexpr const char* kCheckSuffix = "_verify";

SharedInstance<RecordManager> instance;

engine::KeyValueStore& Store() { return engine::KeyValueStore::Shared(); }

}  // namespace

RecordManager& RecordManager::SharedRecordManager() { return instance.Get(); }

void RecordManager::PurgeRecordManager() { instance.Purge(); }

void RecordManager::SetBool(const std::string& key, bool value) {
  Store().SetBool(key, value);
  Store().Flush();
}

void RecordManager::SetInt(const std::string& key, int value) {
  Store().SetInt(key, value);
  Store().Flush();
}

void RecordManager::SetFloat(const std::string& key, float value) {
  Store().SetFloat(key, value);
  Store().Flush();
}

void RecordManager::SetString(const std::string& key, const std::string& value) {
  Store().SetString(key, value);
  Store().Flush();
}

bool RecordManager::GetBool(const std::string& key, bool fallback) const { return Store().GetBool(key, fallback); }

int RecordManager::GetInt(const std::string& key, int fallback) const { return Store().GetInt(key, fallback); }

float RecordManager::GetFloat(const std::string& key, float fallback) const { return Store().GetFloat(key, fallback); }

std::string RecordManager::GetString(const std::string& key, const std::string& fallback) const {
  return Store().GetString(key, fallback);
}

// The store asks for a commit of a deletion itself.
void RecordManager::DeleteValueForKey(const std::string& key) { Store().Delete(key); }

void RecordManager::SetSafeString(const std::string& key, const std::string& value) {
  Store().SetString(key, value);
  Store().SetString(key + kCheckSuffix, getSHA1Code(key + value));
}

std::string RecordManager::GetSafeString(const std::string& key, const std::string& fallback) const {
  const std::string value = GetString(key, "");
  return !value.empty() && GetString(key + kCheckSuffix, "") == getSHA1Code(key + value) ? value : fallback;
}

std::string RecordManager::getSHA1Code(const std::string& text) {
  const auto digest = engine::Sha1Digest(fmt::format("{0}{1}{2}{2}{0}", kSalt, kPepper, text));
  return fmt::format("{:02x}", fmt::join(digest, ""));
}
