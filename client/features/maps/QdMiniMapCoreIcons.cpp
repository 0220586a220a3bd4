// The shared icon tables, their batches and the placement of one icon quad.
#include <tinyxml.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "client/app/QdError.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/maps/QdMiniMapCore.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiScreenElementsData.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/system/NiLogger.h"
#include "xui/base/CXUI_Globals.h"

// Cell size, column count and batch of each icon texture, by texture ID. ParseMiniMapIconXml fills
// this table and the next one once, and they stay filled until ReleaseIconTables.
std::map<int32_t, QdMiniMapCore::SIconTexture> QdMiniMapCore::s_kIconTextures;
// Each entry holds its own copy of its texture's record, so an icon lookup by type needs no second
// search.
std::map<int32_t, QdMiniMapCore::SIconType> QdMiniMapCore::s_kIconTypes;

namespace {

constexpr const char* kMiniMapIconFile = "MiniMapIconInfo.xml";
constexpr const char* kParseFunction = "QdMiniMapBase::ParseMiniMapIconXml";

// The default stands in only for an absent attribute. One that is present but not a number goes
// through atoi and gives 0, so ID="x" reads as 0 and not as -1.
int32_t MiniMapIntAttribute(const TiXmlElement* pkElement, const char* pcName, int32_t iDefault) {
  const char* pcValue = pkElement->Attribute(pcName);
  return pcValue ? std::atoi(pcValue) : iDefault;
}

// Absent and non-numeric values both read as 0, which the parser turns away for U and V but
// accepts for the icon's width and height.
uint32_t MiniMapUIntAttribute(const TiXmlElement* pkElement, const char* pcName) {
  const char* pcValue = pkElement->Attribute(pcName);
  return pcValue ? static_cast<uint32_t>(std::strtoul(pcValue, nullptr, 10)) : 0;
}

// Returns the first texturing property in list order, or null when the object has none. The object
// keeps ownership of it.
NiTexturingProperty* FindTexturing(NiAVObject* pkObject) {
  const NiAVObject::PropertyList& kProperties = pkObject->GetPropertyList();
  for (NiTListIterator kPos = kProperties.GetHeadPos(); kPos; kPos = kProperties.GetNextPos(kPos))
    if (auto* pkFound = NiDynamicCast<NiTexturingProperty>(static_cast<NiProperty*>(kProperties.Get(kPos))))
      return pkFound;
  return nullptr;
}

}  // namespace

bool QdMiniMapCore::ParseMiniMapIconXml() {
  // One filled table is enough to count as loaded, so later calls cost nothing. Reading the file
  // again needs ReleaseIconTables first.
  if (!s_kIconTextures.empty() || !s_kIconTypes.empty()) return true;
  TiXmlDocument kDocument;
  if (!QdXmlLoader::LoadFile(kDocument, std::wstring(kMiniMapIconFile, kMiniMapIconFile + std::strlen(kMiniMapIconFile))))
    return false;
  return ParseMiniMapIconElement(kDocument.FirstChildElement());
}

