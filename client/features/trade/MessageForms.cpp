/*
 * Opens the forms through which a message item is used, checks what was typed and sends it.
 * CallSMSForm stores the item's record as the form's custom data and the two confirm functions
 * read it back through FormRecord, so the window itself carries the state from opening to sending.
 * A refused text leaves the form open with its record for another try; a sent one ends in
 * CloseForm, which drops the record. CallMegaPhone fills such a record from the player's bags, and
 * RegisterMessageFormScripts gives Lua its three entry points.
 */
#include "client/features/trade/MessageForms.h"

#include <map>
#include <string>

#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/ChatCodes.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/tagSMSItemInfo.h"
#include "client/net/records/SItemLinkList.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIWarnLines.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

constexpr uint16_t kMessagePacket = 14125;
constexpr size_t kMessageBufferUnits = 41;
constexpr size_t kMaxEventNameUnits = 10;
constexpr uint32_t kEventNameFilter = 1;
constexpr uint32_t kTwoNameFilter = 2048;
constexpr int32_t kMessageUseKind = 2;
constexpr uint16_t kAbilIconKind = 5020;
constexpr uint16_t kAbilFormKind = 5023;
constexpr uint8_t kFirstBag = 1;
constexpr uint8_t kLastBag = 4;
constexpr int32_t kMegaphoneShopKind = 10;

// Only a form the message item's use opened holds its record: one a script
// opened, or one reopened after its message went, sends nothing.
bool FormRecord(const XUI::CXUI_Wnd* pkForm, tagSMSItemInfo& kInfo) {
  if (pkForm == nullptr) return false;
  // The stored size is compared before the copy, so custom data of another size is refused instead
  // of being read as a record.
  if (pkForm->GetCustomDataSize() == sizeof(kInfo) && pkForm->CopyCustomDataTo(&kInfo, sizeof(kInfo)) &&
      ItemDefOf(kInfo.iItemNo) != nullptr) {
    return true;
  }
  NiLogger(8, "message refused: the form %s was not opened by a message item\n", MB(pkForm->ID()).c_str());
  return false;
}

void MessageLogTT(int32_t iText) {
  SChatLog kLine(QdChatMgrClient::MODE_SYSTEM);
  QdChatMgrClient::Instance().AddLogMessageTT(iText, kLine, true, 0, 1, 0);
}

// Both confirm functions begin their packet with these four fields in this order. The type byte is
// 1 for a plain or event message and 0 for a two-name one, and the fields that follow differ with
// it.
void PushItemHead(Kt::Stream& kPacket, uint8_t byType, const tagSMSItemInfo& kInfo) {
  kPacket.Push(byType);
  kPacket.Push(kInfo.iItemNo);
  kPacket.Push(kInfo.kItemGuid);
  kPacket.Push(kInfo.kItemPos);
}

bool HasBadWord(const std::wstring& kText, uint32_t dwLists) {
  // The check runs on a copy, so the caller's text stays as typed whatever Filter does to its
  // argument.
  std::wstring kChecked = kText;
  return QdCilentFilterString::Instance().Filter(kChecked, false, dwLists);
}

bool HasBadChar(uint32_t dwFilter, const std::wstring& kText) {
  return Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(dwFilter, kText);
}

// The last failing check gives the message; 0 when the name passes.
int32_t EventNameFault(const std::wstring& kName) {
  int32_t iFault = 0;
  if (kName.empty()) iFault = 600013;
  // Ten units pass and eleven fail. The checks do not stop at the first fault: an eleven-unit name
  // with a blocked word ends as 700144, not 50515.
  if (kName.size() > kMaxEventNameUnits) iFault = 50515;
  if (HasBadWord(kName, Kt::QdFilterString::kBlockNickNames) || HasBadChar(kEventNameFilter, kName)) iFault = 700144;
  return iFault;
}

// The record goes with the message it sent.
void CloseForm(XUI::CXUI_Wnd* pkForm) {
  pkForm->ClearCustomData();
  if (XUI::CXUI_Manager* pkManager = XUI::Globals().manager) pkManager->Close(pkForm->ID());
}

}  // namespace

