#pragma once

#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Implementary/Screen/ViewManager.h"

// Short names for what all the tutorials' code reaches for.
namespace tutor {

using ::Level;
using ::Runtime;
using ::Screens;
using ::Views;

using ::LockScreen;
using ::UnlockScreen;

// Dropped if the present screen is left first.
inline void After(float seconds, engine::Callback callback) { ViewLogic::DelayTimeFunc(seconds, std::move(callback)); }

}  // namespace tutor
