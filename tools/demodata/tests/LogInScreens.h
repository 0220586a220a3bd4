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
// The message box at (312, 304): its OK at (452, 412), 120 x 36. The
// yes/no box in its place: its No at (532, 412), 120 x 36.
constexpr int kMessageOkX = 512, kMessageOkY = 430;
constexpr int kQuestionNoX = 592, kQuestionNoY = 430;
// The channel window at (252, 338): Channel 3's row at (272, 468), 440 x
// 28; Connect at (602, 716), 140 x 36.
constexpr int kChannel3X = 400, kChannel3Y = 482, kConnectX = 671, kConnectY = 733;
// The character list at (704, 104): Start at (794, 594), 120 x 36.
constexpr int kStartX = 854, kStartY = 612;

// The light pixels of a log-in box's text on its near-black fill (8, 8,
// 12): a focused empty box shows none, an idle empty one its preview text.
int LogInBoxText(const vtest::PngImage& picture, int boxY);
// The message box's OK button (SmallButton.dds: (70, 90, 150), or
// (90, 115, 185) under the mouse), away from its text.
bool ShowsMessageOk(const vtest::PngImage& picture);
// The character window's page (LoginDlg.dds: (24, 28, 48) at alpha 235 of
// 255) at its top right corner, clear of its texts: what lies behind adds
// at most 20 levels to each channel, the picture's JPEG 8 more either way.
// The map's sky there when the page is hidden is far lighter.
bool ShowsCharacterPage(const vtest::PngImage& picture);

}  // namespace demodata
