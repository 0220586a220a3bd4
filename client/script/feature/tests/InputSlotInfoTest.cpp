// Script class "InputSlotInfo" over a pilot's input slot.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <memory>
#include <string>

#include "client/script/LuaClass.h"
#include "client/script/QdScriptState.h"
#include "client/script/feature/ScriptFeatures.h"
#include "client/script/feature/lwInputSlotInfo.h"
#include "client/script/tests/ScriptFixture.h"

namespace {

class InputSlotInfoTest : public ScriptFixture {
 protected:
  void SetUp() override {
    InstallScriptFeatures();
    ScriptFixture::SetUp();
    m_kSlot.kActionID = "a_jump";
    m_kSlot.iUKey = 57;
    m_kSlot.bRecord = true;
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    // The script value is made from the slot's address, so what a test later writes to m_kSlot
    // shows through "slot" without pushing it again.
    lua_tinker::push(kGuard.GetState(), lwInputSlotInfo(&m_kSlot));
    lua_setglobal(kGuard.GetState(), "slot");
  }

  SInputSlotInfo m_kSlot;
};

TEST_F(InputSlotInfoTest, FieldsAndACopyThroughTheHandle) {
  EXPECT_TRUE(Is("not slot:IsNil() and slot:GetActionID() == 'a_jump' and slot:GetUKey() == 57 and slot:IsRecord()"));
  EXPECT_TRUE(Is("InputSlotInfo(slot:GetObject()):GetUKey() == 57"));
  EXPECT_TRUE(Is("InputSlotInfo(nil):IsNil() and InputSlotInfo(nil):GetObject() == nil"));
  EXPECT_TRUE(Is("InputSlotInfo(nil):GetActionID() == '' and InputSlotInfo(nil):GetUserDataAsString() == nil"));
  // Taken with a dot and called without its object, the method has to raise a script error that
  // pcall can catch.
  EXPECT_TRUE(Is("not pcall(slot.GetUKey)"));
}

TEST_F(InputSlotInfoTest, UserDataNamesTheDirection) {
  // Just the single directions 1, 2, 4 and 8 have names. A mix such as 3, which is 1 and 2
  // together, falls back to the number as text, as does -16, and 0 gives nil.
  const std::pair<int32_t, const char*> kCases[] = {{0, "nil"},         {1, "'DIR_LEFT'"}, {2, "'DIR_RIGHT'"},
                                                    {4, "'DIR_UP'"},    {8, "'DIR_DOWN'"}, {3, "'3'"},
                                                    {-16, "'-16'"}};
  for (const auto& [iDirection, pcText] : kCases) {
    m_kSlot.iDirection = iDirection;
    EXPECT_TRUE(Is(std::string("slot:GetUserDataAsString() == ") + pcText)) << iDirection;
  }
}

// A value and a handle a script keeps past its pilot's slots read as no slot.
TEST_F(InputSlotInfoTest, AValueKeptPastItsSlotIsNil) {
  // The slot is on the heap so that it can be destroyed while the script still holds both the
  // value and its handle.
  auto pkSlot = std::make_unique<SInputSlotInfo>(m_kSlot);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_tinker::push(kGuard.GetState(), lwInputSlotInfo(pkSlot.get()));
    lua_setglobal(kGuard.GetState(), "kept");
  }
  Run("handle = kept:GetObject()");
  EXPECT_TRUE(Is("kept:GetUKey() == 57 and InputSlotInfo(handle):GetUKey() == 57"));
  // From here on, both have to notice that the slot is gone and answer with 0, an empty text,
  // false or nil instead of reading freed memory.
  pkSlot.reset();
  EXPECT_TRUE(Is("kept:IsNil() and kept:GetUKey() == 0 and kept:GetActionID() == '' and not kept:IsRecord()"));
  EXPECT_TRUE(Is("InputSlotInfo(handle):IsNil() and kept:GetObject() == nil"));
}

}  // namespace
