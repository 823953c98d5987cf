#include "ui/ListBoxKX.h"

void ListBoxKX::LoadRowsStartKX() { SetScrollBarVertical(false); }

void ListBoxKX::LoadRowsFinishKX() { SetScrollBarVertical(true); }

void ListBoxKX::Event_CellGotFocus(qint64 row, qint64 column) {
  mFocusRow = row;
  mFocusColumn = column;
  Listbox::Event_CellGotFocus(row, column);
}

void ListBoxKX::Event_CellLostFocus(qint64 row, qint64 column) {
  if (row == mFocusRow && column == mFocusColumn) {
    mFocusRow = -1;
    mFocusColumn = -1;
  }
  Listbox::Event_CellLostFocus(row, column);
}
