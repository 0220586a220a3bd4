#pragma once
// What pilots and actors reach in parts of the client that stand beside or
// above them (the player's pilot record, the held-key state of the input
// bindings, the status effects), set by those parts through
// Kt::TSingleton<ActorServices>::Instance(). A hook left empty finds
// nothing and does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "client/actor/IActorBalloons.h"
#include "client/actor/IActorNameStack.h"
#include "client/actor/IActorQuestMark.h"
#include "client/actor/ItemExtras.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiPoint3.h"
#include "rules/items/SItemPos.h"

class CUnit;
class IActorNumbers;
class IEnergyGauge;
class IHeadBuffIconList;
class NiAVObject;
class NiMatrix3;
class NiTexture;
class IActor;
class IActorItemModels;
class QdActor;
class QdAction;
class QdObject;
class QdTrigger;
namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

// A row of the game tables' skill-set table: the set's unlock kind (1 class
// tier, 2 and 3 unlocked by count) and its required value.
struct SSkillSetRow {
  int32_t iSetNo = 0;
  int32_t iKind = 0;
  int32_t iValue = 0;
};

struct ActorServices {
  // The local player's unit and actor, or null.
  std::function<const CUnit*()> playerUnit;
  std::function<IActor*()> playerActor;
  // Forgets the keys the local player holds.
  std::function<void()> resetHeldKeys;
  // Drops the status effects waiting for a unit not placed yet.
  std::function<void(const Kt::GUID& guid)> dropReservedEffects;
  // The actor has loaded: the status effects that waited for its unit apply.
  std::function<void(QdActor* actor)> applyReservedEffects;
  // Takes the status effects off a pilot the registry lets go, while the
  // pilot and its unit are still whole.
  std::function<void(const Kt::GUID& guid)> forgetEffectPilot;

  // A text of the interface text table; empty when it has none.
  std::function<std::wstring(int32_t textNo)> text;
  // A warning line over the screen, and a line of the chat log.
  std::function<void(const std::wstring& line, int32_t level, bool flag)> warnLine;
  std::function<void(const std::wstring& line)> chatLogLine;
  // A line of the chat log only, filed under the chat mode: no notice over
  // the screen.
  std::function<void(uint8_t mode, const std::wstring& line)> chatLogNote;
  // The script's answer whether skills may be used now.
  std::function<bool()> isActivitySkill;
  // The race event refuses skills of other types than 0 and 1.
  std::function<bool()> raceEventRefusesSkills;
  // The running event's race speed while the event runs; false when none.
  std::function<bool(int32_t& speed)> raceEventSpeed;
  // The begin-cast request through the script layer.
  std::function<void(int32_t skillNo)> requestBeginCast;
  // Starts an animated bar window over from now with the length, as the
  // window scripts restart one.
  std::function<void(XUI::CXUI_Wnd* bar, int32_t length)> restartBar;
  // The server's clock.
  std::function<uint32_t()> serverTime;
  // The chain-attack counter takes a hit of the skill.
  std::function<void(int32_t skillNo)> addChainAttackHit;
  // The skill number the player's skill tree holds for an action's skill
  // (the level learned); 0 when the tree has no node for it.
  std::function<int32_t(const QdAction& action)> learnedSkillOfAction;
  // Asks the running action to change to the named one at its next update.
  std::function<void(QdActor* actor, const std::string& action)> changeActionOnNextUpdate;
  // The floor point under a point (the world's floor search).
  std::function<NiPoint3(const NiPoint3& point)> floorBelow;
  // A script switch asked every frame ("UpdateActorFSM", "UpdateActorPhysX");
  // without the hook the steps run.
  std::function<bool(const char* name)> scriptSwitch;
  // The point projected by the world's camera; false without a camera.
  std::function<bool(const NiPoint3& point, NiPoint3& screen)> screenPosition;
  // The drop boxes lying around a point that may be picked up now (ready,
  // on the ground, of an allowed kind), nearest first; and picking one up
  // for the requester.
  std::function<std::vector<Kt::GUID>(const NiPoint3& point, float radius)> dropBoxesAround;
  std::function<void(const Kt::GUID& box, const Kt::GUID& requester)> pickUpDropBox;
  // Culls the actor's scene with its late-drawn particles for the frame's
  // camera and draws what is visible.
  std::function<void(QdActor* actor)> drawActor;
  // Calls the global script function with the actor and a text key.
  std::function<void(const std::string& function, QdActor* actor, const std::string& key)> eventScript;
  // Calls the global script function with the actor.
  std::function<void(const std::string& function, QdActor* actor)> actorScript;
  // Calls the global script function with the actor, the world time and the
  // frame time.
  std::function<void(const std::string& function, QdActor* actor, float time, float frameTime)> actorUpdateScript;
  // Calls the global script function with the actor, its action and a flag.
  std::function<void(const std::string& function, QdActor* actor, QdAction* action, bool flag)> actorEventScript;
  // The item-model manager.
  std::function<IActorItemModels*()> itemModels;
  // The effect's name for a refusal line; empty when it has none.
  std::function<std::wstring(int32_t effectNo)> effectName;
  // A random line of a talk group of the monster-talk table; empty when the
  // group has none.
  std::function<std::wstring(int32_t group)> monsterTalkLine;
  // A spoken line: to the chat log under the speaker's name and in a
  // balloon over the actor for four seconds.
  std::function<void(QdActor* actor, const std::wstring& speaker, const std::wstring& line)> sayLine;
  // The character window's pet page shows the local player's pet: its
  // no-pet cover off, its panel refreshed from the player's pet item.
  std::function<void()> showMyPetPage;
  // The local player's pet takes the skills of its pet-slot item: its tree
  // nodes and the idle skills it picks from.
  std::function<void()> refreshMyPetSkills;
  // The character information windows brought up to date with the local
  // player.
  std::function<void()> refreshCharInfo;
  // A balloon of the type over the actor for the milliseconds.
  std::function<void(QdActor* actor, const std::wstring& line, int32_t type, uint32_t milliseconds)> showBalloon;

