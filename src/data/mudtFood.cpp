#include "data/mudtFood.h"

#include "core/Universals.h"

QString mudtFood::NameAsQvrSortKey() const { return NameAsQvrSortKey(Name); }

QString mudtFood::NameAsQvrSortKey(const QString& name) {
  if (!name.startsWith(u'*')) return name;
  return Universals::scSoh + name.mid(1);
}
