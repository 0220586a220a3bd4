#pragma once
// The cards that sit in sockets, by socket and card number, read from the
// table dump the client loads (TB.BIN and TB2.BIN of the run folder's
// Table folder): the card's item and the definition string of that item's
// name (0 when the item table does not hold it).
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace testserver {

struct DemoSocketCard {
  int32_t itemNo = 0;
  int32_t nameNo = 0;
};

class DemoSocketCards {
 public:
  // The folder ends with its separator. False with the reason when the dump
  // cannot be read.
  bool Load(const std::string& folder, std::string& error);
  // The card of the socket; none loaded gives nullptr.
  const DemoSocketCard* Find(int32_t socket, uint32_t card) const;
  // The card number the card item takes in the socket; 0 when it takes
  // none there.
  uint32_t CardOf(int32_t socket, int32_t itemNo) const;

 private:
  std::map<std::pair<int32_t, uint32_t>, DemoSocketCard> m_kCards;
};

}  // namespace testserver
