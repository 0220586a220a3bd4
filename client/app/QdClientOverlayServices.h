#pragma once
// What the overlays over actors ask of the running client: the pilot
// registry and the local player, the personal-shop balloon's message box
// and its question whether to visit the owner's shop, options and lines,
// the model views' actors.
#include <functional>
#include <string>
#include <vector>

#include "client/ui/QdOverlayServices.h"

class NiPoint3;
class QdActor;
class QdPilot;

class QdClientOverlayServices : public QdOverlayServices {
 public:
  // The table's answers this implementation leaves to their neutral
  // default, by name (the neutral-seams list).
  static std::vector<std::string> NeutralEntries();

  // The party or expedition over whose master a balloon stands, and the
  // request to join it, as the party's and the expedition's parts answer
  // them (QdClientOverlayServicesGroups.cpp); nothing before they install
  // them.
  bool FindListedParty(const Kt::GUID& kGuid, SListedGroup& kOut) override;
  void RequestJoinParty(const Kt::GUID& kGuid) override;
  bool FindListedExpedition(const Kt::GUID& kGuid, SListedGroup& kOut) override;
  void RequestJoinExpedition(const Kt::GUID& kGuid) override;
  using GroupFinder = std::function<bool(const Kt::GUID& kGuid, SListedGroup& kOut)>;
  using GroupJoiner = std::function<void(const Kt::GUID& kGuid)>;
  static void InstallPartyListing(GroupFinder fnFind, GroupJoiner fnJoin);
  static void InstallExpeditionListing(GroupFinder fnFind, GroupJoiner fnJoin);

  IActor* FindActor(const Kt::GUID& kGuid) override;
  CUnit* PlayerUnit() override;
  IActor* PlayerActor() override;
  bool PlayerRunsShop() override;
  // Name plates and balloons stay away while a quest conversation is open.
  bool IsInQuestDialog() override;
  void ShowMessageBox(int32_t iTextNo) override;
  // The yes/no box of kind 65, its owner the shop's; its yes answer asks
  // to enter the owner's shop.
  void AskVisitShop(const std::wstring& kQuestion, const Kt::GUID& kOwner) override;
  // The warning flag of the actor of the GUID's pilot.
  bool CanShowBossWarning(const Kt::GUID& kGuid) override;
  // The player's options, and the chat log's and warning lines through the
  // packet cases' report port.
  int32_t OptionValue(const std::string& kSection, const std::string& kKey) override;
  void AddChatLog(const std::wstring& kText, int32_t iLogType) override;
  void AddWarnData(const std::wstring& kText, int32_t iLevel, bool bFlag) override;
  // The chat manager's station, and a whisper sent through it.
  int32_t ChatWindowMode() override;
  void SendWhisper(const std::wstring& kPlayer, const std::wstring& kMessage) override;
  // The word filter's forbidden words and names, and the character filter.
  bool IsForbiddenChat(const std::wstring& kText) override;
  bool PassesUnicodeFilter(const std::wstring& kText, int32_t iFilterType) override;
  // Model views' actors: removed from the current world at its next
  // update, their scene root, updated and turned, an action started.
  void RemoveFromWorld(const Kt::GUID& kGuid) override;
  NiNode* ActorRoot(IActor& kActor) override;
  void UpdateActorInView(IActor& kActor, float fTime, float fFrameTime) override;
  void TurnActorInView(IActor& kActor, const NiMatrix3& kRotation) override;
  bool StartActorAction(IActor& kActor, const std::string& kAction) override;
  IActor* CopyActorForView(IActor& kSource, bool bPet) override;
  NiPointer<NiActorManager> LoadActorManager(const std::string& kKfmPath) override;
  void DrawActorInView(IActor& kActor, NiCamera* pkCamera, bool bPet) override;
  // The local player's achievement flags and its actor playing a class
  // promotion; the pet class definitions; the character selection world;
  // the key bound to an input action held on the local keyboard; the
  // follow camera's zoomed-out distance.
  const QdAchievements* PlayerAchievements() override;
  bool IsClassPromotionActing() override;
  int32_t PetClassAbil(int32_t iClassNo, int32_t iLevel, uint16_t wType) override;
  bool InCharacterSelect() override;
  bool IsActionKeyHeld(int32_t iAction) override;
  bool FollowCameraDistance(float& fDistance) override;
  // The notifier's windows: a timer of the loaded world's scope that runs
  // once (nothing without a world), and a fresh reward item in its packet
  // form; no option lines without the item tooltip.
  void AddTimer(const std::string& kName, float fSeconds, const std::string& kScript) override;
  bool MakeRewardItem(int32_t iItemNo, std::vector<uint8_t>& kIconData, std::wstring& kOptionText) override;

 private:
  QdActor* CopyPlayerForView(QdActor& kSource, const QdPilot& kSourcePilot);
  QdActor* CopyPetForView(QdActor& kSource, const QdPilot& kSourcePilot);
  static bool AddHiddenToWorld(QdActor& kActor, const Kt::GUID& kGuid, const NiPoint3& kAt, int32_t iGroup);
};
