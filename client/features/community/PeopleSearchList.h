#pragma once
// The people search's result window: one row a found character, with the
// map it stands on, its name and level.
#include <cstddef>
#include <vector>

class SPeopleSearchInfo;

class PeopleSearchList {
 public:
  static constexpr size_t kMaxRows = 30;

  static void SearchPeopleUpdate(const std::vector<SPeopleSearchInfo>& kPeople);
};
