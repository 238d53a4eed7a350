#pragma once
// A font as ApplyFont takes it - what the font dialog or the text-attribute
// bar chose - is the canvas's font description: name, points, colour, style.
#include "platform/Canvas.h"
