/*
 * Keeps the listed effects in a map by effect number and a vector of their arrival order, and
 * mirrors them in the icon slots of FRM_BUFF. BuffAdd, DeleteBuff and SetBuffWnd change the
 * entries as effects come and go; UpdateBuffWnd counts them down, drops those that ended and has
 * the icons laid out again. An icon carries its effect number as custom data, which links the slot
 * to its entry. Starts and durations are in milliseconds, remaining times in tenths of a second.
 * The methods that use the entries share one recursive lock, because SetBuffWnd calls
 * ClearBuffList while holding it.
 */
#include "client/features/buffs/BuffList.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/util/TimeUnits.h"
#include "client/features/buffs/BuffTimeText.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CEffect.h"
#include "rules/skills/CEffectDef.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_Font.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

const wchar_t* const kWindowId = L"FRM_BUFF";
const wchar_t* const kBuilderId = L"BLD_BUF";
const wchar_t* const kIconPrefix = L"BuffIcon";
const wchar_t* const kTextPrefix = L"FRM_BUFF_TEXT";
constexpr int32_t kIconGroup = 104;
constexpr int32_t kEmptyNumber = -1;
constexpr uint16_t kAbilShown = 50001;
constexpr uint16_t kAbilKind = 2022;
// Ticks of the date units (100 ns) in a tenth of a second.
constexpr uint64_t kTenthTicks = 1000000;

const CEffectDef* EffectDef(int32_t iEffectNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(iEffectNo);
}

bool IsListedKind(int32_t iKind) {
  return iKind == 1 || iKind == 2 || iKind == 5 || iKind == 6 || iKind == 8 || iKind == 11;
}

CUnit* PlayerUnit() {
  return IPilotRegistry::CurrentPlayerUnit();
}

// Negative values become 0 and values above 4294967295 become that limit, where a plain cast would
// wrap: -1 would turn into the longest time there is.
uint32_t ClampToU32(int64_t iValue) {
  return static_cast<uint32_t>(std::clamp<int64_t>(iValue, 0, std::numeric_limits<uint32_t>::max()));
}

// No duration, no start or no end gives 0; an end before the start too.
uint32_t GetBuffDuration(int64_t iDefDuration, int64_t iStart, int64_t iEnd) {
  if (iDefDuration <= 0 || iStart == 0 || iEnd == 0) return 0;
  return ClampToU32(iEnd - iStart);
}

// Gives -1 without a slot builder, so that a window of the wrong layout differs from a builder
// with no copies.
int32_t SlotCount(const XUI::CXUI_Wnd& kWindow) {
  const auto* pkBuilder = dynamic_cast<const XUI::CXUI_Builder*>(kWindow.GetControl(kBuilderId));
  return pkBuilder != nullptr ? pkBuilder->CopyCount() : -1;
}

XUI::CXUI_Icon* IconAt(const XUI::CXUI_Wnd& kWindow, int32_t iIndex) {
  return dynamic_cast<XUI::CXUI_Icon*>(kWindow.GetControl(kIconPrefix + std::to_wstring(iIndex)));
}

XUI::CXUI_Wnd* TextAt(const XUI::CXUI_Wnd& kWindow, int32_t iIndex) {
  return kWindow.GetControl(kTextPrefix + std::to_wstring(iIndex));
}

void EmptyText(const XUI::CXUI_Wnd& kWindow, int32_t iIndex) {
  if (XUI::CXUI_Wnd* pkText = TextAt(kWindow, iIndex)) pkText->VSetText(std::wstring());
}

// An icon that never got a number reads as -1, the same as one that was emptied.
int32_t IconNumber(const XUI::CXUI_Icon& kIcon) {
  int32_t iNumber = kEmptyNumber;
  if (!kIcon.CopyCustomDataTo(&iNumber, sizeof iNumber)) return kEmptyNumber;
  return iNumber;
}

