/*
 * Asks the switch on every call, so a change applies at once.
 */
#include "Classes/Implementary/Data/Static/UnlockLevel.h"

#include "Classes/Implementary/Data/Dynamic/UserInfo.h"

int UnlockLevel(int level_id) { return UserInfo::SharedUserInfo().is_all_open() ? 0 : level_id; }
