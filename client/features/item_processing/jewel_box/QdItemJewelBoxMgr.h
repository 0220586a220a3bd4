#pragma once
// The jewel box: a locked box (use type 42) paired with a key (use type 43)
// of the same key kind from inventory kind 4, both positions sent, the
// item received shown. A program-wide object (Kt::TSingleton).
#include <cstdint>

#include "rules/items/SItemPos.h"

namespace Kt {
class Stream;
}

class QdItemJewelBoxMgr {
 public:
  static constexpr uint16_t kRequest = 17141;

  virtual ~QdItemJewelBoxMgr() = default;

  void Clear();
  // The window filled for the used box, its key searched.
  void ItemUpdate(int32_t iItemNo, const SItemPos& kPos);
  // Slot 0 the box, 1 the key; false without an item there.
  bool SetPos(int32_t iSlot, const SItemPos& kPos);
  // The highest key number of the kind in inventory kind 4.
  void FindKey(int32_t iKeyKind);
  bool SendRequest();
  void RecvResult(Kt::Stream& kPacket);
  void ShowResult(int32_t iItemNo);

  const SItemPos& GetBoxPos() const { return m_kBoxPos; }
  const SItemPos& GetKeyPos() const { return m_kKeyPos; }

 private:
  SItemPos m_kBoxPos;
  SItemPos m_kKeyPos;
};
