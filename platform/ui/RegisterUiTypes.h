#pragma once

namespace ui {

// Registers the canvas components and their enumerations for scene files and the inspector.
void registerUiTypes();

} // namespace ui
