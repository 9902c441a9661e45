#pragma once

class LoadRes;

// One entry of a loading list: a resource to load or to unload.
struct LoadingMsg {
  const LoadRes* res = nullptr;
  bool load = true;
};
