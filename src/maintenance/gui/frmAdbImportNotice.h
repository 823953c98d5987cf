#pragma once

#include "framework/FolderItem.h"
#include "framework/gui/Window.h"

#include <memory>
#include <optional>

class Label;
class TextArea;
class xPushButton;

// Tells the user that a database of the older edition must be converted
// before this version can use it, and asks what to do: convert the chosen
// file, choose another, start with a new database, or exit. It converts
// nothing itself.
class frmAdbImportNotice : public Window {
  Q_OBJECT
public:
  frmAdbImportNotice();
  ~frmAdbImportNotice() override;

  // Shows the notice for the legacy file found (none when none was); the
  // caller then reads UserChoice and SourceDataFile.
  void ShowModal(const std::optional<FolderItem>& source);

  // 0 convert, 1 new database (also when closed otherwise), -1 exit.
  qint64 UserChoice() const { return mState->userChoice; }
  std::optional<FolderItem> SourceDataFile() const { return mState->sourceDataFile; }
  void SetSourceDataFile(const std::optional<FolderItem>& file);
  bool IsSourceValid() const;
  void RefreshPathDisplay();
  void EnableControls();
  void UserSelectDatabase();

  void cnConvert_Action();
  void cnFind_Action();
  void cnNew_Action();
  void cnQuit_Action();

  Label* cnMessage() const { return mcnMessage; }
  TextArea* cnPath() const { return mcnPath; }
  xPushButton* cnConvert() const { return mcnConvert; }
  xPushButton* cnFind() const { return mcnFind; }
  xPushButton* cnNew() const { return mcnNew; }
  xPushButton* cnQuit() const { return mcnQuit; }

  struct State {
    std::optional<FolderItem> sourceDataFile;
    qint64 userChoice = 1;
  };
  // What the caller reads after the window has closed (it deletes itself).
  std::shared_ptr<State> Answer() const { return mState; }

protected:
  void Event_Open() override;

private:
  std::shared_ptr<State> mState = std::make_shared<State>();

  Label* mcnMessage = nullptr;
  TextArea* mcnPath = nullptr;
  xPushButton* mcnConvert = nullptr;
  xPushButton* mcnFind = nullptr;
  xPushButton* mcnNew = nullptr;
  xPushButton* mcnQuit = nullptr;
};