  // The objects over an actor's head, made by the UI layer.
  std::function<std::unique_ptr<IActorNameStack>(IActor& actor)> makeNameStack;
  // The actor's talk and mark balloons, made by the UI layer.
  std::function<std::unique_ptr<IActorBalloons>(IActor& actor)> makeBalloons;
  // The application's debug-text option: names show their class number.
  std::function<bool()> debugText;
  // A particle of the name; null when it cannot be made.
  std::function<NiPointer<NiAVObject>(const std::string& name)> particle;
  // The trigger fires its action for the actor when it is one of the
  // world's, not of the job-skill kind, waits for an action and that action
  // is the one named; true when it fired.
  std::function<bool(QdTrigger* trigger, QdActor* actor, const std::string& actionId)> fireTriggerAction;
  // A map trigger's type and id.
  std::function<void(const QdTrigger* trigger, int32_t& type, std::string& id)> triggerTypeAndID;
  // The local player is in an expedition.
  std::function<bool()> isInExpedition;
  // A yes/no box with the text of the number, its owner and its box kind.
  std::function<void(int32_t textNo, const Kt::GUID& owner, int32_t boxType)> showYesNoMsgBox;
  // The skill-set table's rows in table order; false when the game tables
  // have no such table.
  std::function<bool(std::vector<SSkillSetRow>& rows)> skillSetTable;
  // The user interface uses the skill for the local player.
  std::function<void(int32_t skillNo)> useSkill;
  // What loading completion tells and asks: the loaded world's map number;
  // whether the scripts add the local player's helper on the map, and
  // adding it; the party client's party (null without one) and its member
  // marker; the couple client's record of a loaded pilot.
  std::function<int32_t()> mapNo;
  std::function<bool(int32_t mapNo, CUnit* player)> canAutoAddHelper;
  std::function<void()> createHelper;
  std::function<Kt::GUID()> partyGuid;
  std::function<void(const Kt::GUID& unit)> markPartyMember;
  std::function<void(const Kt::GUID& pilot)> coupleLoaded;
  // The world asks for glow maps on models; switching a subtree's glow map;
  // refreshing a subtree's render flags from the renderer's global setting.
  std::function<bool()> worldGlowMap;
  std::function<void(NiAVObject* object, bool on)> setGlowMap;
  std::function<void(NiAVObject* object)> refreshRenderFlags;
  // The enchant-level table's effects of a key: up to three (effect, node)
  // pairs; false without a row.
  std::function<bool(int32_t key, std::vector<std::pair<std::string, std::string>>& effects)> enchantLevelEffects;
  // The application's frame number.
  std::function<int32_t()> frameNumber;
  // A particle drawn only by its owner's late pass; culling and drawing an
  // object with the renderer's current camera.
  std::function<bool(NiAVObject* particle)> isLateDraw;
  std::function<void(NiAVObject* object)> cullAndDraw;
  // The gauges over actors: the HP gauge of a unit (null for a unit shown
  // without one), an install timer or an alive-time bar of the seconds, and
  // giving one back to the gauge manager.
  std::function<IEnergyGauge*(CUnit* unit)> createHPGauge;
  // The guild-battle mark a player carries shows again on his actor.
  std::function<void(QdActor* actor)> reapplyMark;
  std::function<IEnergyGauge*(float seconds)> createInstallGauge;
  std::function<IEnergyGauge*(float seconds)> createAliveTimeGauge;
  std::function<void(IEnergyGauge* gauge)> destroyGauge;
  // The loaded world's floating numbers; null without a world keeping them.
  std::function<IActorNumbers*()> numbers;
  // The head icon rows' manager: a new row, giving one back, and whether
  // icons may change (not before start-up nor after shut-down began).
  // Without the hooks an actor has no row.
  std::function<IHeadBuffIconList*()> createHeadBuffIconList;
  std::function<void(IHeadBuffIconList* list)> removeHeadBuffIconList;
  std::function<bool()> headBuffIconsEnabled;

