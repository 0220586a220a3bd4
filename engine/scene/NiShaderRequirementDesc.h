/*
 * Collects requirements as three minimum/maximum pairs, a platform bit mask and some plain
 * settings. Versions enter through the Add methods, which can only widen a range. AddRequirements
 * merges another description through the virtual getters and adders, so overrides in derived
 * classes take part. The plain settings, from bones per partition to the extra flag, are not
 * merged and keep the receiver's values.
 */
#pragma once
// What a shader or one of its implementations needs of the hardware: shader
// version ranges, platforms, bones per partition, binormal/tangent data and
// software vertex processing. A range's minimum starts at the largest value
// and its maximum at 0, so the first version added sets both ends.
#include <cstdint>

#include "engine/scene/NiDescribedObject.h"

class NiShaderRequirementDesc : public NiDescribedObject {
 public:
  // Each value is a single bit, so platforms combine by OR: DX9 and Xenon together give 10. PS3
  // has no query of its own here and is read through GetPlatformFlags.
  enum PlatformFlags : uint32_t {
    PLATFORM_DX9 = 2,
    PLATFORM_XENON = 8,
    PLATFORM_PS3 = 16,
  };

  // Version codes through the shader factory; 0 without one.
  static uint32_t CreatePixelShaderVersion(uint32_t uiMajor, uint32_t uiMinor);
  static uint32_t CreateVertexShaderVersion(uint32_t uiMajor, uint32_t uiMinor);
  static uint32_t GetMajorPixelShaderVersion(uint32_t uiVersion);
  static uint32_t GetMinorPixelShaderVersion(uint32_t uiVersion);
  static uint32_t GetMajorVertexShaderVersion(uint32_t uiVersion);
  static uint32_t GetMinorVertexShaderVersion(uint32_t uiVersion);

  // While no version has been added, a range reads as minimum 0xFFFFFFFF and maximum 0. Callers
  // must take a minimum above the maximum as "no versions", not as limits.
  virtual uint32_t GetMinVertexShaderVersion() const { return m_uiMinVS; }
  virtual uint32_t GetMaxVertexShaderVersion() const { return m_uiMaxVS; }
  virtual uint32_t GetMinPixelShaderVersion() const { return m_uiMinPS; }
  virtual uint32_t GetMaxPixelShaderVersion() const { return m_uiMaxPS; }
  virtual uint32_t GetMinUserVersion() const { return m_uiMinUser; }
  virtual uint32_t GetMaxUserVersion() const { return m_uiMaxUser; }
  virtual uint32_t GetPlatformFlags() const { return m_uiPlatformFlags; }
  virtual bool SupportsDX9() const { return (m_uiPlatformFlags & PLATFORM_DX9) != 0; }
  virtual bool SupportsXenon() const { return (m_uiPlatformFlags & PLATFORM_XENON) != 0; }
  // Versions are compared as whole numbers, which orders them properly only if the major part sits
  // in the higher bits. Adding 0x0300 and then 0x0200 gives the range 0x0200 to 0x0300.
  virtual void AddVertexShaderVersion(uint32_t uiVersion) { Widen(m_uiMinVS, m_uiMaxVS, uiVersion); }
  virtual void AddPixelShaderVersion(uint32_t uiVersion) { Widen(m_uiMinPS, m_uiMaxPS, uiVersion); }
  virtual void AddUserVersion(uint32_t uiVersion) { Widen(m_uiMinUser, m_uiMaxUser, uiVersion); }
  virtual void AddPlatformFlags(uint32_t uiFlags) { m_uiPlatformFlags |= uiFlags; }
  // Clears just the given bits: removing 2 from 10 leaves 8. Bits that are not set are ignored.
  virtual void RemovePlatformFlags(uint32_t uiFlags) { m_uiPlatformFlags &= ~uiFlags; }
  virtual void SetSupportsDX9(bool bOn) { SetPlatform(PLATFORM_DX9, bOn); }
  virtual void SetSupportsXenon(bool bOn) { SetPlatform(PLATFORM_XENON, bOn); }
  // Only stored and handed back; nothing in this class acts on it.
  virtual void SetExtraFlag(bool bOn) { m_bExtraFlag = bOn; }
  virtual void SetBonesPerPartition(uint32_t uiBones) { m_uiBonesPerPartition = uiBones; }
  virtual void SetBinormalTangentMethod(uint32_t uiMethod) { m_uiBinormalTangentMethod = uiMethod; }
  virtual void SetBinormalTangentUVSource(uint16_t usSource) { m_usBinormalTangentUVSource = usSource; }
  // Independent of the required flag below: setting one does not change the other.
  virtual void SetSoftwareVertexProcessingFallback(bool bOn) { m_bSoftwareVPFallback = bOn; }
  virtual void SetSoftwareVertexProcessingRequired(bool bOn) { m_bSoftwareVPRequired = bOn; }

