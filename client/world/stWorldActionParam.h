#pragma once
// The typed values a script stores on a running world action, by type code.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

struct stWorldActionParam {
  enum EType : int32_t { WAPT_NONE = 0, WAPT_INT = 1, WAPT_FLOAT = 2, WAPT_STRING = 3, WAPT_GUID = 4 };
  explicit stWorldActionParam(EType eType = WAPT_NONE) : eType(eType) {}
  virtual ~stWorldActionParam() = default;
  EType eType;
};

struct stWAPT_INT : stWorldActionParam {
  stWAPT_INT() : stWorldActionParam(WAPT_INT) {}
  int32_t iValue = 0;
};

struct stWAPT_FLOAT : stWorldActionParam {
  stWAPT_FLOAT() : stWorldActionParam(WAPT_FLOAT) {}
  float fValue = 0.0f;
};

struct stWAPT_STRING : stWorldActionParam {
  stWAPT_STRING() : stWorldActionParam(WAPT_STRING) {}
  std::string kValue;
};

struct stWAPT_GUID : stWorldActionParam {
  stWAPT_GUID() : stWorldActionParam(WAPT_GUID) {}
  Kt::GUID kValue;
};
