// The realm lists go whole to the login road; the selection answers arrive
// read, a field a short packet lacks as its default.
#include <gtest/gtest.h>

#include "base/text/TextConvert.h"
#include "client/net/ports/ILoginSelectionPort.h"
#include "client/net/tests/DispatchTestSupport.h"

namespace nettest {
namespace {

// Turns each port call into one string in calls, in the order the calls arrive, so a test can
// check the routing, the order and the values in a single comparison.
class RecordingSelection : public ILoginSelectionPort {
 public:
  void RecvRealmList(Kt::Stream& packet) override { Log("realms", packet); }
  void RecvChannelList(Kt::Stream& packet) override { Log("channels", packet); }
  void RecvConnectedChannelList(Kt::Stream& packet) override { Log("connected", packet); }
  void RecvDeleteResult(uint8_t result, const Kt::GUID& character) override {
    calls.push_back("delete(" + std::to_string(result) + "," + std::to_string(FirstByte(character)) + ")");
  }
  void RecvCheckNameResult(int32_t result, const std::wstring& name) override {
    calls.push_back("check(" + std::to_string(result) + "," + MB(name) + ")");
  }
  void RecvRenameResult(int32_t result, const Kt::GUID& character, const std::wstring& name) override {
    calls.push_back("rename(" + std::to_string(result) + "," + std::to_string(FirstByte(character)) + "," + MB(name) +
                    ")");
  }

  std::vector<std::string> calls;

 private:
  // Shows a GUID by its first byte, enough to tell the test GUIDs apart: FilledGuid(7) prints as 7
  // and the null GUID as 0.
  static int FirstByte(const Kt::GUID& guid) { return *reinterpret_cast<const uint8_t*>(&guid); }
  // The read position the road is handed: right behind the type.
  void Log(const char* what, Kt::Stream& packet) {
    // Three body bytes behind the two-byte type give "realms@2+3". Had the dispatcher read a byte
    // of the list first, the entry would be "@3+2".
    calls.push_back(std::string(what) + "@" + std::to_string(packet.RdPos()) + "+" + std::to_string(packet.RemainSize()));
  }
};

class LoginSelectionCasesTest : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    // The port is a bare pointer to a fixture member, so it may be called just as long as this
    // fixture lives.
    Ports().loginSelection = &selection;
  }

  std::string Calls() {
    std::string text;
    for (const std::string& call : selection.calls) text += (text.empty() ? "" : " | ") + call;
    return text;
  }

  RecordingSelection selection;
};

TEST_F(LoginSelectionCasesTest, RealmListsGoWholeToTheRoad) {
  const vtest::Bytes body = vtest::HexBytes("01 00 00");
  // The same body goes out under three types, so the entries can differ in the method name alone.
  EXPECT_TRUE(Dispatch(13901, body));
  EXPECT_TRUE(Dispatch(13902, body));
  EXPECT_TRUE(Dispatch(12519, body));
  EXPECT_EQ(Calls(), "realms@2+3 | channels@2+3 | connected@2+3");
}

TEST_F(LoginSelectionCasesTest, AnswersAreReadFieldByField) {
  // The layouts under test are a result byte and a GUID, then a u32 and a text, then a u32, a GUID
  // and a text.
  vtest::Bytes deleted = {1};
  PutGuid(deleted, FilledGuid(7));
  vtest::Bytes checked;
  vtest::PutU32(checked, 3);
  PutText(checked, u"Ann");
  vtest::Bytes renamed;
  vtest::PutU32(renamed, 1);
  PutGuid(renamed, FilledGuid(9));
  PutText(renamed, u"Bo");
  EXPECT_TRUE(Dispatch(4116, deleted));
  EXPECT_TRUE(Dispatch(4123, checked));
  EXPECT_TRUE(Dispatch(4126, renamed));
  EXPECT_EQ(Calls(), "delete(1,7) | check(3,Ann) | rename(1,9,Bo)");
  // Cut short: the missing fields read as the null GUID and the empty name.
  selection.calls.clear();
  // One byte is cut from the GUID, and it reads as null as a whole instead of keeping the 15 bytes
  // that came. The result in front of it is still delivered.
  EXPECT_TRUE(Dispatch(4116, vtest::Bytes(deleted.begin(), deleted.end() - 1)));
  EXPECT_TRUE(Dispatch(4123, vtest::Bytes(checked.begin(), checked.end() - 2)));
  // Ten bytes hold the u32 and six bytes of the GUID, so both the GUID and the name fall back to
  // their defaults.
  EXPECT_TRUE(Dispatch(4126, vtest::Bytes(renamed.begin(), renamed.begin() + 10)));
  EXPECT_EQ(Calls(), "delete(1,0) | check(3,) | rename(1,0,)");
  selection.calls.clear();
  // Without a port the packet still counts as handled: Dispatch answers true and the recorder
  // hears nothing.
  Ports().loginSelection = nullptr;
  EXPECT_TRUE(Dispatch(4116, deleted));
  EXPECT_TRUE(selection.calls.empty());
}

}  // namespace
}  // namespace nettest
