#include "platform/devices.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {
constexpr unsigned long kModulus = 1ul << 24;
}

float LinearCongruentialRandom::Rnd() {
  state_ = (16598013ul * state_ + 12820163ul) % kModulus;
  return static_cast<float>(state_) / static_cast<float>(kModulus);
}

void LinearCongruentialRandom::Randomize(double seed) {
  // The seed's single-precision bits are folded into the middle bytes of the
  // state, as the classic runtimes did, so equal seeds give equal sequences.
  float f = static_cast<float>(seed);
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  unsigned long mixed = ((bits >> 16) ^ (bits & 0xFFFF)) & 0xFFFF;
  state_ = ((mixed << 8) | (state_ & 0xFF)) % kModulus;
}

}  // namespace platform
