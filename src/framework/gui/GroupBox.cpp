#include "framework/gui/GroupBox.h"

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}
