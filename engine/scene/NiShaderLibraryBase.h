#pragma once
// Base of the named sources of shaders that the shader factory asks for a
// shader by name and implementation.
#include <cstdint>
#include <string>

#include "engine/scene/NiRefObject.h"

class NiRenderer;
class NiShader;

class NiShaderLibraryBase : public NiRefObject {
 public:
  explicit NiShaderLibraryBase(const char* pcName);

  // Null when the library has no name.
  const char* GetName() const { return m_kName.empty() ? nullptr : m_kName.c_str(); }
  // A null or empty text leaves the library without a name.
  void SetName(const char* pcName);

  virtual NiShader* GetShader(NiRenderer* pkRenderer, const char* pcName, uint32_t uiImplementation);
  virtual bool ReleaseShader(NiShader* pkShader);
  virtual bool ReleaseShader(const char* pcName, uint32_t uiImplementation);

 private:
  std::string m_kName;
};
