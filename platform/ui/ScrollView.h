#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Scrollbar.h"

namespace ui {

// A window onto taller content: everything below this element is clipped to its rectangle, for
// drawing and for the pointer. `content` (a child) is as wide as the view and as tall as its layout
// group needs (or its own rectangle, without one); the scroll bar's value moves it from its top
// (0) to its bottom (1) and its handle shows the visible share.
class ScrollView final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> content;
    engine::Ref<Scrollbar> scrollbar;

    static void describe(engine::TypeBuilder<ScrollView>& t);
};

} // namespace ui
