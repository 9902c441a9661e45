/*
 * Reads a monster's kind, touch area, animations, sounds and events from its row.
 */
#include "Classes/Implementary/Data/Static/StaticMonsterTbl.h"

void StaticMonster::Read(RowReader& row) {
  set_sub_type(row.Enum<EMonsterSubType>("SubType"));
  set_name(row.Text("Name"));
  set_trigger_rect(row.Rect("Trigger"));
  ani_ids_ = row.List<EAniId>("AniID");
  sound_ids_ = row.List<EAudioId>("SoundID");
  // hit_num() and trigger_num() take their values from event parameters, not from columns of their
  // own.
  add_fsm_events(row.Rows<int>("EventsParm"));
}

StaticMonsterTbl& StaticMonsterTbl::SharedStaticMonsterTbl() {
  static StaticMonsterTbl table;
  return table;
}
