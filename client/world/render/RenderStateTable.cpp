/*
 * Sorts geometry into numbered render states. GetStateNumber works out a coarse key from the
 * geometry's shape, searches only the states filed under that key, and adds a state when none
 * matches. A state's number is its index in both m_kStates and m_kBatchStates, so the two vectors
 * must grow and be emptied together. The buckets hold only numbers, while the snapshots and shared
 * pointers in each RenderState keep alive what the batches draw with.
 */
#include "client/world/render/RenderStateTable.h"

#include <algorithm>

#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiTexturingProperty.h"

namespace Lumvexa::Renderer::Kernel {

namespace {

// One counter for all tables. It starts at 0, so the -1 of a freshly made tag does not equal it.
int32_t g_iRenderStateGeneration = 0;

using StateMap = NiTexturingProperty::Map;

// The interned file name of a map's source texture; null for none.
const char* MapFileName(const StateMap* pkMap) {
  const auto* pkSource = NiDynamicCast<NiSourceTexture>(pkMap ? pkMap->GetTexture() : nullptr);
  return pkSource ? static_cast<const char*>(pkSource->GetFilename()) : nullptr;
}

uint32_t UsedMapCount(const NiTexturingProperty& kTexturing) {
  uint32_t uiCount = 0;
  const NiTexturingProperty::NiMapArray& kMaps = kTexturing.GetMaps();
  for (uint32_t i = 0; i < kMaps.GetSize(); ++i) uiCount += kMaps.GetAt(i) != nullptr;
  return uiCount;
}

// Both slots empty, or both filled alike.
bool MapsAgree(const StateMap* pkA, const StateMap* pkB, bool bNeedName, bool bCompareSwitch) {
  if (!pkA || !pkB) return !pkA && !pkB;
  if (pkA->GetClampMode() != pkB->GetClampMode()) return false;
  if (bCompareSwitch && pkA->GetEnabled() != pkB->GetEnabled()) return false;
  const char* pcA = MapFileName(pkA);
  const char* pcB = MapFileName(pkB);
  // With bNeedName a map without a file name never agrees, not even with another unnamed one.
  // Without it two unnamed maps do agree, since null equals null below.
  if (bNeedName && (!pcA || !pcA[0] || !pcB || !pcB[0])) return false;
  // Names are interned, so equal names share one address and no string compare is needed.
  return pcA == pcB;
}

bool TexturingAgrees(const NiTexturingProperty* pkA, const NiTexturingProperty* pkB,
                     const NiTexturingProperty* pkSourceOfB) {
  // The shortcut for geometry that shares the property object the state was made from. The state
  // holds a reference to that object, so its address cannot be reused by another property while
  // the state lives.
  if (pkA == pkSourceOfB) return true;
  // Maps outside the three slots compared below take part only through this count.
  if (!pkA || !pkB || UsedMapCount(*pkA) != UsedMapCount(*pkB)) return false;
  // The base map must have a file name on both sides, the glow map must also agree in its enabled
  // switch, and the detail map needs neither.
  return MapsAgree(pkA->GetMapAt(NiTexturingProperty::BASE_INDEX), pkB->GetMapAt(NiTexturingProperty::BASE_INDEX),
                   true, false) &&
         MapsAgree(pkA->GetMapAt(NiTexturingProperty::GLOW_INDEX), pkB->GetMapAt(NiTexturingProperty::GLOW_INDEX),
                   false, true) &&
         MapsAgree(pkA->GetMapAt(NiTexturingProperty::DETAIL_INDEX), pkB->GetMapAt(NiTexturingProperty::DETAIL_INDEX),
                   false, false);
}

}  // namespace

RenderStateTable::RenderStateTable() {
  // The states are held by pointer, so a RenderState stays at its address when the vector grows. A
  // reference from GetBatchStates does not survive such growth.
  m_kStates.reserve(1024);
  m_kBatchStates.reserve(1024);
  m_kBuckets.reserve(8);
}

int32_t RenderStateTable::GetGeneration() { return g_iRenderStateGeneration; }

void RenderStateTable::NextGeneration() { ++g_iRenderStateGeneration; }

uint32_t RenderStateTable::GeometryKeyOf(const NiGeometry& kGeometry) {
  // Bit 0 is skin, bit 1 colours, bit 2 normals, and bits 8 to 10 the texture-set count. Skinned
  // geometry with normals, no colours and two sets gives 0x001 | 0x004 | 0x200 = 0x205.
  uint32_t uiKey = kGeometry.GetSkinInstance() ? 0x001u : 0u;
  if (const NiGeometryData* pkData = kGeometry.GetModelData()) {
    if (pkData->GetColors()) uiKey |= 0x002u;
    if (pkData->GetNormals()) uiKey |= 0x004u;
    uiKey |= static_cast<uint32_t>(pkData->GetTextureSets() & 0x7u) << 8;
  }
  return uiKey;
}

uintptr_t RenderStateTable::TextureKeyOf(const NiGeometry& kGeometry) {
  NiPointer<NiPropertyState> spState = kGeometry.GetStoredPropertyState();
  const NiTexturingProperty* pkTexturing = spState ? spState->GetTexturing() : nullptr;
  return reinterpret_cast<uintptr_t>(
      MapFileName(pkTexturing ? pkTexturing->GetMapAt(NiTexturingProperty::BASE_INDEX) : nullptr));
}

bool RenderStateTable::Matches(const RenderState& kState, NiGeometry& kGeometry, bool bNeedEffects) {
  NiPointer<NiPropertyState> spState = kGeometry.GetStoredPropertyState();
  if (!spState || !kState.spPropertyState) return false;
  const NiEffectState* pkEffects = kGeometry.GetEffectState();
  const NiEffectState* pkStateEffects = kState.spEffectState;
  // Without bNeedEffects two missing effect states agree; with it both sides must have one and
  // they must be equal.
  if (pkEffects || pkStateEffects || bNeedEffects) {
    if (!pkEffects || !pkStateEffects || !pkEffects->IsEqual(pkStateEffects)) return false;
  }
  const NiAlphaProperty* pkAlpha = spState->GetAlpha();
  const NiAlphaProperty* pkStateAlpha = kState.spPropertyState->GetAlpha();
  if (pkAlpha || pkStateAlpha) {
    if (!pkAlpha || !pkStateAlpha || !pkAlpha->IsEqual(pkStateAlpha)) return false;
  }
  const NiStencilProperty* pkStencil = spState->GetStencil();
  const NiStencilProperty* pkStateStencil = kState.spPropertyState->GetStencil();
  // Unlike alpha, a stencil property missing on both sides is no match: each side must have one.
  if (!pkStencil || !pkStateStencil || pkStencil->GetDrawMode() != pkStateStencil->GetDrawMode()) return false;
  return TexturingAgrees(spState->GetTexturing(), kState.spPropertyState->GetTexturing(), kState.spSourceTexturing);
}

int32_t RenderStateTable::FindState(NiGeometry& kGeometry, uint32_t uiGeometryKey) const {
  NiPointer<NiPropertyState> spState = kGeometry.GetStoredPropertyState();
  // Geometry without a texturing property matches no state, yet GetStateNumber still makes one for
  // it if it has a property state.
  if (!spState || !spState->GetTexturing()) return NO_STATE;
  auto kBucket = std::find_if(m_kBuckets.begin(), m_kBuckets.end(),
                              [&](const Bucket& kEntry) { return kEntry.uiGeometryKey == uiGeometryKey; });
  if (kBucket == m_kBuckets.end()) return NO_STATE;
  // Numbers are filed in rising order, so the oldest matching state wins.
  for (int32_t iNumber : kBucket->kNumbers)
    if (Matches(GetState(iNumber), kGeometry, true)) return iNumber;
  return NO_STATE;
}

int32_t RenderStateTable::GetStateNumber(NiGeometry& kGeometry, uintptr_t& uiTextureKey) {
  uiTextureKey = TextureKeyOf(kGeometry);
  const uint32_t uiGeometryKey = GeometryKeyOf(kGeometry);
  const int32_t iFound = FindState(kGeometry, uiGeometryKey);
  if (iFound != NO_STATE) return iFound;
  // Geometry whose properties were never gathered has no state to copy.
  if (!kGeometry.GetStoredPropertyState()) return NO_STATE;
  const auto iNumber = static_cast<int32_t>(GetStateCount());
  auto spState = std::make_unique<RenderState>();
  spState->uiGeometryKey = uiGeometryKey;
  spState->spPropertyState = m_kSnapshots.Take(*kGeometry.GetStoredPropertyState());
  spState->spEffectState = kGeometry.GetEffectState();
  // The geometry's own property, not the clone in the snapshot: TexturingAgrees compares its
  // address.
  spState->spSourceTexturing = kGeometry.GetStoredPropertyState()->GetTexturing();
  auto kBucket = std::find_if(m_kBuckets.begin(), m_kBuckets.end(),
                              [&](const Bucket& kEntry) { return kEntry.uiGeometryKey == uiGeometryKey; });
  if (kBucket == m_kBuckets.end()) {
    m_kBuckets.push_back({uiGeometryKey, {}});
    m_kBuckets.back().kNumbers.reserve(512);
    // The push may have moved the vector's storage, so the iterator is taken afresh.
    kBucket = m_kBuckets.end() - 1;
  }
  kBucket->kNumbers.push_back(iNumber);
  // The raw pointers are read before the move below empties spState. They stay valid because the
  // state in m_kStates holds the references.
  m_kBatchStates.push_back({spState->spPropertyState, spState->spEffectState});
  m_kStates.push_back(std::move(spState));
  return iNumber;
}

// Every number given out becomes invalid, but the generation counter is left alone; NextGeneration
// is a separate call.
void RenderStateTable::Clear() {
  m_kStates.clear();
  m_kSnapshots.Clear();
  m_kBatchStates.clear();
  m_kBuckets.clear();
}

}  // namespace Lumvexa::Renderer::Kernel
