#pragma once

#include "framework/FileType.h"

#include <QList>
#include <QString>

// The kind of file the program's database is: every dialog that picks a
// database file offers it.
namespace DatabaseTypes {

const FileType& AlimoraRsd();
// The dialog's filter text: each type's name followed by ";".
QString All();
QList<FileType> Types();

}  // namespace DatabaseTypes

// The database of the program's older edition, which can be converted.
namespace ConvertibleDatabases {

const FileType& AlimoraADB();
QString All();
QList<FileType> Types();

}  // namespace ConvertibleDatabases
