#pragma once

// A page of the chapter panel. The value is also the tag of the page's tab.
enum class EChapterInfoSubType : int { kLevels = 0, kBaseFoods = 1, kMachines = 2 };
