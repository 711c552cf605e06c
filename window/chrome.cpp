/*
 * Keeps references to the window's controls, which must outlive it.
 */
#include "window/chrome.h"

namespace kolbenhub {

Chrome::Chrome(ChromeParts parts, QObject* parent) : QObject(parent), parts_(std::move(parts)) {}

void Chrome::Form_Resize() {}

}  // namespace kolbenhub
