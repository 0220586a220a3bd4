#pragma once
// The actor of a non-player character: its say lines (idle lines on a
// timer, lines on click, the talk and warning dialogs), the quest mark over
// its head, and no copies of it.
#include <cstdint>
#include <string>
#include <vector>

#include "client/actor/IQuestMarkHelp.h"
#include "client/actor/NpcServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdNpcSayInfo.h"

class QdActorNpc : public QdActor {
  NiDeclareTypeRecord

      public : static constexpr uint16_t PT_C_M_REQ_NPC_TALK = 17751;
  static constexpr int32_t kQuestMarkSlot = 102781;

  // The mark particle and help text number of a quest mark state; an
  // unknown state (0: no quest) has neither.
  struct SQuestMark {
    const char* pcParticle = "";
    int32_t iHelpTextNo = 0;
  };
  static SQuestMark DefaultQuestMark(int32_t iMarkState);

  // An NPC is never copied.
  QdIWorldObject* CreateCopy() override { return nullptr; }
  // The common update, then the idle lines: a line that became due shows
  // unless the NPC or the balloons are hidden.
  bool Update(float fTime, float fFrameTime) override;
  bool BeforeCleanUp() override;
  // The common end; the say sound is no longer the NPC's.
  void Terminate() override;
  // A resting NPC (on the floor, its action not moving it) skips the step.
  void UpdatePhysX(float fAccumTime, float fFrameTime) override;
  // The common level; an NPC not fully in view lets its body sleep.
  bool UpdateLevelOfDetail() override;
  // When the loading completes, the quest windows bound to the NPC refresh.
  void DoLoadingComplete() override;

  // The items by their type; true when the list was not empty.
  bool SetSayItems(const std::vector<tagSayItem>& kItems);
  const QdNpcSayInfo& GetSayInfo() const { return m_kSayInfo; }
  // Its text in a balloon, its action reserved unless running already.
  bool ShowSayItem(const tagSayItem& kItem);

  bool HaveActivate() const;
  bool HaveTalk() const;
  bool HaveWarning() const;
  bool OnClickSay();
  // A talk line asks the server for the talk (the NPC's GUID) and answers
  // true; without one the NPC's text dialog, if any, opens and the answer
  // is false.
  bool CallNpcTalk();
  bool CallNpcWarning();

  // Rebuilds the quest mark over the head from the NPC's quests for the
  // local player: quests below the player's level only with the option to
  // see them all, never quests of type 14; a help text for players up to
  // level 10.
  void PopSavedQuestSimpleInfo();
  // The mark an NPC's quests give the local player of the level: quests
  // below it only with the option to see them all, never quests of type 14.
  static NpcServices::SQuestMarkChoice ChooseQuestMark(const Kt::GUID& kNpc, int32_t iPlayerLevel);
  // Takes the mark and the help text away.
  void ClearQuestMark();
  IQuestMarkHelp* GetQuestHelp() const { return m_pkQuestHelp; }

 private:
  // The pilot's name; empty without one.
  std::wstring SpeakerName() const;
  void DestroyQuestHelp();
  // The help node for the quest's help text, made when missing.
  void ShowQuestHelp(int32_t iTextNo);
  void PlaceQuestHelp();

  QdNpcSayInfo m_kSayInfo;
  // The sound the last say item started; 0 none.
  int32_t m_iSaySound = 0;
  IQuestMarkHelp* m_pkQuestHelp = nullptr;
};
