/*
 * Moves a requirement set through an NSBStream field by field, with no tags or lengths, so the
 * load and save orders must match exactly. The stream's version tells the loader which trailing
 * fields the file has.
 */
#include "engine/shaderlib/NSBRequirementSet.h"

#include "engine/shaderlib/NSBStream.h"

bool NSBRequirementSet::LoadBinary(NSBStream& stream) {
  uint32_t version = stream.GetVersion();
  if (!stream.ReadU32(m_uiPSVersion) || !stream.ReadU32(m_uiVSVersion) || !stream.ReadU32(m_uiUserVersion) ||
      !stream.ReadU32(m_uiPlatformFlags) || !stream.ReadBool(m_bUsesNiRenderState) ||
      !stream.ReadBool(m_bUsesNiLightState) || !stream.ReadU32(m_uiBonesPerPartition) ||
      !stream.ReadU32(m_uiBoneMatrixRegisters) || !stream.ReadU32(m_uiBoneCalcMethod) ||
      !stream.ReadU32(m_uiBinormalTangentMethod)) {
    return false;
  }
  // Fields that an older file lacks keep their present values: in a fresh set the UV source stays
  // 0xFFFF.
  if (version >= 0x00010011 && !stream.ReadU32(m_uiBinormalTangentUVSource)) return false;
  // Version 0x00010008, for example, has the two software flags but no UV source.
  if (version < 0x00010007) return true;
  return stream.ReadBool(m_bSoftwareVPAcceptable) && stream.ReadBool(m_bSoftwareVPRequired);
}

// Has no version tests, since NSBShader::SaveBinary stamps files with CURRENT_VERSION.
bool NSBRequirementSet::SaveBinary(NSBStream& stream) const {
  return stream.WriteU32(m_uiPSVersion) && stream.WriteU32(m_uiVSVersion) && stream.WriteU32(m_uiUserVersion) &&
         stream.WriteU32(m_uiPlatformFlags) && stream.WriteBool(m_bUsesNiRenderState) &&
         stream.WriteBool(m_bUsesNiLightState) && stream.WriteU32(m_uiBonesPerPartition) &&
         stream.WriteU32(m_uiBoneMatrixRegisters) && stream.WriteU32(m_uiBoneCalcMethod) &&
         stream.WriteU32(m_uiBinormalTangentMethod) && stream.WriteU32(m_uiBinormalTangentUVSource) &&
         stream.WriteBool(m_bSoftwareVPAcceptable) && stream.WriteBool(m_bSoftwareVPRequired);
}
