/*
 * Carries out the numbered loading steps, the start of the scripts and the reading of the text
 * definition files. doInitializeWork maps a step number to registry slots or to a RunStep
 * function, and a false result means the step broke off. Some slots are required and end their
 * step, while the results of others are ignored. Work that belongs to the main thread is handed
 * over through QdMainThreadTasks, and the calling thread waits for it. doInitScript must succeed
 * before the loader is told that the scripts are ready.
 */
#include <tinyxml.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "base/filter/CLocal.h"
#include "base/log/ElapsedTimeLog.h"
#include "base/log/QdLogWorker_Wrapper_Task.h"
#include "base/log/tagDebugLogMessage.h"
#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/NiAppCommandLine.h"
#include "client/app/QdClientSwitches.h"
#include "client/app/QdError.h"
#include "client/app/QdIInputManager.h"
#include "client/app/QdLoader.h"
#include "client/app/QdLocalManager.h"
#include "client/app/QdMainThreadTasks.h"
#include "client/app/QdOption.h"
#include "client/app/QdOskavel.h"
#include "client/app/QdRemoteManager.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/QdXmlLoader.h"
#include "client/app/ServiceRegionOf.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdTextTable.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiMaterial.h"
#include "engine/system/NiLogger.h"
#include "rules/tables/CTableDataManager.h"

