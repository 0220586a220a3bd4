#pragma once
// A named source of shaders (the text, binary and effect-file libraries),
// registered with the shader factory under its name.
#include "engine/scene/NiShaderLibraryBase.h"
#include "engine/system/NiFixedString.h"

class NiShaderLibraryDescription;

class NiShaderLibrary : public NiShaderLibraryBase {
 public:
  explicit NiShaderLibrary(const NiFixedString& kName) : NiShaderLibraryBase(kName) {}

  // Rebinds the library's shaders; null at tear-down.
  virtual void SetRenderer(NiRenderer*) {}
  // The descriptions of the shaders the library offers; null for none.
  virtual NiShaderLibraryDescription* GetShaderLibraryDesc() { return nullptr; }
};
