#pragma once

#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"

// What every growth feature of a play says: the chapter, the level and the grade being played, the revenue label, and
// whether a timed event is in progress.
FeatureValues DescribeCurrentPlay();
