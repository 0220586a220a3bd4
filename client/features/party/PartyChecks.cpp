/*
 * Answers what the local player may do about parties on the present ground, and sends the create,
 * leave and join-answer packets. The player's unit supplies the party GUID, QdClientPartyMgr the
 * master and members, and the world the ground's attributes. The send functions make their checks
 * before they build a packet, so a refusal sends nothing; some refusals show a message and others
 * are silent. For grounds that ask for an item, GetGroundJoinItems yields the lists a caller can
 * hand to AskForJoinItem, which picks the item through FindOwnedJoinItem.
 */
#include "client/features/party/PartyChecks.h"

#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "base/text/SIndexGuid.h"
#include "base/text/vstring.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/party/PartyChat.h"
#include "client/features/party/PartyGrounds.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/net/DispatchOutput.h"
#include "client/net/state/NowGroundKey.h"
#include "client/script/InterfaceText.h"
#include "client/world/QdWorld.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/DefString.h"
#include "rules/tables/WorldRecords.h"

namespace PartyChecks {

namespace {

constexpr int32_t kNoPartyGroundAttr = 0x28E2;
constexpr int32_t kNoPartyGroundAttr2 = 0x80000;
// The same bits as kNoPartyGroundAttr with 0x4000 added.
constexpr int32_t kStrictNoPartyGroundAttr = 0x68E2;
constexpr int32_t kNoPartyAreaText = 700034;
constexpr int32_t kBadNameText = 700407;
constexpr int32_t kClosedGroundAttr = 4;
constexpr int32_t kClosedGroundText = 400231;
constexpr int32_t kJoinItemText = 700415;
constexpr int32_t kNoJoinItemText = 700416;
constexpr int32_t kJoinItemBox = 98;

// A null GUID stands for no player unit as well as for no party, so the checks built on it need no
// null test of their own.
Kt::GUID PlayerPartyGuid() {
  CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  return pkUnit != nullptr ? pkUnit->GetPartyGuid() : Kt::GUID();
}

}  // namespace

bool IsNoPartyGround() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr &&
         (pkWorld->IsGroundAttr(kNoPartyGroundAttr) || pkWorld->IsGroundAttr(kNoPartyGroundAttr2));
}

bool IsClosedGround() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->IsGroundAttr(kClosedGroundAttr);
}

void WarnTT(int32_t iTextNo) { QdChatMgrClient::Instance().AddWarnData(TTW(iTextNo), 1, 0); }

void WarnNoPartyArea() { WarnTT(kNoPartyAreaText); }

bool IsCanPartyAreaOrWarn(bool bStrict) {
  if (IsCanPartyArea(bStrict)) return true;
  WarnNoPartyArea();
  return false;
}

bool IsInParty() { return PlayerPartyGuid().IsNotNull(); }

bool IsPartyMaster(const Kt::GUID& kCharGuid) {
  // The party check comes first, so a master GUID still held by the manager, or a null one
  // compared with a null argument, does not count outside a party.
  return IsInParty() && kCharGuid == QdClientPartyMgr::Instance().GetMasterGuid();
}

bool IsInPartyMemberGuid(const Kt::GUID& kCharGuid) {
  return IsInParty() && QdClientPartyMgr::Instance().IsMember(kCharGuid);
}

// Needs three things known to the client: the character's pilot, a party GUID on its player unit,
// and the manager's record of that party. If one is missing the answer is false, even if the
// character does lead a party.
bool IsOtherPartyMaster(const Kt::GUID& kCharGuid) {
  QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kCharGuid);
  const auto* pkPlayer = pkPilot != nullptr ? dynamic_cast<const QdPlayer*>(pkPilot->GetUnit()) : nullptr;
  SPartyInfo kInfo;
  return pkPlayer != nullptr && pkPlayer->GetPartyGuid().IsNotNull() &&
         QdClientPartyMgr::Instance().GetOtherPartyInfo(pkPlayer->GetPartyGuid(), kInfo) &&
         kInfo.kMasterGuid == kCharGuid;
}

