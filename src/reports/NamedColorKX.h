#pragma once

#include <QColor>
#include <QString>
#include <utility>

// One colour part of a report: the part's name ("Section Header", never the
// preference name) and its colour, red, green and blue.
class NamedColorKX {
public:
  // An empty name and black.
  NamedColorKX() = default;
  NamedColorKX(QString name, const QColor& value) : Name(std::move(name)), Value(value) {}

  QString Name;
  QColor Value = QColor(0, 0, 0);

  friend bool operator==(const NamedColorKX& a, const NamedColorKX& b) {
    return a.Name == b.Name && a.Value == b.Value;
  }
};
