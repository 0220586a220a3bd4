// The image back-end: window images over the texture cache, render targets
// of offscreen images, and the icon sheets of the resource table.
#include <algorithm>

#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdUIRenderedSpriteObject.h"
#include "client/ui/QdScreenTextureRendererData.h"
#include "client/ui/QdUIReport.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUISpritePoolObject.h"
#include "client/ui/QdUIUVSpriteObject.h"
#include "client/ui/UIColor.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/system/NiLogger.h"
#include "xui/base/SDrawRecord.h"

namespace {

QdUIDrawObject* ResourceObjectOf(XUI::ResourceHandle kHandle) { return reinterpret_cast<QdUIDrawObject*>(kHandle); }

// The parameter is the base class, so a derived sprite is converted to QdUIDrawObject before its
// address becomes a number; ResourceObjectOf relies on that.
XUI::ResourceHandle HandleOfResource(QdUIDrawObject* pkObject) { return reinterpret_cast<XUI::ResourceHandle>(pkObject); }

// The renderer data goes first, while the screen texture still exists: dropping the scene's
// reference may destroy it.
void DeleteScreenTexture(NiScreenTexture* pkScreen) {
  if (!pkScreen) return;
  QdScreenTextureRendererData::Release(*pkScreen);
  pkScreen->DecRefCount();
}

// A screen texture the scene keeps: one reference, held by the scene's list.
NiScreenTexture* KeptScreenTexture(NiTexture* pkTexture) {
  auto* pkScreen = new NiScreenTexture(pkTexture);
  pkScreen->IncRefCount();
  return pkScreen;
}

// The cell of a grid at a cell size: ((i - 1) mod U) x w, ((i - 1) / U) x h.
void IconCellOrigin(const XUI::SUVInfo& kCells, uint32_t uiWidth, uint32_t uiHeight, uint16_t& usX, uint16_t& usY) {
  // A missing column count means one column. With U 8, Index 11 and 48x48 cells the cell is 10:
  // column 2, row 1, so the origin is 96, 48.
  const uint32_t uiU = kCells.U > 0 ? static_cast<uint32_t>(kCells.U) : 1;
  const uint32_t uiCell = static_cast<uint32_t>(kCells.Index) - 1;
  usX = static_cast<uint16_t>((uiCell % uiU) * uiWidth);
  usY = static_cast<uint16_t>((uiCell / uiU) * uiHeight);
}

}  // namespace

// A failure is reported under pcFunction, so the report names the calling method, and null is
// returned.
NiSourceTexture* QdUIScene::LoadUITexture(const std::wstring& kPath, const char* pcFunction) {
  const std::string kNarrow = MB(kPath);
  NiSourceTexture* pkTexture = QdNifMan::Instance().GetTexture(kNarrow);
  if (!pkTexture) QdUIReport::Error(pcFunction, "%s texture can't load\n", kNarrow.c_str());
  return pkTexture;
}

// Loads the texture ahead of its use and keeps no pointer to it; an empty path fails without a
// report.
bool QdUIScene::VPrepareResource(const std::wstring& kPath) {
  return !kPath.empty() && LoadUITexture(kPath, "QdUIScene::VPrepareResource");
}

// Each call makes a new sprite and screen texture, even for a path used before. The image starts
// without rectangles; VRenderSprite adds them. The scene's lists hold both objects until
// VReleaseResource or DeleteCreatedObjects.
XUI::ResourceHandle QdUIScene::VCreateResource(const std::wstring& kPath) {
  if (kPath.empty()) return 0;
  NiSourceTexture* pkTexture = LoadUITexture(kPath, "QdUIScene::VCreateResource");
  if (!pkTexture) return 0;
  NiScreenTexture* pkScreen = KeptScreenTexture(pkTexture);
  m_kScreenTextureList.push_back(pkScreen);
  pkScreen->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  pkScreen->GetTexturingProperty()->SetBaseClampMode(NiTexturingProperty::WRAP_S_WRAP_T);
  auto* pkSprite = new QdUISpriteObject(pkScreen);
  pkSprite->SetImagePath(kPath);
  m_kSpriteObjectList.push_back(pkSprite);
  return HandleOfResource(pkSprite);
}

