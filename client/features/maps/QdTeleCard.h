#pragma once
// The teleport window "SFRM_TELEPORT": shards (regions) of grounds the
// player may jump to, by a teleport card item or by paying. The catalogue
// comes from the script function "TeleCardMapDef" through AddMapInfo and
// only grows; one for the program, Kt::TSingleton<QdTeleCard>.
#include <cstdint>
#include <map>

namespace XUI {
class CXUI_Wnd;
}

class QdTeleCard {
 public:
  static constexpr uint16_t PT_C_M_REQ_TELECARD_MAPMOVE = 16311;
  static constexpr uint16_t PT_C_M_REQ_PAY_MAPMOVE = 17279;
  static constexpr int32_t kShardSlots = 10;
  // Ground attributes of grounds that are never listed.
  static constexpr int32_t kUnlistedGroundAttributes = 0x2AF87;

  struct ShardInfo {
    bool bOpen = false;
    std::map<int32_t, int32_t> kAreas;  // area key to ground number
  };

  QdTeleCard() = default;
  QdTeleCard(const QdTeleCard&) = delete;
  QdTeleCard& operator=(const QdTeleCard&) = delete;
  virtual ~QdTeleCard() = default;

  // A shard or area already present keeps what it had.
  void AddMapInfo(int32_t iShard, int32_t iArea, int32_t iGround);
  void CheckOpenShard();
  int32_t GetShardCount() const { return static_cast<int32_t>(m_kShards.size()); }
  const std::map<int32_t, ShardInfo>& GetShards() const { return m_kShards; }

  void CallTeleCardUI(int32_t iItemNo);
  void RefreshShards(XUI::CXUI_Wnd* pkWnd);
  void SelectShard(XUI::CXUI_Wnd* pkSlot) const;
  void FillAreaList(XUI::CXUI_Wnd* pkList, int32_t iShard) const;
  void SendMapMove(XUI::CXUI_Wnd* pkButton) const;

 private:
  std::map<int32_t, ShardInfo> m_kShards;
};