void SetIconNumber(XUI::CXUI_Icon& kIcon, int32_t iNumber) { kIcon.SetCustomData(&iNumber, sizeof iNumber); }

// The record is read, changed and written back, so its other fields keep their values.
void SetIconKey(XUI::CXUI_Icon& kIcon, int32_t iGroup, int32_t iKey) {
  XUI::CXUI_Icon::IconRecord kRecord = kIcon.IconInfo();
  kRecord.group = iGroup;
  kRecord.key = static_cast<uint32_t>(iKey);
  kIcon.SetIconInfo(kRecord);
}

// An icon holds the effect number twice: as the key of its picture and as custom data.
// UpdateBuffWnd finds the entry by the custom data alone, so the two must be written together for
// a listed effect.
void ShowNumber(XUI::CXUI_Icon& kIcon, int32_t iNumber) {
  SetIconKey(kIcon, kIconGroup, iNumber);
  SetIconNumber(kIcon, iNumber);
}

// The open list with its slot count; null without one or its slot builder.
XUI::CXUI_Wnd* ActiveBuffWindow(int32_t& iSlots) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(kWindowId);
  iSlots = pkWindow != nullptr ? SlotCount(*pkWindow) : -1;
  return iSlots >= 0 ? pkWindow : nullptr;
}

int32_t LineHeight(const XUI::CXUI_Wnd& kText) {
  XUI::CXUI_FontManager& kFonts = XUI::CXUI_FontManager::Instance();
  XUI::CXUI_Font* pkFont = kFonts.GetFont(kText.FontName());
  if (pkFont == nullptr) pkFont = kFonts.DefaultFont();
  return pkFont != nullptr ? pkFont->LineHeight() : 0;
}

// A start of 10000 and an end of 25500 give a duration of 15500 ms and 155 tenths remaining. The
// start keeps only its low 32 bits, which is what Alive subtracts from the 32-bit clock.
SBuffEntry NewEntry(int32_t iKey, int32_t iEffectNo, int64_t iDefDuration, int64_t iStart, int64_t iEnd) {
  SBuffEntry kEntry;
  kEntry.uiStartTime = static_cast<uint32_t>(iStart);
  kEntry.uiDuration = GetBuffDuration(iDefDuration, iStart, iEnd);
  kEntry.uiRemaining = kEntry.uiDuration / 100;
  kEntry.bEndless = iDefDuration <= 0;
  kEntry.iKey = iKey;
  kEntry.iEffectNo = iEffectNo;
  return kEntry;
}

}  // namespace

BuffList& BuffList::Instance() {
  static BuffList s_kInstance;
  return s_kInstance;
}

BuffList::BuffList() : m_kClock(BuffClock::GameClock()) {}

void BuffList::SetClock(BuffClock kClock) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  m_kClock = std::move(kClock);
}

