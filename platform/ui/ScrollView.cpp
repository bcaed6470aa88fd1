/*
 * Describes the scroll view's two references, its content and scroll bar.
 */
#include "platform/ui/ScrollView.h"

namespace ui {

void ScrollView::describe(engine::TypeBuilder<ScrollView>& t) {
    t.field("content", &ScrollView::content).field("scrollbar", &ScrollView::scrollbar);
}

} // namespace ui