bool IsCanPartyArea(bool bStrict) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return true;
  // These refusals hold whether strict or not; the strict flag can only add a further one below.
  if (IsNoPartyGround() || pkWorld->GetAttr() == 1) return false;
  return !(bStrict && pkWorld->IsGroundAttr(kStrictNoPartyGroundAttr));
}

bool IsCanPvPArea() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && pkWorld->IsGroundAttr(0);
}

// The ground row's four lists are its two link lists, then its two lists
// of join items.
bool GetGroundJoinItems(int32_t iGroundNo, std::vector<int32_t>& kFirst, std::vector<int32_t>& kSecond) {
  // Emptied first, so an unknown ground leaves no items of an earlier call behind. That case
  // returns false just as a ground with items does; the empty lists tell the two apart.
  kFirst.clear();
  kSecond.clear();
  const tagTblDefMap* pkGround = PartyGrounds::Find(iGroundNo);
  if (pkGround == nullptr) return false;
  kFirst = pkGround->f20[2];
  kSecond = pkGround->f20[3];
  return kFirst.empty() && kSecond.empty();
}

bool IsFreeJoinGround() {
  if (QdPilotMan::Get().GetPlayerUnit() == nullptr) return false;
  // Without a world no ground asks for anything, as for the party area.
  const QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return true;
  std::vector<int32_t> kFirst;
  std::vector<int32_t> kSecond;
  return GetGroundJoinItems(pkWorld->GetMapNo(), kFirst, kSecond);
}

bool FindOwnedJoinItem(const std::vector<int32_t>& kFirst, const std::vector<int32_t>& kSecond, int32_t& iOut) {
  // The fallback is set before the search and stays when nothing is found. With {5, 6} and {9},
  // holding only 9 gives true and 9, while holding none gives false and 5. With an empty first
  // list and nothing held it is 0, even if the second list has items.
  iOut = kFirst.empty() ? 0 : kFirst.front();
  CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  const QdInventory* pkInventory = pkUnit != nullptr ? pkUnit->GetInven() : nullptr;
  if (pkInventory == nullptr) return false;
  for (const std::vector<int32_t>* pkList : {&kFirst, &kSecond}) {
    for (const int32_t iItemNo : *pkList) {
      if (pkInventory->GetTotalCountInBags(iItemNo) <= 0) continue;
      iOut = iItemNo;
      return true;
    }
  }
  return false;
}

void AskForJoinItem(const Kt::GUID& kMasterGuid, const std::vector<int32_t>& kFirst,
                    const std::vector<int32_t>& kSecond, int32_t iChannel, bool bWarnFlag) {
  int32_t iItemNo = 0;
  const bool bOwned = FindOwnedJoinItem(kFirst, kSecond, iItemNo);
  const wchar_t* pcName = nullptr;
  // Item 0 is the search's answer when it has nothing to name, so neither the box nor the warning
  // appears.
  if (iItemNo == 0 || !GetItemName(iItemNo, pcName) || pcName == nullptr) return;
  const std::wstring kText = Kt::vstring(TTW(bOwned ? kJoinItemText : kNoJoinItemText)).Replace(L"#ITEM#", pcName).str();
  if (bOwned) {
    // The box's yes sends the join with the channel it holds.
    ShowYesNoMsgBox(kText, kMasterGuid, kJoinItemBox, iChannel, false);
  } else {
    AddWarnData(kText, 1, bWarnFlag);
  }
}

std::wstring GetPartyName() {
  if (!IsPartyMaster(QdPilotMan::Get().GetPlayerUnitGuid())) return std::wstring();
  SPartyInfo kInfo;
  QdClientPartyMgr::Instance().GetOtherPartyInfo(PlayerPartyGuid(), kInfo);
  return kInfo.kName;
}

