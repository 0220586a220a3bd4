#include "platform/ime/InputSystem.h"

#include <algorithm>
#include <cstring>

namespace ime {

InputSystem& InputSystem::Instance() {
  static InputSystem system;
  return system;
}

void InputSystem::Reset() { *this = InputSystem(); }

void InputSystem::SetKeyboardLanguage(uint16_t language, bool isInputMethod, const std::wstring& name) {
  language_ = language;
  isInputMethod_ = isInputMethod;
  name_ = name;
}

InputContext* InputSystem::ContextOf(HWND window) {
  const auto found = associated_.find(window);
  if (found != associated_.end()) return found->second;
  contexts_.push_back(std::make_unique<InputContext>());
  associated_[window] = contexts_.back().get();
  return contexts_.back().get();
}

bool InputSystem::IsAssociated(HWND window) const {
  const auto found = associated_.find(window);
  return found == associated_.end() || found->second != nullptr;
}

HIMC InputSystem::ImmGetContext(HWND window) {
  if (noContext_) return nullptr;
  HIMC context = ContextOf(window);
  if (context != nullptr) ++context->borrowed;
  return context;
}

bool InputSystem::ImmReleaseContext(HWND /*window*/, HIMC context) {
  if (context == nullptr || context->borrowed == 0) return false;
  --context->borrowed;
  return true;
}

HIMC InputSystem::ImmAssociateContext(HWND window, HIMC context) {
  HIMC old = ContextOf(window);
  associated_[window] = context;
  return old;
}

int32_t InputSystem::ImmGetCompositionStringW(HIMC context, uint32_t index, void* buffer, uint32_t bytes) {
  if (context == nullptr) return -1;
  const std::wstring* text = nullptr;
  if (index == GCS_COMPSTR) text = &context->composition;
  if (index == GCS_COMPREADSTR) text = &context->reading;
  if (index == GCS_RESULTSTR) text = &context->result;
  if (index == GCS_CURSORPOS) return static_cast<int32_t>(context->cursorPos);
  if (index == GCS_DELTASTART) return static_cast<int32_t>(context->deltaStart);
  if (text == nullptr) return -1;
  std::vector<uint8_t> units;
  for (const wchar_t c : *text) {
    units.push_back(static_cast<uint8_t>(c & 0xFF));
    units.push_back(static_cast<uint8_t>((c >> 8) & 0xFF));
  }
  if (buffer == nullptr) return static_cast<int32_t>(units.size());
  const uint32_t copied = std::min<uint32_t>(bytes, static_cast<uint32_t>(units.size()));
  std::memcpy(buffer, units.data(), copied);
  return static_cast<int32_t>(copied);
}

uint32_t InputSystem::ImmGetCandidateListW(HIMC context, uint32_t, void* buffer, uint32_t bytes) {
  if (context == nullptr || context->candidates.empty()) return 0;
  const std::vector<uint8_t> list = context->CandidateListBytes();
  if (buffer == nullptr) return static_cast<uint32_t>(list.size());
  if (bytes < list.size()) return 0;
  std::memcpy(buffer, list.data(), list.size());
  return static_cast<uint32_t>(list.size());
}

bool InputSystem::ImmGetConversionStatus(HIMC context, uint32_t& conversion, uint32_t& sentence) {
  if (context == nullptr) return false;
  conversion = context->conversion;
  sentence = context->sentence;
  return true;
}

bool InputSystem::ImmSetConversionStatus(HIMC context, uint32_t conversion, uint32_t sentence) {
  if (context == nullptr) return false;
  context->conversion = conversion;
  context->sentence = sentence;
  return true;
}

bool InputSystem::ImmSetCompositionStringW(HIMC context) {
  if (context == nullptr) return false;
  context->composition.clear();
  context->reading.clear();
  return true;
}

bool InputSystem::ImmNotifyIME(HIMC context, uint32_t action, uint32_t index, uint32_t /*value*/) {
  if (context == nullptr || action != NI_COMPOSITIONSTR) return false;
  if (index != CPS_COMPLETE && index != CPS_CANCEL) return false;
  ++context->compositionEnds;
  // Completed, what is composed becomes the result the window then reads.
  if (index == CPS_COMPLETE) context->result = context->composition;
  context->composition.clear();
  context->reading.clear();
  return true;
}

}  // namespace ime
