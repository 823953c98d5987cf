#include "meals/MealFavorites.h"

#include "core/StringExt.h"

namespace MealFavorites {

QString NameRefusal(const QString& name) {
  if (name.size() > kMaxNameLength) {
    return QStringLiteral("A meal favorite name cannot be longer than 75 characters.");
  }
  if (name.contains(u'\'')) {
    return QStringLiteral("Please enter a valid name, excluding any special characters such as apostrophes.");
  }
  return QString();
}

QStringList SearchWords(const QString& text) {
  return StringExt::SearchText(text).trimmed().split(u' ', Qt::SkipEmptyParts);
}

QStringList Matching(const QStringList& names, const QStringList& words) {
  if (words.isEmpty()) return names;
  QStringList found;
  for (const QString& name : names) {
    if (StringExt::HasAll(name, 0, words)) found << name;
  }
  return found;
}

}  // namespace MealFavorites
