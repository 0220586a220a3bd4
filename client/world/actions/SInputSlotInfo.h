#pragma once
// One input slot of a pilot: the action a key starts. The pilot owns its
// slots; an action keeps a pointer to the slot that started it.
#include <cstdint>
#include <string>

#include "client/script/ScriptBorrowRegistry.h"

struct SInputSlotInfo {
  SInputSlotInfo() = default;
  SInputSlotInfo(const SInputSlotInfo&) = default;
  SInputSlotInfo& operator=(const SInputSlotInfo&) = default;
  // Scripts may keep a slot's value past its pilot: they then read it empty.
  ~SInputSlotInfo() { ScriptBorrowRegistry::Leave(this); }


  std::string kActionID;
  int32_t iUKey = 0;
  // 1 left, 2 right, 4 up, 8 down, 0 none.
  int32_t iDirection = 0;
  bool bRecord = false;
  bool bEnable = true;
  // 1: the action is the sub-player's.
  int32_t iTargetType = 0;
  // 0: any weapon.
  int32_t iWeaponType = 0;
};
