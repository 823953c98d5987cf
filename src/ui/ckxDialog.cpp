#include "ui/ckxDialog.h"

#include <QEventLoop>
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
