#pragma once
// The constellation dungeons: the entry table read at start-up, the
// questions the windows ask of it (which dungeons exist, which are open
// today, may the player enter), the entry and mission requests, the
// constellation notices of the dispatcher's fallback chain, the entrance
// and bonus cash items, and the mission record of the run being played.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/uiscript/SDungeonPartyInfo.h"
#include "rules/items/tagItemBagElement.h"
#include "rules/quest/ConstellationRecords.h"
#include "rules/quest/tagConstellationProgress.h"

class IConstellationWorld;
class IDefTable;
class TiXmlDocument;
class TiXmlNode;

namespace XUI {
class CXUI_List;
class CXUI_Wnd;
}  // namespace XUI

namespace Kt {
class GUID;
class Stream;
}  // namespace Kt

class QdConstellationEnterUIMgr {
 public:
  using DUNGEON_KEY = std::pair<int32_t, int32_t>;  // position, difficulty
  using CONT_DUNGEON = std::map<DUNGEON_KEY, tagConstellationDungeon>;
  using CONT_GROUND_DUNGEON = std::map<int32_t, CONT_DUNGEON>;
  using CONT_BONUS_CASH_ITEM = std::map<int32_t, tagConstellationBonusCashItem>;
  using CONT_ENTRANCE_CASH_ITEM = std::map<int32_t, tagConstellationEntranceCashItem>;
  // Public parties by channel.
  using CONT_PARTY = std::map<uint16_t, std::vector<SDungeonPartyInfo>>;

  enum EConditionBit : int32_t {
    LOW_LEVEL = 0x1,
    HIGH_LEVEL = 0x2,
    NOT_MASTER = 0x4,
    NOT_TODAY = 0x8,
    NO_QUEST = 0x10,
    NO_KEY_ITEM = 0x20,
    SERVER_NOT_MASTER = 0x40,
    NO_ENTRANCE_ITEM = 0x400,
    NO_DATA = 0x8000,
  };

  static constexpr uint16_t PT_C_M_REQ_ENTER_CONSTELLATION = 16601;
  static constexpr uint16_t PT_M_C_ANS_ENTER_CONSTELLATION = 16602;
  static constexpr uint16_t PT_C_M_REQ_CONSTELLATION_MISSION = 16603;
  static constexpr uint16_t PT_M_C_NFY_CONSTELLATION_MISSION = 16604;
  static constexpr uint16_t PT_M_C_NFY_CONSTELLATION_MISSION_STATE = 16605;
  static constexpr uint16_t PT_M_C_NFY_CONSTELLATION_FAILED = 16606;
  static constexpr uint16_t PT_C_M_REQ_ENTER_CONSTELLATION_BOSS = 16607;
  static constexpr uint16_t PT_C_M_REQ_CONSTELLATION_PARTY_LIST = 16608;
  static constexpr uint16_t PT_M_C_NFY_CONSTELLATION_CLEAR = 16610;
  static constexpr uint16_t PT_C_M_REQ_CONSTELLATION_ADD_REWARD = 16612;
  static constexpr uint16_t PT_C_M_REQ_JOIN_CONSTELLATION_PARTY = 21255;
  static constexpr int32_t kLastPosition = 11;
  static constexpr int32_t kPartyListKind = 2;
  static constexpr int32_t kResultReady = 3;
  static constexpr int32_t kLastRewardTurn = 9;
  static constexpr int32_t kNoHighlight = 1000;
  static constexpr uint16_t PT_C_M_NFY_CONSTELLATION_ROULETTE_STOP = 16614;
  static constexpr uint16_t PT_M_C_NFY_CONSTELLATION_RESULT = 16611;
  static constexpr uint16_t PT_M_C_NFY_CONSTELLATION_REWARD = 16613;

  static QdConstellationEnterUIMgr& Instance();
  // Null answers as no world.
  static void SetWorld(IConstellationWorld* pkWorld);

  QdConstellationEnterUIMgr() { Clear(); }
  QdConstellationEnterUIMgr(const QdConstellationEnterUIMgr&) = delete;
  QdConstellationEnterUIMgr& operator=(const QdConstellationEnterUIMgr&) = delete;

  // The entry table; a file that cannot be read leaves the dungeons empty.
  void LoadFile(const char* pcFileName);
  // The file's document read against the item, monster and quest tables;
  // the cash item tables keep what they hold.
  void ReadDocument(const TiXmlDocument& kDocument, const IDefTable& kItems, const IDefTable& kMonsters,
                    const IDefTable& kQuests);
  // Reads one element into the tables; the next sibling.
  const TiXmlNode* ParseNode(const TiXmlNode* pkNode, const IDefTable& kItems, const IDefTable& kMonsters,
                             const IDefTable& kQuests, int32_t& iGround);
  void Clear();