namespace {

constexpr int kStepLogChannel = 12;
constexpr int kStepAssertChannel = 16;
constexpr const char* kStepFunction = "QdOskavel::doInitializeWork";
constexpr size_t kStartScriptSize = 128;

// Held around the sound system's start and the loading of the sound tables.
std::mutex& SoundStartUpLock() {
  // Built on first use, which the language makes safe even when two threads arrive together.
  static std::mutex kLock;
  return kLock;
}

bool RunStartUpSlot(QdStartUpRegistry::Slot eSlot) { return QdStartUpRegistry::Instance().Run(eSlot, kStepFunction); }

// The line is passed as an argument and not as the format, so a percent sign in it is printed as
// it stands.
void StepLine(const char* pcLine) { NiLogger(kStepLogChannel, "%s", pcLine); }

// Creates the definition object of the id (or every id of the type).
void CreateStepDefinition(const char* pcID, bool bByType) {
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  // Without a loader the definition is silently left out, and the step goes on.
  if (!pkLoader) return;
  if (bByType) {
    pkLoader->CreateObjectByType(pcID);
  } else {
    pkLoader->CreateObject(pcID);
  }
}

// Only a failure of the definition tables sets bTablesFailed, which makes start-up stop. A failed
// render manager or UI scene also ends the step early, but returns false with the flag unset. The
// results of the fonts, the preparation and the later UI stages are ignored.
bool RunStep0(QdOskavel& kApp, bool& bTablesFailed) {
  StepLine("Start Render Initialization\n");
  if (!RunStartUpSlot(QdStartUpRegistry::RENDER_MANAGER)) return false;
  StepLine("End Render Initialization\n");
  RunStartUpSlot(QdStartUpRegistry::FONTS);
  StepLine("End FontMgr Initialization\n");
  RunStartUpSlot(QdStartUpRegistry::STEP0_PREPARE);
  StepLine("Start LoadTBData Initialization\n");
  // The text definitions are read before the definition tables are loaded. The result is not used,
  // so a missing path file does not end the step.
  kApp.LoadAllDefStringXML("DefStringPath.xml");
  if (!RunStartUpSlot(QdStartUpRegistry::DEFINITION_TABLES)) {
    bTablesFailed = true;
    return false;
  }
  StepLine("End LoadTBData Initialization\n");
  StepLine("Start UI Initialization\n");
  if (!RunStartUpSlot(QdStartUpRegistry::UI_SCENE)) return false;
  RunStartUpSlot(QdStartUpRegistry::UI_SECOND_STAGE);
  RunStartUpSlot(QdStartUpRegistry::UI_EXTRAS);
  StepLine("End UI Initialization\n");
  return true;
}

// The input managers belong to the main thread: step 1 hands their making
// there and waits.
bool CreateInputManagers(QdOskavel& kApp) {
  // The two flags carry the outcome out of the main thread's work, so that the errors are reported
  // by the calling thread afterwards. Capturing them by reference is sound because RunAndWait does
  // not return while the work is still running.
  bool bLocal = false;
  bool bRemote = false;
  const bool bRan = QdMainThreadTasks::Instance().RunAndWait([&] {
    bLocal = QdLocalManager::Create("s_input_local", kApp.GetRenderer());
    if (!bLocal) return;
    // The keys are applied once the local manager exists and before the remote one is made.
    QdOption::Instance().ApplyKeys();
    QdXmlLoader* pkLoader = QdXmlLoader::Get();
    QdIXmlObject* pkObject = pkLoader ? pkLoader->CreateObject("s_input_remote") : nullptr;
    g_pkRemoteManager = dynamic_cast<QdRemoteManager*>(pkObject);
    if (!g_pkRemoteManager) {
      // An object that is no QdRemoteManager has no other owner and is deleted here. The global
      // pointer is null by then, and bRemote stays false.
      delete pkObject;
      return;
    }
    bRemote = true;
    RunStartUpSlot(QdStartUpRegistry::INPUT_OBSERVERS);
  });
  // The client is closing: the work was dropped, nothing failed.
  if (!bRan) return false;
  if (!bLocal) {
    QdError(kStepFunction, "Local Input Manager Init Failed");
    return false;
  }
  if (!bRemote) {
    QdError(kStepFunction, "Remote Manager Init Failed");
    return false;
  }
  return true;
}

// The map and quest texts are read into a table of the loader's own; the
// main thread, which looks texts up meanwhile, merges it.
void LoadMapAndQuestTexts() {
  QdTextTable kLoaded;
  {
    // While this scope lasts, the definitions fill kLoaded instead of the shared table. It must
    // end before the merge.
    ScopedTextTableToFill kScope(kLoaded);
    CreateStepDefinition("MAP_TEXT_TABLE", false);
    CreateStepDefinition("QUEST_TEXT_TABLE", true);
  }
  // Waiting keeps kLoaded alive until the merge is done. If the client is closing, the work is
  // dropped and the texts go away with the local table.
  QdMainThreadTasks::Instance().RunAndWait([&kLoaded] {
    if (QdTextTable* pkTable = InterfaceTextTable()) pkTable->Merge(kLoaded);
  });
}

// Only the input managers can make this step fail. Definitions that can't be created are passed
// over without a word.
bool RunStep1(QdOskavel& kApp) {
  LoadMapAndQuestTexts();
  CreateStepDefinition("KEYSET_TABLE", false);
  CreateStepDefinition("BAD_WORD", true);
  const int32_t iRegion = CurrentServiceRegion();
  // The region decides about two extras: 6 and 8 get the IGNORE_WORD list, 7 gets the messenger
  // client, and other regions get neither.
  if (iRegion == 6 || iRegion == 8) CreateStepDefinition("IGNORE_WORD", false);
  if (iRegion == 7) RunStartUpSlot(QdStartUpRegistry::MESSENGER_CLIENT);
  for (const char* pcID : {"GOOD_WORD", "BLOCK_NICK_NAME", "LINE_COMMAND", "CHAT_COMMAND", "WORLDMAP", "RESOURCE_ICON",
                           "REALM_QUEST_EVENT", "LEGEND_ITEM_MAKE_HELP", "SUPER_GROUND_ENTER_SETTING",
                           "IXTORVAK_GROUND_ENTER_SETTING", "DURURIVA_GROUND_ENTER_SETTING", "BALLOON_FORM"})
    CreateStepDefinition(pcID, false);
  StepLine("Start Input Initialization\n");
  if (!CreateInputManagers(kApp)) return false;
  StepLine("End Input Initialization\n");
  if (QdXmlLoader* pkLoader = QdXmlLoader::Get()) pkLoader->LoadAllDocumentToCache();
  return true;
}

bool RunStep2() {
  StepLine("Start Network Initialization\n");
  if (!RunStartUpSlot(QdStartUpRegistry::NETWORK)) return false;
  StepLine("End Network Initialization\n");
  return true;
}

bool RunStep4() {
  StepLine("Start Shader Initialization\n");
  NiMaterial::SetDefaultWorkingDirectory("../Shader/Generated");
  // Decides only whether the log line is written. The slot is run below in either case.
  if (QdStartUpRegistry::Instance().IsFilled(QdStartUpRegistry::SHADER_SYSTEM))
    StepLine("Start SetupShaderSystem Initialization\n");
  // The shader system has to be up before the slots that build on it, so either failure ends the
  // step before SHADER_USERS runs.
  if (!RunStartUpSlot(QdStartUpRegistry::SHADER_SYSTEM)) return false;
  if (!RunStartUpSlot(QdStartUpRegistry::SHADER_DEPENDENT)) return false;
  RunStartUpSlot(QdStartUpRegistry::SHADER_USERS);
  StepLine("End Shader Initialization\n");
  return true;
}

// With sound switched off the tables are skipped, but the log lines are still written and the step
// counts as done.
bool RunStep8() {
  std::lock_guard<std::mutex> kGuard(SoundStartUpLock());
  const bool bSound = ClientSwitches().bSound;
  StepLine("Start Sound Loading\n");
  if (bSound) RunStartUpSlot(QdStartUpRegistry::SOUND_TABLE);
  StepLine("Start WeaponSound Loading\n");
  if (bSound) RunStartUpSlot(QdStartUpRegistry::WEAPON_SOUNDS);
  StepLine("End WeaponSound Loading\n");
  return true;
}

Kt::ElapsedTimeLog ScriptTimer(int32_t iLine) {
  return Kt::ElapsedTimeLog(&Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance(), 3, L"QdOskavel::doInitScript",
                            iLine, 0);
}

// Used for ids and paths alike, so "Text.xml" and "TEXT.XML" become the same string. Null becomes
// empty. The cast to unsigned char is needed because std::toupper is undefined for negative
// values.
std::string UpperDefStringKey(const char* pcText) {
  std::string kText = pcText ? pcText : "";
  for (char& c : kText) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return kText;
}

using DefStringPaths = std::map<std::string, std::string>;

// Collects id and path pairs, calling itself for the children of a LOCAL node. emplace does not
// overwrite, so the first entry for an id stays: if A is given as X.XML and a later node gives
// Y.XML, A keeps X.XML.
void ReadDefStringPaths(const TiXmlElement* pkFirst, DefStringPaths& kPaths) {
  for (const TiXmlElement* pkElement = pkFirst; pkElement; pkElement = pkElement->NextSiblingElement()) {
    if (std::strcmp(pkElement->Value(), "DEF_STRING") == 0) {
      const char* pcID = pkElement->Attribute("ID");
      const char* pcPath = pkElement->GetText();
      // An entry without an ID or without text is skipped.
      if (pcID && pcPath) kPaths.emplace(UpperDefStringKey(pcID), UpperDefStringKey(pcPath));
      continue;
    }
    if (std::strcmp(pkElement->Value(), "LOCAL") != 0) continue;
    LOCAL_MGR::SLocalNodePair kPair;
    LOCAL_MGR::CLocal::ScanLocalNodes(kPair, Kt::TSingleton<LOCAL_MGR::CLocal>::Instance(), pkElement,
                                      "DefStringPath.XML", false);
    // The matching node is preferred and the default serves as its fallback. Without a match the
    // default is itself the chosen node, and there is nothing to fall back on.
    const TiXmlElement* pkChosen = kPair.pkMatch ? kPair.pkMatch : kPair.pkDefault;
    const TiXmlElement* pkFallback = kPair.pkMatch ? kPair.pkDefault : nullptr;
    DefStringPaths kChosen;
    DefStringPaths kDefault;
    if (pkChosen) ReadDefStringPaths(pkChosen->FirstChildElement(), kChosen);
    if (pkFallback) ReadDefStringPaths(pkFallback->FirstChildElement(), kDefault);
    for (const auto& kEntry : kChosen) {
      // A chosen path whose file does not exist gives way to the default's path for the same id,
      // and without one the id is dropped. If the match lists A and B and only B's file is
      // missing, A comes from the match and B from the default. An id listed only in the default
      // is not added.
      if (QdXmlLoader::IsExistXml(kEntry.second.c_str())) {
        kPaths.emplace(kEntry);
        continue;
      }
      auto kFallbackPath = kDefault.find(kEntry.first);
      if (kFallbackPath != kDefault.end()) kPaths.emplace(*kFallbackPath);
    }
  }
}

}  // namespace

