#pragma once
// Script class "WideString": one wide text. Its script methods belong to the
// text bindings; packets read and write it here.
#include <string>

struct lua_State;

class lwWString {
 public:
  lwWString() = default;
  explicit lwWString(std::wstring text) : text_(std::move(text)) {}

  static bool RegisterWrapper(lua_State* L);

  const std::wstring& GetWString() const { return text_; }

 private:
  std::wstring text_;
};
