#pragma once

#include "Classes/Implementary/GameObject/GameAniEventObject.h"
#include "Classes/Implementary/Screen/Menu/Activity/EventPanel.h"

class ChapterWorkInfo;

// Lists the chapter tasks with their step rewards, and announces a task or a chapter just completed. No screen
// builds it at present: the frame menu shows the tasks.
class AchievementMenuView : public ViewLogic {
 public:
  using ViewLogic::ViewLogic;

  void InitView(engine::Node* root) override;
  void RefreshTexts() override;
  void RefreshData() override;
  bool IsCurUIShow() override { return works_.visible() || fulfil_.visible(); }
  bool CloseAllUI() override { return works_.HideIfShown(); }
  bool OnBackKeyPressed() override;

  // `mode` is the order of the list.
  void EnterChapterWork(const engine::Callback& done, int mode);
  void ExitChapterWork(const engine::Callback& done) { works_.Exit(done); }
  void RefreshChapterWorks(int mode);
  // The item shows its task alone: its place in the list is not read.
  void RefreshChapterWork(ChapterWorkInfo* work, int index, engine::Widget* item);

  // `id` is a chapter's or a task's, as `type` says.
  void EnterFulfil(EGameObjectType type, int id, const engine::Callback& done);
  void ExitFulfil(const engine::Callback& done) { fulfil_.Exit(done); }
  void RefreshFulfil(EGameObjectType type, int id, const engine::Callback& done);
  // Announces a task that is newly completed; false when there is none.
  bool CheckChapterWorkTips(const engine::Callback& done);

 private:
  void TakeReward(ChapterWorkInfo& work, engine::Widget& item);
  void CelebrateStep(ChapterWorkInfo& work, engine::Widget& item);
  void FinishStep(ChapterWorkInfo& work, engine::Widget& item);
  void RefreshChapterFulfil(int chapter_id, const engine::Callback& done);
  void RefreshWorkFulfil(int work_id, const engine::Callback& done);
  void ListenToFulfil(const engine::Callback& dismissed, const engine::Callback& go);

  EventPanel works_;
  EventPanel fulfil_;
  Bound<engine::ScrollView> list_;
  Bound<engine::ParticleSystem> icon_effect_;
  GameAniEventObject grade_ani_;
};