  // The running content mode (a PvP game, a battle) hears of a unit's HP
  // change.
  std::function<void(CUnit& unit, int32_t before, int32_t after)> contentHPChanged;
  // The local player's low-health warning, with the old and new value.
  std::function<void(int32_t oldValue, int32_t newValue)> lowHealthWarning;
  // The world rebuilds the name and equipment of every player actor.
  std::function<void()> refreshPlayers;
  // The costume display flags of an actor changed.
  std::function<void(QdActor* actor, uint32_t oldFlags, uint32_t newFlags)> costumeFlagsChanged;
  // A unit died: for the local player the windows a dead player may not
  // use close; the community-event check for every one.
  std::function<void(const Kt::GUID& guid, bool localPlayer)> unitDied;
  // The state of the mission result screen (unset: 0, not shown).
  std::function<int32_t()> missionResultState;
  // The player's revive of the kind, money and item checked and the request
  // sent; false when it cannot be done (unset: never).
  std::function<bool(int32_t kind)> revivePlayer;
  // The death and revive dialog that fits the current content.
  std::function<void()> openDeadDialog;
  // The skill targeting forgets a unit that goes.
  std::function<void(const Kt::GUID& guid)> forgetSkillTarget;

  // Whether the keyboard holds the key code; empty without a keyboard.
  std::function<bool(int32_t keyCode)> keyHeld;
  // The local input registers these UKeys of the player's slots (its
  // registered keys cleared first).
  std::function<void(const std::vector<int32_t>& ukeys)> registerInputKeys;
  // The local input exchanges the movement keys no more.
  std::function<void()> clearReverseMove;

