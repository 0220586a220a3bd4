/*
 * Turns an interpolated float into a frame number and puts that frame's texture into one map of
 * the target property. The affected map is a single number covering both ordinary slots and shader
 * maps, and the controller ID is a cached text of it. Loading happens in two steps: LoadFromStream
 * reads the link IDs and remembers their count, and LinkFromStream resolves them into the texture
 * array. Older files carry timing instead of an interpolator, from which BuildOldCurve makes
 * stepped keys.
 */
#include "engine/animation/NiFlipController.h"

#include <cmath>

#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiFloatData.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/NiFloatKey.h"
#include "engine/animation/NiKeyFamilyTables.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiTexture.h"

NiImplementTypeRecord(NiFlipController, NiFloatInterpController);

namespace {

constexpr uint32_t VERSION_INTERPOLATED_FRAMES = 0x0A010068;  // 10.1.0.104

// The frame of a value, as a truncating conversion on the original
// platform gives it: NaN and values outside the 32-bit range give the
// lowest integer, which is past every array once taken as unsigned.
int32_t FrameOf(float fValue) {
  // The small offset lifts values just below a whole number to their frame: 2.995 becomes 3.005
  // and gives 3, while 2.98 becomes 2.99 and still gives 2.
  const float fFrame = fValue + 0.01f;
  // The test must precede the cast, since converting NaN or an out-of-range float to an integer is
  // undefined in C++. The upper bound is 2 to the power 31, as the largest int32_t has no exact
  // float.
  if (std::isnan(fFrame) || fFrame >= 2147483648.0f || fFrame < -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(fFrame);
}

}  // namespace

NiFlipController::NiFlipController() = default;

NiFlipController::~NiFlipController() = default;

bool NiFlipController::SetFrameTexture(uint32_t uiIndex, NiTexture* pkTexture) {
  return m_kTextures.SetAtGrow(uiIndex, pkTexture) >= 0;
}

NiPointer<NiTexture> NiFlipController::RemoveFrameTexture(uint32_t uiIndex) {
  if (uiIndex >= m_kTextures.GetSize()) return nullptr;
  return m_kTextures.RemoveAt(uiIndex);
}

NiTexture* NiFlipController::GetFrameTexture(uint32_t uiIndex) const {
  return uiIndex < m_kTextures.GetSize() ? static_cast<NiTexture*>(m_kTextures.GetAt(uiIndex)) : nullptr;
}

void NiFlipController::SetAffectedMapIndex(uint32_t uiAffectedMap) {
  m_uiAffectedMap = uiAffectedMap;
  // The cached ID is the text of the old index; clearing it makes GetControllerID build it anew.
  m_kControllerID.clear();
}

NiTexturingProperty* NiFlipController::GetProperty() const { return NiDynamicCast<NiTexturingProperty>(m_pkTarget); }

bool NiFlipController::SetAffectedMap(NiTexturingProperty::Map* pkMap) {
  NiTexturingProperty* pkProperty = GetProperty();
  if (!pkProperty || !pkMap) return false;
  const NiTexturingProperty::NiMapArray& kMaps = pkProperty->GetMaps();
  for (uint32_t i = 0; i < kMaps.GetSize(); ++i) {
    if (kMaps.GetAt(i) == pkMap) {
      SetAffectedMapIndex(i);
      return true;
    }
  }
  const NiTexturingProperty::NiShaderMapArray* pkShaderMaps = pkProperty->GetShaderMaps();
  for (uint32_t i = 0; pkShaderMaps && i < pkShaderMaps->GetSize(); ++i) {
    if (pkShaderMaps->GetAt(i) == pkMap) {
      // Shader map 2 is stored as 1026, which keeps it apart from the ordinary slots.
      SetAffectedMapIndex(SHADER_MAP_BASE + i);
      return true;
    }
  }
  return false;
}

NiTexturingProperty::Map* NiFlipController::GetAffectedMapObject() const {
  NiTexturingProperty* pkProperty = GetProperty();
  if (!pkProperty) return nullptr;
  // An empty ordinary slot is returned as it is here, whereas Update goes on to the shader maps in
  // that case.
  if (m_uiAffectedMap < pkProperty->GetMaps().GetSize()) return pkProperty->GetMapAt(m_uiAffectedMap);
  return pkProperty->GetShaderMapAt(m_uiAffectedMap - SHADER_MAP_BASE);
}

void NiFlipController::Update(float fTime) {
  float fValue = 0.0f;
  NiTexturingProperty* pkProperty = GetProperty();
  const uint32_t uiSize = m_kTextures.GetSize();
  // The interpolator is asked last, so it is not evaluated without a property or textures. When it
  // gives no value, the map and the current index stay as they were.
  if (!pkProperty || uiSize == 0 || !UpdateFloatValue(fTime, fValue)) return;
  uint32_t uiIndex = static_cast<uint32_t>(FrameOf(fValue));
  // With 4 textures, a value of 7 shows frame 3. A value of -2 truncates to -1, which is huge as
  // unsigned and also shows frame 3.
  if (uiIndex >= uiSize) uiIndex = uiSize - 1;
  m_uiIndex = uiIndex;
  // An empty frame yields null, which is then set on the map like any other texture.
  NiTexture* pkTexture = m_kTextures.GetAt(uiIndex);
  // An empty slot falls through to the shader maps, as an index past them does.
  NiTexturingProperty::Map* pkMap =
      m_uiAffectedMap < pkProperty->GetMaps().GetSize() ? pkProperty->GetMapAt(m_uiAffectedMap) : nullptr;
  if (!pkMap) pkMap = pkProperty->GetShaderMapAt(m_uiAffectedMap - SHADER_MAP_BASE);
  if (pkMap) pkMap->SetTexture(pkTexture);
}

bool NiFlipController::AcceptsTarget(NiObjectNET* pkTarget) const {
  return NiIsKindOf(&NiTexturingProperty::ms_kTypeRecord, pkTarget);
}

const char* NiFlipController::GetControllerID() const {
  if (m_kControllerID.empty()) m_kControllerID = std::to_string(m_uiAffectedMap);
  return m_kControllerID.c_str();
}

NiBlendInterpolator* NiFlipController::MakeBlendInterpolator(uint16_t usIndex, bool bManagerControlled,
                                                             bool bAccumulate, float fWeightThreshold,
                                                             uint8_t ucArraySize) {
  NiBlendInterpolator* pkBlend = NiFloatInterpController::MakeBlendInterpolator(
      usIndex, bManagerControlled, bAccumulate, fWeightThreshold, ucArraySize);
  // Averaging frames 2 and 6 would show the unrelated frame 4, so the blend takes the value of the
  // heaviest entry instead.
  pkBlend->SetOnlyUseHighestWeight(true);
  return pkBlend;
}

NiObject* NiFlipController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiFlipController;
  CopyMembers(pkClone, kContext);
  pkClone->m_uiAffectedMap = m_uiAffectedMap;
  // The clone refers to the same textures; they are not cloned. Its current index starts at 0
  // until its first update.
  for (uint32_t i = 0; i < m_kTextures.GetSize(); ++i) pkClone->SetFrameTexture(i, m_kTextures.GetAt(i));
  return pkClone;
}

