#pragma once
// The script value over an effect definition: a pointer, not owned.
class CEffectDef;

class lwEffectDef {
 public:
  lwEffectDef() = default;
  explicit lwEffectDef(const CEffectDef* def) : m_pkDef(def) {}

  const CEffectDef* Get() const { return m_pkDef; }
  bool IsNil() const { return m_pkDef == nullptr; }

 private:
  const CEffectDef* m_pkDef = nullptr;
};
