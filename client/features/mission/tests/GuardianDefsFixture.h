#pragma once
// Guardian definitions for the mission tests: two guardians with their
// rows, ability sets, monster and class-level definitions and ability
// names; Remove empties every table and manager Install filled.
#include <cstdint>

namespace missiontest {

class GuardianDefsFixture {
 public:
  // Stone (class 1200, cost 30, kind 2) becomes Bronze (class 1234, cost
  // 50, kind 1); a later key repeats class 1200; one key has no rows.
  static constexpr int32_t kStoneKey = 30802;
  static constexpr int32_t kBronzeKey = 30804;
  static constexpr int32_t kRepeatKey = 30900;
  static constexpr int32_t kEmptyKey = 30810;

  ~GuardianDefsFixture() { Remove(); }
  void Install();
  void Remove();
};

}  // namespace missiontest
