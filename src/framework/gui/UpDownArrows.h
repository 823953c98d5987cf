#pragma once

#include <QWidget>

class QToolButton;

// The framework's up and down arrows: two small buttons stacked, each
// raising its own event; the control holds no value.
class UpDownArrows : public QWidget {
  Q_OBJECT
public:
  explicit UpDownArrows(QWidget* parent = nullptr);

  QToolButton* UpButton() const { return mUp; }
  QToolButton* DownButton() const { return mDown; }

signals:
  void Up();
  void Down();

private:
  QToolButton* mUp;
  QToolButton* mDown;
};
