/*
 * Plain values filled from a file or by callers, which NSBShader checks against the device's
 * capabilities.
 */
#pragma once
// What an implementation needs of the device and of the geometry.
#include <cstdint>

class NSBStream;

class NSBRequirementSet {
 public:
  static constexpr uint32_t PLATFORM_DX9 = 0x2;
  static constexpr uint32_t PLATFORM_XENON = 0x8;
  static constexpr uint32_t PLATFORM_PS3 = 0x10;

  uint32_t m_uiPSVersion = 0;
  uint32_t m_uiVSVersion = 0;
  uint32_t m_uiUserVersion = 0;
  // A mask of the PLATFORM_ bits; 0 sets no platform limit in NSBShader::CheckImplementation.
  uint32_t m_uiPlatformFlags = 0;
  bool m_bUsesNiRenderState = false;
  bool m_bUsesNiLightState = false;
  uint32_t m_uiBonesPerPartition = 0;
  uint32_t m_uiBoneMatrixRegisters = 0;
  uint32_t m_uiBoneCalcMethod = 0;
  uint32_t m_uiBinormalTangentMethod = 0;
  // BuildShaderDesc narrows this to 16 bits, which the default survives unchanged.
  uint32_t m_uiBinormalTangentUVSource = 0xFFFF;
  bool m_bSoftwareVPAcceptable = false;
  bool m_bSoftwareVPRequired = false;

  bool LoadBinary(NSBStream& stream);
  bool SaveBinary(NSBStream& stream) const;
};
