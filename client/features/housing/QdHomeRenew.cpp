/*
 * Sends the apartment requests, takes in their answers and keeps the paged lists of the entry
 * window and the visit log. The request methods are static and keep no state: each builds a packet
 * and either sends it at once or hands it to a confirmation box. Answers come back through
 * ProcessPacket, which handles four types here and offers the rest to the chat and visit log
 * handlers. The entry list is filled from QdHomeListMgr, so that list has to be read before
 * TakeEnterHomes can find homes.
 */
#include "client/features/housing/QdHomeRenew.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/HomeTexts.h"
#include "client/features/housing/MyhomeAptWindows.h"
#include "client/features/housing/MyhomeChatPackets.h"
#include "client/features/housing/MyhomeVisitLog.h"
#include "client/net/DispatchLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIMessageBoxes.h"
#include "client/world/render/TextBoardTextures.h"
#include "rules/player/QdMyHome.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/SHomeAddr.h"

namespace {

constexpr uint16_t kBuyRequest = 17201;
constexpr uint16_t kBuyAnswer = 17202;
constexpr uint16_t kEnterRequest = 17203;
constexpr uint16_t kExitRequest = 17207;
constexpr uint16_t kExitAnswer = 17208;
constexpr uint16_t kSellRequest = 17296;
constexpr uint16_t kInviteByName = 17257;
constexpr uint16_t kVisitComment = 17235;
constexpr uint16_t kVisitLogRequest = 17238;
constexpr uint16_t kVisitLogDelete = 17241;
constexpr uint16_t kExchangeLogCount = 17293;
constexpr uint16_t kSellAnswer = 17298;
constexpr uint16_t kPriceAnswer = 17299;
constexpr int32_t kConfirmBoxType = 27;
// Nothing is sent from here; the finished request goes to the box together with the question.
void AskWithPacket(const std::wstring& kText, const Kt::Stream& kPacket) {
  CallOkCancelBox(kText, 96, 97, &kPacket, true, kConfirmBoxType, nullptr, true);
}

void RecvPrice(Kt::Stream& kPacket) {
  int32_t iPrice = 0;
  if (!kPacket.Pop(iPrice)) {
    DispatchDebugLine("apartment price %u ends early: dropped", static_cast<unsigned>(kPriceAnswer));
    return;
  }
  MyhomeAptWindows::ShowMyhomePrice(iPrice);
}

// The buy answer's two refusals have texts of their own, so its result is
// read here and not judged at once.
void RecvBuyAnswer(Kt::Stream& kPacket) {
  // Too short an answer is the failure that shows nothing.
  uint32_t uiResult = 0x80004005;
  // The result of Pop can be ignored because uiResult already holds the failure value.
  kPacket.Pop(uiResult);
  MyhomeAptWindows::OnBuyAnswer(uiResult);
}

void RecvSellAnswer(Kt::Stream& kPacket) {
  // The message appears only when the check returns true; otherwise nothing more is done here.
  if (HomeTexts::CheckResultOf(kPacket)) CallScript("CommonMsgBoxByTextTable", 201734, 1);
}

}  // namespace

QdHomeRenew::QdHomeRenew() {
  // GetVisitLogPageItems computes its offset from kVisitLogPerPage itself, so the pager has to be
  // set up with the same constant.
  m_kEnterPage.Init(kEnterRowsPerPage, kPagesPerGroup);
  m_kChatRoomPage.Init(kChatRoomsPerPage, kPagesPerGroup);
  m_kVisitLogPage.Init(kVisitLogPerPage, kPagesPerGroup);
}

QdHomeRenew& QdHomeRenew::Instance() { return Kt::TSingleton<QdHomeRenew>::Instance(); }

// Looks in the table on each call, so it does not depend on QdHomeListMgr::Init having run. A town
// without a row is not an apartment town.
bool QdHomeRenew::IsAptTown(int32_t iTown) {
  const auto& kTowns = Kt::TSingleton<CTableDataManager>::Instance().Table<172>();
  const auto kRow = kTowns.find(iTown);
  return kRow != kTowns.end() && kRow->second.m8 == 0;
}

QdMyHome* QdHomeRenew::GetHomeUnit() { return HomeChecks::CurrentHouseUnit(); }

void QdHomeRenew::RequestMyhomeEnter(const SHomeAddr& kAddr) {
  Kt::Stream kPacket(kEnterRequest);
  kAddr.WriteToPacket(kPacket);
  // The packet is complete before this choice, so both ways carry the same request: an empty
  // warning sends it directly, any other text is put in front of the question.
  const std::wstring kGroup = HomeChecks::GroupWarning();
  if (kGroup.empty()) {
    g_kNetwork.SendPacket(kPacket);
    return;
  }
  AskWithPacket(kGroup + TTW(201109), kPacket);
}

void QdHomeRenew::SendBuyRequest(bool bPriceQuery, int16_t sTown) {
  Kt::Stream kPacket(kBuyRequest);
  // The push order is the packet's layout here and in the other requests: the flag byte comes
  // first, then the town.
  kPacket.Push(static_cast<uint8_t>(bPriceQuery ? 1 : 0));
  kPacket.Push(sTown);
  g_kNetwork.SendPacket(kPacket);
}

