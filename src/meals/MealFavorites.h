#pragma once

#include <QString>
#include <QStringList>

// Meal favourites: whole meals saved under a name that every client's meal
// planner lists. The rules on their names and the search of the list.
namespace MealFavorites {

// The longest name a new meal favourite may have.
constexpr qsizetype kMaxNameLength = 75;

// Why a new name is refused, before its uniqueness is asked: too long, or
// holding an apostrophe; empty text when neither. The name is taken as
// typed: blanks count.
QString NameRefusal(const QString& name);

// The words of a search text: trimmed and split at blanks, empty words
// (doubled blanks) dropped; none for a blank text.
QStringList SearchWords(const QString& text);

// The names holding every word somewhere, letter case ignored, in their
// order; all of them without words.
QStringList Matching(const QStringList& names, const QStringList& words);

}  // namespace MealFavorites
