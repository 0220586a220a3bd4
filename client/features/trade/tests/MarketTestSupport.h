#pragma once
// Hand-written market records and a recorder of the market's message boxes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/script/QdTextLookup.h"
#include "client/script/tests/ScriptFixture.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace markettest {

// Sixteen equal bytes.
std::string Guid(const char* byte);
Kt::GUID GuidOf(const char* byte);
// A shop named by one letter, the second text empty, the owner's GUID
// byte, and the low bytes of grade, points and sequence number.
std::string Shop(const char* letter, const char* owner, const char* grade, const char* points, const char* sequence);
// An article of game money priced 10000 copper, no text, the five values
// and the value 0, the item of number 1 with the count's low byte.
std::string Article(const char* guid, const char* count);
Kt::Stream Packet(const std::string& hex);
// The byte's two hex digits and a space.
std::string HexByte(int iValue);
// The program's packet dispatch, set up once for the test program.
bool DispatchReady();
// The packet of the hex bytes through the program's dispatch.
void Dispatch(uint16_t wType, const std::string& kHex);

// The local player, a unit of the test's, while the object lives.
struct LocalPlayer {
  LocalPlayer();
  ~LocalPlayer();
  LocalPlayer(const LocalPlayer&) = delete;
  LocalPlayer& operator=(const LocalPlayer&) = delete;

  FakeUnit player;
  actiontest::PlayerPilot pilot;
  actiontest::PlayerRegistry registry;
};

// The warning lines' texts, in order.
class WarningRecorder : public QdUIScriptServices {
 public:
  void AddWarnData(const std::wstring& kText, int32_t, int32_t iFlag) override {
    warnings.push_back(kText);
    flags.push_back(iFlag);
  }
  // What the answered boxes send.
  bool SendPacket(const Kt::Stream& kPacket) override {
    sent.emplace_back(kPacket.Data().begin(), kPacket.Data().end());
    return true;
  }
  std::vector<std::wstring> warnings;
  std::vector<int32_t> flags;
  std::vector<std::vector<uint8_t>> sent;
};

// "CommonMsgBoxByTextTable" keeps "text/flag" in the script table boxes.
class MarketTest : public ScriptFixture {
 protected:
  void SetUp() override;
  std::string Boxes();
};

// The boxes of "CommonMsgBoxByTextTable" and "CommonMsgBox", for a test
// of another fixture.
class ScriptBoxes : public MarketTest {
 public:
  void Start();
  void Stop() { TearDown(); }
  void Clear();
  std::string Shown() { return Boxes(); }
  void RunScript(const std::string& kText) { Run(kText); }
  void TestBody() override {}
};

// No own shop, grade 0, nothing awaited.
void ResetOwnShop();

// The market window entered with an empty own shop, the local player,
// the sent packets and the script boxes; the derived test gives the layout.
class ShopPageTest : public xuitest::XuiTest {
 protected:
  std::optional<TradeInstallScope> trade;
  void SetUp() override;
  void TearDown() override;
  virtual const char* Layout() const = 0;
  std::vector<std::vector<uint8_t>>& Sent() { return PacketCapture::Sent(); }

  PacketCapture capture;
  QdTextLookup texts;
  LocalPlayer player;
  ScriptBoxes boxes;
  XUI::CXUI_Wnd* main = nullptr;
  XUI::CXUI_Wnd* page = nullptr;
};

// The message boxes live in the program's window manager.
inline constexpr const char* kBoxLayout = R"(<XUI>
  <MSG_BOX ID="OK_CANCEL_BOX" W="200" H="108">
    <FORM ID="FRM_MESSAGE" W="200" H="80"/><BUTTON ID="BTN_OK" W="40" H="20"/><BUTTON ID="BTN_CANCEL" W="40" H="20"/>
  </MSG_BOX>
</XUI>)";

// Closes the program manager's boxes and drops its templates, even after a
// failed assertion.
struct ProgramBoxesScope {
  ~ProgramBoxesScope() {
    XUI::CXUI_Manager& kBoxes = XUI::CXUI_Manager::Instance();
    kBoxes.CloseAll();
    kBoxes.VDisplay();
    kBoxes.ClearTemplates();
  }
};

}  // namespace markettest
