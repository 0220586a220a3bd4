/*
 * Sends invitations to the player's home and requests to enter the homes of friends, guild
 * members, party members and the couple partner. Each finder turns one source's record into an
 * SPerson; invitations then use its name and visits its address, and a failed lookup sends
 * nothing. InviteBy and GoBy are instantiated once for each source looked up by guid, so another
 * such source needs a finder and its registrations. The partner has functions of its own, as its
 * record needs no guid. The rest shows the notice of a received invitation and the guest count in
 * the invitation letter.
 */
#include "client/features/housing/MyhomeInvitations.h"

#include <cstring>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/QdFriendMgr.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/HomeWindows.h"
#include "client/features/housing/QdHomeRenew.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/world/QdWorld.h"
#include "client/world/home/HomeItems.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/party/tagPartyMember.h"
#include "rules/player/QdMyHome.h"
#include "rules/units/SHomeAddr.h"
#include "xui/base/CXUI_Wnd.h"

namespace MyhomeInvitations {

namespace {

// A character's name and home address.
struct SPerson {
  std::wstring name;
  SHomeAddr home;
};

// The records hold signed numbers and the address unsigned ones, so a town of -1 becomes 65535
// here.
SHomeAddr AddrOf(int16_t sTown, int32_t iHouse) {
  SHomeAddr kAddr;
  kAddr.Town = static_cast<uint16_t>(sTown);
  kAddr.House = static_cast<uint32_t>(iHouse);
  return kAddr;
}

// Like the other finders, it writes kOut only on success.
bool FindFriend(const Kt::GUID& kGuid, SPerson& kOut) {
  SFriendItem kFriend;
  if (!QdFriendMgr::Instance().FindFriend(kGuid, kFriend)) return false;
  kOut = {kFriend.characterName, AddrOf(kFriend.homeTown, kFriend.homeHouse)};
  return true;
}

bool FindGuildMember(const Kt::GUID& kGuid, SPerson& kOut) {
  SGuildMember kMember;
  if (!QdClientGuildMgr::Instance().IsMyGuildMember(kGuid, kMember)) return false;
  kOut = {kMember.name, AddrOf(kMember.houseTown, kMember.houseNo)};
  return true;
}

bool FindPartyMember(const Kt::GUID& kGuid, SPerson& kOut) {
  tagPartyMember kMember;
  if (!QdClientPartyMgr::Instance().FindMember(kGuid, kMember)) return false;
  // The party record already holds an SHomeAddr, so AddrOf is not needed.
  kOut = {kMember.Name, kMember.HomeAddr};
  return true;
}

// The couple partner; none while the record names no partner.
bool FindPartner(SPerson& kOut) {
  const SCoupleInfo& kCouple = QdClientCoupleMgr::Instance().GetCoupleInfo();
  if (kCouple.kPartnerGuid.IsNull()) return false;
  uint16_t usTown = 0;
  uint32_t uiHouse = 0;
  // The address lies in the record as raw bytes: the town in bytes 0 and 1, the house in bytes 2
  // to 5. The house starts at an offset that need not be aligned for a 32-bit read, hence the
  // copying.
  std::memcpy(&usTown, kCouple.abyHomeAddress, sizeof(usTown));
  std::memcpy(&uiHouse, kCouple.abyHomeAddress + sizeof(usTown), sizeof(uiHouse));
  kOut.name = kCouple.kPartnerName;
  kOut.home.Town = usTown;
  kOut.home.House = uiHouse;
  return true;
}

void SendMyhomeInvitebyCouple() {
  SPerson kPartner;
  if (FindPartner(kPartner)) QdHomeRenew::SendMyhomeInviteByName(kPartner.name);
}

// Only to a partner who owns a house.
void SendMyhomeGobyCouple(lwGUID) {
  // The script's guid is ignored, as the couple record alone names the partner.
  SPerson kPartner;
  if (FindPartner(kPartner) && kPartner.home.Town > 0 && kPartner.home.House > 0) {
    QdHomeRenew::RequestMyhomeEnter(kPartner.home);
  }
}

// The finder is a template argument, so each instantiation is a plain function taking one lwGUID,
// which can be registered like the others.
template <bool (*Find)(const Kt::GUID&, SPerson&)>
void InviteBy(lwGUID kGuid) {
  SPerson kPerson;
  if (Find(kGuid.GetGUID(), kPerson)) QdHomeRenew::SendMyhomeInviteByName(kPerson.name);
}

// The address goes as the record holds it, an empty one too: the server's
// answer tells the player there is no home to go to.
template <bool (*Find)(const Kt::GUID&, SPerson&)>
void GoBy(lwGUID kGuid) {
  SPerson kPerson;
  if (Find(kGuid.GetGUID(), kPerson)) QdHomeRenew::RequestMyhomeEnter(kPerson.home);
}

// The invitation notice beside the minimap.
void OnRecvHomeInvite() {
  XUI::CXUI_Wnd* pkMinimap = FindOpenHomeWindow(L"FRM_MINIMAP");
  // The notice is placed at the minimap's position, so without an open minimap none is shown.
  if (pkMinimap == nullptr) return;
  const POINT3INT kAt = pkMinimap->TotalLocation();
  CallToolTipText(0, TTW(790603), POINT2(kAt.x, kAt.y), "TOOLTIP_FIX_POS", 0, nullptr);
}

// How many guests the house takes: the house item's own count, 5 for a
// house item without one.
int32_t GuestCount() {
  constexpr int32_t kDefaultGuests = 5;
  constexpr uint16_t kAbilGuests = 5026;
  const QdMyHome* pkHouse = HomeChecks::CurrentHouseUnit();
  // Each missing link below yields 0, and 0 ends as the default: with no house unit the item is 0,
  // no definition is looked up, and the result is 5. An item whose own count is 8 gives 8.
  const int32_t iHouseItem = pkHouse != nullptr ? pkHouse->GetPartItem(homeitems::kHouseItemPosition) : 0;
  const CItemDef* pkDef =
      iHouseItem != 0 ? Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iHouseItem) : nullptr;
  const int32_t iGuests = pkDef != nullptr ? pkDef->GetAbil(kAbilGuests) : 0;
  return iGuests != 0 ? iGuests : kDefaultGuests;
}

void OnCallMyhomeInviteLetter() {
  if (QdWorld::GetWorld() == nullptr) return;
  XUI::CXUI_Wnd* pkLetter = ActivateHomeWindow(L"SFRM_MYHOME_INVITE_LETTER");
  XUI::CXUI_Wnd* pkBack = pkLetter != nullptr ? pkLetter->GetControl(L"SFRM_BACK") : nullptr;
  if (pkBack != nullptr) pkBack->VSetText(HomeTexts::WithMarks(201717, std::to_wstring(GuestCount())));
}

bool IsHaveMyhomebyFriend(lwGUID kGuid) {
  SPerson kFriend;
  // Cast back to signed, because a negative number in the friend record was stored as a large
  // unsigned one: a town of 65535 becomes -1 again and counts as no home.
  return FindFriend(kGuid.GetGUID(), kFriend) && static_cast<int16_t>(kFriend.home.Town) > 0 &&
         static_cast<int32_t>(kFriend.home.House) > 0;
}

}  // namespace

