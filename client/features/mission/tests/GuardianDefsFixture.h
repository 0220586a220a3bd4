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
  // Stone's guardian skill 30803 (effect 700, cost 20) and its plain skill
  // 30806, named "Stomp" at level 2 with the description "Shakes".
  static constexpr int32_t kGuardianSkill = 30803;
  static constexpr int32_t kPlainSkill = 30806;
  static constexpr int32_t kGuardianSkillEffect = 700;

  ~GuardianDefsFixture() { Remove(); }
  void Install();
  void Remove();
};

}  // namespace missiontest
