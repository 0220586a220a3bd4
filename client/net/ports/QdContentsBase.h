#pragma once
// The current content mode (a PvP game or an emporia battle): at most one
// lives, reached through g_pkContents, which its constructor sets and its
// destructor clears. The PvP feature derives its contents from it.
#include <cstdint>

class CUnit;
class QdActor;

namespace Kt {
class GUID;
class Stream;
}  // namespace Kt

class QdContentsBase {
 public:
  QdContentsBase();
  virtual ~QdContentsBase();
  QdContentsBase(const QdContentsBase&) = delete;
  QdContentsBase& operator=(const QdContentsBase&) = delete;

  // The kind mask the content answers for (0 for the base).
  virtual uint16_t GetType() const { return 0; }
  // Status, end tick, kill streak and tab-list mode back to 0.
  virtual QdContentsBase& Clear();
  // Once a frame; false when the content has finished and is to be deleted.
  virtual bool Update(float accumTime, float frameTime) = 0;
  // Reads the rest of a packet of one of its types; the base takes the
  // count-down (30504) and the remaining time (30508).
  virtual bool ProcessPacket(uint16_t type, Kt::Stream& packet);
  virtual bool StartCountDown(uint32_t /*ms*/) { return false; }
  virtual bool StartGame(Kt::Stream& /*packet*/) { return false; }
  // A unit's hit points and a unit's mana points (with its ability 7023)
  // changed; a content that shows them overrides these.
  virtual bool OnChangeHP(CUnit& /*unit*/, int32_t /*oldValue*/, int32_t /*newValue*/) { return false; }
  virtual bool OnChangeMP(const Kt::GUID& /*unit*/, int32_t /*abil7023*/, int32_t /*newValue*/) { return false; }
  // The Tab key went down or up.
  virtual void OnTabKey(bool /*down*/) {}
  virtual bool IsSlowMotionDie(QdActor* /*actor*/) { return false; }
  // The local player died on the content's ground: its rebirth window; he
  // revived: its rebirth ends (with the value the revival gives).
  virtual bool CallRebirthUI() { return false; }
  virtual void OnRebirth(int32_t /*value*/) {}
  virtual bool IsFullBattleArea(int32_t /*area*/) { return false; }
  virtual void UpdateTeamInfo(Kt::Stream& /*packet*/, bool /*flag*/) {}
  virtual bool UpdateTeamPoint(int32_t /*point*/, int32_t /*team*/) { return false; }

  // The state word; 0 while idle.
  int32_t GetStatus() const { return status_; }
  // Whole seconds left, counted from the full second (2,500 ms left is 3),
  // and the milliseconds below the second; both 0 once the end has passed.
  void GetRemainTime(uint32_t& seconds, uint32_t* ms = nullptr) const;
  int32_t GetKillStreak() const { return killStreak_; }
  int32_t GetTabListMode() const { return tabListMode_; }
  void SetTabListMode(int32_t mode) { tabListMode_ = mode; }

 protected:
  // False, changing nothing, when the status already has the value: a
  // repeated notice is ignored by it.
  bool SetStatus(int32_t status);
  // The end comes after the packet's milliseconds (a negative count ends now).
  bool SetRemainTime(Kt::Stream& packet);
  void SetKillStreak(int32_t streak) { killStreak_ = streak; }

 private:
  int32_t status_ = 0;
  uint32_t endTick_ = 0;
  int32_t killStreak_ = 0;
  int32_t tabListMode_ = 0;
};

extern QdContentsBase* g_pkContents;
