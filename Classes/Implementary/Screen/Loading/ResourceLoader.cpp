/*
 * Carries out one loading step for one resource, sending it by type to the texture, rig, skeleton,
 * layout or audio store. IsIdList tells the caller which entry to use: HandleResource takes an
 * item that is a single file or view, HandleListedResource takes one id out of a list. Both start
 * a StepLog before the work and write it afterwards, so the logged time spans the work. Neither
 * keeps state between calls; the position within a list belongs to the caller.
 */
#include "Classes/Implementary/Screen/Loading/ResourceLoader.h"

#include <chrono>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/LoadResTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/Data/Static/StaticViewTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/SpineCache.h"
#include "Engine/Animation/RigCache.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/TextureCache.h"

using namespace engine;

namespace {

using enum ELoadResType;

// Times one step for the developer's log.
class StepLog {
 public:
  explicit StepLog(bool load) : load_(load) {}

  // Measures from the construction of the object to this call, so the log must be created before
  // the work it times.
  void Write(std::string_view kind, std::string_view what, std::string_view note = "") const {
    if (!User().is_dev()) return;
    const std::chrono::duration<float> time = std::chrono::steady_clock::now() - start_;
    Log("------c++--------LoadingView::ELoadResType_{}-{}- Time = {:f}, ({}){}", kind, load_ ? "LOAD" : "UNLOAD",
        time.count(), what, note);
  }

 private:
  bool load_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The item carries an edit id, while the view manager works with the row's own id, so the row has
// to be found first. Without a row nothing is added, removed or logged.
bool HandleLayout(const LoadingMsg& item, const StepLog& log) {
  const StaticView* row = StaticViewTbl::SharedStaticViewTbl().GetStaticViewFromeEditId(item.res->id());
  if (!row) return false;
  ViewManager& views = ViewManager::SharedViewManager();
  // This must be asked before AddLayout, or the log could not tell a layout that was already there
  // from one added now.
  const bool cached = item.load && views.ExsitLayout(row->id());
  if (item.load) {
    views.AddLayout(row->id());
  } else {
    views.RemoveLayout(row->id());
  }
  log.Write("Csb", item.res->file(), cached ? " <--cache" : "");
  return true;
}

void HandleRig(const std::string& file, bool load) {
  if (load) {
    RigCache::Shared().Load(file);
  } else {
    RigCache::Shared().Remove(file);
  }
}

// The base is a path without an extension: "a/b" stands for a/b.png, a/b.json and a/b.atlas. The
// texture and the skeleton data are held in separate caches, so both must be loaded and both
// released.
void HandleSkeleton(const std::string& base, bool load) {
  if (load) {
    TextureCache::Shared().Load(base + ".png");
    Common::SharedSpineCache().PreloadSpineAni(base + ".json", base + ".atlas");
  } else {
    TextureCache::Shared().Unload(base + ".png");
    Common::SharedSpineCache().RemoveData(base + ".json", base + ".atlas");
  }
}

}  // namespace

// Sounds are worked through id by id in both directions, pictures only when loading. Unloading a
// picture list therefore goes to HandleResource as a single step, where no branch matches it.
bool IsIdList(const LoadingMsg& item) {
  return item.res->type() == ELoadResType_Audio || (item.res->type() == ELoadResType_Pictures && item.load);
}

bool HandleResource(const LoadingMsg& item) {
  const StepLog log(item.load);
  const std::string& file = item.res->file();
  // Pictures and sheets are never unloaded here: the next screen drops those that nothing uses.
  const ELoadResType type = item.res->type();
  if (type == ELoadResType_Picture && item.load) {
    TextureCache::Shared().GetPicture(file);
    log.Write("Picture", file);
  } else if (type == ELoadResType_Plist && item.load) {
    TextureCache::Shared().LoadAtlas(file);
    log.Write("Plist", file);
  } else if (type == ELoadResType_ExportJson) {
    HandleRig(file, item.load);
    log.Write("ExportJson", file);
  } else if (type == ELoadResType_SpineData) {
    HandleSkeleton(file, item.load);
    log.Write("SpineData", file);
  } else if (type == ELoadResType_Csb) {
    return HandleLayout(item, log);
  }
  // A type or direction without a branch above also counts as done, so the loading moves past it
  // without a complaint.
  return true;
}

bool HandleListedResource(const LoadingMsg& item, int id) {
  const StepLog log(item.load);
  if (item.res->type() == ELoadResType_Audio) {
    const auto sound = static_cast<EAudioId>(id);
    item.load ? Common::SharedAudio().Preload(sound) : Common::SharedAudio().Unload(sound);
    // An id of 0 in a picture list is an empty place: it is skipped and still reported as success.
    // Sounds have no such exception.
    log.Write("Audio", std::to_string(id));
  } else if (id != 0) {
    const StaticRes* picture = StaticResTbl::SharedStaticResTbl().static_res(static_cast<EResId>(id));
    if (!picture) return false;
    TextureCache::Shared().GetPicture(picture->res_file());
    log.Write("Pictures", picture->res_file());
  }
  return true;
}
