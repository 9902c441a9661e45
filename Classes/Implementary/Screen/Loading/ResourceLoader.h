#pragma once

#include "Classes/Implementary/Screen/LoadingMsg.h"

// What one step of a loading does to each kind of resource. Under the developer flag every step logs its time.

// Whether the item is a list of ids, to be worked through one id a step.
bool IsIdList(const LoadingMsg& item);
// For an item that is one file or one view. False for a layout that no view has; the loading goes on without it.
bool HandleResource(const LoadingMsg& item);
// For one sound or picture of an id list. False for a picture id that has no resource.
bool HandleListedResource(const LoadingMsg& item, int id);
