#pragma once
// The text-number display for checking texts: with it on, a text shows as a
// prefix letter, its number, a full stop and the text ("D1234.Sword").
// Definition strings take the prefix D and the text switch; interface texts
// take T and the text switch, except the quest texts (numbers 500000 to
// 599999), which take the quest text switch. The interface text table
// decorates only while numbers are visible at all, which also lets windows,
// tooltips and plates show their internal numbers. Decorated texts are kept, so
// that what is handed out stays valid until the texts are reloaded. The
// application sets the switches from its configuration and the scripts change
// them at run time; all of it runs on the main thread.
#include <map>
#include <string>

class DecoratedTexts {
 public:
  void SetVisibleClassNo(bool on) { m_bVisibleClassNo = on; }
  bool VisibleClassNo() const { return m_bVisibleClassNo; }
  void SetTextDebug(bool on) { m_bTextDebug = on; }
  void SetQuestTextDebug(bool on) { m_bQuestTextDebug = on; }
  bool TextDebug() const { return m_bTextDebug; }
  bool QuestTextDebug() const { return m_bQuestTextDebug; }

  const std::wstring& DefText(int number, const std::wstring& text);
  const std::wstring& TextTableText(int number, const std::wstring& text);
  void Clear();

 private:
  static const std::wstring& Decorated(std::map<int, std::wstring>& cache, wchar_t prefix, int number,
                                       const std::wstring& text);

  bool m_bVisibleClassNo = false;
  bool m_bTextDebug = false;
  bool m_bQuestTextDebug = false;
  std::map<int, std::wstring> m_kDefTexts;
  std::map<int, std::wstring> m_kTableTexts;
};

// The program's display, through Kt::TSingleton<DecoratedTexts>.
DecoratedTexts& TextNumberDisplay();
const std::wstring& DecorateDefText(int number, const std::wstring& text);
// The interface text as the table hands it out: decorated only while
// numbers are visible.
const std::wstring& DecorateTextTableText(int number, const std::wstring& text);
// Forgets every decorated text (the interface's reload key).
void ClearDecoratedTexts();
