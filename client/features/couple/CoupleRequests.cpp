/*
 * Builds and sends the couple and marriage packets, and opens the question boxes that come before
 * a break-up or a warp. Where a request has a precondition, it is checked before the packet is
 * sent; the stream starts with packet number and sub-command, and the fields follow in a fixed
 * order. A false result means either a failed check or a failed send. The couple state comes from
 * the manager and the player unit from its World(); nothing is stored here.
 */
#include "client/features/couple/CoupleRequests.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/couple/ICoupleWorld.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/script/InterfaceText.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"

namespace {

constexpr uint8_t kFindCommand = 2;
constexpr uint8_t kProposeCommand = 3;
constexpr uint8_t kBreakCommand = 6;
constexpr uint8_t kWarpCommand = 8;
constexpr uint8_t kQuestRequestCommand = 18;
constexpr uint8_t kQuestAnswerCommand = 19;
constexpr uint8_t kQuestCompleteCommand = 23;
constexpr uint8_t kCoupleAnswer24Command = 24;
// The marriage sub-commands go out under their own packet number, so 2 and 6 here do not collide
// with the find and break commands above.
constexpr uint8_t kMarryCommand = 2;
constexpr uint8_t kMoneyCommand = 4;
constexpr uint8_t kMarryStateCommand = 6;
constexpr uint8_t kMarryTotalCommand = 9;
constexpr uint8_t kByGuid = 0;
constexpr uint8_t kByName = 1;
constexpr int32_t kWithCoupleText = 450035;
constexpr int32_t kWithoutCoupleText = 450045;
constexpr int32_t kBreakQuestionText = 450034;
constexpr int32_t kBreakBox = 7;
constexpr int32_t kWarpQuestionText = 450068;
constexpr int32_t kWarpBox = 9;
constexpr int32_t kNoWarpHereText = 460007;
constexpr int32_t kDeadText = 10410;
constexpr int32_t kClosedMapText = 1930;
constexpr int kMapTable = 16;
// Map attribute bits no couple warp reaches.
constexpr int32_t kClosedMapBits = 0xA887;

// Grounds a couple warp cannot start from.
bool IsNoWarpGround(int32_t iAttr) {
  // Compares whole values, not bits: 3 is refused, while 7 passes although it contains the bits of
  // 3.
  for (int32_t iClosed : {3, 5, 9, 35, 517}) {
    if (iAttr == iClosed) return true;
  }
  return false;
}

// Why the partner's map cannot be warped to: the text, 0 when it can; false
// without a map table.
bool PartnerMapRefusal(int32_t iMapNo, int32_t& iText) {
  const auto& kMaps = Kt::TSingleton<CTableDataManager>::Instance().Table<kMapTable>();
  // iText is left untouched here, so the caller must look at the return value first.
  if (kMaps.empty()) return false;
  const auto kMap = kMaps.find(tagTBL_KEY<int>(iMapNo));
  // A map missing from the table is refused with 460007. Otherwise one bit shared with the mask is
  // enough: 0x0080 & 0xA887 is 0x0080, which gives 1930, while 0x0100 & 0xA887 is 0, which gives 0
  // and lets the warp go on.
  iText = kMap == kMaps.end() ? kNoWarpHereText : (kMap->second.f2[1] & kClosedMapBits) != 0 ? kClosedMapText : 0;
  return true;
}

QdClientCoupleMgr& Manager() { return QdClientCoupleMgr::Instance(); }

bool SendRequest(const Kt::Stream& kPacket) { return g_kNetwork.SendPacket(kPacket); }

Kt::Stream CoupleCommand(uint8_t bySub) { return Kt::Stream(QdClientCoupleMgr::PT_C_M_REQ_COUPLE_COMMAND, bySub); }
Kt::Stream MarryCommand(uint8_t bySub) { return Kt::Stream(CoupleRequests::PT_C_M_REQ_MARRY_COMMAND, bySub); }

// True when the player's couple state is as the request needs it; else
// the player is told and false.
bool CoupleIs(bool bWanted) {
  // With bWanted true and no couple the player sees 450045; with bWanted false and a couple,
  // 450035.
  if (Manager().IamHaveCouple() == bWanted) return true;
  QdChatMgrClient::Instance().ShowMsgBoxLogTT(bWanted ? kWithoutCoupleText : kWithCoupleText);
  return false;
}

// The partner's GUID followed by the number, for the player with a couple.
bool SendToPartner(uint8_t bySub, int32_t iNumber) {
  // Takes the partner from the player unit's own couple GUID, not from the manager, and does not
  // go through CoupleIs, so no message is shown.
  const QdPlayer* pkPlayer = QdClientCoupleMgr::World().GetPlayerUnit();
  if (pkPlayer == nullptr || pkPlayer->GetCoupleGuid().IsNull()) return false;
  Kt::Stream kPacket = CoupleCommand(bySub);
  kPacket.Push(pkPlayer->GetCoupleGuid());
  kPacket.Push(iNumber);
  return SendRequest(kPacket);
}

bool SendMarry(uint8_t bySub, int32_t iValue) {
  Kt::Stream kPacket = MarryCommand(bySub);
  kPacket.Push(iValue);
  return SendRequest(kPacket);
}

}  // namespace

bool CoupleRequests::Send_ReqFind() { return CoupleIs(false) && SendRequest(CoupleCommand(kFindCommand)); }

