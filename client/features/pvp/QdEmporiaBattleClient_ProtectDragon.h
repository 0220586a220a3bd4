#pragma once
// The protect-the-dragon battle: a big dragon stands in battle area 1 as a
// battle object; the main window shows the defence guild's points against
// a maximum, both sides' player counts and the dragon's HP instead of the
// attack-point bars, and there are no core HP windows or kill effects.
#include <cstdint>

#include "client/features/pvp/QdEmporiaBattleClient.h"

class QdEmporiaBattleClient_ProtectDragon : public QdEmporiaBattleClient {
 public:
  static constexpr uint16_t kType = 512;
  static constexpr int32_t kDragonArea = 1;
  static constexpr uint16_t kDefaultDragonMaxPoint = 600;

  uint16_t GetType() const override { return kType; }
  bool ProcessPacket(uint16_t type, Kt::Stream& packet) override;
  bool OnChangeHP(CUnit& unit, int32_t oldValue, int32_t newValue) override;
  bool UpdateBattleArea(Kt::Stream& packet) override;
  bool UpdateAttackPoint(uint16_t attack, uint16_t attackCore, uint16_t defence, uint16_t defenceCore) override;
  void RebuildBattleArea() override;
  void AddUser(Kt::Stream& packet) override;
  void RemoveUser(Kt::Stream& packet) override;
  bool OnCoreDestroyed(const Kt::GUID& core) override;
  void AddKillMessage(const Kt::GUID& killer, const Kt::GUID& victim, uint16_t amount, bool coreKill) override;
  void BindCoreHPWnd() override;
  XUI::CXUI_Wnd* GetMainWnd(bool call) override;
  void MoveBattleAreaUser(Kt::Stream& packet) override;

  int32_t CountSideUser(int32_t side) const;
  void UpdateBigDragon(const SEmBattleArea& area);
  void FillBigDragon(XUI::CXUI_Wnd& panel, const SEmBattleArea& area);
  // Without a window the main window, when it is open.
  void UpdateDragonBar(XUI::CXUI_Wnd* window);
  uint16_t GetDragonMaxPoint() const { return m_usDragonMaxPoint; }

 private:
  void ResetCoreList(Kt::Stream& packet);
  void UpdateDragonArea();

  uint16_t m_usDragonMaxPoint = kDefaultDragonMaxPoint;
};
