#pragma once
// The script value over a skill definition: a pointer, not owned.
class CSkillDef;

class lwSkillDef {
 public:
  lwSkillDef() = default;
  explicit lwSkillDef(const CSkillDef* def) : m_pkDef(def) {}

  const CSkillDef* Get() const { return m_pkDef; }
  bool IsNil() const { return m_pkDef == nullptr; }

 private:
  const CSkillDef* m_pkDef = nullptr;
};
