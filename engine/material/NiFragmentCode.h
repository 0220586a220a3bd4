/*
 * Holds the source text of one fragment code block together with the language, platform and target
 * strings that say where it applies.
 */
#pragma once
// One implementation of a fragment function. Language, platform and target
// may each list several alternatives separated by "/".
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiString.h"

class NiFragmentCode : public NiRefObject {
 public:
  NiFragmentCode() : m_kText(256) {}

  // The getters return references into the block, so a result is valid only while the block lives
  // and shows later changes made by the setters.
  const NiFixedString& GetLanguage() const { return m_kLanguage; }
  void SetLanguage(const NiFixedString& kLanguage) { m_kLanguage = kLanguage; }
  const NiFixedString& GetPlatform() const { return m_kPlatform; }
  void SetPlatform(const NiFixedString& kPlatform) { m_kPlatform = kPlatform; }
  const NiFixedString& GetTarget() const { return m_kTarget; }
  void SetTarget(const NiFixedString& kTarget) { m_kTarget = kTarget; }
  const NiString& GetText() const { return m_kText; }
  void SetText(const char* pcText) { m_kText = pcText; }

 private:
  NiFixedString m_kLanguage;
  NiFixedString m_kPlatform;
  NiFixedString m_kTarget;
  NiString m_kText;
};

using NiFragmentCodePtr = NiPointer<NiFragmentCode>;
