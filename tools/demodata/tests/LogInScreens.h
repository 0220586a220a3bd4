#pragma once
// Where the demo's log-in screens put their boxes and buttons in the
// 1024 x 768 window, and what their pictures show, for the runs that walk
// them by hand.
#include <cstdint>

#include "testing/PngImage.h"

namespace demodata {

// The log-in dialog at (352, 420): its account and password boxes at
// (452, 444) and (452, 482), 200 x 26.
constexpr int kLogInBoxX = 452, kAccountBoxY = 444, kPasswordBoxY = 482, kLogInBoxW = 200, kLogInBoxH = 26;
// The message box at (312, 231), above the log-in dialog: its OK at (452,
// 339), 120 x 36.
constexpr int kMessageOkX = 512, kMessageOkY = 357;
// The yes/no box where the message box stands, at (312, 231): its Yes at
// (372, 339), its No at (532, 339), 120 x 36.
constexpr int kQuestionYesX = 432, kQuestionNoX = 592, kQuestionY = 357;
// The channel window at (252, 290), 8 under the realm list: Channel 3's row
// at (272, 420), 440 x 28; Connect at (602, 668), 140 x 36.
constexpr int kChannel3X = 400, kChannel3Y = 434, kConnectX = 671, kConnectY = 685;
// The character list at (434, 104): Start at (524, 594), 120 x 36.
constexpr int kStartX = 584, kStartY = 612;

// The light pixels of a log-in box's text on its near-black fill (8, 8,
// 12): a focused empty box shows none, an idle empty one its preview text.
int LogInBoxText(const vtest::PngImage& picture, int boxY);
// The message box's OK button (SmallButton.dds: (70, 90, 150), or
// (90, 115, 185) under the mouse), away from its text.
bool ShowsMessageOk(const vtest::PngImage& picture);
// The character window's page (LoginDlg.dds: (24, 28, 48), opaque) at its
// top right corner, clear of its texts: within 20 levels of each channel,
// the picture's JPEG 8 more either way.
// The map's sky there when the page is hidden is far lighter.
bool ShowsCharacterPage(const vtest::PngImage& picture);

}  // namespace demodata