void QdHomeRenew::SendExitRequest(const Kt::GUID& kHouse, bool bFlag) {
  Kt::Stream kPacket(kExitRequest);
  kPacket.Push(kHouse);
  kPacket.Push(static_cast<uint8_t>(bFlag ? 1 : 0));
  g_kNetwork.SendPacket(kPacket);
}

void QdHomeRenew::AskSellApartment() {
  // The request has no body; its type says everything.
  Kt::Stream kPacket(kSellRequest);
  AskWithPacket(TTW(201733), kPacket);
}

void QdHomeRenew::SendMyhomeInviteByName(const std::wstring& kName) {
  if (kName.empty()) return;
  Kt::Stream kPacket(kInviteByName);
  kPacket.Push(kName);
  g_kNetwork.SendPacket(kPacket);
}

void QdHomeRenew::SendVisitLogRequest(const Kt::GUID& kHouse) {
  Kt::Stream kPacket(kVisitLogRequest);
  kPacket.Push(kHouse);
  g_kNetwork.SendPacket(kPacket);
}

void QdHomeRenew::AskVisitLogDelete(const Kt::GUID& kHouse, const Kt::GUID& kEntry) {
  Kt::Stream kPacket(kVisitLogDelete);
  kPacket.Push(kHouse);
  kPacket.Push(kEntry);
  AskWithPacket(TTW(201700), kPacket);
}

void QdHomeRenew::SendExchangeLogCount() {
  Kt::Stream kPacket(kExchangeLogCount);
  g_kNetwork.SendPacket(kPacket);
}

void QdHomeRenew::SendVisitComment(const Kt::GUID& kHouse, const std::wstring& kComment, bool bPrivate,
                                   const std::vector<SItemPos>& kPositions) {
  Kt::Stream kPacket(kVisitComment);
  kPacket.Push(kHouse);
  kPacket.Push(kComment);
  kPacket.Push(static_cast<uint8_t>(bPrivate ? 1 : 0));
  // The positions are pushed even when none were picked, so the packet keeps its shape.
  kPacket.Push(kPositions);
  g_kNetwork.SendPacket(kPacket);
}

void QdHomeRenew::SetVisitLog(CONT_VISIT_LOG kLog) {
  // list::sort is stable, so visits with the same time keep the order they came in. Times 10, 30,
  // 20 become 30, 20, 10.
  kLog.sort([](const SMyhomeVisitLog& kA, const SMyhomeVisitLog& kB) { return kB.time < kA.time; });
  m_kVisitLog = std::move(kLog);
  m_kVisitLogPage.SetMaxItem(static_cast<int32_t>(m_kVisitLog.size()), true);
}

void QdHomeRenew::GetVisitLogPageItems(std::vector<SMyhomeVisitLog>& kOut) const {
  kOut.clear();
  // Pages count from 0: page 1 with 3 a page skips entries 0 to 2 and returns 3 to 5, or fewer at
  // the end of the log.
  const auto uiSkip = static_cast<size_t>(m_kVisitLogPage.GetCurrentPage()) * kVisitLogPerPage;
  size_t i = 0;
  for (const SMyhomeVisitLog& kEntry : m_kVisitLog) {
    if (i++ < uiSkip) continue;
    if (kOut.size() == static_cast<size_t>(kVisitLogPerPage)) break;
    kOut.push_back(kEntry);
  }
}

bool QdHomeRenew::MayComment(uint32_t dwNow) const {
  // Unsigned subtraction gives the elapsed time even after the tick wraps: a stamp of 0xFFFFFF00
  // and a tick of 0x0000E960 are 60000 ms apart, so a comment is allowed. The flag is needed
  // because the stamp starts at 0; without it a first comment at tick 5000 would be refused.
  return !m_bCommented || dwNow - m_dwCommentTime >= kCommentIntervalMs;
}

void QdHomeRenew::StampComment(uint32_t dwNow) {
  m_dwCommentTime = dwNow;
  m_bCommented = true;
}

bool QdHomeRenew::ProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    // The cases return true even when the answer was too short or a refusal, so no later handler
    // sees these types.
    case kBuyAnswer: RecvBuyAnswer(kPacket); return true;
    case kExitAnswer: HomeTexts::CheckResultOf(kPacket); return true;
    case kSellAnswer: RecvSellAnswer(kPacket); return true;
    case kPriceAnswer: RecvPrice(kPacket); return true;
    // The visit log handler is asked only when the chat handler declines; false from both passes
    // the packet on.
    default: return MyhomeChatPackets::ProcessPacket(usType, kPacket) || MyhomeVisitLog::ProcessPacket(usType, kPacket);
  }
}

void QdHomeRenew::TakeEnterHomes() {
  // Cleared first because GetTownHouses only adds. SetEnterTownNo has to come before this call, as
  // the town is read from m_iEnterTownNo.
  m_kEnterHome.clear();
  QdHomeListMgr::Instance().GetTownHouses(static_cast<int16_t>(m_iEnterTownNo), m_kEnterHome);
  m_kEnterPage.SetMaxItem(static_cast<int32_t>(m_kEnterHome.size()), true);
}
