// wide_text.cpp: conversions through the system's own UTF-8 code page.
#include "win32/wide_text.h"

#include <windows.h>

namespace torvelle::win32 {

std::wstring wide(std::string_view utf8)
{
    // An empty view returns early, because a zero length makes the conversion call fail rather
    // than yield an empty result.
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    // The first call, given no buffer, returns the needed count of UTF-16 units, which sizes the
    // string; the second fills it. The explicit length means no terminator is counted or written.
    // On failure the count is 0 and the result is empty.
    std::wstring text(
        static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), static_cast<int>(text.size()));
    return text;
}

std::string narrow(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int size = static_cast<int>(utf16.size());
    // This uses the same two-call pattern as wide, counting UTF-8 bytes.
    std::string text(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size,
                                                             nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, text.data(), static_cast<int>(text.size()),
                        nullptr, nullptr);
    return text;
}

std::string windowText(HWND window)
{
    // The extra unit leaves room for the terminator GetWindowTextW writes. The resize then trims
    // to the count actually copied, which can be shorter than the reported length.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return narrow(text);
}

} // namespace torvelle::win32
