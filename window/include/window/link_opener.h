#pragma once

#include <QString>

namespace kolbenhub {

// Hands a web address to the player's browser without waiting for it.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void Open(const QString& address) = 0;
};

// The system's default browser; a failure is not reported.
class DesktopLinkOpener final : public LinkOpener {
public:
    void Open(const QString& address) override;
};

}  // namespace kolbenhub
