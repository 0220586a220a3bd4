/*
 * Turns lists of flat quads into textured shapes, hangs them under camera-facing nodes and draws
 * them at a point in the world. The usual path is to fill the quads, with CellUV or the layout
 * helpers, then BuildOverlayShape, BuildOverlayBillboard and, for each drawing,
 * DrawOverlayBillboard. Shapes share the property set passed in, so a change to it shows in every
 * shape built with it. Quad coordinates have y upwards, with x and y at the top left corner.
 */
#include "client/ui/QdOverlayQuad.h"

#include "client/ui/QdOverlayProperties.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiVisibleArray.h"

NiTriShape* BuildOverlayShape(const std::vector<QdOverlayQuad>& kQuads, NiTexture* pkTexture,
                              const QdOverlayProperties& kProperties, bool bStringScene) {
  const size_t uiQuads = kQuads.size();
  // Vertex indices are 16 bits wide: 0x3FFF quads need 65532 vertices, which fits, while one more
  // quad would need 65536 and the count would wrap to 0.
  if (uiQuads == 0 || uiQuads > 0x3FFF) return nullptr;
  // The four arrays are handed to the shape below and must not be freed here.
  auto* pkPositions = new NiPoint3[4 * uiQuads];
  auto* pkColours = new NiColorA[4 * uiQuads];
  auto* pkUV = new NiPoint2[4 * uiQuads];
  auto* pusTriangles = new uint16_t[6 * uiQuads];
  for (size_t i = 0; i < uiQuads; ++i) {
    const QdOverlayQuad& q = kQuads[i];
    NiPoint3* p = pkPositions + 4 * i;
    // The corners go bottom right, top right, bottom left, top left; the texture coordinates below
    // must keep the same order.
    p[0] = NiPoint3(q.x + q.width, q.y - q.height, q.z);
    p[1] = NiPoint3(q.x + q.width, q.y, q.z);
    p[2] = NiPoint3(q.x, q.y - q.height, q.z);
    p[3] = NiPoint3(q.x, q.y, q.z);
    NiPoint2* t = pkUV + 4 * i;
    t[0] = NiPoint2(q.uv1.x, q.uv1.y);
    t[1] = NiPoint2(q.uv1.x, q.uv0.y);
    t[2] = NiPoint2(q.uv0.x, q.uv1.y);
    t[3] = NiPoint2(q.uv0.x, q.uv0.y);
    for (int k = 0; k < 4; ++k) pkColours[4 * i + k] = q.colour;
    const auto b = static_cast<uint16_t>(4 * i);
    // Triangles are stored in reverse, so the first quad of the list is drawn last and lies over
    // the others where they overlap. With three quads, quad 0 writes its indices from 12 on and
    // quad 2 from 0 on.
    uint16_t* pusOut = pusTriangles + 6 * (uiQuads - 1 - i);
    // Two triangles with the same winding that share the edge between corners 0 and 3; turning one
    // of them round would expose it to back-face culling.
    const uint16_t ausQuad[6] = {0, 1, 3, 3, 2, 0};
    for (int k = 0; k < 6; ++k) pusOut[k] = static_cast<uint16_t>(b + ausQuad[k]);
  }
  auto* pkShape = new NiTriShape(static_cast<uint16_t>(4 * uiQuads), pkPositions, nullptr, pkColours, pkUV, 1, 0,
                                 static_cast<uint16_t>(2 * uiQuads), pusTriangles);
  pkShape->GetModelData()->SetConsistency(NiGeometryData::STATIC);
  pkShape->AttachProperty(kProperties.alpha);
  pkShape->AttachProperty(kProperties.material);
  pkShape->AttachProperty(kProperties.vertexColour);
  auto* pkTexturing = new NiTexturingProperty;
  pkTexturing->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  pkTexturing->SetBaseTexture(pkTexture);
  pkShape->AttachProperty(pkTexturing);
  pkShape->AttachProperty(kProperties.depth);
  QdRenderer* pkRenderer = QdRenderer::Instance();
  if (bStringScene && pkRenderer && pkRenderer->GetVertexShaderVersion() > 0xFFFE0100)
    pkShape->SetActiveMaterial("StringScene");
  // Has to follow the attaching above, since this is what makes the shape take up its properties.
  pkShape->UpdateProperties();
  pkShape->UpdateEffects();
  pkShape->Update(0.0f);
  return pkShape;
}

// A null shape, as BuildOverlayShape returns for an empty or oversized list, gives a null node, so
// the two calls can be nested without a check.
NiBillboardNode* BuildOverlayBillboard(NiTriShape* pkShape) {
  if (!pkShape) return nullptr;
  auto* pkNode = new NiBillboardNode;
  pkNode->SetMode(NiBillboardNode::RIGID_FACE_CAMERA);
  pkNode->AttachChild(pkShape);
  return pkNode;
}

