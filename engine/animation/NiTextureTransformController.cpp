/*
 * Drives one float of a map's texture transform from the interpolated value. The map is remembered
 * in two ways: a cached pointer, and a place made of the shader flag and an index, which is what
 * gets saved and cloned. SetMap derives the place from the pointer, while GetMap derives the
 * pointer from the place when the cache is empty. Update takes the float from the base class,
 * finds the map and hands its transform to ApplyValue, which changes just the component chosen by
 * the operation.
 */
#include "engine/animation/NiTextureTransformController.h"

#include "engine/animation/NiFloatInterpolator.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiTextureTransform.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiTextureTransformController, NiFloatInterpController);

namespace {

constexpr uint32_t VERSION_MAP_SLOTS_INSERTED = 0x14010005;  // 20.1.0.5
constexpr uint32_t LAST_SLOT_BEFORE_INSERT = 5;
constexpr uint32_t INSERTED_SLOTS = 2;

// Indexed by Operation, so the order must follow the enum, and a new operation needs a name here
// as well as a wider bound in GetControllerID.
const char* const OPERATION_NAMES[] = {"TT_TRANSLATE_U", "TT_TRANSLATE_V", "TT_ROTATE", "TT_SCALE_U", "TT_SCALE_V"};

}  // namespace

NiTextureTransformController::NiTextureTransformController(NiTexturingProperty* pkTarget,
                                                           NiTexturingProperty::Map* pkMap, Operation eOperation)
    : m_eOperation(eOperation) {
  // The target goes first: SetMap searches it for the map, and SetTarget would drop a map cached
  // earlier.
  SetTarget(pkTarget);
  SetMap(pkMap, nullptr);
}

bool NiTextureTransformController::SetMap(NiTexturingProperty::Map* pkMap, NiTexturingProperty* pkFallback) {
  m_pkMap = pkMap;
  // A null map clears only the cache and the identifier. The flag and index stay, so the next
  // GetMap looks up the stored place again.
  if (!pkMap) {
    m_kControllerID.clear();
    return true;
  }
  if (!m_pkTarget && !pkFallback) return false;
  if (!m_pkTarget) SetTarget(pkFallback);
  // Assigned a second time because SetTarget, on taking the fallback, has just cleared the cached
  // pointer.
  m_pkMap = pkMap;
  auto* pkProperty = NiDynamicCast<NiTexturingProperty>(m_pkTarget);
  if (!pkProperty) return false;
  // The fixed maps are searched before the shader maps. The index counts within its own list, so
  // it means nothing without m_bShaderMap beside it.
  const NiTexturingProperty::NiMapArray& kMaps = pkProperty->GetMaps();
  for (uint32_t i = 0; i < kMaps.GetSize(); ++i) {
    if (kMaps.GetAt(i) != pkMap) continue;
    m_bShaderMap = false;
    m_uiMapIndex = i;
    m_kControllerID.clear();
    return true;
  }
  const NiTexturingProperty::NiShaderMapArray* pkShaderMaps = pkProperty->GetShaderMaps();
  for (uint32_t i = 0; pkShaderMaps && i < pkShaderMaps->GetSize(); ++i) {
    if (pkShaderMaps->GetAt(i) != pkMap) continue;
    m_bShaderMap = true;
    m_uiMapIndex = i;
    m_kControllerID.clear();
    return true;
  }
  return false;
}

// Looks the map up by its stored place without caching it, which lets the const
// GetTargetFloatValue use it too; null when the target is not a texturing property.
NiTexturingProperty::Map* NiTextureTransformController::FindMap() const {
  auto* pkProperty = NiDynamicCast<NiTexturingProperty>(m_pkTarget);
  if (!pkProperty) return nullptr;
  if (m_bShaderMap) return pkProperty->GetShaderMapAt(m_uiMapIndex);
  return pkProperty->GetMapAt(m_uiMapIndex);
}

NiTexturingProperty::Map* NiTextureTransformController::GetMap() {
  if (!m_pkMap) m_pkMap = FindMap();
  return m_pkMap;
}

void NiTextureTransformController::SetTarget(NiObjectNET* pkTarget) {
  // The cached pointer belongs to the old target's maps. The comparison has to come before the
  // base call, which takes the new target.
  if (pkTarget != m_pkTarget) m_pkMap = nullptr;
  NiFloatInterpController::SetTarget(pkTarget);
}

const char* NiTextureTransformController::GetControllerID() const {
  // For example, fixed map 2 with TT_ROTATE gives "0-2-TT_ROTATE". The operation may come from a
  // file, so the bound keeps an unknown number from indexing past the names.
  if (m_kControllerID.empty() && m_eOperation <= TT_SCALE_V) {
    m_kControllerID = std::to_string(m_bShaderMap ? 1 : 0) + "-" + std::to_string(m_uiMapIndex) + "-" +
                      OPERATION_NAMES[m_eOperation];
  }
  return m_kControllerID.c_str();
}

bool NiTextureTransformController::AcceptsTarget(NiObjectNET* pkTarget) const {
  return NiIsKindOf(&NiTexturingProperty::ms_kTypeRecord, pkTarget);
}

