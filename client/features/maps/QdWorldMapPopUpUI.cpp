// The pop-up's pages: the frame both share, the map's picture and texts.
#include "client/features/maps/QdWorldMapPopUpUI.h"

#include <list>
#include <memory>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "client/script/InterfaceText.h"
#include "client/world/QdWorld.h"
#include "engine/system/NiLogger.h"
#include "rules/tables/DefString.h"
#include "rules/tables/WorldRecords.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

// The page's sub form, its close button and which text form it shows.
constexpr int32_t kPageHeight = 668;
constexpr int32_t kTownWidth = 447, kFieldWidth = 950;
constexpr int32_t kChaosMapAttr = 0x200;
// A town's NPC icons: at most 40 made, the grid showing the first 20.
constexpr int32_t kTownIcons = 40, kTownIconCell = 50, kTownIconsPerRow = 5;
const NiPoint3 kTownIconOrigin(103, 377, 5);
// The map's picture is centred there, over the other pictures.
constexpr float kMapImageX = 223.0f, kMapImageY = 143.0f, kMapImageZ = 2.0f;

QdWorldMapUI& ProgramWorldMap() { return Kt::TSingleton<QdWorldMapUI>::Instance(); }

// The slot is created on first use and owns the pop-up until the program ends.
std::unique_ptr<QdWorldMapPopUpUI>& PopUpSlot() {
  static std::unique_ptr<QdWorldMapPopUpUI> s_kPopUp;
  return s_kPopUp;
}

// The first window of the ID below the form, its children before theirs;
// a missing one is logged.
XUI::CXUI_Wnd* FindBelow(XUI::CXUI_Wnd& kForm, const std::wstring& kID) {
  std::vector<XUI::CXUI_Wnd*> kLevel{&kForm};
  while (!kLevel.empty()) {
    std::vector<XUI::CXUI_Wnd*> kNext;
    for (XUI::CXUI_Wnd* pkWnd : kLevel) {
      if (XUI::CXUI_Wnd* pkFound = pkWnd->GetControl(kID)) return pkFound;
      kNext.insert(kNext.end(), pkWnd->Children().begin(), pkWnd->Children().end());
    }
    kLevel.swap(kNext);
  }
  NiLogger(9, "[lwUIWnd::GetControl] Can't find ID=%s in %s\n", MB(kID).c_str(), MB(kForm.ID()).c_str());
  return nullptr;
}

// The fractions are cut off, so 76.5 becomes 76.
void SetLocation(XUI::CXUI_Wnd& kWnd, const NiPoint3& kAt) {
  kWnd.VSetLocation3(static_cast<int32_t>(kAt.x), static_cast<int32_t>(kAt.y), static_cast<int32_t>(kAt.z), true);
}

}  // namespace

// Null until Made has run; asking here does not create the pop-up.
QdWorldMapPopUpUI* QdWorldMapPopUpUI::Existing() { return PopUpSlot().get(); }

QdWorldMapPopUpUI& QdWorldMapPopUpUI::Made() {
  if (!PopUpSlot()) PopUpSlot() = std::make_unique<QdWorldMapPopUpUI>();
  return *PopUpSlot();
}

// Takes the form and the two templates and shows the selected map at once. It returns true even
// without a form; BeginPage then refuses to build any page.
bool QdWorldMapPopUpUI::Initialize(XUI::CXUI_Wnd* pkForm, XUI::CXUI_Wnd* pkIconTemplate,
                                   XUI::CXUI_Wnd* pkImageTemplate) {
  m_pkForm = pkForm;
  // Anywhere below the form: layouts nest them in frames.
  m_pkSubWorldMap = pkForm ? FindBelow(*pkForm, L"FRM_SUB_WORLDMAP") : nullptr;
  m_pkSubField = pkForm ? FindBelow(*pkForm, L"FRM_SUB_FIELD") : nullptr;
  m_pkSubTown = pkForm ? FindBelow(*pkForm, L"FRM_SUB_TOWN") : nullptr;
  m_pkIconTemplate = pkIconTemplate;
  m_pkImageTemplate = pkImageTemplate;
  // Comes last because the page builders need the forms and templates set above.
  ShowMap(ProgramWorldMap().GetSelectedMapNo());
  return true;
}

