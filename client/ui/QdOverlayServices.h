#pragma once
// What the overlays over actors and the achievement notifier need of the
// rest of the client, one interface so that they stand before those parts
// do: the clocks, the pilot registry and the local player, the quest,
// party, expedition and chat clients and the personal-shop balloons. The
// defaults answer "nothing there"; the client and the tests put in their
// own.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "engine/system/NiPointer.h"

class CUnit;
class NiActorManager;
class QdAchievements;
class IActor;
class NiCamera;
class NiMatrix3;
class NiNode;

// A party or expedition listed for joining.
struct SListedGroup {
  uint8_t members = 0;
  uint8_t maxMembers = 0;
  // The join option in the top byte.
  uint32_t option = 0;
};

class QdOverlayServices {
 public:
  virtual ~QdOverlayServices() = default;

  // The millisecond tick and the application's accumulated seconds.
  virtual uint32_t NowMs();
  virtual float AppTime();

  // The actor of the pilot of a GUID, and the local player's unit and
  // actor; null when missing.
  virtual IActor* FindActor(const Kt::GUID& /*guid*/) { return nullptr; }
  virtual CUnit* PlayerUnit() { return nullptr; }
  virtual IActor* PlayerActor() { return nullptr; }

  // The local player's achievement flags; null without them.
  virtual const QdAchievements* PlayerAchievements() { return nullptr; }
  // When the local player's character was made; false when unknown.
  virtual bool PlayerCreationTime(Kt::PackedTime& /*out*/) { return false; }
  // The game clock's local date and time.
  virtual Kt::PackedTime GameNow();
  // The local player's actor plays a class-promotion action.
  virtual bool IsClassPromotionActing() { return false; }
  // The service region of the client's locale (63 a development client).
  virtual int32_t ServiceRegion();
  // An option of the player's option file ("ETC", "DISPLAY_ACHIEVE_STATUS");
  // 0 when absent.
  virtual int32_t OptionValue(const std::string& /*section*/, const std::string& /*key*/) { return 0; }
  // A named timer of the current world running the script after the
  // seconds, replacing one of the same name.
  virtual void AddTimer(const std::string& /*name*/, float /*seconds*/, const std::string& /*script*/) {}

  // An instance of the item (count 1) as an icon's custom data, and its
  // option lines; false when it cannot be made.
  virtual bool MakeRewardItem(int32_t /*itemNo*/, std::vector<uint8_t>& /*iconData*/, std::wstring& /*optionText*/) {
    return false;
  }
  // Gauges over actors: the key bound to the input action is held; the
  // current world is the character selection; the follow camera's
  // zoomed-out distance (false without one); an ability of the pet class
  // definition of the class and level; the pilot may show the boss warning.
  virtual bool IsActionKeyHeld(int32_t /*action*/) { return false; }
  virtual bool InCharacterSelect() { return false; }
  virtual bool FollowCameraDistance(float& /*distance*/) { return false; }
  virtual int32_t PetClassAbil(int32_t /*classNo*/, int32_t /*level*/, uint16_t /*type*/) { return 0; }
  virtual bool CanShowBossWarning(const Kt::GUID& /*guid*/) { return false; }
  // The chat manager's window mode: 0 the game's, else the cash shop's,
  // the house's or a content's.
  virtual int32_t ChatWindowMode() { return 0; }
  // The chat filter finds a forbidden word; the character filter of the
  // type lets the text through.
  virtual bool IsForbiddenChat(const std::wstring& /*text*/) { return false; }
  virtual bool PassesUnicodeFilter(const std::wstring& /*text*/, int32_t /*filterType*/) { return true; }
  // A system line of the log type in the chat log.
  virtual void AddChatLog(const std::wstring& /*text*/, int32_t /*logType*/) {}
  // A whisper to the player, styled as the player's whispers are.
  virtual void SendWhisper(const std::wstring& /*player*/, const std::wstring& /*message*/) {}

  // The quest manager holds a full-screen dialog.
  virtual bool IsInQuestDialog() { return false; }

  // Parties and expeditions listed for joining, and the requests to join.
  virtual bool FindListedParty(const Kt::GUID& /*guid*/, SListedGroup& /*out*/) { return false; }
  virtual void RequestJoinParty(const Kt::GUID& /*guid*/) {}
  virtual bool FindListedExpedition(const Kt::GUID& /*guid*/, SListedGroup& /*out*/) { return false; }
  virtual void RequestJoinExpedition(const Kt::GUID& /*guid*/) {}

  // A warning line of the chat manager.
  virtual void AddWarnData(const std::wstring& /*text*/, int32_t /*level*/, bool /*flag*/) {}

  // Personal shops: the local player runs one; a message box of an
  // interface text; the yes/no question whether to visit the owner's shop,
  // which visits it on yes.
  virtual bool PlayerRunsShop() { return false; }
  virtual void ShowMessageBox(int32_t /*textNo*/) {}
  virtual void AskVisitShop(const std::wstring& /*question*/, const Kt::GUID& /*owner*/) {}

  // Actors shown in model views. A copy of a world player or pet is a new
  // pilot and actor added to the world at the source's place, hidden, with
  // the source's look; null when none can be made.
  virtual IActor* CopyActorForView(IActor& /*source*/, bool /*pet*/) { return nullptr; }
  // Queues an object's removal from the world.
  virtual void RemoveFromWorld(const Kt::GUID& /*guid*/) {}
  virtual NiNode* ActorRoot(IActor& /*actor*/) { return nullptr; }
  // A new actor manager of a KFM file from the actor-manager pool; null
  // when it cannot be loaded.
  virtual NiPointer<NiActorManager> LoadActorManager(const std::string& kfmPath);
  // Draws the actor with the camera; a pet with its attached objects and
  // its name and gauge overlays.
  virtual void DrawActorInView(IActor& /*actor*/, NiCamera* /*camera*/, bool /*pet*/) {}
  // The actor's per-frame update with the world's time.
  virtual void UpdateActorInView(IActor& /*actor*/, float /*time*/, float /*frameTime*/) {}
  // Sets the actor's rotation (its physics controller follows).
  virtual void TurnActorInView(IActor& /*actor*/, const NiMatrix3& /*rotation*/) {}
  // Starts the action; whether it started.
  virtual bool StartActorAction(IActor& /*actor*/, const std::string& /*action*/) { return false; }
};

// The services in use; the defaults until others are set. Null puts the
// defaults back; the caller keeps its object alive while it is set.
QdOverlayServices& OverlayServices();
void SetOverlayServices(QdOverlayServices* pkServices);
