// Event-script commands and the event-script system as the scripts see them:
// attributes by name in any case, scratch parameters lent for one update
// call, and the system's operations through its recording double.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/script/feature/QdEventScriptCmd.h"
#include "client/script/feature/QdIEventScriptSystem.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/feature/lwEventScriptCmd.h"
#include "client/script/tests/ScriptFixture.h"
#include "engine/system/NiMessageBox.h"

namespace {

// Global because the message box hook is a plain function pointer and cannot carry a fixture or a
// capture.
std::vector<std::string> g_kBoxes;
int RecordBox(const char* pcText, const char* pcCaption, unsigned int) {
  g_kBoxes.push_back(std::string(pcCaption) + ": " + pcText);
  return 0;
}

// Stands in for the event system by keeping a set of active events. ActivateEvent logs every call
// but answers true only when the number was not yet in the set, so starting event 5 twice leaves
// two log entries and gives true, then false. Deactivation is not logged; it shows only in its
// result and in the set.
class RecordingEventSystem : public QdIEventScriptSystem {
 public:
  bool ActivateEvent(int32_t iEventNo) override {
    kCalls.push_back("activate " + std::to_string(iEventNo));
    return kActive.insert(iEventNo).second;
  }
  bool DeactivateEvent(int32_t iEventNo) override { return kActive.erase(iEventNo) > 0; }
  void DeactivateAll() override { kActive.clear(); }
  bool IsNowActivated(int32_t iEventNo) const override { return kActive.count(iEventNo) > 0; }
  bool IsNowActivate() const override { return !kActive.empty(); }
  bool IsNowUpdate() const override { return false; }
  void ReloadAll() override { kCalls.push_back("reload all"); }
  void Reload(int32_t iEventNo) override { kCalls.push_back("reload " + std::to_string(iEventNo)); }
  void ReleaseWorld() override {}
  void EnterWorld() override {}

  std::set<int32_t> kActive;
  std::vector<std::string> kCalls;
};

class EventScriptTest : public ScriptFixture {
 protected:
  // The attribute names are given in mixed case on purpose, since the tests read them back in
  // other cases. The old hook is saved before the recorder replaces it, so that TearDown can
  // restore it.
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
    m_kCmd.SetAttr("Type", "move");
    m_kCmd.SetAttr("Speed", "12.5");
    m_kCmd.SetAttr("flag", "true");
    m_kCmd.SetAttr("Func", "MyFunction");
    m_kCmd.SetAttr("COLOR", "10,20");
    m_kCmd.SetAttr("POS", "1.5,2,3");
    m_kCmd.SetAttr("Bad", "yes");
    g_kBoxes.clear();
    m_pfnOldHook = NiGetMessageBoxHook();
    NiSetMessageBoxHook(&RecordBox);
  }
  // The event system double is a local of the test body and is already destroyed here, so the
  // pointer to it is cleared for the next test.
  void TearDown() override {
    NiSetMessageBoxHook(m_pfnOldHook);
    QdIEventScriptSystem::Set(nullptr);
    ScriptFixture::TearDown();
  }
  // Runs the snippet as the command's update function and gives its result.
  bool Update(const std::string& kBody) {
    // The function name carries the command's type in upper case: "move" leads to
    // EventScript_MOVE_OnUpdate. Each call redefines that global, while m_kParams keeps its
    // content from one call to the next within a test.
    Run("function EventScript_MOVE_OnUpdate(cmd, accum, frame) " + kBody + " end");
    return lwEventScriptCmd::CallUpdate(m_kCmd, m_kParams, 1.0f, 0.5f);
  }

  QdEventScriptCmd m_kCmd{7, 3};
  std::map<std::string, std::string> m_kParams;
  NiMessageBoxFunction m_pfnOldHook = nullptr;
};

