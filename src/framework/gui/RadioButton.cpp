#include "framework/gui/RadioButton.h"

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(true); }