// Called by Initialize for step 0 and by the loader's step runner for the rest, so steps after 0
// may run on different threads at once.
bool QdOskavel::doInitializeWork(uint32_t uiStep) {
  switch (uiStep) {
    case 0: {
      bool bTablesFailed = false;
      const bool bDone = RunStep0(*this, bTablesFailed);
      // Without its tables the client cannot run: start-up stops.
      if (bTablesFailed) m_bStartUpFailed = true;
      return bDone;
    }
    case 1:
      return RunStep1(*this);
    case 2:
      return RunStep2();
    case 3:
      StepLine("Start Physics Initialization\n");
      if (!RunStartUpSlot(QdStartUpRegistry::PHYSICS)) return false;
      StepLine("End Physics Initialization\n");
      return true;
    case 4:
      return RunStep4();
    case 5:
      return RunStartUpSlot(QdStartUpRegistry::STEP5_TABLES);
    case 6:
      // The three slots run in this order, and their results are ignored: this step always reports
      // success.
      StepLine("Start Particle Initialization\n");
      RunStartUpSlot(QdStartUpRegistry::EFFECTS_RUNTIME);
      RunStartUpSlot(QdStartUpRegistry::PARTICLES);
      RunStartUpSlot(QdStartUpRegistry::SET_EFFECTS);
      return true;
    case 7:
      return RunStartUpSlot(QdStartUpRegistry::STEP7_TABLES);
    case 8:
      return RunStep8();
    case 17:
      return RunStartUpSlot(QdStartUpRegistry::SELECTION_STAGE);
    // Steps 9 to 16 map to consecutive slots: step 12 runs BASE_ACTOR_9 + 3. The enum must keep
    // those eight values in a row. A number above 17 does nothing and counts as done.
    default:
      if (uiStep >= 9 && uiStep <= 16)
        return RunStartUpSlot(static_cast<QdStartUpRegistry::Slot>(QdStartUpRegistry::BASE_ACTOR_9 + (uiStep - 9)));
      return true;
  }
}

