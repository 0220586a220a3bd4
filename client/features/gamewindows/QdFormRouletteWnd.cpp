/*
 * Runs a roulette of item icons on accumulated frame time. SetRoulette builds the entry list with
 * the won item at index 0; VDisplay then measures the frame time, and Advance picks the entry to
 * draw: round and round at first, then down a slowing curve, and finally index 0. ShowResult runs
 * once at the end and publishes the item as custom data. Clear resets the whole run, so
 * MarkStarted and SetElapsed have to come after SetRoulette, which calls it.
 */
#include "client/features/gamewindows/QdFormRouletteWnd.h"

#include <algorithm>
#include <cmath>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/gamewindows/PlayerActorSound.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/script/RuntimeGlobals.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/QdWorld.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemBagRows.h"
#include "rules/items/QdItemBag.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/CUnit.h"

namespace {

// An entry stays up for at least this many seconds before the next one may replace it.
constexpr float kTickTime = 0.043f;
constexpr float kSlowDownOffset = 3.4f;
constexpr float kSlowDownShift = 0.29f;
constexpr float kSlowDownScale = 7.59f;
// The result frame starts just above 9.2 s.
constexpr float kResultStart = 9.200001f;
constexpr int32_t kNoMusicGround = 0x10001;
constexpr int32_t kResultMusic = 1;
constexpr uint16_t kCharacterLevelAbil = 1;

// Without a player unit the bags are read at level 1.
int32_t RouletteLevel() {
  const CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  return pkUnit != nullptr ? static_cast<int16_t>(pkUnit->GetAbil(kCharacterLevelAbil)) : 1;
}

bool IconOf(int32_t iItemNo, QdFormRouletteWnd::SRouletteEntry& kEntry) {
  kEntry.iItemNo = iItemNo;
  return UIScriptServices().ItemIconImage(iItemNo, kEntry.kIcon, kEntry.kUV);
}

// Equal numbers or equal looks; an item without definition counts as shown.
bool IsSameRouletteItem(const QdFormRouletteWnd::SRouletteEntry& kEntry, int32_t iItemNo) {
  if (kEntry.iItemNo == iItemNo) return true;
  const CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  const CItemDef* pkShown = kDefs.GetDef(kEntry.iItemNo);
  const CItemDef* pkCandidate = kDefs.GetDef(iItemNo);
  // Different items that share a resource number would look the same on the wheel, so only the
  // first of them is kept.
  return pkShown == nullptr || pkCandidate == nullptr || pkShown->GetResNo() == pkCandidate->GetResNo();
}

// The won item is already in the list when candidates are added, so neither it nor a lookalike
// appears twice. An item without an icon is left out.
void AddCandidate(std::vector<QdFormRouletteWnd::SRouletteEntry>& kEntries, int32_t iItemNo) {
  const auto kSame = [iItemNo](const QdFormRouletteWnd::SRouletteEntry& kEntry) {
    return IsSameRouletteItem(kEntry, iItemNo);
  };
  QdFormRouletteWnd::SRouletteEntry kEntry;
  kEntry.iCount = 1;
  if (std::none_of(kEntries.begin(), kEntries.end(), kSame) && IconOf(iItemNo, kEntry)) kEntries.push_back(kEntry);
}

// The items of every bag of the group at the level, in bag order.
void AddGroupCandidates(std::vector<QdFormRouletteWnd::SRouletteEntry>& kEntries, int32_t iGroupNo, int32_t iLevel) {
  const auto& kGroups = Kt::TSingleton<CTableDataManager>::Instance().Table<54>();
  const auto kGroup = kGroups.find(tagTBL_KEY<int>(iGroupNo));
  if (kGroup == kGroups.end()) return;
  const CItemBagMgr& kBags = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemBagMgr();
  for (int i = 0; i < itembag::kSlots; ++i) {
    QdItemBag kBag;
    // Zero means success for both bag calls; a slot that gives no bag is skipped and the rest are
    // still read.
    if (kBags.GetItemBag(itembag::SlotAt(kGroup->second, i), iLevel, kBag) != 0) continue;
    for (int j = 0; j < static_cast<int>(kBag.GetElements().size()); ++j) {
      int32_t iItemNo = 0;
      int32_t iCount = 0;
      if (kBag.GetItemAt(iLevel, iItemNo, iCount, j) == 0) AddCandidate(kEntries, iItemNo);
    }
  }
}

}  // namespace

// The fields of this class are copied one by one, so a new field needs its own line here or a
// clone starts with its default.
XUI::CXUI_Wnd* QdFormRouletteWnd::VClone() {
  auto* pkCopy = new QdFormRouletteWnd;
  pkCopy->CopyFrom(*this);
  pkCopy->m_fElapsed = m_fElapsed;
  pkCopy->m_fTick = m_fTick;
  pkCopy->m_kEntries = m_kEntries;
  pkCopy->m_bResultShown = m_bResultShown;
  pkCopy->m_kItem = m_kItem;
  pkCopy->m_iCurrent = m_iCurrent;
  pkCopy->m_iIndex = m_iIndex;
  pkCopy->m_bStarted = m_bStarted;
  pkCopy->m_bFinished = m_bFinished;
  pkCopy->m_fLastFrame = m_fLastFrame;
  return pkCopy;
}

