#pragma once
// The experience card whose start request is on its way to the server.
#include "base/text/GUID.h"
#include "client/features/enhance/common/QdUIData_Base.h"

namespace lwAccumlationExpCard {

class QdUIData_ExpCard : public QdUIData_Base {
 public:
  explicit QdUIData_ExpCard(const Kt::GUID& kCard) : m_kCard(kCard) {}
  int32_t GetType() const override { return EXP_CARD; }
  const Kt::GUID& Card() const { return m_kCard; }

 private:
  Kt::GUID m_kCard;
};

}  // namespace lwAccumlationExpCard
