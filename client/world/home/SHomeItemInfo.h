#pragma once
// Where a piece of furniture stands in its house: the record every item of
// the house's furniture bag carries among its item infos under kind 3.
// 33 bytes, packed, little-endian: kind (i16), position (3 x f32), rotation
// in degrees (i16), the GUID of the piece a decoration stands on (16 bytes),
// the attach point's number (u8).
#include <cstdint>
#include <vector>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"

class QdBase_Item;

struct SHomeItemInfo {
  static constexpr int16_t kKind = 3;
  static constexpr size_t kSize = 33;

  int16_t iKind = kKind;
  NiPoint3 kPos = NiPoint3(1.0f, 1.0f, 1.0f);
  int16_t iRotation = 360;
  Kt::GUID kParentGuid;
  uint8_t byAttachIndex = 0;

  // Reads the record from the start of the stored bytes; false when they
  // are fewer than a record or its position is not finite (no piece can
  // stand at NaN or at an infinity).
  bool Read(std::vector<uint8_t> kBytes);
  // The record the item carries; false when it has none.
  bool ReadFrom(const QdBase_Item& kItem);
  int32_t QuarterTurns() const { return iRotation / 90; }
};