  // Widens every version range by the other's (an empty range adds
  // nothing) and adds its platforms.
  void AddRequirements(const NiShaderRequirementDesc& kOther) {
    AddRange(kOther.GetMinPixelShaderVersion(), kOther.GetMaxPixelShaderVersion(),
             &NiShaderRequirementDesc::AddPixelShaderVersion);
    AddRange(kOther.GetMinVertexShaderVersion(), kOther.GetMaxVertexShaderVersion(),
             &NiShaderRequirementDesc::AddVertexShaderVersion);
    AddRange(kOther.GetMinUserVersion(), kOther.GetMaxUserVersion(), &NiShaderRequirementDesc::AddUserVersion);
    // Platforms are united, not intersected: 2 merged with 8 gives 10.
    AddPlatformFlags(kOther.GetPlatformFlags());
  }

  uint32_t GetBonesPerPartition() const { return m_uiBonesPerPartition; }
  uint32_t GetBinormalTangentMethod() const { return m_uiBinormalTangentMethod; }
  uint16_t GetBinormalTangentUVSource() const { return m_usBinormalTangentUVSource; }
  bool GetSoftwareVertexProcessingFallback() const { return m_bSoftwareVPFallback; }
  bool GetSoftwareVertexProcessingRequired() const { return m_bSoftwareVPRequired; }
  bool GetExtraFlag() const { return m_bExtraFlag; }

 private:
  // The two tests must stay independent, without an else. The first version, say 0x0300, is both
  // below 0xFFFFFFFF and above 0 and has to set both ends; with an else the maximum would stay 0.
  // A first version of 0 gives the valid range 0 to 0.
  static void Widen(uint32_t& uiMin, uint32_t& uiMax, uint32_t uiVersion) {
    if (uiVersion < uiMin) uiMin = uiVersion;
    if (uiVersion > uiMax) uiMax = uiVersion;
  }
  // Adding both ends is enough to cover the whole range. The call through a member pointer still
  // dispatches virtually, so a derived class's adder is the one that runs.
  void AddRange(uint32_t uiMin, uint32_t uiMax, void (NiShaderRequirementDesc::*pfnAdd)(uint32_t)) {
    // Without this test an empty range would add 0xFFFFFFFF and 0 and stretch the receiver's range
    // over every version.
    if (uiMin > uiMax) return;
    (this->*pfnAdd)(uiMin);
    (this->*pfnAdd)(uiMax);
  }
  // Changes the bits of uiFlag only, so switching one platform leaves the others as they were.
  void SetPlatform(uint32_t uiFlag, bool bOn) {
    m_uiPlatformFlags = bOn ? (m_uiPlatformFlags | uiFlag) : (m_uiPlatformFlags & ~uiFlag);
  }

  uint32_t m_uiMinVS = 0xFFFFFFFF;
  uint32_t m_uiMaxVS = 0;
  uint32_t m_uiMinPS = 0xFFFFFFFF;
  uint32_t m_uiMaxPS = 0;
  uint32_t m_uiMinUser = 0xFFFFFFFF;
  uint32_t m_uiMaxUser = 0;
  uint32_t m_uiPlatformFlags = 0;
  uint32_t m_uiBonesPerPartition = 0;
  uint32_t m_uiBinormalTangentMethod = 0;
  uint16_t m_usBinormalTangentUVSource = 0xFFFF;
  bool m_bSoftwareVPFallback = false;
  bool m_bSoftwareVPRequired = false;
  bool m_bExtraFlag = false;
};