TEST_F(EventScriptTest, AttributesReadInAnyCaseAndEveryTypedForm) {
  // Values are stored in upper case ("true" reads "TRUE"), but the value of "Func" keeps its case.
  // The type is reached through GetType alone and reads empty as an attribute. The colour "10,20"
  // lacks its blue part, which counts as 255: 0xFF0A14FF is -16116481 as a signed number. An
  // absent colour is -1, which is 0xFFFFFFFF.
  const std::vector<std::string> kChecks = {
      "cmd:GetType() == 'MOVE'",
      "cmd:GetAttr('speed') == '12.5' and cmd:GetAttr('SPEED') == '12.5'",
      "cmd:GetAttr('flag') == 'TRUE' and cmd:GetAttrBool('FLAG') == true",
      "cmd:GetAttr('func') == 'MyFunction'",
      "cmd:GetAttr('type') == '' and cmd:GetAttr('absent') == '' and cmd:GetAttr(nil) == ''",
      "cmd:GetAttrInt('speed') == 12 and cmd:GetAttrInt('absent') == 0",
      "cmd:GetAttrFloat('speed') == 12.5 and cmd:GetAttrFloat('absent') == 0",
      "cmd:GetAttrColor('color') == -16116481 and cmd:GetAttrColor('absent') == -1",
      "cmd:GetAttrPoint3('pos'):GetX() == 1.5 and cmd:GetAttrPoint3('pos'):GetZ() == 3",
      "cmd:GetAttrPoint3('speed'):GetY() == 0",
      "cmd:GetAttrBool('absent') == false and not cmd:IsNil()",
  };
  for (const std::string& kCheck : kChecks) EXPECT_TRUE(Update("return " + kCheck)) << kCheck;
  // Absent attributes fall back to their defaults silently, the bool included; a box is for a
  // value that is present but unreadable.
  EXPECT_TRUE(g_kBoxes.empty());
}

TEST_F(EventScriptTest, ColourComponentsAreNotClamped) {
  m_kCmd.SetAttr("WIDE", "256,0,0");
  // Red 256 spills into alpha: 0xFF000000 + 0x01000000 wraps to 0.
  EXPECT_TRUE(Update("return cmd:GetAttrColor('wide') == 0"));
}

TEST_F(EventScriptTest, ABadBoolShowsTheErrorBoxAtEveryCall) {
  EXPECT_TRUE(Update("return cmd:GetAttrBool('Bad') == false"));
  EXPECT_TRUE(Update("return cmd:GetAttrBool('Bad') == false"));
  const std::string kBox =
      "EventScriptCommand Bool Parameter Error: [Event 7 CmdNum 3] Invalid Bool Value Attr:Bad Value:YES";
  // Two equal entries show that the error is not remembered after the first call. The value "yes"
  // appears as YES because it was stored in upper case.
  EXPECT_EQ(g_kBoxes, (std::vector<std::string>{kBox, kBox}));
}

TEST_F(EventScriptTest, ScratchParametersAreExactAndLentOnlyForTheCall) {
  // The body returns nothing, so the update is not complete, yet its parameters are written. They
  // are kept as text, floats with six decimals. The global "kept" holds the command beyond the
  // call for the check further down.
  EXPECT_FALSE(Update("cmd:SetParamFloat('f', 1.5) cmd:SetParamInt('i', -4) cmd:SetParam('Name', 'x') kept = cmd"));
  EXPECT_EQ(m_kParams["f"], "1.500000");
  EXPECT_EQ(m_kParams["i"], "-4");
  // The integer read cuts "1.500000" to 1. Unlike attribute names, parameter names must match in
  // case, so "name" does not find "Name".
  EXPECT_TRUE(Update("return cmd:GetParamInt('f') == 1 and cmd:GetParam('Name') == 'x' and cmd:GetParam('name') == ''"));
  EXPECT_TRUE(Update("return cmd:GetParamFloat('f') == 1.5 and cmd:GetParamColor('none') == -1"));
  // A value kept past its call reads nothing and sets nothing.
  Run("kept:SetParam('late', '1')");
  EXPECT_TRUE(Is("kept:GetParam('Name') == ''"));
  // Count is used because reading with the index operator would itself insert the key.
  EXPECT_EQ(m_kParams.count("late"), 0u);
}

TEST_F(EventScriptTest, UpdateCompletesOnlyOnATrueResult) {
  // Numbers are judged by value, not by Lua's own truth rule, in which 0 counts as true: 1
  // completes the command and 0 does not. A script error counts as not complete.
  const std::vector<std::pair<std::string, bool>> kCases = {
      {"return true", true}, {"return 1", true}, {"return 0", false}, {"return nil", false},
      {"error('x')", false}, {"return accum == 1 and frame == 0.5", true}};
  for (const auto& [kBody, bDone] : kCases) EXPECT_EQ(Update(kBody), bDone) << kBody;
  // A command whose function does not exist is treated as unfinished, without failing the caller.
  Run("EventScript_MOVE_OnUpdate = nil");
  EXPECT_FALSE(lwEventScriptCmd::CallUpdate(m_kCmd, m_kParams, 0.0f, 0.0f));
}