// Compares addresses without reading through pkObject, so a pointer that is in neither list, such
// as a pooled icon object, is left untouched and gives false.
bool QdUIScene::ReleaseListed(QdUIDrawObject* pkObject) {
  auto kDelete = [this](QdUISpriteObject* pkSprite) {
    // Read before the delete, since the pointer comes from the sprite. The screen texture goes
    // after the sprite that uses it, and only if the scene's list holds it.
    NiScreenTexture* pkScreen = pkSprite->GetScreenTexture();
    const auto kScreen = std::find(m_kScreenTextureList.begin(), m_kScreenTextureList.end(), pkScreen);
    delete pkSprite;
    if (kScreen != m_kScreenTextureList.end()) {
      m_kScreenTextureList.erase(kScreen);
      DeleteScreenTexture(pkScreen);
    }
  };
  const auto kSprite = std::find(m_kSpriteObjectList.begin(), m_kSpriteObjectList.end(), pkObject);
  if (kSprite != m_kSpriteObjectList.end()) {
    QdUISpriteObject* pkSprite = *kSprite;
    m_kSpriteObjectList.erase(kSprite);
    kDelete(pkSprite);
    return true;
  }
  const auto kOffscreen = std::find(m_kOffscreenSpriteList.begin(), m_kOffscreenSpriteList.end(), pkObject);
  if (kOffscreen != m_kOffscreenSpriteList.end()) {
    QdUIRenderedSpriteObject* pkSprite = *kOffscreen;
    m_kOffscreenSpriteList.erase(kOffscreen);
    kDelete(pkSprite);
    return true;
  }
  return false;
}

// The handle is cleared and success reported even when nothing was found, so a second release
// through the same variable does nothing.
bool QdUIScene::VReleaseResource(XUI::ResourceHandle& kHandle) {
  if (kHandle != 0) ReleaseListed(ResourceObjectOf(kHandle));
  kHandle = 0;
  return true;
}

// Keeps the order of a single release: sprites first, then the screen textures they point to.
// Handles to these objects are invalid afterwards.
void QdUIScene::DeleteCreatedObjects() {
  for (QdUISpriteObject* pkSprite : m_kSpriteObjectList) delete pkSprite;
  m_kSpriteObjectList.clear();
  for (QdUIRenderedSpriteObject* pkSprite : m_kOffscreenSpriteList) delete pkSprite;
  m_kOffscreenSpriteList.clear();
  for (NiScreenTexture* pkScreen : m_kScreenTextureList) DeleteScreenTexture(pkScreen);
  m_kScreenTextureList.clear();
}

// Gives 0 for a zero width or height and for identifier -1. Otherwise the sprite lies over a
// texture that DrawIntoTarget can draw into, and it is released through VReleaseResource like a
// loaded image.
XUI::ResourceHandle QdUIScene::VCreateOffscreen(POINT2 kSize, int32_t iIdentifier, uint32_t uiColor, float fAlpha) {
  if (kSize.x == 0 || kSize.y == 0 || iIdentifier == -1) return 0;
  const NiColorA kColor = ColorFromRgb(uiColor, fAlpha);
  NiDX9Renderer* pkRenderer = QdRenderer::GetRenderer(QdRenderer::Instance());
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = 2;
  kPrefs.m_eAlphaFmt = 2;
  kPrefs.m_eMipMapped = 0;
  NiRenderedTexture* pkTexture =
      pkRenderer ? NiRenderedTexture::Create(static_cast<uint32_t>(kSize.x), static_cast<uint32_t>(kSize.y), pkRenderer,
                                             kPrefs)
                 : nullptr;
  if (!pkTexture) {
    NiLogger(16, "[ASSERT](%s-%d) !\"Can't create texture\"\n", "QdUIScene::VCreateOffscreen", __LINE__);
    NiLogger(8, "Can't create texture %dx%d(%d) - %s\n", kSize.x, kSize.y, iIdentifier,
             NiDX9Renderer::GetLastErrorString());
    return 0;
  }
  NiScreenTexture* pkScreen = KeptScreenTexture(pkTexture);
  m_kScreenTextureList.push_back(pkScreen);
  pkScreen->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  pkScreen->GetTexturingProperty()->SetBaseClampMode(NiTexturingProperty::WRAP_S_WRAP_T);
  // Unlike a loaded image, this one starts with a rectangle over its whole area, placed at 0, 0
  // and coloured with uiColor and fAlpha.
  pkScreen->AddScreenRect(0, 0, static_cast<uint16_t>(kSize.x), static_cast<uint16_t>(kSize.y), 0, 0, kColor);
  pkScreen->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
  auto* pkSprite = new QdUIRenderedSpriteObject(pkScreen, kSize.x, kSize.y, iIdentifier);
  m_kOffscreenSpriteList.push_back(pkSprite);
  return HandleOfResource(pkSprite);
}

