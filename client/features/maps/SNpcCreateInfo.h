#pragma once
// One NPC as the world map's pages show it: who it is, where it stands and
// which actor and script it has.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"

struct tagNpcPlacement;

struct SNpcCreateInfo {
  Kt::GUID GUID;
  NiPoint3 Location{0.0f, 0.0f, 0.0f};
  int32_t KID = 0;
  int32_t DESCRIPTION = 0;
  // 1 fixed, 2 dynamic, 3 creature.
  uint8_t TYPE = 0;
  std::wstring Name;
  std::wstring ACTOR;
  std::wstring SCRIPT;
  bool HIDE_MINIMAP = false;
};

// The placement's identity, place, kind, description, actor and script;
// the name and the minimap switch are left as they were.
void ToNpcCreateInfo(const tagNpcPlacement& kNpc, SNpcCreateInfo& kOut);
