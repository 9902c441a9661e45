#pragma once

#include <rapidjson/fwd.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "Classes/Implementary/Data/Enums/EOnlineParamSubType.h"
#include "Classes/Implementary/Data/Ids/EOnlineParamId.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// The name and type under which one remote value is looked up.
class OnlineParam : public engine::Ref, public RecordFactory<OnlineParam, EOnlineParamId> {
 public:
  explicit OnlineParam(EOnlineParamId id) : id_(id) {}

  void Read(RowReader& row);

  EOnlineParamId id() const { return id_; }
  const std::string& name() const { return name_; }
  EOnlineParamSubType sub_type() const { return sub_type_; }
  // Whether the value may be read at all.
  bool is_read() const { return is_read_; }

  OnlineParam& set_name(std::string value) {
    name_ = std::move(value);
    return *this;
  }
  OnlineParam& set_sub_type(EOnlineParamSubType value) {
    sub_type_ = value;
    return *this;
  }
  OnlineParam& set_is_read(bool value) {
    is_read_ = value;
    return *this;
  }

 private:
  EOnlineParamId id_;
  std::string name_;
  EOnlineParamSubType sub_type_{};
  bool is_read_ = false;
};

// The values that can be changed remotely. Each read asks the platform anew: its remote configuration first, then its
// online parameters.
class OnlineParamTbl : public StaticTable<OnlineParam, EOnlineParamId> {
 public:
  static OnlineParamTbl& SharedOnlineParamTbl();

  const OnlineParam* online_param(EOnlineParamId id) const { return Find(id); }
  const Rows& online_params() const { return rows(); }

  // Whether a value of that type is there to be read.
  bool CheckOnlineParam(EOnlineParamId id, EOnlineParamSubType type) const;
  // Each gives 0, false or "" for a parameter of another type.
  int GetOnlineParamInt(EOnlineParamId id) const;
  bool GetOnlineParamBool(EOnlineParamId id) const;
  float GetOnlineParamFloat(EOnlineParamId id) const;
  std::string GetOnlineParamStr(EOnlineParamId id) const;
  std::string GetOnlineParamTbl(EOnlineParamId id) const;

  // The remote value if there is one, else the fallback.
  int GetIntOr(EOnlineParamId id, int fallback) const;
  std::string GetStrOr(EOnlineParamId id, const std::string& fallback) const;

  // Parses a table parameter and hands over its root, with a name for log lines. False when there is no such value,
  // it is not JSON, or another reader is at work.
  using TableReader = std::function<void(const rapidjson::Value& root, std::string_view source)>;
  bool ReadTable(EOnlineParamId id, const TableReader& read);

 private:
  const OnlineParam* FindReadable(EOnlineParamId id, EOnlineParamSubType type) const;
  std::string GetText(EOnlineParamId id, EOnlineParamSubType type) const;
};
