#pragma once

#include "framework/FileType.h"

#include <QString>

// The file type of PDF reports, for the preview's save dialog.
namespace PdfTypes {

const FileType& PDF();
// "PDF;"
QString All();

}  // namespace PdfTypes
