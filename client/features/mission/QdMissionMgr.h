#pragma once
// The client's one store of what the mission and defence windows know of
// the mission being played: the installed guardians and the install points
// of the map, the teams' defence points, the defence stage, the learned
// defence skills, the effect slots around the install points, and the
// quests that open the upper mission levels. It takes the defence mode's
// packets from the dispatcher's fallback chain.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/mission/SDefenceGuardian.h"
#include "client/features/mission/SGuardianPos.h"
#include "engine/system/NiPoint3.h"
#include "rules/quest/QdDefenceSkillSet.h"

class IMissionWorld;

namespace XUI {
class CXUI_Wnd;
}

namespace Kt {
class Stream;
}

class QdMissionMgr {
 public:
  using CONT_GUARDIAN = std::map<std::wstring, SDefenceGuardian>;
  using CONT_POINT = std::map<int32_t, int32_t>;
  using CONT_INSTALL_POINT = std::map<std::wstring, NiPoint3>;
  using CONT_GUARDIAN_POS = std::vector<SGuardianPos>;

  static constexpr int32_t kNoSlot = -1;
  static constexpr int32_t kStrategyDefenceLevel = 8;
  static constexpr int32_t kLastDefenceLevel = 9;
  static constexpr uint16_t kTeamAbility = 505;

  static QdMissionMgr& Instance();

  QdMissionMgr() = default;
  QdMissionMgr(const QdMissionMgr&) = delete;
  QdMissionMgr& operator=(const QdMissionMgr&) = delete;

  // Null answers as a world that is not loaded.
  static void SetWorld(IMissionWorld* pkWorld);
  static IMissionWorld* World();

  // Clears, then registers the map's install points on the defence levels
  // that have them.
  void Init();
  // The quest numbers outlive a clear.
  void Clear();

  int32_t GetLevelQuestNo(int32_t iLevel) const;
  // The title of the quest that opens level 6 or 7; empty for another level
  // or a quest without its information.
  std::wstring GetLevelQuestName(int32_t iLevel) const;
  bool IsLevel6QuestDone() const;
  bool IsLevel7QuestDone() const;
  void SetLevel6QuestNo(const std::vector<int32_t>& kList);
  void SetLevel7QuestNo(const std::vector<int32_t>& kList);
  // The quest that opens level 7, named in text 8014, and where its first
  // client NPC stands (text 8015) when the world map knows the NPC's map and
  // the NPC has a name; empty for any other level or without the quest.
  std::wstring MakeClearQuestText(int32_t iLevel) const;

  void SetDefenceStage(int32_t iStage) { m_iDefenceStage = iStage; }
  int32_t GetDefenceStage() const { return m_iDefenceStage; }
  void SetGainedPoint(int32_t iPoint) { m_iGainedPoint = iPoint; }
  int32_t GetGainedPoint() const { return m_iGainedPoint; }
  int32_t GetTeamPoint(int32_t iTeam) const;
  int32_t GetLastPointSum() const { return m_iLastPointSum; }
  const CONT_GUARDIAN_POS& GetGuardianPosList() const { return m_kGuardianPosList; }
  const CONT_GUARDIAN& GetGuardianMap() const { return m_kGuardianMap; }
  const CONT_INSTALL_POINT& GetInstallPointMap() const { return m_kInstallPointMap; }
  const QdDefenceSkillSet& GetLearnedSkills() const { return m_kLearnedSkills; }

  bool IsInstallPointTaken(const std::wstring& kName) const;
  bool IsGuardianUnit(const Kt::GUID& kGuid) const;
  std::wstring GetInstallPointOf(const Kt::GUID& kGuid) const;
  Kt::GUID GetCurGuardianGuid() const;
  // Empty, and (0, 0, 0), without the player's actor or install points.
  std::wstring GetNearestInstallPoint() const;
  NiPoint3 GetNearestInstallPos() const;
  bool IsNearestInstallPointTaken() const;
  void SetCurInstallPoint(const std::wstring& kName) { m_kCurInstallPoint = kName; }
  const std::wstring& GetCurInstallPoint() const { return m_kCurInstallPoint; }
  int32_t GetStrategyItem(int32_t iIndex) const;
  void ClearRangeEffect();
  // The detection range of the window's guardian class around the current
  // install point, the earlier one cleared; without a window only clears.
  void ShowRangeEffectAtInstallPoint(XUI::CXUI_Wnd* pkWindow);
  // The detection range of a guardian the player has just installed at the
  // point, on its actor for five seconds.
  void ShowInstalledRangeEffect(const std::wstring& kPoint, const SDefenceGuardian& kGuardian);
  // The guardian class of the icon the player points at, previewed at the
  // nearest free install point with its detection range; the earlier
  // preview removed first, so one preview stands at most.
  void ShowGuardianPreview(XUI::CXUI_Wnd* pkIcon);
  void ClearGuardianPreview();
  // The tooltips closed, then the preview removed.
  void EndGuardianPreview();
  // One entry per installed guardian whose actor exists, for the minimap.
  void RebuildGuardianPosList();
  // A zone marker on every install point without a guardian, the earlier
  // markers detached first.
  void ShowFreeInstallPoints();
  // The light of a free install point the player stands at; one at a time.
  void ShowInstallLight(const std::wstring& kName, const NiPoint3& kPos);
  void HideInstallLight();

