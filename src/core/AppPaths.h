#pragma once

#include "framework/FolderItem.h"

#include <optional>

// Where the program finds what ships beside it and keeps what it writes.
// Every folder can be pointed elsewhere by an environment variable, so that
// tests and a second installation never touch the user's own files.
namespace AppPaths {

// The folder of the running program: ALIMORA_PROGRAM_DIR when set,
// otherwise the folder of the executable (the current folder before the
// application object exists).
FolderItem GetApplicationFolder();

// The library folder: the folder named by ALIMORA_LIBRARY_DIR when it is
// set, otherwise "library" beside the program when that is a folder,
// otherwise "library" in the current folder (which need not exist).
FolderItem GetLibraryFolder();
// The template database in the library folder ("AL.rsd"), existing or not:
// a new database is a copy of it.
FolderItem GetDataTemplateFile();
// "Images" in the library folder, existing or not.
FolderItem GetImagesFolder();
// "Help" in the library folder, existing or not; none when it cannot be had.
std::optional<FolderItem> GetHelpFolder();

// The program's own data folder, which holds the database, its backups and
// the report logo: ALIMORA_DATA_DIR when set, otherwise "Alimora Pro" in
// the user's data folder. It is not created here.
std::optional<FolderItem> GetDataFolder();
// The folder of the preferences file: ALIMORA_PREFERENCES_DIR when set,
// otherwise the user's configuration folder; none when the system gives none.
std::optional<FolderItem> GetPreferencesFolder();
// The user's documents folder: ALIMORA_DOCUMENTS_DIR when set; none when the
// system gives none.
std::optional<FolderItem> GetDocumentsFolder();

// Where the file dialogs open: the folder a file was last saved into (the
// preference "LastSaveFolder", while that folder exists), else the user's
// documents folder; each save remembers its folder there.
void InstallFileDialogFolders();

}  // namespace AppPaths
