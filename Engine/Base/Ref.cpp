#include "Engine/Base/Ref.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed: objects may still be released while statics go down.
std::vector<const Ref*>& Pool() {
  static auto* const pool = new std::vector<const Ref*>;
  return *pool;
}

}  // namespace

void Ref::Release() const {
  if (--reference_count_ == 0) delete this;
}

void Ref::Autorelease() const { Pool().push_back(this); }

void DrainAutoreleasePool() {
  std::vector<const Ref*>& pool = Pool();
  for (size_t i = 0; i < pool.size(); ++i) pool[i]->Release();  // NOLINT(modernize-loop-convert): the pool may grow.
  pool.clear();
}

}  // namespace engine
