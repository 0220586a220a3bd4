/*
 * Builds the surroundings that the enhancement window tests run in and takes them down again.
 * Start points the program's globals at members of the fixture, catches outgoing packets and opens
 * a script state whose message boxes are only recorded. Define, Texts and Hold then supply items,
 * texts and bag contents, Answer plays the server, and Sent and Boxes return what was recorded.
 * Start has to come first, since the script state that Boxes reads is opened there, and TearDown
 * must unhook the globals before the fixture's members are destroyed.
 */
#include "client/features/enhance/common/tests/EnhanceTestSupport.h"

#include <lua.hpp>
#include <tinyxml.h>

#include <algorithm>
#include <set>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/enhance/common/QdUIDataMgr.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace enhancetest {
namespace {

// The list lives outside the fixture because the sender is a plain function without an object.
// Start empties it for the next test.
std::vector<vtest::Bytes>& SentPackets() {
  static std::vector<vtest::Bytes> s_kSent;
  return s_kSent;
}

bool CapturePacket(const Tesk::SESSION_KEY&, const Kt::Stream& packet) {
  SentPackets().emplace_back(packet.Data().begin(), packet.Data().end());
  return true;
}

// Both message box functions add their first argument to BOXES.
int RecordBox(lua_State* L) {
  // BOXES does not exist before the first box, and the text then starts empty. A box with 12
  // followed by one with Hi leaves "12;Hi;", and an argument that is neither string nor number is
  // noted as "?".
  lua_getglobal(L, "BOXES");
  std::string text = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
  text += std::string(lua_tostring(L, 1) != nullptr ? lua_tostring(L, 1) : "?") + ";";
  lua_pushstring(L, text.c_str());
  lua_setglobal(L, "BOXES");
  return 0;
}

// Both names lead to the same recorder, so BOXES keeps the order of the boxes but not which
// function was called.
void RegisterBoxRecorder(lua_State* L) {
  lua_register(L, "CommonMsgBoxByTextTable", &RecordBox);
  lua_register(L, "CommonMsgBox", &RecordBox);
}

}  // namespace

void EnhanceTest::Start(const char* windows, ScriptRegistrationFn registration) {
  ASSERT_TRUE(xuitest::InitProgramManager());
  static std::set<const char*> s_kLoaded;
  // The set compares addresses, not contents. A group must pass the same pointer each time, or its
  // layouts are parsed again.
  if (s_kLoaded.insert(windows).second) ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(windows));
  pilot.unit = &player;
  registry.pilot = &pilot;
  IPilotRegistry::SetCurrent(&registry);
  g_pkTT = &texts;
  Ports().report = &chat;
  QdClientNetwork::SetSender(&CapturePacket);
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
  Sent().clear();
  QdScripting::Configure(QdScriptSettings());
  InstallUIScriptLibrary();
  // Registrations are added before Init, which opens the script state with them.
  AddScriptRegistration(registration);
  AddScriptRegistration(&RegisterBoxRecorder);
  ASSERT_TRUE(QdScripting::Init());
}

void EnhanceTest::TearDown() {
  // The registry is shared by the whole program, so holders left here would be found by the next
  // test.
  QdUIDataMgr::Instance().Clear();
  QdScripting::Terminate();
  g_kNetwork.SetFlags(0);
  QdClientNetwork::SetSender(nullptr);
  Ports().report = nullptr;
  g_pkTT = nullptr;
  IPilotRegistry::SetCurrent(nullptr);
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  // Building from empty rows removes the items of this test from the shared definitions.
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
}

// Turns the short item list into definition rows, ability rows and a string table. Item 500 gets
// name number 600 and ability row 500, so its name must be given under 600 in names.
void EnhanceTest::Define(std::initializer_list<SItemDef> defs,
                         std::initializer_list<std::pair<int32_t, const char*>> names) {
  CItemDefMgr::CONT_ROW rows;
  CItemDefMgr::CONT_ABIL_ROW abils;
  for (const SItemDef& def : defs) {
    tagTblDefItem row;
    row.m0[0] = def.itemNo;
    row.m0[1] = def.itemNo + 100;
    row.abilRows[0] = def.itemNo;
    tagTblDefItemAbil& abilRow = abils[tagTBL_KEY<int>(def.itemNo)];
    abilRow.rowNo = def.itemNo;
    int place = 0;
    // The five types below go into fields of the definition row, the others into the ability row.
    // Only the latter advance place, so they lie without gaps: 2025, 5009, 2022 puts 5009 at place
    // 0.
    for (const auto& [type, value] : def.abils) {
      // The definition row holds these abilities itself.
      if (type == 2022) {
        row.m12 = static_cast<int16_t>(value);
      } else if (type == 5042) {
        row.m14[6] = value;
      } else if (type == 5005) {
        row.m42 = static_cast<decltype(row.m42)>(value);
      } else if (type == 2024) {
        row.m45[0] = value;
      } else if (type == 2025) {
        row.m43 = static_cast<int16_t>(value);
      } else {
        abilRow.abilType[place] = type;
        abilRow.abilValue[place++] = value;
      }
    }
    rows[tagTBL_KEY<int>(def.itemNo)] = row;
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(rows, abils);
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables()));
  std::string strings = "<STRING_TABLE_LOCAL>";
  for (const auto& [number, text] : names) {
    // The text goes into the XML unescaped, so a name must not contain quotes, ampersands or angle
    // brackets.
    strings += "<TEXT ID=\"" + std::to_string(number) + "\" Text=\"" + text + "\"/>";
  }
  TiXmlDocument document;
  document.Parse((strings + "</STRING_TABLE_LOCAL>").c_str());
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(document.FirstChild()));
}

void EnhanceTest::Texts(std::initializer_list<std::pair<int32_t, const wchar_t*>> entries) {
  for (const auto& [number, text] : entries) texts.SetText(number, text);
}

void EnhanceTest::Hold(const QdBase_Item& item, uint8_t slot, uint8_t bag) {
  QdBaseItemContainer* container = nullptr;
  // Both container calls report success with 0.
  ASSERT_EQ(player.GetInven()->GetContainer(bag, container), 0);
  ASSERT_EQ(container->AddItemDirect(item, SItemPos(bag, slot)), 0);
}

XUI::CXUI_Wnd* EnhanceTest::Active(const wchar_t* id) {
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(id);
  // The manager can still find a window that is already closed, so the closed state is checked as
  // well.
  return window != nullptr && !window->IsClosed() ? window : nullptr;
}

std::string EnhanceTest::Boxes() {
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_getglobal(guard.GetState(), "BOXES");
  const std::string text = lua_isstring(guard.GetState(), -1) ? lua_tostring(guard.GetState(), -1) : "";
  // The script state lives on after this call, so the value read is taken off its stack again.
  lua_pop(guard.GetState(), 1);
  return text;
}

std::vector<vtest::Bytes>& EnhanceTest::Sent() { return SentPackets(); }

void EnhanceTest::Answer(Receiver receiver, const char* bytes) {
  const vtest::Bytes data = vtest::HexBytes(bytes);
  Kt::Stream packet;
  packet.Resize(data.size());
  std::copy(data.begin(), data.end(), packet.Data().begin());
  // The bytes were copied straight into the buffer, so the stream's positions are set before
  // anything is popped.
  packet.PosAdjust();
  uint16_t type = 0;
  // Takes the type off the front: "E0 34" gives 13536, and the receiver finds the stream at the
  // first byte after it.
  ASSERT_TRUE(packet.Pop(type));
  receiver(type, packet);
}

}  // namespace enhancetest