uint32_t DrawOverlayBillboard(QdRenderer* pkRenderer, NiCamera* pkCamera, NiNode* pkBillboard,
                              const QdOverlayProperties& kProperties, const NiPoint3& kAt, const NiColorA& kTint,
                              bool bDepthWrite) {
  if (!pkRenderer || !pkCamera || !pkBillboard || pkBillboard->GetArrayCount() == 0) return 0;
  // The depth property is shared by the whole class of quads, so it is set for each draw and not
  // left as the previous one had it.
  if (kProperties.depth) kProperties.depth->SetZBufferWrite(bDepthWrite);
  pkBillboard->SetTintColor(kTint);
  pkBillboard->SetTranslate(kAt);
  // Brings the world transform up to date with the new position before the cull reads it.
  pkBillboard->Update(0.0f);
  NiVisibleArray kVisible(1024);
  // Culls this billboard alone into a list of its own and draws the result at once, so the overlay
  // appears at this point of the frame.
  pkRenderer->CullScene(pkCamera, pkBillboard, kVisible, true);
  return NiDrawVisibleSet(pkCamera, kVisible);
}

// Turns a texel rectangle into texture coordinates: a cell of 24 at texel 24 of a sheet 128 wide
// runs from 0.1875 to 0.375. Without a texture the divisor is 1, which avoids a null access but
// leaves plain texel numbers.
void CellUV(NiTexture* pkTexture, float fTexelX, float fTexelY, float fWidth, float fHeight, QdOverlayQuad& kQuad) {
  const float fTW = pkTexture ? static_cast<float>(pkTexture->GetWidth()) : 1.0f;
  const float fTH = pkTexture ? static_cast<float>(pkTexture->GetHeight()) : 1.0f;
  kQuad.uv0 = NiPoint2(fTexelX / fTW, fTexelY / fTH);
  kQuad.uv1 = NiPoint2((fTexelX + fWidth) / fTW, (fTexelY + fHeight) / fTH);
}

// True only for a cell that lies wholly on the sheet. With cells 24 wide on a sheet of 100, column
// 3 ends at 96 and fits, while column 4 would end at 120 and does not.
bool CellInSheet(NiTexture* pkTexture, float fCellWidth, float fCellHeight, int32_t iColumn, int32_t iRow) {
  if (!pkTexture || fCellWidth <= 0.0f || fCellHeight <= 0.0f || iColumn < 0 || iRow < 0) return false;
  return (static_cast<float>(iColumn) + 1) * fCellWidth <= static_cast<float>(pkTexture->GetWidth()) &&
         (static_cast<float>(iRow) + 1) * fCellHeight <= static_cast<float>(pkTexture->GetHeight());
}

// Lays a sheet cell beside a centred text of width fOffset, touching its edge. At scale 1 a 24 x
// 24 cell is 7.68 units wide and an offset of 100 gives half a text of 10, so the left quad starts
// at -17.68 and the right one at 10. It does not test the cell itself; CellInSheet does that.
QdOverlayQuad NameSideQuad(NiTexture* pkTexture, float fCellWidth, float fCellHeight, int32_t iColumn, int32_t iRow,
                           float fOffset, float fScale, bool bLeft) {
  const float fSize = fScale * 0.2f * 2.0f * 0.8f;
  QdOverlayQuad kQuad;
  kQuad.width = fCellWidth * fSize;
  kQuad.height = fCellHeight * fSize;
  const float fHalfText = fOffset * fScale * 0.2f / 2;
  kQuad.x = bLeft ? -kQuad.width - fHalfText : fHalfText;
  kQuad.y = kQuad.height / 2;
  CellUV(pkTexture, fCellWidth * static_cast<float>(iColumn), fCellHeight * static_cast<float>(iRow), fCellWidth,
         fCellHeight, kQuad);
  return kQuad;
}

// Takes digits 0 to 9 from a sheet of five columns and two rows. Digit 7 is column 2 of row 1, so
// its coordinates run from (0.4, 0.5) to (0.6, 1.0).
std::vector<QdOverlayQuad> DigitQuads(float a, float b, int32_t iTens, int32_t iUnits) {
  auto digit = [](float x, float y, int32_t iDigit) {
    QdOverlayQuad kQuad;
    kQuad.x = x;
    kQuad.y = y;
    kQuad.width = 11.0f;
    kQuad.height = 11.0f;
    kQuad.uv0 = NiPoint2(static_cast<float>(iDigit % 5) * 0.2f, static_cast<float>(iDigit / 5) * 0.5f);
    kQuad.uv1 = NiPoint2(kQuad.uv0.x + 0.2f, kQuad.uv0.y + 0.5f);
    return kQuad;
  };
  // The tens stand on the left and the units one digit width, 11, to the right. The units come
  // first in the list, so BuildOverlayShape has them drawn after the tens.
  return {digit(a + 11, b, iUnits), digit(a, b, iTens)};
}