// Start 1, delta 0.5 and 3 frames give the keys (1, 0), (1.5, 1), (2, 2) and (2.5, 2), with a key
// range of 1 to 2.5. With no frames the interpolator still exists, but its data stays empty.
void NiFlipController::BuildOldCurve(float fStartTime, float fDelta, uint32_t uiFrames) {
  auto* pkData = new NiFloatData;
  m_spInterpolator = new NiFloatInterpolator(pkData);
  if (uiFrames == 0) return;
  const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(NiAnimationKey::FLOATKEY, NiAnimationKey::HOLDKEY);
  NiAnimationKey* pkKeys = pkKind->pfnNewArray(uiFrames + 1);
  float fTime = fStartTime;
  for (uint32_t i = 0; i <= uiFrames; ++i) {
    auto* pkKey = static_cast<NiFloatKey*>(NiAnimationKey::KeyAt(pkKeys, i, pkKind->ucKeySize));
    pkKey->m_fTime = fTime;
    // The extra end key repeats the last frame, so that frame too lasts a full delta.
    pkKey->m_fValue = static_cast<float>(i < uiFrames ? i : uiFrames - 1);
    // The time is not advanced after the end key, so fTime still holds that key's time when it
    // becomes the high key time.
    if (i < uiFrames) fTime += fDelta;
  }
  pkData->ReplaceKeys(pkKeys, uiFrames + 1, NiAnimationKey::HOLDKEY);
  m_fLoKeyTime = fStartTime;
  m_fHiKeyTime = fTime;
  m_spInterpolator->CollapseKeys();
}

