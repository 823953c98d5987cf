#pragma once

#include "framework/FolderItem.h"

#include <QString>
#include <optional>

// The ready-made PDF documents of the library folder: handouts and recipe
// handouts in "Handouts", one meal plan per template client in "Meal Plans".
namespace LibraryDocuments {

// True for a plain file name ending in ".pdf" (any letter case): no folder
// part ("/" or "\"), not "." or "..", nothing before the extension
// missing. A name from the database is only ever taken as such a name.
bool IsPlainPdfName(const QString& name);

// The handout document of that name in the library's "Handouts" folder;
// none when the name is not a plain PDF name, or the item is missing or a
// folder. Never raises.
std::optional<FolderItem> Handout(const QString& fileName);

// "MealPlan" + the identifier in the Code form + ".pdf".
QString MealPlanFileName(qint64 userID);
// The meal plan of a template client in the library's "Meal Plans" folder;
// none when missing or a folder. Never raises.
std::optional<FolderItem> MealPlan(qint64 userID);

}  // namespace LibraryDocuments
