#pragma once
// How a dropped item box is shown: its rotation, spin, scale and offsets,
// its effect, its sounds and its bob on the ground. One record per row of
// "Object/DropTransform.xml", and one inside every box.
#include <cstdint>
#include <string>

#include "engine/system/NiPoint3.h"
#include "engine/system/NiQuaternion.h"

struct SDropTransform {
  int32_t iID = 0;
  NiQuaternion kRotation = NiQuaternion(1.0f, 0.0f, 0.0f, 0.0f);
  float fSpinSpeed = 0.0f;  // radians per second
  float fScale = 1.0f;
  NiPoint3 kPosition = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 kOrigin = NiPoint3(0.0f, 0.0f, 0.0f);
  std::wstring kEffect = L"ef_Drop_Item_01";
  std::string kDropSound;
  std::string kCatchSound;
  float fBobHeight = 5.0f;
  float fBobSpeed = 13.0f;
};
