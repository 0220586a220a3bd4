/*
 * Holds private copies of one polygon's positions, texture coordinates and colours together with a
 * property state, and carries them through cloning, streaming and comparison. One vertex count
 * sizes all three arrays, and it is 0 whenever there are no positions. Loading takes two steps:
 * LoadFromStream reads the arrays and link IDs, then LinkFromStream turns the IDs into properties.
 * Saving likewise registers the properties before SaveToStream writes links to them.
 */
#include "engine/scene/NiScreenPolygon.h"

#include <algorithm>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/scene/NiStreamFloats.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiScreenPolygon, NiObject);

namespace {

constexpr uint32_t VERSION_BYTE_PRESENCE = 0x04010000;  // 4.1.0.0

// Whether an optional array follows: a byte from 4.1.0.0 on, four bytes
// before.
bool ReadArrayPresence(NiNIFStream& kStream) {
  uint32_t uiPresent = 0;
  if (kStream.GetFileVersion() >= VERSION_BYTE_PRESENCE) {
    uint8_t ucPresent = 0;
    kStream.ReadValue(ucPresent);
    uiPresent = ucPresent;
  } else {
    kStream.ReadValue(uiPresent);
  }
  return uiPresent != 0;
}

template <class T>
T* CopyOf(const T* pArray, uint16_t usCount) {
  // An empty array becomes null rather than a zero-length allocation, because SaveToStream takes
  // any non-null pointer to mean that the array is present.
  if (!pArray || usCount == 0) return nullptr;
  T* pCopy = new T[usCount];
  std::copy(pArray, pArray + usCount, pCopy);
  return pCopy;
}

}  // namespace

// Both constructors make a property state, since the other methods use it without a null test.
NiScreenPolygon::NiScreenPolygon() : m_spPropertyState(new NiPropertyState) {}

NiScreenPolygon::NiScreenPolygon(uint16_t usVertices, const NiPoint3* pkVertex, const NiPoint2* pkTexture,
                                 const NiColorA* pkColor)
    : m_spPropertyState(new NiPropertyState) {
  CopyArrays(usVertices, pkVertex, pkTexture, pkColor);
}

NiScreenPolygon::~NiScreenPolygon() { FreeArrays(); }

void NiScreenPolygon::FreeArrays() {
  delete[] m_pkVertex;
  delete[] m_pkTexture;
  delete[] m_pkColor;
  m_pkVertex = nullptr;
  m_pkTexture = nullptr;
  m_pkColor = nullptr;
  m_usVertices = 0;
}

// The sources must not be this polygon's own arrays, as those are deleted before anything is
// copied.
void NiScreenPolygon::CopyArrays(uint16_t usVertices, const NiPoint3* pkVertex, const NiPoint2* pkTexture,
                                 const NiColorA* pkColor) {
  FreeArrays();
  // Without positions the other arrays are dropped too: 4 vertices with a null pkVertex give a
  // count of 0 and three null arrays.
  m_usVertices = pkVertex ? usVertices : 0;
  m_pkVertex = CopyOf(pkVertex, m_usVertices);
  m_pkTexture = CopyOf(pkTexture, m_usVertices);
  m_pkColor = CopyOf(pkColor, m_usVertices);
}

// The copy keeps the vertices, so that a cloned screen-space camera still
// draws its polygons.
NiObject* NiScreenPolygon::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiScreenPolygon;
  RegisterClone(pkClone, kContext);
  pkClone->CopyArrays(m_usVertices, m_pkVertex, m_pkTexture, m_pkColor);
  // Replaces the state made by the clone's constructor, so the two polygons do not share one state
  // object.
  pkClone->m_spPropertyState = new NiPropertyState(*m_spPropertyState);
  return pkClone;
}

void NiScreenPolygon::LoadFromStream(NiNIFStream& kStream) {
  NiObject::LoadFromStream(kStream);
  // Clears what an earlier load or constructor left, as the pointers are overwritten below.
  FreeArrays();
  uint16_t usVertices = 0;
  kStream.ReadValue(usVertices);
  m_pkVertex = NiLoadFloatArray<NiPoint3>(kStream, usVertices);
  // The count follows the array, so if no positions were loaded the two optional arrays are read
  // with a count of 0.
  m_usVertices = m_pkVertex ? usVertices : 0;
  // The presence flag must be read even when there are no vertices, or everything after it would
  // be read from the wrong place.
  if (ReadArrayPresence(kStream)) m_pkTexture = NiLoadFloatArray<NiPoint2>(kStream, m_usVertices);
  if (ReadArrayPresence(kStream)) m_pkColor = NiLoadFloatArray<NiColorA>(kStream, m_usVertices);
  // Only the IDs are taken here; the properties they name are looked up in LinkFromStream.
  kStream.ReadMultipleLinkIDs();
}