void BuffList::BuffAdd(int32_t iKey, int32_t iEffectNo, int32_t iValue, bool bRestart, int64_t iStart,
                       int64_t iEnd) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const CEffectDef* pkDef = EffectDef(iEffectNo);
  if (pkDef == nullptr || pkDef->GetAbil(kAbilShown) == 0) return;
  const auto kFound = m_kEntries.find(iEffectNo);
  // A listed effect gets its new times before any window is looked for, so this works with the
  // list closed. A new effect needs the open window and a free icon.
  if (kFound != m_kEntries.end()) {
    SBuffEntry& kEntry = kFound->second;
    if (bRestart) kEntry.uiStartTime = static_cast<uint32_t>(iStart);
    kEntry.uiDuration = GetBuffDuration(pkDef->GetDurationTime(), iStart, iEnd);
    kEntry.uiRemaining = kEntry.uiDuration / 100;
    kEntry.bEndless = pkDef->GetDurationTime() <= 0;
    kEntry.iValue = iValue;
    return;
  }
  int32_t iSlots = 0;
  XUI::CXUI_Wnd* pkWindow = ActiveBuffWindow(iSlots);
  if (pkWindow == nullptr) return;
  // The entries fill the slots from the front, so their count is the index of the next free icon.
  const int32_t iIndex = static_cast<int32_t>(m_kEntries.size());
  XUI::CXUI_Icon* pkIcon = iIndex < iSlots ? IconAt(*pkWindow, iIndex) : nullptr;
  if (pkIcon == nullptr) return;
  // An effect of a kind the list does not show still takes the icon until
  // the next add overwrites it, without an entry.
  SetIconKey(*pkIcon, kIconGroup, iEffectNo);
  if (IsListedKind(pkDef->GetAbil(kAbilKind))) {
    SBuffEntry kEntry = NewEntry(iKey, iEffectNo, pkDef->GetDurationTime(), iStart, iEnd);
    kEntry.iValue = iValue;
    // The end date is worked in before Insert, which stores a copy; a later change to kEntry would
    // not reach the list.
    ApplyBuffEndDate(kEntry);
    Insert(kEntry);
    SetIconNumber(*pkIcon, iEffectNo);
  }
  pkIcon->SetInvalidate(true);
}

void BuffList::DeleteBuff(int32_t iEffectNo) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  int32_t iSlots = 0;
  XUI::CXUI_Wnd* pkWindow = ActiveBuffWindow(iSlots);
  if (pkWindow == nullptr) return;
  if (m_kEntries.count(iEffectNo) == 0) return;
  // The entries close up: the relayout rewrites every slot.
  Erase(iEffectNo);
  RelayoutBuffIcons(*pkWindow);
}

void BuffList::BuffUpdateEndTime(int32_t iEffectNo, int64_t iEnd) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  const auto kFound = m_kEntries.find(iEffectNo);
  if (kFound == m_kEntries.end()) return;
  SBuffEntry& kEntry = kFound->second;
  const int64_t iStart = kEntry.uiStartTime;
  // The span itself stands in for the defined duration, so an end at or before the start gives 0.
  // With a start of 5000, an end of 9000 gives 4000 ms and 40 tenths.
  kEntry.uiDuration = GetBuffDuration(iEnd - iStart, iStart, iEnd);
  kEntry.uiRemaining = kEntry.uiDuration / 100;
}

void BuffList::SetBuffWnd(XUI::CXUI_Wnd* pkWindow) {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  if (pkWindow == nullptr) pkWindow = XUI::CXUI_Manager::Instance().FindActive(kWindowId);
  CUnit* pkPlayer = PlayerUnit();
  if (pkWindow == nullptr || pkPlayer == nullptr) return;
  const int32_t iSlots = SlotCount(*pkWindow);
  if (iSlots < 0) return;
  // Cleared only after the window, the player and the slots were found, so a call that fails
  // leaves the list as it was.
  ClearBuffList();
  QdUnitEffectMgr& kEffects = pkPlayer->GetEffectMgr();
  QdUnitEffectMgr::SIterator kAt;
  kEffects.FirstEffect(kAt);
  for (int32_t i = 0; i < iSlots; ++i) {
    XUI::CXUI_Icon* pkIcon = IconAt(*pkWindow, i);
    // The next effect is fetched after this check, so a missing icon does not use one up.
    if (pkIcon == nullptr) continue;
    CEffect* pkEffect = kEffects.NextEffect(kAt);
    while (pkEffect != nullptr && pkEffect->GetAbil(kAbilShown) == 0) pkEffect = kEffects.NextEffect(kAt);
    if (pkEffect == nullptr) EmptyText(*pkWindow, i);
    // An effect whose kind is not listed takes this slot but gets no entry, and the slot is marked
    // empty. Its key becomes -1 as well, which is not 0, so UpdateBuffWnd later clears it and
    // closes the gap.
    if (pkEffect == nullptr || !IsListedKind(pkEffect->GetAbil(kAbilKind))) {
      ShowNumber(*pkIcon, kEmptyNumber);
      continue;
    }
    SBuffEntry kEntry = NewEntry(pkEffect->GetEffectKey(), pkEffect->GetEffectNo(), pkEffect->GetDurationTime(),
                                 pkEffect->GetStartTime(), pkEffect->GetEndTime());
    ApplyBuffEndDate(kEntry);
    Insert(kEntry);
    ShowNumber(*pkIcon, kEntry.iEffectNo);
  }
}