// True does not promise filled tables: a missing root or one of another name also returns true.
// Children are read in one pass in file order, so a TYPE_TO_INDEX finds only the textures of
// MAPICON elements above it.
bool QdMiniMapCore::ParseMiniMapIconElement(const TiXmlElement* pkRoot) {
  if (!pkRoot || pkRoot->ValueStr() != "MAPICON_PATH") return true;
  for (const TiXmlElement* pkChild = pkRoot->FirstChildElement(); pkChild; pkChild = pkChild->NextSiblingElement()) {
    if (pkChild->ValueStr() == "MAPICON") {
      const int32_t iID = MiniMapIntAttribute(pkChild, "ID", -1);
      if (iID == -1) continue;
      SIconTexture kTexture;
      kTexture.uiIconW = MiniMapUIntAttribute(pkChild, "ICON_W");
      kTexture.uiIconH = MiniMapUIntAttribute(pkChild, "ICON_H");
      kTexture.uiU = MiniMapUIntAttribute(pkChild, "U");
      kTexture.uiV = MiniMapUIntAttribute(pkChild, "V");
      // Cells are found by division by U and V.
      if (kTexture.uiU == 0 || kTexture.uiV == 0) {
        QdXmlError(kParseFunction, pkChild, "XmlParse: MapIcon %d needs U and V above 0", iID);
        continue;
      }
      // The first entry of an ID wins. The batch is made only for a newly inserted entry and
      // written straight into the stored record, so it is there before any type copies that
      // record.
      const auto kInserted = s_kIconTextures.emplace(iID, kTexture);
      const char* pcPath = pkChild->Attribute("PATH");
      if (kInserted.second) AddMapIconTex(pcPath ? pcPath : "", kInserted.first->second.spBatch);
    } else if (pkChild->ValueStr() == "TYPE_TO_INDEX") {
      SIconType kType;
      kType.iType = MiniMapIntAttribute(pkChild, "TYPE", 0);
      kType.sIndex = static_cast<int16_t>(MiniMapIntAttribute(pkChild, "INDEX", -1));
      kType.iIcon = MiniMapIntAttribute(pkChild, "ICON", -1);
      const auto kTexture = s_kIconTextures.find(kType.iIcon);
      if (kTexture != s_kIconTextures.end()) {
        // The copy includes the batch pointer, so all types of one texture draw into the same
        // batch.
        kType.kTexture = kTexture->second;
        // INDEX counts cells from 1, row by row. With U = 8 and 32 by 32 icons, INDEX 11 is cell
        // 10, in column 2 of row 1, so kUV is (64, 32). The column count is made signed because a
        // missing INDEX gives a negative cell, which unsigned arithmetic would turn into a huge
        // one; GetIconInfo turns such an entry down.
        const int32_t iCell = kType.sIndex - 1, iColumns = static_cast<int32_t>(kType.kTexture.uiU);
        kType.kUV.x = iCell % iColumns * static_cast<int32_t>(kType.kTexture.uiIconW);
        kType.kUV.y = iCell / iColumns * static_cast<int32_t>(kType.kTexture.uiIconH);
      } else {
        QdXmlError(kParseFunction, pkChild, "XmlParse: Can't find TextType %d", kType.iIcon);
      }
      // Types of 0 or below are dropped, in line with the check in GetIconInfo. A type whose
      // texture was not found is still entered, and the first entry of a repeated type stays.
      if (kType.iType > 0) s_kIconTypes.emplace(kType.iType, kType);
    }
  }
  return true;
}

// Drops the references that the tables hold on the batches and lets the next ParseMiniMapIconXml
// read the file again. The raw batch pointers given out by GetIconInfo hold no reference of their
// own.
void QdMiniMapCore::ReleaseIconTables() {
  s_kIconTextures.clear();
  s_kIconTypes.clear();
}

// Builds the one batch that all icons of a texture share: each icon becomes a polygon in it, and
// the properties attached here apply to them all.
bool QdMiniMapCore::AddMapIconTex(const std::string& kPath, NiPointer<NiScreenElements>& spBatch) {
  spBatch = new NiScreenElements(new NiScreenElementsData(false, false, 1, 1, 1, 4, 1, 2, 1));
  auto* pkTexturing = new NiTexturingProperty;
  pkTexturing->SetBaseTexture(QdNifMan::Instance().GetTexture(kPath));
  pkTexturing->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  // Nearest filtering and clamping suit icons drawn one texel to a pixel: neighbouring texels are
  // not mixed in, and the texture does not repeat at its borders.
  pkTexturing->SetBaseFilterMode(NiTexturingProperty::FILTER_NEAREST);
  pkTexturing->SetBaseClampMode(NiTexturingProperty::CLAMP_S_CLAMP_T);
  spBatch->AttachProperty(pkTexturing);
  auto* pkBlend = new NiAlphaProperty;
  pkBlend->SetAlphaBlending(true);
  spBatch->AttachProperty(pkBlend);
  auto* pkVertexColor = new NiVertexColorProperty;
  pkVertexColor->SetSourceMode(NiVertexColorProperty::SOURCE_IGNORE);
  pkVertexColor->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  spBatch->AttachProperty(pkVertexColor);
  auto* pkAlpha = new NiAlphaProperty;
  pkAlpha->SetAlphaBlending(true);
  pkAlpha->SetAlphaTesting(false);
  pkAlpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_SRCALPHA);
  pkAlpha->SetDestBlendMode(NiAlphaProperty::ALPHA_INVSRCALPHA);
  spBatch->AttachProperty(pkAlpha);
  // Has to follow the last AttachProperty, since it gathers the attached properties into the state
  // the batch is drawn with.
  spBatch->UpdateProperties();
  spBatch->Update(0.0f);
  return true;
}

