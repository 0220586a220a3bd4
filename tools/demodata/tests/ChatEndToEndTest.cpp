// The demo's chat through the real client on a display of its own: on the
// map, Enter opens the chat bar, "Hello!" is typed with the display's keys
// (Shift held for the capital and the mark) and Enter sends it. The test server logs the chat line with the text's
// UTF-16 units and tells it back under the player's name; the client routes
// it into the chat output's list, which its chat text log shows. The map's
// system notice, told once the map is applied, reaches the system output.
// A second line, "#1", travels as typed and is shown as the emoticon font's
// character of the font switch table's key 1 (U+E001, the smiling face).
#include <gtest/gtest.h>

#include <string>

// Last: the X11 headers' macros (None, Success, ...) would break the others.
#include "tools/demodata/tests/StepRun.h"

namespace demodata {
namespace {

TEST(ChatEndToEndTest, ATypedLineIsSentAndShownInTheChatOutput) {
  StepRun run;
  run.LogChatLines();
  ASSERT_TRUE(run.Start());
  run.ChatLine({XK_H, XK_e, XK_l, XK_l, XK_o, XK_exclam}).Await("OnRecvFromSwitch(50004,", 30000);
  // Past the flood check's half second between two lines.
  run.Settle(1000);
  run.ChatLine({XK_numbersign, XK_1}).AwaitShown("T=EmoticonFont/}", 30000);
  run.Settle(2000);
  const bool told = run.End();
  // The line as it travelled: mode 2, then "Hello!" in UTF-16.
  run.ExpectServed(" 50003: chat mode 2 \"Hello!\" (48 00 65 00 6C 00 6C 00 6F 00 21 00)");
  run.ExpectServed(" 50003: chat mode 2 \"#1\" (23 00 31 00)");
  ASSERT_TRUE(told);
  run.ExpectShown("[Normal]Aldric : Hello!");
  run.ExpectShown("[Normal]Aldric : {T=__sf/C=__sc/}{C=0xffffffff/T=EmoticonFont/}\xEE\x80\x81{T=__rf/C=__rc/}\n");
  run.ExpectServed(" 21262: system notice sent (50406): \"Welcome to the demo map. Press Enter to chat.\"");
  // Told as the map is applied, before the run is on the map.
  EXPECT_NE(run.Output().find("[System]Welcome to the demo map. Press Enter to chat."), std::string::npos);
  run.ExpectNotShown("XUI List Add item failed");
  run.ExpectNotShown("TextTable is not exist");
  run.ExpectNotShown("(not a function)");
}

}  // namespace
}  // namespace demodata
