/*
 * A guarded callback holds the token only weakly, so dropping the token disarms every callback
 * guarded with it.
 */
#include "Engine/Base/Callback.h"

namespace engine {

Callback Lifetime::Guard(Callback callback) const {
  return [alive = Watch(), callback = std::move(callback)] {
    if (callback && !alive.expired()) callback();
  };
}

std::weak_ptr<const void> Lifetime::Watch() const {
  if (!token_) token_ = std::make_shared<char>();
  return token_;
}

}  // namespace engine
