/*
 * Handles quest share offers from receipt to answer. An offer is checked, noted as pending and
 * shown through the showYesNoBox seam; the answer removes the note and sends a packet to the
 * server. The pending set, guarded by the mutex, ties the two halves together.
 */
#include "client/features/quest/QdQuestShareOffers.h"

#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QuestSeams.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IPartyPort.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdTextTable.h"
#include "rules/quest/QdQuestInfo.h"

namespace {

constexpr uint16_t kShareAnswerPacket = 12556;
constexpr int32_t kShareBoxType = 39;
constexpr int32_t kNotAMemberText = 401405;
constexpr int32_t kOfferText = 401430;

}  // namespace

void QdQuestShareOffers::RecvQuestShareOffer(const Kt::GUID& kMember, int32_t iQuestNo) {
  if (IsPending(iQuestNo)) return;
  const QdQuestInfo* pkQuest = QdQuestMan::Instance().GetQuest(iQuestNo);
  if (pkQuest == nullptr) return;
  std::wstring kName;
  IPartyPort* pkParty = Ports().party;
  if (pkParty == nullptr || !pkParty->FindMemberName(kMember, kName)) {
    ShowMsgBoxLogTT(kNotAMemberText);
    return;
  }
  const auto& fnShowBox = QuestSeams::Get().showYesNoBox;
  if (!fnShowBox) return;
  std::wstring kText;
  if (!QdTextTable::FormatText(kText, kOfferText, TTW(pkQuest->GetTitleTextNo()).c_str(), kName.c_str())) return;
  {
    // The quest is noted before the box opens, so even an immediate answer finds it pending. The
    // block ends the lock first: the mutex is not recursive, and answering from inside the
    // callback would lock it again.
    std::lock_guard<std::mutex> kGuard(m_kLock);
    m_kPending.insert(iQuestNo);
  }
  fnShowBox(kText, kMember, kShareBoxType, iQuestNo);
}

void QdQuestShareOffers::AnswerQuestShareOffer(const Kt::GUID& kMember, int32_t iQuestNo, uint8_t byAnswer) {
  {
    std::lock_guard<std::mutex> kGuard(m_kLock);
    // Erasing also serves as the test: a second answer removes nothing and returns before a packet
    // is built.
    if (m_kPending.erase(iQuestNo) == 0) return;
  }
  Kt::Stream kPacket(kShareAnswerPacket);
  // The push order is the packet's layout: answer, quest number, member.
  kPacket.Push(byAnswer);
  kPacket.Push(iQuestNo);
  kPacket.Push(kMember);
  g_kNetwork.SendPacket(kPacket);
}

// A box still open afterwards can be answered, but nothing is sent.
void QdQuestShareOffers::ClearQuestShareOffers() {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  m_kPending.clear();
}

bool QdQuestShareOffers::IsPending(int32_t iQuestNo) const {
  std::lock_guard<std::mutex> kGuard(m_kLock);
  return m_kPending.count(iQuestNo) != 0;
}