// The number is stored first because the builders and SetMapTexts read it. For a map without a
// shard the page drawn before stays, although m_iMapNo has already changed.
void QdWorldMapPopUpUI::ShowMap(int32_t iMapNo) {
  m_iMapNo = iMapNo;
  SWorldMapShard kShard;
  if (!ProgramWorldMap().FindShard(kShard, std::to_wstring(iMapNo))) return;
  if (kShard.TYPE == WMST_FIELD) BuildFieldPage();
  if (kShard.TYPE == WMST_TOWN) BuildTownPage();
  if (kShard.TYPE == WMST_DUNGEON) BuildDungeonPage();
}

// Missions and monsters only for a map of the definitions; the marks only
// on a chaos map.
void QdWorldMapPopUpUI::BuildFieldPage() {
  // The frame gives the size, the place, the close button's place and whether the field form
  // shows. BeginPage must succeed before anything is placed, since it rewinds the cursors and
  // checks the pointers used later.
  if (!BeginPage({POINT2(kFieldWidth, kPageHeight), NiPoint3(37, 50, -2), NiPoint3(871, 42, 0), true})) return;
  const tagTblDefMap* pkMap = QdWorld::GetMapDef(m_iMapNo);
  const bool bChaos = pkMap != nullptr && (pkMap->f2[1] & kChaosMapAttr) != 0;
  if (pkMap != nullptr) PlaceMissionImages(bChaos);
  PlaceMapImage();
  if (const SMapMonsterInfo* pkLists = m_kMonsterLists.Get(m_iMapNo)) PlaceMonsterIcons(*pkLists, bChaos);
  EndPage(m_pkSubField);
}

void QdWorldMapPopUpUI::BuildTownPage() {
  if (!BeginPage({POINT2(kTownWidth, kPageHeight), NiPoint3(288, 50, -2), NiPoint3(369, 43, 0), false})) return;
  PlaceMapImage();
  PlaceNpcIcons();
  EndPage(m_pkSubTown);
}

// The placed NPCs in the manager's order; one without an icon leaves no
// gap.
void QdWorldMapPopUpUI::PlaceNpcIcons() {
  std::list<SNpcCreateInfo> kNpcs;
  ProgramWorldMap().GetNpcsOfMap(m_iMapNo, kNpcs);
  int32_t iCount = 0;
  for (const SNpcCreateInfo& kNpc : kNpcs) {
    // The limit counts icons that were placed, not NPCs, so NPCs that are passed over do not use
    // it up.
    if (iCount >= kTownIcons) break;
    QdResourceIcon::Icon kIcon;
    QdResourceIcon::IconImage kImage;
    if (!GetIconInfoByActorID(kIcon, kImage, kNpc.ACTOR)) continue;
    // The count moves on only when the icon was added; after a failure the next NPC tries the same
    // cell and control name.
    if (AddGridIcon(kIcon, kImage, iCount, L"ICON_NPC_" + std::to_wstring(iCount), m_kIconCursor, "MAIN_ICON",
                    kNpc.KID, kTownIconOrigin, kTownIconCell, kTownIconCell, kTownIconsPerRow))
      ++iCount;
  }
}

