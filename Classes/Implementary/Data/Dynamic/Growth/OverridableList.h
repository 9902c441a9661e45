#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Ids/EOnlineParamId.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/RowReader.h"

// Where one growth list's overrides come from, and where they are kept for a start without them.
struct OverrideSource {
  // False under the developer's growth switch, when the tables are to be seen as they are.
  static bool IsEnabled();
  // Hands over the remote rows until one is rejected; answers whether there was a table and all of it was good.
  bool ReadRemote(const std::function<void(RowReader&)>& apply) const;
  std::vector<std::string> ReadSaved() const;
  void Save(const std::vector<std::string>& entries) const;
  void Forget() const;

  EOnlineParamId param;
  ERecordId record;
  // The column of a remote row that names the entity.
  std::string_view key;
};

// The base of the lists of samples, labels, strategies and solutions, which it holds by their typed ids.
template <class Info>
class OverridableList {
 public:
  // True when a good remote table was applied. Otherwise the saved overrides are, by position.
  bool ReadOnlineInfo() {
    if (!OverrideSource::IsEnabled()) return false;
    if (source_.ReadRemote([this](RowReader& row) { ApplyRemoteRow(row); })) return true;
    int index = 0;
    for (const std::string& entry : source_.ReadSaved()) {
      if (Info* info = infos_.At(index++)) info->ReadOnline(entry);
    }
    return false;
  }

  void SaveOnlineInfo() const {
    std::vector<std::string> entries;
    for (const Info* info : infos_) entries.push_back(info->SaveOnline());
    source_.Save(entries);
  }

  void ClearOnlineInfo() const { source_.Forget(); }

  auto begin() const { return infos_.begin(); }
  auto end() const { return infos_.end(); }

 protected:
  explicit OverridableList(const OverrideSource& source) : source_(source) {}

  void ApplyOverrides() {
    if (ReadOnlineInfo()) SaveOnlineInfo();
  }

  InfoMap<Info> infos_;

 private:
  void ApplyRemoteRow(RowReader& row) {
    // The trial read finds a bad cell before anything is changed.
    typename Info::Row trial(0);
    trial.ReadSettings(row);
    Info* info = infos_.Find(row.Int(source_.key));
    if (info && row.ok()) info->ReadOnline(row);
  }

  OverrideSource source_;
};
