// The world map window: one world's pictures, shard icons with their names,
// the world's text and the arrow over the player's map.
#include "client/features/maps/QdWorldMapUI.h"

#include <cwctype>

#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/render/QdNifMan.h"
#include "engine/system/NiLogger.h"
#include "rules/tables/DefString.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const wchar_t* const kFirstWorld = L"Island01";
const wchar_t* const kIconTemplate = L"FRM_WORLDMAP_ICON_STATE";
const wchar_t* const kArrowImage = L"../Data/6_ui/map/mapArrowSimple.tga";
// The arrow swings 20 units down and back, and one way takes 0.3 on the application clock, so a
// full swing takes 0.6.
constexpr float kArrowTravel = 20.0f, kArrowHalfPeriod = 0.3f;

float Now() {
  float fSeconds = 0.0f;
  UIScriptServices().AppTime(fSeconds);
  return fSeconds;
}

void Assert(const char* pcWhat, const char* pcFunction, int iLine) {
  NiLogger(16, "[ASSERT](%s-%d) %s\n", pcFunction, iLine, pcWhat);
}

// The left and top edges belong to the picture, the right and bottom ones do not, so pictures that
// touch do not both claim a point. With IMG_X 10.5 and width 20 the edges truncate to 10 and 30,
// and x from 10 to 29 hits.
bool Holds(const SWorldMapImage& kImage, const POINT2& kPoint) {
  const int32_t iLeft = static_cast<int32_t>(kImage.IMG_X), iTop = static_cast<int32_t>(kImage.IMG_Y);
  const int32_t iRight = static_cast<int32_t>(static_cast<float>(kImage.IMG_WIDTH) + kImage.IMG_X);
  const int32_t iBottom = static_cast<int32_t>(static_cast<float>(kImage.IMG_HEIGHT) + kImage.IMG_Y);
  return kPoint.x >= iLeft && kPoint.x < iRight && kPoint.y >= iTop && kPoint.y < iBottom;
}

POINT3INT Truncated(const NiPoint3& kPoint) {
  return POINT3INT(static_cast<int32_t>(kPoint.x), static_cast<int32_t>(kPoint.y), static_cast<int32_t>(kPoint.z));
}

}  // namespace

// Reads the digits at the start of the text: "123_a" gives 123, while "a12" and an empty text give
// 0. A number above INT32_MAX also gives 0; the 64-bit sum is checked after each digit, so it
// cannot overflow itself. Callers take 0 as no number.
int32_t LeadingNumber(const std::wstring& kText) {
  int64_t iValue = 0;
  for (wchar_t c : kText) {
    if (c < L'0' || c > L'9') break;
    iValue = iValue * 10 + (c - L'0');
    if (iValue > INT32_MAX) return 0;
  }
  return static_cast<int32_t>(iValue);
}

// The location is set before the window joins or is re-sorted among the children, because the sort
// goes by its z. A null icon is ignored.
void PlaceWorldMapIcon(XUI::CXUI_Wnd& kParent, XUI::CXUI_Wnd* pkIcon, const std::wstring& kID,
                       const NiPoint3& kLocation, const POINT2& kSize, const std::wstring& kImage) {
  if (!pkIcon) return;
  pkIcon->SetID(kID);
  pkIcon->VSetLocation3(Truncated(kLocation), true);
  pkIcon->SetDefaultImgName(kImage);
  pkIcon->VSetSize(kSize, true);
  pkIcon->SetImgSize(kSize);
  pkIcon->VVisible(true);
  // Adding sorts the children by z; a window already held takes its new
  // z's place the same way.
  if (pkIcon->Parent() != &kParent) {
    kParent.AddChild(pkIcon);
  } else {
    kParent.SortChildren();
  }
}

// Answers only for IDs that RecordWnd has noted, so the ID of some other control in the sub form
// gives null, as does any ID after ReleaseAllControl.
XUI::CXUI_Wnd* QdWorldMapUI::GetIconWnd(const std::wstring& kID) const {
  if (!m_pkSubForm || kID.empty() || m_kIconWnds.count(kID) == 0) return nullptr;
  return m_pkSubForm->GetControl(kID);
}

