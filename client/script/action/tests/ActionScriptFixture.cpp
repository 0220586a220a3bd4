/*
 * Brings a script state up with the action classes registered, takes it down again, and lets a
 * test read results as the text of a script expression or as the lines of one log channel. Eval
 * passes its result through a temporary global of the state that Run uses. ChannelLines sends a
 * channel to its own file while it lives and reads that file back on demand.
 */
#include "client/script/action/tests/ActionScriptFixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "client/script/ScriptRegistrations.h"
#include "client/script/action/ActionScriptStartUp.h"
#include "client/script/feature/lwInputSlotInfo.h"
#include "client/world/actions/ActionStartUp.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiStaticDataManager.h"

namespace {

void RegisterSlotInfoClass(lua_State* L) { lwInputSlotInfo::RegisterWrapper(L); }

class ActionScriptEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { NiStaticDataManager::Init(); }
  void TearDown() override { NiStaticDataManager::Shutdown(); }
};

::testing::Environment* const g_pkActionScriptEnvironment =
    ::testing::AddGlobalTestEnvironment(new ActionScriptEnvironment);

}  // namespace

void ActionScriptFixture::SetUp() {
  AddScriptRegistration(&RegisterActionScriptValues);
  AddScriptRegistration(&RegisterSlotInfoClass);
  StartUpActionScripts();
  ScriptFixture::SetUp();
}

void ActionScriptFixture::TearDown() {
  ScriptFixture::TearDown();
  QdActionPool::Instance().Destroy();
  // Assigning a fresh value drops the hooks a test installed, so one that captures a test's locals
  // cannot be called later.
  ActionSeams::Get() = ActionSeams();
}

std::string ActionScriptFixture::Eval(const std::string& expression) {
  Run("evaluated = tostring(" + expression + ")");
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_State* L = guard.GetState();
  lua_getglobal(L, "evaluated");
  const char* text = lua_tostring(L, -1);
  // Script tostring turns even nil into text, so a null here means the assignment did not run. The
  // copy is taken before the pop, while Lua still guarantees the pointer.
  std::string value = text != nullptr ? text : "<error>";
  lua_pop(L, 1);
  // Cleared so that a later expression that fails cannot read this answer.
  Run("evaluated = nil");
  return value;
}

ChannelLines::ChannelLines(int channel)
    : m_iChannel(channel),
      m_kPath(::testing::TempDir() + "channel_" + std::to_string(channel) + "_" + std::to_string(getpid()) + ".log") {
  m_iFile = NiLogger::OpenLogFile(m_kPath.c_str(), NiLogger::OPEN_OVERWRITE, true, false);
  NiLogger::SetOutputToLogFile(channel, m_iFile);
}

ChannelLines::~ChannelLines() {
  NiLogger::SetOutputToLogFile(m_iChannel, -1);
  NiLogger::CloseLogFile(m_iFile);
  std::remove(m_kPath.c_str());
}

std::string ChannelLines::Text() const {
  NiLogger::FlushAllLogFiles();
  std::ifstream file(m_kPath);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

int ChannelLines::Count(const std::string& piece) const {
  const std::string text = Text();
  int count = 0;
  // The step is the piece's length, so matches do not overlap ("aa" is found twice in "aaaa") and
  // the piece must not be empty.
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++count;
  return count;
}