// The icon object belongs to its pool, so nothing is deleted; just the caller's handle is cleared.
bool QdUIScene::VReleaseIconResource(XUI::ResourceHandle& kHandle) {
  kHandle = 0;
  return true;
}

std::wstring QdUIScene::VText(int32_t iNumber) { return TTW(iNumber); }

// Without the row lookup FindIcon knows only the sheets already loaded; without the item lookup no
// item number leads to an icon.
void QdUIScene::SetIconLookups(IconRowLookup kRows, ItemIconLookup kItems) {
  m_kIconRows = std::move(kRows);
  m_kItemIcons = std::move(kItems);
}

bool QdUIScene::AddIconRsc(int32_t iResourceNo, const std::wstring& kPath, const XUI::SUVInfo& kCells) {
  if (kPath == L".") return false;
  // A number loaded already keeps its sheet; nothing is made for it.
  if (m_kIconMap.count(iResourceNo)) return true;
  NiSourceTexture* pkTexture = LoadUITexture(kPath, "QdUIScene::AddIconRsc");
  if (!pkTexture) return false;
  // Entered only once the texture has loaded, so a number that failed is tried afresh at the next
  // request.
  m_kIconMap[iResourceNo] = new QdUIUVSpriteObject(KeptScreenTexture(pkTexture), kCells);
  return true;
}

bool QdUIScene::AddIconRscByNo(int32_t iResourceNo) {
  std::wstring kPath;
  XUI::SUVInfo kCells;
  if (!m_kIconRows || !m_kIconRows(iResourceNo, kPath, kCells)) return false;
  return AddIconRsc(iResourceNo, kPath, kCells);
}

// Loads a sheet at its first request. The search is repeated after loading because the first one
// ended at the end of the map.
QdUIUVSpriteObject* QdUIScene::FindIcon(int32_t iResourceNo) {
  auto kFound = m_kIconMap.find(iResourceNo);
  if (kFound == m_kIconMap.end() && AddIconRscByNo(iResourceNo)) kFound = m_kIconMap.find(iResourceNo);
  return kFound == m_kIconMap.end() ? nullptr : kFound->second;
}

// One pool for each resource number, built at the first request; later calls take from it without
// looking at kIcon.
QdUISpritePoolObject* QdUIScene::TakeIconObject(int32_t iResourceNo, QdUIUVSpriteObject& kIcon) {
  std::unique_ptr<QdUIPool<QdUISpritePoolObject>>& spPool = m_kIconPoolMap[iResourceNo];
  if (!spPool) {
    // The factory keeps this pointer, so the sheet must live as long as the pool can still make
    // objects.
    NiScreenTexture* pkSheet = kIcon.GetScreenTexture();
    spPool = std::make_unique<QdUIPool<QdUISpritePoolObject>>([pkSheet](QdUIPool<QdUISpritePoolObject>& kPool) {
      // A pooled object gets its own screen texture over the shared image, and so its own
      // rectangles: the same icon can stand in several places in one frame.
      auto* pkClone = new NiScreenTexture(pkSheet->GetTexture());
      pkClone->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
      return std::make_unique<QdUISpritePoolObject>(pkClone, kPool);
    });
  }
  return spPool->Take();
}

QdUISpritePoolObject* QdUIScene::TakeIconCell(int32_t iResourceNo, QdUIUVSpriteObject*& pkIcon) {
  pkIcon = FindIcon(iResourceNo);
  if (!pkIcon) return nullptr;
  QdUISpritePoolObject* pkObject = TakeIconObject(iResourceNo, *pkIcon);
  if (!pkObject) {
    NiLogger(16, "[ASSERT](%s-%d) 0\n", "QdUIScene::RenderIcon", __LINE__);
    return nullptr;
  }
  // A pooled object may still have the rectangle of its last use, which would be drawn along with
  // the new one.
  pkObject->GetScreenTexture()->RemoveAllScreenRects();
  return pkObject;
}

// Uses find, as operator[] would enter an empty pool just for being asked.
size_t QdUIScene::IconPoolSize(int32_t iResourceNo) const {
  const auto kFound = m_kIconPoolMap.find(iResourceNo);
  return kFound == m_kIconPoolMap.end() ? 0 : kFound->second->Size();
}

