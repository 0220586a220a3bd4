/*
 * Feeds a window's key and input-method messages to a hidden edit control and caches its text,
 * selection, composition and candidates. FilterMessage picks the messages of interest,
 * HandleMessage consumes some of them, and the rest are posted to the control unless the caller
 * forbids it. Messages only mark the text dirty; GetText fetches and checks it when asked. Create
 * has to come before key handlers are registered, since it first destroys the previous state. Both
 * instances share the main window and two key flags.
 */
#include "xui/manager/CCSIME.h"

#include <cstring>
#include <mutex>

#include "platform/crt/Float.h"
#include "platform/crt/Format.h"
#include "platform/crt/Integer.h"
#include "platform/ime/EditControl.h"
#include "platform/ime/InputSystem.h"

namespace CS {
namespace {

using namespace ime;

// Shared by both instances.
struct Shared {
  // Set by each successful Create, so the later call wins for both instances. SetActive works on
  // this window's context, not the hidden edit's.
  HWND mainWindow = nullptr;
  // True from a WM_KEYDOWN with VK_PROCESSKEY, a key the input method has taken, until a WM_CHAR,
  // a WM_KEYUP or a composition result resets it.
  bool processKey = false;
  // Set when a composition ends under Traditional Chinese or Japanese. composing_ then stays true
  // until the next WM_KEYDOWN, so the key-up after the ending does not reach a key handler.
  bool deferredEnd = false;
};

Shared& Module() {
  static Shared shared;
  return shared;
}

InputSystem& Imm() { return InputSystem::Instance(); }

// Recursive because borrows nest on one thread: CompleteComposition still holds its context when
// it calls Composition, which borrows again.
std::recursive_mutex& ContextLock() {
  static std::recursive_mutex lock;
  return lock;
}

// A window's input context, borrowed under the lock and given back when the
// borrower goes; null without a window or a context.
class BorrowedImeContext {
 public:
  explicit BorrowedImeContext(HWND window)
      : lock_(ContextLock()), window_(window), context_(window != nullptr ? Imm().ImmGetContext(window) : nullptr) {}
  // The hidden edit's; null before its windows exist.
  explicit BorrowedImeContext(EditControl* control)
      : BorrowedImeContext(control != nullptr ? control->Handle() : nullptr) {}
  ~BorrowedImeContext() {
    if (context_ != nullptr) Imm().ImmReleaseContext(window_, context_);
  }
  BorrowedImeContext(const BorrowedImeContext&) = delete;
  BorrowedImeContext& operator=(const BorrowedImeContext&) = delete;
  HIMC Get() const { return context_; }

