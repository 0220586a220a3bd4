#pragma once
// Scripted draws for the program's random numbers while in scope: each draw
// takes the next value (modulo the draw's range); past the end it repeats the last.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/util/Random.h"

class ScriptedRandom : public Kt::RandomSource {
 public:
  ScriptedRandom(std::initializer_list<uint32_t> values)
      : values_(values), previous_(Kt::InstallRandomSource(this)) {}
  ~ScriptedRandom() override { Kt::InstallRandomSource(previous_); }
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  uint32_t Next() override {
    ++draws_;
    if (next_ < values_.size()) return values_[next_++];
    return values_.empty() ? 0 : values_.back();
  }
  int Draws() const { return draws_; }

 private:
  std::vector<uint32_t> values_;
  Kt::RandomSource* previous_;
  size_t next_ = 0;
  int draws_ = 0;
};
