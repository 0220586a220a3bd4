/*
 * Reads the bag file into a list of items, checking each value against the width or range its
 * field can hold. Every ITEM element passes the same steps: its attributes are checked, the item
 * is built, its sockets are filled in and its place is compared with the items before it. The
 * first fault ends the load with a message, and the caller's bag is replaced only when the whole
 * file has passed.
 */
#include "tools/testserver/DemoBag.h"

#include <tinyxml.h>

#include "tools/testserver/ServerXml.h"

namespace testserver {

namespace {

// The inventories a character carries items in: the bags 1 to 4.
constexpr int64_t kFirstBag = 1;
constexpr int64_t kLastBag = 4;
// The highest plus level an enchant record holds.
constexpr int64_t kMaxPlus = 31;
// The widths of the first soul option's type (8 bits) and grade (4 bits).
constexpr int64_t kMaxOptionType = 255;
constexpr int64_t kMaxOptionGrade = 15;
// The width of the enchant record's rarity, 10 bits.
constexpr int64_t kMaxRarity = 1023;
// A card's experience within what the demo's files write.
constexpr int64_t kMaxCardExp = 0x7FFFFFFF;
// A pet's class and level within their fields (32 and 16 bits).
constexpr int64_t kMaxPetClass = 0x7FFFFFFF;
constexpr int64_t kMaxPetLevel = 0x7FFF;
// A socket's state (not made, open, failed) and its card's 12 bits.
constexpr int64_t kFailedSocket = 2;
constexpr int64_t kMaxSocketCard = 0xFFF;

// SOCKETn and CARDn of the three sockets; a card sits only in an open socket.
bool ReadSockets(const ServerXmlElement& element, DemoBagItem& item, std::string& error) {
  // Index 0 reads SOCKET1 and CARD1, index 2 reads SOCKET3 and CARD3. Missing attributes leave 0,
  // a socket not made and no card.
  for (int socket = 0; socket < 3; ++socket) {
    const std::string number = std::to_string(socket + 1);
    const std::string stateName = "SOCKET" + number, cardName = "CARD" + number;
    int64_t state = 0, card = 0;
    if ((element.Has(stateName.c_str()) && !element.Number(stateName.c_str(), 0, kFailedSocket, state, error)) ||
        (element.Has(cardName.c_str()) && !element.Number(cardName.c_str(), 0, kMaxSocketCard, card, error))) {
      return false;
    }
    // State 1 is the open socket. CARD2="5" without SOCKET2 leaves the state at 0 and is refused,
    // as it is with SOCKET2="2"; CARD2="0" passes with any state.
    if (card != 0 && state != 1) {
      error = element.Fault("CARD" + number + " needs an open SOCKET" + number);
      return false;
    }
    item.socketState[socket] = static_cast<uint32_t>(state);
    item.socketCard[socket] = static_cast<uint32_t>(card);
  }
  return true;
}

// Compares places only; the same item number may lie in several slots.
bool Taken(const std::vector<DemoBagItem>& bag, const SItemPos& pos) {
  for (const DemoBagItem& item : bag) {
    if (item.pos == pos) return true;
  }
  return false;
}

}  // namespace

bool LoadDemoBag(const std::string& path, std::vector<DemoBagItem>& bag, std::string& error) {
  TiXmlDocument document;
  if (!LoadServerXml(path, document, error)) return false;
  const TiXmlElement* root = document.RootElement();
  if (root == nullptr || std::string(root->Value()) != "BAG") {
    error = path + ": the root element is not BAG";
    return false;
  }
  std::vector<DemoBagItem> read;
  for (const TiXmlElement* node = root->FirstChildElement(); node != nullptr; node = node->NextSiblingElement()) {
    const ServerXmlElement element(path, *node);
    if (std::string(node->Value()) != "ITEM") {
      error = element.Fault(std::string("unknown element ") + node->Value() + " in BAG");
      return false;
    }
    // These are the values an item gets when an optional attribute is left out: 0 for all but the
    // pet level, which starts at 1. NO, KIND, SLOT and COUNT have no such fallback, as they are
    // read without asking whether they are there.
    int64_t itemNo = 0, kind = 0, slot = 0, count = 0, plus = 0, sealed = 0, bound = 0, sealMark = 0, option = 0,
            grade = 0, rarity = 0, exp = 0, expMax = 0, petClass = 0, petLevel = 1;
    // EXP_MAX must be read before EXP, because it is the upper bound for it. With EXP_MAX="100" an
    // EXP of 100 passes and 101 is refused; without EXP_MAX the bound is 0, so an EXP of 50 is
    // refused too. The limits also keep the later casts from losing bits: COUNT ends at 0x7FFF,
    // the most an int16_t holds.
    if (!element.OnlyAttributes({"NO", "KIND", "SLOT", "COUNT", "PLUS", "SEALED", "BOUND", "SEAL_MARK", "OPTION", "GRADE",
                                 "RARITY", "EXP", "EXP_MAX", "PET_CLASS", "PET_LEVEL", "SOCKET1", "SOCKET2",
                                 "SOCKET3", "CARD1", "CARD2", "CARD3"},
                                error) ||
        (element.Has("PLUS") && !element.Number("PLUS", 0, kMaxPlus, plus, error)) ||
        (element.Has("SEALED") && !element.Number("SEALED", 0, 1, sealed, error)) ||
        (element.Has("BOUND") && !element.Number("BOUND", 0, 1, bound, error)) ||
        (element.Has("SEAL_MARK") && !element.Number("SEAL_MARK", 0, 1, sealMark, error)) ||
        (element.Has("OPTION") && !element.Number("OPTION", 0, kMaxOptionType, option, error)) ||
        (element.Has("GRADE") && !element.Number("GRADE", 0, kMaxOptionGrade, grade, error)) ||
        (element.Has("RARITY") && !element.Number("RARITY", 0, kMaxRarity, rarity, error)) ||
        (element.Has("EXP_MAX") && !element.Number("EXP_MAX", 1, kMaxCardExp, expMax, error)) ||
        (element.Has("EXP") && !element.Number("EXP", 0, expMax, exp, error)) ||
        (element.Has("PET_CLASS") && !element.Number("PET_CLASS", 1, kMaxPetClass, petClass, error)) ||
        (element.Has("PET_LEVEL") && !element.Number("PET_LEVEL", 1, kMaxPetLevel, petLevel, error)) ||
        !element.Number("NO", 1, 0x7FFFFFFF, itemNo, error) || !element.Number("KIND", kFirstBag, kLastBag, kind, error) ||
        !element.Number("SLOT", 0, 254, slot, error) || !element.Number("COUNT", 1, 0x7FFF, count, error)) {
      return false;
    }
    // The values are matched to the members of DemoBagItem by position, so their order must follow
    // the struct. The socket arrays come last and stay zero until ReadSockets fills them.
    DemoBagItem item{static_cast<int32_t>(itemNo), SItemPos(static_cast<uint8_t>(kind), static_cast<uint8_t>(slot)),
                           static_cast<int16_t>(count), static_cast<uint32_t>(plus), sealed != 0, bound != 0, sealMark != 0,
                           static_cast<uint32_t>(option), static_cast<uint32_t>(grade),
                           static_cast<uint32_t>(rarity), exp, expMax, static_cast<int32_t>(petClass),
                           static_cast<int16_t>(petLevel)};
    if (!ReadSockets(element, item, error)) return false;
    // Looks only at the items read earlier, so the message points at the second of two items
    // sharing a place.
    if (Taken(read, item.pos)) {
      error = element.Fault("two items lie in inventory " + std::to_string(kind) + " slot " + std::to_string(slot));
      return false;
    }
    read.push_back(item);
  }
  bag = read;
  return true;
}

}  // namespace testserver
