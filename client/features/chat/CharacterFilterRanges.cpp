/*
 * Copies the code ranges of table 86 into the shared character filter: LoadCharacterFilter picks
 * the two singletons and FeedCharacterFilter walks the rows. The table must be filled first, since
 * an empty one adds nothing.
 */
#include "client/features/chat/CharacterFilterRanges.h"

#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"

void FeedCharacterFilter(const std::vector<tagTblDefTable086>& kRows, Kt::QdUnicodeFilter& kFilter) {
  for (const tagTblDefTable086& kRow : kRows) {
    kFilter.AddRange(static_cast<uint32_t>(kRow.m0), kRow.m8 != 0, static_cast<char16_t>(kRow.m4[0]),
                     static_cast<char16_t>(kRow.m4[1]));
  }
}

bool LoadCharacterFilter() {
  FeedCharacterFilter(Kt::TSingleton<CTableDataManager>::Instance().Table<86>(),
                      Kt::TSingleton<Kt::QdUnicodeFilter>::Instance());
  return true;
}
