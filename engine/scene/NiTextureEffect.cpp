/*
 * Turns a model-space projection and plane into world-space ones each time the world transform is
 * computed, by a formula that depends on the coordinate mode. Only the model-space values are
 * saved, as UpdateProjection can derive the others again. Loading takes two steps: LoadFromStream
 * reads the fields and the texture's link, and LinkFromStream later turns that link into a
 * pointer.
 */
#include "engine/scene/NiTextureEffect.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiFileVersions.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiStricmp.h"

NiImplementTypeRecord(NiTextureEffect, NiDynamicEffect);

namespace {

// The position is the texture type's number, and InitTypeNames reads TEXTURE_TYPE_COUNT entries,
// so the list must keep that length and order.
const char* const g_apcTypeTexts[] = {"ProjectedLight", "ProjectedShadow", "EnvironmentMap", "FogMap"};
const char* const g_apcTypeDebugNames[] = {"PROJECTED_LIGHT", "PROJECTED_SHADOW", "ENVIRONMENT_MAP", "FOG_MAP"};
const char* const g_apcCoordDebugNames[] = {"WORLD_PARALLEL", "WORLD_PERSPECTIVE", "SPHERE_MAP", "SPECULAR_CUBE_MAP",
                                            "DIFFUSE_CUBE_MAP"};

}  // namespace

NiFixedString NiTextureEffect::ms_akTypeNames[TEXTURE_TYPE_COUNT];

void NiTextureEffect::InitTypeNames() {
  for (uint32_t i = 0; i < TEXTURE_TYPE_COUNT; ++i) ms_akTypeNames[i] = g_apcTypeTexts[i];
}

void NiTextureEffect::ReleaseTypeNames() {
  for (NiFixedString& kName : ms_akTypeNames) kName = nullptr;
}

bool NiTextureEffect::GetTypeIndex(const NiFixedString& kName, uint32_t& uiIndex) {
  if (!kName.Exists()) return false;
  for (uint32_t i = 0; i < TEXTURE_TYPE_COUNT; ++i) {
    // The second test ignores case and uses the plain texts, so a name such as "fogmap" also gives
    // 3.
    if (ms_akTypeNames[i] == kName || NiStricmp(g_apcTypeTexts[i], kName) == 0) {
      uiIndex = i;
      return true;
    }
  }
  return false;
}

const NiFixedString& NiTextureEffect::GetTypeName(uint32_t uiIndex) {
  static const NiFixedString s_kNone;
  return uiIndex < TEXTURE_TYPE_COUNT ? ms_akTypeNames[uiIndex] : s_kNone;
}

void NiTextureEffect::ComputeWorldTransform() {
  // The base must run first, because UpdateProjection reads the world rotation, translation and
  // scale.
  NiDynamicEffect::ComputeWorldTransform();
  UpdateProjection();
}

void NiTextureEffect::UpdateProjection() {
  const NiMatrix3& kRotate = GetWorldRotate();
  const NiPoint3& kTranslate = GetWorldTranslate();
  const float fScale = GetWorldScale();
  switch (m_eCoordMode) {
    case SPHERE_MAP:
      // Rows: the third rotation column halved, the second negated and
      // halved, nothing.
      for (uint32_t uiCol = 0; uiCol < 3; ++uiCol) {
        // A unit vector's dot product with a rotation column runs from -1 to 1; halving it and
        // adding the 0.5 of m_kWorldProjTrans gives 0 to 1. The negated second row runs the other
        // way, so 1 gives 0.
        m_kWorldProjMat.SetEntry(0, uiCol, kRotate.GetEntry(uiCol, 2) * 0.5f);
        m_kWorldProjMat.SetEntry(1, uiCol, kRotate.GetEntry(uiCol, 1) * -0.5f);
        m_kWorldProjMat.SetEntry(2, uiCol, 0.0f);
      }
      m_kWorldProjTrans = NiPoint3(0.5f, 0.5f, 0.0f);
      break;
    case SPECULAR_CUBE_MAP:
    case DIFFUSE_CUBE_MAP:
      // The transpose of a rotation is its inverse. Scale and position are left out, so the result
      // depends on direction alone.
      m_kWorldProjMat = m_kModelProjMat * kRotate.Transpose();
      m_kWorldProjTrans = NiPoint3::ZERO;
      break;
    default:
      // Undoes the world transform, then applies the model projection. With scale 2, position (4,
      // 0, 0), no rotation, an identity model matrix and no model translation, the matrix is half
      // the identity and the translation (-2, 0, 0), so world point (6, 0, 0) maps to (1, 0, 0).
      m_kWorldProjMat = (m_kModelProjMat * kRotate.Transpose()) * (1.0f / fScale);
      m_kWorldProjTrans = m_kModelProjTrans - m_kWorldProjMat * kTranslate;
      break;
  }
  m_kWorldPlane.m_kNormal = kRotate * m_kModelPlane.m_kNormal;
  // Needs the rotated normal from the line before. Normal (0, 0, 1), model constant 3, scale 2 and
  // position (0, 0, 5) give 5 + 6 = 11.
  m_kWorldPlane.m_fConstant = kTranslate.Dot(m_kWorldPlane.m_kNormal) + m_kModelPlane.m_fConstant * fScale;
  IncRevisionID();
}

