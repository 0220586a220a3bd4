#pragma once
// The enhancement windows' world for tests: a player with a bag, item
// definitions with their abilities and names, window layouts, texts, the
// window scripts of one group, and records of the packets sent, the
// message boxes, the chat lines and the views and sounds.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "client/features/enhance/common/tests/ModelViewRecorder.h"
#include "client/net/tests/ChatLineRecorder.h"
#include "client/script/QdTextLookup.h"
#include "client/script/ScriptRegistrations.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/items/QdBase_Item.h"
#include "rules/units/QdControlUnit.h"
#include "testing/Fixture.h"

namespace Kt {
class Stream;
}
namespace XUI {
class CXUI_Wnd;
}

namespace enhancetest {

class EnhancePlayer : public QdControlUnit {
 public:
  EUnitType UnitType() const override { return UT_PLAYER; }
  bool ChangeClassLevel(const tagTypeValue&) override { return false; }
  bool SetLevelLimit(int16_t) override { return false; }
};

// An item definition: its number, its name (definition string number + 100)
// and its abilities (the type mask 2022, the class mask 2024, the level 2025,
// the gender 5005 and 5042 included).
struct SItemDef {
  int32_t itemNo;
  std::initializer_list<std::pair<int32_t, int32_t>> abils;
};

using Receiver = void (*)(uint16_t, Kt::Stream&);

// The chat lines and warnings, and the interface sounds as "sound <id>".
class ReportRecorder : public nettest::ChatLineRecorder {
 public:
  void PlayUISound(const std::wstring& id) override { lines.push_back(L"sound " + id); }
};

class EnhanceTest : public ::testing::Test {
 protected:
  // Loads the layouts once per program and opens the script state with
  // the group's registration.
  void Start(const char* windows, ScriptRegistrationFn registration);
  void TearDown() override;

  void Define(std::initializer_list<SItemDef> defs, std::initializer_list<std::pair<int32_t, const char*>> names);
  void Texts(std::initializer_list<std::pair<int32_t, const wchar_t*>> entries);
  // Puts the item into a slot of a bag, the first unless named.
  void Hold(const QdBase_Item& item, uint8_t slot, uint8_t bag = 1);

  // The active window of the id; null once it is closed.
  static XUI::CXUI_Wnd* Active(const wchar_t* id);
  // The message boxes asked for, "<text number>;" or "<text>;" each.
  static std::string Boxes();
  static std::vector<vtest::Bytes>& Sent();
  // A hand-made answer, its type included, given to the receiver.
  static void Answer(Receiver receiver, const char* bytes);

  EnhancePlayer player;
  actiontest::PlayerPilot pilot;
  actiontest::PlayerRegistry registry;
  QdTextLookup texts;
  ReportRecorder chat;
};

}  // namespace enhancetest
