#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The scale models the program reads, each a display text and the name of
// its capture window, which identifies the model everywhere.
namespace modFactory_Scales {

// A new list of (display text, window name) in table order.
QList<QPair<QString, QString>> SupportedTypes();
// The window name of a supported model named in any letter case; empty for
// any other name, the empty one included.
QString SupportedName(const QString& name);

}  // namespace modFactory_Scales
