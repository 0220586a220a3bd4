#pragma once
// The input methods of the (headless) desktop: the keyboard layout and its
// language, the context of each window, and the Imm calls that read and
// change them. Tests script the layout and inject failures.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ime/ImeApi.h"
#include "platform/ime/InputContext.h"

namespace ime {

using HIMC = InputContext*;

class InputSystem {
 public:
  static InputSystem& Instance();

  // Back to one layout (language 0, not an input method) and no contexts.
  void Reset();
  // 1028, 1041, 1042, 2052 or any other language id.
  void SetKeyboardLanguage(uint16_t language, bool isInputMethod, const std::wstring& name);
  void SetNoContext(bool on) { noContext_ = on; }
  // Windows fail to be created while set.
  void SetCreateFails(bool on) { createFails_ = on; }
  bool CreateFails() const { return createFails_; }

  // The context associated with a window, made on first use.
  InputContext* ContextOf(HWND window);
  bool IsAssociated(HWND window) const;

  // The Imm calls.
  HIMC ImmGetContext(HWND window);
  // Gives back a context ImmGetContext handed out.
  bool ImmReleaseContext(HWND window, HIMC context);
  HIMC ImmAssociateContext(HWND window, HIMC context);
  // Bytes of the string (without terminator) when buffer is null; else the
  // bytes copied, at most `bytes`.
  int32_t ImmGetCompositionStringW(HIMC context, uint32_t index, void* buffer, uint32_t bytes);
  uint32_t ImmGetCandidateListW(HIMC context, uint32_t index, void* buffer, uint32_t bytes);
  bool ImmGetConversionStatus(HIMC context, uint32_t& conversion, uint32_t& sentence);
  bool ImmSetConversionStatus(HIMC context, uint32_t conversion, uint32_t sentence);
  // Any composition change through this cancels the composition.
  bool ImmSetCompositionStringW(HIMC context);
  // NI_COMPOSITIONSTR with CPS_COMPLETE makes the composition the result
  // string, with CPS_CANCEL drops it; the composition is empty after both.
  bool ImmNotifyIME(HIMC context, uint32_t action, uint32_t index, uint32_t value);
  bool ImmIsIME() const { return isInputMethod_; }
  uint32_t GetKeyboardLayout() const { return language_; }
  std::wstring ImeName() const { return isInputMethod_ ? name_ : std::wstring(); }
  // The asynchronous state of the left Ctrl key.
  void SetLeftControlDown(bool down) { leftControl_ = down; }
  bool LeftControlDown() const { return leftControl_; }

 private:
  uint16_t language_ = 0;
  bool isInputMethod_ = false;
  std::wstring name_;
  bool noContext_ = false;
  bool createFails_ = false;
  bool leftControl_ = false;
  std::vector<std::unique_ptr<InputContext>> contexts_;
  std::map<HWND, InputContext*> associated_;
};

}  // namespace ime