// Both windows must be found before ShowWorld, since RefreshForm draws nothing without them. The
// first world becomes the current one whether or not it could be shown.
bool QdWorldMapUI::Initialize(XUI::CXUI_Wnd* pkForm) {
  if (!pkForm) {
    Assert("pkForm", "QdWorldMapUI::Initialize", __LINE__);
    return false;
  }
  m_pkForm = pkForm;
  m_pkSubForm = pkForm->GetControl(L"FRM_SUB_WORLDMAP");
  if (!m_pkSubForm) {
    Assert("m_pkSubForm", "QdWorldMapUI::Initialize", __LINE__);
    return false;
  }
  m_kCurWorldID = kFirstWorld;
  ShowWorld(kFirstWorld);
  // The swing starts now; Pulse measures its progress from this time.
  m_fArrowToggleTime = Now();
  // The open empties the NPC tables; the placements the map files named at
  // start-up fill them again, so the lookups keep answering.
  RefillNpcMaps();
  return true;
}

// Draws a world but leaves m_kCurWorldID alone, so callers change it only after a true answer.
// Unknown worlds and those of TYPE WORLD are refused, and the picture on screen stays.
bool QdWorldMapUI::ShowWorld(const std::wstring& kWorldID) {
  const auto kFound = m_kWorlds.find(kWorldID);
  if (kFound == m_kWorlds.end() || kFound->second.TYPE == L"WORLD") return false;
  RefreshForm(kFound->second);
  return true;
}

// kWndID goes in and out: a known ID gives back its window, otherwise the template is cloned and
// the new ID is written to the caller's record. Repeated refreshes therefore reuse one window per
// picture instead of adding more.
XUI::CXUI_Wnd* QdWorldMapUI::RecordWnd(std::wstring& kWndID, XUI::CXUI_Wnd& kTemplate, const wchar_t* pcSuffix) {
  if (XUI::CXUI_Wnd* pkKept = GetIconWnd(kWndID)) return pkKept;
  XUI::CXUI_Wnd* pkWnd = kTemplate.VClone();
  if (!pkWnd) return nullptr;
  // Upper-cased, as window lookups compare.
  kWndID = Kt::GUID::Create().str() + pcSuffix;
  for (wchar_t& c : kWndID) c = static_cast<wchar_t>(std::towupper(c));
  pkWnd->SetID(kWndID);
  pkWnd->VVisible(false);
  // Owned by the window from the start, placed or not.
  if (!m_pkSubForm->AddChild(pkWnd)) {
    delete pkWnd;
    return nullptr;
  }
  // Noted only once the sub form holds the window. After a failed add the new ID is unknown to
  // GetIconWnd, so the next call makes another clone.
  m_kIconWnds.insert(kWndID);
  return pkWnd;
}

bool QdWorldMapUI::TextureSize(const std::wstring& kPath, POINT2& kSize) {
  const NiPointer<NiSourceTexture> spTexture = QdNifMan::Instance().GetTexture(MB(kPath));
  if (!spTexture) return false;
  kSize = POINT2(static_cast<int32_t>(spTexture->GetWidth()), static_cast<int32_t>(spTexture->GetHeight()));
  return true;
}

// Gives the picture its window, size and place. The window is recorded before the texture is
// looked up, so a picture that does not load still has one, but hidden.
bool QdWorldMapUI::PlaceImage(SWorldMapImage& kImage, XUI::CXUI_Wnd& kTemplate, POINT2& kTextureSize) {
  XUI::CXUI_Wnd* pkWnd = RecordWnd(kImage.WndID, kTemplate, L"");
  if (!pkWnd || !TextureSize(kImage.IMG, kTextureSize)) return false;
  // Only a size of 0 by 0 takes the texture's own size; 0 by 40 stays as it is. The result is
  // stored in the record, because the hit test in Holds and the arrow's position read it there.
  if (kImage.IMG_WIDTH == 0 && kImage.IMG_HEIGHT == 0) {
    kImage.IMG_WIDTH = kTextureSize.x;
    kImage.IMG_HEIGHT = kTextureSize.y;
  }
  PlaceWorldMapIcon(*m_pkSubForm, pkWnd, kImage.WndID, NiPoint3(kImage.IMG_X, kImage.IMG_Y, kImage.IMG_Z),
                    POINT2(kImage.IMG_WIDTH, kImage.IMG_HEIGHT), kImage.IMG);
  return true;
}

