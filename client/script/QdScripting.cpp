#include "client/script/QdScripting.h"

#include <lua.hpp>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "base/files/QdDataPackManager.h"
#include "base/util/NeutralRegistry.h"
#include "base/text/TextConvert.h"
#include "client/script/CQdLuaDebugger.h"
#include "client/script/LuaRun.h"
#include "client/script/QdScriptState.h"
#include "client/script/ScriptCall.h"
#include "client/script/ScriptLimits.h"
#include "client/script/ScriptPath.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/lwBase.h"
#include "client/script/lwBaseItemSet.h"
#include "client/script/lwDateTime.h"
#include "client/script/lwGUID.h"
#include "client/script/lwInt64.h"
#include "client/script/lwPacket.h"
#include "client/script/lwPoint2.h"
#include "client/script/lwPoint2F.h"
#include "client/script/lwPoint3.h"
#include "client/script/lwQuaternion.h"
#include "client/script/lwSoundMan.h"
#include "client/script/lwStyleString.h"
#include "client/script/lwWString.h"
#include "client/script/tagFrameTimeStat.h"
#include "client/script/tagTimeStat.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"

namespace QdScripting {
namespace {

constexpr float SLOW_RUN = 0.05f;

struct QueuedFile {
  std::string name;
  float queuedAt;
};

struct Module {
  QdScriptSettings settings;
  std::atomic<std::thread::id> mainThread{};
  std::map<std::string, tagTimeStat> fileStatistics;
  tagTimeStat doStringStatistics;
  tagFrameTimeStat doBufferStatistics;
  std::mutex queueLock;
  std::vector<QueuedFile> queue;
  std::atomic<size_t> queued{0};
  std::mutex allowedLock;
  std::set<std::string> allowedOutsideCalls;
  std::unique_ptr<CQdLuaDebugger> debugger;
  DebugOptionReader debugOptionReader = nullptr;
  MainWindowReader mainWindowReader = nullptr;
  FrameCounter frameCounter = nullptr;
};

Module& M() {
  static Module module;
  return module;
}

bool OnMainThread() { return M().mainThread.load() == std::this_thread::get_id(); }

unsigned ThreadNumber() { return static_cast<unsigned>(std::hash<std::thread::id>()(std::this_thread::get_id())); }

bool KnownSource(EScriptSource source) {
  return source == EScriptSource::Pack || source == EScriptSource::Layout || source == EScriptSource::Literal;
}

// The first result of a chunk as a truth: numbers are true when not 0.
bool Truth(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TBOOLEAN:
      return lua_toboolean(L, index) != 0;
    case LUA_TNUMBER:
      return lua_tonumber(L, index) != 0;
    default:
      return false;
  }
}

// The chunk's truth; "compiled" false when it did not compile.
bool RunBuffer(lua_State* L, const char* text, size_t length, bool& compiled) {
  lua_settop(L, 0);
  lua_pushcfunction(L, lua_tinker::ErrorHandler);
  compiled = lua_tinker::LoadChunk(L, text, length, "QdScripting::DoBuffer") == 0;
  if (!compiled) {
    lua_settop(L, 0);
    return false;
  }
  const std::string name = lua_tinker::TextRunName(text, length);
  bool result = lua_tinker::ProtectedCall(L, 0, 1, 1, name.c_str()) == 0 && Truth(L, -1);
  lua_settop(L, 0);
  return result;
}

void PrintStatistics() {
  NiLogger(15, "[QdScripting] Statistics for script call\n");
  for (const auto& [name, s] : M().fileStatistics) {
    NiLogger(15, "\t[QdScripting] %s script %u times called, total time %f, min %f, max %f, average %f\n",
             name.c_str(), s.uiCount, s.fTotal, s.ShortestOrZero(), s.fLongest, s.Average());
  }
  tagFrameTimeStat::Print(M().doBufferStatistics, "\t[QdScripting] DoBuffer ", "", 0.0f);
  const tagTimeStat& s = M().doStringStatistics;
  NiLogger(15, "\t[QdScripting] DoString %u times called, total time %f min %f, max %f, average %f\n", s.uiCount,
           s.fTotal, s.ShortestOrZero(), s.fLongest, s.Average());
}

// The application's frame number, 0 without one.
int32_t FrameNumber() { return M().frameCounter != nullptr ? static_cast<int32_t>(M().frameCounter()) : 0; }

void ClearQueue() {
  std::lock_guard<std::mutex> guard(M().queueLock);
  M().queue.clear();
  M().queued = 0;
}

// A group's registration with its result left out: nobody reads it.
template <auto Register>
void RunRegistration(lua_State* L) {
  Register(L);
}

}  // namespace

void Configure(const QdScriptSettings& settings) {
  M().settings = settings;
  QdScriptState& holder = QdScriptState::Instance();
  QdScriptState::Lock guard(holder);
  holder.Limits().Configure(settings.limits);
}