// Runs after step 0 and before the loader's threads start. Each early return leaves the loader
// without its script ready mark.
bool QdOskavel::doInitScript() {
  {
    Kt::ElapsedTimeLog kTimer = ScriptTimer(__LINE__);
    StepLine("Start Script Initialization\n");
    if (!QdScripting::Init()) {
      QdError("QdOskavel::doInitScript", "Script System Init Failed");
      return false;
    }
  }
  {
    Kt::ElapsedTimeLog kTimer = ScriptTimer(__LINE__);
    std::lock_guard<std::mutex> kGuard(SoundStartUpLock());
    StepLine("Start Sound Initialization\n");
    if (ClientSwitches().bSound) QdStartUpRegistry::Instance().Run(QdStartUpRegistry::SOUND_SYSTEM, "QdOskavel::doInitScript");
    // Runs even with sound switched off, unlike the sound system above it.
    QdStartUpRegistry::Instance().Run(QdStartUpRegistry::BGM_PREPARATION, "QdOskavel::doInitScript");
    StepLine("End Sound Initialization\n");
  }
  char acScript[kStartScriptSize] = "init_basic.lua";
  {
    Kt::ElapsedTimeLog kTimer = ScriptTimer(__LINE__);
    StepLine("Start InitScript\n");
    // Later choices replace earlier ones: init_basic.lua, then init_single.lua in single mode,
    // then the name given with the initscript option.
    if (IsSingleMode()) std::snprintf(acScript, sizeof acScript, "%s", "init_single.lua");
    if (NiAppCommandLine* pkCommand = NiAppCommandLine::GetCommand()) {
      char acOption[kStartScriptSize] = {};
      if (pkCommand->GetStringOption("initscript", acOption, sizeof acOption))
        std::snprintf(acScript, sizeof acScript, "%s", acOption);
    }
  }
  {
    Kt::ElapsedTimeLog kTimer = ScriptTimer(__LINE__);
    QdScripting::DoFile(acScript);
    StepLine("End InitScript\n");
  }
  if (!CallLuaFuncBool("LoadingChecker")) {
    QdError("QdOskavel::doInitScript", "%s Load Failed", acScript);
    // The loading screen would wait for ever for scripts that said they
    // are not ready: the client closes instead.
    QuitApplication();
    return false;
  }
  {
    Kt::ElapsedTimeLog kTimer = ScriptTimer(__LINE__);
    if (!QdStartUpRegistry::Instance().Run(QdStartUpRegistry::IME, "QdOskavel::doInitScript")) {
      QuitApplication();
      return false;
    }
  }
  // Reached only when the scripts have reported that they are loaded and the IME slot has
  // succeeded.
  QdLoader::Instance().SetScriptReady();
  return true;
}

