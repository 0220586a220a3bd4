#pragma once
// What the demo character holds when entering the map, read from bag.xml:
// each item by number, where it lies (inventory kind and slot), its count
// its plus level (PLUS, 0 when not given) and whether a special lock holds
// it (SEALED, 0 or 1), whether it is bound (BOUND, 0 or 1) or sealed by a
// seal scroll (SEAL_MARK, 0 or 1), and the type and grade of its first
// soul option (OPTION and GRADE, none when not given), its rarity (RARITY,
// 0 when not given), for an experience card the experience it holds and
// its maximum (EXP and EXP_MAX, no card record when EXP_MAX is not given),
// and for a pet item the class and level of the pet it carries (PET_CLASS
// and PET_LEVEL, no pet when PET_CLASS is not
// given), and the state of each of its three sockets (SOCKET1 to SOCKET3: 0
// not made, 1 open, 2 failed) with the card in an open one (CARD1 to
// CARD3, 12 bits, 0 for none).
#include <cstdint>
#include <string>
#include <vector>

#include "rules/items/SItemPos.h"

namespace testserver {

struct DemoBagItem {
  int32_t itemNo = 0;
  SItemPos pos;
  int16_t count = 1;
  uint32_t plus = 0;
  bool sealed = false;
  bool bound = false;
  bool sealMark = false;
  uint32_t option = 0;
  uint32_t optionGrade = 0;
  uint32_t rarity = 0;
  int64_t exp = 0;
  int64_t expMax = 0;
  int32_t petClass = 0;
  int16_t petLevel = 1;
  uint32_t socketState[3] = {0, 0, 0};
  uint32_t socketCard[3] = {0, 0, 0};
};

// False with "path:line: reason" when the file is broken, a value is out of
// range or two items lie at one place.
bool LoadDemoBag(const std::string& path, std::vector<DemoBagItem>& bag, std::string& error);

}  // namespace testserver
