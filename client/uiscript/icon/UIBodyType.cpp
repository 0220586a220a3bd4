/*
 * Derives a body type index from the player's class and a gender, which is either the caller's
 * choice or, when that is neither 1 nor 2, the player's own.
 */
#include "client/uiscript/icon/UIBodyType.h"

#include "client/uiscript/QdUIScriptServices.h"
#include "rules/units/CUnit.h"

namespace UIBodyType {
namespace {

constexpr uint16_t kClassAbil = 2;
constexpr uint16_t kGenderAbil = 3;
// Classes 2, 7, 8, 15, 16, 23, 24, 51, 53, 55 and 57.
constexpr uint64_t kSturdyClasses = uint64_t{0x2A80000} << 32 | 0x1818184;

// The chosen gender; 0 without a player.
int32_t ChosenGender(const CUnit* player, int32_t genderChoice) {
  if (player == nullptr) return 0;
  return genderChoice == 1 || genderChoice == 2 ? genderChoice : player->GetAbil(kGenderAbil);
}

bool IsSturdyClass(const CUnit& player) {
  const int32_t classNo = player.GetAbil(kClassAbil);
  // The range check keeps the shift below 64 bits, beyond which it is undefined. Class 53 tests
  // bit 53, which is set.
  return classNo >= 0 && classNo < 64 && (kSturdyClasses >> classNo & 1) != 0;
}

}  // namespace

bool IsGenderTwo(int32_t genderChoice) { return ChosenGender(UIScriptServices().PlayerUnit(), genderChoice) == 2; }

int32_t GetBodyTypeIndex(int32_t genderChoice) {
  const CUnit* player = UIScriptServices().PlayerUnit();
  const int32_t gender = ChosenGender(player, genderChoice);
  if (gender != 1 && gender != 2) return 0;
  // player is not null here, since ChosenGender gives 0 without one. Gender 2 with a sturdy class
  // gives 1 + 2 = 3.
  return (gender - 1) + (IsSturdyClass(*player) ? 2 : 0);
}

}  // namespace UIBodyType
