#pragma once
// Base of the Direct3D shader libraries: a named shader library that knows
// the renderer it makes shaders for and holds its description.
#include "engine/scene/NiShaderLibraryBase.h"
#include "engine/scene/NiShaderLibraryDescription.h"
#include "engine/system/NiPointer.h"

class NiDX9Renderer;

class NiD3DLibrary : public NiShaderLibraryBase {
 public:
  explicit NiD3DLibrary(const char* pcName) : NiShaderLibraryBase(pcName) {}

  NiDX9Renderer* GetRenderer() const { return m_pkRenderer; }
  void SetRenderer(NiDX9Renderer* pkRenderer) { m_pkRenderer = pkRenderer; }
  NiShaderLibraryDescription* GetDescription() const { return m_spDescription; }
  // Holds a reference on the description, letting go of the old one.
  void SetDescription(NiShaderLibraryDescription* pkDescription) { m_spDescription = pkDescription; }

 private:
  NiDX9Renderer* m_pkRenderer = nullptr;
  NiPointer<NiShaderLibraryDescription> m_spDescription;
};
