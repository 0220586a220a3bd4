/*
 * Holds the vertex sets of a morphing mesh and converts them between absolute positions and
 * offsets from target 0. Loading reads the counts and the relative flag, then one target after
 * another, with a layout that depends on the file version. Code that walks the vertices trusts the
 * shared vertex count instead of the size of a target's vector, so the two must agree; a failed
 * load therefore empties the whole set. Saving writes names and vertices, without the weights or
 * their interpolators.
 */
#include "engine/animation/NiMorphData.h"

#include <string>

#include "engine/animation/NiKeyFamilyTables.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiStreamMath.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiMorphData, NiObject);

namespace {

constexpr uint32_t VERSION_NAMED_TARGETS = 0x0A010068;  // 10.1.0.104
constexpr uint32_t VERSION_LAST_LEGACY_WEIGHT = 0x14010002;  // 20.1.0.2
// Three 4-byte floats, matching the three values per vertex that are read and written below.
constexpr uint32_t VERTEX_BYTES = 12;

// A weight curve of an old file as a float interpolator, constant curves
// collapsed into a pose value; null for no keys.
NiFloatInterpolator* LoadOldWeightCurve(NiNIFStream& kStream) {
  uint32_t uiCount = 0, uiType = 0;
  kStream.ReadValue(uiCount);
  kStream.ReadValue(uiType);
  // Count and type are both read before this test, so an empty curve still uses up its two words
  // and the vertices that follow are read from the right place.
  if (uiCount == 0) return nullptr;
  NiAnimationKey* pkKeys = NiKeyFamilyTables::LoadArray(kStream, NiAnimationKey::FLOATKEY, uiType, uiCount);
  if (!pkKeys) return nullptr;
  const NiKeyFamilyTables::Kind* pkKind = NiKeyFamilyTables::GetKind(NiAnimationKey::FLOATKEY, uiType);
  // Not every key type has derived values, hence the test of the function pointer. They are filled
  // in while the keys are still a plain array, before the data object gets them.
  if (pkKind->pfnFillDerivedValues) pkKind->pfnFillDerivedValues(pkKeys, uiCount, pkKind->ucKeySize);
  auto* pkData = new NiFloatData;
  pkData->ReplaceKeys(pkKeys, uiCount, static_cast<NiAnimationKey::KeyType>(uiType));
  auto* pkInterpolator = new NiFloatInterpolator(pkData);
  pkInterpolator->CollapseKeys();
  return pkInterpolator;
}

}  // namespace

NiMorphData::NiMorphData() = default;

NiMorphData::~NiMorphData() = default;

void NiMorphData::ReplaceTargets(std::vector<MorphTarget> kTargets, uint32_t uiVerts) {
  // The relative flag is left alone, so the new targets must already be in the form it states.
  m_kTargets = std::move(kTargets);
  m_uiNumVertsPerTarget = uiVerts;
}

void NiMorphData::SetRelativeTargets(bool bRelative) {
  // Without this return a repeated call would subtract or add the base a second time.
  if (bRelative == m_bRelativeTargets) return;
  m_bRelativeTargets = bRelative;
  if (m_kTargets.empty()) return;
  const std::vector<NiPoint3>& kBase = m_kTargets[0].m_kVerts;
  // Target 0 stays absolute in both forms, which is what makes the change reversible: with a base
  // x of 2, a vertex x of 5 becomes 3, and 3 + 2 gives 5 again.
  for (size_t t = 1; t < m_kTargets.size(); ++t) {
    for (uint32_t v = 0; v < m_uiNumVertsPerTarget; ++v) {
      NiPoint3& kVert = m_kTargets[t].m_kVerts[v];
      kVert = bRelative ? kVert - kBase[v] : kVert + kBase[v];
    }
  }
}