bool Init() {
  QdScriptState& holder = QdScriptState::Instance();
  QdScriptState::Lock guard(holder);
  if (holder.Open() != 0) return false;
  RegisterAll(guard.GetState());
  StartDebugger(guard.GetState());
  M().fileStatistics.clear();
  ClearQueue();
  M().mainThread = std::this_thread::get_id();
  return true;
}

void SetDebugOptionReader(DebugOptionReader pfnReader) { M().debugOptionReader = pfnReader; }

void SetMainWindowReader(MainWindowReader pfnReader) { M().mainWindowReader = pfnReader; }

void SetFrameCounter(FrameCounter pfnCounter) { M().frameCounter = pfnCounter; }

bool StartDebugger(lua_State* L) {
  std::string option = M().debugOptionReader != nullptr ? M().debugOptionReader() : std::string();
  if (option.empty()) option = M().settings.luaDebug;
  if (option.empty()) return false;
  size_t comma = option.find(',');
  if (comma == std::string::npos) {
    NiLogger(12, "[QdScripting] luadebug needs host,port\n");
    return false;
  }
  auto debugger = std::make_unique<CQdLuaDebugger>();
  std::string port = option.substr(comma + 1);
  const auto runFile = [](const char* name) { DoFile(name); };
  HWND window = M().mainWindowReader != nullptr ? M().mainWindowReader() : nullptr;
  if (!debugger->Start(L, std::atoi(port.c_str()), option.substr(0, comma), window, runFile)) return false;
  M().debugger = std::move(debugger);
  return true;
}

std::vector<ScriptRegistrationFn> RegistrationOrder() {
  std::vector<ScriptRegistrationFn> order = {
      &RunRegistration<&lwBase::RegisterWrapper>,        &RunRegistration<&lwPoint2::RegisterWrapper>,
      &RunRegistration<&lwPoint2F::RegisterWrapper>,     &RunRegistration<&lwPoint3::RegisterWrapper>,
      &RunRegistration<&lwQuaternion::RegisterWrapper>,  &RunRegistration<&lwGUID::RegisterWrapper>,
      &RunRegistration<&lwPacket::RegisterWrapper>,      &RunRegistration<&lwWString::RegisterWrapper>,
      &RunRegistration<&lwInt64::RegisterWrapper>,       &RunRegistration<&lwBaseItemSet::RegisterWrapper>,
      &RunRegistration<&lwDateTime::RegisterWrapper>,    &RunRegistration<&lwStyleString::RegisterWrapper>,
      &RunRegistration<&lwSoundMan::RegisterWrapper>};
  const std::vector<ScriptRegistrationFn> added = ScriptRegistrationList();
  order.insert(order.end(), added.begin(), added.end());
  return order;
}

void RegisterAll(lua_State* L) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  for (ScriptRegistrationFn fn : RegistrationOrder()) fn(L);
}

bool DoBuffer(const char* text, size_t length, EScriptSource source) {
  if (text == nullptr || length == 0 || !KnownSource(source)) return false;
  if (!OnMainThread()) NiLogger(12, "[QdScripting] DoBuffer(%.*s) call from %u thread\n", static_cast<int>(length), text, ThreadNumber());
  float start = NiSystemSeconds();
  bool result = false;
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    bool compiled = true;
    if (guard.GetState() != nullptr) result = RunBuffer(guard.GetState(), text, length, compiled);
    float elapsed = NiSystemSeconds() - start;
    M().doBufferStatistics.AddSample(FrameNumber(), elapsed);
    // Only a chunk that did not compile is reported as slow.
    if (!compiled && elapsed > SLOW_RUN) {
      NiLogger(9, "[QdScripting] DoBuffer(%.*s) takes more than 0.05 sec\n", static_cast<int>(length), text);
    }
  }
  return result;
}

void DoString(const char* text, EScriptSource source) {
  if (text == nullptr || !KnownSource(source)) return;
  if (!OnMainThread()) NiLogger(12, "[QdScripting] DoString(%s) call from %u thread\n", text, ThreadNumber());
  float start = NiSystemSeconds();
  QdScriptState::Lock guard(QdScriptState::Instance());
  if (guard.GetState() != nullptr) lua_tinker::RunScriptString(guard.GetState(), text);
  float elapsed = NiSystemSeconds() - start;
  M().doStringStatistics.Add(elapsed);
  if (elapsed > SLOW_RUN) NiLogger(15, "[QdScripting] DoString(%s) takes more than 0.05 sec\n", text);
}

bool DoFile(const char* name) {
  if (name == nullptr) return false;
  if (OnMainThread()) return RunFile(name);
  std::lock_guard<std::mutex> guard(M().queueLock);
  NiLogger(13, "[QdScripting] DoFile(%s) queued\n", name);
  M().queue.push_back({name, NiSystemSeconds()});
  ++M().queued;
  return true;
}

