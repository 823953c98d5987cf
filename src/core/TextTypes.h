#pragma once

#include "framework/FileType.h"

// The file types the program names in its save dialogs.
namespace TextTypes {

// Makes the types; run once at start-up.
void _Initialize();
// The plain-text type; a default-made type before _Initialize has run.
const FileType& Text();

}  // namespace TextTypes