// On false the output arguments are left as they were, so callers must check the result before
// using them.
bool QdMiniMapCore::GetIconInfo(int32_t iType, POINT2& kUV, int32_t& iTextureID, POINT2& kIconSize,
                                NiScreenElements*& pkBatch) {
  const auto kFound = s_kIconTypes.find(iType);
  if (iType <= 0 || kFound == s_kIconTypes.end() || kFound->second.sIndex < 0) return false;
  kUV = kFound->second.kUV;
  iTextureID = kFound->second.iIcon;
  kIconSize = POINT2(static_cast<int32_t>(kFound->second.kTexture.uiIconW),
                     static_cast<int32_t>(kFound->second.kTexture.uiIconH));
  pkBatch = kFound->second.kTexture.spBatch;
  return true;
}

// An unknown texture gives (0, 0) and is not logged.
POINT2 QdMiniMapCore::GetIconSize(int32_t iTextureID) {
  const auto kFound = s_kIconTextures.find(iTextureID);
  if (kFound == s_kIconTextures.end()) return POINT2(0, 0);
  return POINT2(static_cast<int32_t>(kFound->second.uiIconW), static_cast<int32_t>(kFound->second.uiIconH));
}

// Clips an icon centred at kCentre to the map window. Returns 0 when it lies outside, 1 when it is
// cut and 2 when it is whole; kRect is written only for 1 and 2. With the window's left edge at
// 100, a centre at 105 and a width of 32, iClipLeft is 100 + 16 - 105 = 11, so x becomes 100 and w
// 21.
int32_t QdMiniMapCore::GetIconRect(SIconRect& kRect, const POINT2& kOrigin, const POINT2& kCentre, int32_t iWidth,
                                   int32_t iHeight) const {
  const int32_t hx = static_cast<int32_t>(iWidth * 0.5f), hy = static_cast<int32_t>(iHeight * 0.5f);
  const POINT2& kSize = GetSize();
  // The comparisons are strict, so an icon that only touches an edge is not outside: it comes back
  // as cut, with a width or height that can be 0.
  if (kCentre.x + hx < kOrigin.x || kOrigin.x + kSize.x < kCentre.x - hx || kCentre.y + hy < kOrigin.y ||
      kOrigin.y + kSize.y < kCentre.y - hy)
    return 0;
  // Clears what the caller's rectangle held, because the lines below set only the sides that are
  // really cut.
  kRect = SIconRect();
  if (kCentre.x - hx < kOrigin.x) kRect.iClipLeft = kOrigin.x + hx - kCentre.x;
  if (kCentre.x + hx > kOrigin.x + kSize.x) kRect.iClipRight = kCentre.x + hx - (kOrigin.x + kSize.x);
  if (kCentre.y - hy < kOrigin.y) kRect.iClipTop = kOrigin.y + hy - kCentre.y;
  if (kCentre.y + hy > kOrigin.y + kSize.y) kRect.iClipBottom = kCentre.y + hy - (kOrigin.y + kSize.y);
  // Both sides can be cut only when the icon is wider than the window. That is logged, and the
  // rectangle is still worked out with both cuts taken off.
  if (kRect.iClipLeft && kRect.iClipRight)
    NiLogger(16, "[ASSERT](%s-%d) !(left && right)\n", "QdMiniMapBase::GetIconRect", __LINE__);
  if (kRect.iClipTop && kRect.iClipBottom)
    NiLogger(16, "[ASSERT](%s-%d) !(top && bottom)\n", "QdMiniMapBase::GetIconRect", __LINE__);
  kRect.x = kCentre.x + kRect.iClipLeft - hx;
  kRect.y = kCentre.y + kRect.iClipTop - hy;
  kRect.w = iWidth - kRect.iClipLeft - kRect.iClipRight;
  kRect.h = iHeight - kRect.iClipTop - kRect.iClipBottom;
  const bool bCut = kRect.iClipLeft || kRect.iClipRight || kRect.iClipTop || kRect.iClipBottom;
  return bCut ? 1 : 2;
}

