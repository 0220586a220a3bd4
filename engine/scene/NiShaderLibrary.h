#pragma once
// A named source of shaders, registered with the shader factory under its
// name.
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiFixedString.h"

class NiShaderLibrary : public NiRefObject {
 public:
  explicit NiShaderLibrary(const NiFixedString& kName) : m_kName(kName) {}

  const NiFixedString& GetName() const { return m_kName; }

 private:
  NiFixedString m_kName;
};
