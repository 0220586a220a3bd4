// The lobby's community lists (all lobby users, friends, guild members),
// the lobby-user packet that feeds them, the random invitation drawn from
// them, and the ranking window's list.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "base/util/Random.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdError.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/QdFriendMgr.h"
#include "client/features/pvp/QdLobbyUserUI.h"
#include "client/features/pvp/QdLobbyUserUI_CreatePolicy.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/features/pvp/QdPvPRankingUI.h"
#include "client/features/pvp/QdPvPRankingUI_CreatePolicy.h"
#include "client/world/objects/ClientServices.h"
#include "rules/player/PvPLobbyUser.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List2.h"

namespace {

// Keeps the community lists in step with the server's packets and draws invitations from them.
// GetCommunityList looks a list up by index in the window that goes with the current status, so
// its callers hold no list pointers and cope with null. UpdateLobbyList fills list 0 and offers
// the same user to lists 1 and 2 through AddLobbyUserToList. RandomInviteUser takes its candidates
// from the rows of list 0, so only users listed there can be invited. The ranking methods use
// their own window and ranking_.
constexpr uint16_t kRandomInvite = 30732;
constexpr uint16_t kRankingRequest = 30737;
constexpr size_t kMaxInvites = 10;
constexpr uint8_t kUserRemoved = 2;

// These kinds are followed by a full user record in the packet, while kUserRemoved is followed by
// a guid alone.
bool IsUserEntry(uint8_t kind) { return kind == 1 || kind == 4 || kind == 8; }

// Accepts a null parent so that lookups can be nested and a missing window anywhere on the path
// ends as null.
XUI::CXUI_Wnd* LobbyChild(XUI::CXUI_Wnd* parent, const std::wstring& id) {
  return parent != nullptr ? parent->GetControl(id) : nullptr;
}

}  // namespace

XUI::CXUI_List2* QdPvPGame::GetCommunityList(int32_t index) const {
  if (index < 0 || index >= kCommunityLists) return nullptr;
  // Status 1 searches the lobby window and status 2 the room's attribute window; in any other
  // status there is no list. Index 1 leads to FRM_COMMUNITY, then FRM_1, then LST_LIST1.
  const wchar_t* windowId = GetStatus() == 1 ? L"FRM_PVP_LOBBY" : GetStatus() == 2 ? L"FRM_PVP_ROOM_ATTR" : nullptr;
  if (windowId == nullptr) return nullptr;
  const std::wstring number = std::to_wstring(index);
  XUI::CXUI_Wnd* community = LobbyChild(XUI::CXUI_Manager::Instance().FindActive(windowId), L"FRM_COMMUNITY");
  return dynamic_cast<XUI::CXUI_List2*>(LobbyChild(LobbyChild(community, L"FRM_" + number), L"LST_LIST" + number));
}

// Returns false only when list 0 is not on screen, with the packet unread. A packet that ends
// early still returns true, and the entries handled before the cut stay in the lists.
bool QdPvPGame::UpdateLobbyList(Kt::Stream& packet) {
  XUI::CXUI_List2* users = GetCommunityList(0);
  if (users == nullptr) return false;
  uint32_t count = 0;
  if (!packet.Pop(count)) return true;
  QdOutputDebugString("[UpdateLobbyList] Size : %u\n", count);
  const Kt::GUID me = QdPilotMan::Get().GetPlayerUnitGuid();
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t kind = 0;
    if (!packet.Pop(kind)) return true;
    if (IsUserEntry(kind)) {
      SPvPLobbyUser user;
      if (!user.ReadFromPacket(packet)) return true;
      // The player is not listed among the others; the own entry only refreshes the own ranking.
      if (user.kGuid == me) {
        UpdateMyRanking(&user.kReport);
        continue;
      }
      users->AddItem(user.kGuid, QdLobbyUserUI_CreatePolicy(user));
      AddLobbyUserToList(1, user.kGuid, user);
      AddLobbyUserToList(2, user.kGuid, user);
    } else if (kind == kUserRemoved) {
      Kt::GUID gone;
      if (!packet.Pop(gone)) return true;
      // A removed user may stand in several lists, so the guid is taken out of each one that
      // exists.
      for (int32_t list = 0; list < kCommunityLists; ++list) {
        if (XUI::CXUI_List2* community = GetCommunityList(list)) community->RemoveItem(gone);
      }
    }
  }
  return true;
}

