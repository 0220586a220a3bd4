/*
 * Wires the quest and pet features into the rest of the client by filling hooks, ports, packet
 * slots and registries that other modules call later; little quest logic runs here itself.
 * InstallQuest is the entry: it sets the event script system and its frame step, then the
 * manager's hooks, then script functions and window classes, and last the pet, reset and shut-down
 * callbacks. Nearly all callbacks end in the single QdQuestMan instance, so that object is the
 * shared state. The helpers before it translate between the manager's records and the plain
 * structs of the actor and UI layers.
 */
#include "client/features/quest/QuestInstall.h"

#include <tinyxml.h>

#include <list>
#include <memory>
#include <string>

#include "base/text/TextConvert.h"
#include "client/actor/ActorNameServices.h"
#include "client/actor/ActorServices.h"
#include "client/actor/NpcServices.h"
#include "client/actor/QdActor.h"
#include "client/app/QdClientWorldServices.h"
#include "client/app/QdResetRegistry.h"
#include "client/features/quest/PetInventoryCache.h"
#include "client/app/QdShutDownRegistry.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdError.h"
#include "client/app/QdXmlLoader.h"
#include "client/app/QdXmlObjectFactory.h"
#include "base/memory/TSingleton.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "client/features/quest/EventQuestEffectGlobals.h"
#include "client/features/quest/NewQuestNoticeGlobals.h"
#include "client/features/quest/PetDyeing.h"
#include "client/features/quest/PetPageScripts.h"
#include "client/features/quest/PetRename.h"
#include "client/features/quest/PetSkillRebuild.h"
#include "client/features/quest/PetWindowsPort.h"
#include "client/features/quest/QdPetCareSlots.h"
#include "client/features/quest/QdPetExpExchangeSlots.h"
#include "client/features/quest/QdEventScriptSystem.h"
#include "client/features/quest/QdQUI_IngQuestList.h"
#include "client/features/quest/QdQUI_QuestDialog.h"
#include "client/features/quest/QdQUI_SelectiveQuestList.h"
#include "client/features/quest/QdQuestMan.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/quest/QdQuestPort.h"
#include "client/features/quest/QdUIQuestPort.h"
#include "client/features/quest/QuestListGlobals.h"
#include "client/features/quest/QuestManGlobals.h"
#include "client/features/quest/QuestPackets.h"
#include "client/features/quest/QuestTextDialogHost.h"
#include "client/features/quest/lwQuestMan.h"
#include "client/features/quest/lwUIPetition.h"
#include "client/features/sound/QdMovieMgr.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/ui/QdSnapGroups.h"
#include "client/ui/QdTextDialogMng.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/skill/QdSkillTree.h"
#include "client/script/ScriptRegistrations.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/quest/QdQuestInfo.h"
#include "rules/quest/QdQuestInfoVerifyUtil.h"
#include "client/ui/QdUIScene.h"
#include "rules/quest/tagUserQuestState.h"

