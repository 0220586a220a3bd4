#pragma once
// The skill delay bar: the window "DelayBar" with its bar "Guage" shows the
// progress (0 to 1000) of a timed action, held full for 0.2 s after its end,
// then empty once, then closed. It runs on the world's clock; without a
// world it stops and the bar closes.
#include <cstdint>
#include <string>

class QdSkillGauge {
 public:
  static QdSkillGauge& Instance();

  // Starts a run of the seconds with its caption (at most 254 characters);
  // nothing without a world.
  void SetCoolTime(float seconds, const char* caption);
  // Once per frame.
  void SkillOnTick(float frameTime);
  void Reset() { *this = QdSkillGauge(); }

 private:
  float start_ = 0.0f;
  float end_ = 0.0f;
  float holdUntil_ = 0.0f;
  float elapsed_ = 0.0f;
  int32_t progress_ = 0;
  std::string caption_;
};
