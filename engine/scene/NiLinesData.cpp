/*
 * Keeps one flag byte per vertex beside the common geometry data and owns that array from
 * construction or SetFlags until the destructor. The array stores no length of its own: loading,
 * saving and comparing all take it from GetVertexCount, so the flags must always match the vertex
 * count.
 */
#include "engine/scene/NiLinesData.h"

#include <algorithm>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiLinesData, NiGeometryData);

NiLinesData::NiLinesData(uint16_t usVertices, NiPoint3* pkVertex, NiColorA* pkColor, NiPoint2* pkTexture,
                         uint16_t usTextureSets, uint16_t usNBTMethod, uint8_t* pucFlags)
    : NiGeometryData(usVertices, pkVertex, nullptr, pkColor, pkTexture, usTextureSets, usNBTMethod),
      m_pucFlags(pucFlags) {
  if (m_pucFlags) return;
  m_pucFlags = new uint8_t[usVertices];
  // Four vertices get the flags 1, 0, 1, 0: vertex 0 joins 1, vertex 1 ends the segment, and
  // vertex 2 joins 3.
  for (uint16_t i = 0; i < usVertices; ++i) m_pucFlags[i] = (i % 2 == 0) ? 1 : 0;
}

NiLinesData::~NiLinesData() { delete[] m_pucFlags; }

void NiLinesData::SetFlags(uint8_t* pucFlags) {
  // Without this check, handing in the current array would delete it and then keep the dangling
  // pointer.
  if (pucFlags == m_pucFlags) return;
  delete[] m_pucFlags;
  m_pucFlags = pucFlags;
}

void NiLinesData::LoadFromStream(NiNIFStream& kStream) {
  NiGeometryData::LoadFromStream(kStream);
  // The count comes from the base data, so that has to be read first; the flags follow it without
  // a count of their own.
  uint16_t usVertices = GetVertexCount();
  if (!kStream.CheckArraySize(usVertices, 1)) return;
  SetFlags(new uint8_t[usVertices]);
  kStream.ReadValues(m_pucFlags, usVertices);
}

void NiLinesData::SaveToStream(NiNIFStream& kStream) {
  NiGeometryData::SaveToStream(kStream);
  // A line set without flags draws nothing: its flags are all zero.
  for (uint16_t i = 0; i < GetVertexCount(); ++i) kStream.WriteValue<uint8_t>(m_pucFlags ? m_pucFlags[i] : 0);
}

bool NiLinesData::IsEqual(const NiObject* pkOther) const {
  if (!NiGeometryData::IsEqual(pkOther)) return false;
  const uint8_t* pucTheirs = static_cast<const NiLinesData*>(pkOther)->m_pucFlags;
  // With a flag array missing on either side, the two are equal only if both are missing; a
  // missing array and an all-zero one count as different.
  if (!m_pucFlags || !pucTheirs) return m_pucFlags == pucTheirs;
  return std::equal(m_pucFlags, m_pucFlags + GetVertexCount(), pucTheirs);
}

void NiLinesData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiGeometryData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  // The cast passes the array as a plain address, so the listing shows where the flags are and not
  // their values.
  kLines.Add(NiMakeDebugString("m_pkFlags", static_cast<const void*>(m_pucFlags)));
}
