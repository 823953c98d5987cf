#include "framework/gui/PushButton.h"

#include <QKeyEvent>

PushButton::PushButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

void PushButton::SetDefault(bool isDefaultButton) {
  mDefault = isDefaultButton;
  // The platform's look of a default button; the key itself is answered by
  // PressForKey, since Qt's default button answers Return only in a QDialog.
  setDefault(isDefaultButton);
}

void PushButton::SetCancel(bool isCancelButton) { mCancel = isCancelButton; }

bool PushButton::PressForKey(QWidget* window, const QKeyEvent* event) {
  if (window == nullptr || event == nullptr) return false;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier) return false;
  bool wantDefault = false;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: wantDefault = true; break;
    case Qt::Key_Escape: break;
    default: return false;
  }
  for (PushButton* button : window->findChildren<PushButton*>()) {
    if (button->window() != window) continue;
    if (!(wantDefault ? button->Default() : button->Cancel())) continue;
    if (!button->isEnabled() || !button->isVisible()) continue;
    button->click();
    return true;
  }
  return false;
}