// Redraws the form for one world. Windows of worlds shown before are kept and hidden, then those
// of this world are placed and shown again. The template must stay open until the arrow is done,
// since new windows are cloned from it.
void QdWorldMapUI::RefreshForm(SWorldMapWorld& kWorld) {
  if (!m_pkForm || !m_pkSubForm) {
    Assert(m_pkForm ? "m_pkSubForm" : "m_pkForm", "QdWorldMapUI::RefreshForm", __LINE__);
    return;
  }
  XUI::CXUI_Wnd* pkIconWnd = XUI::CXUI_Manager::Instance().Activate(kIconTemplate, false, L"");
  XUI::CXUI_Wnd* pkFontWnd = m_pkForm->GetControl(L"FRM_TEXT");
  if (!pkIconWnd || !pkFontWnd) {
    Assert(pkIconWnd ? "pkFontWnd" : "pkIconWnd", "QdWorldMapUI::RefreshForm", __LINE__);
    return;
  }
  pkFontWnd->VSetText(L"");
  // This has to come before placing, which makes windows visible. The arrow's window is in the set
  // too, so it stays hidden in a world that has no place for it.
  for (const std::wstring& kID : m_kIconWnds) {
    if (XUI::CXUI_Wnd* pkWnd = GetIconWnd(kID)) {
      pkWnd->VVisible(false);
      pkWnd->VSetText(L"");
    }
  }
  POINT2 kTextureSize;
  for (auto& kEntry : kWorld.BgForms) PlaceImage(kEntry.second, *pkIconWnd, kTextureSize);
  for (auto& kEntry : kWorld.Shards) {
    SWorldMapShard& kShard = kEntry.second;
    kTextureSize = POINT2(0, 0);
    if (!PlaceImage(kShard, *pkIconWnd, kTextureSize)) continue;
    // The name's number comes from NAME_DEFSTR or, if that is empty, from the shard's key; a key
    // "1203_x" would ask for string 1203. Without a name the picture still shows, only without
    // text.
    const int32_t iName = LeadingNumber(kShard.NAME_DEFSTR.empty() ? kEntry.first : kShard.NAME_DEFSTR);
    const wchar_t* pcName = nullptr;
    XUI::CXUI_Wnd* pkWnd = GetIconWnd(kShard.WndID);
    if (iName == 0 || !pkWnd || !GetDefString(iName, pcName) || !pcName) continue;
    pkWnd->VSetText(pcName);
    pkWnd->VVisible(true);
    // The position follows the texture's size, not the placed size: half its width and 10 above
    // its bottom edge, so a 128 by 64 texture gives (64, 54).
    pkWnd->SetTextPos(POINT2(static_cast<int32_t>(kTextureSize.x * 0.5f), kTextureSize.y - 10));
  }
  // The entries share one text window, so the last one in container order is what remains.
  for (const auto& kEntry : kWorld.Fonts) {
    pkFontWnd->VSetText(TTW(kEntry.second.TTW));
    pkFontWnd->VSetLocation3(Truncated(kEntry.second.kPos), true);
  }
  // The arrow comes after the shards because PlaceImage may just have filled in the width and
  // height it is centred by.
  PlaceArrow(kWorld, *pkIconWnd);
  pkIconWnd->VClose();
  m_pkForm->SortChildren();
}

void QdWorldMapUI::PlaceArrow(const SWorldMapWorld& kWorld, XUI::CXUI_Wnd& kTemplate) {
  SWorldMapShard kShard;
  if (!FindShardOfMap(kShard, m_iMapNo, kWorld.ID)) return;
  XUI::CXUI_Wnd* pkArrow = RecordWnd(m_kArrowWndID, kTemplate, L"_target");
  POINT2 kSize;
  if (!pkArrow || !TextureSize(kArrowImage, kSize)) return;
  // The arrow's bottom edge is put at the middle of the shard. A shard at (100, 200) of 60 by 40
  // has its middle at (130, 220); a 32 by 32 arrow then gets its corner at (114, 188).
  const int32_t x0 = static_cast<int32_t>(kShard.IMG_X) + static_cast<int32_t>(kShard.IMG_WIDTH * 0.5f);
  const int32_t y0 = static_cast<int32_t>(kShard.IMG_Y) + static_cast<int32_t>(kShard.IMG_HEIGHT * 0.5f);
  const int32_t x = static_cast<int32_t>(static_cast<float>(x0) - static_cast<float>(kSize.x) * 0.5f);
  // Kept as the resting place to which Pulse adds the swing.
  m_kArrowBase = NiPoint3(static_cast<float>(x), static_cast<float>(y0 - kSize.y), 1.0f);
  PlaceWorldMapIcon(*m_pkSubForm, pkArrow, m_kArrowWndID, m_kArrowBase, kSize, kArrowImage);
}

// Gives the first shard in container order whose window is shown and whose rectangle holds the
// point; z plays no part when shards overlap. The key is returned along with the shard, because
// MouseClick reads the map number from it.
const std::pair<const std::wstring, SWorldMapShard>* QdWorldMapUI::ShardAt(const SWorldMapWorld& kWorld,
                                                                           const POINT2& kPoint,
                                                                           bool bNeedOverImage) const {
  for (const auto& kEntry : kWorld.Shards) {
    const SWorldMapShard& kShard = kEntry.second;
    const XUI::CXUI_Wnd* pkWnd = GetIconWnd(kShard.WndID);
    if (pkWnd && pkWnd->VIsVisible() && (!bNeedOverImage || !kShard.OVER_IMG.empty()) && Holds(kShard, kPoint))
      return &kEntry;
  }
  return nullptr;
}

