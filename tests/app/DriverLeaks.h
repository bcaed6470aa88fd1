#pragma once

namespace apptest {

// Keeps the OpenGL driver's libraries loaded to the end of the process; call with a window open.
void pinGraphicsDrivers();

} // namespace apptest
