#pragma once

#include "framework/FileType.h"

#include <QList>
#include <QString>

// The one file type of client and recipe transfer files ("ade"); the header
// line inside tells the two kinds apart.
namespace UserDataTypes {

// "ADE File" with the extension "ade"; its dialog filter is "ADE File (*.ade)".
FileType ADE();
// Every type of the group, for the open and save dialogs.
QList<FileType> Types();
// "ADE File;": the names of the group's types, each followed by ";".
QString All();

}  // namespace UserDataTypes