void BuffList::UpdateBuffWnd() {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  if (m_kEntries.empty()) return;
  int32_t iSlots = 0;
  XUI::CXUI_Wnd* pkWindow = ActiveBuffWindow(iSlots);
  if (pkWindow == nullptr) return;
  // Read once, so that all slots are measured against the same moment.
  const uint32_t uiNow = m_kClock.elapsedMs();
  bool bChanged = false;
  for (int32_t i = 0; i < iSlots; ++i) {
    XUI::CXUI_Icon* pkIcon = IconAt(*pkWindow, i);
    XUI::CXUI_Wnd* pkText = TextAt(*pkWindow, i);
    if (pkIcon == nullptr || pkText == nullptr) continue;
    const int32_t iNumber = IconNumber(*pkIcon);
    const auto kFound = iNumber == kEmptyNumber ? m_kEntries.end() : m_kEntries.find(iNumber);
    // The icon has a picture but no entry behind it. Clearing the key and asking for a relayout
    // moves the later entries up.
    if (iNumber == kEmptyNumber && pkIcon->IconInfo().key != 0) {
      SetIconKey(*pkIcon, pkIcon->IconInfo().group, 0);
      bChanged = true;
    }
    SBuffEntry* pkEntry = kFound != m_kEntries.end() ? &kFound->second : nullptr;
    // An entry with a start but no duration, such as an endless effect, keeps its icon without a
    // time. Alive is not asked about it, so the countdown does not remove it.
    if (pkEntry == nullptr || (pkEntry->uiDuration == 0 && pkEntry->uiStartTime != 0)) {
      pkText->VSetText(std::wstring());
    } else if (Alive(*pkEntry, uiNow)) {
      WriteTimeText(*pkIcon, *pkText, pkEntry->uiRemaining);
    } else {
      SetIconKey(*pkIcon, pkIcon->IconInfo().group, 0);
      SetIconNumber(*pkIcon, kEmptyNumber);
      // Erase destroys the entry pkEntry points to, so it must not be read after this.
      Erase(iNumber);
      pkText->VSetText(std::wstring());
      bChanged = true;
    }
  }
  // Laid out after the loop: doing it inside would move the next entry into a slot already
  // visited, and that entry would miss this update.
  if (bChanged) RelayoutBuffIcons(*pkWindow);
}

int32_t BuffList::GetBuffEffectNo(int32_t iPosition) const {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  if (iPosition < 0 || static_cast<size_t>(iPosition) >= m_kOrder.size()) return 0;
  // Positions index the arrival order and shift when an entry goes: with 31, 32 and 33 listed,
  // erasing 32 makes position 1 give 33.
  return m_kOrder[static_cast<size_t>(iPosition)];
}

void BuffList::ClearBuffList() {
  std::lock_guard<std::recursive_mutex> kGuard(m_kLock);
  m_kEntries.clear();
  // Swapping with an empty vector also gives back its memory, which clear() need not do.
  std::vector<int32_t>().swap(m_kOrder);
}

