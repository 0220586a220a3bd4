/*
 * Holds the conversations by partner and gives each partner a window id from one of two pools,
 * dialogs or small buttons, as m_bDialogOpen says. Conversations, pools and slots are separate
 * containers, and an id in a slot must also stand in its pool. Moving a partner to the other kind
 * of window takes a release of the old id, a change of the flag and a new assignment. Lines pass
 * through the conversation, which keeps them and calls the windows.
 */
#include "client/features/trade/QdMToMChatMgr.h"

#include "client/features/trade/IMToMChatWindows.h"

namespace {

// Until the chat windows are there, lines are only kept.
class NoWindows : public IMToMChatWindows {
 public:
  bool AddLine(const std::wstring&, const tagMToMChatLine&) override { return false; }
  void ClearLines(const std::wstring&) override {}
  // False keeps QdMToMChat::AddLine from asking for the dialog.
  bool OpenMini(const Kt::GUID&, uint8_t) override { return false; }
  void SwitchToDialog(const Kt::GUID&) override {}
};

IMToMChatWindows& Windows(IMToMChatWindows* pkWindows) {
  static NoWindows s_kNone;
  return pkWindows != nullptr ? *pkWindows : s_kNone;
}

}  // namespace

QdMToMChatMgr& QdMToMChatMgr::Instance() {
  static QdMToMChatMgr kInstance;
  return kInstance;
}

// The pointer is only borrowed: the windows must outlive their use here, or be taken out with null
// first.
void QdMToMChatMgr::SetWindows(IMToMChatWindows* pkWindows) { m_pkWindows = pkWindows; }

// The pointer stays good while other conversations come and go, as map nodes don't move; removing
// this one ends it.
QdMToMChat* QdMToMChatMgr::Find(const Kt::GUID& kGuid) {
  auto it = m_kChats.find(kGuid);
  return it != m_kChats.end() ? &it->second : nullptr;
}

const QdMToMChat* QdMToMChatMgr::Find(const Kt::GUID& kGuid) const {
  auto it = m_kChats.find(kGuid);
  return it != m_kChats.end() ? &it->second : nullptr;
}

void QdMToMChatMgr::CreateChat(const Kt::GUID& kGuid, const std::wstring& kName, uint8_t byKind) {
  if (Find(kGuid) != nullptr) return;
  // Starts from the member defaults, so the dialog is closed and the new-message flag is already
  // set.
  QdMToMChat& kChat = m_kChats[kGuid];
  kChat.m_kName = kName;
  kChat.m_kGuid = kGuid;
  kChat.m_byKind = byKind;
}

void QdMToMChatMgr::ReceiveChatLine(const Kt::GUID& kGuid, const std::wstring& kName, uint8_t byKind,
                                    const tagMToMChatLine& kLine, bool bOpenDialog) {
  // Without a partner no window could ever be closed or swapped.
  if (kGuid.IsNull()) return;
  std::wstring kId;
  if (QdMToMChat* pkChat = Find(kGuid)) {
    if (!GetWindowId(kGuid, kId)) return;
    // The latest kind replaces the stored one, because AddChatLine has no kind of its own and uses
    // this.
    pkChat->m_byKind = byKind;
    pkChat->AddLine(byKind, kLine, kId, bOpenDialog, Windows(m_pkWindows));
    return;
  }
  CreateChat(kGuid, kName, byKind);
  // Needs the conversation just created, whose flag picks the pool. Its dialog is closed, so the
  // id is one of a small button.
  if (!AssignWindowId(kGuid, kId)) return;
  Find(kGuid)->AddLine(byKind, kLine, kId, bOpenDialog, Windows(m_pkWindows));
}

void QdMToMChatMgr::AddChatLine(const Kt::GUID& kGuid, const tagMToMChatLine& kLine) {
  QdMToMChat* pkChat = Find(kGuid);
  std::wstring kId;
  if (pkChat == nullptr || !GetWindowId(kGuid, kId)) return;
  pkChat->AddLine(pkChat->m_byKind, kLine, kId, false, Windows(m_pkWindows));
}

// Showing the log counts as reading it, so the new-message flag goes off; without a window id
// neither happens.
void QdMToMChatMgr::RefreshChatLog(const Kt::GUID& kGuid) {
  QdMToMChat* pkChat = Find(kGuid);
  std::wstring kId;
  if (pkChat == nullptr || !GetWindowId(kGuid, kId)) return;
  pkChat->FillLog(kId, Windows(m_pkWindows));
  pkChat->m_bNewMessage = false;
}