void QdWorldMapUI::MouseClick(const POINT2& kPoint) {
  const auto kWorld = m_kWorlds.find(m_kCurWorldID);
  if (kWorld == m_kWorlds.end()) return;
  const auto* pkHit = ShardAt(kWorld->second, kPoint, false);
  if (!pkHit) return;
  const std::wstring kChild = pkHit->second.CHILD;
  // A shard that leads to another world opens it. Only if that world cannot be shown is the key's
  // leading number taken as a map to show information on.
  if (ShowWorld(kChild)) {
    m_kCurWorldID = kChild;
    return;
  }
  const int32_t iMapNo = LeadingNumber(pkHit->first);
  if (iMapNo == 0) return;
  SetSelectedMapNo(iMapNo);
  XUI::CXUI_Manager::Instance().Activate(L"FRM_WORLDMAP_INFORMATION", false, L"");
}

// Shows the overlay of the shard under the pointer and hides the others. The hit must have an
// OVER_IMG, so a shard without one neither lights up nor covers a later one that has it.
void QdWorldMapUI::MouseOver(const POINT2& kPoint) {
  const auto kWorld = m_kWorlds.find(m_kCurWorldID);
  if (kWorld == m_kWorlds.end()) return;
  const auto* pkHit = ShardAt(kWorld->second, kPoint, true);
  for (const auto& kEntry : kWorld->second.Shards) {
    const SWorldMapShard& kShard = kEntry.second;
    XUI::CXUI_Wnd* pkWnd = GetIconWnd(kShard.WndID);
    XUI::CXUI_Wnd* pkOver = pkWnd ? pkWnd->GetControl(L"OVER_IMG") : nullptr;
    if (!pkOver) continue;
    if (pkHit && &kShard == &pkHit->second) {
      pkOver->SetDefaultImgName(kShard.OVER_IMG);
      pkOver->VSetSize(POINT2(kShard.IMG_WIDTH, kShard.IMG_HEIGHT), true);
      pkOver->SetImgSize(POINT2(kShard.IMG_WIDTH, kShard.IMG_HEIGHT));
      pkOver->SetPassEvent(true);
      pkOver->VVisible(true);
    } else if (pkOver->ImgName() != kShard.IMG) {
      pkOver->VVisible(false);
    }
  }
}

// Goes one world up. If the parent is missing or refused by ShowWorld, the current world and its
// picture stay.
void QdWorldMapUI::OutSide() {
  const auto kWorld = m_kWorlds.find(m_kCurWorldID);
  if (kWorld == m_kWorlds.end()) return;
  const std::wstring kParent = kWorld->second.PARENT;
  if (m_kWorlds.count(kParent) != 0 && ShowWorld(kParent)) m_kCurWorldID = kParent;
}

void QdWorldMapUI::Pulse() {
  const float fNow = Now();
  float t = (fNow - m_fArrowToggleTime) / kArrowHalfPeriod;
  // A long gap between calls would carry the arrow past its range; the limit keeps the offset
  // between 0 and 20.
  if (t > 1.0f) t = 1.0f;
  // Sinking runs from 0 to 20 and rising from 20 to 0, so the arrow does not jump when the
  // direction flips. Halfway through, at 0.15, both give 10.
  m_kArrowOffset.y = m_bArrowSinking ? kArrowTravel * t : kArrowTravel - kArrowTravel * t;
  if (t >= 1.0f) {
    m_bArrowSinking = !m_bArrowSinking;
    m_fArrowToggleTime = fNow;
  }
  if (XUI::CXUI_Wnd* pkArrow = GetArrowWnd()) pkArrow->VSetLocation3(Truncated(m_kArrowBase + m_kArrowOffset), true);
}

// Forgets the windows but keeps the worlds' data. The stored window IDs go with the windows, so
// the next Initialize clones new ones.
void QdWorldMapUI::ReleaseAllControl() {
  if (m_pkSubForm) m_pkSubForm->VRemoveAllChild(false);
  m_pkSubForm = nullptr;
  m_kIconWnds.clear();
  m_kArrowWndID.clear();
  m_bBigMapOpened = false;
  for (auto& kWorld : m_kWorlds) {
    for (auto& kImage : kWorld.second.BgForms) kImage.second.WndID.clear();
    for (auto& kShard : kWorld.second.Shards) kShard.second.WndID.clear();
  }
}
