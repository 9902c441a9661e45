#pragma once

// The level that unlocks a machine, ingredient or decoration, as its record stores it: none while the developer's
// all-open switch is on.
int UnlockLevel(int level_id);
