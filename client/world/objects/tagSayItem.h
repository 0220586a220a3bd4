#pragma once
// One line an NPC says: when (its type), what it shows (a text dialog
// number, action, sound, face), how long, for which players (level bounds,
// quests completed or not) and where the camera looks.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/system/NiPoint3.h"

class TiXmlElement;

struct tagSayItem {
  enum EType : int32_t { IDLE = 1, CLICK = 2, TALK = 3, WARNING = 4, TEXT_DIALOGS = 5 };

  // A SAY element; false (the item to be dropped) without an element or
  // with a TYPE that is none of the five names.
  bool ParseXml(const TiXmlElement* element);
  // Type, delay, up time, text number, action, sound, face, face animation
  // and level bounds; the quest lists and the camera position take no part.
  bool operator==(const tagSayItem& other) const;
  bool operator!=(const tagSayItem& other) const { return !(*this == other); }

  int32_t iType = 0;
  int32_t iTextNo = 0;
  float fUpTime = 0.0f;
  float fDelay = 0.0f;
  std::string kAction;
  std::string kSound;
  std::string kFace;
  int32_t iFaceAni = 0;
  int32_t iMinLevel = 0;
  int32_t iMaxLevel = 0;
  std::vector<int32_t> kCompleteQuests;
  std::vector<int32_t> kNotCompleteQuests;
  NiPoint3 kCamPos;
};
