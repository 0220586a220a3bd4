#pragma once
// Expands the "{KIND=NUMBER/...}" placeholders of quest and dialog texts
// into the names of item, monster, map and mission definitions and the
// definition strings (all from the table manager), text-table texts and the
// window layer's rich-text tags. Variants decide how errors are reported and
// where text-table texts come from.
#include <cstdint>
#include <string>

namespace QdQuestInfoUtil {

class QdTextReplacer {
 public:
  explicit QdTextReplacer(const std::wstring& text) : m_kText(text) {}
  virtual ~QdTextReplacer() = default;

  // Expands the text in place; a broken placeholder leaves its error text.
  void Replace();
  // One KIND=NUMBER piece; false with the error text in out.
  bool ReplaceOne(const std::wstring& piece, std::wstring& out);
  const std::wstring& GetText() const { return m_kText; }

 protected:
  virtual void OnError(const std::wstring& text, const std::wstring& message);
  virtual void GetText(int32_t textNo, std::wstring& out);

  std::wstring m_kText;
};

}  // namespace QdQuestInfoUtil
