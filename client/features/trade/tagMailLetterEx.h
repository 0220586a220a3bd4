#pragma once
// The stored letter: a copy of the item that the windows draw beside it.
#include "client/features/trade/tagMailLetter.h"

struct tagMailLetterEx : tagMailLetter {
  QdBase_Item m_kDisplayItem{QdBase_Item::Cleared{}};

  tagMailLetterEx() = default;
  explicit tagMailLetterEx(const tagMailLetter& kLetter) : tagMailLetter(kLetter), m_kDisplayItem(kLetter.m_kItem) {}
};
