#pragma once
// The apartment side of the home towns: the homes of the entry window's
// town with its pager, the requests and answers of entering, leaving,
// buying and selling an apartment, and the house's chat rooms. One for the program; the server's
// answers reach it through the packet fallback chain.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/housing/SMyhomeBoardKey.h"
#include "client/features/housing/SMyhomeChatRoom.h"
#include "client/features/housing/SMyhomeVisitLog.h"
#include "client/ui/QdPageControl.h"
#include "rules/items/SItemPos.h"

class NiAVObject;
class NiColorA;
class NiDX9Renderer;
class QdMyHome;
struct SHomeAddr;

namespace Kt {
class Stream;
}

namespace Lumvexa::Renderer {
class TextBoardTextures;
}

class QdHomeRenew {
 public:
  static constexpr int32_t kEnterRowsPerPage = 10;
  static constexpr int32_t kPagesPerGroup = 5;
  static constexpr int32_t kChatRoomsPerPage = 10;
  static constexpr int32_t kVisitLogPerPage = 3;
  static constexpr uint32_t kCommentIntervalMs = 60000;
  using CONT_VISIT_LOG = std::list<SMyhomeVisitLog>;
  static constexpr uint32_t kDefaultChatColor = 0xFF4D3413;
  using CONT_CHAT_ROOM = std::map<Kt::GUID, SMyhomeChatRoom>;
  using CONT_BOARD_NAME = std::map<SMyhomeBoardKey, std::wstring>;
  static constexpr int16_t kBoardTowns = 6;
  static constexpr int32_t kBoardHouses = 10;

  QdHomeRenew();
  ~QdHomeRenew();
  QdHomeRenew(QdHomeRenew&&) noexcept;
  QdHomeRenew& operator=(QdHomeRenew&&) noexcept;
  static QdHomeRenew& Instance();

  // The town table has the town's row and its kind is 0.
  static bool IsAptTown(int32_t iTown);
  // The house unit of the current world's house; null elsewhere.
  static QdMyHome* GetHomeUnit();
  // 17203, asked first when the player is in an expedition or a party;
  // nothing for the empty address.
  static void RequestMyhomeEnter(const SHomeAddr& kAddr);
  static void SendBuyRequest(bool bPriceQuery, int16_t sTown);
  static void SendExitRequest(const Kt::GUID& kHouse, bool bFlag);
  // The question with the sale request in it.
  static void AskSellApartment();
  // 17257; nothing for an empty name.
  static void SendMyhomeInviteByName(const std::wstring& kName);

  // The house's visit log, the delete question, the visit count's exchange
  // and a visitor's comment with the buff items picked.
  static void SendVisitLogRequest(const Kt::GUID& kHouse);
  static void AskVisitLogDelete(const Kt::GUID& kHouse, const Kt::GUID& kEntry);
  static void SendExchangeLogCount();
  static void SendVisitComment(const Kt::GUID& kHouse, const std::wstring& kComment, bool bPrivate,
                               const std::vector<SItemPos>& kPositions);

