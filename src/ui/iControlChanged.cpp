#include "ui/iControlChanged.h"

#include <QWidget>

void iControlChanged::NotifyContainers(QWidget* field) {
  QWidget* window = field->window();
  QWidget* container = field->parentWidget();
  if (container != nullptr && container != window) {
    if (auto* listener = dynamic_cast<iControlChanged*>(container)) listener->ControlChanged(field);
  }
  if (window != field) {
    if (auto* listener = dynamic_cast<iControlChanged*>(window)) listener->ControlChanged(field);
  }
}
