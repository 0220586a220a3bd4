/*
 * Reads the recovery amount from the player's abilities and raises a negative one to 0 where the
 * class definition calls for it.
 */
#include "client/uiscript/UIRecoveryAmount.h"

#include "client/uiscript/QdUIScriptServices.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kRecoveryAbil = 567;
constexpr uint16_t kClassRecoveryAbil = 512;

}  // namespace

int64_t UIRecoveryAmount() {
  const CUnit* player = UIScriptServices().PlayerUnit();
  if (player == nullptr) return 0;
  const int64_t amount = player->GetAbil64(kRecoveryAbil);
  const int32_t classNo = player->GetAbil(2);
  const int32_t level = player->GetAbil(1);
  // At level 9 the values for 9 and 10 must both be above 0; otherwise a negative amount is
  // returned unchanged.
  const bool positive = UIScriptServices().ClassDefAbil(classNo, level, kClassRecoveryAbil) > 0 &&
                        UIScriptServices().ClassDefAbil(classNo, level + 1, kClassRecoveryAbil) > 0;
  return positive && amount < 0 ? 0 : amount;
}
