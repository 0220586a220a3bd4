#pragma once
// One end-to-end run on a display of its own: a copy of the run folder, the
// test server on it and the client drawing to the display, the keys' and
// the pointer's connection to the display, and at the end the client and
// the server stopped, the client's exit checked.
#include <cstdint>
#include <memory>
#include <string>

#include "testing/ChildProcess.h"
#include "testing/XvfbServer.h"
#include "tools/demodata/tests/RoadRun.h"

// Xlib's own name of a connection, without its macros.
typedef struct _XDisplay Display;

namespace demodata {

// The display's size: the tests' usual one holds the demo's 1024 x 768
// window with room around it.
struct DisplayScreen {
  int width = 1280, height = 1024;
};

class DisplayRun {
 public:
  explicit DisplayRun(DisplayScreen screen = DisplayScreen(), WindowChoice window = kDemoWindow);
  // A run left early (a failed assertion) closes its connection; the client
  // and the server stop with their processes.
  ~DisplayRun();

  DisplayRun(const DisplayRun&) = delete;
  DisplayRun& operator=(const DisplayRun&) = delete;

  // The run folder, to change before the start.
  RoadRun& Folder() { return m_kRun; }
  std::string operator/(const std::string& name) const { return m_kRun / name; }
  // The full log: the client writes its chat text log, a line for each
  // routed chat or warning line. Before the start.
  void LogChatLines();
  // The run's accounts gain the demo's second player's (the account guest),
  // whose character Mirelle walks the map. Before the start.
  void AddSecondPlayer();
  // Aldric's record in the run's accounts gains the attributes (XML text,
  // each followed by a blank). False, with the failure added, when the
  // accounts hold no Aldric. Before the start.
  bool DressAldric(const std::string& attributes);
  // The client starts with no account on its command line: it stops at
  // the log-in window for the keys and clicks of a person. Before the start.
  void WithoutAccount() { m_bAccount = false; }
  // Where the client saves its pictures.
  std::string Pictures() const { return m_kRun / "documents"; }
  // The client's window on the display: its place and size; all zero
  // before the start or without a shown window.
  struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
  };
  WindowPlace ClientWindow();

  // Starts the server and the client and connects to the display; false,
  // with the failure added, when the server gives no port or the display
  // takes no connection.
  bool Start();
  vtest::ChildProcess& Client() { return *m_spClient; }
  // The test server's log-in port, once started; 0 before.
  uint16_t ServerPort() const { return m_uiPort; }
  Display* Keys() { return m_pkKeys; }
  // The client's output read so far.
  std::string& Output() { return m_kOutput; }

  // Stops the test server in the middle of the run; what it wrote, a line
  // each. The client loses its connection.
  std::string StopServer();
  // Starts the server again on new ports, which the client reads from its
  // Config.ini at its next log-in; false, with the failure added, when the
  // server gives no port.
  bool StartServerAgain();

  // Reads until the player stands on the map (its first action request),
  // then three seconds of frames, in which every actor is drawn.
  bool WaitOnTheMap();
  // Reads until the second unit is added: the player's and the slime's
  // GUIDs, in the order they came.
  bool WaitForUnits(std::string& player, std::string& slime);

  // Closes the connection, stops the client (its exit code 0 expected) and
  // reads the rest of its output, then stops the server: what the server
  // wrote, a line each.
  std::string End();

 private:
  vtest::XvfbServer m_kDisplay;
  RoadRun m_kRun;
  std::unique_ptr<vtest::ChildProcess> m_spClient;
  Display* m_pkKeys = nullptr;
  std::string m_kOutput;
  bool m_bAccount = true;
  uint16_t m_uiPort = 0;
};

}  // namespace demodata