// The finder named in each line decides whose record the script function looks up.
void Register(lua_State* L) {
  lua_tinker::def(L, "SendMyhomeInvitebyFriend", &InviteBy<&FindFriend>);
  lua_tinker::def(L, "SendMyhomeInvitebyGuild", &InviteBy<&FindGuildMember>);
  lua_tinker::def(L, "SendMyhomeInvitebyParty", &InviteBy<&FindPartyMember>);
  lua_tinker::def(L, "SendMyhomeGobyFriend", &GoBy<&FindFriend>);
  lua_tinker::def(L, "SendMyhomeGobyGuild", &GoBy<&FindGuildMember>);
  lua_tinker::def(L, "SendMyhomeGobyParty", &GoBy<&FindPartyMember>);
  lua_tinker::def(L, "SendMyhomeInvitebyCouple", &SendMyhomeInvitebyCouple);
  lua_tinker::def(L, "SendMyhomeGobyCouple", &SendMyhomeGobyCouple);
  lua_tinker::def(L, "IsHaveMyhomebyFriend", &IsHaveMyhomebyFriend);
  lua_tinker::def(L, "OnRecvHomeInvite", &OnRecvHomeInvite);
  lua_tinker::def(L, "OnCallMyhomeInviteLetter", &OnCallMyhomeInviteLetter);
}

}  // namespace MyhomeInvitations
