#include "framework/GroupBox.h"

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}
