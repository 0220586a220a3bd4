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

RandomSource* g_randomSource = nullptr;

uint32_t NextBits() { return g_randomSource != nullptr ? g_randomSource->Next() : Generator()(); }

// An installed source's draw is taken modulo the width of the range.
int32_t Uniform(int32_t low, int32_t high) {
  std::lock_guard<std::mutex> guard(GeneratorLock());
  if (g_randomSource == nullptr) return std::uniform_int_distribution<int32_t>(low, high)(Generator());
  const uint64_t width = static_cast<uint64_t>(int64_t{high} - low) + 1;
  return static_cast<int32_t>(low + static_cast<int64_t>(g_randomSource->Next() % width));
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
  return static_cast<float>(NextBits() >> 8) * kStep;
}

RandomSource* InstallRandomSource(RandomSource* source) {
  std::lock_guard<std::mutex> guard(GeneratorLock());
  RandomSource* previous = g_randomSource;
  g_randomSource = source;
  return previous;
}

}  // namespace Kt