void CallSMSForm(const tagSMSItemInfo& kInfo) {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (!CountedInAmounts(kInfo.iItemNo)) {
    NiLogger(8, "message form refused: item %d is no message item\n", kInfo.iItemNo);
    return;
  }
  if (pkManager == nullptr) return;
  const wchar_t* pcForm = L"SFRM_SMS";
  const wchar_t* pcEdit = L"EDT_MEMO";
  bool bPriority = false;
  if (kInfo.iFormKind == tagSMSItemInfo::kEventForm) {
    pcForm = L"FRM_EVT_SMS";
    pcEdit = L"EDT_NAME";
    bPriority = true;
  } else if (kInfo.iFormKind == tagSMSItemInfo::kTwoNameForm) {
    pcForm = L"SFRM_FIRE_OF_LOVE_SMS";
    pcEdit = L"EDIT_BOY_NAME";
  }
  XUI::CXUI_Wnd* pkForm = pkManager->Activate(pcForm, bPriority, L"");
  if (pkForm == nullptr) return;
  // The record is attached before the edit box is looked for; without it the confirm functions
  // would refuse this form.
  pkForm->SetCustomData(&kInfo, sizeof(kInfo));
  XUI::CXUI_Edit* pkEdit = FindEdit(pkForm, pcEdit);
  if (pkEdit == nullptr) return;
  if (XUI::CXUI_Wnd* pkMega = FindChild(pkForm, L"IMG_MEGA")) {
    // Even icon kinds give picture 1 and odd ones picture 2: kind 3 becomes 3 % 2 + 1 = 2.
    pkMega->SetUVIndex(kInfo.iIconKind % 2 + 1);
    pkMega->SetInvalidate(true);
  }
  pkManager->ReleaseEditFocus();
  pkEdit->VSetEditFocus(false);
  if (pcForm == std::wstring(L"SFRM_SMS")) pkEdit->SetGuideText(TTW(kInfo.iIconKind == 3 ? 404957 : 404950));
}

void DoSMSAction(lwUIWnd kForm) {
  XUI::CXUI_Wnd* pkForm = kForm.GetWnd();
  tagSMSItemInfo kInfo;
  XUI::CXUI_Edit* pkMemo = FindEdit(pkForm, L"EDT_MEMO");
  if (!FormRecord(pkForm, kInfo) || pkMemo == nullptr) return;
  // A plain message leaves both strings empty but still pushes them, so plain and event messages
  // share one packet layout.
  std::wstring kName;
  std::wstring kSender;
  if (kInfo.iFormKind == tagSMSItemInfo::kEventForm) {
    XUI::CXUI_Edit* pkName = FindEdit(pkForm, L"EDT_NAME");
    // A missing name box counts as an empty name, which EventNameFault refuses.
    kName = pkName != nullptr ? pkName->EditText() : std::wstring();
    if (const int32_t iFault = EventNameFault(kName)) {
      if (pkName != nullptr) pkName->SetEditText(std::wstring(), false);
      MessageLogTT(iFault);
      return;
    }
    const CUnit* pkPlayer = LocalPlayerUnit();
    if (pkPlayer != nullptr) kSender = pkPlayer->GetName();
  }
  XUI::CXUI_Style_String kStyled;
  if (pkMemo->BuildStyledText(kStyled)) kStyled.RebuildPlainText();
  std::wstring kText = kStyled.PlainText();
  const SItemLinkList kLinks = StyleItemLinks(kStyled);
  // A text with a chat tag passes only when the memo also holds an item link; otherwise message
  // 799394 is logged and the form stays open.
  if (QdChatMgrClient::CheckChatTag(kText) && !HasItemLink(kLinks)) {
    MessageLogTT(799394);
    return;
  }
  if (kText.empty()) return;
  // The result is not used: unlike a name, a memo with bad words is not refused, and what Filter
  // leaves in kText is sent. The cut to the buffer comes afterwards so that it measures the
  // filtered text.
  QdCilentFilterString::Instance().Filter(kText, true, Kt::QdFilterString::kBadWords);
  FitTextBuffer(kText, kMessageBufferUnits);
  Kt::Stream kPacket(kMessagePacket);
  PushItemHead(kPacket, 1, kInfo);
  kPacket.Push(kText);
  kPacket.Push(kName);
  kPacket.Push(kSender);
  PushItemLinks(kPacket, kLinks);
  g_kNetwork.SendPacket(kPacket);
  CloseForm(pkForm);
}

