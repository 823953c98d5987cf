#include "framework/gui/UpDownArrows.h"

#include <QToolButton>
#include <QVBoxLayout>

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent), mUp(new QToolButton(this)), mDown(new QToolButton(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QToolButton* button : {mUp, mDown}) {
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(button);
  }
  mUp->setArrowType(Qt::UpArrow);
  mDown->setArrowType(Qt::DownArrow);
  connect(mUp, &QToolButton::clicked, this, &UpDownArrows::Up);
  connect(mDown, &QToolButton::clicked, this, &UpDownArrows::Down);
}
