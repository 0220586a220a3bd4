#pragma once
// One key sequence of the local input manager: up to three keys pressed in
// a pattern that stands for one more key. Kinds: two-step "^" (the first
// key, then the second), chord "|" (both held, either order), ordered "+"
// (each key in turn, nothing between), and "*", which never completes. A
// "." makes a two-step complete on the second press instead of its release.
#include <cstdint>
#include <memory>
#include <string>

class QdInput;

struct SSlotEx {
  enum Kind : int32_t { KIND_NONE = 0, KIND_TWO_STEP = 1, KIND_CHORD = 2, KIND_ORDERED = 3, KIND_STAR = 4 };
  static constexpr int32_t MAX_ENTRIES = 10;
  static constexpr int32_t MAX_KEYS = 3;
  static constexpr size_t MAX_KEY_TEXT = 127;
  static constexpr int32_t FIRE_ON_PRESS = 4;

  struct Entry {
    uint32_t uiKey = 0;
    uint32_t uiPressTime = 0;
    uint32_t uiPressNumber = 0;
    bool bDown = false;
  };

  uint32_t uiUniqueKey = 0;
  bool bKeep = false;
  bool bNoReset = false;
  int32_t iFireOnPress = 0;
  int32_t iKeyCount = 0;
  bool bEnabled = false;
  uint32_t uiWindow = 0;
  Entry akEntries[MAX_ENTRIES];
  int32_t iKind = KIND_NONE;

  // Null for a key text longer than 127 characters or with a fourth operator.
  static std::unique_ptr<SSlotEx> Create(uint32_t uiUniqueKey, const std::string& kKeyText, uint32_t uiWindow,
                                         bool bKeep, bool bNoReset);

  // What a feed needs of the moment: the time, the keyboard press counter
  // and whether ordered sequences may complete (the window-message input
  // system with a keyboard).
  struct Moment {
    uint32_t uiNow = 0;
    uint32_t uiPressNumber = 0;
    bool bOrderedAllowed = false;
  };
  // The unique key when the event completes the sequence, else 0.
  uint32_t Feed(const QdInput& kInput, const Moment& kMoment);
  void Reset();

 private:
  bool CheckTwoStep(const Moment& kMoment);
  bool CheckChord(const Moment& kMoment);
  bool CheckOrdered(const Moment& kMoment);
  void DropFirstEntry();
};
