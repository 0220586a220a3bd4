#pragma once
// The client's couple state: the own couple record, the search candidates,
// the couple answers of the server (50202) and the couple marks on the
// characters (partner GUIDs, the couple-made effect, the couple skill).
#include <cstdint>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/couple/SCoupleCandidate.h"
#include "client/features/couple/SCoupleInfo.h"

class ICoupleWorld;
struct SCoupleEffect;

namespace XUI {
class CXUI_Wnd;
}

namespace Kt {
class Stream;
}

class QdClientCoupleMgr {
 public:
  static constexpr uint16_t PT_C_M_REQ_COUPLE_COMMAND = 50201;
  static constexpr uint16_t PT_M_C_ANS_COUPLE_COMMAND = 50202;
  static const SCoupleEffect kMakeEffect;
  static const SCoupleEffect kWarpEffect;

  static QdClientCoupleMgr& Instance();
  // Null puts the program's world back.
  static void SetWorld(ICoupleWorld* pkWorld);
  static ICoupleWorld& World();

  QdClientCoupleMgr() { Clear(); }
  QdClientCoupleMgr(const QdClientCoupleMgr&) = delete;
  QdClientCoupleMgr& operator=(const QdClientCoupleMgr&) = delete;

  // False for a command the client does not handle; every handled one ends
  // with the couple window redrawn.
  bool RecvCoupleAnswer(Kt::Stream& kPacket);

  bool IamHaveCouple() const;
  bool IsSweetHeart() const;
  void Clear();

  void BreakCouple(const Kt::GUID& kPlayer);
  void PlayCoupleMakeEffect(const Kt::GUID& kPlayer, const Kt::GUID& kPartner);
  void LearnCoupleSkill(int32_t iSkillNo);

  // The answer to a proposal, and the ask for the own record.
  static bool Send_AnsCouple(const Kt::GUID& kRequester, uint8_t byAccept, uint8_t byKind);
  static bool Send_ReqCoupleInfo();

  // The candidate windows, shown only while the configuration uses them.
  static void ShowAutoMatch(const std::vector<SCoupleCandidate>& kList);
  static void ShowFindPage(const std::vector<SCoupleCandidate>& kList, int32_t iPage);
  static void DrawCandidateRow(XUI::CXUI_Wnd* pkRow, const SCoupleCandidate& kCandidate);
  static void DrawCandidateButton(XUI::CXUI_Wnd* pkButton, const SCoupleCandidate& kCandidate);
  void FindNextPage();
  void FindPrevPage();

  // The sweethearts' play time, counted down in game-clock seconds.
  void SetQuestTimer(bool bOn);
  void CheckSweetHeartQuestTime();
  void UpdateQuestTime(int64_t i64Now, int64_t i64Elapsed);
  void CoupleSweetHeartUI() const;
  bool IsPlayTimeCounting() const { return m_bPlayTimeCounting; }

  // The sweetheart notices (50302).
  bool RecvSweetHeartNotify(Kt::Stream& kPacket);

  const SCoupleInfo& GetCoupleInfo() const { return m_kInfo; }
  int32_t GetCandidatePage() const { return m_iCandidatePage; }
  const std::vector<SCoupleCandidate>& GetCandidates() const { return m_kCandidates; }

 private:
  bool OnSearch(uint8_t byCommand, uint8_t byResult, Kt::Stream& kPacket);
  bool OnProposal(uint8_t byResult, Kt::Stream& kPacket);
  bool OnAnswer(uint8_t byResult, Kt::Stream& kPacket);
  bool OnBreak(uint8_t byResult, Kt::Stream& kPacket);
  bool OnInfo(uint8_t byResult, Kt::Stream& kPacket);
  bool OnPartnerStatus(uint8_t byResult, Kt::Stream& kPacket);
  bool OnQuestRequest(uint8_t byCommand, uint8_t byResult, Kt::Stream& kPacket);
  bool OnQuestAnswer(uint8_t byResult, Kt::Stream& kPacket);
  bool OnLink(uint8_t byResult, Kt::Stream& kPacket);
  bool OnPlayTime(uint8_t byResult, Kt::Stream& kPacket);
  bool OnWedding(uint8_t byResult, Kt::Stream& kPacket);
  // The wedding play screen naming the partners in the order given; false
  // when it had to be opened and it or one of its name texts is missing.
  static bool ShowWeddingPlay(const std::wstring& kName1, int32_t iOrder, const std::wstring& kName2);
  static bool ReadWedding(Kt::Stream& kPacket, std::wstring& kName1, int32_t& iOrder, std::wstring& kName2);
  void MadeCouple(const Kt::GUID& kA, const Kt::GUID& kB, const std::vector<int32_t>& kSkills, bool bMade,
                  const std::wstring& kName2, uint8_t byKind);
  bool IsMe(const Kt::GUID& kGuid) const;

  int32_t m_iCandidatePage = 0;
  SCoupleInfo m_kInfo;
  std::vector<SCoupleCandidate> m_kCandidates;
  bool m_bPlayTimeCounting = false;
};
