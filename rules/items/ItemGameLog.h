#pragma once
// The game-log records of items in item containers (main type 1300): sub
// type 4 an item put into an empty place, 5 an item taken out of a place,
// 6 an item put into a place that held one. An owner without a container in
// the map gets none. Each record: the item's name and kind of amount, its
// number, count and position number (kind x 10000 + slot), the four words
// of its enchant block and its GUID.
#include <cstdint>
#include <string>

#include "rules/units/QdLogContMap.h"

class QdItemWrapper;
struct SItemPos;

int32_t ItemPosToLogNo(const SItemPos& pos);
void FillItemLog(QdLog& log, const QdItemWrapper& item, int16_t mainType, int16_t subType);
void AddItemLog(QdLogCont& cont, const QdItemWrapper& item);
void AddItemLogByOwner(const Kt::GUID& owner, CONT_LOG_CONT& logs, const QdItemWrapper& item);
void AddItemLog5ByOwner(const Kt::GUID& owner, CONT_LOG_CONT& logs, const QdItemWrapper& item);
// item is the one put in, other the one that was there.
void AddItemPairLogByOwner(const Kt::GUID& owner, CONT_LOG_CONT& logs, const QdItemWrapper& item,
                           const QdItemWrapper& other);

// The names the item containers know these by.
inline void AddItemInsertLog(const Kt::GUID& owner, CONT_LOG_CONT& logs, const QdItemWrapper& after) {
  AddItemLogByOwner(owner, logs, after);
}
inline void AddItemModifyLog(const Kt::GUID& owner, CONT_LOG_CONT& logs, const QdItemWrapper& after,
                             const QdItemWrapper& before) {
  AddItemPairLogByOwner(owner, logs, after, before);
}
inline void AddItemRemoveLog(const Kt::GUID& owner, CONT_LOG_CONT& logs, const QdItemWrapper& before) {
  AddItemLog5ByOwner(owner, logs, before);
}

// Texts of the item owner and public codes.
std::wstring GetItemOwnerText(int32_t code);
std::wstring GetItemOwnerTextShort(int32_t code);
std::wstring GetPublicText(int32_t code);
