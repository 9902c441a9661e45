#pragma once

// What the loading screen does with an item of a loading list.
enum class ELoadResType : int {
  ELoadResType_Picture = 0,
  ELoadResType_Plist = 1,
  ELoadResType_ExportJson = 2,
  ELoadResType_Csb = 3,
  ELoadResType_Audio = 4,
  ELoadResType_Pictures = 5,
  ELoadResType_SpineData = 6,
};
