// The pop-up's controls: made from a template or reused from the registry,
// placed on a grid, and released.
#include "client/features/maps/QdWorldMapPopUpUI.h"

#include "base/text/TextConvert.h"
#include "client/app/QdNiFile.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "xui/ToUpper.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Form.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

constexpr int32_t kIconKind = 0, kImageKind = 1;
// Rows wrap there: four rows of 50 pixels.
constexpr int32_t kGridWrap = 200;
constexpr int32_t kShownIcons = 20;
constexpr int32_t kPopUpIconGroup = 225;

// An unknown icon ID still gives the fallback icon; its picture decides.
bool IconInfoOf(bool bFound, const std::wstring& kIconID, QdResourceIcon::Icon& kIcon,
                QdResourceIcon::IconImage& kImage) {
  const QdResourceIcon& kIcons = QdResourceIcon::Instance();
  if (!bFound) return false;
  kIcons.GetIcon(kIcon, kIconID);
  return kIcons.GetIconImage(kImage, kIcon.kImageID);
}

}  // namespace

// The XML loader registers an actor's icon under the actor's name and its
// file's path: paths are looked up among the path entries, actor IDs among
// the name entries.
bool GetIconInfoByActorPath(QdResourceIcon::Icon& kIcon, QdResourceIcon::IconImage& kImage,
                            const std::wstring& kPath) {
  std::wstring kIconID;
  return IconInfoOf(QdResourceIcon::Instance().FindIconByObjectID(kPath, kIconID), kIconID, kIcon, kImage);
}

bool GetIconInfoByActorID(QdResourceIcon::Icon& kIcon, QdResourceIcon::IconImage& kImage, const std::wstring& kID) {
  std::wstring kIconID;
  return IconInfoOf(QdResourceIcon::Instance().FindIconByName(kID, kIconID), kIconID, kIcon, kImage);
}

XUI::CXUI_Wnd* QdWorldMapPopUpUI::ControlOf(const Registry::value_type& kEntry) const {
  return m_pkSubWorldMap ? m_pkSubWorldMap->GetControl(kEntry.second) : nullptr;
}

XUI::CXUI_Wnd* QdWorldMapPopUpUI::MakeImageControl(int32_t iKind, Registry& kRegistry, Registry::iterator& kCursor,
                                                   const std::wstring& kID, const NiPoint3& kLocation, POINT2 kSize,
                                                   const std::string& kImage, const XUI::SUVInfo& kUV, bool bAdvance) {
  POINT2 kTextureSize;
  if (!m_pkSubWorldMap || !QdNiFile::FileExists(kImage.c_str()) || !QdWorldMapUI::TextureSize(UNI(kImage), kTextureSize))
    return nullptr;
  XUI::CXUI_Wnd* pkTemplate = iKind == kIconKind ? m_pkIconTemplate : iKind == kImageKind ? m_pkImageTemplate : nullptr;
  auto* pkForm = dynamic_cast<XUI::CXUI_Form*>(pkTemplate);
  if (!pkForm) return nullptr;
  pkForm->VRegistAttr(L"IGNORE_PARENT_RECT", L"0");
  XUI::CXUI_Wnd* pkControl = nullptr;
  Registry::iterator kEntry = kRegistry.end();
  if (kCursor != kRegistry.end()) {
    kEntry = kCursor;
    pkControl = ControlOf(*kCursor);
    if (bAdvance) ++kCursor;
  }
  if (!pkControl) {
    pkControl = pkForm->VClone();
    // Owned by the sub form from the start, placed or not.
    if (!pkControl || !m_pkSubWorldMap->AddChild(pkControl)) {
      delete pkControl;
      return nullptr;
    }
    // A key already held keeps its control; this one goes unrecorded.
    if (kEntry == kRegistry.end()) {
      const auto kAdded = kRegistry.emplace(kID, kID);
      if (kAdded.second) kEntry = kAdded.first;
    }
  }
  if (kSize.x == 0 && kSize.y == 0) kSize = kTextureSize;
  // Upper-cased, as window lookups compare.
  std::wstring kWndID = kID;
  XUI::ToUpper(kWndID);
  if (kEntry != kRegistry.end()) kEntry->second = kWndID;
  pkControl->SetUVInfo(kUV);
  PlaceWorldMapIcon(*m_pkSubWorldMap, pkControl, kWndID, kLocation, kSize, UNI(kImage));
  return pkControl;
}

bool QdWorldMapPopUpUI::AddGridIcon(const QdResourceIcon::Icon& kIcon, const QdResourceIcon::IconImage& kImage,
                                    int32_t iIndex, const std::wstring& kID, Registry::iterator& kCursor,
                                    const std::string& kChildID, int32_t iIconKey, const NiPoint3& kBase,
                                    int32_t iCellWidth, int32_t iCellHeight, int32_t iPerRow) {
  if (iPerRow <= 0 || iIndex < 0) return false;
  const int32_t iColumn = iIndex % iPerRow, iRow = iIndex / iPerRow;
  const NiPoint3 kAt(kBase.x + static_cast<float>(iColumn * iCellWidth),
                     kBase.y + static_cast<float>((iRow * iCellHeight) % kGridWrap), kBase.z);
  const POINT2 kSize(static_cast<int32_t>(kImage.uiWidth), static_cast<int32_t>(kImage.uiHeight));
  const XUI::SUVInfo kUV(static_cast<int32_t>(kImage.uiMaxX), static_cast<int32_t>(kImage.uiMaxY), kIcon.iIndex);
  XUI::CXUI_Wnd* pkControl =
      MakeImageControl(kIconKind, m_kIconCtrls, kCursor, kID, kAt, kSize, MB(kImage.kPath), kUV, true);
  if (!pkControl) return false;
  if (auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(pkControl->GetControl(UNI(kChildID)))) {
    XUI::tagIconRecord kRecord;
    kRecord.key = static_cast<uint32_t>(iIconKey);
    kRecord.group = kPopUpIconGroup;
    kRecord.icon = kIcon.iIndex;
    pkIcon->SetIconInfo(kRecord);
  }
  pkControl->VVisible(iIndex < kShownIcons);
  return true;
}

void QdWorldMapPopUpUI::ReleaseAllControl() {
  XUI::CXUI_Wnd* const apkHolders[] = {m_pkForm, m_pkSubWorldMap, m_pkSubField, m_pkSubTown};
  for (Registry* pkRegistry : {&m_kIconCtrls, &m_kImageCtrls}) {
    // By the ID of the latest use: the key is only the first one's.
    for (const auto& kEntry : *pkRegistry)
      for (XUI::CXUI_Wnd* pkHolder : apkHolders)
        if (pkHolder) pkHolder->RemoveChild(kEntry.second);
    pkRegistry->clear();
  }
  m_kIconCursor = m_kIconCtrls.end();
  m_kImageCursor = m_kImageCtrls.end();
}

void QdWorldMapPopUpUI::Term() {
  ReleaseAllControl();
  m_pkForm = m_pkSubWorldMap = m_pkSubField = m_pkSubTown = nullptr;
  m_pkIconTemplate = m_pkImageTemplate = nullptr;
}
