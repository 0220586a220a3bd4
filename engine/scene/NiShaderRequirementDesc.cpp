/*
 * Forwards the packing and unpacking of version words to the current shader factory, so that their
 * layout is decided in one place. The instance is fetched on every call and no version is cached.
 */
#include "engine/scene/NiShaderRequirementDesc.h"

#include "engine/scene/NiShaderFactory.h"

// In the layout the factory declares, major 3 and minor 1 make 0x0301. The 0 returned without a
// factory is an ordinary number to AddPixelShaderVersion and would pull a range's minimum down to
// 0, so the factory should exist first.
uint32_t NiShaderRequirementDesc::CreatePixelShaderVersion(uint32_t uiMajor, uint32_t uiMinor) {
  NiShaderFactory* pkFactory = NiShaderFactory::GetInstance();
  return pkFactory ? pkFactory->CreatePixelShaderVersion(uiMajor, uiMinor) : 0;
}

uint32_t NiShaderRequirementDesc::CreateVertexShaderVersion(uint32_t uiMajor, uint32_t uiMinor) {
  NiShaderFactory* pkFactory = NiShaderFactory::GetInstance();
  return pkFactory ? pkFactory->CreateVertexShaderVersion(uiMajor, uiMinor) : 0;
}

uint32_t NiShaderRequirementDesc::GetMajorPixelShaderVersion(uint32_t uiVersion) {
  NiShaderFactory* pkFactory = NiShaderFactory::GetInstance();
  return pkFactory ? pkFactory->GetMajorPixelShaderVersion(uiVersion) : 0;
}

uint32_t NiShaderRequirementDesc::GetMinorPixelShaderVersion(uint32_t uiVersion) {
  NiShaderFactory* pkFactory = NiShaderFactory::GetInstance();
  return pkFactory ? pkFactory->GetMinorPixelShaderVersion(uiVersion) : 0;
}

uint32_t NiShaderRequirementDesc::GetMajorVertexShaderVersion(uint32_t uiVersion) {
  NiShaderFactory* pkFactory = NiShaderFactory::GetInstance();
  return pkFactory ? pkFactory->GetMajorVertexShaderVersion(uiVersion) : 0;
}

uint32_t NiShaderRequirementDesc::GetMinorVertexShaderVersion(uint32_t uiVersion) {
  NiShaderFactory* pkFactory = NiShaderFactory::GetInstance();
  return pkFactory ? pkFactory->GetMinorVertexShaderVersion(uiVersion) : 0;
}
