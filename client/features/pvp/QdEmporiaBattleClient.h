#pragma once
// The guild emporia battle: two guilds, attack and defence, fight over an
// emporium with their cores spread over numbered battle areas. Holds the
// battle as the servers send it, runs its phases (prepared 3, count-down
// 4, running 5, ending 6, leaving 7) and keeps its windows up to date: the
// main window with the attack-point bars, the core HP windows, the kill
// messages and flying kill effects, the Tab board, the area selection and
// the result.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/pvp/SEmBattleArea.h"
#include "client/features/pvp/SEmBattleCore.h"
#include "client/features/pvp/SEmBattleGuild.h"
#include "client/features/pvp/SEmBattleUser.h"
#include "client/net/ports/QdContentsBase.h"

namespace Kt {
class InOrderRead;
}

namespace XUI {
class CXUI_Wnd;
}

class QdEmporiaBattleClient : public QdContentsBase {
 public:
  static constexpr uint16_t kType = 256;
  // Players per side and area.
  static constexpr size_t kAreaSideLimit = 10;
  // Mark kinds: over the player's killer, over the winners' best player.
  static constexpr uint16_t kMarkKill = 1;
  static constexpr uint16_t kMarkBest = 2;
  static constexpr uint16_t kMaxHPAbil = 7003;
  using CoreList = std::map<Kt::GUID, SEmBattleCore>;
  using UserList = std::map<Kt::GUID, SEmBattleUser>;
  using AreaList = std::map<int32_t, SEmBattleArea>;
  using TeamList = std::vector<SEmBattleUser>;

  QdEmporiaBattleClient();
  ~QdEmporiaBattleClient() override;

  uint16_t GetType() const override { return kType; }
  QdEmporiaBattleClient& Clear() override;
  bool Update(float accumTime, float frameTime) override;
  bool ProcessPacket(uint16_t type, Kt::Stream& packet) override;
  bool StartCountDown(uint32_t ms) override;
  bool StartGame(Kt::Stream& packet) override;
  bool OnChangeHP(CUnit& unit, int32_t oldValue, int32_t newValue) override;
  void OnTabKey(bool down) override;
  bool CallRebirthUI() override;
  // Non-zero: the side panel of the Tab board; 0: the full selection.
  void OnRebirth(int32_t tab) override;
  bool IsFullBattleArea(int32_t area) override;
  void UpdateTeamInfo(Kt::Stream& packet, bool waiting) override;
  bool UpdateTeamPoint(int32_t, int32_t) override { return true; }

  // The areas' members, then for the emporia kind the maximum attack
  // points and the balance side; false when cut short, keeping what was read.
  virtual bool UpdateBattleArea(Kt::Stream& packet);
  virtual bool UpdateAttackPoint(uint16_t attack, uint16_t attackCore, uint16_t defence, uint16_t defenceCore);
  virtual void SetMaxAttackPoint(uint16_t max);
  virtual void RebuildBattleArea();
  virtual void AddUser(Kt::Stream& packet);
  virtual void RemoveUser(Kt::Stream& packet);
  virtual void UpdateUserPoint(Kt::Stream& packet);
  // True when the core was destroyed before.
  virtual bool OnCoreDestroyed(const Kt::GUID& core);
  virtual void AddKillMessage(const Kt::GUID& killer, const Kt::GUID& victim, uint16_t amount, bool coreKill);
  virtual void BindCoreHPWnd();
  // Opened with call true, else only found while active.
  virtual XUI::CXUI_Wnd* GetMainWnd(bool call);
  virtual void MoveBattleAreaUser(Kt::Stream& packet);

  // The display.
  void UpdateTimer(uint32_t seconds, uint32_t centiseconds);
  void UpdateBalanceMessage(XUI::CXUI_Wnd& window);
  void ShowBalanceNotice(uint8_t side);
  XUI::CXUI_Wnd* GetCoreHPWnd(int32_t side, bool call);
  void UpdateCoreHP(SEmBattleCore& core, int32_t hp, int32_t maxHP);
  bool UpdateCoreHPByGuid(const Kt::GUID& core, int32_t hp, int32_t maxHP);
  void RefreshCoreHP(const Kt::GUID& core);
  // False when every kill-effect window is in flight.
  bool StartKillEffect(int32_t side, uint16_t amount, int32_t x, int32_t y, uint8_t coreKill);
  void ApplyKillEffectPoint(bool coreKill, uint16_t amount);

