#pragma once
// A quest of the player: not in progress, accepted (in progress with state
// byte 3) or completed.
#include <cstdint>

#include "rules/npc/QdNpcEventCondition.h"

class QdNpcEventCondition_Quest : public QdNpcEventCondition {
 public:
  enum EState : int32_t { STATE_NOT_IN_PROGRESS = 0, STATE_ACCEPTED = 1, STATE_COMPLETED = 2 };

  bool ParseXml(const TiXmlElement* element) override;
  // False for a unit that is no player.
  bool Check(CUnit* unit) const override;

  int32_t GetQuestNo() const { return m_iQuestNo; }
  int32_t GetState() const { return m_iState; }

 private:
  int32_t m_iQuestNo = 0;
  int32_t m_iState = STATE_NOT_IN_PROGRESS;
};