// Places or moves one icon's quad in its texture's batch and remembers the polygon in kIcon for
// the next call. It returns true on every path, also when nothing is drawn.
bool QdMiniMapCore::addMiniMapIcon(const POINT2& kOrigin, const POINT2& kCentre, const POINT2& kUV, SIcon& kIcon,
                                   float, int32_t, float fRotation) const {
  SIconRect kRect;
  if (GetIconRect(kRect, kOrigin, kCentre, kIcon.kIconSize.x, kIcon.kIconSize.y) == 0) {
    CollapseIcon(kIcon);
    return true;
  }
  NiTexturingProperty* pkTexturing = kIcon.pkBatch ? FindTexturing(kIcon.pkBatch) : nullptr;
  NiTexture* pkTexture = pkTexturing ? pkTexturing->GetBaseTexture() : nullptr;
  // Without the texture's size the texel positions cannot be turned into texture coordinates, so
  // the quad is left as it is.
  if (!pkTexture) return true;
  const float tw = static_cast<float>(pkTexture->GetWidth()), th = static_cast<float>(pkTexture->GetHeight());
  auto* pkData = static_cast<NiScreenElementsData*>(kIcon.pkBatch->GetModelData());
  // A negative iPolygon marks an icon that has no quad yet. Later calls move the same four
  // vertices instead of adding more.
  if (kIcon.iPolygon < 0) kIcon.iPolygon = pkData->Insert(4);
  const POINT2& kScreen = XUI::Globals().screenSize;
  const float W = static_cast<float>(kScreen.x), H = static_cast<float>(kScreen.y);
  // The batch takes fractions of the screen: x = 320 on a screen 1280 wide becomes 0.25.
  pkData->SetRectangle(kIcon.iPolygon, kRect.x / W, kRect.y / H, kRect.w / W, kRect.h / H);
  // The cell loses the same pixels as the quad, so a cut icon is cropped and not squeezed. With
  // kUV.x = 64, a 32 wide icon and 11 cut on the left, l is 75 and r is 96.
  const float l = static_cast<float>(kUV.x + kRect.iClipLeft), t = static_cast<float>(kUV.y + kRect.iClipTop);
  const float r = static_cast<float>(kUV.x + kIcon.kIconSize.x - kRect.iClipRight);
  const float b = static_cast<float>(kUV.y + kIcon.kIconSize.y - kRect.iClipBottom);
  if (fRotation == 0.0f) {
    pkData->SetTextures(kIcon.iPolygon, 0, l / tw, t / th, r / tw, b / th);
    return true;
  }
  const float a = fRotation - 1.4f;
  // The turn is about the middle of the uncut cell, so an icon sliding over the window's edge
  // keeps its pivot. Only the texture coordinates turn; the quad stays upright.
  const float cx = kUV.x + kIcon.kIconSize.x / 2.0f, cy = kUV.y + kIcon.kIconSize.y / 2.0f;
  const NiPoint2 akCorners[4] = {{l, t}, {l, b}, {r, b}, {r, t}};
  NiPoint2 akTurned[4];
  for (int32_t i = 0; i < 4; ++i) {
    const float X = akCorners[i].x - cx, Y = akCorners[i].y - cy;
    // The turn is worked out in texels and divided by the texture's size afterwards; dividing
    // first would skew the icon on a texture that is not square.
    akTurned[i] = NiPoint2((cx - X * std::cos(a) + Y * std::sin(a)) / tw, (cy + X * std::sin(a) + Y * std::cos(a)) / th);
  }
  pkData->SetTextures(kIcon.iPolygon, 0, akTurned);
  return true;
}

// Shrinks the quad to nothing but keeps the polygon, so iPolygon stays valid and the icon can come
// back without a new Insert.
void QdMiniMapCore::CollapseIcon(const SIcon& kIcon) {
  if (kIcon.iPolygon < 0 || !kIcon.pkBatch) return;
  static_cast<NiScreenElementsData*>(kIcon.pkBatch->GetModelData())->SetRectangle(kIcon.iPolygon, 0, 0, 0, 0);
}
