/*
 * Registers the canvas types, then PanelFade, which looks for a canvas group or graphic when
 * enabled.
 */
#include "platform/packages/tween/RegisterTweenTypes.h"

#include "platform/engine/Reflection.h"
#include "platform/packages/tween/PanelFade.h"
#include "platform/ui/RegisterUiTypes.h"

namespace tween {

void registerTweenTypes() {
    ui::registerUiTypes();
    engine::registerType<PanelFade>("PanelFade");
}

} // namespace tween
