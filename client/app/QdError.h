#pragma once
// The client's reports. QdError is a failure a person should see: logged on
// the error channel and, while "DEBUG" / "ShowMessageBox" is 1, shown in a
// message box captioned with the reporting function. QdXmlError is the same
// for a fault in an XML file, located by line and column. Formats are the
// caller's own texts; a text from data goes through "%s".
#include <string>

class TiXmlNode;

int QdError(const char* pcFunction, const char* pcFormat, ...) __attribute__((format(printf, 2, 3)));
int QdXmlError(const char* pcFunction, const TiXmlNode* pkNode, const char* pcFormat, ...)
    __attribute__((format(printf, 3, 4)));
// Always shown; no setting suppresses it.
void _QdMessageBox(const char* pcCaption, const char* pcFormat, ...) __attribute__((format(printf, 2, 3)));
// To the debugger while "OutPutDebugLevel" is 0, and to the client log.
// Whether reports and questions show their box: the configuration's
// "ShowMessageBox" (section "DEBUG") is 1, its default.
bool QdMessageBoxesShown();
void QdOutputDebugString(const char* pcFormat, ...) __attribute__((format(printf, 1, 2)));
void QdOutputDebugStringByLevel(const char* pcText, int iLevel);
// Numbered lines on the debug console while it is on.
void QdWriteConsole(const char* pcFormat, ...) __attribute__((format(printf, 1, 2)));
// The window library's texts of windows it declined to open.
void QdXuiLogCallback(const wchar_t* pcText);

// A value of a profile file (at most 1023 characters), or the default; the
// length of the text.
int QdGetPrivateProfileString(const std::wstring& kFile, const wchar_t* pcSection, const wchar_t* pcKey,
                              std::wstring& kText, const wchar_t* pcDefault);
// The same from "./message.ini".
int QdGetMessageIniString(const wchar_t* pcSection, const wchar_t* pcKey, std::wstring& kText,
                          const wchar_t* pcDefault);

// The application's message box (the engine's message-box hook).
int NiAppMessageBox(const char* pcText, const char* pcCaption, unsigned int uiFlags);
