#pragma once
// Camera-facing textured quads of the overlays: a quad in the plane of a
// node that turns rigidly toward the camera, given by its top-left corner
// (x right, y up), its size and its texture rectangle. The builder makes one
// static shape of several quads with a class's shared properties; the
// drawing places a billboard at a point and draws it at once with a camera.
#include <cstdint>
#include <vector>

#include "engine/system/NiColorA.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/NiPoint3.h"

class NiBillboardNode;
class NiCamera;
class NiNode;
class NiTexture;
class NiTriShape;
class QdRenderer;
struct QdOverlayProperties;

struct QdOverlayQuad {
  float x = 0.0f;
  float y = 0.0f;
  // Depth in the billboard's frame (toward the camera).
  float z = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  // Texture coordinates of the top-left and bottom-right corners.
  NiPoint2 uv0{0.0f, 0.0f};
  NiPoint2 uv1{1.0f, 1.0f};
  NiColorA colour{1.0f, 1.0f, 1.0f, 1.0f};
};

// Each quad gives four vertices (top-right less the height, top-right,
// bottom-left, top-left) and the triangles (0, 1, 3), (3, 2, 0); the later
// quads' triangles come first. The "StringScene" material is taken when
// asked and the renderer's vertex shaders are above version 1.0.
NiTriShape* BuildOverlayShape(const std::vector<QdOverlayQuad>& kQuads, NiTexture* pkTexture,
                              const QdOverlayProperties& kProperties, bool bStringScene);
// A billboard node in rigid face-camera mode holding the shape.
NiBillboardNode* BuildOverlayBillboard(NiTriShape* pkShape);
// Switches the class's depth writing on (or off when asked), tints and
// places the billboard at the point, updates it, culls it with the camera
// and draws what is visible; that count, 0 without billboard, children,
// renderer or camera.
uint32_t DrawOverlayBillboard(QdRenderer* pkRenderer, NiCamera* pkCamera, NiNode* pkBillboard,
                              const QdOverlayProperties& kProperties, const NiPoint3& kAt,
                              const NiColorA& kTint = NiColorA(1, 1, 1, 1), bool bDepthWrite = true);
// The cell of a sheet as texture coordinates: texel origin (x, y) and size.
void CellUV(NiTexture* pkTexture, float fTexelX, float fTexelY, float fWidth, float fHeight, QdOverlayQuad& kQuad);
// Whether the cell (column, row) of cells of the size lies inside the sheet.
bool CellInSheet(NiTexture* pkTexture, float fCellWidth, float fCellHeight, int32_t iColumn, int32_t iRow);
// A cell of a sheet beside a name text whose width (in text pixels) is the
// offset: 0.32 world units a texel times the scale, centred vertically,
// ending at the text's left edge or starting at its right edge.
QdOverlayQuad NameSideQuad(NiTexture* pkTexture, float fCellWidth, float fCellHeight, int32_t iColumn, int32_t iRow,
                           float fOffset, float fScale, bool bLeft);
// Two digits of 11 x 11 from the digit sheet (5 columns, 2 rows of 0-9):
// the units at (a + 11, b), the tens at (a, b); the units' quad first.
std::vector<QdOverlayQuad> DigitQuads(float a, float b, int32_t iTens, int32_t iUnits);
