#pragma once
// The skill set window's world for tests: a real player actor and unit, the
// program's window manager with the set window's layout, the script state
// with the skill-set functions, the skill-set table and a capture of what
// the client sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/actor/tests/ActorCharacter.h"
#include "client/script/QdTextLookup.h"
#include "testing/Fixture.h"

namespace XUI {
class CXUI_Wnd;
}

namespace skillsettest {

// One table row: key (= set number), slot count, open condition type and
// value, icon.
struct SRow {
  uint8_t bySetNo;
  uint8_t bySlots;
  uint8_t byType;
  uint8_t byValue;
  int32_t iIcon;
};

class SkillSetTest : public ActorTest {
 public:
  static std::vector<vtest::Bytes>& Sent();

 protected:
  SkillSetTest();
  ~SkillSetTest() override;

  static void FillTable(const std::vector<SRow>& kRows);
  static void Run(const std::string& kText);
  // The value of a global the scripts set, as text.
  static std::string Global(const char* pcName);
  XUI::CXUI_Wnd* Window() const;
  // The list item of a set, or null.
  XUI::CXUI_Wnd* Item(int32_t iSetNo) const;
  XUI::CXUI_Wnd* Slot(int32_t iSetNo, int32_t iSlot) const;
  XUI::CXUI_Wnd* SlotTime(int32_t iSetNo, int32_t iSlot) const;
  static int32_t IntData(const XUI::CXUI_Wnd* pkWnd);

  ActorCharacter player;
  QdTextLookup texts;

 private:
  uint8_t savedFlags = 0;
};

}  // namespace skillsettest
