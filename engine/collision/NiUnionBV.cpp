/*
 * Keeps a list of owned child volumes and applies loading, saving, copying, comparing and world
 * updates to them slot by slot. Create, Clone and Copy give a child the same slot number as its
 * source, and UpdateWorldData relies on that to pair world children with model children. Loading
 * makes children through CreateFromStream, which comes back here for a nested union, so a
 * per-thread depth count bounds the recursion.
 */
#include "engine/collision/NiUnionBV.h"

#include <cstring>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"
#include "engine/system/NiSprintf.h"

namespace {

// Unions nest by recursion; a file must not choose how deep the stack goes.
constexpr uint32_t MAX_NESTING = 64;
// Per thread, so loads running side by side do not add up each other's levels.
thread_local uint32_t t_uiNesting = 0;

}  // namespace

NiUnionBV::~NiUnionBV() { RemoveAllBoundingVolumes(); }

void NiUnionBV::AddBoundingVolume(NiBoundingVolume* pkBV) {
  if (!pkBV) return;
  // A pointer held in two slots would be deleted twice.
  for (uint32_t i = 0; i < m_kBoundingVolumes.GetSize(); ++i) {
    if (m_kBoundingVolumes.GetAt(i) == pkBV) return;
  }
  // The union owns what it is given; a volume past the last slot goes.
  if (m_kBoundingVolumes.Add(pkBV) < 0) delete pkBV;
}

void NiUnionBV::RemoveBoundingVolume(NiBoundingVolume* pkBV) {
  for (uint32_t i = 0; pkBV && i < m_kBoundingVolumes.GetSize(); ++i) {
    if (m_kBoundingVolumes.GetAt(i) != pkBV) continue;
    // The slot stays and goes empty, so later children keep their indices.
    m_kBoundingVolumes.RemoveAt(i);
    delete pkBV;
    return;
  }
}

void NiUnionBV::RemoveAllBoundingVolumes() {
  for (uint32_t i = 0; i < m_kBoundingVolumes.GetSize(); ++i) delete m_kBoundingVolumes.GetAt(i);
  m_kBoundingVolumes.RemoveAll();
}

void NiUnionBV::LoadFromStream(NiNIFStream& kStream) {
  uint32_t uiCount = 0;
  // Every child record holds at least its kind id.
  if (!kStream.ReadValue(uiCount) || !kStream.CheckArraySize(uiCount, sizeof(uint32_t))) return;
  // Checked before any child is read, since Add would refuse the extra ones and they would be
  // deleted unnoticed.
  if (uiCount > NiTPrimitiveArray<NiBoundingVolume*>::MAX_CAPACITY) {
    kStream.SetDamaged("Union bounding volume with more children than it holds.");
    return;
  }
  if (t_uiNesting >= MAX_NESTING) {
    kStream.SetDamaged("Union bounding volumes nested too deep.");
    return;
  }
  ++t_uiNesting;
  for (uint32_t i = 0; i < uiCount; ++i) {
    NiBoundingVolume* pkChild = CreateFromStream(kStream);
    // Leaves the loop rather than the method, so that the depth count below is still lowered.
    if (!pkChild) break;
    AddBoundingVolume(pkChild);
  }
  --t_uiNesting;
}

void NiUnionBV::SaveToStream(NiNIFStream& kStream) const {
  NiBoundingVolume::SaveToStream(kStream);
  // Empty slots are left out of the count as they are of the loop; otherwise a load would look for
  // records that were not written.
  kStream.WriteValue(static_cast<uint32_t>(m_kBoundingVolumes.GetEffectiveSize()));
  for (uint32_t i = 0; i < m_kBoundingVolumes.GetSize(); ++i) {
    if (m_kBoundingVolumes.GetAt(i)) m_kBoundingVolumes.GetAt(i)->SaveToStream(kStream);
  }
}

