#pragma once
// Script class "GUID": one 16-byte identifier, as upper-case text for scripts.
#include <string>

#include "base/text/GUID.h"

struct lua_State;

class lwGUID {
 public:
  lwGUID() = default;
  explicit lwGUID(const Kt::GUID& guid) : guid_(guid) {}
  // The null GUID, then the text parsed when it is not null.
  explicit lwGUID(const char* text);

  static bool RegisterWrapper(lua_State* L);

  bool Set(const char* text);
  bool IsEqual(lwGUID other) const { return guid_ == other.guid_; }
  bool Generate() { return guid_.Generate(); }
  std::string GetString() const;
  void MsgBox(const char* caption) const;
  bool IsNil() const { return guid_.IsNull(); }

  const Kt::GUID& GetGUID() const { return guid_; }

 private:
  Kt::GUID guid_;
};
