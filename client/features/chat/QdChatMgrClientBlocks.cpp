/*
 * Keeps the map from a user's name to block flags and carries changes to the server. Bit 1 is the
 * normal chat box and bit 2 the world chat box, so 3 blocks both. Removing a user or toggling
 * flags changes the map first and then sends a packet, while a new block is only requested here
 * and enters the map through AddBlockUser or SetChatBlockList. Public methods call each other with
 * m_kLock held, which needs a re-entrant lock.
 */
#include "base/memory/CAutoLock.h"
#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/script/InterfaceText.h"
#include "client/world/actions/IActionPilot.h"
#include "client/world/actions/IPilotRegistry.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace {

constexpr uint16_t kBlockRequestPacket = 21601;
constexpr uint16_t kUnblockRequestPacket = 21602;
constexpr uint16_t kBlockFlagsPacket = 21603;
constexpr uint8_t kBlockAllFlags = 3;
constexpr int32_t kNotBlockedText = 404038;

std::wstring WithName(int32_t iTextNo, const std::wstring& kName) {
  std::wstring kText = TTW(iTextNo);
  ReplaceAll(kText, L"#Name#", Kt::vstring(kName));
  return kText;
}

// Empty while no player pilot exists, which Regist_ChatBlockUser takes as a reason to do nothing.
std::wstring OwnName() {
  IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  IActionPilot* pkPilot = pkRegistry != nullptr ? pkRegistry->GetPlayerPilot() : nullptr;
  return pkPilot != nullptr ? pkPilot->GetName() : std::wstring();
}

void SetBlockCheck(XUI::CXUI_Wnd& kItem, const wchar_t* pcCheck, bool bOn) {
  if (auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(kItem.GetControl(pcCheck))) {
    // Cleared first in either case, so a row whose bit is off ends up unchecked.
    pkCheck->SetCheckState(false);
    if (bOn) pkCheck->SetCheckState(true);
  }
}

}  // namespace

bool QdChatMgrClient::AddBlockUser(const std::wstring& kName, uint8_t flags) {
  Kt::CAutoLock kLock(m_kLock);
  // emplace leaves an existing entry alone: for a name already listed the old flags stay and the
  // result is false.
  return m_kBlockList.emplace(kName, flags).second;
}

// True when at least one bit of the mask is set for the name, so a mask of 3 asks for either kind
// of block.
bool QdChatMgrClient::IsBlocked(const std::wstring& kName, uint8_t mask) const {
  Kt::CAutoLock kLock(m_kLock);
  auto it = m_kBlockList.find(kName);
  return it != m_kBlockList.end() && (it->second & mask) != 0;
}

// Differs from IsBlocked for an entry whose flags were toggled down to 0: it blocks nothing but is
// still listed.
bool QdChatMgrClient::IsInBlockList(const std::wstring& kName) const {
  Kt::CAutoLock kLock(m_kLock);
  return m_kBlockList.count(kName) != 0;
}

void QdChatMgrClient::SetChatBlockList(const std::map<std::wstring, uint8_t>& kList) {
  Kt::CAutoLock kLock(m_kLock);
  // Replaces the whole list; names absent from kList are gone afterwards.
  m_kBlockList = kList;
}

// Flips the masked bits and hands back the result: flags 3 with mask 1 become 2, and the same call
// again restores 3. When the name is unknown, flags is left untouched.
bool QdChatMgrClient::ToggleBlockFlags(const std::wstring& kName, uint8_t mask, uint8_t& flags) {
  Kt::CAutoLock kLock(m_kLock);
  auto it = m_kBlockList.find(kName);
  if (it == m_kBlockList.end()) return false;
  it->second = static_cast<uint8_t>(it->second ^ mask);
  flags = it->second;
  return true;
}

void QdChatMgrClient::ModifyChatBlockMode(const std::wstring& kName, uint8_t mask) {
  Kt::CAutoLock kLock(m_kLock);
  uint8_t flags = 0;
  if (!ToggleBlockFlags(kName, mask, flags)) {
    SChatLog kLine(MODE_WARNING);
    AddLogMessage(kLine, TTW(kNotBlockedText), true, 1, 1, 0, 0);
    return;
  }
  // The local flags have changed whether or not the request goes out.
  Kt::Stream kPacket(kBlockFlagsPacket);
  kPacket.Push(kName);
  // The resulting flags are sent, not the mask, so the receiver needs no knowledge of the former
  // state.
  kPacket.Push(flags);
  g_kNetwork.SendPacket(kPacket);
}

