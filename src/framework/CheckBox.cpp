#include "framework/CheckBox.h"

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}