namespace {

// Serves as the plain function pointer the XML loader needs, since a member function of the
// manager cannot be passed as one. The manager's parse result goes back to the loader unchanged.
bool ReadQuestDocument(const TiXmlElement* pkElement) {
  return QdQuestMan::Instance().ParseXml(pkElement);
}

// Copies the manager's records into the actor layer's own entry type, so that layer needs no quest
// headers. The order of the manager's list is kept, and an NPC for which nothing is filled in
// gives an empty vector.
std::vector<NpcServices::SQuestEntry> NpcQuestEntries(const Kt::GUID& kNpc) {
  std::list<tagNPCQuestInfo> kRecords;
  QdQuestMan::Instance().GetNpcQuestInfo(kNpc, kRecords);
  std::vector<NpcServices::SQuestEntry> kEntries;
  for (const tagNPCQuestInfo& kRecord : kRecords)
    kEntries.push_back({kRecord.iQuestNo, kRecord.byState, static_cast<int32_t>(kRecord.uiValue)});
  return kEntries;
}

// The way back from NpcQuestEntries: rebuilds manager records so that QuestOrderByState can pick
// one mark for the whole set. Only the quest number and the state are carried over; the entry's
// value is not passed on, so a choice that should depend on it needs a change here too.
NpcServices::SQuestMarkChoice ChooseNpcQuestMark(const std::vector<NpcServices::SQuestEntry>& kEntries) {
  std::list<tagNPCQuestInfo> kRecords;
  for (const NpcServices::SQuestEntry& kEntry : kEntries) {
    tagNPCQuestInfo kRecord;
    kRecord.iQuestNo = kEntry.iQuestNo;
    kRecord.byState = kEntry.byState;
    kRecords.push_back(kRecord);
  }
  const auto [iMark, iQuestNo] = QdQuestManUtil::QuestOrderByState(kRecords);
  return {iMark, iQuestNo};
}

// A quest's own marks as the NPC's quest mark takes them: the offer's
// (begin) and the hand-in's (end) with their help texts; and its minimap
// icons.
bool OwnQuestMarks(int32_t iQuestNo, NpcServices::SQuestMarks& kMarks) {
  tagCustomQuestMarker kMarker;
  // A quest without a custom marker returns false before kMarks is touched, so the caller keeps
  // whatever marks it had set.
  if (!QdQuestMan::Instance().GetCustomQuestMarker(iQuestNo, kMarker)) return false;
  kMarks.kHelpMark = kMarker.kBeginEffectID;
  kMarks.iHelpTextNo = kMarker.iBeginTextNo;
  kMarks.kNiceMark = kMarker.kEndEffectID;
  kMarks.iNiceTextNo = kMarker.iEndTextNo;
  kMarks.kIngMark = kMarker.kIngEffectID;
  kMarks.kNotYetMark = kMarker.kNotYetEffectID;
  // The icon order is fixed as begin, end, in progress, not yet. A reader of the array relies on
  // these positions, so a new icon must not shift them.
  kMarks.aiMiniMapIcons[0] = kMarker.iBeginIconIdx;
  kMarks.aiMiniMapIcons[1] = kMarker.iEndIconIdx;
  kMarks.aiMiniMapIcons[2] = kMarker.iIngIconIdx;
  kMarks.aiMiniMapIcons[3] = kMarker.iNotYetIconIdx;
  return true;
}

// A null NPC becomes a default GUID, which lets the talk hook pass on a dialog that has no actor
// behind it.
Kt::GUID NpcGuid(const QdActor* pkNpc) { return pkNpc != nullptr ? pkNpc->GetPilotGuid() : Kt::GUID(); }

// A class a quest in progress hunts on the ground of the world shown.
bool IsQuestTargetHere(int32_t iClass) {
  // The map number comes from the world currently shown, so the same class can be a target on one
  // map and not on another. With no world, nothing counts as a target.
  const QdWorld* pkWorld = QdWorld::GetWorld();
  return pkWorld != nullptr && QdQuestMan::Instance().IsQuestTarget(iClass, pkWorld->GetMapNo());
}

// A fault in the quest files is shown as it is read, named by its kind.
void ReportQuestInfoError(const QdQuestInfoVerifyUtil::SQuestInfoError* pkError) {
  if (pkError == nullptr) return;
  // Builds one line from source, quest number and message, for example F[QUEST][1205] followed by
  // the text.
  const std::string kLine = "F[" + pkError->kSourceName + "][" + std::to_string(pkError->iQuestID) + "] " +
                            MB(pkError->kMessage.str());
  // The line goes in as an argument to "%s" rather than as the format itself, so a percent sign in
  // text taken from a quest file is printed and not interpreted.
  QdError(MB(QdQuestInfoVerifyUtil::GetErrorTypeName(pkError->eType)).c_str(), "%s", kLine.c_str());
}

void InstallQuestManager() {
  // Made with the first step, before the load workers read quests into it.
  QdStartUpRegistry::Instance().Add(QdStartUpRegistry::STEP0_PREPARE, [] {
    // The first call to Instance constructs the manager. Doing that in the prepare step means the
    // workers find it ready instead of racing to be its first user.
    QdQuestMan::Instance();
    return true;
  });
  // From here on quest documents and the faults found in them have a receiver. Both hooks are free
  // functions that look the manager up at call time, so neither holds a pointer to it.
  QdXmlLoader::SetQuestReader(&ReadQuestDocument);
  QdQuestInfoVerifyUtil::SetErrorHook(&ReportQuestInfoError);
  // All four document kinds resolve to the same object: the factory callback hands out the manager
  // itself, not a new object, so data from the four kinds gathers in one place. Nobody may delete
  // the pointer this callback returns.
  for (const char* pcDocument : {"QUEST", "REALM_QUEST_EVENT", "CUSTOM_QUEST_MARKER", "IMPORTANCE_QUEST"}) {
    QdXmlObjectFactory::Instance().Register(
        pcDocument, [] { return static_cast<QdIXmlObject*>(&QdQuestMan::Instance()); }, true);
  }
  // The named NPCs of the map files, read in start-up step 5.
  Kt::TSingleton<QdWorldMapUI>::Instance().SetNpcNameRegistration(
      [](const SNpcCreateInfo& kNpc, const std::wstring& kName) { QdQuestMan::Instance().AddNpcName(kNpc.GUID, kName); });
  ClientHooks().readNpcFaces = [](const std::string& kFile) {
    QdQuestMan::Instance().ParseXmlForNpcFace(kFile.c_str());
  };
  // The port is a function static because only its address is stored in Ports(). A local object
  // would leave that pointer dangling as soon as this function returned. The UI port below and the
  // text dialog host at the end follow the same rule.
  static QdQuestPort s_kPort;
  Ports().quest = &s_kPort;
  static QdUIQuestPort s_kUIPort;
  FeaturePorts().quests = &s_kUIPort;
  // The two receivers split the traffic: QuestUpdate feeds OnNpcQuestInfo, and QuestState feeds
  // OnQuestDialog. The lambdas drop the packet number, which the handlers do not need.
  Ports().Install(EPacketReceiver::QuestUpdate, [](uint16_t, Kt::Stream& kPacket) { OnNpcQuestInfo(kPacket); });
  Ports().Install(EPacketReceiver::QuestState, [](uint16_t, Kt::Stream& kPacket) { OnQuestDialog(kPacket); });
  // The name display and the object check share one test, so an actor cannot be a quest target for
  // one and not for the other.
  ActorNameServices::Get().isQuestTarget = &IsQuestTargetHere;
  ActorServices::Get().hasObjectQuest = &IsQuestTargetHere;
  NpcServices& kNpcs = NpcServices::Get();
  // These two hooks work as a pair: the entries from the first are what the second expects when it
  // is asked to choose a mark.
  kNpcs.npcQuests = &NpcQuestEntries;
  kNpcs.chooseQuestMark = &ChooseNpcQuestMark;
  kNpcs.offeredQuestCount = [](const Kt::GUID& kNpc) { return QdQuestMan::Instance().CountNpcQuests(kNpc); };
  kNpcs.questMarks = &OwnQuestMarks;
  kNpcs.refreshNpcWindows = [](const Kt::GUID& kNpc) { QdQuestMan::Instance().RefreshRealmQuestNodes(kNpc); };
  kNpcs.dailyQuests = [](const Kt::GUID& kNpc) {
    std::vector<int32_t> kQuests;
    QdQuestMan::Instance().GetNpcQuestList(kNpc, kQuests);
    return kQuests;
  };
  // The talk dialog needs the NPC's GUID, while the warning hook below ignores its actor and
  // builds a talk record from the item and name alone.
  kNpcs.openTalkDialog = [](QdActor* pkNpc, const tagSayItem& kItem, const std::wstring& kName) {
    QdQuestMan::Instance().ShowNpcTalk(kItem, kName, NpcGuid(pkNpc));
  };
  kNpcs.openWarning = [](QdActor*, const tagSayItem& kItem, const std::wstring& kName) {
    QdQuestMan::Instance().CallWarning(tagQuestFullDialogInfo(tagQuestFullDialogInfo::kNpcTalk, kItem, kName));
  };
  // A movie's player stopping goes on with the dialog shown, as a click would.
  QdMovieMgr::Instance().SetQuestDialogAdvance([] { QdQuestMan::Instance().AdvanceAfterMovie(); });
  static QuestTextDialogHost s_kTextDialogs;
  QdTextDialogMng::Instance().SetHost(&s_kTextDialogs);
}

// Once per program, however often the quest features are installed.
void RegisterQuestScriptsAndWindows() {
  // The flag is set before the registrations and never cleared. A second InstallQuest therefore
  // renews the hooks but adds neither the script functions nor the window classes twice.
  static bool s_bRegistered = false;
  if (s_bRegistered) return;
  s_bRegistered = true;
  AddScriptRegistration(&QuestListGlobals::Register);
  AddScriptRegistration(&QuestManGlobals::Register);
  AddScriptRegistration(&NewQuestNoticeGlobals::Register);
  AddScriptRegistration(&EventQuestEffectGlobals::Register);
  AddScriptRegistration(&lwUIPetition::RegisterWrapper);
  AddScriptRegistration(&lwQuestMan::RegisterWrapper);
  AddScriptRegistration(&PetDyeing::RegisterScript);
  AddScriptRegistration(&PetPageScripts::RegisterScript);
  AddScriptRegistration(&PetRename::RegisterScript);
  AddScriptRegistration(&QdPetCareSlots::RegisterScript);
  AddScriptRegistration(&QdPetExpExchangeSlots::RegisterScript);
  lwUIPetition::SetGlobalBody();
  // Each form name is tied to an object of its own class, and ownership moves into the scene with
  // the unique_ptr. The names must match the forms' own spelling exactly, including that of the
  // list panel.
  QdUIScene::AddWindowClass(L"FORM_QUEST_INFO", std::make_unique<QdQUI_QuestDialog>());
  QdUIScene::AddWindowClass(L"FORM_SELECTIVE_QUEST_LIST", std::make_unique<QdQUI_SelectiveQuestList>());
  QdUIScene::AddWindowClass(L"QUEST_LIST_PANNEL", std::make_unique<QdQUI_IngQuestList>());
}

// A window's quest as the snapped windows order it: the player's record of
// the quest and its definition.
bool SnapQuestOf(int32_t iQuestNo, SnapQuestEntry& kOut) {
  // The lookups are chained: no player quests gives no state, and no state gives no definition.
  // The single null check on pkQuest thus covers all three, and pkState can be read after it.
  const QdMyQuest* pkQuests = QdQuestManUtil::PlayerQuests();
  const tagUserQuestState* pkState = pkQuests != nullptr ? pkQuests->GetIngQuest(iQuestNo) : nullptr;
  const QdQuestInfo* pkQuest = pkState != nullptr ? QdQuestMan::Instance().GetQuest(iQuestNo) : nullptr;
  if (pkQuest == nullptr) return false;
  // kOut is written only when both the player's record and the definition exist, so a false result
  // leaves it as the caller had it.
  kOut.uiState = pkState->byQuestState;
  kOut.iType = pkQuest->GetType();
  kOut.iOrder = pkQuest->m_kBasic.iListOrder;
  return true;
}

}  // namespace

