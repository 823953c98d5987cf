#pragma once

#include "framework/gui/Control.h"
#include "framework/gui/Listbox.h"

#include <memory>

class Timer;

// A list box that never opens a cell's inline editor while the request is
// being handled: EditCell records the cell and a single-shot timer of 1 ms
// opens the editor once the current event is over. Of several requests in
// one event, the last wins. The timer lives from the control's open to its
// close; requests outside that time are dropped.
class ListBox_DelayedEditCell : public Listbox, public iControlOpen, public iControlClose {
  Q_OBJECT
public:
  explicit ListBox_DelayedEditCell(QWidget* parent = nullptr);
  ~ListBox_DelayedEditCell() override;

  void EditCell(qint64 row, qint64 column) override;

  qint64 NextRow = 0;
  qint64 NextColumn = 0;

  void Event_Open() override;
  // Raises Close first, then drops the timer and any pending edit.
  void Event_Close() override;

signals:
  void Open();
  void Close();

protected:
  void EditCellTimerOpen();
  void EditCellTimerAction(Timer* timer);
  void EditCellTimerClose();

  std::unique_ptr<Timer> EditCellTimer;
};
