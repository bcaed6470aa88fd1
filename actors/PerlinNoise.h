#pragma once

// Smooth two-dimensional gradient noise, about 0 to 1 (0.5 at whole-number points), repeating every
// 256 units.
float perlinNoise(float x, float y);