// kModel must be a union, as the cast is unchecked; a slot empty or absent on either side is
// skipped.
void NiUnionBV::UpdateWorldData(const NiBoundingVolume& kModel, const NiTransform& kTransform) {
  const NiUnionBV& kUnion = static_cast<const NiUnionBV&>(kModel);
  for (uint32_t i = 0; i < m_kBoundingVolumes.GetSize(); ++i) {
    NiBoundingVolume* pkModelChild = kUnion.GetBoundingVolume(i);
    if (m_kBoundingVolumes.GetAt(i) && pkModelChild) m_kBoundingVolumes.GetAt(i)->UpdateWorldData(*pkModelChild, kTransform);
  }
}

NiBoundingVolume* NiUnionBV::Create() const {
  NiUnionBV* pkUnion = new NiUnionBV;
  // The slots must exist before SetAt fills them by index; empty ones stay empty.
  pkUnion->m_kBoundingVolumes.SetAllocatedSize(m_kBoundingVolumes.GetSize());
  for (uint32_t i = 0; i < m_kBoundingVolumes.GetSize(); ++i) {
    if (m_kBoundingVolumes.GetAt(i)) pkUnion->m_kBoundingVolumes.SetAt(i, m_kBoundingVolumes.GetAt(i)->Create());
  }
  return pkUnion;
}

NiBoundingVolume* NiUnionBV::Clone() const {
  NiUnionBV* pkUnion = new NiUnionBV;
  pkUnion->m_kBoundingVolumes.SetAllocatedSize(m_kBoundingVolumes.GetSize());
  for (uint32_t i = 0; i < m_kBoundingVolumes.GetSize(); ++i) {
    if (m_kBoundingVolumes.GetAt(i)) pkUnion->m_kBoundingVolumes.SetAt(i, m_kBoundingVolumes.GetAt(i)->Clone());
  }
  pkUnion->m_uiHitChild = m_uiHitChild;
  return pkUnion;
}

void NiUnionBV::Copy(const NiBoundingVolume& kOther) {
  // Copying from itself would delete the children before they are read.
  if (kOther.GetType() != UNION_BV || &kOther == this) return;
  const NiUnionBV& kUnion = static_cast<const NiUnionBV&>(kOther);
  RemoveAllBoundingVolumes();
  m_kBoundingVolumes.SetAllocatedSize(kUnion.GetSize());
  for (uint32_t i = 0; i < kUnion.GetSize(); ++i) {
    NiBoundingVolume* pkSource = kUnion.GetBoundingVolume(i);
    if (!pkSource) continue;
    // Create gives a volume of the right kind, and its virtual Copy then fills it, recursing
    // through nested unions.
    NiBoundingVolume* pkChild = pkSource->Create();
    pkChild->Copy(*pkSource);
    m_kBoundingVolumes.SetAt(i, pkChild);
  }
}

bool NiUnionBV::operator==(const NiBoundingVolume& kOther) const {
  if (kOther.GetType() != UNION_BV) return false;
  const NiUnionBV& kUnion = static_cast<const NiUnionBV&>(kOther);
  if (kUnion.GetSize() != GetSize()) return false;
  for (uint32_t i = 0; i < GetSize(); ++i) {
    NiBoundingVolume* pkMine = GetBoundingVolume(i);
    NiBoundingVolume* pkTheirs = kUnion.GetBoundingVolume(i);
    // A slot filled on one side only makes the unions differ.
    if (!pkMine || !pkTheirs) {
      if (pkMine != pkTheirs) return false;
    } else if (*pkMine != *pkTheirs) {
      return false;
    }
  }
  return true;
}

void NiUnionBV::AddDebugStrings(const char* pcPrefix, NiDebugStringArray& kLines) const {
  // The added text takes 11 characters and a terminator, within the 16 allowed.
  kLines.Add(NiMakeDebugText(std::strlen(pcPrefix) + 16, "%s = UNION_BV", pcPrefix));
  for (uint32_t i = 0; i < GetSize(); ++i) {
    if (!GetBoundingVolume(i)) continue;
    char acChild[13];
    NiSprintf(acChild, sizeof(acChild), "   child %i", static_cast<int>(i));
    GetBoundingVolume(i)->AddDebugStrings(acChild, kLines);
  }
}