void SendFireOfLoveSMS(lwUIWnd kForm) {
  XUI::CXUI_Wnd* pkForm = kForm.GetWnd();
  tagSMSItemInfo kInfo;
  const XUI::CXUI_Edit* pkFirst = FindEdit(pkForm, L"EDIT_BOY_NAME");
  const XUI::CXUI_Edit* pkSecond = FindEdit(pkForm, L"EDIT_GIRL_NAME");
  if (!FormRecord(pkForm, kInfo) || kInfo.iFormKind != tagSMSItemInfo::kTwoNameForm || pkFirst == nullptr ||
      pkSecond == nullptr) {
    return;
  }
  const std::wstring& kFirst = pkFirst->EditText();
  const std::wstring& kSecond = pkSecond->EditText();
  // The first fault found wins here, the reverse of EventNameFault: one empty name and one with a
  // bad word give 45. The typed names stay in their boxes.
  int32_t iWarning = 0;
  if (kFirst.empty() || kSecond.empty()) {
    iWarning = 45;
  } else if (HasBadWord(kFirst, Kt::QdFilterString::kBadWords) || HasBadWord(kSecond, Kt::QdFilterString::kBadWords)) {
    iWarning = 700144;
  } else if (HasBadChar(kTwoNameFilter, kFirst) || HasBadChar(kTwoNameFilter, kSecond)) {
    iWarning = 600037;
  }
  if (iWarning != 0) {
    AddWarnDataTT(iWarning, 0);
    return;
  }
  Kt::Stream kPacket(kMessagePacket);
  PushItemHead(kPacket, 0, kInfo);
  kPacket.Push(kFirst);
  kPacket.Push(kSecond);
  kPacket.Push(std::wstring());
  g_kNetwork.SendPacket(kPacket);
  CloseForm(pkForm);
}

void CallMegaPhone(int32_t iKind) {
  CUnit* pkPlayer = LocalPlayerUnit();
  const QdInventory* pkInventory = pkPlayer != nullptr ? pkPlayer->GetInven() : nullptr;
  if (pkInventory == nullptr) return;
  std::map<int32_t, int32_t> kItems;
  for (uint8_t byBag = kFirstBag; byBag <= kLastBag; ++byBag)
    pkInventory->GetItemsByCategoryInType(byBag, kMessageUseKind, kItems, false);
  tagSMSItemInfo kInfo;
  bool bFound = false;
  // The map is walked in rising item number and a later hit overwrites kInfo, so if items 100 and
  // 200 both fit, 200 is used. An item whose position or data cannot be read is skipped and leaves
  // the earlier hit in place.
  for (const auto& kEntry : kItems) {
    const CItemDef* pkDef = ItemDefOf(kEntry.first);
    // Items with a form kind of their own are passed over, since this entry opens just the plain
    // form.
    if (pkDef == nullptr || pkDef->GetAbil(kAbilFormKind) != 0 || pkDef->GetAbil(kAbilIconKind) != iKind) continue;
    SItemPos kPos;
    QdBase_Item kItem;
    if (pkInventory->GetFirstItem(kEntry.first, kPos, true, false) != Kt::S_OK ||
        pkInventory->GetItem(kPos, kItem) != Kt::S_OK) {
      continue;
    }
    kInfo.kItemGuid = kItem.Guid();
    kInfo.iItemNo = kEntry.first;
    kInfo.iIconKind = iKind;
    kInfo.iFormKind = 0;
    kInfo.kItemPos = kPos;
    bFound = true;
  }
  if (bFound) {
    CallSMSForm(kInfo);
  } else {
    CallScript("OnCallStaticCashItemBuy", kMegaphoneShopKind, iKind);
  }
}

void RegisterMessageFormScripts(lua_State* L) {
  lua_tinker::def(L, "CallMegaPhone", &CallMegaPhone);
  lua_tinker::def(L, "DoSMSAction", &DoSMSAction);
  lua_tinker::def(L, "SendFireOfLoveSMS", &SendFireOfLoveSMS);
}
