/*
 * Gives the quest text replacer its error report and its lookup of other texts, then runs it from
 * the constructor.
 */
#include "client/ui/QdTextReplacerClient.h"

#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdUIReport.h"

QdTextReplacerClient::QdTextReplacerClient(uint32_t number, const std::wstring& text)
    : QdTextReplacer(text), m_uiNumber(number) {
  // Called here because virtual calls from the base constructor would not reach these overrides.
  Replace();
}

void QdTextReplacerClient::OnError(const std::wstring& text, const std::wstring& message) {
  QdUIReport::Error("Text Replace Error", "TextID %u, Replace Error: %s\n%s", m_uiNumber, MB(text).c_str(),
                    MB(message).c_str());
}

void QdTextReplacerClient::GetText(int32_t number, std::wstring& out) { out = TTW(number); }
