/*
 * Builds packets from hex text, captures outgoing ones in a shared list, and reads results back
 * from the system chat list or from script globals. The fixture swaps process-wide state (text
 * table, packet sender, network flags, chat filters) in SetUp and puts it back or empties it in
 * TearDown.
 */
#include "client/features/community/tests/FriendTestSupport.h"

#include <lua.hpp>
#include <cstring>

#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/script/QdScriptState.h"
#include "xui/widgets/CXUI_List.h"

namespace friendtest {

namespace {

constexpr const char* kFriendLayout = R"(<XUI>
  <FORM ID="LOG_ITEM" W="300" H="12"><FORM ID="FRM_ID_RECT" W="60" H="12"/></FORM>
  <FORM ID="ChatOut" W="300" H="200"><FORM ID="CHAT_BG" W="300" H="200"/><FORM ID="BTN_CHATFILTER_GUILD" W="10" H="10"/><LIST ID="LST_ALL" W="300" H="150" ELEMENT_ID="LOG_ITEM"/></FORM>
  <FORM ID="SysChatOut" W="300" H="100"><LIST ID="LST_ALL" W="300" H="100" ELEMENT_ID="LOG_ITEM"/></FORM>
  <MSG_BOX ID="OK_CANCEL_BOX" W="300" H="150">
    <FORM ID="FRM_MESSAGE" X="20" W="260" H="20"/>
    <FORM ID="BTN_OK" W="60" H="20"/><FORM ID="BTN_CANCEL" W="60" H="20"/>
  </MSG_BOX>
  <MSG_BOX ID="OK_CANCEL_BOXLIMIT" W="300" H="150">
    <FORM ID="FRM_MESSAGE" X="20" W="260" H="20"/>
    <FORM ID="BTN_OK" W="60" H="20"/><FORM ID="BTN_CANCEL" W="60" H="20"/><FORM ID="BTN_REFUSE" W="60" H="20"/>
  </MSG_BOX>
</XUI>)";

// The session key is ignored, so packets of every session land in one list in sending order. The
// bytes are copied, since the stream belongs to the caller.
bool CapturePacket(const Tesk::SESSION_KEY&, const Kt::Stream& kPacket) {
  Sent().emplace_back(kPacket.Data().begin(), kPacket.Data().end());
  return true;
}

}  // namespace

Kt::GUID GuidOf(wchar_t digit) {
  std::wstring text = L"XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX";
  for (wchar_t& c : text) {
    // The dashes stay, so L'1' gives 11111111-1111-1111-1111-111111111111, the GUID that
    // Guid("11") spells in hex.
    if (c == L'X') c = digit;
  }
  return Kt::GUID(text);
}

// Each byte keeps its trailing space, so pieces can be joined directly: 16 bytes make 48
// characters, and the first 45 hold exactly 15 bytes.
std::string Guid(const char* byte) {
  std::string out;
  for (int i = 0; i < 16; ++i) out += std::string(byte) + " ";
  return out;
}

std::string Zeros(size_t count) {
  std::string zeros;
  for (size_t i = 0; i < count; ++i) zeros += "00 ";
  return zeros;
}

std::string Entry(const char* guidByte, const char* flags, const char* nameLetter, const char* link,
                  const char* ground, const char* classNo) {
  std::string guid;
  for (int i = 0; i < 16; ++i) guid += std::string(guidByte) + " ";
  // Strings are a four-byte count followed by two-byte characters, low byte first: "01 00 00 00 67
  // 00" is "g". The class number likewise fills only the low byte of its four.
  return std::string("01 00 00 00 67 00 ") + guid + flags + " 01 00 00 00 " + nameLetter + " 00 00 00 00 00 00 " +
         link + " " + ground + " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 " + classNo +
         " 00 00 00 05 00 00 00 02 00 ";
}

Kt::GUID GuidFilled(uint8_t byte) {
  Kt::GUID guid;
  std::memset(&guid, byte, sizeof(guid));
  return guid;
}

// One list for the whole process, made on first use. SetUp empties it, and a test may clear it
// between steps.
std::vector<vtest::Bytes>& Sent() {
  static std::vector<vtest::Bytes> kSent;
  return kSent;
}