  const tagConstellationDungeon* FindDungeon(int32_t iGround, int32_t iPosition, int32_t iDifficulty) const;
  // Under the current ground's number.
  const tagConstellationDungeon* FindNowDungeon(int32_t iPosition, int32_t iDifficulty) const;
  bool HasGround(int32_t iGround) const { return m_kDungeons.count(iGround) != 0; }

  // The condition bits; 0 lets the player enter.
  int32_t CheckCondition(int32_t iPosition, int32_t iDifficulty);
  void ShowEnterFailMessage(int32_t iBits) const;
  bool IsInDay(int32_t iPosition) const;
  int32_t GetDefaultDifficulty(int32_t iPosition) const;
  bool IsDungeonEnable(int32_t iPosition, int32_t iDifficulty) const;

  // The constellation notices; false for any other type.
  bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket);

  // Entry and party list.
  void ReqEnter(int32_t iPosition, int32_t iDifficulty);
  void OnEnterAnswer(Kt::Stream& kPacket);
  void ReqPartyList(XUI::CXUI_Wnd* pkPartyWnd);
  void OnPartyList(const Kt::GUID& kRequest, const CONT_PARTY& kChannels);
  static void AddPartyListItem(XUI::CXUI_List* pkList, uint16_t usChannel, const SDungeonPartyInfo& kParty);
  void RefillPartyList(XUI::CXUI_Wnd* pkPartyWnd) const;
  // Asks to join the party chosen in the list.
  static void EnterSelectedParty(XUI::CXUI_Wnd* pkPartyWnd);
  bool GetPartyToolTip(const Kt::GUID& kMaster, std::wstring& kOut) const;
  static void GetPositionText(int32_t iValue, std::wstring& kOut);
  static void GetDifficultyText(int32_t iValue, std::wstring& kOut);
  const CONT_PARTY& GetPartyLists() const { return m_kPartyLists; }

  // Mission tracker.
  void OnMissionList(Kt::Stream& kPacket);
  void OnMissionState(Kt::Stream& kPacket);
  void OnFailed();
  void OnClear();
  void ReqMission() const;
  void ReqEnterBoss() const;
  void RefreshMissionWindow() const;
  static void AddMissionItem(XUI::CXUI_List& kList, int32_t iTextNo, uint8_t byState);
  static void EndOpenMissions();
  static void ShowMissionNotice(const std::wstring& kText, uint8_t byState);
  const tagConstellationProgress& GetMissionRecord() const { return m_kMission; }

  // Entrance and bonus cash items.
  int32_t FindEntranceCashItem(int32_t& iFirstItem) const;
  void SetCashKeyItemPanel(XUI::CXUI_Wnd* pkInfo, bool bEnable) const;
  bool UseEntranceCashItem(XUI::CXUI_Wnd* pkInfo, bool bUse);
  bool IsEntranceCashItemRegistered() const { return m_iRegisteredEntranceItem > 0; }
  void ReleaseEntranceCashItem() { m_iRegisteredEntranceItem = 0; }
  int32_t GetRegisteredEntranceItem() const { return m_iRegisteredEntranceItem; }
  bool CalcBonusCashItem(int32_t& iItem, int32_t& iNeed, int32_t& iHave) const;
  void RefreshBonus();
  void UpdateBonusPanel() const;
  bool RequestAddReward() const;

  // Result window and reward roulette. The clock is the application's
  // accumulated time; null puts it back.
  struct SConstellationResultSlot {
    std::wstring kName;
    int32_t iItemB = 0;
    int32_t iItemA = 0;
    int32_t iBagGroup = 0;
  };
  // A member's turn result, shown in its icon a while after it came.
  struct SDelayedIcon {
    float fTime = 0.0f;
    std::wstring kIconId;
    int32_t iItemNo = 0;
  };
  using Clock = float (*)();
  static void SetClock(Clock pfnClock);
  void OnResult(Kt::Stream& kPacket);
  void OnRewardResult(Kt::Stream& kPacket);
  void SetResultState(int32_t iState);
  void ResetResult(bool bReset);
  void UpdateResult();
  bool UpdateResultSlide(float fNow);
  static void ClearResultWindow();
  static void SetSlotHighlight(XUI::CXUI_Wnd* pkResult, int32_t iSlot, bool bOn);
  static void MarkSelectedItem(XUI::CXUI_Wnd* pkResult, int32_t iSlot);
  int32_t GetResultState() const { return m_iResultState; }
  int32_t GetRewardTurn() const { return m_iRewardTurn; }
  int32_t GetRouletteTarget() const { return m_iRouletteTarget; }
  uint32_t GetResultSlotCount() const { return m_uiResultSlotCount; }
  const SConstellationResultSlot& GetResultSlot(size_t i) const { return m_akResultSlots[i]; }
  const std::list<SDelayedIcon>& GetDelayedIcons() const { return m_kDelayedIcons; }

  // The turn and the shown bonus item, which the cash items read.
  void SetRewardTurn(int32_t iTurn) { m_iRewardTurn = iTurn; }
  void SetBonusItemShown(int32_t iItem) { m_iBonusItemShown = iItem; }
  bool IsBonusPossible() const { return m_bBonusPossible; }
  int32_t GetBonusNeed() const { return m_iBonusNeed; }
  int32_t GetBonusHave() const { return m_iBonusHave; }

  // Dungeon window.
  void SetDungeonInfo(XUI::CXUI_Wnd* pkWnd, int32_t iPosition, int32_t iDifficulty) const;
  void UpdateDungeonInfo(int32_t iPosition, int32_t iDifficulty) const;
  void InitDungeonUI(XUI::CXUI_Wnd* pkWnd) const;
  static void SetDungeonName(XUI::CXUI_Wnd* pkWnd, int32_t iDifficulty, int32_t iNameNo);
  void SetDayText(XUI::CXUI_Wnd* pkWnd, const std::vector<std::wstring>& kDays, int32_t iPosition,
                  int32_t iDifficulty) const;
  static void MakeDayNames(const std::vector<std::wstring>& kDays, std::wstring& kOut);
  static void SetQuestText(XUI::CXUI_Wnd* pkWnd, int32_t iQuestNo);
  static void SetMonsterIcons(XUI::CXUI_Wnd* pkBox, const std::vector<int32_t>& kMonsters);
  static void SetLevelRangeText(XUI::CXUI_Wnd* pkWnd, int32_t iMin, int32_t iMax);
  static void SetStoryText(XUI::CXUI_Wnd* pkStory, int32_t iTextNo);
  void DifficultyName(int32_t iPosition, int32_t iDifficulty) const;
  void DifficultyStory(int32_t iPosition, int32_t iDifficulty) const;
  bool GetDifficultyLegend(int32_t iPosition) const;

 private:
  static IConstellationWorld& World();
  static bool CheckDay(const tagConstellationDungeon& kDungeon);
  int32_t CheckLevel(const tagConstellationDungeon& kDungeon) const;
  int32_t CheckItem(const tagConstellationDungeon& kDungeon);
  int32_t CheckQuest(const tagConstellationDungeon& kDungeon);
  void InsertDungeon(const TiXmlNode* pkNode, const IDefTable& kItems, const IDefTable& kMonsters,
                     const IDefTable& kQuests, int32_t iGround);
  const tagConstellationBonusCashItem* BonusEntry() const;
  void ResetBonus();
  void ReadResultSlot(Kt::Stream& kPacket, uint32_t uiSlot, int32_t& iMember);
  void TurnRoulette(float fNow);
  bool RevealNext(XUI::CXUI_Wnd& kResult, float fNow);
  void ShowDelayedIcon(float fNow);

  CONT_BONUS_CASH_ITEM m_kBonusCashItems;
  CONT_ENTRANCE_CASH_ITEM m_kEntranceCashItems;
  CONT_GROUND_DUNGEON m_kDungeons;
  tagConstellationProgress m_kMission;
  CONT_PARTY m_kPartyLists;
  int32_t m_iResultState = 0;
  int32_t m_iFailedKeyItem = 0;
  int32_t m_iFailedQuest = 0;
  int32_t m_iRegisteredEntranceItem = 0;
  int32_t m_iBonusItemShown = 0;
  int32_t m_iBonusItem = 0;
  int32_t m_iBonusNeed = 0;
  int32_t m_iBonusHave = 0;
  bool m_bBonusPossible = false;
  int32_t m_iRewardTurn = 0;
  int32_t m_iRouletteStep = 0;
  int32_t m_iRouletteTarget = 0;
  SConstellationResultSlot m_akResultSlots[4];
  uint32_t m_uiResultSlotCount = 0;
  int32_t m_iOwnSlot = 0;
  uint16_t m_usSlideStep = 0;
  std::list<SDelayedIcon> m_kDelayedIcons;
  // The reveal's and the roulette's progress from frame to frame.
  std::vector<tagItemBagElement> m_kCandidates;
  float m_fNextRevealTime = 0.0f;
  uint32_t m_uiRevealIndex = 0;
  float m_fRouletteStart = 0.0f;
  float m_fLastTick = 0.0f;
  float m_fExtraDelay = 0.0f;
  int32_t m_iLastHighlight = kNoHighlight;
};
