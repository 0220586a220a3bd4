/*
 * Stores triangle strips as two arrays: the length of each strip, and the indices of the strips
 * laid end to end. The total index count is not stored but derived from the triangle and strip
 * counts, so these must agree with the lengths. Lookup and normal calculation walk the strips from
 * the front, because a strip's start is known only from the lengths before it. Loading checks the
 * lengths against the derived total before it reads the indices.
 */
#include "engine/scene/NiTriStripsData.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiFileVersions.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiSameParts.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiTriStripsData, NiTriBasedGeomData);

NiTriStripsData::NiTriStripsData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor,
                                 NiPoint2* pkTexture, uint16_t usTextureSets, uint16_t usNBTMethod,
                                 uint16_t usTriangles, uint16_t usStrips, uint16_t* pusStripLengths,
                                 uint16_t* pusStripLists)
    : NiTriBasedGeomData(usVertices, pkVertex, pkNormal, pkColor, pkTexture, usTextureSets, usNBTMethod, usTriangles),
      m_usStrips(usStrips),
      m_pusStripLengths(pusStripLengths),
      m_pusStripLists(pusStripLists) {}

// Replacing the strips with nothing releases both arrays through the same group-aware path as any
// other change.
NiTriStripsData::~NiTriStripsData() { ReplaceStrips(0, nullptr, nullptr); }

void NiTriStripsData::ReplaceStrips(uint16_t usStrips, uint16_t* pusStripLengths, uint16_t* pusStripLists) {
  // Passing an array already held keeps it, so a caller can change one array and hand back the
  // other.
  if (m_pusStripLengths != pusStripLengths) ReleaseShortArray(m_pusStripLengths, GROUP_LENGTHS);
  if (m_pusStripLists != pusStripLists) ReleaseShortArray(m_pusStripLists, GROUP_LISTS);
  m_usStrips = usStrips;
  m_pusStripLengths = pusStripLengths;
  m_pusStripLists = pusStripLists;
}

void NiTriStripsData::ReleaseUnkeptArrays() {
  NiTriBasedGeomData::ReleaseUnkeptArrays();
  if (!(GetKeepFlags() & KEEP_INDICES)) ReleaseShortArray(m_pusStripLists, GROUP_LISTS);
}

// Walks the strips, taking off each one's triangles until the number falls inside one. With
// lengths 5 and 4 (3 and 2 triangles), triangle 4 becomes triangle 1 of the second strip, whose
// indices start at 5. It is odd, so it gives entries 7, 6 and 8 of the list.
bool NiTriStripsData::GetTriangleIndices(uint16_t usTriangle, uint16_t& usI0, uint16_t& usI1, uint16_t& usI2) const {
  if (!m_pusStripLengths || !m_pusStripLists || usTriangle >= GetTriangleCount()) return false;
  uint32_t uiIndices = GetStripLengthSum();
  uint32_t uiStart = 0;
  uint32_t uiTriangle = usTriangle;
  for (uint16_t usStrip = 0; usStrip < m_usStrips; ++usStrip) {
    uint32_t uiLength = m_pusStripLengths[usStrip];
    // A strip of fewer than three indices holds no triangle.
    uint32_t uiTriangles = uiLength >= 3 ? uiLength - 2 : 0;
    if (uiTriangle < uiTriangles) {
      // The lengths may come from a caller unchecked, so the last index needed is tested against
      // the derived total before reading.
      if (uiStart + uiTriangle + 2 >= uiIndices) return false;
      const uint16_t* pusStrip = m_pusStripLists + uiStart + uiTriangle;
      bool bOdd = (uiTriangle & 1) != 0;
      usI0 = bOdd ? pusStrip[1] : pusStrip[0];
      usI1 = bOdd ? pusStrip[0] : pusStrip[1];
      usI2 = pusStrip[2];
      uint16_t usVertices = GetVertexCount();
      // On failure here the outputs already hold the rejected indices; callers must go by the
      // result.
      return usI0 < usVertices && usI1 < usVertices && usI2 < usVertices;
    }
    uiTriangle -= uiTriangles;
    uiStart += uiLength;
  }
  return false;
}

void NiTriStripsData::GetStripData(uint16_t& usTriangles, uint16_t& usStrips, const uint16_t*& pusStripLengths,
                                   const uint16_t*& pusIndices, uint32_t& uiIndices) const {
  usTriangles = GetTriangleCount();
  usStrips = m_usStrips;
  pusStripLengths = m_pusStripLengths;
  pusIndices = m_pusStripLists;
  uiIndices = GetStripLengthSum();
}

