/*
 * Fills one sound record from its table row and holds the one shared sound table.
 */
#include "Classes/Implementary/Data/Static/AudioTbl.h"

void Audio::Read(RowReader& row) {
  set_name(row.Text("Name"));
  set_file(row.Text("File"));
  set_play_type(row.Enum<EAudioPlayType>("PlayType"));
  set_is_loop(row.Bool("Loop"));
}

AudioTbl& AudioTbl::SharedAudioTbl() {
  static AudioTbl table;
  return table;
}