// Reads all paths first and then loads the files in the order of their ids, since the map is
// sorted. False means that the path file itself could not be used. A text file that fails is
// reported, and the loop goes on with the next.
bool QdOskavel::LoadAllDefStringXML(const char* pcPath) {
  TiXmlDocument kDocument;
  if (!QdXmlLoader::LoadFile(kDocument, UNI(pcPath ? pcPath : ""))) {
    NiLogger(kStepAssertChannel, "[ASSERT](%s-%d) !\"failed to loading DefStringsPath.xml\"\n",
             "QdOskavel::LoadAllDefStringXML", __LINE__);
    return false;
  }
  const TiXmlElement* pkTop = kDocument.RootElement();
  if (!pkTop) {
    QdError("QdOskavel::LoadAllDefStringXML", "No [%s] Top Class Node", pcPath);
    return false;
  }
  DefStringPaths kPaths;
  ReadDefStringPaths(pkTop->FirstChildElement(), kPaths);
  CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
  for (const auto& kEntry : kPaths) {
    TiXmlDocument kStrings;
    if (!QdXmlLoader::LoadFile(kStrings, UNI(kEntry.second))) {
      _QdMessageBox("Error", "[%s] can't read", kEntry.second.c_str());
      const std::wstring kLine = L"[QdOskavel::LoadAllDefStringXML]-[" + std::to_wstring(__LINE__) + L"] " +
                                 UNI(kEntry.second) + L" XML Load Error : " + UNI(kStrings.ErrorDesc()) + L" Row : " +
                                 std::to_wstring(kStrings.ErrorRow()) + L" Col : " + std::to_wstring(kStrings.ErrorCol());
      Kt::TSingleton<QdLogWorker_Wrapper_Task>::Instance().Post(tagDebugLogMessage(4, 1, kLine));
    }
    // Loaded or not: a document that did not load has no first node, which
    // the reader refuses.
    if (!kTables.ParseDefStringNode(kStrings.FirstChild())) {
      NiLogger(kStepAssertChannel, "[ASSERT](%s-%d) NULL\n", "QdOskavel::LoadAllDefStringXML", __LINE__);
      QdXmlError("QdOskavel::LoadAllDefStringXML", &kStrings, "Can't Load XML:[%s]", kEntry.second.c_str());
    }
  }
  return true;
}
