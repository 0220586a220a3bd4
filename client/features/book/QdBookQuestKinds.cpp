/*
 * Translates quest types into kind bytes, and kind bytes into sort groups and mark cells, without
 * any state. Type 8, for example, becomes kind 132, which sorts into group 4 and is drawn with
 * cell 14.
 */
#include "client/features/book/QdBookQuestKinds.h"

namespace QdBookQuestKinds {

// A type not listed becomes kind 1.
uint8_t OpenQuestKind(int32_t iType) {
  switch (iType) {
    case 2:
      return 65;
    case 4:
      return 33;
    case 5:
    case 7:
    case 10:
    case 11:
    case 101:
      return 68;
    case 8:
    case 9:
      return 132;
    case 15:
      return 129;
    case 21:
    case 24:
    case 25:
      return 145;
    default:
      return 1;
  }
}

int32_t SortGroup(uint8_t byKind) {
  switch (byKind) {
    case 65:
      return 1;
    case 129:
      return 2;
    case 68:
      return 3;
    case 33:
      return 5;
    case 3:
      return 6;
    case 4:
      return 7;
    // Kinds not listed, among them 1, 132 and 145, go to the middle: after 68 and before 33.
    default:
      return 4;
  }
}

// The book's open list also passes the state byte of running quests, so more kinds are listed here
// than OpenQuestKind returns.
int32_t MarkCell(uint8_t byKind) {
  switch (byKind) {
    case 1:
      return 1;
    case 3:
      return 10;
    case 17:
      return 9;
    case 33:
      return 7;
    case 34:
      return 8;
    case 65:
      return 3;
    case 66:
      return 4;
    case 240:
      return 2;
    case 68:
      return 5;
    case 72:
      return 6;
    case 129:
      return 12;
    case 130:
      return 13;
    case 132:
      return 14;
    case 136:
      return 15;
    case 145:
      return 16;
    case 146:
      return 17;
    default:
      return 11;
  }
}

}  // namespace QdBookQuestKinds