void NiTextureTransformController::GetTargetFloatValue(float& fValue) const {
  NiTexturingProperty::Map* pkMap = m_pkMap ? m_pkMap : FindMap();
  // With no map the caller's value is left untouched, as it is for an operation outside the
  // switch.
  if (!pkMap) return;
  const NiTextureTransform* pkTransform = pkMap->GetTextureTransform();
  if (!pkTransform) {
    fValue = 0.0f;
    return;
  }
  switch (m_eOperation) {
    case TT_TRANSLATE_U:
      fValue = pkTransform->GetTranslate().x;
      break;
    case TT_TRANSLATE_V:
      fValue = pkTransform->GetTranslate().y;
      break;
    case TT_ROTATE:
      fValue = pkTransform->GetRotate();
      break;
    case TT_SCALE_U:
      fValue = pkTransform->GetScale().x;
      break;
    case TT_SCALE_V:
      fValue = pkTransform->GetScale().y;
      break;
  }
}

void NiTextureTransformController::ApplyValue(NiTextureTransform& kTransform, float fValue) const {
  // Translation and scale are set as pairs, so the other axis is read first and written back. With
  // a scale of (2, 3), TT_SCALE_U and the value 5 give (5, 3), and separate controllers can drive
  // U and V of one map.
  NiPoint2 kTranslate = kTransform.GetTranslate();
  NiPoint2 kScale = kTransform.GetScale();
  switch (m_eOperation) {
    case TT_TRANSLATE_U:
      kTransform.SetTranslate(NiPoint2(fValue, kTranslate.y));
      break;
    case TT_TRANSLATE_V:
      kTransform.SetTranslate(NiPoint2(kTranslate.x, fValue));
      break;
    case TT_ROTATE:
      kTransform.SetRotate(fValue);
      break;
    case TT_SCALE_U:
      kTransform.SetScale(NiPoint2(fValue, kScale.y));
      break;
    case TT_SCALE_V:
      kTransform.SetScale(NiPoint2(kScale.x, fValue));
      break;
  }
}

void NiTextureTransformController::Update(float fTime) {
  float fValue = 0.0f;
  if (!UpdateFloatValue(fTime, fValue)) return;
  NiTexturingProperty::Map* pkMap = GetMap();
  if (!pkMap) return;
  // The transform is created only once there is both a value and a map, so a controller that
  // yields no value leaves the map without one.
  if (!pkMap->GetTextureTransform()) pkMap->SetTextureTransform(new NiTextureTransform);
  ApplyValue(*pkMap->GetTextureTransform(), fValue);
}

NiObject* NiTextureTransformController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiTextureTransformController;
  CopyMembers(pkClone, kContext);
  // Only the place is copied, not the cached pointer, which refers to the original's map; the
  // clone looks up its own through GetMap.
  pkClone->m_bShaderMap = m_bShaderMap;
  pkClone->m_uiMapIndex = m_uiMapIndex;
  pkClone->m_eOperation = m_eOperation;
  return pkClone;
}

void NiTextureTransformController::LoadFromStream(NiNIFStream& kStream) {
  NiFloatInterpController::LoadFromStream(kStream);
  kStream.ReadBool(m_bShaderMap);
  kStream.ReadValue(m_uiMapIndex);
  // The shift turns an old index 6 into 8 and 7 into 9, while 0 to 5 stay as read. Saving writes
  // the shifted index.
  if (kStream.GetFileVersion() < VERSION_MAP_SLOTS_INSERTED && m_uiMapIndex > LAST_SLOT_BEFORE_INSERT) {
    m_uiMapIndex += INSERTED_SLOTS;
  }
  kStream.ReadEnum(m_eOperation);
  // The old data link follows this class's own fields in the file, so it must be read last;
  // LinkOldFloatData deals with it in LinkFromStream.
  LoadOldDataLink(kStream);
}

void NiTextureTransformController::LinkFromStream(NiNIFStream& kStream) {
  NiFloatInterpController::LinkFromStream(kStream);
  LinkOldFloatData(kStream);
}

void NiTextureTransformController::SaveToStream(NiNIFStream& kStream) {
  NiFloatInterpController::SaveToStream(kStream);
  kStream.WriteBool(m_bShaderMap);
  kStream.WriteValue(m_uiMapIndex);
  kStream.WriteEnum(m_eOperation);
}

bool NiTextureTransformController::IsEqual(const NiObject* pkOther) const {
  if (!NiFloatInterpController::IsEqual(pkOther)) return false;
  // The cast holds only for an object of this class, so the base comparison has to come first. The
  // cached map and identifier are left out, being derived from these fields.
  const auto* pkTexture = static_cast<const NiTextureTransformController*>(pkOther);
  return pkTexture->m_bShaderMap == m_bShaderMap && pkTexture->m_uiMapIndex == m_uiMapIndex &&
         pkTexture->m_eOperation == m_eOperation;
}

void NiTextureTransformController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiFloatInterpController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
