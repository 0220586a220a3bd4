#pragma once
// The two items of the special unlock window between clicks: the unlock
// item that does the work and the equipment it unlocks.
#include <cstdint>

#include "client/features/enhance/common/QdUIData_Base.h"
#include "rules/items/SItemPos.h"

namespace lwUseUnlockItem {

class QdUIData_UseUnlockItem : public QdUIData_Base {
 public:
  // Refusals; each is shown as its message box.
  enum ECode : int32_t {
    OK = 0,
    NO_DEFINITION = 1,
    LEVEL_OUT_OF_RANGE = 2,
    NOT_LOCKED = 4,
    NO_TARGET = 5,
    NO_UNLOCK_ITEM = 6,
    NOT_EQUIPPABLE = 7,
  };
  struct SRecord {
    uint32_t itemNo = 0;
    SItemPos position;
  };

  int32_t GetType() const override { return USE_UNLOCK_ITEM; }

  // The item at the position, or the player's first unlock item when the
  // position holds none.
  int32_t SetUnlockItem(const SItemPos& kPosition);
  // Equipment under the special lock whose level the unlock item reaches.
  int32_t SetTargetItem(const SItemPos& kPosition);
  void Clear();
  // The unlock request with the two positions.
  void Send() const;

  const SRecord& UnlockItem() const { return m_kUnlock; }
  const SRecord& TargetItem() const { return m_kTarget; }

 private:
  SRecord m_kUnlock;
  SRecord m_kTarget;
};

// The text of a refusal, shown by "CommonMsgBoxByTextTable".
int32_t UnlockCodeText(int32_t iCode);

}  // namespace lwUseUnlockItem
