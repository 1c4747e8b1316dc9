// The one place where a test stands in for a service of the desktop (the disk, the
// dialogs, the clipboard): each service answers from its stand-in while one is set, and
// from the real thing otherwise.
#pragma once

namespace platform {

template <typename Service>
class StandInSlot {
public:
    // The stand-in while one is set, else real.
    Service& orReal(Service& real) const { return standIn_ != nullptr ? *standIn_ : real; }

    // The stand-in, or nullptr while the real thing serves: for a service whose real
    // side lives where this slot cannot reach it.
    Service* standIn() const { return standIn_; }

    // nullptr goes back to the real thing.
    void set(Service* standIn) { standIn_ = standIn; }

private:
    Service* standIn_ = nullptr;
};

}  // namespace platform
