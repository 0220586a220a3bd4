/*
 * Parses a key text into a sequence and tracks its keys through press and release events. Feed
 * records each event in at most one entry, then lets the check of the sequence's kind decide
 * whether the pattern is complete, still possible or broken. A press number of 0 marks an entry as
 * not pressed, so the counter passed in must be non-zero for a press. Times are subtracted
 * unsigned, which keeps the differences right when the clock wraps.
 */
#include "client/app/SSlotEx.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "client/app/QdInput.h"

namespace {

bool IsSequenceOperator(char c) { return c != 0 && std::strchr("^|+*.", c) != nullptr; }

}  // namespace

// Example: "17^18." gives the keys 17 and 18, the two-step kind and completion on press.
std::unique_ptr<SSlotEx> SSlotEx::Create(uint32_t uiUniqueKey, const std::string& kKeyText, uint32_t uiWindow,
                                         bool bKeep, bool bNoReset) {
  if (kKeyText.size() > MAX_KEY_TEXT) return nullptr;
  auto spSlot = std::make_unique<SSlotEx>();
  spSlot->uiUniqueKey = uiUniqueKey;
  spSlot->bKeep = bKeep;
  spSlot->bNoReset = bNoReset;
  std::string kOperators;
  for (char c : kKeyText) {
    if (std::isdigit(static_cast<unsigned char>(c)) || !IsSequenceOperator(c)) continue;
    kOperators += c;
    if (kOperators.size() > 3) return nullptr;
  }
  // The pieces between operators: the first three are the keys.
  size_t uiStart = 0;
  // Empty pieces are skipped and do not use up an entry; keys after the third are ignored.
  while (spSlot->iKeyCount < MAX_KEYS && uiStart <= kKeyText.size()) {
    size_t uiEnd = uiStart;
    while (uiEnd < kKeyText.size() && !IsSequenceOperator(kKeyText[uiEnd])) ++uiEnd;
    if (uiEnd > uiStart) {
      spSlot->akEntries[spSlot->iKeyCount++].uiKey =
          static_cast<uint32_t>(std::strtoul(kKeyText.substr(uiStart, uiEnd - uiStart).c_str(), nullptr, 10));
    }
    uiStart = uiEnd + 1;
  }
  // When several kind operators occur, the last one decides; a "." leaves the kind alone.
  for (char c : kOperators) {
    switch (c) {
      case '^':
        spSlot->iKind = KIND_TWO_STEP;
        break;
      case '|':
        spSlot->iKind = KIND_CHORD;
        break;
      case '+':
        spSlot->iKind = KIND_ORDERED;
        break;
      case '*':
        spSlot->iKind = KIND_STAR;
        break;
      default:
        spSlot->iFireOnPress = FIRE_ON_PRESS;
    }
  }
  if (spSlot->iKind != KIND_NONE) spSlot->uiWindow = uiWindow;
  return spSlot;
}

// Keeps the keys and forgets their presses, so the sequence can start again.
void SSlotEx::Reset() {
  for (Entry& kEntry : akEntries) kEntry = Entry{kEntry.uiKey, 0, 0, false};
}

// The second press becomes the first of a new try while both keys stay in place. For "17^17", a
// tap that comes too late thus counts as the first tap of the next pair.
void SSlotEx::DropFirstEntry() {
  akEntries[0] = Entry{akEntries[0].uiKey, akEntries[1].uiPressTime, akEntries[1].uiPressNumber, akEntries[1].bDown};
  akEntries[1] = Entry{akEntries[1].uiKey, 0, 0, false};
}