// Prepares the shared frame for a new page. The field and town forms are optional, but without the
// sub form or a template nothing is touched and the result is false.
bool QdWorldMapPopUpUI::BeginPage(const SPageFrame& kFrame) {
  if (!m_pkForm || !m_pkSubWorldMap || !m_pkIconTemplate || !m_pkImageTemplate) return false;
  m_pkSubWorldMap->VSetSize(kFrame.kSize, true);
  SetLocation(*m_pkSubWorldMap, kFrame.kLocation);
  if (XUI::CXUI_Wnd* pkClose = m_pkSubWorldMap->GetControl(L"Close")) SetLocation(*pkClose, kFrame.kClose);
  if (m_pkSubField) m_pkSubField->VVisible(kFrame.bField);
  if (m_pkSubTown) m_pkSubTown->VVisible(!kFrame.bField);
  // Controls of the last page are hidden and kept for reuse. Without this, a page with fewer icons
  // would still show the surplus ones of the page before.
  HideAll(m_kImageCtrls);
  HideAll(m_kIconCtrls);
  // Both cursors go back to the start, so the new page takes up the existing controls from the
  // first one on.
  m_kImageCursor = m_kImageCtrls.begin();
  m_kIconCursor = m_kIconCtrls.begin();
  return true;
}

void QdWorldMapPopUpUI::PlaceMapImage() {
  std::wstring kPath;
  POINT2 kSize;
  // A map without a picture, or one whose texture size cannot be had, still gets the rest of its
  // page.
  if (!ProgramWorldMap().GetShardImage(kPath, std::to_wstring(m_iMapNo)) || !QdWorldMapUI::TextureSize(kPath, kSize)) return;
  // Turns the centre into a top left corner: a picture of 256 by 200 lands at 223 - 128 = 95 and
  // 143 - 100 = 43.
  const NiPoint3 kAt(kMapImageX - static_cast<float>(kSize.x) / 2.0f, kMapImageY - static_cast<float>(kSize.y) / 2.0f,
                     kMapImageZ);
  MakeImageControl(1, m_kImageCtrls, m_kImageCursor, L"MAP_IMAGE", kAt, POINT2(0, 0), MB(kPath), XUI::SUVInfo(1, 1, 1),
                   true);
}

// Call only after BeginPage returned true, as the templates and the sub form are used here without
// a check.
void QdWorldMapPopUpUI::EndPage(XUI::CXUI_Wnd* pkTexts) {
  m_pkIconTemplate->VClose();
  m_pkImageTemplate->VClose();
  if (pkTexts) SetMapTexts(*pkTexts);
  // Sorting waits until the page's controls are all placed, so that the new ones take their place
  // in the drawing order too.
  m_pkSubWorldMap->SortChildren();
  m_pkSubWorldMap->VRefreshRect();
  // The page drawn before is dropped from the offscreen image, so the new one is drawn into it.
  m_pkSubWorldMap->VReleaseOffscreen();
}

void QdWorldMapPopUpUI::SetMapTexts(XUI::CXUI_Wnd& kTexts) const {
  SWorldMapShard kShard;
  const bool bFound = ProgramWorldMap().FindShard(kShard, std::to_wstring(m_iMapNo));
  // The shard's own name number is preferred; without a shard or with that field empty, the map
  // number itself serves as the string number.
  const int32_t iName = bFound && !kShard.NAME_DEFSTR.empty() ? LeadingNumber(kShard.NAME_DEFSTR) : m_iMapNo;
  const wchar_t* pcName = nullptr;
  XUI::CXUI_Wnd* pkName = kTexts.GetControl(L"FRM_TEXT_MAPNAME");
  // If the number is 0 or the text or control is missing, the name control is left as it was.
  if (iName != 0 && GetDefString(iName, pcName) && pcName && pkName) {
    pkName->VSetText(pcName);
    pkName->VVisible(true);
  }
  XUI::CXUI_Wnd* pkPlace = kTexts.GetControl(L"FRM_TEXT_POSITION");
  if (bFound && pkPlace) {
    pkPlace->VSetText(TTW(kShard.LOCATION_TTW));
    pkPlace->VVisible(true);
  }
}

// Hides the controls without removing them from the registry, which is what lets later pages reuse
// them. Entries without a control are passed over.
void QdWorldMapPopUpUI::HideAll(const Registry& kRegistry) const {
  for (const auto& kEntry : kRegistry)
    if (XUI::CXUI_Wnd* pkControl = ControlOf(kEntry)) pkControl->VVisible(false);
}
