#pragma once
// An end-to-end run as a chain of steps on a display of its own: from the
// player standing on the map, keys and clicks each followed by a line the
// client must write in time. Once a line fails to come the hand stops, so
// that the run ends at once and its end names the step that failed; the
// checks then read what the client wrote since the map and what the server
// wrote. The pictures of a failed run are kept. The X11 headers' macros
// stay in the files that include this one.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "testing/ChildProcess.h"
#include "testing/Fixture.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/DisplayRun.h"
#include "tools/demodata/tests/FailedPictures.h"
// Last: the X11 headers' macros would break the others.
#include "tools/demodata/tests/XKeys.h"

namespace demodata {

// The demo account's name and the road's password as a person types them,
// the password in two parts for a run that acts between them.
const std::initializer_list<KeySym> kAccountKeys = {XK_d, XK_e, XK_m, XK_o};
const std::initializer_list<KeySym> kPasswordStart = {XK_Z, XK_q, XK_9, XK_p, XK_a};
const std::initializer_list<KeySym> kPasswordEnd = {XK_5, XK_5, XK_w, XK_o, XK_r, XK_d};

class StepRun {
 public:
  struct Place {
    int column;
    int row;
  };

  explicit StepRun(DisplayScreen screen = DisplayScreen(), WindowChoice window = kDemoWindow,
                   uint32_t pictureWidth = 1024, uint32_t pictureHeight = 768)
      : m_kRun(screen, window), m_uiPictureWidth(pictureWidth), m_uiPictureHeight(pictureHeight) {}

  // The run folder and pictures, to change or keep before the start.
  DisplayRun& Run() { return m_kRun; }
  // The client logs its chat lines too. Before the start.
  void LogChatLines() { m_kRun.LogChatLines(); }
  // Starts the server and the client and reads until the player stands on
  // the map; false, with the failure added, otherwise.
  bool Start();
  // The same, reading the player's and the slime's GUIDs as their units
  // are added.
  bool Start(std::string& player, std::string& slime);

  // The hand, idle once a step failed: the key and the button only press,
  // the pointer's moves read the frames after them. Each returns the run,
  // for a step's hand and its line to read as one. Places are the frame's
  // (the pictures'): on a window that shows the frame shrunk the pointer
  // goes where the window shows them.
  StepRun& Tap(KeySym key);
  StepRun& TapWith(KeySym modifier, KeySym key);
  StepRun& Click(int column, int row);
  // Press and release sent together: both come within one frame.
  StepRun& QuickClick(int column, int row);
  // The same with the keys typed behind it in one go: all come before the
  // client's next frame.
  StepRun& QuickClickAndType(int column, int row, std::initializer_list<KeySym> keys);
  StepRun& RightClick(int column, int row);
  StepRun& Drag(int fromColumn, int fromRow, int toColumn, int toRow);
  StepRun& Point(int column, int row);
  StepRun& Button(bool down);
  // Moves the pointer without reading.
  StepRun& Move(int column, int row);
  // Taps the keys one after another.
  StepRun& Type(std::initializer_list<KeySym> keys);
  // Types the line into the chat bar and sends it.
  StepRun& ChatLine(std::initializer_list<KeySym> keys);
  // Reads frames for a while.
  StepRun& Settle(int ms);
  // The road's password typed.
  StepRun& TypePassword();
  // Into the log-in dialog, its account box focused: the account, Tab and
  // the password typed.
  StepRun& TypeLogIn();
  // Stops the test server mid-run, as a lost connection; what it wrote is
  // kept for Served.
  StepRun& EndServer();

  // Clicks the places in turn, each followed by a wait of the time, until
  // the client writes the line, as a step: for a unit whose place on the
  // screen moves with where a walk ends.
  bool ClickUntil(std::initializer_list<Place> places, const std::string& line, int ms);
  // The step's line: reads until the client writes it; when it never does
  // the chain stops there. Whether it came.
  bool Await(const std::string& line, int ms);
  // The same, counting a line already written since the map: a step
  // before may have read it.
  bool AwaitShown(const std::string& line, int ms);
  // Where the output stands now, and a step's line counted from there.
  size_t Mark() { return m_kRun.Output().size(); }
  bool AwaitSince(size_t mark, const std::string& line, int ms);
  // The log-in by hand, from the dialog with its account box focused: the
  // account and the password typed and Enter, then Channel 3 and Connect,
  // as steps until the character list shows.
  bool LogInByHand();
  // Once the log-in or the realm asked for (at the mark) brings the
  // channels: Channel 3 and Connect, as steps until the character list
  // shows.
  bool ConnectToChannel3(size_t mark);
  // Walks to the place, as a step.
  bool Walk(StandPlace place);
  // Walks with the arrow key until the place's coordinate along x (or y)
  // is past the mark, below it or above it, as a step.
  bool WalkPast(KeySym key, bool alongX, float mark, bool below);
  // Strikes until the client writes the line, as a step.
  bool StrikeUntil(const std::string& line);
  // A step the test judged itself; the failure, when it did not pass.
  bool Require(bool passed, const std::string& failure);
  // The print-screen key's picture, the next of the run, as a step.
  bool Picture();
  // A line read for, but not required: the chain goes on without it.
  StepRun& ReadUntil(const std::string& line, int ms);
  // Whether every step so far passed.
  bool Passed() const { return m_kFailed.empty(); }

  // Ends the run (the client's exit checked, the server stopped); false,
  // with the failed step, all the client and the server wrote, when a step
  // failed.
  bool End();
  // What the client wrote since the map, once ended.
  const std::string& After() const { return m_kAfter; }
  // What the server wrote, once ended.
  const std::string& Served() const { return m_kServed; }
  // All the client wrote, the log-in too.
  const std::string& Output() { return m_kRun.Output(); }
  // The run's pictures, each read whole at the frame's width (the demo
  // window's 1024 pixels across unless the run chose another); false, with
  // the failure added, when their count is not the count taken or one is
  // unread.
  bool Pictures(std::vector<vtest::PngImage>& pictures) const;

  // The client wrote the text since the map; the reason leads the failure.
  void ExpectShown(const std::string& text, const std::string& reason = "") const;
  // The client did not write the text since the map.
  void ExpectNotShown(const std::string& text) const;
  // The server wrote the text.
  void ExpectServed(const std::string& text) const;
  // The server logged the request of the type with the bytes after it.
  void ExpectSent(int type, const vtest::Bytes& body) const;
  // The whole output and the error logs hold no trouble.
  void ExpectNoTrouble();
  // The same, but past the mark, where the run ended the server, the
  // packets the client could no longer send are not trouble.
  void ExpectNoTroubleAfterLoss(size_t lost);

 private:
  bool WaitOnTheMap();
  // The frame's place as the client's window shows it: the first window
  // point that the client reads as the place.
  void ToShown(int& column, int& row);

  DisplayRun m_kRun;
  uint32_t m_uiPictureWidth;
  uint32_t m_uiPictureHeight;
  // Copied before the run folder goes.
  FailedPictures m_kKept{m_kRun.Pictures()};
  size_t m_uiOnTheMap = 0;
  size_t m_uiPictures = 0;
  std::string m_kFailed;
  // What a server stopped mid-run wrote.
  std::string m_kServedBefore;
  std::string m_kAfter;
  std::string m_kServed;
};

}  // namespace demodata
