#include "ui/ckxDialog.h"

#include "framework/PushButton.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>

ckxDialog::ckxDialog(QWidget* parent) : Window(FrameMovableModal, parent) {}

void ckxDialog::SetResponse(qint64 value) {
  if (value == 0) {
    Response = 0;
    Hide();
    return;
  }
  if (!VerifyInput()) return;
  Response = value;
  Hide();
}

void ckxDialog::ShowModalUntilHidden() {
  QPointer<ckxDialog> self(this);
  QEventLoop loop;
  connect(this, &ckxDialog::Hidden, &loop, &QEventLoop::quit);
  connect(this, &Window::Closed, &loop, &QEventLoop::quit);
  Show();
  if (!self || isHidden()) return;
  loop.exec();
}

void ckxDialog::hideEvent(QHideEvent* event) {
  Window::hideEvent(event);
  emit Hidden();
}

void ckxDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    for (auto* button : findChildren<PushButton*>()) {
      if (button->Default() && button->isEnabled() && button->isVisible()) {
        button->click();
        return;
      }
    }
    return;
  }
  Window::keyPressEvent(event);
}
