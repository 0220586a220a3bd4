#include "client/script/lwStyleString.h"

#include "client/script/LuaClass.h"
#include "client/script/lwWString.h"

bool lwStyleString::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwStyleString>(L, "StyleString")
      .SetConstructor<>()
      .AddMethod("GetNormalText", &lwStyleString::GetNormalText)
      .AddMethod("IsNil", &lwStyleString::IsNil);
  return true;
}

lwWString lwStyleString::GetNormalText() const {
  std::wstring text;
  for (const XUI::tagStyleChar& ch : text_.Chars()) text.push_back(ch.wChar);
  return lwWString(text);
}
