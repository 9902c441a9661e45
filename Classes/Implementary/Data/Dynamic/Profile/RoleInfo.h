#pragma once

#include "Engine/Base/Ref.h"

class StaticRole;

// A character that visits the restaurants. Its row holds all there is to it; the model adds only which way its art
// must face.
class RoleInfo : public engine::Ref {
 public:
  static RoleInfo* Create(int id);
  bool Init(int id);

  const StaticRole& static_role() const { return *static_role_; }
  // Whether its art must be flipped to face that way.
  bool IsNeedMirror(bool face_right) const;

 private:
  const StaticRole* static_role_ = nullptr;
};
