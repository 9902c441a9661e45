/*
 * Declares a one-call SHA-1 that returns raw bytes, not hex.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

std::array<uint8_t, 20> Sha1Digest(std::string_view bytes);

}  // namespace engine