// Fails for an unknown partner or when all 50 ids of the pool are taken.
bool QdMToMChatMgr::AssignWindowId(const Kt::GUID& kGuid, std::wstring& kId) {
  const QdMToMChat* pkChat = Find(kGuid);
  if (pkChat == nullptr) return false;
  const bool bDialog = pkChat->m_bDialogOpen;
  std::set<std::wstring>& kIds = IdsOf(bDialog);
  for (int32_t i = 0; i < kMaxWindows; ++i) {
    const std::wstring kCandidate = (bDialog ? kDialogPrefix : kMiniPrefix) + std::to_wstring(i);
    // The insert fails for an id in use, so the lowest free number wins: with 0 and 2 taken, the
    // id ends in 1.
    if (!kIds.insert(kCandidate).second) continue;
    // Replaces the partner's slot but doesn't free an id it held before, so ReleaseWindowId has to
    // come first.
    m_kWindowSlots[kGuid] = WindowSlot{bDialog, kCandidate};
    kId = kCandidate;
    return true;
  }
  return false;
}

bool QdMToMChatMgr::GetWindowId(const Kt::GUID& kGuid, std::wstring& kId) const {
  auto it = m_kWindowSlots.find(kGuid);
  if (it == m_kWindowSlots.end()) return false;
  kId = it->second.kId;
  return true;
}

bool QdMToMChatMgr::ReleaseWindowId(const Kt::GUID& kGuid) {
  auto it = m_kWindowSlots.find(kGuid);
  if (it == m_kWindowSlots.end()) return false;
  // The slot remembers its own pool, so the right id is freed even if the dialog flag has changed
  // since. The slot goes last, as the id is read from it.
  IdsOf(it->second.bDialog).erase(it->second.kId);
  m_kWindowSlots.erase(it);
  return true;
}

// The window id stays taken until ReleaseWindowId, which works without the conversation too.
void QdMToMChatMgr::RemoveChat(const Kt::GUID& kGuid) { m_kChats.erase(kGuid); }

void QdMToMChatMgr::Clear() {
  m_kChats.clear();
  m_kDialogIds.clear();
  m_kMiniIds.clear();
  m_kWindowSlots.clear();
}

bool QdMToMChatMgr::GetChatList(std::vector<std::pair<Kt::GUID, uint8_t>>& kList) const {
  // Adds to what the caller's list already holds.
  for (const auto& [kGuid, kChat] : m_kChats) kList.emplace_back(kGuid, kChat.m_byKind);
  return !m_kChats.empty();
}

void QdMToMChatMgr::GetWindowIds(bool bDialog, std::vector<std::wstring>& kIds) const {
  const std::set<std::wstring>& kUsed = bDialog ? m_kDialogIds : m_kMiniIds;
  // The ids come in text order, so the one ending in 10 stands before the one ending in 2.
  kIds.assign(kUsed.begin(), kUsed.end());
}

bool QdMToMChatMgr::GetPartnerName(const Kt::GUID& kGuid, std::wstring& kName) const {
  const QdMToMChat* pkChat = Find(kGuid);
  if (pkChat == nullptr) return false;
  kName = pkChat->m_kName;
  return true;
}

bool QdMToMChatMgr::IsNewMessage(const Kt::GUID& kGuid) const {
  const QdMToMChat* pkChat = Find(kGuid);
  return pkChat != nullptr && pkChat->m_bNewMessage;
}

bool QdMToMChatMgr::IsDialogOpen(const Kt::GUID& kGuid) const {
  const QdMToMChat* pkChat = Find(kGuid);
  return pkChat != nullptr && pkChat->m_bDialogOpen;
}

bool QdMToMChatMgr::SetNewMessage(const Kt::GUID& kGuid, bool bOn) {
  QdMToMChat* pkChat = Find(kGuid);
  if (pkChat == nullptr) return false;
  pkChat->m_bNewMessage = bOn;
  return true;
}

// Changes the flag alone; the partner keeps the id of the former pool until it is released and a
// new one assigned.
bool QdMToMChatMgr::SetDialogOpen(const Kt::GUID& kGuid, bool bOn) {
  QdMToMChat* pkChat = Find(kGuid);
  if (pkChat == nullptr) return false;
  pkChat->m_bDialogOpen = bOn;
  return true;
}
