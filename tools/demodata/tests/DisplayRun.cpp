/*
 * Runs a client against a test server on an X display of its own and gathers what the client
 * prints. AddSecondPlayer and DressAldric rewrite the run's accounts file, while Start launches
 * the server, then the client, then opens a separate connection to the display. The waiting
 * methods add to one shared output, m_kOutput, and search it. They and End use the client without
 * a check, so Start must have launched it first.
 */
#include "tools/demodata/tests/DisplayRun.h"

#include <gtest/gtest.h>

#include <regex>

#include "testing/Fixture.h"
#include "tools/demodata/tests/ClientOutput.h"
// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {

DisplayRun::DisplayRun(DisplayScreen screen, WindowChoice window)
    : m_kDisplay(screen.width, screen.height), m_kRun(true, window) {}

// End sets the pointer to null after closing, so the connection is closed here only if End has not
// run; closing it twice would be invalid.
DisplayRun::~DisplayRun() {
  if (m_pkKeys != nullptr) XCloseDisplay(m_pkKeys);
}

void DisplayRun::LogChatLines() { m_kRun.LogChatLines(); }

void DisplayRun::AddSecondPlayer() {
  std::string accounts = vtest::ReadFile(m_kRun / "server/accounts.xml");
  // The new account goes in front of the last closing tag, which keeps it inside the root element
  // and after the existing accounts.
  accounts.insert(accounts.rfind("</ACCOUNTS>"),
                  "<ACCOUNT ID=\"guest\" PASSWORD=\"guest\">\n<CHARACTER NAME=\"Mirelle\" CLASS=\"1\" GENDER=\"2\" "
                  "ELEMENT=\"3\" LEVEL=\"1\" SLOT=\"1\"/>\n</ACCOUNT>\n");
  vtest::WriteFile(m_kRun / "server/accounts.xml", accounts);
}

// Puts attributes directly after Aldric's name and the space that follows it. The string therefore
// needs its own trailing space, and must not repeat an attribute the element already has, which
// XML forbids.
bool DisplayRun::DressAldric(const std::string& attributes) {
  const std::string accounts = m_kRun / "server/accounts.xml";
  std::string text = vtest::ReadFile(accounts);
  const std::string aldric = "<CHARACTER NAME=\"Aldric\" ";
  const size_t at = text.find(aldric);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no Aldric in the run's accounts: " << text;
    return false;
  }
  text.insert(at + aldric.size(), attributes);
  vtest::WriteFile(accounts, text);
  return true;
}

// Port 0 means the server did not start, and then no client is launched. If only the display
// connection fails, the client is already running when this returns false.
bool DisplayRun::Start() {
  m_uiPort = m_kRun.StartServer();
  if (m_uiPort == 0) {
    ADD_FAILURE() << "the test server gave no port";
    return false;
  }
  m_spClient = m_kRun.StartDisplayClient(m_uiPort, Pictures(), m_bAccount);
  m_pkKeys = XOpenDisplay(m_kDisplay.Display().c_str());
  if (m_pkKeys == nullptr) ADD_FAILURE() << "the display " << m_kDisplay.Display() << " takes no connection";
  return m_pkKeys != nullptr;
}

std::string DisplayRun::StopServer() {
  std::string served;
  for (const std::string& line : m_kRun.StopServer()) served += line + "\n";
  return served;
}

// Launches no new client; m_uiPort is replaced by the port of the new server.
bool DisplayRun::StartServerAgain() {
  m_uiPort = m_kRun.StartServer();
  if (m_uiPort != 0) return true;
  ADD_FAILURE() << "the test server gave no port the second time";
  return false;
}

// XQueryTree lists windows from bottom to top and each viewable one overwrites the last, so the
// topmost wins. With no connection, a failed query or no viewable window, the place stays as it
// was default-made.
DisplayRun::WindowPlace DisplayRun::ClientWindow() {
  WindowPlace place;
  if (m_pkKeys == nullptr) return place;
  const Window root = DefaultRootWindow(m_pkKeys);
  Window top = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(m_pkKeys, root, &top, &parent, &children, &count) == 0) return place;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    Window child = 0;
    if (XGetWindowAttributes(m_pkKeys, children[i], &attributes) == 0 || attributes.map_state != IsViewable) continue;
    // Translating the window's own (0, 0) gives its inner corner on the root, without the border,
    // which matches the width and height taken below.
    XTranslateCoordinates(m_pkKeys, children[i], root, 0, 0, &place.x, &place.y, &child);
    place.width = attributes.width;
    place.height = attributes.height;
  }
  XFree(children);
  return place;
}

bool DisplayRun::WaitOnTheMap() {
  if (!ReadUntil(*m_spClient, m_kOutput, "PT_C_M_REQ_ACTION(", kProcessWaitMs)) return false;
  ReadForFrames(m_pkKeys, *m_spClient, m_kOutput, 3000, kWholeFrames);
  return true;
}

// Fills both names only on success. The greedy [\s\S]* crosses line ends, which a dot would not,
// and requires unit 0 to be queued before unit 1.
bool DisplayRun::WaitForUnits(std::string& player, std::string& slime) {
  if (!ReadUntil(*m_spClient, m_kOutput, "[lwWorld] DoAddUnit 1 queued", kProcessWaitMs)) return false;
  std::smatch units;
  if (!std::regex_search(m_kOutput, units,
                         std::regex("DoAddUnit 0 queued Guid\\[([0-9A-F-]+)\\][\\s\\S]*DoAddUnit 1 queued "
                                    "Guid\\[([0-9A-F-]+)\\]"))) {
    return false;
  }
  // The matches point into m_kOutput, so they are copied out before more output is added to it.
  player = units[1];
  slime = units[2];
  return true;
}

// Reads the client's remaining output before waiting for its exit, so a failed exit code is
// reported with the full log. The client must exit with 0 even though it was told to terminate.
// Returns the server's lines.
std::string DisplayRun::End() {
  if (m_pkKeys != nullptr) XCloseDisplay(m_pkKeys);
  m_pkKeys = nullptr;
  m_spClient->Terminate();
  m_kOutput += m_spClient->ReadRest(kProcessWaitMs);
  EXPECT_EQ(m_spClient->Wait(kProcessWaitMs), 0) << m_kOutput;
  return StopServer();
}

}  // namespace demodata
