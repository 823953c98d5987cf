#pragma once

#include <QGroupBox>

// The framework's group box: a titled frame around controls. Controls made
// inside it are placed in its own coordinates.
class GroupBox : public QGroupBox {
  Q_OBJECT
public:
  explicit GroupBox(QWidget* parent = nullptr);

  QString Caption() const { return title(); }
  void SetCaption(const QString& caption) { setTitle(caption); }
};