  int32_t GetSelectedGuardianNo() const { return m_iSelectedGuardianNo; }
  // The defence skill of a skill icon, when the team has the points and a
  // guardian skill's guardian does not carry its effect yet.
  void LearnSkill(XUI::CXUI_Wnd* pkIcon);
  // Selects the installed guardian of the unit and toggles its transform or
  // upgrade window.
  void OpenGuardianUI(const Kt::GUID& kGuid);
  // The confirmation boxes stating the price.
  void AskInstallGuardian(XUI::CXUI_Wnd* pkIcon);
  void AskRemoveGuardian();
  void AskUpgradeGuardian(XUI::CXUI_Wnd* pkButton);

  // The requests sent after "yes" in a guardian box, for the install point
  // held when it is pressed; nothing without a key or a current point.
  void InstallGuardian(int32_t iGuardianKey);
  void UpgradeGuardian(int32_t iGuardianKey);
  void RemoveGuardian();

  // The result screen's line of the last points gained, on the defence
  // levels 8 and 9; 0.
  int32_t ShowStageSubInfo() const;

  // After the stage's result: the delay window, and the next stage asked
  // for by the party master or a player alone.
  void ShowNextStageDelay(int32_t iDeadCount);
  // The chat line of the player's first reward item of the mission result.
  void AnnounceRewardItem() const;
  void UseStrategyItem(uint32_t uiIndex);

  // Appends the guardian icon's tooltip text; false for key 0.
  bool MakeGuardianToolTip(int32_t iGuardianKey, std::wstring& kText) const;
  // The defence skill's tooltip text (cleared first), or with bNext the
  // next level's; the kind line for the current level only. The guardian
  // key prices the skill; false only for a skill without a definition.
  bool MakeSkillToolTip(int32_t iGuardianKey, int32_t iSkillNo, std::wstring& kText, std::wstring& kKindText,
                        bool bNext) const;

  // True for the defence mode's fifteen types, whatever their bodies; a
  // body that ends early is logged and dropped whole.
  bool ProcessDefencePacket(uint16_t usType, Kt::Stream& kPacket);

 private:
  bool NearestInstallPoint(CONT_INSTALL_POINT::const_iterator& kOut) const;
  void RegisterInstallPoints();

  bool RecvStartMission(Kt::Stream& kPacket);
  bool RecvStartWave(Kt::Stream& kPacket);
  bool RecvTimer(Kt::Stream& kPacket);
  bool RecvDirectionCount(Kt::Stream& kPacket);
  bool RecvInfallibleSelection(Kt::Stream& kPacket);
  bool RecvAddTime(Kt::Stream& kPacket);
  bool RecvDefenceHp(Kt::Stream& kPacket);
  bool RecvPoint(Kt::Stream& kPacket);
  bool RecvGuardianList(Kt::Stream& kPacket);
  bool RecvSkillList(Kt::Stream& kPacket);
  bool RecvPartyCount(Kt::Stream& kPacket);
  void SelectTeamMiniMap();

  int32_t m_iLevel6QuestNo = 0;
  int32_t m_iLevel7QuestNo = 0;
  CONT_GUARDIAN m_kGuardianMap;
  CONT_GUARDIAN_POS m_kGuardianPosList;
  CONT_POINT m_kPointMap;
  CONT_INSTALL_POINT m_kInstallPointMap;
  // Nothing offers strategy items: the list stays empty.
  std::vector<int32_t> m_kStrategyItems;
  int32_t m_iDefenceStage = 0;
  int32_t m_iGainedPoint = 0;
  QdDefenceSkillSet m_kLearnedSkills;
  std::wstring m_kCurInstallPoint;
  int32_t m_iSelectedGuardianNo = 0;
  int32_t m_iRangeEffectSlot = kNoSlot;
  std::vector<int32_t> m_kFreePointEffectSlots;
  int32_t m_iInstallLightSlot = kNoSlot;
  int32_t m_iLastPointSum = 0;
  SDefenceGuardian m_kPreviewGuardian;
  std::vector<int32_t> m_kPreviewEffectSlots;
};

// The player's defence team: 1 on the strategy-defence level, else the
// player unit's team ability (0 without a player unit).
int32_t GetDefenceTeam();
int32_t GetDefencePoint();
