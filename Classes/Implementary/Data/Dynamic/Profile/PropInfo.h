#pragma once

#include "Engine/Base/Ref.h"

class StaticCellProp;
class StaticHandlerProp;
class StaticProp;
enum class EGameEconomyId : int;

// Whether a field prop has been used up. Its row says whether it is a lively prop or one that dresses cells, and its
// shop item what it is worth.
class PropInfo : public engine::Ref {
 public:
  static PropInfo* Create(int id);
  bool Init(int id);
  void Reset() { reset_used(); }

  const StaticProp& static_prop() const { return *static_prop_; }
  // Each is null for a prop of the other kind.
  const StaticHandlerProp* static_handler_prop() const;
  const StaticCellProp* static_dressup_prop() const;
  EGameEconomyId GetPropEconomyId() const;

  void use() { is_used_complete_ = true; }
  void reset_used() { is_used_complete_ = false; }
  bool is_used_complete() const { return is_used_complete_; }
  void set_is_used_complete(bool used) { is_used_complete_ = used; }

 private:
  const StaticProp* static_prop_ = nullptr;
  bool is_used_complete_ = false;
};
