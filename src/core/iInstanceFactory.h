#pragma once

#include <QString>
#include <QVariant>

// Creates objects by type name for the XML reader.
class iInstanceFactory {
public:
  virtual ~iInstanceFactory();
  // A new object (an ObjectRef variant) for a type name the factory knows;
  // Nil for every other name.
  virtual QVariant CreateInstance(const QString& typeName) = 0;
};