void QdPvPGame::AddLobbyUserToList(int32_t index, const Kt::GUID& character, const SPvPLobbyUser& user) const {
  if (index == 1) {
    SFriendItem listed;
    if (!QdFriendMgr::Instance().FindFriend(character, listed)) return;
  } else if (index == 2) {
    const Kt::GUID& myGuild = QdClientGuildMgr::Instance().GetGuildGuid();
    // The null test comes first because a player without a guild would otherwise match users who
    // have none either.
    if (myGuild.IsNull() || user.kGuildGuid != myGuild) return;
  } else {
    return;
  }
  if (XUI::CXUI_List2* list = GetCommunityList(index)) list->AddItem(character, QdLobbyUserUI_CreatePolicy(user));
}

bool QdPvPGame::SortLobbyList(bool byName) const {
  for (int32_t index = 0; index < kCommunityLists; ++index) {
    XUI::CXUI_List2* list = GetCommunityList(index);
    if (list == nullptr) continue;
    if (byName) {
      list->SortItems(&QdLobbyUserUI::NameLess);
    } else {
      list->SortItems(&QdLobbyUserUI::PositionLess);
    }
    return true;
  }
  return false;
}

bool QdPvPGame::RandomInviteUser() const {
  const XUI::CXUI_List2* users = GetCommunityList(0);
  if (users == nullptr) return false;
  std::vector<Kt::GUID> candidates;
  for (const auto& [key, item] : users->Items()) {
    const auto* row = dynamic_cast<const QdLobbyUserUI*>(item);
    // A row whose window is null counts as open; only a window that reports itself closed rules
    // the user out.
    const bool open = row != nullptr && (row->Window() == nullptr || !row->Window()->IsClosed());
    if (open && row->User().iAbil65500 < 0) candidates.push_back(key);
  }
  if (candidates.empty()) return false;
  // A partial shuffle: only the invited places need drawing.
  const size_t invited = std::min(candidates.size(), kMaxInvites);
  // Each pick is swapped into place i, which later draws no longer cover, so nobody is invited
  // twice. With 25 candidates, 10 are invited: the first draw has 25 left and the tenth has 16.
  for (size_t i = 0; i < invited; ++i) {
    const auto left = static_cast<int32_t>(candidates.size() - i);
    std::swap(candidates[i], candidates[i + static_cast<size_t>(Kt::RandomBelow(left))]);
  }
  Kt::Stream request(kRandomInvite);
  request.Push(static_cast<uint32_t>(invited));
  for (size_t i = 0; i < invited; ++i) request.Push(candidates[i]);
  client::SendPacket(request);
  return true;
}

bool QdPvPGame::UpdateRankingList(XUI::CXUI_Wnd* window, QdPvPRankingMgr& ranking) {
  auto* list = dynamic_cast<XUI::CXUI_List2*>(LobbyChild(LobbyChild(window, L"SFRM_MIDDLE"), L"LST_LIST"));
  if (list == nullptr) return false;
  list->ClearItems();
  // Ranks start at 1, and a rank without an entry or with a null guid leaves no row.
  for (uint32_t rank = 1; rank <= QdPvPRanking::kSlots; ++rank) {
    SPvPRankingUser entry;
    if (ranking.GetByRank(rank, entry) && !entry.kCharGuid.IsNull()) {
      list->AddItem(entry.kCharGuid, QdPvPRankingUI_CreatePolicy(entry, rank));
    }
  }
  return true;
}

void QdPvPGame::ViewRanking() {
  // The ranking already held is shown at once, before the request goes out, so the window has
  // content even if no answer comes.
  UpdateRankingList(XUI::CXUI_Manager::Instance().Call(L"SFRM_PVP_RANKING", false, L""), ranking_);
  // The server answers only when its ranking is newer than the one held.
  Kt::Stream request(kRankingRequest);
  request.Push(ranking_.GetUpdateTime());
  client::SendPacket(request);
}

void QdPvPGame::DetachCommunityLists(CONT_COMMUNITY_LISTS& saved) const {
  // The lists are looked up at the time of the call, so the status then decides which window they
  // are taken from. A list that is absent leaves its place in saved untouched.
  for (int32_t index = 0; index < kCommunityLists; ++index) {
    if (XUI::CXUI_List2* list = GetCommunityList(index)) list->DetachItems(saved[static_cast<size_t>(index)]);
  }
}

void QdPvPGame::AttachCommunityLists(CONT_COMMUNITY_LISTS& saved) const {
  // Uses the same index for list and saved place as DetachCommunityLists, so items return to the
  // list of their own kind.
  for (int32_t index = 0; index < kCommunityLists; ++index) {
    if (XUI::CXUI_List2* list = GetCommunityList(index)) list->AttachItems(saved[static_cast<size_t>(index)]);
  }
}