TEST_F(EventScriptTest, AKeptCommandReadsNilWhenItsEventGoes) {
  // Created on the heap so that it can be deleted while the Lua globals "kept" and "handle" still
  // refer to it; the handle is first shown to work while the command lives.
  auto* pkCmd = new QdEventScriptCmd(1, 0);
  pkCmd->SetAttr("TYPE", "GONE");
  std::map<std::string, std::string> kParams;
  Run("function EventScript_GONE_OnUpdate(cmd) kept = cmd handle = cmd:GetObject() return true end");
  ASSERT_TRUE(lwEventScriptCmd::CallUpdate(*pkCmd, kParams, 0.0f, 0.0f));
  EXPECT_TRUE(Is("EventScriptCmd(handle):GetType() == 'GONE'"));
  delete pkCmd;
  EXPECT_TRUE(Is("kept:IsNil() and kept:GetType() == '' and kept:GetAttrBool('x') == false"));
  EXPECT_TRUE(Is("EventScriptCmd(handle):IsNil() and EventScriptCmd(nil):IsNil()"));
}

TEST_F(EventScriptTest, SystemOperationsReachTheProgramsSystem) {
  RecordingEventSystem kSystem;
  // Without a system the getter still returns a value on which methods can be called; they report
  // nil and false.
  EXPECT_TRUE(Is("GetEventScriptSystem():IsNil() and not GetEventScriptSystem():ActivateEvent(1)"));
  QdIEventScriptSystem::Set(&kSystem);
  // The two extra arguments are accepted and make no difference to the event started.
  EXPECT_TRUE(Is("GetEventScriptSystem():ActivateEvent(5, 0, 0)"));
  EXPECT_TRUE(Is("not GetEventScriptSystem():ActivateEvent(5) and GetEventScriptSystem():IsNowActivated(5)"));
  // A negative number is refused before it reaches the system, which is why no "activate -1"
  // appears in the calls below.
  EXPECT_TRUE(Is("not GetEventScriptSystem():ActivateEvent(-1)"));
  // The delayed start's text.
  Run("GetEventScriptSystem():ActivateEvent(9)");
  EXPECT_TRUE(Is("GetEventScriptSystem():IsNowActivate() and GetEventScriptSystem():DeactivateEvent(9)"));
  EXPECT_TRUE(Is("not GetEventScriptSystem():IsNowActivated(9) and not GetEventScriptSystem():DeactivateEvent(9)"));
  EXPECT_TRUE(Is("GetEventScriptSystem():DeactivateAll() and not GetEventScriptSystem():IsNowActivate()"));
  // The value made from nil still reaches the installed system, as "reload 3" in the calls shows.
  // The operations go to the current system, not to the object the value was built from.
  Run("EventScriptSystem(nil):Reload(3) GetEventScriptSystem():ReloadAll()");
  EXPECT_EQ(kSystem.kCalls, (std::vector<std::string>{"activate 5", "activate 5", "activate 9", "reload 3",
                                                      "reload all"}));
  EXPECT_TRUE(Is("EventScriptSystem(GetEventScriptSystem():GetObject()):IsNowUpdate() == false"));
  // IsNil reflects the wrapped object, so it is true here even though a system is installed and
  // DeactivateAll succeeds.
  EXPECT_TRUE(Is("EventScriptSystem(nil):IsNil() and EventScriptSystem(nil):DeactivateAll()"));
}

TEST_F(EventScriptTest, ActorsStartTheirEventScriptsInTheProgramsSystem) {
  // The same callable is used before and after the system is installed, so it has to look the
  // system up at each call. The first call finds none and does nothing, and -1 is dropped, which
  // leaves a single entry.
  const auto& activate = ActorServices::Get().activateEvent;
  activate(4);
  RecordingEventSystem kSystem;
  QdIEventScriptSystem::Set(&kSystem);
  activate(4);
  activate(-1);
  EXPECT_EQ(kSystem.kCalls, (std::vector<std::string>{"activate 4"}));
}

}  // namespace
