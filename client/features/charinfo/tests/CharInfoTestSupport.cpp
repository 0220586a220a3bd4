/*
 * Builds the world the character window's tests run in: a generated layout, numbered texts, and
 * two units reachable through a pilot registry. SetUp points the program's globals at members of
 * the fixture and TearDown takes them back before those members die. The parsed layout outlives a
 * single test, so tests work on windows opened from it under fresh names. The static helpers then
 * find controls by path and read their text or number.
 */
#include "client/features/charinfo/tests/CharInfoTestSupport.h"

#include <string>

#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace charinfotest {
namespace {

// Repeats the format count times with its # signs replaced by the index, counting from 0. A format
// of "L#" and a count of 3 give "L0L1L2".
std::string Numbered(const std::string& format, int32_t count) {
  std::string out;
  for (int32_t i = 0; i < count; ++i) {
    std::string element = format;
    // The search starts again from the front after each replacement and ends because the digits
    // put in contain no #.
    for (size_t at = element.find('#'); at != std::string::npos; at = element.find('#')) {
      element.replace(at, 1, std::to_string(i));
    }
    out += element;
  }
  return out;
}

// The character page as both windows hold it: the lines, the two panels
// of five rows, the view buttons and the sixteen equipment slots.
std::string CharacterPage() {
  return R"(<FORM ID="FRM_CHAR_INFO" W="300" H="300">
    <IMG ID="FRM_CHAR_ICON" W="20" H="20" U="10" V="6"/><FORM ID="FRM_CHAR_TEXT" W="50" H="20"/>
    <IMG ID="FRM_GUILD_ICON" W="20" H="20" U="10" V="10"/><FORM ID="FRM_GUILD_TEXT" W="50" H="20"/>
    <CHECK_BUTTON ID="CBTN_MY_INFO" W="10" H="10"/><CHECK_BUTTON ID="CBTN_GUILD_INFO" W="10" H="10"/>
    <FORM ID="FRM_INFO_TYPE_L" X="12" Y="40" W="60" H="14"/><FORM ID="FRM_INFO_TYPE_R" X="80" Y="40" W="60" H="14"/>)" +
         Numbered(R"(<FORM ID="FRM_INFO_L#" W="60" H="10"><FORM ID="FRM_VALUE" W="20" H="10"/></FORM>)", 5) +
         Numbered(R"(<FORM ID="FRM_INFO_R#" W="60" H="10"><FORM ID="FRM_VALUE" W="20" H="10"/></FORM>)", 5) +
         R"(<CHECK_BUTTON ID="BTN_DEFAULT_VIEW" W="10" H="10"/><CHECK_BUTTON ID="BTN_CASH_VIEW" W="10" H="10"/>)" +
         Numbered(R"(<ICON ID="FRM_EQUIP_ICON#" W="10" H="10"/>)", 16) + R"(<FORM ID="FRM_BG" W="200" H="200">)" +
         Numbered(R"(<IMG ID="FRM_ICON_OUTLINE#" W="10" H="10" U="8" V="1"/><FORM ID="FRM_ICON_NAME#" W="10" H="10"/>)",
                  16) +
         "</FORM></FORM>";
}

// The pet page with its lines, its tiredness bar, one ability panel, its
// skill icons and its no-pet cover.
std::string PetPage() {
  // The right rows name their value control SFRM_VALUE, unlike the left rows' FRM_VALUE, so a path
  // written for one side does not fit the other.
  return R"(<FORM ID="FRM_PET_INFO" W="300" H="300"><IMG ID="IMG_BALLOON" W="10" H="10"/>
    <BUTTON ID="BTN_COLOR_CHANGE" W="10" H="10"/><FORM ID="FRM_TIRED_TEXT" W="40" H="10"/>
    <ANI_BAR ID="BAR_TIRED" W="40" H="10"/><CHECK_BUTTON ID="CBTN_SKILL" W="10" H="10"/>
    <FORM ID="SFRM_NAME_SHADOW" W="40" H="10"/><FORM ID="SFRM_USE_SHADOW" W="40" H="10"/>
    <FORM ID="FRM_LV_TEXT" W="40" H="10"/><FORM ID="SFRM_TYPE_SHADOW" W="40" H="10"/>
    <FORM ID="FRM_INFO" W="200" H="100"><FORM ID="FRM_INFO_TYPE_L" W="60" H="14"/>)" +
         Numbered(R"(<FORM ID="FRM_INFO_L#" W="60" H="10"><FORM ID="FRM_VALUE" W="20" H="10"/></FORM>)", 5) +
         Numbered(R"(<FORM ID="FRM_INFO_R#" W="60" H="10"><FORM ID="SFRM_VALUE" W="20" H="10"/></FORM>)", 2) +
         R"(</FORM><FORM ID="FRM_SKILL" W="200" H="100">)" + Numbered(R"(<ICON ID="ICN_SKILL#" W="10" H="10"/>)", 18) +
         R"(</FORM><FORM ID="FRM_NOT_EXIST_PET_COVER" W="300" H="300"/></FORM>)";
}

std::string Layout() {
  return "<XUI>" + std::string(R"(<FORM ID="CharInfo" W="300" H="300">)") +
         Numbered(R"(<CHECK_BUTTON ID="CBTN_TAB_#" W="10" H="10"/>)", 3) + CharacterPage() +
         PetPage() + R"(<FORM ID="FRM_CHAR_CARD" W="10" H="10"/></FORM>)" +
         R"(<FORM ID="SFRM_OTHER_CharInfo" W="300" H="300">)" +
         Numbered(R"(<FORM ID="SFRM_TAB#" W="10" H="10"><CHECK_BUTTON ID="CBTN_TAB" W="10" H="10"/></FORM>)", 2) +
         CharacterPage() + R"(<FORM ID="FRM_CHAR_CARD" W="10" H="10"/></FORM>)" +
         R"(<FORM ID="SFRM_CHARINFO_POPUP" W="60" H="80"><FORM ID="FRM_Option_BG" W="60" H="80"/></FORM>)" +
         "</XUI>";
}

}  // namespace

// A guid that is not in the map yields null, which is how a test makes a character whose pilot is
// missing.
IActionPilot* Registry::FindPilot(const Kt::GUID& guid) const {
  const auto found = pilots.find(guid);
  return found != pilots.end() ? found->second : nullptr;
}

// The guid alone is not enough: without a pilot set there is no own player, even for a matching
// guid.
bool Registry::IsMyPlayer(const Kt::GUID& guid) const { return guid == player && pilot != nullptr; }

void CharInfoTest::SetUp() {
  ASSERT_TRUE(xuitest::InitProgramManager());
  // The static makes the layout parse once per test program, on the first SetUp; later tests share
  // the result through the manager's single instance.
  static const bool loaded = XUI::CXUI_Manager::Instance().Reader().ParseText(Layout());
  ASSERT_TRUE(loaded);
  // Each listed number gets a text naming itself, so 224 reads T224 and an expected string shows
  // which text number was used.
  for (const int32_t number : {224, 280, 5995, 5992, 5993, 5994, 790680, 792040, 207, 791550, 3010, 1804, 790684,
                               400142, 400143, 400144, 400145, 790658, 790659, 790660, 790661, 791580, 6006}) {
    texts.SetText(number, L"T" + std::to_wstring(number));
  }
  g_pkTT = &texts;
  SetUIScriptServices(&services);
  // The ids are fixed before the registry is filled below, since its map is keyed by them.
  player.SetID(Kt::GUID(std::string("11111111-0000-0000-0000-000000000001")));
  player.SetName(L"Hero");
  other.SetID(Kt::GUID(std::string("22222222-0000-0000-0000-000000000002")));
  other.SetName(L"Stranger");
  playerPilot.unit = &player;
  otherPilot.unit = &other;
  registry.pilot = &playerPilot;
  registry.player = player.GetID();
  registry.pilots[player.GetID()] = &playerPilot;
  registry.pilots[other.GetID()] = &otherPilot;
  IPilotRegistry::SetCurrent(&registry);
}

// The registry, services and text table are members of the fixture, so the global pointers to them
// must be cleared before it is destroyed.
void CharInfoTest::TearDown() {
  IPilotRegistry::SetCurrent(nullptr);
  SetUIScriptServices(nullptr);
  g_pkTT = nullptr;
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();
}

XUI::CXUI_Wnd* CharInfoTest::Open(const wchar_t* id, bool keepName) {
  // The counter runs on across tests, so a name such as CharInfo#3 is given out once in a program
  // run and a test does not get a window left by another.
  static int32_t copies = 0;
  const std::wstring name = keepName ? std::wstring() : std::wstring(id) + L"#" + std::to_wstring(++copies);
  return XUI::CXUI_Manager::Instance().Activate(id, false, name);
}

XUI::CXUI_Wnd* CharInfoTest::Control(XUI::CXUI_Wnd* parent, const std::wstring& path) {
  XUI::CXUI_Wnd* at = parent;
  size_t start = 0;
  // For FRM_INFO_L0/FRM_VALUE the first slash is at 11, so the first pass looks up FRM_INFO_L0 and
  // the second, from 12 on, FRM_VALUE. A missing step makes the pointer null and ends the walk.
  while (at != nullptr && start <= path.size()) {
    const size_t end = path.find(L'/', start);
    at = at->GetControl(path.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  // A missing control is recorded as a failure here, but the test runs on, so callers still have
  // to deal with null.
  EXPECT_NE(at, nullptr) << std::string(path.begin(), path.end());
  return at;
}

std::wstring CharInfoTest::Text(XUI::CXUI_Wnd* parent, const std::wstring& path) {
  XUI::CXUI_Wnd* window = Control(parent, path);
  return window != nullptr ? window->Text() : L"<none>";
}

int32_t CharInfoTest::IntData(XUI::CXUI_Wnd* window) {
  // The odd start value comes back when the window is null or its data is not four bytes long, so
  // such a case is not mistaken for a stored 0.
  int32_t value = -12345;
  if (window != nullptr && window->GetCustomDataSize() == sizeof value) window->CopyCustomDataTo(&value, sizeof value);
  return value;
}

}  // namespace charinfotest