void NiTriStripsData::CalculateNormals() {
  if (!GetVertices()) return;
  CreateNormals(true);
  if (m_pusStripLengths && m_pusStripLists) {
    uint16_t usVertices = GetVertexCount();
    uint32_t uiIndices = GetStripLengthSum();
    const uint16_t* pusStrip = m_pusStripLists;
    for (uint16_t usStrip = 0; usStrip < m_usStrips; ++usStrip) {
      uint32_t uiLength = m_pusStripLengths[usStrip];
      uint32_t uiStart = static_cast<uint32_t>(pusStrip - m_pusStripLists);
      // The walk ends here instead of skipping the strip, since later starts depend on this
      // length. uiStart never passes uiIndices, so the subtraction cannot wrap.
      if (uiLength > uiIndices - uiStart) break;
      for (uint32_t j = 2; j < uiLength; ++j) {
        uint16_t usI0 = pusStrip[j - 2];
        // Odd triangles swap their last two indices, where GetTriangleIndices swaps the first two.
        // Both give the same winding: (0, 2, 1) is (1, 0, 2) rotated.
        uint16_t usI1 = (j & 1) ? pusStrip[j] : pusStrip[j - 1];
        uint16_t usI2 = (j & 1) ? pusStrip[j - 1] : pusStrip[j];
        if (usI0 == usI1 || usI1 == usI2 || usI0 == usI2) continue;
        if (usI0 >= usVertices || usI1 >= usVertices || usI2 >= usVertices) continue;
        AddFaceNormal(usI0, usI1, usI2);
      }
      pusStrip += uiLength;
    }
  }
  // Must follow all the strips, as the normals are only sums until then.
  UnitizeNormals(GetVertexCount());
}

uint32_t NiTriStripsData::GetBlockAllocationSize() const {
  // Two bytes for each strip length and each index.
  return NiTriBasedGeomData::GetBlockAllocationSize() + 2u * (m_usStrips + GetStripLengthSum());
}

bool NiTriStripsData::CheckLengths(NiNIFStream& kStream) const {
  // The 0u start makes the sum 32 bits wide, so many 16-bit lengths cannot overflow it. Lengths 5
  // and 4 add up to 9, which fits 5 triangles in 2 strips (5 + 2 * 2).
  uint32_t uiSum = std::accumulate(m_pusStripLengths, m_pusStripLengths + m_usStrips, 0u);
  if (uiSum == GetStripLengthSum()) return true;
  kStream.SetDamaged("Strip lengths do not match the strip indices.");
  return false;
}

void NiTriStripsData::LoadFromStream(NiNIFStream& kStream) {
  // Strips loaded into again go back to their group before the base step
  // can change it.
  ReplaceStrips(0, nullptr, nullptr);
  NiTriBasedGeomData::LoadFromStream(kStream);
  kStream.ReadValue(m_usStrips);
  if (m_usStrips == 0) return;
  if (!LoadShortArray(kStream, m_pusStripLengths, m_usStrips, GROUP_LENGTHS)) return;
  if (!CheckLengths(kStream)) return;
  // Files older than the flag always carry the list, hence the default.
  bool bHasList = true;
  if (kStream.GetFileVersion() >= VERSION_LIST_FLAG) kStream.ReadBool(bHasList);
  // Lengths without indices are a valid state, which SaveToStream writes when the list is null.
  if (!bHasList) return;
  if (!LoadShortArray(kStream, m_pusStripLists, GetStripLengthSum(), GROUP_LISTS)) return;
  CheckIndices(kStream, m_pusStripLists, GetStripLengthSum());
}

void NiTriStripsData::SaveToStream(NiNIFStream& kStream) {
  NiTriBasedGeomData::SaveToStream(kStream);
  kStream.WriteValue(m_usStrips);
  if (m_usStrips == 0) return;
  kStream.WriteValues(m_pusStripLengths, m_usStrips);
  kStream.WriteBool(m_pusStripLists != nullptr);
  if (m_pusStripLists) kStream.WriteValues(m_pusStripLists, GetStripLengthSum());
}

bool NiTriStripsData::IsEqual(const NiObject* pkOther) const {
  if (!NiTriBasedGeomData::IsEqual(pkOther)) return false;
  const auto* pkData = static_cast<const NiTriStripsData*>(pkOther);
  // The strip counts are compared first, because one count then bounds both objects' arrays.
  return m_usStrips == pkData->m_usStrips && NiSameArrays(m_pusStripLengths, pkData->m_pusStripLengths, m_usStrips) &&
         NiSameArrays(m_pusStripLists, pkData->m_pusStripLists, GetStripLengthSum());
}

void NiTriStripsData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTriBasedGeomData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_usStrips", m_usStrips));
  kLines.Add(NiMakeDebugString("m_pusStripLengths", static_cast<const void*>(m_pusStripLengths)));
  kLines.Add(NiMakeDebugString("m_pusStripLists", static_cast<const void*>(m_pusStripLists)));
}