// The remaining time is counted in signed 64 bits: an effect past its end
// gives 0, not a wrapped count; the elapsed time is taken modulo the
// 32-bit clock, so a clock that wrapped since the start still counts.
bool BuffList::Alive(SBuffEntry& kEntry, uint32_t uiNow) const {
  if (kEntry.uiStartTime == 0) return false;
  if (kEntry.bEndless) return true;
  // With a start of 0xFFFFFF00 and a clock now at 0x100, the difference wraps to 512 ms. A
  // duration of 4000 then leaves (4000 - 512) / 100 = 34 tenths. Less than a full tenth left
  // counts as ended.
  const int64_t iElapsed = static_cast<uint32_t>(uiNow - kEntry.uiStartTime);
  kEntry.uiRemaining = ClampToU32((static_cast<int64_t>(kEntry.uiDuration) - iElapsed) / 100);
  return kEntry.uiDuration == 0 || kEntry.uiRemaining != 0;
}

void BuffList::ApplyBuffEndDate(SBuffEntry& kEntry) const {
  CUnit* pkPlayer = PlayerUnit();
  CEffect* pkEffect = pkPlayer != nullptr ? pkPlayer->GetEffect(kEntry.iEffectNo, false) : nullptr;
  if (pkEffect == nullptr || pkEffect->GetExpireTime().IsNull()) return;
  // An expiry date replaces the times worked out from start and end: 250 tenths left become a
  // duration of 25000 ms. The product is formed in 64 bits, as a large remaining time would
  // overflow 32.
  kEntry.uiRemaining = ClampToU32(Kt::DiffTimeStamp(pkEffect->GetExpireTime(), m_kClock.date(), kTenthTicks));
  kEntry.uiDuration = ClampToU32(static_cast<int64_t>(kEntry.uiRemaining) * 100);
}

void BuffList::Insert(const SBuffEntry& kEntry) {
  // The order grows only when the map took the entry, so a repeated number keeps its first entry
  // and both containers hold the same effects.
  if (m_kEntries.emplace(kEntry.iEffectNo, kEntry).second) m_kOrder.push_back(kEntry.iEffectNo);
}

void BuffList::Erase(int32_t iEffectNo) {
  m_kEntries.erase(iEffectNo);
  const auto kAt = std::find(m_kOrder.begin(), m_kOrder.end(), iEffectNo);
  if (kAt != m_kOrder.end()) m_kOrder.erase(kAt);
}

// Icons the layout lacks are passed over: the entries keep their order in
// the icons there are. Each slot's text goes by the slot's own number, as
// its icon is found: an icon placed by hand has no build index of its own.
void BuffList::RelayoutBuffIcons(XUI::CXUI_Wnd& kWindow) const {
  const int32_t iSlots = SlotCount(kWindow);
  for (int32_t p = 0; p < iSlots; ++p) {
    XUI::CXUI_Icon* pkIcon = IconAt(kWindow, p);
    if (pkIcon == nullptr) continue;
    if (static_cast<size_t>(p) < m_kOrder.size()) {
      SetIconKey(*pkIcon, pkIcon->IconInfo().group, m_kOrder[static_cast<size_t>(p)]);
      SetIconNumber(*pkIcon, m_kOrder[static_cast<size_t>(p)]);
    } else {
      SetIconKey(*pkIcon, kIconGroup, 0);
      SetIconNumber(*pkIcon, kEmptyNumber);
    }
    // The old text belonged to the entry that was here before; the next UpdateBuffWnd writes the
    // time of the new one.
    EmptyText(kWindow, p);
    pkIcon->SetInvalidate(true);
  }
}

void BuffList::WriteTimeText(XUI::CXUI_Wnd& kIcon, XUI::CXUI_Wnd& kText, uint32_t uiRemaining) const {
  const SBuffTimeText kTime = BuffTimeText(uiRemaining);
  const POINT2 kAt = kText.TextPos();
  // One line starts at the icon's lower edge, and each further line lifts the text by one line
  // height: an icon 32 high with two lines of 12 gives 32 - 12 = 20.
  kText.SetTextPos(POINT2(kAt.x, kIcon.Height() - LineHeight(kText) * (kTime.iLines - 1)));
  kText.VSetText(kTime.kText);
}
