#pragma once

namespace engine {

// Closes the stage and releases what the engine's singletons hold, the save last, so that whatever the closing scene
// still writes is committed. A host calls it once its game is gone; the engine can then be opened again.
void ShutDownEngine();

}  // namespace engine
