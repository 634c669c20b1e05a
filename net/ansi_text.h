#pragma once
// Text of downloaded pages: bytes in the ANSI code page (Windows-1252), one
// byte per character, turned into UTF-8 for display.

#include <string>
#include <string_view>

namespace horvane {

// Every byte becomes one character. The five bytes that Windows-1252 leaves
// unassigned become the C1 control characters of the same number.
std::string DecodeAnsi(std::string_view bytes);

}  // namespace horvane
