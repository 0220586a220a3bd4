#pragma once
// The item lottery: materials laid into numbered slots, checked against the
// making definitions and the player's money; the server chooses what comes
// out. A program-wide object (Kt::TSingleton).
#include <cstdint>
#include <unordered_map>

#include "client/features/item_processing/lottery/SLotteryMaterial.h"

namespace XUI {
class CXUI_Wnd;
}

class QdItemLottery {
 public:
  static constexpr int32_t kCalculatorKind = 3;
  using CONT_MATERIAL = std::unordered_map<int32_t, SLotteryMaterial>;

  virtual ~QdItemLottery() = default;

  // Empties the slot, then asks the count of a lottery material.
  bool DropMaterial(const SItemPos& kPos, int32_t iSlot);
  // The count confirmed: the item into the slot unless another slot holds
  // its number.
  bool SetMaterial(const SItemPos& kPos, int32_t iSlot, int32_t iCount);
  void DisplaySrcItem(XUI::CXUI_Wnd* pkIcon, int32_t iSlot);
  bool IsAvailable() const;
  // True when a definition of positive value is met and paid for; sends
  // the request (naming neither) when asked to.
  bool CheckAndSend(bool bSend) const;
  void Clear() { m_kMaterials.clear(); }
  const CONT_MATERIAL& GetMaterials() const { return m_kMaterials; }

 private:
  // True when every material of the rows finds a slot holding enough of
  // it; the value is the materials' price.
  bool Qualifies(int32_t iElementsNo, int32_t iCountNo, int64_t& i64Value) const;

  CONT_MATERIAL m_kMaterials;
};
