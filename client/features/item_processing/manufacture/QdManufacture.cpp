/*
 * Turns the use of a tool item into its job's working action and sends the single and the bundle
 * request. UseManufactureItem remembers the tool's position and number; with the bundle window
 * open the item goes there as material, otherwise the job is checked and its action reserved. The
 * single request goes out only while the gauge window is open and its script reports the gauge
 * finished. Material and count of a bundle live as custom data on the window's controls, not in
 * the object, so they are looked up there on each call.
 */
#include "client/features/item_processing/manufacture/QdManufacture.h"

#include <string>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/script/ScriptCall.h"
#include "client/world/actions/IActionActor.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/skills/QdMySkill.h"
#include "rules/units/QdControlUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr const wchar_t* kBundleWindow = L"FRM_BUNDLE_MANUFACTURE";

// Skill 0 means that no skill has to be learned and a null action that none is played; custom
// value 4 gives both.
struct SJob {
  int32_t iSkillNo;
  const char* pcAction;
};

// By the tool's custom value 1; false for a value of no job.
bool JobOf(int32_t iValue, SJob& kJob) {
  switch (iValue) {
    case 1: kJob = {11901, "a_Man_Spell"}; return true;
    case 2: kJob = {11701, "a_Man_Cook"}; return true;
    case 3: kJob = {11801, "a_Man_Workmanship"}; return true;
    case 4: kJob = {0, nullptr}; return true;
    default: return false;
  }
}

XUI::CXUI_Wnd* BundleWindow() {
  return XUI::CXUI_Manager::Instance().FindOpen(kBundleWindow);
}

// The size is compared before copying, so a control without data, or with data of another size,
// reads as 0 just like a missing control.
int32_t StoredNumber(const XUI::CXUI_Wnd* pkWnd) {
  int32_t iValue = 0;
  return pkWnd != nullptr && pkWnd->GetCustomDataSize() == sizeof iValue && pkWnd->CopyCustomDataTo(&iValue, sizeof iValue)
             ? iValue
             : 0;
}

// The number is kept twice: StoredNumber reads back the custom data, while the text is only shown.
void SetNumber(XUI::CXUI_Wnd& kWnd, int32_t iValue) {
  kWnd.SetCustomData(&iValue, sizeof iValue);
  kWnd.VSetText(std::to_wstring(iValue));
}

}  // namespace

bool QdManufacture::FindTool() {
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return false;
  QdBase_Item kItem(QdBase_Item::Cleared{});
  // The remembered slot is tried first, so among several equal tools the one used is kept. If it
  // holds something else, the search writes the new position into m_kToolPos, as when a tool moves
  // from (1, 4) to (1, 9).
  if (pkInven->GetItem(m_kToolPos, kItem) == 0 && kItem.ItemNo() == m_iToolItemNo) return true;
  return pkInven->GetFirstItem(m_iToolItemNo, m_kToolPos, true, false) == 0;
}

// Not a pure query: through FindTool it can change m_kToolPos.
bool QdManufacture::CheckCanUse() {
  if (m_kToolPos == SItemPos() || m_iToolItemNo == 0) return false;
  const auto* pkUnit = dynamic_cast<const QdControlUnit*>(MixPlayer::Unit());
  if (pkUnit == nullptr || !FindTool() || MixPlayer::ItemDef(m_iToolItemNo) == nullptr) return false;
  SJob kJob{};
  if (!JobOf(MixPlayer::ItemAbil(m_iToolItemNo, 5020), kJob)) return false;
  return kJob.iSkillNo == 0 || pkUnit->GetMySkill().GetLearnedSkillInFamily(kJob.iSkillNo, false) != 0;
}