  // The custom summoner window: open, its selection reset, its next
  // target selected (false when none), a direction chosen (its script).
  std::function<bool()> summonerOpen;
  std::function<void()> summonerResetSelection;
  std::function<bool()> summonerSelectNext;
  std::function<void(int32_t direction)> summonerSelect;
  // The summon list's window is built again (one of the player's summons
  // came into use).
  std::function<void()> showSummonList;
  // An edit control has the keyboard focus.
  std::function<bool()> editFocus;
  // The object kind of what the world picks next to the player; 0 none.
  std::function<int32_t()> objectKindNearPlayer;
  // Empties the player actor's pending selection; true when it held any.
  std::function<bool(bool clear)> pendingSelection;
  // A projectile notice (81) for the projectiles.
  std::function<void(Kt::Stream& packet)> projectileNotice;

  // The friend list holds the character with the flag that allows following.
  std::function<bool(const Kt::GUID& guid)> isFollowFriend;
  // The follow request to the map server (its script function).
  std::function<void(const Kt::GUID& leader, int32_t type)> requestFollowing;
  // The local player's direction reported to the map server.
  std::function<void(QdActor* actor, uint8_t direction)> broadcastDirection;

  // The status-effect manager: an effect for the actor's pilot (false when
  // refused), by name (its instance number, -1 when none), one instance
  // removed, every effect removed.
  std::function<bool(QdActor* actor, int32_t effectNo, int32_t value)> addStatusEffect;
  std::function<int32_t(QdActor* actor, const std::string& name)> addStatusEffectByName;
  std::function<void(QdActor* actor, int32_t instance)> removeStatusEffect;
  std::function<void(QdActor* actor)> removeAllStatusEffects;
  // The world's effect-time list forgets a unit.
  std::function<void(const Kt::GUID& guid)> removeEffectTimes;
  // Activates an event script (a negative number does nothing).
  std::function<void(int32_t eventNo)> activateEvent;
  // A global script function of one integer with an integer answer.
  std::function<int32_t(const char* function, int32_t value)> scriptInt;
  std::function<int32_t(const char* function, int32_t first, int32_t second)> scriptIntOfTwo;
  // The window layer's item-creation sender (it sends nothing for item or
  // value 0 or while an auction or guild inventory is open), and the
  // crafting window showing the created item at its inventory position in
  // the source slot of a need slot (nothing while the window is closed).
  std::function<void(const SItemPos& pos, int32_t itemNo, const Kt::GUID& item, int32_t value)> sendItemCreate;
  std::function<void(int32_t needSlot, int32_t sourceSlot, const SItemPos& pos)> showCreatedItem;
  // The battle square's team of the unit; 0 for none.
  std::function<int32_t(const Kt::GUID& unit)> battleSquareTeam;
  // Launches a held drop box from the point toward its place; false when the
  // box is no longer in the world.
  std::function<bool(const Kt::GUID& box, const NiPoint3& from, float speed)> launchDropBox;

  // A status effect's script function with the actor, the effect number and
  // a value (the effect value, or the world time of a tick).
  std::function<void(const std::string& function, QdActor* actor, int32_t effectNo, double value)> statusEffectScript;

  // The item-model manager's tables of item and set extras: the effect
  // record of an item or a set (false when none), a set's particles (node,
  // effect id) and its looks.
  std::function<bool(int32_t itemNo, SItemPOTParticleInfo& out)> itemEffect;
  std::function<bool(int32_t setNo, SItemPOTParticleInfo& out)> setItemEffect;
  std::function<std::vector<std::pair<std::string, std::string>>(int32_t setNo)> setParticles;
  std::function<std::vector<SSetLook>(int32_t setNo)> setLooks;

  // The trail manager: a trail following the node (texture, total and
  // bright times in seconds), null without a manager; and a trail told to
  // fade out by itself. Without the hooks there is no manager.
  std::function<NiAVObject*(NiAVObject* node, const std::string& texture, float total, float bright)> makeTrail;
  std::function<void(NiAVObject* trail)> finishTrail;
  // The weapon-sound table's sound id for a hit kind, the attacker's weapon
  // type, the action text and weapon item; and a sound played at the
  // object, offset from it (null: at it).
  std::function<std::string(int32_t kind, int32_t weaponType, const std::string& text, int32_t weaponNo)> weaponSound;
  std::function<void(const std::string& id, float volume, float minDistance, float maxDistance, NiAVObject* source,
                     const NiPoint3* offset)>
      playSoundAt;
  // The render side: the projected shadow of the actor drawn at the time; a
  // texture of the model and texture cache (null when it cannot be loaded).
  // The shader refresh of a subtree is the world objects' (WorldObjectSeams).
  std::function<void(QdActor* actor, float time)> renderProjectionShadow;
  std::function<NiTexture*(const std::string& file)> texture;

