#pragma once
// A text label beside a minimap icon: its text object, where it is drawn and
// in which colours, and whether it shows without the scene's show-all-labels
// switch.
#include <memory>
#include <string>

#include "base/util/POINT2.h"
#include "client/ui/Qd2DString.h"
#include "engine/system/NiColorA.h"

class QdRenderer;

struct tagMiniMapRenderText {
  // False, with an assertion line, when the font is not known.
  bool SetStr(const std::wstring& kText, const std::wstring& kFontName, uint32_t uiColor);
  void Draw(QdRenderer* pkRenderer) const;

  std::unique_ptr<Qd2DString> spText;
  POINT2 kPosition;
  NiColorA kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
  NiColorA kOutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  bool bVisible = false;
  bool bAlwaysShown = false;
};