void NiScreenPolygon::LinkFromStream(NiNIFStream& kStream) {
  NiObject::LinkFromStream(kStream);
  uint32_t uiLinks = kStream.GetNumberOfLinkIDs();
  // The resolving call takes no index and so depends on order: the base class has to link first,
  // and each ID has to be resolved once.
  for (uint32_t i = 0; i < uiLinks; ++i) m_spPropertyState->SetProperty(kStream.ResolveLinkIDAs<NiProperty>());
}

bool NiScreenPolygon::RegisterForSave(NiNIFStream& kStream) {
  // When the base refuses this object, its properties are not registered either.
  if (!NiObject::RegisterForSave(kStream)) return false;
  for (uint32_t uiType = 0; uiType < NiProperty::MAX_TYPES; ++uiType) {
    // The result is ignored, so a property that refuses registration does not make the polygon
    // fail.
    if (NiProperty* pkProperty = m_spPropertyState->GetProperty(uiType)) pkProperty->RegisterForSave(kStream);
  }
  return true;
}

void NiScreenPolygon::SaveToStream(NiNIFStream& kStream) {
  NiObject::SaveToStream(kStream);
  // Positions have no presence flag; a count of 0 says that there are none. The order here must
  // match LoadFromStream.
  kStream.WriteValue(m_usVertices);
  NiSaveFloatArray(kStream, m_pkVertex, m_usVertices);
  kStream.WriteBool(m_pkTexture != nullptr);
  NiSaveFloatArray(kStream, m_pkTexture, m_usVertices);
  kStream.WriteBool(m_pkColor != nullptr);
  NiSaveFloatArray(kStream, m_pkColor, m_usVertices);
  // Every slot is written, empty ones as null links, so the number of links equals this count. The
  // loader goes by the count in the file and not by MAX_TYPES.
  kStream.WriteValue(static_cast<uint32_t>(NiProperty::MAX_TYPES));
  for (uint32_t uiType = 0; uiType < NiProperty::MAX_TYPES; ++uiType) {
    kStream.SaveLinkID(m_spPropertyState->GetProperty(uiType));
  }
}

// Properties compare by value, so that a polygon equals its copy read back
// from a file.
bool NiScreenPolygon::IsEqual(const NiObject* pkOther) const {
  if (!NiObject::IsEqual(pkOther)) return false;
  const auto* pkPolygon = static_cast<const NiScreenPolygon*>(pkOther);
  // The vertex counts are compared first because each array comparison uses one count for both
  // sides.
  if (m_usVertices != pkPolygon->m_usVertices || !NiSameArrays(m_pkVertex, pkPolygon->m_pkVertex, m_usVertices) ||
      !NiSameArrays(m_pkTexture, pkPolygon->m_pkTexture, m_usVertices) ||
      !NiSameArrays(m_pkColor, pkPolygon->m_pkColor, m_usVertices)) {
    return false;
  }
  for (uint32_t uiType = 0; uiType < NiProperty::MAX_TYPES; ++uiType) {
    // Slots are matched type by type, so a property held by only one of the polygons is compared
    // with null.
    if (!NiSameObjects(m_spPropertyState->GetProperty(uiType), pkPolygon->m_spPropertyState->GetProperty(uiType))) {
      return false;
    }
  }
  return true;
}

void NiScreenPolygon::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_usVertices", m_usVertices));
  // Arrays are shown by address, so equal polygons can still give different lines.
  kLines.Add(NiMakeDebugString("m_pkVertex", static_cast<const void*>(m_pkVertex)));
  kLines.Add(NiMakeDebugString("m_pkTexture", static_cast<const void*>(m_pkTexture)));
  kLines.Add(NiMakeDebugString("m_pkColor", static_cast<const void*>(m_pkColor)));
  for (uint32_t uiType = 0; uiType < NiProperty::MAX_TYPES; ++uiType) {
    if (const NiProperty* pkProperty = m_spPropertyState->GetProperty(uiType)) {
      // Filled slots alone get a line, labelled with the property's own type name.
      kLines.Add(NiMakeDebugString(pkProperty->GetTypeRecord()->GetName(), static_cast<const void*>(pkProperty)));
    }
  }
}
