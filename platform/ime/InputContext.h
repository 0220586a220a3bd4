#pragma once
// One input-method context: what is being composed, the result, the
// candidates and the conversion state.
#include <cstdint>
#include <string>
#include <vector>

namespace ime {

struct InputContext {
  std::wstring composition;
  std::wstring reading;
  std::wstring result;
  uint32_t cursorPos = 0;
  uint32_t deltaStart = 0;
  std::vector<std::wstring> candidates;
  uint32_t candidateSelection = 0;
  uint32_t pageStart = 0;
  uint32_t pageSize = 9;
  uint32_t conversion = 0;
  uint32_t sentence = 0;
  int compositionEnds = 0;     // times the composition was completed or cancelled
  int borrowed = 0;            // contexts handed out and not yet given back

  // The candidates in the CANDIDATELIST layout: size, style, count,
  // selection, page start, page size, one offset per entry (all uint32_t),
  // then the zero-terminated UTF-16 strings.
  std::vector<uint8_t> CandidateListBytes() const;
};

}  // namespace ime