uint32_t SSlotEx::Feed(const QdInput& kInput, const Moment& kMoment) {
  const uint32_t uiKey = kInput.GetUKey();
  const bool bPressed = kInput.IsPressed();
  for (int32_t i = 0; i < iKeyCount; ++i) {
    Entry& kEntry = akEntries[i];
    // Entries already pressed are passed over, so the search reaches the next one expected.
    if (kEntry.uiKey != uiKey) {
      // Only the next key of an ordered sequence can be taken.
      if (iKind == KIND_ORDERED && kEntry.uiPressNumber == 0) break;
      continue;
    }
    // The break lets one press fill one entry only; without it, "17^17" would take a single tap as
    // both presses.
    if (kEntry.uiPressNumber == 0 && bPressed) {
      kEntry.uiPressTime = kMoment.uiNow;
      kEntry.uiPressNumber = kMoment.uiPressNumber;
      kEntry.bDown = true;
      break;
    }
    if (!bPressed && kEntry.bDown) {
      kEntry.bDown = false;
      break;
    }
  }
  // The check runs even when the key matched no entry, so unrelated events can also expire a stale
  // sequence.
  bool bComplete = false;
  switch (iKind) {
    case KIND_TWO_STEP:
      bComplete = CheckTwoStep(kMoment);
      break;
    case KIND_CHORD:
      bComplete = CheckChord(kMoment);
      break;
    case KIND_ORDERED:
      bComplete = CheckOrdered(kMoment);
      break;
    default:
      break;
  }
  if (!bComplete) return 0;
  Reset();
  return uiUniqueKey;
}

bool SSlotEx::CheckTwoStep(const Moment& kMoment) {
  const Entry& kFirst = akEntries[0];
  const Entry& kSecond = akEntries[1];
  if (kFirst.uiPressNumber == 0) return false;
  const bool bSecondPressed = kSecond.uiPressNumber != 0;
  // The press numbers must be consecutive: 41 and 42 pass, 41 and 43 mean another press came
  // between. The time limit also covers the release: with a window of 300 and a first press at
  // 1000, an event after 1300 drops that press.
  if (kMoment.uiNow - kFirst.uiPressTime > uiWindow ||
      (bSecondPressed && (kSecond.uiPressTime - kFirst.uiPressTime > uiWindow ||
                          kSecond.uiPressNumber - kFirst.uiPressNumber != 1))) {
    DropFirstEntry();
    return false;
  }
  // The limit is strict here: a gap equal to the window neither completes nor drops the sequence.
  if (!bSecondPressed || kSecond.uiPressTime - kFirst.uiPressTime >= uiWindow) return false;
  return iFireOnPress == FIRE_ON_PRESS ? kSecond.bDown : !kSecond.bDown;
}

bool SSlotEx::CheckChord(const Moment& kMoment) {
  const Entry& kA = akEntries[0];
  const Entry& kB = akEntries[1];
  // Equal numbers mean that neither key is pressed, since one press fills one entry only.
  if (kA.uiPressNumber == kB.uiPressNumber) return false;
  // The lower non-zero number came first; with 0 and 7, the key numbered 7 is the first.
  const bool bBFirst = kA.uiPressNumber == 0 || (kB.uiPressNumber != 0 && kB.uiPressNumber < kA.uiPressNumber);
  const Entry& kFirst = bBFirst ? kB : kA;
  const Entry& kSecond = bBFirst ? kA : kB;
  // Both keys must stay down: releasing the first before the second arrives starts the chord over.
  if (kFirst.uiPressNumber != 0 &&
      (!kFirst.bDown || kMoment.uiNow - kFirst.uiPressTime > uiWindow ||
       (kSecond.uiPressNumber != 0 && (!kSecond.bDown || kSecond.uiPressTime - kFirst.uiPressTime > uiWindow)))) {
    Reset();
    return false;
  }
  return kSecond.uiPressNumber != 0 && kSecond.uiPressTime - kFirst.uiPressTime < uiWindow && kFirst.bDown &&
         kSecond.bDown;
}

bool SSlotEx::CheckOrdered(const Moment& kMoment) {
  if (!kMoment.bOrderedAllowed || iKeyCount == 0) return false;
  int32_t iPressed = 0;
  for (int32_t i = 0; i < iKeyCount && akEntries[i].uiPressNumber != 0; ++i, ++iPressed) {
    if (i == 0) continue;
    const Entry& kPrevious = akEntries[i - 1];
    const Entry& kEntry = akEntries[i];
    // The window applies to each gap, not to the whole: with 300, presses at 1000, 1300 and 1600
    // complete three keys. Press numbers 5, 6 and 8 reset the sequence.
    if (kEntry.uiPressNumber != kPrevious.uiPressNumber + 1 || kEntry.uiPressTime - kPrevious.uiPressTime > uiWindow) {
      Reset();
      return false;
    }
  }
  return iPressed == iKeyCount;
}
