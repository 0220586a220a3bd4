#include "client/script/lwGUID.h"

#include "base/text/TextConvert.h"
#include "client/script/LuaClass.h"
#include "platform/win32/MessageBox.h"

// A text that does not read whole leaves the groups read before it in the
// GUID; a script value built from it is the null GUID instead.
lwGUID::lwGUID(const char* text) {
  if (text != nullptr && !guid_.Set(std::string(text))) guid_ = Kt::GUID();
}

bool lwGUID::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwGUID>(L, "GUID")
      .SetConstructor<const char*>()
      .AddMethod("Set", &lwGUID::Set)
      .AddMethod("IsEqual", &lwGUID::IsEqual)
      .AddMethod("Generate", &lwGUID::Generate)
      .AddMethod("GetString", &lwGUID::GetString)
      .AddMethod("MsgBox", &lwGUID::MsgBox)
      .AddMethod("IsNil", &lwGUID::IsNil);
  return true;
}

bool lwGUID::Set(const char* text) { return text != nullptr && guid_.Set(std::string(text)); }

std::string lwGUID::GetString() const { return MB(guid_.str()); }

void lwGUID::MsgBox(const char* caption) const {
  win32::MessageBox::Show(guid_.str(), caption != nullptr ? UNI(caption) : std::wstring(), win32::MB_OK);
}

