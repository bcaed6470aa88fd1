/*
 * Stamps the stored billboards with the engine's frame number, so those of an older frame read as
 * empty and are dropped at the next add.
 */
#include "platform/render/BillboardList.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace render {

namespace {

// Without an engine the frame stays 0, so billboards accumulate until clear().
long long frameNow() {
    return engine::Engine::exists() ? engine::Engine::current().time().frameCount() : 0;
}

} // namespace

void BillboardList::add(const Billboard& billboard) {
    const long long now = frameNow();
    if (now != frame_) {
        items_.clear();
        frame_ = now;
    }
    items_.push_back(billboard);
}

const std::vector<Billboard>& BillboardList::current() const {
    static const std::vector<Billboard> none;
    return frame_ == frameNow() ? items_ : none;
}

} // namespace render