// After the chunk runs, a script call Foo(1, nil) appends "Foo(1,nil)" to calls; select('#')
// counts nil arguments too. Names are pasted between single quotes, so they must not contain one.
std::string RecordCallsChunk(std::initializer_list<const char*> names) {
  std::string chunk =
      "calls = '' "
      "local function record(name, ...) local parts = {} "
      "  for i = 1, select('#', ...) do parts[#parts + 1] = tostring((select(i, ...))) end "
      "  calls = calls .. name .. '(' .. table.concat(parts, ',') .. ')' end "
      "for _, name in ipairs({";
  for (const char* name : names) chunk += std::string("'") + name + "', ";
  return chunk + "}) do _G[name] = function(...) record(name, ...) end end";
}

Kt::Stream Packet(const std::string& hex) {
  const vtest::Bytes bytes = vtest::HexBytes(hex);
  Kt::Stream packet;
  packet.Push(bytes.data(), bytes.size());
  return packet;
}

void FriendTest::SetUp() {
  XuiTest::SetUp();
  ASSERT_TRUE(Load(kFriendLayout));
  for (int32_t number : {700013, 700014, 700015, 700016, 700022, 700023, 700024, 700029, 700039, 700072, 700073,
                         700133, 400596, 700500, 96, 97}) {
    // Each text carries its own number, 700013 reading " T700013", so a chat line shows which text
    // produced it.
    texts.SetText(number, L" T" + std::to_wstring(number));
  }
  // Points into this fixture, so TearDown must reset it before the fixture dies.
  g_pkTT = &texts;
  // Made first: making the chat manager empties the filters.
  QdChatMgrClient::Instance();
  QdChatMgrUtil::ChatFilterClear();
  QdChatMgrUtil::ChatFilterAdd(1, 11, L"LST_ALL");
  manager->Activate(L"ChatOut", false, L"");
  manager->Activate(L"SysChatOut", false, L"");
  Sent().clear();
  QdClientNetwork::SetSender(&CapturePacket);
  savedFlags = g_kNetwork.GetFlags();
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
}

std::string RunScript(const std::string& chunk) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_State* L = guard.GetState();
  if (luaL_dostring(L, chunk.c_str()) == 0) return "";
  // The message is copied before the pop frees its stack slot. A non-string error becomes "?",
  // because an empty result means success.
  std::string error = lua_tostring(L, -1) ? lua_tostring(L, -1) : "?";
  lua_pop(L, 1);
  return error;
}

std::string ScriptGlobal(const char* name) {
  QdScriptState::Lock guard(QdScriptState::Instance());
  lua_State* L = guard.GetState();
  lua_getglobal(L, name);
  // Nil, tables and booleans have no string form in lua_tostring and give an empty text; numbers
  // are converted.
  std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
  lua_pop(L, 1);
  return text;
}

void FriendTest::TearDown() {
  // The chat manager outlives the test, so these four characters are removed here; a test adding
  // others must remove them itself.
  for (wchar_t digit : {L'1', L'2', L'3', L'4'}) QdChatMgrClient::Instance().RemoveUserByGuid(GuidOf(digit));
  g_kNetwork.SetFlags(savedFlags);
  QdClientNetwork::SetSender(nullptr);
  QdChatMgrUtil::ChatFilterClear();
  g_pkTT = nullptr;
  XuiTest::TearDown();
}

std::vector<std::wstring> FriendTest::Lines() {
  std::vector<std::wstring> out;
  // Both output windows have a list named LST_ALL, so the lookup starts from SysChatOut, which
  // SetUp opened.
  auto* list = dynamic_cast<XUI::CXUI_List*>(manager->FindActive(L"SysChatOut")->GetControl(L"LST_ALL"));
  for (const XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item))
    out.push_back(item->pWnd->Text());
  return out;
}

bool FriendTest::LastLineIs(const std::wstring& text) {
  const auto lines = Lines();
  // Matches part of the newest line, so colour or sender marks around the text do no harm; an
  // empty window gives false.
  return !lines.empty() && lines.back().find(text) != std::wstring::npos;
}

}  // namespace friendtest
