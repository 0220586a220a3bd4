#pragma once
// The person-to-person conversations by partner, and the window ids of
// their dialogs and small buttons: at most 50 of each, one a partner.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/trade/QdMToMChat.h"

class IMToMChatWindows;

class QdMToMChatMgr {
 public:
  static constexpr int32_t kMaxWindows = 50;
  static constexpr const wchar_t* kDialogPrefix = L"SFRM_MTOM_CHAT_DLG";
  static constexpr const wchar_t* kMiniPrefix = L"FRM_MTOM_CHAT_MINI";

  static QdMToMChatMgr& Instance();
  virtual ~QdMToMChatMgr() = default;

  // The windows the conversations show in; none does nothing.
  void SetWindows(IMToMChatWindows* pkWindows);

  // An existing conversation stays as it is.
  void CreateChat(const Kt::GUID& kGuid, const std::wstring& kName, uint8_t byKind);
  // A line from or to the partner; a new partner without a free window id
  // keeps the conversation and drops the line.
  void ReceiveChatLine(const Kt::GUID& kGuid, const std::wstring& kName, uint8_t byKind,
                       const tagMToMChatLine& kLine, bool bOpenDialog);
  void AddChatLine(const Kt::GUID& kGuid, const tagMToMChatLine& kLine);
  void RefreshChatLog(const Kt::GUID& kGuid);
  bool AssignWindowId(const Kt::GUID& kGuid, std::wstring& kId);
  bool GetWindowId(const Kt::GUID& kGuid, std::wstring& kId) const;
  bool ReleaseWindowId(const Kt::GUID& kGuid);
  void RemoveChat(const Kt::GUID& kGuid);
  void Clear();
  bool GetChatList(std::vector<std::pair<Kt::GUID, uint8_t>>& kList) const;
  void GetWindowIds(bool bDialog, std::vector<std::wstring>& kIds) const;
  bool GetPartnerName(const Kt::GUID& kGuid, std::wstring& kName) const;
  bool IsNewMessage(const Kt::GUID& kGuid) const;
  bool IsDialogOpen(const Kt::GUID& kGuid) const;
  bool SetNewMessage(const Kt::GUID& kGuid, bool bOn);
  bool SetDialogOpen(const Kt::GUID& kGuid, bool bOn);

 private:
  struct WindowSlot {
    bool bDialog = false;
    std::wstring kId;
  };

  QdMToMChat* Find(const Kt::GUID& kGuid);
  const QdMToMChat* Find(const Kt::GUID& kGuid) const;
  std::set<std::wstring>& IdsOf(bool bDialog) { return bDialog ? m_kDialogIds : m_kMiniIds; }

  std::map<Kt::GUID, QdMToMChat> m_kChats;
  std::set<std::wstring> m_kDialogIds;
  std::set<std::wstring> m_kMiniIds;
  std::map<Kt::GUID, WindowSlot> m_kWindowSlots;
  IMToMChatWindows* m_pkWindows = nullptr;
};
