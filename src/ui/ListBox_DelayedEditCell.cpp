#include "ui/ListBox_DelayedEditCell.h"

#include "framework/Timer.h"
#include "framework/Unhandled.h"

ListBox_DelayedEditCell::ListBox_DelayedEditCell(QWidget* parent) : Listbox(parent) {}

ListBox_DelayedEditCell::~ListBox_DelayedEditCell() = default;

void ListBox_DelayedEditCell::Event_Open() {
  EditCellTimerOpen();
  emit Open();
}

void ListBox_DelayedEditCell::Event_Close() {
  emit Close();
  EditCellTimerClose();
}

void ListBox_DelayedEditCell::EditCellTimerOpen() {
  if (EditCellTimer) return;
  EditCellTimer = std::make_unique<Timer>();
  EditCellTimer->SetMode(Timer::ModeOff);
  EditCellTimer->SetPeriod(1);
  connect(EditCellTimer.get(), &Timer::Action, this, &ListBox_DelayedEditCell::EditCellTimerAction);
}

void ListBox_DelayedEditCell::EditCell(qint64 row, qint64 column) {
  if (!EditCellTimer) return;
  NextRow = row;
  NextColumn = column;
  EditCellTimer->SetMode(Timer::ModeSingle);
  EditCellTimer->Reset();
}

void ListBox_DelayedEditCell::EditCellTimerAction(Timer*) {
  Unhandled::Guard([this] { Listbox::EditCell(NextRow, NextColumn); });
}

void ListBox_DelayedEditCell::EditCellTimerClose() {
  if (!EditCellTimer) return;
  EditCellTimer->disconnect(this);
  EditCellTimer.reset();
}
