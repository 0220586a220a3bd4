#pragma once
// The people search's result window: one row a found character, with the
// map it stands on, its name and level.
#include <cstddef>
#include <vector>

class SPeopleSearchInfo;

class PeopleSearchList {
 public:
  static constexpr size_t kMaxRows = 30;

  // The results are kept, for the window to be drawn again from them.
  static void SearchPeopleUpdate(const std::vector<SPeopleSearchInfo>& kPeople);
  // The last results drawn again; none before the first answer.
  static void Redraw();
};
