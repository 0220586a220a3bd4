#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/features/summoner/SSummonEntry.h"

class CUnit;
class IActionActor;
class IActionPilot;
class QdAction;
class QdActionTargetList;
namespace XUI {
class CXUI_Wnd;
}

// The summoner's menu: a character of the summoning class cycles through
// its summons with one key, all of them first, then one after another;
// the menu's script acts on the selection.
class QdCustomUISummoner {
 public:
  static constexpr int32_t kSummonerClass = 51;

  static QdCustomUISummoner& Instance();

  // The local player's actor when it enters as a summoner; Reset otherwise.
  void SetOwner(IActionActor* pkActor);
  void Reset();
  XUI::CXUI_Wnd* GetWindow() const;
  bool SelectNext();
  void CloseSelection();
  void ShowWindow(bool bOpen);
  void SendCommand(int32_t iValue);
  void MarkAll(bool bOn);
  QdAction* DoAction(const std::string& kActionName);
  QdActionTargetList& GetTargetList(QdActionTargetList& kTargets) const;
  void UpdateMenuPos();

  bool IsActive() const;
  const std::vector<SSummonEntry>& List() const { return m_kList; }
  const SSummonEntry& Selected() const { return m_kSelected; }

 private:
  void BuildList();
  // The owner's summons, in the owner unit's order.
  std::vector<Kt::GUID> SummonGuids() const;
  static bool IsListedSummon(const Kt::GUID& kGuid);
  static IActionActor* FindActor(const Kt::GUID& kGuid);
  static void Mark(IActionActor& kActor, bool bOn);

  int32_t m_iSelectedIndex = 0;
  SSummonEntry m_kSelected;
  std::vector<SSummonEntry> m_kList;
  IActionPilot* m_pkOwnerPilot = nullptr;
  IActionActor* m_pkOwnerActor = nullptr;
  CUnit* m_pkOwnerUnit = nullptr;
};