// The icon is handed to the caller and not queued, unlike in RenderIcon.
XUI::ResourceHandle QdUIScene::VCreateIconResource(const XUI::SIconRect& kIconRect) {
  if (kIconRect.resourceNo < 1) {
    NiLogger(16, "[ASSERT](%s-%d) IconNo > 0\n", "QdUIScene::VCreateIconResource", __LINE__);
    return 0;
  }
  QdUIUVSpriteObject* pkIcon = FindIcon(kIconRect.resourceNo);
  if (!pkIcon) return 0;
  QdUISpritePoolObject* pkObject = TakeIconObject(kIconRect.resourceNo, *pkIcon);
  if (!pkObject) return 0;
  NiScreenTexture* pkScreen = pkObject->GetScreenTexture();
  pkScreen->RemoveAllScreenRects();
  pkObject->SetGrayScale(kIconRect.grayscale);
  // right and bottom are inclusive: left 0 and right 47 make a width of 48. The same size is the
  // grid step on the sheet.
  const uint32_t uiWidth = static_cast<uint32_t>(kIconRect.right - kIconRect.left + 1);
  const uint32_t uiHeight = static_cast<uint32_t>(kIconRect.bottom - kIconRect.top + 1);
  uint16_t usTexX = 0, usTexY = 0;
  IconCellOrigin(pkIcon->GetUVInfo(), uiWidth, uiHeight, usTexX, usTexY);
  pkScreen->AddScreenRect(static_cast<int16_t>(kIconRect.top), static_cast<int16_t>(kIconRect.left),
                          static_cast<uint16_t>(uiWidth), static_cast<uint16_t>(uiHeight), usTexY, usTexX,
                          NiColorA(1, 1, 1, 1));
  pkScreen->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
  return HandleOfResource(pkObject);
}

// Goes from item number to resource number, then from that to path and cells, without loading a
// texture. False when either lookup is unset or finds nothing.
bool QdUIScene::ItemIconRow(int32_t iItemNo, std::wstring& kPath, XUI::SUVInfo& kCells) const {
  int32_t iResourceNo = 0;
  if (!m_kItemIcons || !m_kItemIcons(iItemNo, iResourceNo)) return false;
  return m_kIconRows && m_kIconRows(iResourceNo, kPath, kCells);
}

// Makes a new sprite at each call, over the icon's shared texture but with a screen texture of its
// own. The scene's lists own it, so it is let go through VReleaseResource and not by a delete of
// the caller's.
QdUIUVSpriteObject* QdUIScene::GetIconTexture(int32_t iItemNo) {
  int32_t iResourceNo = 0;
  if (!m_kItemIcons || !m_kItemIcons(iItemNo, iResourceNo)) return nullptr;
  QdUIUVSpriteObject* pkIcon = FindIcon(iResourceNo);
  if (!pkIcon) {
    NiLogger(8, "Can't find %d item Resource", iItemNo);
    NiLogger(16, "[ASSERT](%s-%d) 0\n", "QdUIScene::GetIconTexture", __LINE__);
    return nullptr;
  }
  NiTexture* pkTexture = pkIcon->GetScreenTexture() ? pkIcon->GetScreenTexture()->GetTexture() : nullptr;
  if (!pkTexture) {
    NiLogger(12, "[QdUISpriteObject] %d Item icon - can't find source texture\n", iItemNo);
    return nullptr;
  }
  NiScreenTexture* pkScreen = KeptScreenTexture(pkTexture);
  m_kScreenTextureList.push_back(pkScreen);
  auto* pkSprite = new QdUIUVSpriteObject(pkScreen, pkIcon->GetUVInfo());
  m_kSpriteObjectList.push_back(pkSprite);
  return pkSprite;
}

void QdUIScene::RenderIcon(int32_t iResourceNo, const POINT2& kPosition, bool bLarge, uint16_t usWidth,
                           uint16_t usHeight, bool bGray) {
  // Large icons are 48x48 whatever size is given, and that size is also the grid step on the
  // sheet.
  const uint32_t uiWidth = bLarge ? 48 : usWidth, uiHeight = bLarge ? 48 : usHeight;
  QdUIUVSpriteObject* pkIcon = nullptr;
  QdUISpritePoolObject* pkObject = TakeIconCell(iResourceNo, pkIcon);
  if (!pkObject) return;
  NiScreenTexture* pkScreen = pkObject->GetScreenTexture();
  uint16_t usTexX = 0, usTexY = 0;
  IconCellOrigin(pkIcon->GetUVInfo(), uiWidth, uiHeight, usTexX, usTexY);
  pkScreen->AddScreenRect(static_cast<int16_t>(kPosition.y), static_cast<int16_t>(kPosition.x),
                          static_cast<uint16_t>(uiWidth), static_cast<uint16_t>(uiHeight), usTexY, usTexX,
                          NiColorA(1, 1, 1, 1));
  pkObject->SetGrayScale(bGray);
  pkScreen->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
  AddDrawObject(pkObject, true);
}

