/*
 * Raises one item by one amplify level, from picking it out of the bags to announcing what grew.
 * SetSrcItem stores a copy of the item and its position; the row for its next level then sets the
 * stones, material, insurance and money needed. StartAmplify only begins a timed spin, and Tick
 * sends the request when the spin ends. RecvRarityAmplifyResult takes the answer and puts the
 * returned item in place of the stored one, so the next attempt starts from the new level. Spin
 * and result share one start time, told apart by m_bInProgress.
 */
#include "client/features/item_processing/rarity_amplify/QdItemRarityAmplifyMgr.h"

#include <vector>

#include "base/text/ServiceRegion.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/MixEffectView.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/rarity_amplify/RarityAmplifyWnd.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/features/tooltips/OptionEntries.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/RuntimeGlobals.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCost.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

constexpr int32_t kRefusedRegion = 7;
constexpr int32_t kSuccessText = 1530;
// Results 0x80004BD1 to 0x80004BD9 show texts 1531 to 1539.
constexpr uint32_t kFirstFailure = 0x80004BD1;
constexpr uint32_t kLastFailure = 0x80004BD9;
// Failure codes whose answer goes on with the item as it now stands.
constexpr uint32_t kItemFollows[] = {0x80004BD6, 0x80004BD7};

// The row is keyed by the level aimed at, not the level held: an item at amplify level 1 looks up
// level 2. Null means an empty item, an unknown item number or no further level.
const SAmplifyRow* NextRow(const QdBase_Item& kItem) {
  const CItemDef* pkDef = kItem.IsEmpty() ? nullptr : MixPlayer::ItemDef(kItem.ItemNo());
  if (pkDef == nullptr) return nullptr;
  const SAmplifyKey kKey = AmplifyKeyOf(*pkDef, static_cast<int32_t>(kItem.EnchantInfo().GetAmplifyLevel()) + 1);
  return GetAmplifyRow(std::get<0>(kKey), std::get<1>(kKey), std::get<2>(kKey));
}

// Line n's option under a key, the line's kind from one item and its
// level from another.
OptionEntries LineEntries(const SEnchantInfo& kKind, const SEnchantInfo& kLevel, int32_t iEquipPos, int iLine,
                          const SAmplifyKey& kKey) {
  OptionEntries kEntries;
  CollectOptionEntries(static_cast<int32_t>(kKind.GetOptionType(iLine)), iEquipPos,
                       static_cast<int32_t>(kLevel.GetOptionLevel(iLine)), kEntries, kKey);
  return kEntries;
}

// Collects how much each option gained. The new item's option kinds are used on both sides, so a
// line is compared with itself at the old and new level. An option of 100 at level 0 that gives
// 150 at level 1 is kept as 50; options missing from the old side or not higher are left out.
// False when nothing grew or either item lacks a definition or enchant data.
bool CollectAmplifiedOptions(OptionEntries& kGrowth, const QdBase_Item& kOld, const QdBase_Item& kNew) {
  const CItemDef* pkOldDef = MixPlayer::ItemDef(kOld.ItemNo());
  const CItemDef* pkNewDef = MixPlayer::ItemDef(kNew.ItemNo());
  if (pkOldDef == nullptr || pkNewDef == nullptr || pkNewDef->GetEquipPos() == 0) return false;
  const SEnchantInfo& kOldInfo = kOld.EnchantInfo();
  const SEnchantInfo& kNewInfo = kNew.EnchantInfo();
  if (kOldInfo.IsEmpty() || kNewInfo.IsEmpty()) return false;
  // Both keys use the level each item already has, unlike NextRow, which adds one.
  const SAmplifyKey kOldKey = AmplifyKeyOf(*pkOldDef, static_cast<int32_t>(kOldInfo.GetAmplifyLevel()));
  const SAmplifyKey kNewKey = AmplifyKeyOf(*pkNewDef, static_cast<int32_t>(kNewInfo.GetAmplifyLevel()));
  for (int iLine = 1; iLine <= 4; ++iLine) {
    const OptionEntries kNewEntries = LineEntries(kNewInfo, kNewInfo, pkNewDef->GetEquipPos(), iLine, kNewKey);
    const OptionEntries kOldEntries = LineEntries(kNewInfo, kOldInfo, pkNewDef->GetEquipPos(), iLine, kOldKey);
    for (const auto& [usType, iAmount] : kNewEntries) {
      const auto kOldEntry = kOldEntries.find(usType);
      if (kOldEntry != kOldEntries.end() && iAmount > kOldEntry->second) kGrowth[usType] = iAmount - kOldEntry->second;
    }
  }
  return !kGrowth.empty();
}

