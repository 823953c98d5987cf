#pragma once

#include "framework/FolderItem.h"

#include <optional>

// The report logo file and the documents that open in the system's viewer.
namespace basMain {

// The report logo file "logo": in the program's data folder when it is there
// or when the caller will write it, else in the library's images folder;
// none when the data folder does not exist, or nothing is found to read.
// Never raises.
std::optional<FolderItem> GetReportLogoFile(bool forWriting);
// At start-up: copies a logo of an older version's place, else the images
// folder's, to the data folder's place when that is empty. Never raises.
void MoveLogo();
// Opens a PDF file in the system's viewer, saying why when it cannot.
void ShowPDF(const std::optional<FolderItem>& file);
// Opens the manual of the running edition.
void OpenHelpFile();
// The manual's file name by edition.
QString HelpFileName(qint64 edition);

}  // namespace basMain
