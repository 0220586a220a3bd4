#pragma once
// An open general session: the library's serial key, which every request it
// sends carries, the session record it last received and the titles it
// builds from member and game names. The kinds of session derive from it
// with their session type (1 chat, 2 file upload, 3 file download,
// 4 whiteboard). Used by one thread at a time.
#include <cstdint>
#include <vector>

#include "messenger/records/CZRSessionInfo.h"

class CZRFriendInfo;
struct CZRFriendKey;
class CZRSessionMemberInfo;
struct CZRShortUserKey;

class CZRGSGeneralSession {
 public:
  // The session's game and the value beside it.
  struct SGameKey {
    uint32_t gameCode;
    uint32_t value;
  };
  struct SValues {
    uint64_t value;
    uint32_t second;
    uint32_t third;
  };

  explicit CZRGSGeneralSession(uint32_t sessionType);
  virtual ~CZRGSGeneralSession();

  uint32_t GetKey() const { return m_key; }
  CZRGSGeneralSession& SetKey(uint32_t key);
  uint32_t GetKind() const { return m_sessionInfo.m_sessionType; }
  const CZRSessionInfo& GetSessionInfo() const { return m_sessionInfo; }

  uint32_t RegisterCallbackMessage(uint32_t window, uint32_t message);
  uint32_t WantClose();
  uint32_t InviteUser(const CZRShortUserKey& userKey);
  uint32_t InviteUserEx(const CZRFriendKey& userKey);
  // The reply's list replaces the caller's: 1, or 0 with it untouched.
  uint32_t GetMemberList(std::vector<CZRSessionMemberInfo>& members);
  uint32_t GetInviteCandidateList(std::vector<CZRFriendInfo>& candidates);
  // Refreshes the cached session record: 1, or 0 with it unchanged. Key 0
  // resets it to the default record without a request.
  uint32_t UpdateSessionInfo();

  // Each refreshes the record (keeping it when the call fails) and reads it.
  SGameKey GetSessionGameKey();
  uint32_t GetSessionFlag();
  SValues GetSessionValues();
  uint32_t GetSessionLastValue();

  // The other member of a two-member session; a default member otherwise.
  CZRSessionMemberInfo& GetPeerMemberInfo(CZRSessionMemberInfo& member);
  // Titles: the name alone, or with the flag "name@short game name"; a
  // failed game-name request leaves the previous title.
  const char16_t* GetMyDisplayName(bool withGameName);
  const char16_t* GetPeerDisplayName(bool withGameName);

 protected:
  uint32_t m_nameResolved = 0;
  char16_t m_title[256] = {};
  char16_t m_myName[32] = {};
  char16_t m_peerName[32] = {};
  uint32_t m_key = 0;
  CZRSessionInfo m_sessionInfo;

 private:
  void RefreshSessionInfo();
  // The member that is not the user, when the session has exactly two.
  static const CZRSessionMemberInfo* PickPeer(const std::vector<CZRSessionMemberInfo>& members);
  void ResolveMyName();
  // The name joined with the session game's short name; the title stays
  // as it was when that name cannot be had.
  void BuildTitle(const char16_t* name, bool withGameName);
};
