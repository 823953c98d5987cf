#include "framework/gui/CheckBox.h"

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}