  // Map objects: the breakable stack of the object's group takes the
  // object in (join) or lets it go.
  std::function<void(QdObject* object, bool join)> breakableGroup;
  // Whether the local player has a quest in progress with an objective on
  // the object class in the current ground; and a quest mark over a map
  // object (none without the quest-mark manager).
  std::function<bool(int32_t objectClass)> hasObjectQuest;
  std::function<std::unique_ptr<IActorQuestMark>(QdActor& object)> makeQuestMark;
  // The circle-shadow manager: the actor's shadows made (under its shadow
  // nodes, else one of its own) and switched on or off.
  std::function<void(QdActor* actor)> attachCircleShadows;
  std::function<void(QdActor* actor, bool show)> showCircleShadows;
  // The actor's circle shadows drawn alone for the frame's camera, and taken
  // off when the actor leaves.
  std::function<void(QdActor* actor)> drawCircleShadows;
  std::function<void(QdActor* actor)> removeCircleShadows;
  // The world's current camera mode lets go of an actor that leaves.
  std::function<void(QdActor* actor)> cameraDropActor;
  // The player's action the map server announced last and the direction
  // byte it came with; false when none is known.
  std::function<bool(const CUnit& unit, int32_t& actionNo, uint8_t& direction)> lastAnnouncedAction;
  // The status of the content mode running now (4 while it counts down);
  // 0 for none.
  std::function<int32_t()> contentStatus;
  // The status-effect manager adds every effect of the actor's pilot
  // again (after the actor's model changed).
  std::function<void(QdActor* actor)> reAddEveryEffect;
  // The preparation scene building gives a loaded character model, run on
  // the actor after its model changed.
  std::function<void(QdActor* actor)> prepareChangedModel;
  // Calls the global script function with the actor and a flag.
  std::function<void(const std::string& function, QdActor* actor, bool flag)> actorFlagScript;
  // The particle is marked to take the character's alpha while attached.
  std::function<bool(NiAVObject* particle)> followsCharacterAlpha;
  // Only effect particles attach to an actor's nodes. A particle's scale
  // is set on it and kept as its effect scale; the time controllers of the
  // particle and of its properties, all the way down, run at a frequency.
  std::function<bool(NiAVObject* object)> isEffectParticle;
  std::function<void(NiAVObject* particle, float scale)> scaleParticle;
  std::function<void(NiAVObject* particle, float frequency)> setParticleFrequency;
  // A culled actor that is not a player stops animating (its drawable
  // flag follows its visibility); off without the hook.
  std::function<bool()> culledActorsStopAnimating;
  // The actor's script wrapper attaches a particle: at a node, or at a
  // point with a rotation (a scale of 0 or less is the actor's own).
  std::function<bool(QdActor& actor, int32_t slot, const std::string& node, const std::string& id, float scale)>
      attachParticleAtNode;
  std::function<bool(QdActor& actor, int32_t slot, const NiPoint3& point, const NiMatrix3& rotation,
                     const std::string& id, float scale)>
      attachParticleAtPoint;

  static ActorServices& Get();
  // The text of the number as a warning line, or as a chat-log line.
  static void Warn(int32_t textNo, int32_t level, bool flag);
  // The text with the name in place of its "%s" (after it when it has none).
  static void WarnName(int32_t textNo, const std::wstring& name, int32_t level);
  static void ChatLog(int32_t textNo);
  static const CUnit* PlayerUnit();
  static IActor* PlayerActor();

  // The entries nobody filled, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;
};