NiObject* NiTextureEffect::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiTextureEffect;
  CopyMembers(pkClone, kContext);
  pkClone->m_kModelProjMat = m_kModelProjMat;
  pkClone->m_kModelProjTrans = m_kModelProjTrans;
  pkClone->m_eFilter = m_eFilter;
  pkClone->m_eClamp = m_eClamp;
  pkClone->m_eTextureType = m_eTextureType;
  pkClone->m_eCoordMode = m_eCoordMode;
  pkClone->m_bPlaneEnable = m_bPlaneEnable;
  pkClone->m_kModelPlane = m_kModelPlane;
  pkClone->m_kWorldPlane = m_kWorldPlane;
  // The clone refers to the same texture. The world projection is not copied; UpdateProjection
  // fills it in when the clone's world transform is computed.
  pkClone->m_spTexture = m_spTexture;
  return pkClone;
}

void NiTextureEffect::LoadFromStream(NiNIFStream& kStream) {
  NiDynamicEffect::LoadFromStream(kStream);
  NiLoadMatrix(kStream, m_kModelProjMat);
  NiLoadPoint(kStream, m_kModelProjTrans);
  kStream.ReadValue(m_eFilter);
  kStream.ReadValue(m_eClamp);
  kStream.ReadEnum(m_eTextureType);
  kStream.ReadEnum(m_eCoordMode);
  kStream.ReadLinkID();
  kStream.ReadBool(m_bPlaneEnable);
  NiLoadPlane(kStream, m_kModelPlane);
  // Old files carry words that nothing reads any more.
  const uint32_t uiVersion = kStream.GetFileVersion();
  uint16_t ausUnused[3];
  // The words must still be read to leave the stream at the right place: a file older than
  // V4_1_0_16 has three of them, 6 bytes, and a later one older than V10_3_0_4 has two.
  if (uiVersion < V10_3_0_4) kStream.ReadValues(ausUnused, 2);
  if (uiVersion < V4_1_0_16) kStream.ReadValue(ausUnused[2]);
}

void NiTextureEffect::LinkFromStream(NiNIFStream& kStream) {
  // ResolveLinkIDAs is not told which link to take, so the base resolves its own first, in the
  // order they were read.
  NiDynamicEffect::LinkFromStream(kStream);
  m_spTexture = kStream.ResolveLinkIDAs<NiTexture>();
}

bool NiTextureEffect::RegisterForSave(NiNIFStream& kStream) {
  if (!NiDynamicEffect::RegisterForSave(kStream)) return false;
  if (m_spTexture) m_spTexture->RegisterForSave(kStream);
  return true;
}

void NiTextureEffect::SaveToStream(NiNIFStream& kStream) {
  NiDynamicEffect::SaveToStream(kStream);
  NiSaveMatrix(kStream, m_kModelProjMat);
  NiSavePoint(kStream, m_kModelProjTrans);
  kStream.WriteValue(m_eFilter);
  kStream.WriteValue(m_eClamp);
  kStream.WriteEnum(m_eTextureType);
  kStream.WriteEnum(m_eCoordMode);
  kStream.SaveLinkID(m_spTexture);
  kStream.WriteBool(m_bPlaneEnable);
  NiSavePlane(kStream, m_kModelPlane);
}

// The texture and the derived world values take no part in the comparison.
bool NiTextureEffect::IsEqual(const NiObject* pkOther) const {
  if (!NiDynamicEffect::IsEqual(pkOther)) return false;
  const auto* pkEffect = static_cast<const NiTextureEffect*>(pkOther);
  return m_kModelProjMat == pkEffect->m_kModelProjMat && m_kModelProjTrans == pkEffect->m_kModelProjTrans &&
         m_eFilter == pkEffect->m_eFilter && m_eClamp == pkEffect->m_eClamp &&
         m_eTextureType == pkEffect->m_eTextureType && m_eCoordMode == pkEffect->m_eCoordMode &&
         m_bPlaneEnable == pkEffect->m_bPlaneEnable && m_kModelPlane == pkEffect->m_kModelPlane;
}

void NiTextureEffect::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiDynamicEffect::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(m_kModelProjMat.GetDebugString("m_kModelProjMat"));
  kLines.Add(m_kModelProjTrans.GetDebugString("m_kModelProjTrans"));
  kLines.Add(NiMakeDebugEnumString("m_eTextureMode", m_eTextureType, g_apcTypeDebugNames));
  kLines.Add(NiMakeEnumDebugString("m_eFilter", NiTexturingProperty::GetFilterModeName(m_eFilter)));
  kLines.Add(NiMakeEnumDebugString("m_eClamp", NiTexturingProperty::GetClampModeName(m_eClamp)));
  kLines.Add(NiMakeDebugEnumString("m_eCoordMode", m_eCoordMode, g_apcCoordDebugNames));
  kLines.Add(NiMakeDebugString("m_bPlaneEnable", m_bPlaneEnable));
  kLines.Add(m_kModelPlane.GetDebugString("m_kModelPlane"));
}
