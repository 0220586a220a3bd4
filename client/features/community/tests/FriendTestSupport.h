#pragma once
// The friend tests' surroundings: the chat output windows the friend lines
// go to, the yes/no box, the friend texts, a recorder of sent packets, and
// hand-written friend entries.
#include <initializer_list>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/script/QdTextLookup.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"

namespace friendtest {

// A GUID of sixteen equal bytes, so its wire form reads the same in any
// byte order.
Kt::GUID GuidOf(wchar_t digit);

// One entry's wire form: group "g", sixteen bytes of the GUID digit, the
// flags, the one-letter name, no home, the link status, the ground byte
// with a null ground GUID, the class, level 5, channel 2.
std::string Entry(const char* guidByte, const char* flags, const char* nameLetter, const char* link,
                  const char* ground = "00", const char* classNo = "00");

// A GUID of sixteen bytes of the value.
Kt::GUID GuidFilled(uint8_t byte);

// Sixteen equal bytes as hex, GuidOf's wire form.
std::string Guid(const char* byte);
// That many zero bytes as hex.
std::string Zeros(size_t count);

// The packets sent since the fixture started, as bytes.
std::vector<vtest::Bytes>& Sent();

// A stream holding the bytes.
Kt::Stream Packet(const std::string& hex);

// Runs a chunk on the program's script state; the error text, empty when
// it ran.
std::string RunScript(const std::string& chunk);
// A global of the script state as text; empty when it is not one.
std::string ScriptGlobal(const char* name);
// A chunk that empties the global "calls" and makes each name a script
// function that appends "Name(arg,arg)" to it.
std::string RecordCallsChunk(std::initializer_list<const char*> names);

class FriendTest : public xuitest::XuiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The lines of the system output window, oldest first.
  std::vector<std::wstring> Lines();
  bool LastLineIs(const std::wstring& text);

  QdTextLookup texts;
  uint8_t savedFlags = 0;
};

}  // namespace friendtest
