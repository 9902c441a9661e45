#pragma once

// Whether a resource is gained or spent.
enum class EFlowType : int {
  kNone = 0,
  kSource = 1,
  kSink = 2,
};
