/*
 * Prints UTF-8 text, through the console's own call where a stream leads to a Windows console and
 * through the C library everywhere else. A program without a console has to call
 * UseStartingConsole before its first Print, or the text has nowhere to go. Print looks at its
 * stream anew at every call, so output and errors may lead to different places.
 */
#include "app/console_output.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <string>
#endif

namespace kolbenhub {

#ifdef _WIN32

namespace {

// A handle the program inherited, to a console, a file or a pipe.
bool Leads(DWORD standardHandle) {
    const HANDLE handle = GetStdHandle(standardHandle);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The console window's handle behind a stream, where the stream leads to one.
HANDLE ConsoleBehind(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    // GetConsoleMode fails for files and pipes, which is the test here; the mode itself is not
    // used.
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

std::wstring Utf16(std::string_view utf8) {
    // The first call only counts the UTF-16 units, the second fills them in.
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), size);
    return text;
}

}  // namespace

void UseStartingConsole() {
    const bool output = Leads(STD_OUTPUT_HANDLE);
    const bool errors = Leads(STD_ERROR_HANDLE);
    // A stream that already leads somewhere is left alone, so redirected output stays in its file.
    if ((output && errors) || !AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    if (!output) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!errors) {
        std::freopen("CONOUT$", "w", stderr);
    }
}

void Print(std::FILE* stream, std::string_view utf8) {
    if (const HANDLE console = ConsoleBehind(stream)) {
        // WriteConsoleW bypasses the stream's buffer, so text still waiting there goes out first
        // to keep the order.
        std::fflush(stream);
        const std::wstring text = Utf16(utf8);
        DWORD written = 0;
        WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
}

#else

void UseStartingConsole() {}

void Print(std::FILE* stream, std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
}

#endif

}  // namespace kolbenhub
