#pragma once
// The client's battle-square state: the channels, the ground's definition,
// the two teams (1 red, 2 blue), the minimap's marks and positions, and the
// packets and requests that keep them. Main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/pvp/BattleSquareKillStreak.h"
#include "client/features/pvp/SBSChannelInfo.h"
#include "client/features/pvp/SBSNoticeRotator.h"
#include "rules/content/SBSGroundInfo.h"
#include "rules/content/SBSTeamInfo.h"

class IObserverTargets;
namespace Kt {
class InOrderRead;
class Stream;
}

struct SBSMapMark {
  Kt::GUID kGuid;
  std::array<float, 3> afPos{};
  uint32_t uiKind = 0;
};

struct SBSMemberPos {
  uint8_t byTeam = 0;
  std::array<float, 3> afPos{};
  // Non-zero values change the minimap icon.
  int16_t sValue = 0;
};

class QdBattleSquare {
 public:
  static constexpr int32_t kRedTeam = 1;
  static constexpr int32_t kBlueTeam = 2;
  using MemberPosMap = std::map<Kt::GUID, SBSMemberPos>;
  using PointMarkMap = std::map<Kt::GUID, std::array<int32_t, 3>>;

  static QdBattleSquare& Instance();

  // One packet of 17601..17630; the answer is not used.
  int32_t ProcessPacket(uint16_t usType, Kt::Stream& kPacket);
  // Two 64-bit timer values, the ground's definition and both teams in
  // full, then the battle timer script. A short body leaves the fields read
  // so far and the rest at their defaults; false then.
  bool ReadState(Kt::Stream& kPacket);
  // Every frame on a battle-square ground: the team lists' key, the point
  // windows, the streak voice while the battle runs and the notices.
  void Update();
  // On arrival: the notices start again and "InitBSNotice" adds the
  // ground's.
  void InitNotice();
  void AddNotice(int32_t iTextNo);
  // The game's end stops the notices.
  void DisableNotice() { m_kNotices.Disable(); }
  // Empties the battle: marks, positions, ground and both teams.
  void Reset();
  void ClearChannels() { m_kChannels.clear(); }

  // 1 red, 2 blue, 0 neither (red is asked first).
  int32_t TeamOf(const Kt::GUID& kGuid) const;
  // The local player's team; 0 without a player unit.
  int32_t MyTeam() const;
  bool GetMember(const Kt::GUID& kGuid, SBSMember& kOut) const;
  bool GetMyMember(SBSMember& kOut) const;
  // The channel in state 2, 3 or 4; channel 0 asks for any such channel.
  // False without a player unit.
  bool IsChannelJoinable(int32_t iChannel) const;
  // Every team member but the local player becomes a spectator target.
  void RefreshObserverTargets() const;

  void SendJoinTeam(int32_t iTeam) const;
  void SendJoinChannel(int32_t iChannel) const;
  void SendChannelListRequest() const;

  // How the streak voices play; none plays nothing.
  void SetVoicePlayer(BattleSquareKillStreak::VoicePlayer fnPlay) { m_fnPlayVoice = std::move(fnPlay); }
  const BattleSquareKillStreak& GetKillStreak() const { return m_kStreak; }
  // 0 none (a tie), 1 red, 2 blue: the team the point windows mark.
  uint32_t GetLeader() const { return m_uiLeader; }

  // The spectator mode's targets; null until it is installed.
  void SetObserverTargets(IObserverTargets* pkTargets) { m_pkObserver = pkTargets; }

  const std::vector<SBSChannelInfo>& GetChannels() const { return m_kChannels; }
  const SBSGroundInfo& GetGroundInfo() const { return m_kGround; }
  const std::vector<SBSMapMark>& GetMapMarks() const { return m_kMapMarks; }
  const MemberPosMap& GetMemberPositions() const { return m_kMemberPos; }
  const PointMarkMap& GetPointMarks() const { return m_kPointMarks; }
  const SBSTeamInfo& GetRed() const { return m_kRed; }
  const SBSTeamInfo& GetBlue() const { return m_kBlue; }

 private:
  QdBattleSquare() = default;

  void OnJoinAnswer(uint16_t usType, Kt::Stream& kPacket);
  void OnTeamRosters(Kt::Stream& kPacket);
  void OnChannelState(Kt::Stream& kPacket);
  void OnMapMarks(Kt::Stream& kPacket);
  void OnMemberPositions(Kt::Stream& kPacket);
  void OnPointMarks(Kt::Stream& kPacket);
  void OnPoints(Kt::Stream& kPacket);
  void OnKill(Kt::Stream& kPacket);
  void OnGameEnd(Kt::Stream& kPacket);
  void OnDeathPenalty(Kt::Stream& kPacket);
  void RefreshPointWindows() const;
  void UpdateMedals(int32_t iMyMedals) const;
  void UpdateLeader(int32_t iRed, int32_t iBlue);
  void AnimateMovePoints(int32_t iDelta, int32_t iMyPoints) const;
  void RotateNotice();
  void OnJoinTeam();
  void UpdateListKey();
  void SyncObserverTargets(const SBSTeamInfo& kOld, const SBSTeamInfo& kNew) const;
  void ReadTeams(Kt::InOrderRead& kRead, bool (SBSTeamInfo::*pfnRead)(Kt::Stream&));
  // Which entries of the received positions the local player may see.
  void FilterPositions(MemberPosMap& kPositions) const;

  std::vector<SBSChannelInfo> m_kChannels;
  SBSGroundInfo m_kGround;
  std::vector<SBSMapMark> m_kMapMarks;
  MemberPosMap m_kMemberPos;
  PointMarkMap m_kPointMarks;
  SBSTeamInfo m_kRed{kRedTeam};
  SBSTeamInfo m_kBlue{kBlueTeam};
  BattleSquareKillStreak m_kStreak;
  BattleSquareKillStreak::VoicePlayer m_fnPlayVoice;
  SBSNoticeRotator m_kNotices;
  uint32_t m_uiLeader = 0;
  // Whether the team lists' key was down in the last frame.
  bool m_bListKeyDown = false;
  IObserverTargets* m_pkObserver = nullptr;
};