  // The board and the result.
  void SplitTeams(TeamList& attack, TeamList& defence) const;
  bool FillTeamList(XUI::CXUI_Wnd* board, const SEmBattleGuild& guild, const TeamList& team, const std::wstring& suffix,
                    int32_t& height);
  void FillUserRow(XUI::CXUI_Wnd& row, const SEmBattleUser& user, int32_t rank, bool& highlighted) const;
  void LayoutTeamColumn(XUI::CXUI_Wnd& board, int32_t height, const std::wstring& suffix, bool shown);
  void ShowResult();

  // The automatic area choice.
  void SelectRandomBattleArea();

  int32_t GetMySide() const { return m_iMySide; }
  const SEmBattleGuild& GetAttackGuild() const { return m_kAttackGuild; }
  const SEmBattleGuild& GetDefenceGuild() const { return m_kDefenceGuild; }
  const CoreList& GetCoreList() const { return m_kCoreList; }
  const UserList& GetUserList() const { return m_kUserList; }
  const AreaList& GetAreaList() const { return m_kAreaList; }
  uint16_t GetPendingPoint(size_t kind) const { return kind < m_kPendingPoint.size() ? m_kPendingPoint[kind] : 0; }
  uint32_t GetMaxTeamUser() const { return m_iMaxTeamUser; }
  uint16_t GetMaxAttackPoint() const { return m_usMaxAttackPoint; }
  uint32_t GetWinSide() const { return m_iWinSide; }
  bool IsTimeOver() const { return m_bTimeOver != 0; }

 protected:
  // 30505: the remaining time, the guild blocks, then the game, which
  // starts even when the body is cut short.
  void ReadStart(Kt::Stream& packet);
  bool UpdateAttackPointOfGuilds() {
    return UpdateAttackPoint(m_kAttackGuild.usPoint, m_kAttackGuild.usCorePoint, m_kDefenceGuild.usPoint,
                             m_kDefenceGuild.usCorePoint);
  }
  // A core or user list; a count beyond the bytes left reads nothing.
  static bool ReadCoreList(Kt::Stream& packet, CoreList& cores);
  static bool ReadUserList(Kt::Stream& packet, UserList& users);
  void MoveAreaUser(Kt::Stream& packet);
  SEmBattleUser* FindUser(const Kt::GUID& guid);
  static bool IsMe(const Kt::GUID& guid);
  // The kill message's steps before the pending points; the item's centre
  // for the kill effect, none when the list is missing.
  bool AddKillItem(const Kt::GUID& killer, const Kt::GUID& victim, bool coreKill, bool namedObjects, int32_t& x,
                   int32_t& y);
  void SetColouredName(XUI::CXUI_Wnd* control, const Kt::GUID& guid);

  int32_t m_iMySide = 0;
  SEmBattleGuild m_kDefenceGuild;
  SEmBattleGuild m_kAttackGuild;
  CoreList m_kCoreList;
  UserList m_kUserList;
  std::array<uint16_t, 2> m_kPendingPoint{};
  AreaList m_kAreaList;
  uint32_t m_iMaxTeamUser = 0;
  uint16_t m_usMaxAttackPoint = 0;
  uint32_t m_iRebirthBase = 0;
  uint8_t m_bTimeOver = 0;
  uint32_t m_iWinSide = 0;
  uint8_t m_bEndFlag = 0;

 private:
  // The guild blocks, read over the stored ones, and the main window's
  // names, marks and timer.
  void ReadTeamInfo(Kt::InOrderRead& read, bool waiting);
  void ReadAreaMembers(Kt::InOrderRead& read);
  void ShowWaitWindow(int64_t start, int64_t end);
  void DecideSide();
  static void HideNpcs();
  void RecvKill(Kt::Stream& packet);
  void RecvBattleEnd(Kt::Stream& packet);
  void LeaveBattle();
};

// The team colour of a side: red 1, blue 2, black otherwise.
uint32_t GetTeamColor(int32_t side);
