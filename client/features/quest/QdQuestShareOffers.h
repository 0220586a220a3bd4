#pragma once
// The quests party members offered to share and the player has not
// answered yet: one yes/no box (type 39) per quest, the answer sent once.
#include <cstdint>
#include <mutex>
#include <set>

namespace Kt {
class GUID;
}

class QdQuestShareOffers {
 public:
  // A member's offer: a known quest offered by a party member opens the
  // box; a member outside the party is told. An offer of a quest already
  // waiting for its answer opens no second box. Only an offer whose box
  // shows waits, so that a refused or unshown one does not hold back the
  // next offer of that quest.
  void RecvQuestShareOffer(const Kt::GUID& kMember, int32_t iQuestNo);
  // The box's answer (1 accept, 0 refuse) goes to the server once; a quest
  // no longer waiting sends nothing.
  void AnswerQuestShareOffer(const Kt::GUID& kMember, int32_t iQuestNo, uint8_t byAnswer);
  void ClearQuestShareOffers();
  bool IsPending(int32_t iQuestNo) const;

 private:
  mutable std::mutex m_kLock;
  std::set<int32_t> m_kPending;
};