 private:
  // Declared first so that it is taken before context_ is fetched and let go only after the
  // destructor body has released the context.
  std::lock_guard<std::recursive_mutex> lock_;
  HWND window_;
  HIMC context_;
};

// Builds a little-endian value byte by byte, so no alignment is needed: 10 27 00 00 gives 0x2710,
// or 10000. The caller must make sure that at + 3 lies inside the buffer.
uint32_t ReadU32(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
         (static_cast<uint32_t>(bytes[at + 2]) << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

bool IsAlnumKey(uint32_t key) {
  return (key >= 0x30 && key <= 0x39) || (key >= 0x41 && key <= 0x5A) || (key >= 0x61 && key <= 0x7A);
}

bool IsAlnumChar(wchar_t c) {
  return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

}  // namespace

CCSIME& CCSIME::SingleLine() {
  static CCSIME single;
  return single;
}

CCSIME& CCSIME::MultiLine() {
  static CCSIME multi;
  return multi;
}

CCSIME::CCSIME() { DetectLanguage(); }

CCSIME::~CCSIME() { Destroy(); }

// Two of the flags live in Module(), so this resets them for both instances. The composition and
// reading strings are left alone.
void CCSIME::ClearInputState() {
  candidateBuffer_.clear();
  candidates_.clear();
  composing_ = false;
  Module().processKey = false;
  Module().deferredEnd = false;
}

bool CCSIME::Create(HWND parent, void*, int32_t limit, uint32_t style, XUI::LogSink log) {
  // Destroy also empties the key handler table, while the key filter and command hooks survive. If
  // creation fails below, the instance is left without a control.
  Destroy();
  if (Imm().CreateFails()) {
    if (log != nullptr) log(L"CSIME_Wnd can't be created");
    return false;
  }
  control_ = std::make_unique<EditControl>(style != 0 ? style : (WS_CHILD | ES_WANTRETURN));
  Module().mainWindow = parent;
  control_->Hide();
  // Zeroed so that SetLimit sees a change and passes a non-zero limit to the new control, even
  // when it equals the previous one.
  limit_ = 0;
  SetLimit(limit, true);
  ClearInputState();
  return true;
}

void CCSIME::Destroy() {
  ClearInputState();
  keyHandlers_.clear();
  control_.reset();
  savedContext_ = nullptr;
}

bool CCSIME::FilterMessage(HWND window, uint32_t& message, uintptr_t& wparam, intptr_t& lparam, bool noPost,
                           bool& swallow) {
  textDirty_ = true;
  selectionDirty_ = true;
  Shared& shared = Module();
  switch (message) {
    case WM_KEYDOWN:
      // The deferred end takes effect before HandleMessage runs, so this very key already counts
      // as pressed outside a composition and can reach its handler.
      if (shared.deferredEnd) {
        composing_ = false;
        shared.deferredEnd = false;
      }
      if (wparam == VK_PROCESSKEY) shared.processKey = true;
      break;
    case WM_CHAR:
      // Without a pending process key the character is left to the caller. With one, the flag is
      // used up and the character goes on to the control, except under Japanese or Korean outside
      // a composition.
      if (!shared.processKey) return false;
      shared.processKey = false;
      if (!composing_ && (language_ == LANG_JAPANESE || language_ == LANG_KOREAN)) return false;
      break;
    case WM_KEYUP:
    case WM_INPUTLANGCHANGEREQUEST:
    case WM_INPUTLANGCHANGE:
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_ENDCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_COMMAND:
    case WM_IME_SETCONTEXT:
    case WM_IME_NOTIFY:
    case WM_IME_CONTROL:
    case WM_IME_COMPOSITIONFULL:
    case WM_IME_SELECT:
    case WM_IME_REQUEST:
    case WM_IME_KEYDOWN:
    case WM_IME_KEYUP:
      break;
    case WM_IME_CHAR:
      swallow = true;
      return true;
    default:
      return false;
  }
  // False from HandleMessage means the control still has to see the message. lparam is passed by
  // reference, so the zero written for WM_IME_SETCONTEXT is what gets posted and what the caller
  // gets back.
  if (!HandleMessage(window, message, wparam, lparam) && !noPost && control_ != nullptr) {
    control_->Post(message, wparam, lparam);
  }
  return true;
}

bool CCSIME::HandleMessage(HWND window, uint32_t message, uintptr_t wparam, intptr_t& lparam) {
  const uint32_t key = static_cast<uint32_t>(wparam & 0xFFFF);
  switch (message) {
    case WM_INPUTLANGCHANGEREQUEST:
      return true;
    case WM_INPUTLANGCHANGE:
      if (!Imm().ImmIsIME()) {
        imeName_.clear();
      } else if (BorrowedImeContext(control_.get()).Get() != nullptr) {
        // The borrow in the condition has ended by now, as its temporary dies with the condition;
        // ChangeConversion takes its own.
        RefreshImeName();
        ChangeConversion(true, 0, 0);
        DetectLanguage();
        candidates_.clear();
        ClearInputState();
      }
      return true;
    case WM_KEYDOWN: {
      const auto handler = keyHandlers_.find(key);
      // Handlers run before the filter rules and only outside a composition, so keys that steer
      // the input method do not trigger them.
      if (!composing_ && handler != keyHandlers_.end() && handler->second(key, this, 1) != 0) return true;
      return FilterKeyDown(window, wparam, lparam);
    }
    case WM_KEYUP: {
      const auto handler = keyHandlers_.find(key);
      if (!composing_ && !Module().processKey && handler != keyHandlers_.end() && handler->second(key, this, 2) != 0) {
        return true;
      }
      Module().processKey = false;
      return false;
    }
    case WM_IME_STARTCOMPOSITION:
      composing_ = true;
      return !passCompositionStart_;
    case WM_IME_ENDCOMPOSITION:
      if (language_ == LANG_TRADITIONAL_CHINESE || language_ == LANG_JAPANESE) {
        Module().deferredEnd = true;
      } else {
        composing_ = false;
      }
      return false;
    case WM_IME_COMPOSITION:
      // False for a result, so the control receives the message and takes the text from it; true
      // while composing, so the unfinished string stays out of the control.
      return Composition(lparam);
    case WM_COMMAND: {
      if (commandHook_ == nullptr) return true;
      // The hook gets copies of message and wparam, so its changes to them are dropped, while a
      // change to lparam reaches the caller.
      uint32_t m = message;
      uintptr_t w = wparam;
      return commandHook_(window, m, w, lparam);
    }
    case WM_IME_SETCONTEXT:
      DetectLanguage();
      // This lparam says which of the input method's own windows to show. Zero hides them, as the
      // strings kept here are drawn instead.
      lparam = 0;
      return false;
    case WM_IME_NOTIFY:
      if (wparam == IMN_OPENCANDIDATE || wparam == IMN_CHANGECANDIDATE) ReadCandidates();
      if (wparam == IMN_CLOSECANDIDATE || wparam == IMN_SETCOMPOSITIONWINDOW) candidates_.clear();
      // With no bits given this only re-reads the mode, so it does not set off another
      // notification.
      if (wparam == IMN_SETCONVERSIONMODE) ChangeConversion(true, 0, 0);
      return true;
    case WM_IME_SELECT:
    case WM_IME_CHAR:
    case WM_IME_KEYDOWN:
    case WM_IME_KEYUP:
      return true;
    default:
      return false;
  }
}

bool CCSIME::FilterKeyDown(HWND window, uintptr_t wparam, intptr_t& lparam) {
  const uint32_t key = static_cast<uint32_t>(wparam & 0xFFFF);
  // Tests the text as it stands before the key acts. Backspace is exempt, or it could not shorten
  // a full text.
  if (multiLine_ && key != VK_BACK && control_ != nullptr && !CheckLineCapacity(control_->Text(), key)) return true;
  const bool allowed = IsAlnumKey(key) || key == VK_BACK || key == VK_HOME || key == VK_END || key == VK_INSERT ||
                       key == VK_DELETE;
  if (alnumOnly_ && !allowed) return true;
  if (key == VK_TAB) return true;
  if (key == VK_RETURN && !multiLine_) return true;
  if (keyFilter_ != nullptr) {
    // The hook reads the scan code and repeat count from the key's own lparam.
    uint32_t message = WM_KEYDOWN;
    return keyFilter_(window, message, wparam, lparam);
  }
  return false;
}

std::wstring CCSIME::ReadCompositionString(void* context, uint32_t index) {
  HIMC himc = static_cast<HIMC>(context);
  // The size is asked first, and the buffer has room for a terminator.
  const int32_t bytes = Imm().ImmGetCompositionStringW(himc, index, nullptr, 0);
  if (bytes <= 0) return std::wstring();
  std::vector<uint8_t> buffer(static_cast<size_t>(bytes) + 2, 0);
  const int32_t copied = Imm().ImmGetCompositionStringW(himc, index, buffer.data(), static_cast<uint32_t>(bytes));
  std::wstring text;
  // Two bytes form one UTF-16 unit, low byte first: 42 30 becomes 0x3042. If the second call fails
  // with a negative count, the loop is skipped and the text is empty.
  for (int32_t i = 0; i + 1 < copied; i += 2) {
    text += static_cast<wchar_t>(buffer[static_cast<size_t>(i)] | (buffer[static_cast<size_t>(i) + 1] << 8));
  }
  return text;
}

bool CCSIME::Composition(intptr_t flags) {
  const BorrowedImeContext borrowed(control_.get());
  HIMC context = borrowed.Get();
  if (context == nullptr) return false;
  // A message without flags is treated like a result: nothing is left to draw. With processKey
  // cleared, a WM_CHAR that follows is left to the caller.
  if (flags == 0 || (flags & GCS_RESULTSTR)) {
    composition_.clear();
    reading_.clear();
    selection_.compositionCursor = 0;
    Module().processKey = false;
    return false;
  }
  if (flags & GCS_COMPSTR) {
    // Under Korean the control is given the unfinished text itself, so composition_ is not filled.
    if (language_ == LANG_KOREAN) return false;
    composition_ = ReadCompositionString(context, GCS_COMPSTR);
    if (flags & GCS_CURSORPOS) {
      selection_.compositionCursor = Imm().ImmGetCompositionStringW(context, GCS_CURSORPOS, nullptr, 0) & 0xFFFF;
    }
    if (flags & GCS_DELTASTART) {
      selection_.compositionDeltaStart = Imm().ImmGetCompositionStringW(context, GCS_DELTASTART, nullptr, 0) & 0xFFFF;
    }
  }
  if (flags & GCS_COMPREADSTR) reading_ = ReadCompositionString(context, GCS_COMPREADSTR);
  if (reading_ == composition_) reading_.clear();
  return true;
}

bool CCSIME::ReadCandidates() {
  const BorrowedImeContext borrowed(control_.get());
  HIMC context = borrowed.Get();
  candidates_.clear();
  candidateBuffer_.clear();
  if (context == nullptr) return false;
  const uint32_t size = Imm().ImmGetCandidateListW(context, 0, nullptr, 0);
  // A CANDIDATELIST starts with six 32-bit fields, 24 bytes, and its offsets follow. A second call
  // that reports another size is refused, as the data would not match the buffer.
  if (size < 24) return false;
  candidateBuffer_.resize(size);
  if (Imm().ImmGetCandidateListW(context, 0, candidateBuffer_.data(), size) != size) return false;
  const uint32_t count = ReadU32(candidateBuffer_, 8);
  const uint32_t selection = ReadU32(candidateBuffer_, 12);
  uint32_t pageStart = ReadU32(candidateBuffer_, 16);
  const uint32_t pageSize = ReadU32(candidateBuffer_, 20);
  // The page start is worked out from the selection: selection 13 with pages of 5 gives 13 / 5 * 5
  // = 10, and candidateSelection_ becomes 3. Korean, or a page size of 0, keeps the reported
  // start.
  if (language_ != LANG_KOREAN && pageSize != 0) pageStart = selection / pageSize * pageSize;
  candidateSelection_ = selection - pageStart;
  // Offsets and the count come from outside: every one is checked.
  const uint64_t offsetsEnd = 24 + 4ull * count;
  // The sum is made in 64 bits, since 4 * count could wrap in 32 and pass this test. A count of 9
  // needs 24 + 36 = 60 bytes.
  if (offsetsEnd > size) return false;
  uint32_t number = 1;
  for (uint64_t i = pageStart; i < count && i < static_cast<uint64_t>(pageStart) + pageSize; ++i) {
    size_t at = ReadU32(candidateBuffer_, static_cast<size_t>(24 + 4 * i));
    std::wstring text;
    // An offset beyond the buffer gives an empty entry, which keeps the entries in step with
    // candidateSelection_.
    while (at + 1 < size) {
      const wchar_t c = static_cast<wchar_t>(candidateBuffer_[at] | (candidateBuffer_[at + 1] << 8));
      if (c == 0) break;
      text += c;
      at += 2;
    }
    candidates_.push_back(CandidateEntry{number++, text});
  }
  return true;
}

// Tells whether a key may still act on the text. With 10 characters per line and 2 lines, "ab", a
// break and "cd" count as 1 line: letters pass, but Return fails because 1 + 1 is the maximum.
// Twenty characters without a break count 20 / 10 = 2 and fail for any key.
bool CCSIME::CheckLineCapacity(const std::wstring& text, uint32_t key) const {
  if (!multiLine_) return true;
  // A characters-per-line of 0 counts as 1.
  const int32_t perLine = charsPerLine_ > 0 ? charsPerLine_ : 1;
  int32_t lines = 0;
  size_t start = 0;
  const auto fails = [&lines, key, this]() {
    return lines >= maxLines_ || (lines + 1 == maxLines_ && key == VK_RETURN);
  };
  for (;;) {
    const size_t crlf = text.find(L"\r\n", start);
    if (crlf == std::wstring::npos) break;
    // A line counts once for its break and once for each full width in it, so 10 characters before
    // a break at width 10 count as 2.
    lines += 1 + static_cast<int32_t>(crlf - start) / perLine;
    if (fails()) return false;
    start = crlf + 2;
    if (start >= text.size()) return true;
  }
  lines += static_cast<int32_t>(text.size() - start) / perLine;
  return !fails();
}

CCSIME::SelectionRecord CCSIME::GetSelection() {
  if (control_ == nullptr) return selection_;
  uint32_t start = 0;
  uint32_t end = 0;
  control_->GetSelection(start, end);
  // The caret follows the end that moved since the last call: with 3 to 3 on record and the
  // control at 3 to 7 it goes to 7, and at 1 to 7 next it goes to 1. If both moved, the end wins.
  const bool startMoved = static_cast<int32_t>(start) != selection_.start;
  const bool endMoved = static_cast<int32_t>(end) != selection_.end;
  if (startMoved) selection_.caret = static_cast<int32_t>(start);
  if (endMoved) selection_.caret = static_cast<int32_t>(end);
  selection_.start = static_cast<int32_t>(start);
  selection_.end = static_cast<int32_t>(end);
  return selection_;
}

void CCSIME::SetSelection(int32_t start, int32_t end) {
  if (start < 0 || end < 0) return;
  if (control_ != nullptr) control_->SetSelection(static_cast<uint32_t>(start), static_cast<uint32_t>(end));
  selection_.caret = end;
  selection_.start = start;
  selection_.end = end;
  selectionDirty_ = true;
}

void CCSIME::MoveCaret(bool toHome) {
  if (control_ != nullptr) control_->Send(WM_KEYDOWN, toHome ? VK_HOME : VK_END, 0);
  selectionDirty_ = true;
}

bool CCSIME::IsValidText(const std::wstring& text) const {
  if (numberMode_ == 0) return true;
  // Mode 1 wants a number other than zero, so "0" is refused while empty text passes. Any other
  // non-zero mode wants digits alone, so "0" passes there.
  if (numberMode_ == 1) return text.empty() || crt::_wtoi(text.c_str()) != 0;
  for (const wchar_t c : text) {
    if (c < L'0' || c > L'9') return false;
  }
  return true;
}

std::wstring CCSIME::StripNonAlnum(const std::wstring& text) const {
  std::wstring out;
  for (const wchar_t c : text) {
    // Line breaks and the control characters below them stay in a multi-line text.
    if (IsAlnumChar(c) || (multiLine_ && c <= L'\r')) out += c;
  }
  return out;
}

std::wstring CCSIME::GetText() {
  if (textDirty_ && control_ != nullptr) {
    text_ = control_->Text().substr(0, static_cast<size_t>(limit_) + 1);
    textDirty_ = false;
    if (!IsValidText(text_)) {
      SetText(L"");
      text_.clear();
    }
    // Only the cached copy is normalised, "007" becoming "7"; the control keeps what was typed.
    if (numberMode_ == 1 && !text_.empty()) text_ = crt::Format(L"%.0f", crt::_wtof(text_.c_str()));
    if (alnumOnly_) text_ = StripNonAlnum(text_);
  }
  return text_;
}

void CCSIME::SetText(const std::wstring& text) {
  text_ = IsValidText(text) ? text : std::wstring();
  if (control_ != nullptr) control_->SetText(text_);
  MoveCaret(false);
}

void CCSIME::SetLimit(int32_t limit, bool clear) {
  // Comes before the comparison, so a requested clear empties the text even when the limit is
  // unchanged.
  if (clear) SetText(L"");
  if (limit == limit_) return;
  limit_ = limit;
  if (control_ != nullptr) control_->SetLimit(static_cast<uint32_t>(limit < 0 ? 0 : limit));
}

void CCSIME::SetNumberMode(int32_t mode, bool clear) {
  if (clear) SetText(L"");
  if (mode == numberMode_) return;
  numberMode_ = mode;
  if (control_ == nullptr) return;
  const uint32_t style = control_->Style();
  control_->SetStyle(mode != 0 ? (style | ES_NUMBER) : (style & ~ES_NUMBER));
}

void CCSIME::SetMultiLine(bool on, int32_t charsPerLine, int32_t maxLines, bool clear) {
  // Unchanged settings still restore the line capacity as the limit: a
  // SetLimit in between (an edit taking the input) may have lowered it.
  if (!on && !multiLine_) return;
  multiLine_ = on;
  if (!on) return;
  // Each line takes its characters and a two-character break, but the last needs no break: 3 lines
  // of 10 give 3 * 12 - 2 = 34.
  SetLimit(maxLines * (charsPerLine + 2) - 2, clear);
  charsPerLine_ = charsPerLine;
  maxLines_ = maxLines;
}

void CCSIME::SetAlnumOnly(bool on) {
  if (on == alnumOnly_ || language_ == LANG_JAPANESE) return;
  alnumOnly_ = on;
  if (on) ChangeConversion(true, 0, IME_SMODE_AUTOMATIC);
}

void CCSIME::SetNativeMode() {
  if (language_ == LANG_JAPANESE) return;
  alnumOnly_ = false;
  ChangeConversion(true, IME_CMODE_NATIVE, IME_SMODE_AUTOMATIC);
}

void CCSIME::ChangeConversion(bool set, uint32_t conversionBits, uint32_t sentenceBits) {
  const BorrowedImeContext borrowed(control_.get());
  HIMC context = borrowed.Get();
  if (context == nullptr) return;
  uint32_t conversion = 0;
  uint32_t sentence = 0;
  Imm().ImmGetConversionStatus(context, conversion, sentence);
  // Only the given bits are added or removed and the others are kept: conversion 8 with bit 1
  // added becomes 9.
  if (conversionBits != 0 || sentenceBits != 0) {
    const bool lacks = (conversion & conversionBits) == 0 || (sentence & sentenceBits) == 0;
    const bool has = (conversion & conversionBits) != 0 || (sentence & sentenceBits) != 0;
    if (set && lacks) Imm().ImmSetConversionStatus(context, conversion | conversionBits, sentence | sentenceBits);
    if (!set && has) Imm().ImmSetConversionStatus(context, conversion & ~conversionBits, sentence & ~sentenceBits);
  }
  // Read back rather than assumed, so the flags show what the input method really accepted.
  Imm().ImmGetConversionStatus(context, conversion, sentence);
  fullShape_ = (conversion & IME_CMODE_FULLSHAPE) != 0;
  symbolMode_ = (conversion & IME_CMODE_SYMBOL) != 0;
}

int32_t CCSIME::GetConversionMode() {
  const BorrowedImeContext borrowed(control_.get());
  HIMC context = borrowed.Get();
  uint32_t conversion = 0;
  uint32_t sentence = 0;
  // -1 sets a missing context or a failed query apart from a real mode of 0.
  if (context == nullptr || !Imm().ImmGetConversionStatus(context, conversion, sentence)) return -1;
  return static_cast<int32_t>(conversion);
}

void CCSIME::CancelComposition(void* context) {
  HIMC himc = static_cast<HIMC>(context);
  Imm().ImmSetCompositionStringW(himc);
  Imm().ImmNotifyIME(himc, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
}

// The input method completes what it is composing: the result goes into
// the control, as its result message delivers it, and the composition ends.
bool CCSIME::CompleteComposition() {
  if (control_ == nullptr) return false;
  const BorrowedImeContext borrowed(control_.get());
  HIMC context = borrowed.Get();
  if (context == nullptr || ReadCompositionString(context, GCS_COMPSTR).empty()) return false;
  if (!Imm().ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0)) return false;
  // Sent straight to the control, past FilterMessage, so the bookkeeping follows by hand: the
  // strings are cleared, the composition is ended and the cached copies are marked dirty.
  control_->Send(WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
  Composition(GCS_RESULTSTR);
  composing_ = false;
  textDirty_ = true;
  selectionDirty_ = true;
  return true;
}

void CCSIME::SetActive(bool on) {
  HWND main = Module().mainWindow;
  if (on) {
    // The context is kept per instance, so the one that switched input off must also switch it on.
    // A repeated call finds null and does nothing.
    if (savedContext_ == nullptr) return;
    if (Imm().ImmIsIME()) RefreshImeName();
    CancelComposition(savedContext_);
    Imm().ImmAssociateContext(main, static_cast<HIMC>(savedContext_));
    savedContext_ = nullptr;
    return;
  }
  const BorrowedImeContext borrowed(main);
  HIMC context = borrowed.Get();
  // A window whose context is already detached stops here, so a repeated call does not overwrite
  // savedContext_.
  if (context == nullptr || !Imm().IsAssociated(main)) return;
  savedContext_ = context;
  CancelComposition(context);
  composition_.clear();
  reading_.clear();
  ClearInputState();
  Imm().ImmAssociateContext(main, nullptr);
}

bool CCSIME::RegisterKeyHandler(uint32_t key, KeyHandler handler) {
  // The first handler for a key stays and a later one is refused. HandleMessage calls it without a
  // null test, so it must not be null.
  return keyHandlers_.emplace(key, handler).second;
}

void CCSIME::DetectLanguage() {
  // The low word of the layout is the language identifier: 0x04110411 gives 0x0411, or 1041,
  // Japanese. The match is exact, so Chinese variants other than these two count as LANG_OTHER.
  switch (Imm().GetKeyboardLayout() & 0xFFFF) {
    case 1028:
      language_ = LANG_TRADITIONAL_CHINESE;
      break;
    case 1041:
      language_ = LANG_JAPANESE;
      break;
    case 1042:
      language_ = LANG_KOREAN;
      break;
    case 2052:
      language_ = LANG_SIMPLIFIED_CHINESE;
      break;
    default:
      language_ = LANG_OTHER;
  }
}

void CCSIME::RefreshImeName() { imeName_ = Imm().ImeName(); }

}  // namespace CS
