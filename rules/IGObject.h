#pragma once
// The root interface of game objects (units, skill-cast states, effects,
// learned-skill sets). Its four operations answer 0 in every class; they
// keep the order of the operations that follow them.
#include <cstdint>

class IGObject {
 public:
  IGObject() = default;
  IGObject(const IGObject&) = default;
  IGObject& operator=(const IGObject&) = default;
  virtual ~IGObject() = default;

  virtual int32_t Reserved1() { return 0; }
  virtual int32_t Reserved2(int32_t iArg) = 0;
  virtual int32_t Reserved3(int32_t iArg) = 0;
  virtual int32_t Reserved4(int32_t iFirst, int32_t iSecond) = 0;
};
