/*
 * Looks functions up by class, name and signature together, so overloads are separate entries, and
 * lists them in that order.
 */
#include "Engine/Java/JavaMethodTable.h"

namespace engine {

JavaValue JavaMethodTable::Call(const JavaMethod& method, JavaArguments arguments) const {
  const auto found = methods_.find(method);
  return found == methods_.end() ? JavaValue{} : found->second(arguments);
}

std::vector<JavaMethod> JavaMethodTable::methods() const {
  std::vector<JavaMethod> all;
  all.reserve(methods_.size());
  for (const auto& [method, function] : methods_) all.push_back(method);
  return all;
}

}  // namespace engine