// Two texts a line, each line closed by text 1234.
void AnnounceAmplifiedOptions(const QdBase_Item& kItem, const CItemDef& kDef, const OptionEntries& kGrowth) {
  // Empty texts are dropped before pairing, so no line shows a blank half. Three texts make two
  // lines: the first two joined by a slash, the third alone.
  std::vector<std::wstring> kTexts;
  for (const auto& [usType, iAmount] : kGrowth) {
    std::wstring kText = MakeOptionText(kItem, &kDef, usType, iAmount);
    if (!kText.empty()) kTexts.push_back(std::move(kText));
  }
  for (size_t i = 0; i < kTexts.size(); i += 2) {
    std::wstring kLine = kTexts[i];
    if (i + 1 < kTexts.size()) kLine += L" / " + kTexts[i + 1];
    AddWarnData(kLine + TTW(1234), 0, false);
  }
}

}  // namespace

QdItemRarityAmplifyMgr::QdItemRarityAmplifyMgr() {
  // Clear reaches ResetWnd, which touches the window's controls and never asks for the
  // program-wide manager, so it can run while that object is still being built.
  Clear();
  MixEffectView::Init();
}

void QdItemRarityAmplifyMgr::ForgetSrcItem() {
  m_kSrcItem = QdBase_Item(QdBase_Item::Cleared{});
  m_kSrcPos = SItemPos();
}

// Returns to the state with no item, no insurance and no result. The try button is not touched
// here; a caller that needs it off has to do that itself, as AnnounceGrowth does.
void QdItemRarityAmplifyMgr::Clear() {
  m_bInProgress = false;
  m_bUseInsure = false;
  m_fStartTime = 0.0f;
  m_iMaterialItemNo = 0;
  m_iResultCode = kNoResult;
  ForgetSrcItem();
  m_kInsurePos = SItemPos();
  RarityAmplifyWnd::ResetWnd();
}

// SetSrcItem reads the answer by sign: a positive number is the text of a refusal, 0 refuses
// silently, and -1 lets the call succeed. Cases 2 and 3 write their own warning and answer -1 with
// the stored item unchanged.
int32_t QdItemRarityAmplifyMgr::TakeItem(const SItemPos& kPos, const QdBase_Item& kItem) {
  switch (kPos.x) {
    case 1:
    case 4: {
      // The region test applies to case 4 alone; case 1 is taken in that region too.
      if (kPos.x == 4 && Kt::TextServiceRegion() == kRefusedRegion) return 59002;
      const CItemDef* pkDef = MixPlayer::ItemDef(kItem.ItemNo());
      if (pkDef == nullptr) return 0;
      if (!HasAmplifiableOptions(kItem, *pkDef)) return 1515;
      if (NextRow(kItem) == nullptr) return 1549;
      m_kSrcPos = kPos;
      m_kSrcItem = kItem;
      return -1;
    }
    case 2:
    case 3: AddWarnDataTT(59007, false); return -1;
    case 7: return 1406;
    default: return -1;
  }
}

