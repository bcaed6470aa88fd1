#pragma once

namespace vcam {

// Registers the virtual-camera components and records.
void registerVcamTypes();

} // namespace vcam
