#include "Host/Desktop/Sandbox/Sandbox.h"

#include "Engine/Base/Log.h"

bool Sandbox::Start() {
  if (!memory_.Open(host_.context().save_dir / "sandbox.db")) return false;
  AddAdverts();
  AddStore();
  AddLogins();
  AddUsers();
  AddWrites();
  AddReads();
  AddRanks();
  return true;
}

std::string Sandbox::Ask(const std::string& request, const std::string& text) const {
  return host_.context().questions.Ask(request, "SANDBOX TEST: nothing here is real.\n\n" + text);
}

void Sandbox::Commit() {
  memory_.Flush();
  if (!memory_.Commit()) engine::LogError("The sandbox cannot write its file: {}", memory_.error());
}

Sandbox::Values Sandbox::ValuesUnder(const std::string& prefix) const {
  Values values;
  for (const auto& [key, value] : memory_.values()) {
    // With the prefix "users/g1/ann/", the key "users/g1/ann/coins" comes back as "coins".
    if (key.starts_with(prefix)) values[key.substr(prefix.size())] = value;
  }
  return values;
}