  // False for a type it does not take, so the next handler gets it.
  bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket);

  int32_t GetEnterTownNo() const { return m_iEnterTownNo; }
  void SetEnterTownNo(int32_t iTown) { m_iEnterTownNo = iTown; }
  QdPageControl& EnterPage() { return m_kEnterPage; }
  const QdHomeListMgr::CONT_HOUSE& EnterHomes() const { return m_kEnterHome; }
  // The homes of the entry window's town from the house list, the pager
  // counted anew.
  void TakeEnterHomes();

  // The all-chat room when the GUID is its own, else the listed room.
  SMyhomeChatRoom* FindChatRoom(const Kt::GUID& kRoom);
  static SMyhomeChatMember* FindRoomMember(SMyhomeChatRoom& kRoom, const Kt::GUID& kMember);
  // In the all-chat room first, then the listed rooms in order.
  SMyhomeChatMember* FindChatMember(const Kt::GUID& kMember);
  SMyhomeChatRoom* FindMemberChatRoom(const Kt::GUID& kMember);
  static const SMyhomeChatMember* GetChatRoomMaster(const SMyhomeChatRoom& kRoom);
  // False when the room is not known; a member already there stays.
  bool AddChatMember(const Kt::GUID& kRoom, const SMyhomeChatMember& kMember);
  bool RemoveChatMember(const Kt::GUID& kRoom, const Kt::GUID& kMember);
  // Overwrites the member of that GUID; false when there is none.
  bool UpdateChatMember(const Kt::GUID& kRoom, const SMyhomeChatMember& kMember);
  // Replaces the listed room of that GUID, the room list's pager counted
  // anew.
  void SetChatRoom(const SMyhomeChatRoom& kRoom);
  void SetChatRoomList(const CONT_CHAT_ROOM& kRooms);
  void GetChatRoomPageRooms(std::vector<SMyhomeChatRoom>& kOut) const;
  // A made-up public room for trying the list out.
  void AddTestChatRoom(const std::wstring& kTitle);
  // Later visits first; the pager counted anew.
  void SetVisitLog(CONT_VISIT_LOG kLog);
  void ClearVisitLog() { m_kVisitLog.clear(); }
  const CONT_VISIT_LOG& VisitLog() const { return m_kVisitLog; }
  void GetVisitLogPageItems(std::vector<SMyhomeVisitLog>& kOut) const;
  QdPageControl& VisitLogPage() { return m_kVisitLogPage; }
  // One accepted comment a minute, counted on the tick across its wrap.
  bool MayComment(uint32_t dwNow) const;
  void StampComment(uint32_t dwNow);

  SMyhomeChatRoom& AllChatRoom() { return m_kAllChatRoom; }
  const CONT_CHAT_ROOM& ChatRooms() const { return m_kChatRoomMap; }
  QdPageControl& ChatRoomPage() { return m_kChatRoomPage; }
  uint32_t GetChatFontColor() const { return m_dwChatFontColor; }
  void SetChatFontColor(uint32_t dwColor) { m_dwChatFontColor = dwColor; }
  bool IsEnterAllChat() const { return m_bEnterAllChat; }
  void SetEnterAllChat(bool bAllChat) { m_bEnterAllChat = bAllChat; }

  // The apartment buildings' name tags: start-up, right after the house
  // list, gives every tag of towns 1 to 6, houses 1 to 10, an empty text
  // (drawn as the empty-board text); the house list's owners replace theirs,
  // and a tag keeps its last text when its home leaves the list.
  void Init();
  void UpdateBoardNames();
  const CONT_BOARD_NAME& BoardNames() const { return m_kBoardName; }
  // On the current world's board of the town; nothing without it.
  void SetBoardName(int16_t sTown, int32_t iHouse, const std::wstring& kText);
  void SetNameforTownBoard(NiAVObject* pkNode, const std::wstring& kTag, const std::wstring& kText,
                           const NiColorA& kColor);
  // The texts set since the last draw, rendered into their boards together.
  void DrawBoardTextures(NiDX9Renderer* pkRenderer);
  size_t PendingBoardTexts() const;

 private:
  int32_t m_iEnterTownNo = 0;
  QdPageControl m_kEnterPage;
  QdHomeListMgr::CONT_HOUSE m_kEnterHome;
  uint32_t m_dwCommentTime = 0;
  bool m_bCommented = false;
  CONT_VISIT_LOG m_kVisitLog;
  QdPageControl m_kVisitLogPage;
  QdPageControl m_kChatRoomPage;
  CONT_CHAT_ROOM m_kChatRoomMap;
  SMyhomeChatRoom m_kAllChatRoom;
  uint32_t m_dwChatFontColor = kDefaultChatColor;
  bool m_bEnterAllChat = false;
  CONT_BOARD_NAME m_kBoardName;
  std::unique_ptr<Lumvexa::Renderer::TextBoardTextures> m_pkBoardTextures;
};
