#pragma once
// Path text in the engine's form: backslash separators, optional drive
// letter. The file layer turns it into the disk's form.
#include <cstddef>

class NiPath {
 public:
  // The executable's folder with a trailing separator, unified.
  static bool GetExecutableDirectory(char* buffer, size_t size);
  static bool GetCurrentDirectory(char* buffer, size_t size);

  // True for texts shorter than 2 characters and for texts that start
  // neither with a separator nor with a drive letter and ':'.
  static bool IsRelative(const char* path);
  // The text after the server name of "\\server\", a leading backslash, or a
  // drive letter with its colon and backslash.
  static const char* SkipRoot(const char* path);
  // '/' becomes '\' and doubled backslashes collapse, except a leading "\\";
  // true when anything changed.
  static bool UnifySeparators(char* path);
  // Unifies separators and removes "." folders and each ".." with the
  // folder before it.
  static void Standardize(char* path);
  // Without ".." and already unified.
  static bool IsStandardAbsolute(const char* path);

  // Base (the current folder when null or empty), a separator and the path,
  // standardised. The length, or 0 with an empty output when it does not fit.
  static size_t ConvertToAbsolute(char* output, size_t size, const char* path, const char* base);
  // In place; the path changes only when the result fits.
  static size_t ConvertToAbsolute(char* path, size_t size);
  static size_t ConvertToAbsolute(char* path, size_t size, const char* base);
  // ".\" and one "..\" per folder of the base the path does not share; 0 when
  // the roots differ or a path is too long.
  static size_t ConvertToRelative(char* output, size_t size, const char* path, const char* base);

  // Replaces the characters not allowed in file names.
  static void ReplaceInvalidFilenameCharacters(char* name, char replacement);
};
