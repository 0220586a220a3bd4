#include "base/util/Random.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <random>

namespace Kt {
namespace {

// One generator for the whole program, drawn from by the game thread and the
// network core's threads alike; a draw holds the lock from start to end, so
// each thread takes whole values from the one shared sequence.
std::mutex& GeneratorLock() {
  static std::mutex lock;
  return lock;
}

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

int32_t Uniform(int32_t low, int32_t high) {
  std::lock_guard<std::mutex> guard(GeneratorLock());
  return std::uniform_int_distribution<int32_t>(low, high)(Generator());
}

}  // namespace

int32_t RandomInRange(int32_t a, int32_t b) { return Uniform(std::min(a, b), std::max(a, b)); }

int32_t RandomBelow(int32_t n) {
  if (n == 0) return Uniform(0, std::numeric_limits<int32_t>::max());
  if (n < 0 || n == 1) return 0;
  return Uniform(0, n - 1);
}

float RandomFloat() {
  constexpr float kStep = 1.0f / 16777216.0f;  // 2^-24
  std::lock_guard<std::mutex> guard(GeneratorLock());
  return static_cast<float>(Generator()() >> 8) * kStep;
}

}  // namespace Kt
