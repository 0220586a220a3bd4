/*
 * Gives the option its type number and its one-byte value, which the manager and the scripts'
 * calls get and set.
 */
#pragma once
// The command-key option of a skill: one byte, 1 by default.
#include "client/world/skill/QdSkillOption.h"

class QdSkillOptionCommandKey : public QdSkillOption {
  NiDeclareTypeRecord

 public:
  // Written to the file ahead of the data and used as the prototype's key, so changing it would
  // orphan saved options.
  static constexpr uint32_t TYPE = 1;

  explicit QdSkillOptionCommandKey(uint8_t commandKey) : m_byCommandKey(commandKey) {}

  uint32_t GetType() const override { return TYPE; }
  bool WriteToFile(FILE* file) const override;
  bool ReadFromFile(FILE* file) override;
  QdSkillOption* Clone() const override { return new QdSkillOptionCommandKey(m_byCommandKey); }

  uint8_t GetCommandKey() const { return m_byCommandKey; }
  void SetCommandKey(uint8_t commandKey) { m_byCommandKey = commandKey; }

 private:
  uint8_t m_byCommandKey;
};
