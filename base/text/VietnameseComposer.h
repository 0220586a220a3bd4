#pragma once
// The Vietnamese letter table: the 24 base letters A a Ă ă Â â E e Ê ê I i
// O o Ô ô Ơ ơ U u Ư ư Y y with the five tone marks (grave, acute, hook
// above, tilde, dot below), 120 precomposed letters in all. It serves the
// conversions of MB for the Vietnamese service region. Built once, then only
// read, so it may be used from any thread.
#include <cstddef>
#include <string>
#include <vector>

namespace Kt {

class VietnameseComposer {
 public:
  struct Letter {
    wchar_t precomposed;
    wchar_t base;
    wchar_t mark;  // a combining mark, U+0300 to U+0323
  };

  static const VietnameseComposer& Instance();

  // The entry of a precomposed letter, or null for any other character.
  const Letter* Find(wchar_t precomposed) const;

  // Every precomposed letter of the table becomes its base letter followed
  // by its mark; everything else stays as it is.
  std::wstring Decompose(const std::wstring& text) const;

  size_t size() const { return letters_.size(); }

 private:
  VietnameseComposer();

  std::vector<Letter> letters_;  // sorted by precomposed letter
};

}  // namespace Kt