void QdUIScene::RenderIcon(int32_t iResourceNo, const XUI::SDrawRecord& kRecord) {
  const int32_t iWidth = kRecord.imageSize.x, iHeight = kRecord.imageSize.y;
  const win32::RECT& kCut = kRecord.cut;
  // Tested before an object is taken from the pool, so an icon cropped away by one side uses none.
  if (kCut.left >= iWidth || kCut.right >= iWidth || kCut.top >= iHeight || kCut.bottom >= iHeight) return;
  QdUIUVSpriteObject* pkIcon = nullptr;
  QdUISpritePoolObject* pkObject = TakeIconCell(iResourceNo, pkIcon);
  if (!pkObject) return;
  NiScreenTexture* pkScreen = pkObject->GetScreenTexture();
  uint16_t usTexX = 0, usTexY = 0;
  // imageSize is the size of one cell here, not of the whole sheet.
  IconCellOrigin(pkIcon->GetUVInfo(), static_cast<uint32_t>(iWidth), static_cast<uint32_t>(iHeight), usTexX, usTexY);
  // Negative crops count as 0, so they cannot widen the icon beyond its cell.
  const int32_t l = std::max(kCut.left, 0), t = std::max(kCut.top, 0);
  const int32_t r = std::max(kCut.right, 0), b = std::max(kCut.bottom, 0);
  // Left and top crops move the screen and texture positions together, so the remaining pixels
  // stay where they were. At x 100 and width 48, crops of 8 left and 4 right give x 108, width 36
  // and a texture start 8 further in.
  pkScreen->AddScreenRect(static_cast<int16_t>(kRecord.position.y + t), static_cast<int16_t>(kRecord.position.x + l),
                          static_cast<uint16_t>(iWidth - l - r), static_cast<uint16_t>(iHeight - t - b),
                          static_cast<uint16_t>(usTexY + t), static_cast<uint16_t>(usTexX + l),
                          ColorFromArgb(static_cast<uint32_t>(kRecord.color)));
  pkObject->SetGrayScale(kRecord.grayscale);
  pkObject->SetColor(static_cast<uint32_t>(kRecord.color));
  pkObject->SetScale(kRecord.scale);
  pkScreen->AddChangeFlags(NiScreenTexture::EVERYTHING_MASK);
  pkScreen->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  AddDrawObject(pkObject, true);
}

// Gives the icon's cell as fractions of the sheet and takes no pooled object. On false the outputs
// are left as they were; the size test also guards the divisions below.
bool QdUIScene::GetIconUV(int32_t iResourceNo, bool bLarge, uint16_t usWidth, uint16_t usHeight,
                          NiTexture*& pkTexture, float& fU, float& fV, float& fWidth, float& fHeight) {
  const uint32_t uiWidth = bLarge ? 48 : usWidth, uiHeight = bLarge ? 48 : usHeight;
  QdUIUVSpriteObject* pkIcon = FindIcon(iResourceNo);
  NiTexture* pkSheet = pkIcon && pkIcon->GetScreenTexture() ? pkIcon->GetScreenTexture()->GetTexture() : nullptr;
  if (!pkSheet || pkSheet->GetWidth() == 0 || pkSheet->GetHeight() == 0) return false;
  pkTexture = pkSheet;
  uint16_t usTexX = 0, usTexY = 0;
  IconCellOrigin(pkIcon->GetUVInfo(), uiWidth, uiHeight, usTexX, usTexY);
  const float fSheetWidth = static_cast<float>(pkSheet->GetWidth());
  const float fSheetHeight = static_cast<float>(pkSheet->GetHeight());
  // A 48 pixel cell in column 2 of a sheet 256 wide starts at 96 / 256 = 0.375 and is 48 / 256 =
  // 0.1875 wide.
  fU = usTexX / fSheetWidth;
  fV = usTexY / fSheetHeight;
  fWidth = uiWidth / fSheetWidth;
  fHeight = uiHeight / fSheetHeight;
  return true;
}
