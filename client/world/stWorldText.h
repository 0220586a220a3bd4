#pragma once
// A label standing at a point of the map (a trigger's title): its text is
// laid out only when its font exists, else it stays and draws nothing.
#include <memory>
#include <string>

#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint3.h"

class Qd2DString;

struct stWorldText {
  NiPoint3 kPosition;
  std::wstring kText;
  std::wstring kFontName;
  bool bHasText = false;
  float fScale = 1.0f;
  NiColorA kColor{1.0f, 1.0f, 1.0f, 1.0f};
  // The text as the UI layer laid it out at its first drawing; it goes
  // with the label.
  std::shared_ptr<Qd2DString> spLaidOut;

  // Equal positions, scales and colours, and both laid out with equal texts.
  bool operator==(const stWorldText& kOther) const {
    return kPosition == kOther.kPosition && bHasText && kOther.bHasText && kText == kOther.kText &&
           fScale == kOther.fScale && kColor == kOther.kColor;
  }
};