void RequestCreateParty(const std::wstring& kName) {
  if (!IsCanPartyAreaOrWarn(true) || QdClientPartyMgr::IsInExpedition()) return;
  // A default name is put in before the filter runs, so it is tested like a typed one.
  std::wstring kSent = kName.empty() ? QdClientPartyMgr::Instance().GetDefaultPartyName(Kt::GUID::Create()) : kName;
  if (Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(kPartyNameFilter, kSent)) {
    PartyChat::LineTT(kBadNameText);
    return;
  }
  // The cut comes after the filter, which therefore sees the whole name: of 25 characters all are
  // tested and the first 20 are sent.
  kSent.resize(std::min(kSent.size(), kMaxPartyNameLength));
  Kt::Stream kPacket(PT_C_N_REQ_CREATE_PARTY);
  // The name goes ahead of the party options; the reader of the packet depends on this order.
  kPacket.Push(kSent);
  QdClientPartyMgr::Instance().GetOption().WriteToPacket(kPacket);
  g_kNetwork.SendPacket(kPacket);
}

void SendJoinAnswer(uint8_t byAnswer, const Kt::GUID& kPartyGuid) {
  // An answer is dropped silently when the player already has a party or is in an expedition, a
  // refusal as much as an acceptance.
  if (IsNoPartyGround() || IsInParty() || QdClientPartyMgr::IsInExpedition() ||
      QdPilotMan::Get().GetPlayerUnit() == nullptr) {
    return;
  }
  Kt::Stream kPacket(PT_C_N_ANS_JOIN_PARTY);
  kPacket.Push(byAnswer);
  kPacket.Push(kPartyGuid);
  g_kNetwork.SendPacket(kPacket);
}

// Follows the inviter from world object to actor, pilot and player unit to read its party GUID.
// The GUID is read when the answer is given, so it names the party the inviter is in at that
// moment.
void AnswerInvitationOf(bool bAccept, const Kt::GUID& kInviter) {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  const auto* pkActor = pkWorld != nullptr ? dynamic_cast<const QdActor*>(pkWorld->FindObject(kInviter)) : nullptr;
  const QdPilot* pkPilot = pkActor != nullptr ? pkActor->GetPilot() : nullptr;
  const auto* pkPlayer = pkPilot != nullptr ? dynamic_cast<const QdPlayer*>(pkPilot->GetUnit()) : nullptr;
  if (pkPlayer == nullptr || pkPlayer->GetPartyGuid().IsNull()) return;
  SendJoinAnswer(bAccept ? 1 : 0, pkPlayer->GetPartyGuid());
}

void SendJoinRequestAnswer(uint8_t byAnswer, const Kt::GUID& kAskerGuid) {
  CUnit* pkUnit = QdPilotMan::Get().GetPlayerUnit();
  if (IsNoPartyGround() || pkUnit == nullptr) return;
  Kt::Stream kPacket(PT_C_N_ANS_JOIN_PARTYFIND);
  // The asker's GUID precedes the answer byte here, the reverse of SendJoinAnswer, where the byte
  // comes first.
  kPacket.Push(kAskerGuid);
  kPacket.Push(byAnswer);
  kPacket.Push(pkUnit->GetPartyGuid());
  kPacket.Push(g_kNowGroundKey);
  g_kNetwork.SendPacket(kPacket);
}

void SendReqLeaveParty() {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  // Tested here because IsCanPartyArea returns true without a world and would let the request
  // through.
  if (pkWorld == nullptr) return;
  // The check is not strict, so a ground refused only by the strict mask can still be left. In an
  // expedition the function ends here, without the closed-ground warning.
  if (!IsCanPartyAreaOrWarn(false) || QdClientPartyMgr::IsInExpedition()) return;
  if (IsClosedGround()) return WarnTT(kClosedGroundText);
  Kt::Stream kPacket(PT_C_N_REQ_LEAVE_PARTY);
  kPacket.Push(static_cast<uint8_t>(1));
  g_kNetwork.SendPacket(kPacket);
}

}  // namespace PartyChecks