// The stored item is replaced only inside TakeItem, after the checks here, so a refusal leaves the
// previous item in place. Refused during the spin, because the request is built from the stored
// position when the spin ends.
bool QdItemRarityAmplifyMgr::SetSrcItem(const SItemPos& kPos) {
  if (m_bInProgress) {
    AddWarnDataTT(1408, false);
    return false;
  }
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (MixPlayer::Unit() == nullptr || pkInven == nullptr) return false;
  QdBase_Item kItem(QdBase_Item::Cleared{});
  if (pkInven->GetItem(kPos, kItem) != 0 || kItem.IsEmpty()) {
    AddWarnData(TTW(1512), 1, false);
    return false;
  }
  const int32_t iGrade = MixPlayer::RarityGrade(kItem);
  if (iGrade == -2 || iGrade == -1 || kItem.EnchantInfo().IsBound()) {
    AddWarnData(TTW(1532), 1, false);
    return false;
  }
  const int32_t iRefusal = TakeItem(kPos, kItem);
  if (iRefusal == 0) return false;
  if (iRefusal > 0) {
    if (iRefusal == 59002 || iRefusal == 1406) {
      AddWarnDataTT(iRefusal, false);
    } else {
      AddWarnData(TTW(iRefusal), 1, false);
    }
    return false;
  }
  // Called for what they store, not for their answers: the material number, the insurance number
  // and the insurance position. They read the row of m_kSrcItem, so they must follow TakeItem.
  GetMaterialCount();
  GetInsureCount();
  return true;
}

void QdItemRarityAmplifyMgr::OnDropItem(int32_t iKind, const SItemPos& kPos) {
  // There is no return here: a valid drop during the spin goes on to SetSrcItem, which refuses it
  // with 1408 after this 1551.
  if (m_bInProgress) AddWarnDataTT(1551, false);
  if (iKind != kDropKind || kPos.x == 0 || !SetSrcItem(kPos)) return;
  XUI::CXUI_Wnd* pkWindow = RarityAmplifyWnd::Window();
  if (XUI::CXUI_Wnd* pkHint = pkWindow != nullptr ? pkWindow->GetControl(L"IMG_ITEM") : nullptr) {
    pkHint->VVisible(false);
  }
  RarityAmplifyWnd::EnableTry(true);
}

const SAmplifyRow* QdItemRarityAmplifyMgr::FindAmplifyRow() const { return NextRow(m_kSrcItem); }

int32_t QdItemRarityAmplifyMgr::GetStoneCount() const {
  return FindAmplifyRow() != nullptr && MixPlayer::Unit() != nullptr ? MixPlayer::HeldCount(kStoneNo) : 0;
}

// Without a row this and GetStoneCount both answer 0, so the window reads 0 of 0.
int32_t QdItemRarityAmplifyMgr::GetNeedStoneCount() const {
  const SAmplifyRow* pkRow = FindAmplifyRow();
  return pkRow != nullptr ? pkRow->iStoneCount : 0;
}

int32_t QdItemRarityAmplifyMgr::GetMaterialCount() {
  const SAmplifyRow* pkRow = FindAmplifyRow();
  if (pkRow == nullptr || MixPlayer::Unit() == nullptr) return 0;
  m_iMaterialItemNo = static_cast<uint32_t>(pkRow->iMaterialNo);
  return MixPlayer::HeldCount(pkRow->iMaterialNo);
}

int32_t QdItemRarityAmplifyMgr::GetNeedMaterialCount() const {
  const SAmplifyRow* pkRow = FindAmplifyRow();
  return pkRow != nullptr ? pkRow->iMaterialCount : 0;
}

int32_t QdItemRarityAmplifyMgr::GetInsureCount() {
  const SAmplifyRow* pkRow = FindAmplifyRow();
  if (pkRow == nullptr || MixPlayer::Unit() == nullptr) return 0;
  // Stored before the bags are searched, so the insurance icon can still be drawn, greyed, when
  // the player holds none.
  m_iInsureItemNo = static_cast<uint32_t>(pkRow->iInsureNo);
  if (!MixPlayer::FirstInBags(pkRow->iInsureNo, m_kInsurePos)) return 0;
  return MixPlayer::HeldCount(pkRow->iInsureNo);
}

int64_t QdItemRarityAmplifyMgr::GetAmplifyNeedMoney() const {
  const SAmplifyRow* pkRow = FindAmplifyRow();
  return pkRow != nullptr ? int64_t{pkRow->iMoney} : 0;
}

