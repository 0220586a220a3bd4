#pragma once
// A window rendered into its own texture, shown as one rectangle of the
// window's size at the window's place.
#include "client/ui/QdUIDrawObject.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/system/NiPointer.h"

struct stUIOffscreen : public QdUIDrawObject {
  void Draw(QdRenderer* pkContext) override;

  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  NiPointer<NiRenderedTexture> renderTexture;
  NiPointer<NiScreenTexture> screenTexture;
};
