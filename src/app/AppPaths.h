#pragma once

#include "framework/FolderItem.h"

// Where the program finds what ships beside it.
namespace AppPaths {

// The library folder: the folder named by the environment variable
// ALIMORA_LIBRARY_DIR when it is set, otherwise "library" beside the
// program when that is a folder, otherwise "library" in the current folder
// (which need not exist).
FolderItem GetLibraryFolder();
// The folder "Images" in the library folder, where the program's pictures
// are kept (it need not exist).
FolderItem GetImagesFolder();

}  // namespace AppPaths
