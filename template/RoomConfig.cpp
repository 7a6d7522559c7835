#include "template/RoomConfig.h"

namespace tpl {

std::set<int> RoomConfig::resumableFrames() const {
    std::set<int> out;
    for (const auto& r : frameRows)
        if (r.kind == FrameKind::RoomView || r.kind == FrameKind::CloseUp || r.kind == FrameKind::Escape)
            out.insert(r.frame);
    return out;
}

const FrameRow* RoomConfig::row(int frame) const {
    for (const auto& r : frameRows)
        if (r.frame == frame) return &r;
    return nullptr;
}

const FrameRow* RoomConfig::row(const std::string& label) const {
    if (label.empty()) return nullptr;
    for (const auto& r : frameRows)
        if (r.label == label) return &r;
    return nullptr;
}

}  // namespace tpl
