#include "format/write_turn.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdint>
#include <cwctype>
#include <string>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#endif

namespace kolbenhub {

namespace {

#ifdef _WIN32
// A name for the folder's turn that every process derives alike: Windows locks no folder, so
// the turn is a named mutex of the user's session.
std::wstring TurnName(const std::filesystem::path& folder) {
    std::error_code error;
    std::wstring path = std::filesystem::absolute(folder, error).wstring();
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a, case folded as NTFS folds names
    for (const wchar_t character : path) {
        hash = (hash ^ static_cast<std::uint64_t>(std::towlower(character))) * 1099511628211ull;
    }
    return L"Local\\Kolbenhub-write-" + std::to_wstring(hash);
}
#else
constexpr std::chrono::milliseconds kPollInterval{10};
#endif

}  // namespace

#ifdef _WIN32
WriteTurn::WriteTurn(const std::filesystem::path& folder, std::chrono::milliseconds patience) {
    mutex_ = CreateMutexW(nullptr, FALSE, TurnName(folder).c_str());
    if (mutex_ == nullptr) {
        return;
    }
    const DWORD waited = WaitForSingleObject(mutex_, static_cast<DWORD>(patience.count()));
    // A writer that ended without giving the turn back left nothing half done that a turn
    // could guard: what it wrote is compared like any other program's.
    taken_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    if (!taken_) {
        CloseHandle(mutex_);
        mutex_ = nullptr;
    }
}

WriteTurn::~WriteTurn() {
    if (mutex_ != nullptr) {
        ReleaseMutex(mutex_);
        CloseHandle(mutex_);
    }
}
#else
WriteTurn::WriteTurn(const std::filesystem::path& folder, std::chrono::milliseconds patience) {
    descriptor_ = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            break;  // no locks here
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            taken_ = false;
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    if (!taken_) {
        close(descriptor_);
        descriptor_ = -1;
    }
}

WriteTurn::~WriteTurn() {
    if (descriptor_ >= 0) {
        close(descriptor_);  // gives the turn back
    }
}
#endif

}  // namespace kolbenhub
