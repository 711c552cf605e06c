#pragma once

// A file descriptor of the C library's that closes itself, unless a stream took it over.

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace kolbenhub {

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }
    bool IsOpen() const { return descriptor_ >= 0; }

    // Before the file it names is removed: Windows removes no open file.
    void Close() {
        if (descriptor_ >= 0) {
#ifdef _WIN32
            _close(descriptor_);
#else
            close(descriptor_);
#endif
            descriptor_ = -1;
        }
    }
    // Handed to a stream, which closes it from now on.
    void Release() {
        descriptor_ = -1;
    }

private:
    int descriptor_;
};

}  // namespace kolbenhub