bool CoupleRequests::Send_ReqCoupleByGuid(const Kt::GUID& kTarget, bool bFlag) {
  if (!CoupleIs(false)) return false;
  // With bFlag true the fields after sub-command 3 are 0, 1 and the GUID; the by-name variant
  // starts with 1 and ends with the name.
  Kt::Stream kPacket = CoupleCommand(kProposeCommand);
  kPacket.Push(kByGuid);
  kPacket.Push(static_cast<uint8_t>(bFlag ? 1 : 0));
  kPacket.Push(kTarget);
  return SendRequest(kPacket);
}

bool CoupleRequests::Send_ReqCoupleByName(const std::wstring& kName, bool bFlag) {
  if (!CoupleIs(false)) return false;
  Kt::Stream kPacket = CoupleCommand(kProposeCommand);
  kPacket.Push(kByName);
  kPacket.Push(static_cast<uint8_t>(bFlag ? 1 : 0));
  kPacket.Push(kName);
  return SendRequest(kPacket);
}

bool CoupleRequests::Send_BreakCouple() { return CoupleIs(true) && SendRequest(CoupleCommand(kBreakCommand)); }

// Checks only for a couple; the ground, death and map checks sit in ReqWarpCouple, which asks the
// player first.
bool CoupleRequests::Send_WarpCouple() {
  if (!CoupleIs(true)) return false;
  Kt::Stream kPacket = CoupleCommand(kWarpCommand);
  kPacket.Push(kWarpItemNo);
  return SendRequest(kPacket);
}

bool CoupleRequests::Send_ReqSweetHeartQuestByGuid(int32_t iNumber) {
  return SendToPartner(kQuestRequestCommand, iNumber);
}

bool CoupleRequests::SweetHeartQuestCompleteBtn(int32_t iNumber) {
  return SendToPartner(kQuestCompleteCommand, iNumber);
}

// Looks at neither the couple state nor the player unit: the requester's GUID is sent as given.
bool CoupleRequests::Send_AnsSweetHeartQuest(const Kt::GUID& kRequester, uint8_t byAccept, int32_t iNumber) {
  Kt::Stream kPacket = CoupleCommand(kQuestAnswerCommand);
  kPacket.Push(kRequester);
  kPacket.Push(iNumber);
  kPacket.Push(byAccept);
  return SendRequest(kPacket);
}

bool CoupleRequests::Send_AnsCoupleCmd24(const Kt::GUID& kRequester, uint8_t byAccept, int32_t iNumber) {
  Kt::Stream kPacket = CoupleCommand(kCoupleAnswer24Command);
  kPacket.Push(kRequester);
  kPacket.Push(byAccept);
  kPacket.Push(iNumber);
  return SendRequest(kPacket);
}

bool CoupleRequests::OnSelectSendMarry(int32_t iAmount) {
  // Zero and negative amounts are dropped without a message, as in OnSelectSendMoney, which does
  // not ask for a player unit.
  if (iAmount <= 0 || QdClientCoupleMgr::World().GetPlayerUnit() == nullptr) return false;
  return SendMarry(kMarryCommand, iAmount);
}

bool CoupleRequests::OnSelectSendMoney(int32_t iAmount) {
  return iAmount >= 1 && SendMarry(kMoneyCommand, iAmount);
}

bool CoupleRequests::SetMarryState(int32_t iState) { return SendMarry(kMarryStateCommand, iState); }

bool CoupleRequests::SetMarryTotalMoney() { return SendRequest(MarryCommand(kMarryTotalCommand)); }

// Only opens the box and sends nothing itself; an empty question text opens none.
void CoupleRequests::ReqBreakCouple() {
  if (!CoupleIs(true)) return;
  const std::wstring kText = FormatTTWOrEmpty(kBreakQuestionText, 0, Manager().GetCoupleInfo().kPartnerName);
  if (!kText.empty()) ShowYesNoMsgBox(kText, Kt::GUID(), kBreakBox, 0, false);
}

void CoupleRequests::ReqWarpCouple() {
  if (!CoupleIs(true)) return;
  QdChatMgrClient& kChat = QdChatMgrClient::Instance();
  const ICoupleWorld& kWorld = QdClientCoupleMgr::World();
  int32_t iAttr = 0;
  // When GroundAttr returns false the ground check is passed over and the later checks decide.
  if (kWorld.GroundAttr(iAttr) && IsNoWarpGround(iAttr)) return kChat.ShowMsgBoxLogTT(kNoWarpHereText);
  const QdPlayer* pkPlayer = kWorld.GetPlayerUnit();
  if (pkPlayer == nullptr) return;
  if (pkPlayer->IsDead()) return kChat.ShowMsgBoxLogTT(kDeadText);
  int32_t iRefusal = 0;
  // Without a map table the request ends silently; with one, a nonzero refusal is shown in place
  // of the question.
  if (!PartnerMapRefusal(Manager().GetCoupleInfo().iPartnerMapNo, iRefusal)) return;
  if (iRefusal != 0) return kChat.ShowMsgBoxLogTT(iRefusal);
  const std::wstring kText = FormatTTWOrEmpty(kWarpQuestionText, 0, Manager().GetCoupleInfo().kPartnerName);
  if (!kText.empty()) ShowYesNoMsgBox(kText, Kt::GUID(), kWarpBox, 0, false);
}

int32_t CoupleRequests::GetMyCoupleMapNo() {
  return Manager().IamHaveCouple() ? Manager().GetCoupleInfo().iPartnerMapNo : 0;
}

int32_t CoupleRequests::GetMyCouplePlayTime() {
  // The mask keeps the low 32 bits: 0x100000005 comes back as 5.
  return Manager().IamHaveCouple() ? static_cast<int32_t>(Manager().GetCoupleInfo().i64PlayTime & 0xFFFFFFFF) : 0;
}
