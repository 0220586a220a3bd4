/*
 * Create allocates everything, AddLine appends vertex pairs at m_usUsed, and Reset rewinds that
 * index. m_pkData is a raw pointer to data that m_spLines keeps alive, so the two are set and
 * cleared together. A new batch is disabled and takes no line until SetEnabled.
 */
#include "client/world/render/LineBatch.h"

#include <algorithm>

#include "engine/scene/NiLines.h"
#include "engine/scene/NiLinesData.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint3.h"

LineBatch::LineBatch() { Create(); }

LineBatch::~LineBatch() { Release(); }

void LineBatch::Create() {
  m_usCapacity = CAPACITY;
  auto* pkVertices = new NiPoint3[CAPACITY];
  auto* pkColors = new NiColorA[CAPACITY];
  auto* pucConnections = new uint8_t[CAPACITY];
  std::fill(pkVertices, pkVertices + CAPACITY, NiPoint3(0.0f, 0.0f, 0.0f));
  std::fill(pkColors, pkColors + CAPACITY, NiColorA(0.0f, 0.0f, 0.0f, 0.0f));
  std::fill(pucConnections, pucConnections + CAPACITY, uint8_t{0});
  m_spLines = new NiLines(CAPACITY, pkVertices, pkColors, nullptr, 0, 0, pucConnections);
  m_pkData = static_cast<NiLinesData*>(m_spLines->GetModelData());
  m_usUsed = 0;
  auto* pkVertexColors = new NiVertexColorProperty;
  pkVertexColors->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
  pkVertexColors->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  m_spLines->AttachProperty(pkVertexColors);
  m_spLines->Update(0.0f, true);
  m_spLines->UpdateProperties();
  m_spLines->UpdateEffects();
}

// A segment needs two free vertices. At 65532 used the test against 65533 still passes and the
// count becomes 65534; the next call returns, so the batch holds 32767 segments and the last
// vertex stays unused.
void LineBatch::AddLine(const NiPoint3& kStart, const NiPoint3& kEnd, const NiColorA& kColor) {
  // After Release the arrays are gone with the geometry.
  if (!m_bEnabled || !m_spLines || m_usUsed > m_usCapacity - 2) return;
  NiPoint3* pkVertices = m_pkData->GetVertices();
  NiColorA* pkColors = m_pkData->GetColors();
  uint8_t* pucConnections = m_pkData->GetFlags();
  pkVertices[m_usUsed] = kStart;
  pkVertices[m_usUsed + 1] = kEnd;
  pkColors[m_usUsed] = kColor;
  pkColors[m_usUsed + 1] = kColor;
  // 1 joins this vertex to the following one and 0 ends the segment there, which keeps
  // neighbouring segments from being linked.
  pucConnections[m_usUsed] = 1;
  pucConnections[m_usUsed + 1] = 0;
  m_usUsed = static_cast<uint16_t>(m_usUsed + 2);
  m_pkData->MarkAsChanged(NiGeometryData::VERTEX_MASK | NiGeometryData::COLOR_MASK);
}

void LineBatch::Reset() {
  m_usUsed = 0;
  if (m_spLines) std::fill(m_pkData->GetFlags(), m_pkData->GetFlags() + CAPACITY, uint8_t{0});
}

void LineBatch::Release() {
  m_spLines = nullptr;
  m_pkData = nullptr;
}
