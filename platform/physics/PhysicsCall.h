#pragma once
// One validated call into the stand-in, as the core hands it to its backend
// and as the recording backend keeps it. It holds everything inline, so that
// making or keeping one allocates nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// A call's numbers in argument order.
class PhysicsCallValues {
 public:
  // The most numbers any call passes: a ray's origin, direction and length.
  static constexpr size_t CAPACITY = 7;

  using value_type = float;
  using iterator = const float*;
  using const_iterator = const float*;

  PhysicsCallValues() = default;
  template <size_t N>
  explicit PhysicsCallValues(const float (&values)[N]) : m_count(uint32_t(N)) {
    static_assert(N <= CAPACITY, "a call passes more numbers than a record holds");
    std::copy(values, values + N, m_values);
  }

  size_t size() const { return m_count; }
  bool empty() const { return m_count == 0; }
  float operator[](size_t i) const { return m_values[i]; }
  const float* begin() const { return m_values; }
  const float* end() const { return m_values + m_count; }

  friend bool operator==(const PhysicsCallValues& a, const std::vector<float>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  float m_values[CAPACITY] = {};
  uint32_t m_count = 0;
};

struct PhysicsCall {
  // For calls that pass no numbers: `{name, object, {}}`.
  struct NoValues {};

  PhysicsCall(std::string_view name, const void* object, NoValues = {}) : name(name), object(object) {}
  template <size_t N>
  PhysicsCall(std::string_view name, const void* object, const float (&values)[N])
      : name(name), object(object), values(values) {}

  // Static text: the literal the call site passes, or a name kept for the
  // whole run, as the log outlives the call.
  std::string_view name;
  const void* object = nullptr;  // the SDK object called, when there is one
  PhysicsCallValues values;
};
