/*
 * Decides how the local player stands to a house: as its owner, or as a visitor let in by its
 * visit flags. Small helpers ask the couple, guild and friend managers about the owner, and the
 * two visit checks combine their answers with the flags in different ways. Nothing is stored here,
 * so each call reflects what the managers hold at that moment.
 */
#include "client/features/housing/HomeVisitRights.h"

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/QdFriendMgr.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/features/housing/SHouseInfo.h"
#include "rules/units/CUnit.h"

namespace {

CUnit* LocalPlayerUnit() { return Kt::TSingleton<QdPilotMan>::Instance().GetPlayerUnit(); }

// The partner of the player's couple record.
bool IsCouple(const Kt::GUID& kOwner) {
  const Kt::GUID& kPartner = QdClientCoupleMgr::Instance().GetCoupleInfo().kPartnerGuid;
  // Without the null test a player without a partner would match a house whose owner is null.
  return kPartner.IsNotNull() && kPartner == kOwner;
}

bool IsGuildMember(const Kt::GUID& kOwner) {
  const QdClientGuildMgr& kGuild = QdClientGuildMgr::Instance();
  SGuildMember kMember;
  return kGuild.HaveGuild() && kGuild.IsMyGuildMember(kOwner, kMember);
}

bool IsFriend(const Kt::GUID& kOwner) {
  SFriendItem kItem;
  return QdFriendMgr::Instance().FindFriend(kOwner, kItem);
}

}  // namespace

bool IsMyHouse(const SHouseInfo& kHouse) {
  const CUnit* pkPlayer = LocalPlayerUnit();
  return pkPlayer != nullptr && Kt::TSingleton<QdPilotMan>::Instance().IsMyPlayer(kHouse.ownerGuid) &&
         pkPlayer->GetHomeAddress() == kHouse.Address();
}

// A flag that is set but does not fit the player falls through to the next. With couple and
// friends set and an owner who is only a friend, the result is HVR_FRIEND.
EHomeVisitRight CheckVisitRight(const SHouseInfo& kHouse) {
  const uint8_t byFlags = kHouse.visitFlags;
  if (byFlags == 0) return HVR_NONE;
  if (byFlags & SHouseInfo::kVisitEveryone) return HVR_EVERYONE;
  if ((byFlags & SHouseInfo::kVisitCouple) && IsCouple(kHouse.ownerGuid)) return HVR_COUPLE;
  if ((byFlags & SHouseInfo::kVisitGuild) && IsGuildMember(kHouse.ownerGuid)) return HVR_GUILD;
  if ((byFlags & SHouseInfo::kVisitFriends) && IsFriend(kHouse.ownerGuid)) return HVR_FRIEND;
  return HVR_NONE;
}

// Here the first flag set decides alone. With couple and friends set and an owner who is only a
// friend, the answer is false, though CheckVisitRight would let the player in.
bool IsOpenByLowestFlag(const SHouseInfo& kHouse) {
  const uint8_t byFlags = kHouse.visitFlags;
  if (byFlags & SHouseInfo::kVisitEveryone) return true;
  if (byFlags & SHouseInfo::kVisitCouple) return IsCouple(kHouse.ownerGuid);
  if (byFlags & SHouseInfo::kVisitGuild) return IsGuildMember(kHouse.ownerGuid);
  if (byFlags & SHouseInfo::kVisitFriends) return IsFriend(kHouse.ownerGuid);
  return false;
}
