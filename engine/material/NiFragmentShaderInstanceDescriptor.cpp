/*
 * Holds the type record and the checked step from a shader to the material key stored in its
 * instance descriptor.
 */
#include "engine/material/NiFragmentShaderInstanceDescriptor.h"

NiImplementTypeRecord(NiFragmentShaderInstanceDescriptor, NiShader::NiShaderInstanceDescriptor);

const NiMaterialKey* NiFragmentShaderInstanceDescriptor::DescriptorOf(const NiShader* pkShader) {
  const NiShader::NiShaderInstanceDescriptor* pkInstance = pkShader ? pkShader->GetInstanceDescriptor() : nullptr;
  if (!NiIsKindOf(&ms_kTypeRecord, pkInstance)) return nullptr;
  // Points into the instance descriptor itself, so the result must not outlive it.
  return &static_cast<const NiFragmentShaderInstanceDescriptor*>(pkInstance)->m_kDescriptor;
}
