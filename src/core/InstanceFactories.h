#pragma once

#include "core/iInstanceFactory.h"

#include <memory>

// The object factories of the application, asked in the order they were
// registered.
namespace InstanceFactories {

// Registers a factory; registering one already registered changes nothing.
void Register(const std::shared_ptr<iInstanceFactory>& factory);
void Unregister(const std::shared_ptr<iInstanceFactory>& factory);
// The first answer that is not Nil, or Nil when no factory answers. An error
// raised by a factory reaches the caller.
QVariant CreateInstance(const QString& typeName);

}  // namespace InstanceFactories
