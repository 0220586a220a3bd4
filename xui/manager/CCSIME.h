#pragma once
// Text input through a hidden edit control and the game window's input
// method: routes the game window's key and input-method messages into the
// control, reads its text and selection back for the edit widgets, and keeps
// the composition, reading and candidate strings for the renderer to draw.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ime/ImeApi.h"
#include "xui/manager/XUIHooks.h"

namespace ime {
class EditControl;
}

namespace CS {

class CCSIME {
 public:
  struct SelectionRecord {
    int32_t caret = 0;
    int32_t start = 0;
    int32_t end = 0;
    int32_t compositionCursor = 0;
    int32_t compositionDeltaStart = 0;
  };
  struct CandidateEntry {
    uint32_t number;
    std::wstring text;
  };
  enum Language : int32_t { LANG_OTHER = 0, LANG_TRADITIONAL_CHINESE, LANG_JAPANESE, LANG_KOREAN, LANG_SIMPLIFIED_CHINESE };

  // Returns non-zero when it consumed the key; phase 1 down, 2 up.
  using KeyHandler = int32_t (*)(uint32_t key, CCSIME* ime, int32_t phase);
  using MessageHook = bool (*)(ime::HWND window, uint32_t& message, uintptr_t& wparam, intptr_t& lparam);

  // The two instances: single-line and multi-line edits.
  static CCSIME& SingleLine();
  static CCSIME& MultiLine();

  CCSIME();
  virtual ~CCSIME();
  CCSIME(const CCSIME&) = delete;
  CCSIME& operator=(const CCSIME&) = delete;

  bool Create(ime::HWND parent, void* instance, int32_t limit, uint32_t style, XUI::LogSink log);
  void Destroy();
  bool FilterMessage(ime::HWND window, uint32_t& message, uintptr_t& wparam, intptr_t& lparam, bool noPost,
                     bool& swallow);

  SelectionRecord GetSelection();
  void SetSelection(int32_t start, int32_t end);
  void MoveCaret(bool toHome);
  std::wstring GetText();
  void SetText(const std::wstring& text);
  void SetLimit(int32_t limit, bool clear);
  void SetNumberMode(int32_t mode, bool clear);
  void SetMultiLine(bool on, int32_t charsPerLine, int32_t maxLines, bool clear);
  void SetAlnumOnly(bool on);
  void SetNativeMode();
  void SetActive(bool on);
  // Ends a composition in progress as the input method's result, which goes
  // into the control's text; false when nothing is being composed.
  bool CompleteComposition();
  int32_t GetConversionMode();
  bool RegisterKeyHandler(uint32_t key, KeyHandler handler);
  void SetKeyFilterHook(MessageHook hook) { keyFilter_ = hook; }
  void SetCommandHook(MessageHook hook) { commandHook_ = hook; }
  void SetPassCompositionStart(bool pass) { passCompositionStart_ = pass; }
  bool CheckLineCapacity(const std::wstring& text, uint32_t key) const;
  // The same operations under the names the edit widgets use.
  void SetSecret(bool on) { secret_ = on; }
  bool IsSecret() const { return secret_; }
  void SetRestricted(bool on) { SetAlnumOnly(on); }
  void SetInputContext(bool on) { SetActive(on); }
  int32_t GetConversionStatus() { return GetConversionMode(); }

  bool IsComposing() const { return composing_; }
  const std::wstring& ImeName() const { return imeName_; }
  const std::wstring& CompositionString() const { return composition_; }
  const std::wstring& ReadingString() const { return reading_; }
  const std::vector<CandidateEntry>& Candidates() const { return candidates_; }
  uint32_t CandidateSelection() const { return candidateSelection_; }
  bool IsFullShape() const { return fullShape_; }
  bool IsSymbolMode() const { return symbolMode_; }
  int32_t GetLanguage() const { return language_; }
  int32_t Limit() const { return limit_; }
  ime::EditControl* Control() const { return control_.get(); }

 private:
  bool HandleMessage(ime::HWND window, uint32_t message, uintptr_t wparam, intptr_t& lparam);
  bool FilterKeyDown(ime::HWND window, uintptr_t wparam, intptr_t& lparam);
  bool Composition(intptr_t flags);
  std::wstring ReadCompositionString(void* context, uint32_t index);
  bool ReadCandidates();
  void ChangeConversion(bool set, uint32_t conversion, uint32_t sentence);
  void DetectLanguage();
  void RefreshImeName();
  bool IsValidText(const std::wstring& text) const;
  std::wstring StripNonAlnum(const std::wstring& text) const;
  void CancelComposition(void* context);
  void ClearInputState();

  std::vector<uint8_t> candidateBuffer_;
  std::vector<CandidateEntry> candidates_;
  uint32_t candidateSelection_ = 0;
  std::map<uint32_t, KeyHandler> keyHandlers_;
  MessageHook keyFilter_ = nullptr;
  MessageHook commandHook_ = nullptr;
  bool passCompositionStart_ = false;
  bool symbolMode_ = false;
  bool fullShape_ = false;
  int32_t numberMode_ = 0;
  bool multiLine_ = false;
  bool composing_ = false;
  bool alnumOnly_ = false;
  bool selectionDirty_ = false;
  bool textDirty_ = true;
  bool secret_ = false;
  std::wstring imeName_;
  SelectionRecord selection_;
  int32_t language_ = LANG_OTHER;
  std::wstring composition_;
  std::wstring reading_;
  std::wstring text_;
  int32_t limit_ = 0;
  int32_t charsPerLine_ = 0;
  int32_t maxLines_ = 0;
  std::unique_ptr<ime::EditControl> control_;
  void* savedContext_ = nullptr;
};

}  // namespace CS
