#pragma once
// The interface text table: every text the client shows, by number, read
// from the "TEXT_TABLE", "MAP_TEXT_TABLE" and "QUEST_TEXT_TABLE" documents.
// The first text of a number stays; later ones are reported. The table has
// no lock: a document read on another thread fills a table of its own,
// which the main thread merges.
#include <cstdint>
#include <string>

#include "client/app/QdIXmlObject.h"
#include "client/script/InterfaceText.h"
#include "client/script/QdTextLookup.h"
#include "platform/crt/Format.h"

class QdTextTable : public QdIXmlObject, public QdTextLookup {
 public:
  // Reads the node and its following siblings; texts nest in the three
  // table elements to any depth.
  bool ParseXml(const TiXmlNode* pkNode, void* pvArgument = nullptr, bool bUtf8 = false) override;
  // An absent number other than 0 is reported; either way an empty text.
  const std::wstring& GetTextW(int32_t number) const override;

  // The text of the number as a format of the arguments, cut to 259 units;
  // false, out untouched, when the number has no text. A conversion that
  // does not fit its argument stays as written and is reported.
  template <class... Args>
  static bool FormatText(std::wstring& out, int32_t number, const Args&... args) {
    const std::wstring format = TTW(number);
    if (format.empty()) return false;
    std::wstring text;
    const bool formatted = crt::TryFormat(text, format.c_str(), args...);
    out = FinishFormat(number, std::move(text), formatted);
    return true;
  }

  void Clear() { m_kTexts.clear(); }
  // Takes the other table's texts as if they were read after this one's.
  void Merge(const QdTextTable& kOther);

 private:
  static std::wstring FinishFormat(int32_t number, std::wstring text, bool formatted);
  void Insert(uint32_t number, const std::wstring& text);
  void ReadText(const TiXmlNode* pkElement, bool bUtf8);
};

// The program's table (g_pkTT) as the table it is; null before start-up
// made it or when it is another lookup.
QdTextTable* InterfaceTextTable();

// The table the documents of "MAP_TEXT_TABLE" and "QUEST_TEXT_TABLE" read
// into: the calling thread's own while a scope sets one, else the program's.
QdTextTable* TextTableToFill();
class ScopedTextTableToFill {
 public:
  explicit ScopedTextTableToFill(QdTextTable& kTable);
  ~ScopedTextTableToFill();
  ScopedTextTableToFill(const ScopedTextTableToFill&) = delete;
  ScopedTextTableToFill& operator=(const ScopedTextTableToFill&) = delete;

 private:
  QdTextTable* m_pkPrevious;
};

// The reload key: every interface text read again in start-up order, the
// text dialogs and stitched images with them, then the data the hook reads
// (the features' settings files).
void ReloadInterfaceTexts();
void SetInterfaceReloadHook(void (*pfnReload)());
using InterfaceReloadHook = void (*)();
InterfaceReloadHook GetInterfaceReloadHook();

// A text as stored: each backslash-n from the start becomes a line feed,
// up to the first backslash that is not followed by n.
std::wstring ConvertEscapedLineFeeds(std::wstring text);
