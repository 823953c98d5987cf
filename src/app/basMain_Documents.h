#pragma once

#include "framework/FolderItem.h"

#include <optional>

// The report logo and the documents of the library's "Help" folder.
namespace basMain {

// Opens a PDF file in the desktop's viewer; says so when it cannot.
void ShowPDF(const std::optional<FolderItem>& file);
// Opens the edition's help manual.
void OpenHelpFile();
// Asks for a new report logo.
void UserImportReportLogo();
// Moves the report logo of an older installation to its current place.
void MoveLogo();

}  // namespace basMain
