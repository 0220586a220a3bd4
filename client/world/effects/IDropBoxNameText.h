#pragma once
// The name text a drop box stands over itself: a text of the window
// library's name font that faces the camera. The program makes it; the box
// decides what it says, where it stands and in which colour.
#include <memory>
#include <string>

#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint3.h"

class NiCamera;

class IDropBoxNameText {
 public:
  virtual ~IDropBoxNameText() = default;

  virtual void SetText(const std::wstring& kText) = 0;
  // Centred on the point at scale 1, facing the camera; the depth buffer
  // is written only when asked.
  virtual void Draw(NiCamera& kCamera, const NiPoint3& kAt, const NiColorA& kColor, bool bWriteDepth) = 0;

  // Makes an empty text; null when it cannot (no name font).
  using Maker = std::unique_ptr<IDropBoxNameText> (*)();
};