bool QdFormRouletteWnd::SetRoulette(int32_t iGroupNo, const QdBase_Item& kItem, int32_t /*iCount*/) {
  SRouletteEntry kWon;
  // All checks come before Clear, so a refused call leaves a running roulette as it was.
  if (iGroupNo == 0 || kItem.IsEmpty() || !IconOf(kItem.ItemNo(), kWon)) return false;
  Clear();
  kWon.iCount = kItem.Count();
  std::vector<SRouletteEntry> kEntries{kWon};
  m_kItem = kItem;
  AddGroupCandidates(kEntries, iGroupNo, RouletteLevel());
  m_kEntries = std::move(kEntries);
  return true;
}

void QdFormRouletteWnd::Stop() {
  if (!m_bStarted) {
    UIScriptServices().StopMissionRoulettes();
    return;
  }
  // A jump in time, not an end: the next frames go through the tail of the slow-down and reach the
  // result in the normal way.
  m_fElapsed = kStopTime;
}

void QdFormRouletteWnd::Clear() {
  m_fElapsed = 0.0f;
  m_fTick = 0.0f;
  m_kEntries.clear();
  m_iCurrent = -1;
  m_bResultShown = false;
  m_iIndex = 0;
  m_kItem.Clear();
  ClearCustomData();
  m_bStarted = false;
  m_bFinished = false;
  // Without this the first frame after a reset would count the time since the last drawn frame and
  // skip part of the spin.
  m_fLastFrame = RuntimeGlobals::GetAccumTime();
}

bool QdFormRouletteWnd::VDisplay() {
  const float fNow = RuntimeGlobals::GetAccumTime();
  const float fFrameTime = std::max(0.0f, fNow - m_fLastFrame);
  // Updated before the visibility test, so time spent hidden but still displayed is not added to
  // the spin when the window shows again.
  m_fLastFrame = fNow;
  // A hidden roulette neither turns nor draws.
  if (!VIsVisible()) return false;
  if (m_kEntries.empty()) return true;
  Advance(fFrameTime);
  // Nothing is chosen yet when a fresh roulette is set straight into the slow-down and the first
  // tick has not passed.
  if (m_iCurrent < 0) return true;
  DisplayText();
  SRouletteEntry& kShown = m_kEntries[static_cast<size_t>(m_iCurrent)];
  DrawPlainImage(kShown.kIcon, kShown.kUV, kShown.iDrawIndex);
  return true;
}

void QdFormRouletteWnd::Advance(float fFrameTime) {
  m_fElapsed += fFrameTime;
  m_fTick += fFrameTime;
  if (m_fElapsed < kFastSpinEnd) {
    // A negative current entry lets the first one appear at once instead of after a tick. The list
    // is not empty here, because VDisplay returns earlier if it is.
    if (m_fTick > kTickTime || m_iCurrent < 0) {
      ShowEntry(static_cast<int32_t>(m_iIndex));
      if (++m_iIndex >= m_kEntries.size()) m_iIndex = 0;
    }
  } else if (m_fElapsed < kResultStart) {
    const float x = m_fElapsed - kSlowDownOffset;
    // k falls from about 0.87 at 4.9 s to about 0.02 at 9.2 s, ever more slowly. With ten entries
    // the index is 9 * k cut to a whole number, so it runs from 7 down to 0, the won item.
    const float k = std::clamp(1.0f - std::cos(std::log(kSlowDownScale / (x + kSlowDownShift))), 0.0f, 1.0f);
    const auto j = static_cast<int32_t>(static_cast<uint32_t>(static_cast<float>(m_kEntries.size() - 1) * k));
    // An unchanged index is not shown again, so the loop sound plays only when the icon changes.
    if (m_fTick > kTickTime && j != m_iCurrent) ShowEntry(j);
  } else {
    // Set directly, because in a long list the curve can still stand at 1: with 50 entries, 49 *
    // 0.024 is about 1.18.
    m_iCurrent = 0;
    if (!m_bResultShown) ShowResult();
  }
}

void QdFormRouletteWnd::ShowEntry(int32_t iEntry) {
  m_iCurrent = iEntry;
  m_fTick = 0.0f;
  PlaySoundAtPlayerActor("Item_Roulette_loop");
}

void QdFormRouletteWnd::ShowResult() {
  // The music changes only if the result sound found the player's actor and the ground allows it;
  // the flags and the custom data below are set in either case.
  if (PlaySoundAtPlayerActor("Item_Roulette_Result")) {
    const QdWorld* pkWorld = QdWorld::GetWorld();
    if (pkWorld != nullptr && !pkWorld->IsGroundAttr(kNoMusicGround)) {
      QdSoundMan::Instance().StopBgSound(true);
      QdSoundMan::Instance().PlayBgSound(kResultMusic, false);
    }
  }
  m_bResultShown = true;
  m_bFinished = true;
  Kt::Stream kPacket;
  m_kItem.WriteToPacket(kPacket);
  SetCustomDataVector(kPacket.Data());
}
