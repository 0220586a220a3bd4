#pragma once
// What the effects runtime asks of the application for its assets, by name:
// textures, fonts, scene files, and objects to keep alive until the next
// update.
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiPointer.h"

class NiFont;
class NiNode;
class NiObject;
class NiTexture;

class FxAssetManager : public NiRefObject {
 public:
  virtual void LoadTexture(NiPointer<NiTexture>& spOut, const char* pcName) = 0;
  virtual NiFont* LoadFont(const char* pcName) = 0;
  // A request the runtime makes of asset kinds the application does not
  // serve.
  virtual NiObject* LoadObject(const char* pcName) = 0;
  virtual void LoadNif(NiPointer<NiNode>& spOut, const char* pcName) = 0;
  virtual void Hold(NiObject* pkObject) = 0;
};
