/*
 * Holds the settings of one texture stage, reads and writes them as a binary record, and copies
 * them into a renderer stage. LoadBinary and SaveBinary go through the same fields in the same
 * order, so a change to one needs the matching change in the other. The two state groups are
 * optional and the Obtain methods create them on demand; SetupTextureStage treats a missing group
 * and an empty one alike.
 */
#include "engine/shaderlib/NSBStageDesc.h"

#include <cstring>

#include "engine/render/NiD3DTextureStage.h"
#include "engine/shaderlib/NSBStream.h"

namespace {
std::unique_ptr<NSBStateGroup> NewGroup() { return std::make_unique<NSBStateGroup>(); }
}  // namespace

NSBStageDesc::NSBStageDesc() {
  // The matrix member has no initialiser of its own, so this call is what gives a new stage
  // defined values.
  static const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  SetTextureTransformation(identity);
}

// The pointer must lead to 16 floats, since the whole array is copied without a length check.
void NSBStageDesc::SetTextureTransformation(const float* matrix) {
  std::memcpy(m_afTextureTransform, matrix, sizeof(m_afTextureTransform));
}

NSBStateGroup* NSBStageDesc::ObtainStageStateGroup() {
  if (!m_pkStageGroup) m_pkStageGroup = NewGroup();
  return m_pkStageGroup.get();
}

NSBStateGroup* NSBStageDesc::ObtainSamplerStateGroup() {
  if (!m_pkSamplerGroup) m_pkSamplerGroup = NewGroup();
  return m_pkSamplerGroup.get();
}

// From 0x10009 a word follows whose low half is the object-texture field.
bool NSBStageDesc::LoadBinary(NSBStream& stream) {
  if (!stream.ReadString(m_kName) || !stream.ReadU32(m_uiStage) || !stream.ReadU32(m_uiTextureFlags) ||
      !LoadPresent(stream, m_pkStageGroup, NewGroup) || !LoadPresent(stream, m_pkSamplerGroup, NewGroup) ||
      !stream.ReadBool(m_bTextureTransform) || !stream.ReadF32s(m_afTextureTransform, 16) ||
      !stream.ReadU32(m_uiTextureTransformFlags) || !stream.ReadString(m_kGlobalName)) {
    return false;
  }
  // Cleared before the version test, so loading an older stream into a used object does not keep
  // its previous flags.
  m_usObjTextureFlags = 0;
  if (stream.GetVersion() < 0x00010009) return true;
  uint32_t objectFlags = 0;
  if (!stream.ReadU32(objectFlags)) return false;
  // A word of 0x00030012 gives 0x0012; the upper half is dropped.
  m_usObjTextureFlags = static_cast<uint16_t>(objectFlags & 0xFFFF);
  return true;
}

// The object-texture word is written unconditionally, which is the layout LoadBinary expects from
// 0x10009 on.
bool NSBStageDesc::SaveBinary(NSBStream& stream) const {
  return stream.WriteString(m_kName) && stream.WriteU32(m_uiStage) && stream.WriteU32(m_uiTextureFlags) &&
         SavePresent(stream, m_pkStageGroup) && SavePresent(stream, m_pkSamplerGroup) &&
         stream.WriteBool(m_bTextureTransform) && stream.WriteF32s(m_afTextureTransform, 16) &&
         stream.WriteU32(m_uiTextureTransformFlags) && stream.WriteString(m_kGlobalName) &&
         stream.WriteU32(m_usObjTextureFlags);
}

bool NSBStageDesc::UsesGlobalTransform() const {
  // Shifting both sides keeps the bits below the source field out of the comparison.
  return (m_uiTextureTransformFlags >> NiD3DTextureStage::TRANSFORM_SOURCE_SHIFT) ==
         (NiD3DTextureStage::TRANSFORM_GLOBAL_CONSTANT >> NiD3DTextureStage::TRANSFORM_SOURCE_SHIFT);
}

bool NSBStageDesc::SetupTextureStage(NiD3DTextureStage& stage) const {
  stage.SetStage(m_uiStage);
  stage.SetTextureSource(m_uiTextureFlags);
  stage.SetObjectTextureFlags(m_usObjTextureFlags);
  NiD3DTextureStageGroup& block = stage.GetStageGroup();
  // The count test is needed because the apply methods return false for an empty group, which
  // would otherwise fail the whole stage.
  if (m_pkStageGroup && m_pkStageGroup->GetStateCount() != 0 && !m_pkStageGroup->ApplyToStageStates(block))
    return false;
  if (m_pkSamplerGroup && m_pkSamplerGroup->GetStateCount() != 0 && !m_pkSamplerGroup->ApplyToSamplerStates(block))
    return false;
  D3DMATRIX matrix;
  std::memcpy(&matrix, m_afTextureTransform, sizeof(matrix));
  stage.SetTextureTransform(matrix, m_uiTextureTransformFlags);
  if (UsesGlobalTransform())
    stage.SetGlobalTextureTransform(NiFixedString(m_kGlobalName.c_str()), m_uiTextureTransformFlags);
  // A nonzero flags word alone turns the transform on; m_bTextureTransform is not consulted here.
  stage.SetUsesTransform(m_uiTextureTransformFlags != 0);
  return true;
}
