#pragma once

#include "Classes/Implementary/Data/Ids/EResId.h"

// What table columns call a picture id.
using ETextureId = EResId;