// Tests material, then stones, then money, and warns of the first shortage only: with 1 of 2
// materials and 2 of 3 stones just 1538 appears. A missing unit counts as too little money. The
// texts are the ones the failure codes give, for example 0x80004BD8 also leads to 1538. During the
// spin the answer is false without a warning.
bool QdItemRarityAmplifyMgr::CheckAmplify() {
  if (m_bInProgress) return false;
  int32_t iRefusal = 0;
  const CUnit* pkUnit = MixPlayer::Unit();
  if (GetMaterialCount() < GetNeedMaterialCount()) {
    iRefusal = 1538;
  } else if (GetStoneCount() < GetNeedStoneCount()) {
    iRefusal = 1535;
  } else if (pkUnit == nullptr || pkUnit->GetAbil64(MixPlayer::kMoneyAbil) < GetAmplifyNeedMoney()) {
    iRefusal = 1534;
  }
  if (iRefusal != 0) AddWarnData(TTW(iRefusal), 1, false);
  return iRefusal == 0;
}

// Sends nothing yet. It sets the clock and the flag that Tick watches, and the flag also keeps the
// item from being swapped until the request has gone.
void QdItemRarityAmplifyMgr::StartAmplify() {
  if (!CheckAmplify() || RarityAmplifyWnd::Window() == nullptr) return;
  RarityAmplifyWnd::EnableTry(false);
  MixEffectView::ShowSpin(true);
  m_fStartTime = RuntimeGlobals::GetAccumTime();
  m_bInProgress = true;
  MixPlayer::PlaySound("Enchant");
}

// Works only during the spin. Once Tick has sent the request the flag is down, so a later call
// answers true and leaves the item and the pending answer alone.
bool QdItemRarityAmplifyMgr::CancelAmplify() {
  if (!m_bInProgress) return true;
  AddWarnData(TTW(1221), 1, false);
  QdSoundMan::Instance().StopAudioSourceByID("Enchant");
  Clear();
  return false;
}

void QdItemRarityAmplifyMgr::UseInsureItem(bool bOn) {
  // The count also refreshes m_kInsurePos, the position SendRequest will name. Switching off skips
  // the search.
  if (bOn && GetInsureCount() == 0) {
    AddWarnDataTT(1555, false);
    bOn = false;
  }
  m_bUseInsure = bOn;
}

// One option line that yields an entry under the next level's key is enough.
bool QdItemRarityAmplifyMgr::HasAmplifiableOptions(const QdBase_Item& kItem, const CItemDef& kDef) {
  const SEnchantInfo& kInfo = kItem.EnchantInfo();
  const SAmplifyKey kKey = AmplifyKeyOf(kDef, static_cast<int32_t>(kInfo.GetAmplifyLevel()) + 1);
  for (int iLine = 1; iLine <= 4; ++iLine) {
    if (!LineEntries(kInfo, kInfo, kDef.GetEquipPos(), iLine, kKey).empty()) return true;
  }
  return false;
}

bool QdItemRarityAmplifyMgr::CanAmplifyItem(const QdBase_Item& kItem, bool& bGreyed) const {
  const CItemDef* pkDef = MixPlayer::ItemDef(kItem.ItemNo());
  if (RarityAmplifyWnd::Window() == nullptr || pkDef == nullptr) return false;
  // bGreyed is written only on this path; when the answer is false it keeps the caller's value.
  bGreyed = !HasAmplifiableOptions(kItem, *pkDef) || NextRow(kItem) == nullptr;
  return true;
}

bool QdItemRarityAmplifyMgr::SendRequest() {
  Kt::Stream kPacket(kRequest);
  kPacket.Push(m_kSrcPos);
  // The insurance position is always pushed, as a default one when the switch is off, so the body
  // keeps its layout. Source 1,3 with insurance at 1,8 travels as 01 03 01 08, and without
  // insurance as 01 03 00 00.
  kPacket.Push(m_bUseInsure ? m_kInsurePos : SItemPos());
  if (g_kNetwork.SendPacket(kPacket)) return true;
  NiLogger(8, "[QdItemRarityAmplifyMgr::SendRequest] the amplify request was not sent");
  return false;
}