void InstallQuest() {
  // The interface gets its implementation before the frame step is installed, so scripts and the
  // frame update work on the same instance.
  QdIEventScriptSystem::Set(&QdEventScriptSystem::Instance());
  QdClientWorldServices::InstallFrameStep(QdWorldServices::EFrameStep::EventScripts, [](float fTime, float fFrameTime) {
    QdEventScriptSystem::Instance().Update(fTime, fFrameTime);
  });
  InstallQuestManager();
  RegisterQuestScriptsAndWindows();
  // The rebuilt tree lost the pet's nodes: the pet-slot pet brings them back.
  static PetWindowsPort s_kPetWindows;
  FeaturePorts().pets = &s_kPetWindows;
  SetSnapQuestLookup(&SnapQuestOf);
  // PetSkillViewRefresh returns a reference to the stored callback, and the assignment replaces
  // it. The callback accepts a null unit and then does nothing.
  QdSkillTree::PetSkillViewRefresh() = [](CUnit* pkPlayer) {
    if (pkPlayer != nullptr) PetSkillRebuild::RefreshPetSkillsOfUnit(*pkPlayer);
  };
  // Unlike the hook above, this one is given no unit and asks the registry for the current player
  // at the time of the call, so it follows a change of character.
  ActorServices::Get().refreshMyPetSkills = [] {
    if (CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit()) PetSkillRebuild::RefreshPetSkillsOfUnit(*pkPlayer);
  };
  // These three run when the client resets, not when it ends: scripts stop, cached pet inventories
  // are dropped and the manager returns to its initial state, so nothing of the old session
  // carries over. A new cache in these features needs an entry here as well.
  QdResetRegistry::Instance().Add(QdResetRegistry::SCRIPTED_EVENTS, [] { QdEventScriptSystem::Instance().DeactivateAll(); });
  QdResetRegistry::Instance().Add(QdResetRegistry::PET_INVENTORIES, [] { PetInventoryCache::Instance().Clear(); });
  QdResetRegistry::Instance().Add(QdResetRegistry::QUEST_MANAGER, [] { QdQuestMan::Instance().Init(); });
  // Early in the shut-down the NPCs drop their quest marks, while they stand.
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::QUEST_LINKS, [] { QdQuestMan::Instance().ClearLinks(); });
  // The followed quests are saved before the client goes.
  QdShutDownRegistry::Instance().Add(QdShutDownRegistry::QUEST_MANAGER, [] { QdQuestMan::Instance().Init(); });
}