void NiFlipController::LoadFromStream(NiNIFStream& kStream) {
  NiFloatInterpController::LoadFromStream(kStream);
  kStream.ReadValue(m_uiAffectedMap);
  m_kControllerID.clear();
  float fStartTime = 0.0f;
  float fDelta = 0.0f;
  const bool bOld = kStream.GetFileVersion() < VERSION_INTERPOLATED_FRAMES;
  // These two floats stand between the map index and the texture count, so they must be read at
  // this point.
  if (bOld) {
    kStream.ReadValue(fStartTime);
    kStream.ReadValue(fDelta);
  }
  uint32_t uiCount = 0;
  kStream.ReadValue(uiCount);
  if (uiCount >= NiTArray<NiPointer<NiTexture>>::MAX_CAPACITY) {
    kStream.SetDamaged("Too many flip textures.");
    return;
  }
  // Each texture is stored as a 4-byte link ID, so the count is checked against that size before
  // the loop.
  if (!kStream.CheckArraySize(uiCount, 4)) return;
  for (uint32_t i = 0; i < uiCount; ++i) kStream.ReadLinkID();
  m_uiLoadedTextures = uiCount;
  // The frame count comes from uiCount because the texture array is not filled until linking.
  if (bOld) BuildOldCurve(fStartTime, fDelta, uiCount);
}

void NiFlipController::LinkFromStream(NiNIFStream& kStream) {
  NiFloatInterpController::LinkFromStream(kStream);
  m_kTextures.RemoveAll();
  // The links are resolved in the order they were read, exactly as many as were counted. A null
  // result still takes its slot, so later frames keep their numbers.
  for (uint32_t i = 0; i < m_uiLoadedTextures; ++i) SetFrameTexture(i, kStream.ResolveLinkIDAs<NiTexture>());
  m_uiLoadedTextures = 0;
}

bool NiFlipController::RegisterForSave(NiNIFStream& kStream) {
  if (!NiFloatInterpController::RegisterForSave(kStream)) return false;
  for (uint32_t i = 0; i < m_kTextures.GetSize(); ++i) {
    if (NiTexture* pkTexture = m_kTextures.GetAt(i)) pkTexture->RegisterForSave(kStream);
  }
  return true;
}

void NiFlipController::SaveToStream(NiNIFStream& kStream) {
  NiFloatInterpController::SaveToStream(kStream);
  kStream.WriteValue(m_uiAffectedMap);
  kStream.WriteValue(static_cast<uint32_t>(m_kTextures.GetSize()));
  // Empty slots are written too, although RegisterForSave skips them, because the position in this
  // list is the frame number.
  for (uint32_t i = 0; i < m_kTextures.GetSize(); ++i) kStream.SaveLinkID(m_kTextures.GetAt(i));
}

bool NiFlipController::IsEqual(const NiObject* pkOther) const {
  // The textures and the current index are not part of the comparison.
  return NiFloatInterpController::IsEqual(pkOther) &&
         m_uiAffectedMap == static_cast<const NiFlipController*>(pkOther)->m_uiAffectedMap;
}