// Checks the request and sends it with both bits set, or logs one warning with the name filled in.
// Without an own name or a target it returns silently.
void QdChatMgrClient::Regist_ChatBlockUser(const std::wstring& kName) {
  // Asked before the chat's lock is taken: the party keeps a lock of its own.
  const ChatSeams& kSeams = ChatSeams::Get();
  const bool bPartyMember =
      kSeams.isInParty && kSeams.isInParty() && kSeams.isPartyMemberName && kSeams.isPartyMemberName(kName);
  Kt::CAutoLock kLock(m_kLock);
  const std::wstring kOwn = OwnName();
  if (kOwn.empty() || kName.empty()) return;
  int32_t iRefusal = 0;
  // The first matching reason wins, so with a full list a name already on it is answered with the
  // full-list text.
  if (kName == kOwn) {
    iRefusal = 404027;
  } else if (bPartyMember) {
    iRefusal = 404028;
  } else if (m_kBlockList.size() >= BLOCK_LIST_LIMIT) {
    iRefusal = 404026;
  } else if (IsInBlockList(kName)) {
    iRefusal = 404025;
  }
  if (iRefusal != 0) {
    SChatLog kLine(MODE_WARNING);
    AddLogMessage(kLine, WithName(iRefusal, kName), true, 1, 1, 0, 0);
    return;
  }
  Kt::Stream kPacket(kBlockRequestPacket);
  kPacket.Push(kName);
  kPacket.Push(kBlockAllFlags);
  // The map is not touched here, so IsInBlockList stays false for the name and a second request
  // before the entry arrives is sent again.
  g_kNetwork.SendPacket(kPacket);
}

void QdChatMgrClient::UnRegist_ChatBlockUser(const std::wstring& kName) {
  Kt::CAutoLock kLock(m_kLock);
  if (!IsInBlockList(kName)) {
    SChatLog kLine(MODE_WARNING);
    AddLogMessage(kLine, TTW(kNotBlockedText), true, 1, 1, 0, 0);
    return;
  }
  // The entry goes at once, without waiting for an answer, so the user's lines stop being blocked
  // immediately.
  RemoveChatBlockUser(kName);
  Kt::Stream kPacket(kUnblockRequestPacket);
  kPacket.Push(kName);
  g_kNetwork.SendPacket(kPacket);
}

void QdChatMgrClient::RemoveChatBlockUser(const std::wstring& kName) {
  Kt::CAutoLock kLock(m_kLock);
  m_kBlockList.erase(kName);
}

// Rebuilds the rows from the map, in its key order, and drops whatever the list showed before.
void QdChatMgrClient::UpdateChatBlockList(XUI::CXUI_Wnd* pkWnd) {
  Kt::CAutoLock kLock(m_kLock);
  auto* pkList = pkWnd != nullptr ? dynamic_cast<XUI::CXUI_List*>(pkWnd->GetControl(L"LST_BLOCK_LIST")) : nullptr;
  if (pkList == nullptr) return;
  pkList->ClearList();
  for (const auto& kEntry : m_kBlockList) {
    XUI::tagListItem* pkItem = pkList->AddItem(kEntry.first, 0);
    if (pkItem == nullptr || pkItem->pWnd == nullptr) continue;
    // Ties the row to its user, so the name can be read back from the item itself.
    pkItem->pWnd->SetCustomDataAsStr(kEntry.first);
    if (XUI::CXUI_Wnd* pkName = pkItem->pWnd->GetControl(L"FRM_BLOCK_NAME")) pkName->VSetText(kEntry.first);
    SetBlockCheck(*pkItem->pWnd, L"CHK_BLOCK_NORMAL", (kEntry.second & 1) != 0);
    SetBlockCheck(*pkItem->pWnd, L"CHK_BLOCK_WORLD", (kEntry.second & 2) != 0);
  }
}