bool QdItemRarityAmplifyMgr::Tick() {
  const float fElapsed = RuntimeGlobals::GetAccumTime() - m_fStartTime;
  bool bDraw = true;
  // A spin started at 10.0 is still drawn at 10.6 and sends at 10.7, past 0.667 s. Lowering the
  // flag in the same step makes later ticks skip this branch, so one spin sends one request.
  if (m_bInProgress && fElapsed > kSpinSeconds) {
    m_fStartTime = 0.0f;
    m_bInProgress = false;
    SendRequest();
    MixEffectView::ShowSpin(false);
    bDraw = false;
  } else if (!m_bInProgress && fElapsed > kResultSeconds) {
    m_iResultCode = kNoResult;
    bDraw = false;
  } else if (!m_bInProgress && m_iResultCode == kNoResult) {
    bDraw = false;
  }
  RarityAmplifyWnd::RefreshExplainText();
  return bDraw;
}

// The body is a 4-byte code, one byte read past, and an item for success and the two codes in
// kItemFollows. A short head or a closed window drops the answer before any state changes.
void QdItemRarityAmplifyMgr::RecvRarityAmplifyResult(Kt::Stream& kPacket) {
  uint32_t uCode = 0;
  uint8_t byUnused = 0;
  if (!kPacket.Pop(uCode) || !kPacket.Pop(byUnused) || RarityAmplifyWnd::Window() == nullptr) return;
  const int32_t iCode = static_cast<int32_t>(uCode);
  RarityAmplifyWnd::EnableTry(true);
  m_fStartTime = RuntimeGlobals::GetAccumTime();
  m_iResultCode = iCode;
  RarityAmplifyWnd::SetResultEffect(iCode);
  if (uCode == 0) {
    RecvSuccess(kPacket);
    return;
  }
  if (uCode == kItemFollows[0] || uCode == kItemFollows[1]) {
    QdBase_Item kItem(QdBase_Item::Cleared{});
    if (kItem.ReadFromPacket(kPacket)) {
      // m_kSrcPos stays, so the next request names the same place with the item's new level
      // deciding the row.
      m_kSrcItem = kItem;
    } else {
      NiLogger(8, "[QdItemRarityAmplifyMgr::RecvRarityAmplifyResult] the item after a failure is short");
    }
  }
  const bool bKnown = uCode >= kFirstFailure && uCode <= kLastFailure;
  MixPlayer::PlaySound("EnchantFail");
  // 0x80004BD6 lies 5 past the first failure and shows 1536. A code outside the range shows text
  // 0.
  AddWarnData(TTW(bKnown ? 1531 + static_cast<int32_t>(uCode - kFirstFailure) : 0), 1, false);
}

void QdItemRarityAmplifyMgr::RecvSuccess(Kt::Stream& kPacket) {
  AddWarnData(TTW(kSuccessText), 0, false);
  QdBase_Item kItem(QdBase_Item::Cleared{});
  if (!kItem.ReadFromPacket(kPacket)) {
    NiLogger(8, "[QdItemRarityAmplifyMgr::RecvRarityAmplifyResult] the amplified item is short");
  } else {
    // Reached only with a complete item; after a short one the success text and sound still come,
    // but the stored item stays as it was.
    AnnounceGrowth(m_kSrcItem, kItem);
  }
  MixPlayer::PlaySound("EnchantSuccess");
}

void QdItemRarityAmplifyMgr::AnnounceGrowth(const QdBase_Item& kOld, const QdBase_Item& kNew) {
  OptionEntries kGrowth;
  const CItemDef* pkDef = MixPlayer::ItemDef(kNew.ItemNo());
  // kOld refers to m_kSrcItem itself, so the comparison must finish before the assignment or the
  // Clear below overwrites it.
  if (pkDef != nullptr && CollectAmplifiedOptions(kGrowth, kOld, kNew)) AnnounceAmplifiedOptions(kNew, *pkDef, kGrowth);
  if (NextRow(kNew) != nullptr) {
    m_kSrcItem = kNew;
    return;
  }
  // No row for a further level: the window is emptied. The button goes off last, since the
  // answer's handling had just switched it on.
  AddWarnData(TTW(1552), 0, false);
  Clear();
  RarityAmplifyWnd::EnableTry(false);
}