void NiMorphData::LoadTarget(NiNIFStream& kStream, uint32_t uiIndex) {
  MorphTarget& kTarget = m_kTargets[uiIndex];
  uint32_t uiVersion = kStream.GetFileVersion();
  if (uiVersion >= VERSION_NAMED_TARGETS) {
    kStream.LoadFixedString(kTarget.m_kName);
    if (uiVersion <= VERSION_LAST_LEGACY_WEIGHT) kStream.ReadValue(kTarget.m_fLegacyWeight);
  } else {
    kTarget.m_spInterpolator = LoadOldWeightCurve(kStream);
    kTarget.m_kName = NiFixedString(("MT " + std::to_string(uiIndex)).c_str());
  }
  // The size is checked before the allocation, so a count that fails the check never reaches
  // assign.
  if (kStream.LoadFailed() || !kStream.CheckArraySize(m_uiNumVertsPerTarget, VERTEX_BYTES)) return;
  kTarget.m_kVerts.assign(m_uiNumVertsPerTarget, NiPoint3(0.0f, 0.0f, 0.0f));
  // An empty vector has no element 0 to take the address of. The read treats the points as one run
  // of floats: 10 vertices are 30 values.
  if (m_uiNumVertsPerTarget) kStream.ReadValues(&kTarget.m_kVerts[0].x, m_uiNumVertsPerTarget * 3);
}

void NiMorphData::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  uint32_t uiTargets = 0;
  kStream.ReadValue(uiTargets);
  kStream.ReadValue(m_uiNumVertsPerTarget);
  uint8_t ucRelative = 0;
  kStream.ReadValue(ucRelative);
  // A byte other than 1 means absolute targets.
  m_bRelativeTargets = ucRelative == 1;
  if (!kStream.CheckArraySize(uiTargets, 4)) {
    m_uiNumVertsPerTarget = 0;
    return;
  }
  m_kTargets.assign(uiTargets, MorphTarget());
  for (uint32_t i = 0; i < uiTargets && !kStream.LoadFailed(); ++i) LoadTarget(kStream, i);
  if (kStream.LoadFailed()) {
    // Targets read before the failure go too, since a later one may have fewer vertices than the
    // shared count promises.
    m_kTargets.clear();
    m_uiNumVertsPerTarget = 0;
  }
}

bool NiMorphData::RegisterForSave(NiNIFStream& kStream) {
  if (!NiObject::RegisterForSave(kStream)) return false;
  for (const MorphTarget& kTarget : m_kTargets) kStream.RegisterFixedString(kTarget.m_kName);
  return true;
}

void NiMorphData::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  kStream.WriteValue(GetNumTargets());
  kStream.WriteValue(m_uiNumVertsPerTarget);
  kStream.WriteBool(m_bRelativeTargets);
  for (const MorphTarget& kTarget : m_kTargets) {
    kStream.SaveFixedString(kTarget.m_kName);
    if (m_uiNumVertsPerTarget) kStream.WriteValues(&kTarget.m_kVerts[0].x, m_uiNumVertsPerTarget * 3);
  }
}

bool NiMorphData::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkMorph = static_cast<const NiMorphData*>(pkOther);
  if (pkMorph->m_kTargets.size() != m_kTargets.size() || pkMorph->m_uiNumVertsPerTarget != m_uiNumVertsPerTarget ||
      pkMorph->m_bRelativeTargets != m_bRelativeTargets) {
    return false;
  }
  for (size_t i = 0; i < m_kTargets.size(); ++i) {
    // Names and vertices decide equality; legacy weights and interpolators are not compared.
    if (m_kTargets[i].m_kVerts != pkMorph->m_kTargets[i].m_kVerts ||
        !(m_kTargets[i].m_kName == pkMorph->m_kTargets[i].m_kName)) {
      return false;
    }
  }
  return true;
}

void NiMorphData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_uiNumTargets", GetNumTargets()));
  kLines.Add(NiMakeDebugString("m_uiNumVertsPerTarget", m_uiNumVertsPerTarget));
  kLines.Add(NiMakeDebugHeaderString("MorphTargets"));
  for (const MorphTarget& kTarget : m_kTargets) {
    const char* pcName = kTarget.m_kName;
    kLines.Add(NiMakeDebugString("m_pcName", pcName ? pcName : ""));
  }
}
