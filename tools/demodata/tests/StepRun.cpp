/*
 * Runs an end-to-end test as a chain of steps against one client on its own display. Steps act
 * only while Passed() holds: the first failed check is stored by Require, the later steps then do
 * nothing, and End reports that one failure with the whole output. Start must come first, since it
 * marks where the output on the map begins. End must come before ExpectShown, ExpectNotShown,
 * ExpectServed and ExpectSent, since it fills the texts they search.
 */
#include "tools/demodata/tests/StepRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "testing/JpegImage.h"
#include "tools/demodata/tests/ClientOutput.h"
#include "tools/demodata/tests/LogInScreens.h"
#include "tools/demodata/tests/RunTrouble.h"

namespace demodata {

bool StepRun::Start() { return m_kRun.Start() && WaitOnTheMap(); }

// Waits for both units before the wait for the map, so a unit that never came is reported as such
// and not as a player who never stood there.
bool StepRun::Start(std::string& player, std::string& slime) {
  if (!m_kRun.Start()) return false;
  if (!m_kRun.WaitForUnits(player, slime)) {
    ADD_FAILURE() << "the player and the slime were never added: " << m_kRun.Output();
    return false;
  }
  return WaitOnTheMap();
}

bool StepRun::WaitOnTheMap() {
  if (!m_kRun.WaitOnTheMap()) {
    ADD_FAILURE() << "the player never stood on the map: " << m_kRun.Output();
    return false;
  }
  // From here on the output counts as shown on the map: AwaitShown searches from this mark and End
  // cuts m_kAfter at it. A line printed during the log-in or on arrival is found only in the whole
  // Output().
  m_uiOnTheMap = m_kRun.Output().size();
  return true;
}

// Turns a place in the client's frame into one in its window, changing the caller's values. A
// window of the frame's size, or one without a size, leaves them as they are.
void StepRun::ToShown(int& column, int& row) {
  if (!Passed()) return;
  const DisplayRun::WindowPlace window = m_kRun.ClientWindow();
  const int frameWidth = int(m_uiPictureWidth), frameHeight = int(m_uiPictureHeight);
  if (window.width <= 0 || window.height <= 0 || (window.width == frameWidth && window.height == frameHeight)) return;
  // The client truncates window point x frame / window; rounding up lands
  // on the place or at most one pixel past it.
  column = (column * window.width + frameWidth - 1) / frameWidth;
  // With a 1024 wide frame in an 800 wide window, column 70 becomes (56000 + 1023) / 1024 = 55,
  // which the client takes back to 55 * 1024 / 800 = 70. Rounded down it would be 54, and the
  // client would see 69.
  row = (row * window.height + frameHeight - 1) / frameHeight;
}

StepRun& StepRun::Tap(KeySym key) {
  if (Passed()) TapKey(m_kRun.Keys(), key);
  return *this;
}

StepRun& StepRun::TapWith(KeySym modifier, KeySym key) {
  if (Passed()) TapKeyWith(m_kRun.Keys(), modifier, key);
  return *this;
}

StepRun& StepRun::Click(int column, int row) {
  ToShown(column, row);
  if (Passed()) ClickAt(m_kRun.Keys(), m_kRun.Client(), m_kRun.Output(), column, row);
  return *this;
}

StepRun& StepRun::QuickClick(int column, int row) {
  ToShown(column, row);
  if (Passed()) QuickClickAt(m_kRun.Keys(), m_kRun.Client(), m_kRun.Output(), column, row);
  return *this;
}

StepRun& StepRun::QuickClickAndType(int column, int row, std::initializer_list<KeySym> keys) {
  ToShown(column, row);
  // The namespace is spelled out because the member of the same name hides the free function; the
  // same goes for ReadUntil, StrikeUntil and ExpectNoTrouble below.
  if (Passed()) demodata::QuickClickAndType(m_kRun.Keys(), m_kRun.Client(), m_kRun.Output(), column, row, keys);
  return *this;
}

StepRun& StepRun::RightClick(int column, int row) {
  ToShown(column, row);
  if (Passed()) RightClickAt(m_kRun.Keys(), m_kRun.Client(), m_kRun.Output(), column, row);
  return *this;
}

StepRun& StepRun::Drag(int fromColumn, int fromRow, int toColumn, int toRow) {
  ToShown(fromColumn, fromRow);
  ToShown(toColumn, toRow);
  if (Passed()) DragPointer(m_kRun.Keys(), m_kRun.Client(), m_kRun.Output(), fromColumn, fromRow, toColumn, toRow);
  return *this;
}

StepRun& StepRun::Point(int column, int row) {
  ToShown(column, row);
  if (Passed()) PointAt(m_kRun.Keys(), m_kRun.Client(), m_kRun.Output(), column, row);
  return *this;
}

// Takes no place: the button acts where the pointer was last put. Point, Button(true), Point,
// Button(false) is thus a drag in separate steps, with room for a Settle in between.
StepRun& StepRun::Button(bool down) {
  if (Passed()) LeftButton(m_kRun.Keys(), down);
  return *this;
}

StepRun& StepRun::Move(int column, int row) {
  ToShown(column, row);
  if (Passed()) MovePointer(m_kRun.Keys(), column, row);
  return *this;
}

StepRun& StepRun::Type(std::initializer_list<KeySym> keys) {
  if (Passed()) TypeKeys(m_kRun.Keys(), m_kRun.Client(), m_kRun.Output(), keys);
  return *this;
}

StepRun& StepRun::ChatLine(std::initializer_list<KeySym> keys) {
  if (Passed()) TypeChatLine(m_kRun.Keys(), m_kRun.Client(), m_kRun.Output(), keys);
  return *this;
}

StepRun& StepRun::Settle(int ms) {
  if (Passed()) ReadForFrames(m_kRun.Keys(), m_kRun.Client(), m_kRun.Output(), ms, kWholeFrames);
  return *this;
}

StepRun& StepRun::TypePassword() { return Type(kPasswordStart).Type(kPasswordEnd); }

StepRun& StepRun::TypeLogIn() { return Type(kAccountKeys).Tap(XK_Tab).Settle(500).TypePassword(); }

bool StepRun::LogInByHand() {
  Settle(1000).TypeLogIn();
  // Marked before Return is pressed, so that an answer arriving at once still lies after the mark.
  const size_t typed = Mark();
  Tap(XK_Return);
  return ConnectToChannel3(typed);
}

bool StepRun::ConnectToChannel3(size_t mark) {
  // The result needs no check here: a missing answer is stored as the failure, the clicks below
  // are skipped and the last wait returns false.
  AwaitSince(mark, "OnRecvFromLogin(13902,", 30000);
  const size_t connect = Mark();
  Settle(2000).Click(kChannel3X, kChannel3Y).Settle(500).Click(kConnectX, kConnectY);
  return AwaitSince(connect, "[Demo] the character list shows", 60000);
}

bool StepRun::Await(const std::string& line, int ms) {
  if (!Passed()) return false;
  return Require(demodata::ReadUntil(m_kRun.Client(), m_kRun.Output(), line, ms), "no \"" + line + "\" in time");
}

bool StepRun::AwaitShown(const std::string& line, int ms) { return AwaitSince(m_uiOnTheMap, line, ms); }

bool StepRun::AwaitSince(size_t mark, const std::string& line, int ms) {
  if (!Passed()) return false;
  return Require(ReadUntilSince(m_kRun.Client(), m_kRun.Output(), mark, line, ms), "no \"" + line + "\" in time");
}

bool StepRun::Walk(StandPlace place) {
  if (!Passed()) return false;
  return Require(WalkTo(m_kRun.Keys(), m_kRun.Client(), m_kRun.Output(), place),
                 "the walk never reached (" + std::to_string(place.x) + ", " + std::to_string(place.y) + ")");
}

// Tries the places in turn until the line comes. The one mark before the first click lets a late
// answer to an earlier click count as well. Each place gets the full ms, so three places at 5000
// may take 15 s; an empty list fails at once.
bool StepRun::ClickUntil(std::initializer_list<Place> places, const std::string& line, int ms) {
  if (!Passed()) return false;
  const size_t mark = Mark();
  for (const Place& place : places) {
    Click(place.column, place.row);
    if (ReadUntilSince(m_kRun.Client(), m_kRun.Output(), mark, line, ms)) return true;
  }
  return Require(false, "no \"" + line + "\" after the clicks");
}

bool StepRun::WalkPast(KeySym key, bool alongX, float mark, bool below) {
  if (!Passed()) return false;
  return Require(WalkUntil(m_kRun.Keys(), m_kRun.Client(), m_kRun.Output(), key, alongX, mark, below),
                 std::string("the walk never passed ") + (alongX ? "x " : "y ") + std::to_string(mark));
}

bool StepRun::StrikeUntil(const std::string& line) {
  if (!Passed()) return false;
  return Require(demodata::StrikeUntil(m_kRun.Keys(), m_kRun.Client(), m_kRun.Output(), line),
                 "no \"" + line + "\" after ten blows");
}

// Keeps only the first failure, as later ones mostly follow from it. The result is the state of
// the whole run: after an earlier failure it is false even when this check passed.
bool StepRun::Require(bool passed, const std::string& failure) {
  if (Passed() && !passed) m_kFailed = failure;
  return Passed();
}

bool StepRun::Picture() {
  if (!Passed()) return false;
  // Counted before the shot, so the numbers start at 1 and Pictures() can compare the count with
  // the files found.
  ++m_uiPictures;
  return Require(TakeScreenShot(m_kRun.Keys(), m_kRun.Client(), m_kRun.Output(), m_kRun.Pictures(), m_uiPictures),
                 "screenshot " + std::to_string(m_uiPictures) + " not written whole");
}

// Unlike Await, a line that does not come is no failure, and the chain goes on.
StepRun& StepRun::ReadUntil(const std::string& line, int ms) {
  if (Passed()) demodata::ReadUntil(m_kRun.Client(), m_kRun.Output(), line, ms);
  return *this;
}

StepRun& StepRun::EndServer() {
  if (!Passed()) return *this;
  // Kept apart because End assigns m_kServed anew; it puts these lines before those that
  // m_kRun.End() returns.
  for (const std::string& line : m_kRun.Folder().StopServer()) m_kServedBefore += line + "\n";
  return *this;
}

// Shuts the run down after a failed step too, and only then cuts m_kAfter.
bool StepRun::End() {
  m_kServed = m_kServedBefore + m_kRun.End();
  m_kAfter = m_kRun.Output().substr(m_uiOnTheMap);
  if (Passed()) return true;
  ADD_FAILURE() << m_kFailed << "; the client, its log-in too:\n" << m_kRun.Output() << "the server:\n" << m_kServed;
  return false;
}

// The reason is printed right before "no", so it has to bring its own separator at its end.
void StepRun::ExpectShown(const std::string& text, const std::string& reason) const {
  EXPECT_NE(m_kAfter.find(text), std::string::npos) << reason << "no \"" << text << "\" in: " << m_kAfter;
}

// Before End m_kAfter holds nothing of the run, and this would pass whatever the client had shown.
void StepRun::ExpectNotShown(const std::string& text) const {
  EXPECT_EQ(m_kAfter.find(text), std::string::npos) << "\"" << text << "\" in: " << m_kAfter;
}

bool StepRun::Pictures(std::vector<vtest::PngImage>& pictures) const {
  const std::vector<std::string> shots = ScreenShots(m_kRun.Pictures());
  if (shots.size() != m_uiPictures) {
    ADD_FAILURE() << shots.size() << " screenshots, not " << m_uiPictures;
    return false;
  }
  pictures.assign(shots.size(), vtest::PngImage());
  for (size_t i = 0; i < shots.size(); ++i) {
    std::string error;
    if (!vtest::ReadJpeg(shots[i], pictures[i], error)) {
      ADD_FAILURE() << shots[i] << ": " << error;
      return false;
    }
    if (pictures[i].uiWidth != m_uiPictureWidth) {
      ADD_FAILURE() << shots[i] << " is " << pictures[i].uiWidth << " pixels across, not " << m_uiPictureWidth;
      return false;
    }
  }
  return true;
}

void StepRun::ExpectServed(const std::string& text) const {
  EXPECT_NE(m_kServed.find(text), std::string::npos) << "no \"" << text << "\" in: " << m_kServed;
}

// Compares the first request of the type in the server's lines; later ones of the same type are
// not looked at. For 20701 with {0x01, 0x11} the line has to read "20701: body 0111".
void StepRun::ExpectSent(int type, const vtest::Bytes& body) const {
  std::smatch request;
  if (!std::regex_search(m_kServed, request, std::regex(std::to_string(type) + ": body ([0-9A-F]+)"))) {
    ADD_FAILURE() << "no request " << type << " reached the server: " << m_kServed;
    return;
  }
  EXPECT_EQ(vtest::HexBytes(request[1].str()), body) << "request " << type << ": " << request[1];
}

void StepRun::ExpectNoTrouble() { demodata::ExpectNoTrouble(m_kRun.Output(), m_kRun / "bin/Log"); }

void StepRun::ExpectNoTroubleAfterLoss(size_t lost) {
  const std::string& output = m_kRun.Output();
  const std::regex unsent("\\[QdClientNetwork\\] SendPacket\\([0-9]+\\) failed\\(");
  for (const std::string& line : TroubleLines(output.substr(0, lost))) ADD_FAILURE() << "debug output: " << line;
  // The bound matters because substr throws when its start lies past the end; the length given
  // above is cut by substr itself.
  for (const std::string& line : TroubleLines(output.substr(std::min(lost, output.size())))) {
    // Once the connection is lost, packets that fail to be sent are expected. The same line before
    // the loss still fails the test, as does any line of trouble in the error log.
    if (!std::regex_search(line, unsent)) ADD_FAILURE() << "debug output: " << line;
  }
  for (const std::string& line : ErrorLogTrouble(m_kRun / "bin/Log")) ADD_FAILURE() << "error log: " << line;
}

}  // namespace demodata
