/*
 * Turns numbers and text indexes into settings on the geometry of a loaded scene: planes are
 * looked up by name, given a texture, and their texture coordinates rewritten to show one cell of
 * a glyph sheet. The number layouts hide the digit planes first, cut the value to the digits that
 * fit and show these from a start plane chosen by their count. The text and kill count layouts set
 * texture and cell in one call and return false when a plane they need is missing. Nothing is kept
 * between calls; the result lives in the scene passed in.
 */
#include "client/world/display/DamageNumLayout.h"

#include <string>

#include "client/world/display/QdDamageNumMan.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiTexture.h"
#include "engine/scene/NiTexturingProperty.h"

namespace DamageNumLayout {
namespace {

// Plane indexes run from 0 to 6, for Plane01 to Plane07. Planes with higher numbers are left alone
// by HideDigits.
constexpr int32_t kDigitPlanes = 7;

// Cells are indexed by the digit itself and measured in texels. PointAtCell divides them by the
// texture size given here, so cells and size must be changed together.
struct DigitTable {
  float textureWidth, textureHeight;
  Cell digits[10];
};

constexpr DigitTable kLarge{256, 128, {{0, 0, 50, 50}, {50, 0, 50, 50}, {100, 0, 50, 50}, {150, 0, 50, 50},
                                       {200, 0, 50, 50}, {0, 50, 50, 50}, {50, 50, 50, 50}, {100, 50, 50, 50},
                                       {150, 50, 50, 50}, {200, 50, 50, 50}}};
// Neighbouring cells overlap here: digit 0 covers x 0 to 54 while digit 1 starts at 49. The steps
// are uneven too, so the positions can't be computed from the cell width.
constexpr DigitTable kCritical{256, 128, {{0, 0, 54, 54}, {49, 0, 54, 54}, {98, 0, 54, 54}, {146, 0, 54, 54},
                                          {200, 0, 54, 54}, {0, 54, 54, 54}, {49, 54, 54, 54}, {98, 54, 54, 54},
                                          {146, 54, 54, 54}, {200, 54, 54, 54}}};
constexpr DigitTable kSmall{256, 128, {{0, 0, 39, 39}, {42, 0, 39, 39}, {81, 0, 39, 39}, {120, 0, 39, 39},
                                       {159, 0, 39, 39}, {0, 39, 39, 39}, {42, 39, 39, 39}, {81, 39, 39, 39},
                                       {120, 39, 39, 39}, {159, 39, 39, 39}}};
constexpr DigitTable kExp{128, 100, {{0, 4, 21, 21}, {20, 4, 21, 21}, {39, 4, 21, 21}, {59, 4, 21, 21},
                                     {79, 4, 21, 21}, {99, 4, 21, 21}, {0, 34, 21, 21}, {20, 34, 21, 21},
                                     {39, 34, 21, 21}, {59, 34, 21, 21}}};
constexpr DigitTable kHpMp{128, 64, {{0, 4, 18, 22}, {21, 4, 18, 22}, {42, 4, 18, 22}, {61, 4, 18, 22},
                                     {81, 4, 18, 22}, {101, 4, 18, 22}, {0, 34, 18, 22}, {21, 34, 18, 22},
                                     {42, 34, 18, 22}, {61, 34, 18, 22}}};
// The three cells below lie on the same sheet as kExp and are scaled by its size.
constexpr Cell kExpLabel{79, 34, 49, 21};
constexpr Cell kExpZero{0, 65, 42, 36};
constexpr Cell kExpZeroLabel{94, 34, 34, 21};
constexpr Cell kHpMpSign{81, 34, 18, 22};
// Top edge of the row for each kill count index. The gaps differ (70, 70, 80, 56, 81, 63), hence a
// table.
constexpr int32_t kKillCountRows[7] = {10, 80, 150, 230, 286, 367, 430};

// The fixed zero limits this to indexes 0 to 8; index 9 would give "Plane010".
std::string PlaneName(int32_t iIndex) { return "Plane0" + std::to_string(iIndex + 1); }

NiGeometry* Child(NiNode* pkScene, const char* pcName) {
  return pkScene ? NiDynamicCast<NiGeometry>(pkScene->FindByName(pcName)) : nullptr;
}

// The first child of the named node.
NiGeometry* FirstChildOf(NiNode* pkScene, const char* pcName) {
  auto* pkNode = pkScene ? NiDynamicCast<NiNode>(pkScene->FindByName(pcName)) : nullptr;
  return pkNode && pkNode->GetArrayCount() > 0 ? NiDynamicCast<NiGeometry>(pkNode->GetAt(0)) : nullptr;
}

// Vertices in the order of the digit planes: (x + w, y + h), (x + w, y),
// (x, y + h), (x, y).
void PointAtCell(NiGeometry& kPlane, const Cell& kCell, float fWidth, float fHeight) {
  NiGeometryData* pkData = kPlane.GetModelData();
  NiPoint2* pkUV = pkData ? pkData->GetTextures() : nullptr;
  // Four vertices are written below, so a smaller plane is left as it is.
  if (!pkUV || pkData->GetVertexCount() < 4) return;
  // Digit 7 of kLarge, the cell {100, 50, 50, 50} on 256 x 128, gives l = 0.39, t = 0.39, r = 0.59
  // and b = 0.78.
  const float l = static_cast<float>(kCell.x) / fWidth, t = static_cast<float>(kCell.y) / fHeight;
  const float r = static_cast<float>(kCell.x + kCell.w) / fWidth, b = static_cast<float>(kCell.y + kCell.h) / fHeight;
  pkUV[0] = NiPoint2(r, b);
  pkUV[1] = NiPoint2(r, t);
  pkUV[2] = NiPoint2(l, b);
  pkUV[3] = NiPoint2(l, t);
  // Without the mark the renderer could go on using the coordinates it already has.
  pkData->MarkAsChanged(NiGeometryData::TEXTURE_MASK);
}

// A missing plane is skipped without notice, so the other digits of the value still appear.
void ShowDigit(NiNode* pkScene, int32_t iPlane, const Cell& kCell, const DigitTable& kTable) {
  NiGeometry* pkPlane = Child(pkScene, PlaneName(iPlane).c_str());
  if (!pkPlane) return;
  PointAtCell(*pkPlane, kCell, kTable.textureWidth, kTable.textureHeight);
  pkPlane->SetAppCulled(false);
}

// Runs before each number layout, because ShowDigit only ever makes planes visible and a shorter
// value would leave old digits standing.
void HideDigits(NiNode* pkScene) {
  for (int32_t i = 0; i < kDigitPlanes; ++i) {
    if (NiGeometry* pkPlane = Child(pkScene, PlaneName(i).c_str())) pkPlane->SetAppCulled(true);
  }
}

// The digits of the value from plane index s on; a value of 0 may show a
// cell of its own.
void ShowDigits(NiNode* pkScene, const std::string& kDigits, int32_t s, const DigitTable& kTable) {
  // Each character indexes the table directly, so the string must hold decimal digits only. A
  // minus sign would index before the table; the callers that add numbers reject negative values.
  for (size_t i = 0; i < kDigits.size(); ++i)
    ShowDigit(pkScene, s + static_cast<int32_t>(i), kTable.digits[kDigits[i] - '0'], kTable);
}

void LayOutLarge(NiNode* pkScene, int32_t iValue, const DigitTable& kTable) {
  HideDigits(pkScene);
  // Values longer than seven digits keep their leading digits: 12345678 shows as 1234567.
  const std::string kDigits = std::to_string(iValue).substr(0, kDigitPlanes);
  const auto n = static_cast<int32_t>(kDigits.size());
  // Keeps the digits near the middle plane. 1234 has n = 4 and s = 1, so it fills Plane02 to
  // Plane05; a single digit sits on Plane04; six or seven digits start at Plane01.
  const int32_t s = n >= 6 ? 0 : n >= 4 ? 1 : n >= 2 ? 2 : 3;
  ShowDigits(pkScene, kDigits, s, kTable);
}

void LayOutHpMp(NiNode* pkScene, int32_t iValue) {
  HideDigits(pkScene);
  const std::string kDigits = std::to_string(iValue).substr(0, 6);
  const auto n = static_cast<int32_t>(kDigits.size());
  // s is at least 1 because the plane before the first digit carries the sign. 250 gives s = 3:
  // digits on Plane04 to Plane06, sign on Plane03. Six digits end on Plane07, the last one.
  const int32_t s = n >= 5 ? 1 : n == 4 ? 2 : 3;
  ShowDigits(pkScene, kDigits, s, kHpMp);
  ShowDigit(pkScene, s - 1, kHpMpSign, kHpMp);
}

void SetVolatileTexture(NiGeometry& kGeometry, NiTexture* pkTexture) {
  // The coordinates are rewritten at run time, so the data is declared volatile rather than
  // static.
  if (NiGeometryData* pkData = kGeometry.GetModelData()) pkData->SetConsistency(NiGeometryData::VOLATILE);
  NiPointer<NiPropertyState> spState = kGeometry.GetPropertyState();
  if (spState && spState->GetTexturing()) spState->GetTexturing()->SetBaseTexture(pkTexture);
}

}  // namespace

bool SetPlaneTexture(NiNode* pkScene, const char* pcName, NiTexture* pkTexture) {
  NiGeometry* pkPlane = Child(pkScene, pcName);
  // Everything is checked before the first change, so a null texture leaves the plane with the one
  // its template gave it.
  if (!pkPlane || !pkTexture || !pkPlane->GetModelData()) return false;
  NiPointer<NiPropertyState> spState = pkPlane->GetPropertyState();
  if (!spState || !spState->GetTexturing()) return false;
  SetVolatileTexture(*pkPlane, pkTexture);
  return true;
}

void TextureDigitPlanes(NiNode* pkScene, NiTexture* pkTexture) {
  for (int32_t i = 0; i < kDigitPlanes; ++i) SetPlaneTexture(pkScene, PlaneName(i).c_str(), pkTexture);
}

void LayOutValue(NiNode* pkScene, int32_t iKind, int32_t iValue) {
  switch (iKind) {
    case DNK_DAMAGE:
    case DNK_DAMAGE_PLUS: LayOutLarge(pkScene, iValue, kLarge); break;
    case DNK_CRITICAL: LayOutLarge(pkScene, iValue, kCritical); break;
    case DNK_SMALL_DAMAGE: LayOutLarge(pkScene, iValue, kSmall); break;
    case DNK_EXP: LayOutExp(pkScene, iValue); break;
    case DNK_HPMP: LayOutHpMp(pkScene, iValue); break;
    // Text and kill count kinds arrive already laid out, and their value is not used.
    default: break;
  }
}

void LayOutExp(NiNode* pkScene, int32_t iValue) {
  HideDigits(pkScene);
  const std::string kDigits = std::to_string(iValue).substr(0, 6);
  // Plane01 is kept for the label, so digits start at index 1, or at 2 for one or two digits. Six
  // digits then end on Plane07.
  const int32_t s = kDigits.size() <= 2 ? 2 : 1;
  if (iValue == 0) ShowDigit(pkScene, s, kExpZero, kExp);
  else ShowDigits(pkScene, kDigits, s, kExp);
  NiGeometry* pkLabel = Child(pkScene, "Plane01");
  NiGeometryData* pkData = pkLabel ? pkLabel->GetModelData() : nullptr;
  // HideDigits has hidden the label plane as well; returning here leaves it hidden while the
  // digits stay visible.
  if (!pkData || pkData->GetVertexCount() < 4 || !pkData->GetVertices()) return;
  NiPoint3* pkVertices = pkData->GetVertices();
  // Vertices 0 and 1 are the right edge and 2 and 3 the left, as in PointAtCell. The right edge
  // stays at 4.5 and only the left one moves, as the label for zero uses a narrower cell.
  pkVertices[0].x = pkVertices[1].x = 4.5f;
  pkVertices[2].x = pkVertices[3].x = iValue == 0 ? -110.0f : -122.5f;
  ShowDigit(pkScene, 0, iValue == 0 ? kExpZeroLabel : kExpLabel, kExp);
  // ShowDigit has marked the coordinates only; the moved vertices need their own mark.
  pkData->MarkAsChanged(NiGeometryData::VERTEX_MASK | NiGeometryData::TEXTURE_MASK);
}

bool LayOutQuad(NiNode* pkScene, const char* pcName, NiTexture* pkTexture, const Cell& kCell, float fTextureWidth,
                float fTextureHeight) {
  NiGeometry* pkPlane = Child(pkScene, pcName);
  NiGeometryData* pkData = pkPlane ? pkPlane->GetModelData() : nullptr;
  if (!pkData || pkData->GetVertexCount() < 4 || !pkData->GetVertices() || !pkData->GetTextures()) return false;
  SetVolatileTexture(*pkPlane, pkTexture);
  NiPoint3* pkVertices = pkData->GetVertices();
  NiPoint2* pkUV = pkData->GetTextures();
  // This quad orders its vertices differently from the digit planes: left before right, top before
  // bottom. afX, afY and akUV must keep the same order. The quad stands on y = 0 and is centred on
  // x = 0.
  const float afX[4] = {-100, -100, 100, 100}, afY[4] = {50, 0, 50, 0};
  const float l = static_cast<float>(kCell.x) / fTextureWidth, t = static_cast<float>(kCell.y) / fTextureHeight;
  const float r = static_cast<float>(kCell.x + kCell.w) / fTextureWidth;
  const float b = static_cast<float>(kCell.y + kCell.h) / fTextureHeight;
  const NiPoint2 akUV[4] = {NiPoint2(l, t), NiPoint2(l, b), NiPoint2(r, t), NiPoint2(r, b)};
  for (int i = 0; i < 4; ++i) {
    pkVertices[i].x = afX[i];
    pkVertices[i].y = afY[i];
    pkUV[i] = akUV[i];
  }
  pkData->MarkAsChanged(NiGeometryData::VERTEX_MASK | NiGeometryData::TEXTURE_MASK);
  return true;
}

bool LayOutSkillText(NiNode* pkScene, NiTexture* pkTexture, int32_t iCell, bool bUp) {
  NiGeometry* pkName = FirstChildOf(pkScene, "name");
  NiGeometry* pkArrow = FirstChildOf(pkScene, "up");
  if (!pkName || !pkArrow) return false;
  SetVolatileTexture(*pkName, pkTexture);
  SetVolatileTexture(*pkArrow, pkTexture);
  // Names fill two columns of 23 texel rows: iCell 5 gives x = 112, y = 46. Indexes up to 11 end
  // at y = 138, where the arrow cells begin.
  PointAtCell(*pkName, Cell{iCell % 2 == 0 ? 0 : 112, 23 * (iCell / 2), 112, 23}, 256.0f, 256.0f);
  const Cell kArrow = bUp ? Cell{0, 138, 152, 52} : Cell{0, 190, 152, 52};
  NiGeometryData* pkData = pkArrow->GetModelData();
  NiPoint2* pkUV = pkData ? pkData->GetTextures() : nullptr;
  if (!pkUV) return true;
  // The arrow's own coordinates, taken as 0 to 1, are mapped into the cell: u = 1 becomes 152 /
  // 256 = 0.59. Since the old values are read back, this must run once per copy; a second run
  // would shrink them again.
  for (uint16_t i = 0; i < pkData->GetVertexCount(); ++i) {
    pkUV[i] = NiPoint2((static_cast<float>(kArrow.x) + pkUV[i].x * static_cast<float>(kArrow.w)) / 256.0f,
                       (static_cast<float>(kArrow.y) + pkUV[i].y * static_cast<float>(kArrow.h)) / 256.0f);
  }
  pkData->MarkAsChanged(NiGeometryData::TEXTURE_MASK);
  return true;
}

bool LayOutKillCount(NiNode* pkScene, NiTexture* pkTexture, int32_t iCount) {
  NiGeometry* pkName = FirstChildOf(pkScene, "name");
  if (!pkName) return false;
  SetVolatileTexture(*pkName, pkTexture);
  // iCount is not checked here and must be 0 to 6. Count 2 shows the texels from y = 150 to 205.
  PointAtCell(*pkName, Cell{79, kKillCountRows[iCount], 245, 55}, 512.0f, 512.0f);
  // A found name plane means pkScene is not null.
  if (NiAVObject* pkUp = pkScene->FindByName("up")) pkUp->SetAppCulled(true);
  return true;
}

}  // namespace DamageNumLayout
