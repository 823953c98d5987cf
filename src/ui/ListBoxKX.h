#pragma once

#include "framework/gui/Control.h"
#include "framework/gui/Listbox.h"

// A list box that knows which cell's inline editor has the keyboard focus,
// and hides its vertical scroll bar while a window loads its rows. Its Open
// event runs when its window opens, before the window's own.
class ListBoxKX : public Listbox, public iControlOpen {
  Q_OBJECT
public:
  using Listbox::Listbox;

  void Event_Open() override { emit Open(); }

  // The cell whose editor has the focus; -1 and -1 while no editor has it.
  qint64 FocusRow() const { return mFocusRow; }
  qint64 FocusColumn() const { return mFocusColumn; }

  // Called around the loading of rows: the first hides the vertical scroll
  // bar, the second shows it again. Nothing else is suspended.
  void LoadRowsStartKX();
  void LoadRowsFinishKX();

signals:
  void Open();

protected:
  void Event_CellGotFocus(qint64 row, qint64 column) override;
  // Forgets the cell only when it is the recorded one; the event is raised
  // either way.
  void Event_CellLostFocus(qint64 row, qint64 column) override;

private:
  qint64 mFocusRow = -1;
  qint64 mFocusColumn = -1;
};
