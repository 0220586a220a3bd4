#pragma once
// The minimap's letter icons: the plain letter while the mailbox is calm,
// the alarm of a level (2 to 4) when letters wait unread or the mailbox
// fills up. Recomputed from the mailbox's counts at each refresh.
#include <cstdint>

class LetterAlarm {
 public:
  static constexpr int32_t kMailboxCapacity = 100;

  // A new letter: the alarm replaces the plain letter.
  static void ShowLetterAlarm();
  static void UpdateLetterAlarm();
};
