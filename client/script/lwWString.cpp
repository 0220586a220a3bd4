#include "client/script/lwWString.h"

#include <algorithm>
#include <array>

#include "base/filter/QdFilterString.h"
#include "base/text/TextConvert.h"
#include "client/script/LuaClass.h"
#include "engine/system/NiLogger.h"

namespace {

Kt::QdFilterString*& TextFilter() {
  static Kt::QdFilterString* filter = nullptr;
  return filter;
}

}  // namespace

lwWString::lwWString(const char* text) {
  if (text != nullptr) text_ = UNI(text);
}

bool lwWString::RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "GetAppendTextW", &GetAppendTextW);
  lua_tinker::ClassChain<lwWString>(L, "WideString")
      .SetConstructor<const char*>()
      .AddMethod("Set", &lwWString::Set)
      .AddMethod("Add", &lwWString::Add)
      .AddMethod("IsEqual", &lwWString::IsEqual)
      .AddMethod("Generate", &lwWString::Generate)
      .AddMethod("GetStr", &lwWString::GetStr)
      .AddMethod("Length", &lwWString::Length)
      .AddMethod("IsNil", &lwWString::IsNil)
      .AddMethod("EraseCRLF", &lwWString::EraseCRLF)
      .AddMethod("FilterString", &lwWString::FilterString)
      .AddMethod("ReplaceInt", &lwWString::ReplaceInt)
      .AddMethod("ReplaceStr", &lwWString::ReplaceStr);
  return true;
}

void lwWString::SetFilter(Kt::QdFilterString* filter) { TextFilter() = filter; }

void lwWString::Wipe() {
  std::fill(text_.begin(), text_.end(), L'\0');
  text_.clear();
}

bool lwWString::Set(const char* text) {
  if (text == nullptr) return false;
  text_ = UNI(text);
  return true;
}

void lwWString::Add(const char* text) {
  if (text != nullptr) text_ += UNI(text);
}

const char* lwWString::GetStr() const {
  static std::array<std::string, 100> ring;
  static size_t next = 0;
  next = (next + 1) % ring.size();
  ring[next] = MB(text_);
  return ring[next].c_str();
}

void lwWString::EraseCRLF() { text_.erase(std::remove(text_.begin(), text_.end(), L'\n'), text_.end()); }

bool lwWString::FilterString(int32_t mode, bool replace) {
  if (mode < 1 || mode > 3) {
    NiLogger(16, "[ASSERT](%s-%d) 0 && \"Invalid iMode\"\n", "lwWString::FilterString", __LINE__);
    mode = 0;
  }
  Kt::QdFilterString* filter = TextFilter();
  if (filter == nullptr || mode == 0) return false;
  std::wstring filtered = text_;
  const bool found = filter->Filter(filtered, true, static_cast<uint32_t>(mode));
  if (found && replace) text_ = filtered;
  return found;
}

void lwWString::ReplaceInt(const char* key, int32_t value) {
  if (key != nullptr) Replace(UNI(key), std::to_wstring(value));
}

void lwWString::ReplaceStr(const char* key, const char* value) {
  if (key != nullptr) Replace(UNI(key), value != nullptr ? UNI(value) : std::wstring());
}

// The search starts again where a replacement began, so "aaaa" with "aa" by
// "a" gives "a". A value holding the key would be found there for ever: then
// the search goes on behind the inserted text.
void lwWString::Replace(const std::wstring& key, const std::wstring& value) {
  if (key.empty()) return;
  const bool valueHoldsKey = value.find(key) != std::wstring::npos;
  std::wstring copy = text_;
  size_t at = 0;
  while ((at = copy.find(key, at)) != std::wstring::npos) {
    copy.replace(at, key.size(), value);
    if (valueHoldsKey) at += value.size();
  }
  text_ = std::move(copy);
}

lwWString GetAppendTextW(lwWString first, lwWString second) {
  return lwWString(first.GetWString() + second.GetWString());
}