bool RunFile(const char* name) {
  if (name == nullptr) return false;
  if (!ScriptPath::IsInsideRoot(name)) {
    NiLogger(8, "[QdScripting] DoFile(%s) refused: outside the script root\n", name);
    return false;
  }
  QdScriptState& holder = QdScriptState::Instance();
  QdScriptState::Lock guard(holder);
  auto found = M().fileStatistics.find(name);
  if (found != M().fileStatistics.end()) {
    NiLogger(12, "[QdScripting] DoFile(%s) called %u times, doFileOptimize:%d\n", name, found->second.uiCount + 1, 0);
  }
  NiLogger(12, "[QdScripting] DoFile(%s) called\n", name);
  const QdScriptSettings& settings = M().settings;
  float start = 0.0f;
  bool ran = false;
  if (settings.usePack) {
    std::vector<uint8_t> bytes;
    std::wstring pack = UNI(settings.packPath);
    std::wstring entry = L"./" + UNI(name);
    if (!Kt::QdDataPackManager::LoadFile(pack, entry, bytes, true)) {
      NiLogger(8, "[QdScripting] DoFile(%s) LoadFromPack Failed\n", name);
      return false;
    }
    if (bytes.empty()) {
      NiLogger(8, "[QdScripting] DoFile(%s) LoadFromPack size 0\n", name);
      return false;
    }
    start = NiSystemSeconds();
    if (guard.GetState() != nullptr) {
      ran = lua_tinker::dobuffer(guard.GetState(), reinterpret_cast<const char*>(bytes.data()), bytes.size(),
                                 "lua_tinker::dobuffer()", name);
    }
  } else {
    std::string path = settings.folder + name;
    start = NiSystemSeconds();
    if (guard.GetState() != nullptr) ran = lua_tinker::RunScriptFile(guard.GetState(), path.c_str(), name);
  }
  M().fileStatistics[name].Add(NiSystemSeconds() - start);
  return ran;
}

void RunDebuggerRequests() {
  if (M().debugger != nullptr) M().debugger->RunQueuedFiles();
}

void Update() {
  if (M().queued == 0) return;
  std::vector<QueuedFile> files;
  {
    // Swapped out first: a thread holding the state lock may queue a file
    // meanwhile without waiting for the files run here.
    std::lock_guard<std::mutex> guard(M().queueLock);
    files.swap(M().queue);
    M().queued = 0;
  }
  for (const QueuedFile& file : files) {
    RunFile(file.name.c_str());
    NiLogger(12, "[QdScripting] Update %s file, diff(%d)\n", file.name.c_str(),
             static_cast<int>(NiSystemSeconds() - file.queuedAt));
  }
}

bool Terminate() {
  if (M().debugger != nullptr) {
    M().debugger->Stop();
    M().debugger.reset();
  }
  QdScriptState::Instance().Close();
  PrintStatistics();
  M().fileStatistics.clear();
  M().doBufferStatistics = {};
  M().doStringStatistics = {};
  ClearQueue();
  return true;
}

void OnDisconnect() {}

bool RunStartScript(bool singleMode, const char* initScriptOption) {
  std::string script = singleMode ? "init_single.lua" : "init_basic.lua";
  if (initScriptOption != nullptr && initScriptOption[0] != '\0') script.assign(initScriptOption, strnlen(initScriptOption, 127));
  QdScriptState& holder = QdScriptState::Instance();
  QdScriptState::Lock guard(holder);
  ScriptLimits::StartUp startUp(holder.Limits());
  NiLogger(12, "Start InitScript\n");
  DoFile(script.c_str());
  NiLogger(12, "End InitScript\n");
  return CallLuaFuncBool("LoadingChecker");
}

void AllowOutsideCall(const std::string& name) {
  std::lock_guard<std::mutex> guard(M().allowedLock);
  M().allowedOutsideCalls.insert(name);
}

bool CallOutsideText(const std::string& line) {
  std::istringstream words(line);
  std::string name;
  if (!(words >> name)) return false;
  {
    std::lock_guard<std::mutex> guard(M().allowedLock);
    if (M().allowedOutsideCalls.count(name) == 0) return false;
  }
  std::vector<std::string> arguments;
  for (std::string word; words >> word;) arguments.push_back(word);
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_State* L = guard.GetState();
  if (L == nullptr) return false;
  int top = lua_gettop(L);
  lua_pushcfunction(L, lua_tinker::ErrorHandler);
  lua_pushlstring(L, name.data(), name.size());
  lua_rawget(L, LUA_GLOBALSINDEX);
  bool called = lua_isfunction(L, -1);
  if (called) {
    for (const std::string& word : arguments) lua_pushlstring(L, word.data(), word.size());
    called = lua_tinker::ProtectedCall(L, static_cast<int>(arguments.size()), 0, top + 1, name.c_str()) == 0;
  }
  lua_settop(L, top);
  return called;
}

}  // namespace QdScripting

NEUTRAL_HOOK(QdScripting, SetDebugOptionReader, [] { return QdScripting::M().debugOptionReader != nullptr; });
NEUTRAL_HOOK(QdScripting, SetMainWindowReader, [] { return QdScripting::M().mainWindowReader != nullptr; });
NEUTRAL_HOOK(QdScripting, SetFrameCounter, [] { return QdScripting::M().frameCounter != nullptr; });
