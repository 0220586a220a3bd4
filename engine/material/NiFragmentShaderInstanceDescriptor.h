#pragma once
// The instance descriptor of a shader that a generated material made: a
// copy of the material descriptor it was made for. A shader whose instance
// descriptor is of another kind never matches a generated material.
#include "engine/material/NiMaterialKey.h"
#include "engine/scene/NiShader.h"

class NiFragmentShaderInstanceDescriptor : public NiShader::NiShaderInstanceDescriptor {
  NiDeclareTypeRecord

 public:
  explicit NiFragmentShaderInstanceDescriptor(const NiMaterialKey& kDescriptor) : m_kDescriptor(kDescriptor) {}

  const NiMaterialKey& GetDescriptor() const { return m_kDescriptor; }
  // The material descriptor of the shader's instance descriptor when that is
  // a generated material's; null for any other shader.
  static const NiMaterialKey* DescriptorOf(const NiShader* pkShader);

 private:
  NiMaterialKey m_kDescriptor;
};