bool QdManufacture::UseManufactureItem(const SItemPos& kPos, const CItemDef* pkDef, int32_t iItemNo) {
  if (kPos == SItemPos() || pkDef == nullptr || iItemNo == 0) return false;
  // Stored ahead of the checks because CheckCanUse below works on these members; a refused use
  // leaves them set.
  m_kToolPos = kPos;
  m_iToolItemNo = iItemNo;
  if (BundleWindow() != nullptr) {
    const QdInventory* pkInven = MixPlayer::Inventory();
    QdBase_Item kItem(QdBase_Item::Cleared{});
    if (pkInven == nullptr || pkInven->GetItem(kPos, kItem) != 0) return false;
    InsertBundleMaterial(kItem.ItemNo());
    return true;
  }
  IActionActor* pkActor = MixPlayer::Actor();
  SJob kJob{};
  if (!CheckCanUse() || pkActor == nullptr || !JobOf(pkDef->GetAbil(5020), kJob)) return false;
  if (kJob.pcAction != nullptr) pkActor->ReserveTransitAction(kJob.pcAction, 0);
  return true;
}

bool QdManufacture::SendReqManufacture(uint8_t byFlag) {
  // FindTool has to run before the packet is filled, since it brings the position that is sent up
  // to date.
  if (MixPlayer::Inventory() == nullptr || !FindTool()) return false;
  if (XUI::CXUI_Manager::Instance().FindOpen(L"FRM_MANUFACTURE_GAUGE") == nullptr) return false;
  if (!CallLuaFuncBool("IsFinishedManufactureGaugeUI")) return false;
  Kt::Stream kPacket(kRequest);
  kPacket.Push(m_kToolPos);
  kPacket.Push(byFlag);
  g_kNetwork.SendPacket(kPacket);
  return true;
}

bool QdManufacture::InsertBundleMaterial(int32_t iItemNo) {
  if (MixPlayer::ItemAbil(iItemNo, 5019) != kToolUseType) return false;
  SetBundleMaterial(iItemNo);
  return true;
}

void QdManufacture::SetBundleMaterial(int32_t iItemNo) {
  XUI::CXUI_Wnd* pkWindow = BundleWindow();
  XUI::CXUI_Wnd* pkIcon = pkWindow != nullptr ? pkWindow->GetControl(L"ICON_MATERIAL") : nullptr;
  if (pkIcon == nullptr) return;
  // The icon's old number must be read before it is overwritten below. Only an empty icon starts
  // the count at 1; replacing a material whose count is 7 keeps the 7.
  if (iItemNo == 0) {
    SetBundleCount(0);
  } else if (StoredNumber(pkIcon) == 0) {
    SetBundleCount(1);
  }
  pkIcon->SetCustomData(&iItemNo, sizeof iItemNo);
}

void QdManufacture::SetBundleCount(int32_t iCount) {
  XUI::CXUI_Wnd* pkWindow = BundleWindow();
  XUI::CXUI_Wnd* pkCount = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_MTRL_COUNT") : nullptr;
  if (pkCount == nullptr) return;
  SetNumber(*pkCount, iCount);
  XUI::CXUI_Wnd* pkResult = pkWindow->GetControl(L"SFRM_RESULT_COUNT");
  if (pkResult == nullptr) return;
  // One result for each material, so both controls get the same number.
  SetNumber(*pkResult, iCount);
  XUI::CXUI_Wnd* pkButton = pkWindow->GetControl(L"BTN_OK");
  if (pkButton != nullptr && pkButton->IsEnable() != (iCount != 0)) pkButton->SetEnable(iCount != 0);
}

int32_t QdManufacture::GetBundleCount() const {
  XUI::CXUI_Wnd* pkWindow = BundleWindow();
  return StoredNumber(pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_MTRL_COUNT") : nullptr);
}

bool QdManufacture::SendReqBundle() {
  XUI::CXUI_Wnd* pkWindow = BundleWindow();
  const int32_t iMaterialNo = StoredNumber(pkWindow != nullptr ? pkWindow->GetControl(L"ICON_MATERIAL") : nullptr);
  if (iMaterialNo == 0 || !CheckCanUse()) return false;
  Kt::Stream kPacket(kBundleRequest);
  kPacket.Push(iMaterialNo);
  kPacket.Push(GetBundleCount());
  g_kNetwork.SendPacket(kPacket);
  return true;
}
