#pragma once

// Registers the cutscene and conversation components and their records, and the virtual-camera
// package they drive.
void registerCinematicsTypes();
