#pragma once
// The mission card part of the quest manager, made and destroyed with it.
class QdMissionCard {
 public:
  virtual ~QdMissionCard() = default;
};
