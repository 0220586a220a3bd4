#pragma once
// Script class "WideString": one wide text carried through scripts
// unchanged. Scripts convert to and from narrow strings only at its edges
// (the constructor, Set, Add, GetStr).
#include <cstdint>
#include <string>

struct lua_State;

namespace Kt {
class QdFilterString;
}

class lwWString {
 public:
  lwWString() = default;
  explicit lwWString(std::wstring text) : text_(std::move(text)) {}
  // Null texts give an empty value.
  explicit lwWString(const char* text);
  explicit lwWString(const wchar_t* text) : text_(text != nullptr ? text : L"") {}

  // The global "GetAppendTextW" and the class with its methods.
  static bool RegisterWrapper(lua_State* L);
  // The word lists FilterString asks; null (the default) filters nothing.
  static void SetFilter(Kt::QdFilterString* filter);

  const std::wstring& GetWString() const { return text_; }
  // Native code wipes texts such as passwords this way.
  void Wipe();

  // False for nil, the text unchanged.
  bool Set(const char* text);
  void Add(const char* text);
  bool IsEqual(lwWString other) const { return text_ == other.text_; }
  void Generate() {}
  // The narrow text, in the next of 100 buffers: it stays valid for the
  // next 99 calls.
  const char* GetStr() const;
  int32_t Length() const { return static_cast<int32_t>(text_.size()); }
  bool IsNil() const { return text_.empty(); }
  // Removes the line feeds; carriage returns stay.
  void EraseCRLF();
  // Modes 1 (bad words), 2 (blocked names) and 3 (both); true when a word
  // was found, the text masked when replace is set.
  bool FilterString(int32_t mode, bool replace);
  void ReplaceInt(const char* key, int32_t value);
  void ReplaceStr(const char* key, const char* value);

 private:
  void Replace(const std::wstring& key, const std::wstring& value);

  std::wstring text_;
};

// The first text followed by the second.
lwWString GetAppendTextW(lwWString first, lwWString second);
