/*
 * Hashes the whole view with a single OpenSSL call that needs no context object.
 */
#include "Engine/Base/Sha1.h"

#include <openssl/evp.h>

namespace engine {

std::array<uint8_t, 20> Sha1Digest(std::string_view bytes) {
  std::array<uint8_t, 20> digest{};
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha1(), nullptr);
  return digest;
}

}  // namespace engine
