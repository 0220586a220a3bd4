#pragma once
// The treasure chest window: a chest item and its key, checked against the
// chest table the server sends once, the open or fail animation of the
// chest model, the request and the reward shown. A program-wide object
// (Kt::TSingleton).
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "rules/items/SItemPos.h"

namespace Kt {
class Stream;
}

class QdTreasureChestMgr {
 public:
  static constexpr uint16_t kTableRequest = 20806;
  static constexpr uint16_t kOpenRequest = 20804;

  struct SKeyEntry {
    uint32_t uValue = 0;
    std::vector<std::array<uint8_t, 17>> kEntries;
  };
  using CONT_KEY = std::map<int32_t, SKeyEntry>;
  using CONT_CHEST = std::map<int32_t, CONT_KEY>;

  bool OpenChestWindow(int32_t iChestNo, const SItemPos& kPos);
  bool SetChestKey(int32_t iKeyNo, const SItemPos& kPos);
  void RemoveKey();
  // Chest and key still held, moved ones found again by their number.
  bool IsAvailableChest();
  // The pair in the chest table; the open or the fail animation follows.
  bool CheckOpen();
  // The accumulated time at the open animation's start.
  float BeginOpenAnimation();
  void BeginFailAnimation();
  void SetRewardItem(int32_t iItemNo);
  void SendReqOpenChest();
  // The table after its result code; the first entry of a number stays,
  // and a list longer than its bytes could hold is refused whole.
  bool RecvChestTable(Kt::Stream& kPacket);

  const CONT_CHEST& Table() const { return m_kTable; }
  const SItemPos& GetKeyPos() const { return m_kKeyPos; }

 private:
  bool Relocate(SItemPos& kPos, int32_t iItemNo, bool& bMoved) const;
  void PlayAnimation(int32_t iSequence, const wchar_t* pwcSound);

  SItemPos m_kChestPos;
  SItemPos m_kKeyPos;
  int32_t m_iChestNo = 0;
  int32_t m_iKeyNo = 0;
  CONT_CHEST m_kTable;
};
