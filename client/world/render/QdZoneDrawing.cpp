/*
 * Draws a grid of wireframe boxes with a single lines object that is moved from cell to cell.
 * Create allocates the lines, SetZone writes the box's shape into them and stores the grid, and
 * Draw reads both. Create has to come before SetZone, which without lines stores the numbers but
 * builds no box.
 */
#include "client/world/render/QdZoneDrawing.h"

#include <algorithm>
#include <cstdint>

#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiLinesData.h"
#include "engine/scene/NiMaterialProperty.h"

namespace {

// The point table in SetZone and both arrays made in Create rely on this one count.
constexpr uint16_t kZoneBoxVertices = 16;

// Origin and size come from server data: their sum is taken in 64 bits,
// so that no product of them overflows.
float CellCorner(int32_t iOrigin, int32_t iSize, int32_t iCell) {
  // Widening before the multiplication matters: the product of two 32-bit values fits in 64 bits
  // with room for the origin. Origin -100, size 50 and cell 3 give 50.
  return static_cast<float>(static_cast<int64_t>(iOrigin) + static_cast<int64_t>(iSize) * iCell);
}

}  // namespace

QdZoneDrawing& QdZoneDrawing::Instance() {
  static QdZoneDrawing s_kInstance;
  return s_kInstance;
}

void QdZoneDrawing::Create() {
  // The vertices get their positions in SetZone; the connection flags start at zero, so no segment
  // is joined until then.
  auto* pkVertices = new NiPoint3[kZoneBoxVertices];
  auto* pucConnections = new uint8_t[kZoneBoxVertices]();
  m_spLines = new NiLines(kZoneBoxVertices, pkVertices, nullptr, nullptr, 0, 0, pucConnections);
  auto* pkMaterial = new NiMaterialProperty;
  const NiColor kWhite(1.0f, 1.0f, 1.0f);
  pkMaterial->SetAmbientColor(kWhite);
  pkMaterial->SetDiffuseColor(kWhite);
  pkMaterial->SetSpecularColor(kWhite);
  pkMaterial->SetEmittance(kWhite);
  pkMaterial->SetShineness(0.0f);
  m_spLines->AttachProperty(pkMaterial);
  m_spLines->Update(0.0f);
  m_spLines->UpdateEffects();
  m_spLines->UpdateProperties();
}

void QdZoneDrawing::SetZone(const POINT3INT& kOrigin, const POINT3INT& kSecond, const POINT3INT& kCellSize,
                            const POINT3INT& kCellCount) {
  m_kOrigin = kOrigin;
  m_kSecond = kSecond;
  m_kCellSize = kCellSize;
  m_kCellCount = kCellCount;
  if (!m_spLines) return;
  const float sx = static_cast<float>(kCellSize.x);
  const float sy = static_cast<float>(kCellSize.y);
  const float sz = static_cast<float>(kCellSize.z);
  const NiPoint3 a(0, 0, 0), b(sx, 0, 0), c(sx, sy, 0), d(0, sy, 0);
  const NiPoint3 a2(0, 0, sz), b2(sx, 0, sz), c2(sx, sy, sz), d2(0, sy, sz);
  // Two polylines that together cover the twelve edges.
  const NiPoint3 akBox[kZoneBoxVertices] = {a, b, c, d, a, a2, b2, b, d2, a2, b2, c2, d2, d, c, c2};
  NiGeometryData* pkData = m_spLines->GetModelData();
  std::copy(akBox, akBox + kZoneBoxVertices, pkData->GetVertices());
  uint8_t* pucFlags = static_cast<NiLinesData*>(pkData)->GetFlags();
  // A flag of 1 joins a vertex to the next one. The 0 at index 7 ends the first polyline at b,
  // without which a stray line would run from b to d2; index 15 has no successor. The 14 segments
  // cover the 12 edges, with a2-b2 and c-d drawn twice.
  for (uint16_t i = 0; i < kZoneBoxVertices; ++i) pucFlags[i] = (i == 7 || i == 15) ? 0 : 1;
  pkData->MarkAsChanged(NiGeometryData::VERTEX_MASK);
}

void QdZoneDrawing::Draw(QdRenderer* pkRenderer, float fTime) {
  if (!m_bDrawEnabled || !m_spLines || !pkRenderer) return;
  // The count comes from server data: N³ draws, so N is bounded.
  const int32_t n = std::min(m_kCellCount.x, MAX_CELLS_PER_AXIS);
  // A count of zero or less runs no loop, and a count of 100 is cut to 32 on each axis.
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      for (int32_t k = 0; k < n; ++k) {
        m_spLines->SetTranslate(NiPoint3(CellCorner(m_kOrigin.x, m_kCellSize.x, i),
                                         CellCorner(m_kOrigin.y, m_kCellSize.y, j),
                                         CellCorner(m_kOrigin.z, m_kCellSize.z, k)));
        // The new translation reaches the world transform only through Update, so it must come
        // before either way of drawing.
        m_spLines->Update(fTime);
        if (m_bWholeDraw) DrawSubtreeImmediate(pkRenderer->GetRenderer(), m_spLines);
        else pkRenderer->CullAndDraw(m_spLines);
      }
    }
  }
}
