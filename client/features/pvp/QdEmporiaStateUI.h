#pragma once
// The last status of one emporia's cycle as the server sent it: the state,
// the challenge applicants and money, the battle day, the battle tree and
// the owners of the five grades; the emporia's bought functions; and the
// window "FRM_GUILDWAR" it is drawn into while open.
#include <array>
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "client/features/pvp/tagEmporiaPeriod.h"
#include "rules/emporia/QdEmporia.h"
#include "rules/emporia/QdEmporiaBattleBoard.h"

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

class CUnit;

// The player as a mercenary candidate: his class as a one-bit set (none for
// class 0) and his level.
SMercenaryLimit PlayerProbe(const CUnit& player);

class QdEmporiaStateUI {
 public:
  static constexpr size_t kGrades = 5;
  // In 100-nanosecond units.
  static constexpr int64_t kDayTicks = 864000000000LL;
  static constexpr int64_t kThreeDayTicks = 3 * kDayTicks;
  // The guild's emporia relation: none, and a challenge applied.
  static constexpr uint8_t kRelationNone = 0;
  static constexpr uint8_t kRelationApplied = 2;

  static QdEmporiaStateUI& Instance();
  // "%02u" of the value.
  static std::wstring TwoDigits(uint32_t value);
  virtual ~QdEmporiaStateUI() = default;

  // 30802, 30808 and 30809; false for other types.
  bool ProcessPacket(uint16_t type, Kt::Stream& packet);
  void ReadStatus(Kt::Stream& packet);
  // Page 1 the information lines, page 0 the status board; without a
  // window the open "FRM_GUILDWAR".
  void UpdateUI(int32_t page, XUI::CXUI_Wnd* window);
  void FillUI(int32_t page, XUI::CXUI_Wnd& window);
  XUI::CXUI_Wnd* GetWnd(bool activate) const;
  // Only a guild that applied (relation 2) may withdraw.
  void SetThrowButton(uint8_t relation) const;
  // One side of a battle: the guild's mark, its name, the link to the next
  // battle of a winner and the cross over a loser; a missing guild is drawn
  // as an empty one.
  void SetGuildMark(XUI::CXUI_Wnd* window, const SEmporiaGuild& guild, bool link, bool cross) const;
  static void SetGuildName(XUI::CXUI_Wnd* window, const std::wstring& text);
  // The help page's reward icons: each tournament place's and each grade's
  // reward item of the board's emporia, and the medal of the achievement
  // each earns.
  void FillRewardIcons(XUI::CXUI_Wnd& window) const;
  static void SetRewardIcon(XUI::CXUI_Wnd& window, size_t index, int32_t itemNo, bool tournament);
  // The side's join button for a mercenary the guild's requirement admits,
  // enabled while the battle the guild plays next runs; side 1 attacking.
  void SetMercenaryJoinButton(XUI::CXUI_Wnd* side, const SEmporiaMatch& battle, const SEmporiaBattleGuild* guild,
                              const SMercenaryLimit& probe, int32_t sideValue) const;
  void ClearFunctions() { m_kFunctions.Clear(); }
  // The board emporia's limit of the challenge cost; 0 without its
  // definition.
  int32_t GetChallengeLimitCost() const;
  bool HaveEmporiaFunction(uint16_t number) const { return m_kFunctions.IsHaveFunction(number); }

  // The chat's mercenary notice: the emporia and its battle's requirement;
  // a player the requirement admits, of a guild without a part in the
  // cycle, asks for the board (30801, kind 1). False when it is short.
  bool RequestMercenaryJoin(Kt::Stream& notice);
  // Asks for the emporia's board (30801): kind 0 to show it, 1 for the
  // mercenary check.
  static void RequestStatus(const Kt::GUID& emporia, uint32_t kind);
  // Whether the player may join a battle of the board as a mercenary; when
  // asked for, the invitation waits until that battle starts.
  bool CheckMercenaryJoin();

  int32_t GetMode() const { return m_iMode; }
  void SetMode(int32_t mode) { m_iMode = mode; }
  const Kt::GUID& GetBoardGuid() const { return m_kBoardGuid; }
  int32_t GetState() const { return m_iState; }
  int64_t GetBattleTime() const { return m_i64BattleTime; }
  uint32_t GetApplicantCount() const { return m_uiApplicants; }
  int64_t GetChallengeMoney() const { return m_i64Money; }
  const QdEmporiaBattleBoard& GetBattleTree() const { return m_kTree; }
  const QdEmporia& GetGrade(size_t index) const { return m_kGrades[index]; }
  const QdEmporiaFunction& GetFunctions() const { return m_kFunctions; }

 private:
  QdEmporiaStateUI() = default;
  static bool HasData(int32_t state) { return state >= 1 && state <= 5; }
  // The status, the mercenary check it may answer and the board's redraw.
  void OnStatus(Kt::Stream& packet);
  void ReadFunctions(Kt::Stream& packet);
  void RemoveFunctions(Kt::Stream& packet);
  void FillInfoLines(XUI::CXUI_Wnd& window) const;
  void FillStatusBoard(XUI::CXUI_Wnd& page) const;
  void FillTournament(XUI::CXUI_Wnd& page, const SMercenaryLimit& probe, std::array<tagEmporiaPeriod, 6>& panels) const;
  void FillGradeChallenges(XUI::CXUI_Wnd& page, const SMercenaryLimit& probe,
                           std::array<tagEmporiaPeriod, 6>& panels) const;
  static void FillPeriods(XUI::CXUI_Wnd& page, const std::array<tagEmporiaPeriod, 6>& panels);

  Kt::GUID m_kBoardGuid;
  int32_t m_iState = 0;
  int64_t m_i64BattleTime = 0;
  uint32_t m_uiApplicants = 0;
  int64_t m_i64Money = 0;
  QdEmporiaBattleBoard m_kTree;
  std::array<QdEmporia, kGrades> m_kGrades;
  QdEmporiaFunction m_kFunctions;
  int32_t m_iMode = 0;
};
