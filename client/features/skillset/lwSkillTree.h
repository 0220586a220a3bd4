#pragma once
// The script value "SkillTree": empty; every method works on the program's
// one skill tree.
class lwSkillTree {
 public:
  bool IsNil() const { return false; }
};
