#include "maintenance/gui/frmAdbImportNotice.h"

#include "core/MessageStrings.h"
#include "framework/FileDialogs.h"
#include "framework/gui/Label.h"
#include "framework/gui/TextArea.h"
#include "maintenance/DatabaseTypes.h"
#include "ui/xPushButton.h"

namespace {

const QString kOpening = QStringLiteral(
    "It appears that you are upgrading from an older version of this application. Your old database has to be "
    "converted to be used with this version. Your old database file will not be modified or deleted during this "
    "process.\n\n");
const QString kClosing = QStringLiteral(
    "\n\nIf you wish to start with a new database, please click \"Start A New Database\" below. If you do this none "
    "of your old data will be imported.\n\nIf you believe this message is in error or have any questions before "
    "proceeding you may click \"Exit\" and contact technical support.");

QString FoundMessage() {
  return kOpening +
         QStringLiteral(
             "An older database has been found at the path displayed below. If this is the correct "
             "database please click \"Convert This Database\" to continue. If it is not, please click "
             "\"Select A Database\", navigate to the correct database, and open it.") +
         kClosing;
}

QString NoFileMessage() {
  return kOpening +
         QStringLiteral(
             "Your old database file cannot be located. If you know the location please click \"Select A "
             "Database\", navigate to the correct database, and open it.") +
         kClosing;
}

xPushButton* NewButton(QWidget* window, const QString& name, int top, const QString& caption) {
  auto* button = NewControl<xPushButton>(window, name, 580, top, 200, 24);
  button->SetCaption(caption);
  return button;
}

}  // namespace

frmAdbImportNotice::frmAdbImportNotice() : Window(FrameMovableModal) {
  SetTitle(QStringLiteral("Alimora"));
  SetHasCloseButton(false);
  SetResizeable(false);
  SetBounds(Left(), Top(), 800, 376);

  mcnMessage = NewControl<Label>(this, QStringLiteral("cnMessage"), 20, 14, 760, 190);
  mcnMessage->setWordWrap(true);
  mcnMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Text size 12 in the window's points, which are pixels here.
  QFont font = mcnMessage->font();
  font.setPixelSize(12);
  mcnMessage->setFont(font);
  mcnMessage->SetText(FoundMessage());
  mcnPath = NewControl<TextArea>(this, QStringLiteral("cnPath"), 20, 216, 548, 140);
  mcnPath->SetReadOnly(true);
  mcnConvert = NewButton(this, QStringLiteral("cnConvert"), 217, QStringLiteral("Convert This Database"));
  mcnConvert->SetDefault(true);
  mcnConvert->setEnabled(false);
  mcnFind = NewButton(this, QStringLiteral("cnFind"), 253, QStringLiteral("Select A Database"));
  mcnNew = NewButton(this, QStringLiteral("cnNew"), 289, QStringLiteral("Start A New Database"));
  mcnQuit = NewButton(this, QStringLiteral("cnQuit"), 325, QStringLiteral("Exit"));

  setTabOrder(mcnConvert, mcnFind);
  setTabOrder(mcnFind, mcnNew);
  setTabOrder(mcnNew, mcnQuit);
  setTabOrder(mcnQuit, mcnPath);

  connect(mcnConvert, &QPushButton::clicked, this, [this] { cnConvert_Action(); });
  connect(mcnFind, &QPushButton::clicked, this, [this] { cnFind_Action(); });
  connect(mcnNew, &QPushButton::clicked, this, [this] { cnNew_Action(); });
  connect(mcnQuit, &QPushButton::clicked, this, [this] { cnQuit_Action(); });
  RefreshPathDisplay();
  EnableControls();
}

frmAdbImportNotice::~frmAdbImportNotice() = default;

void frmAdbImportNotice::Event_Open() {
  SetTitle(MessageStrings::PrepareUiString(Title()));
  CenterOverFrontWindow();
}

void frmAdbImportNotice::ShowModal(const std::optional<FolderItem>& source) {
  SetSourceDataFile(source);
  if (IsSourceValid()) {
    mcnMessage->SetText(FoundMessage());
  } else {
    SetSourceDataFile(std::nullopt);
    mcnMessage->SetText(NoFileMessage());
  }
  Window::ShowModal();
}

void frmAdbImportNotice::SetSourceDataFile(const std::optional<FolderItem>& file) {
  mState->sourceDataFile = file;
  RefreshPathDisplay();
  EnableControls();
}

bool frmAdbImportNotice::IsSourceValid() const {
  return mState->sourceDataFile && mState->sourceDataFile->Exists() && !mState->sourceDataFile->Directory();
}

void frmAdbImportNotice::RefreshPathDisplay() {
  QPalette palette = mcnPath->palette();
  if (IsSourceValid()) {
    mcnPath->SetText(mState->sourceDataFile->NativePath());
    palette.setColor(QPalette::Text, Qt::black);
  } else {
    mcnPath->SetText(QStringLiteral("No database selected."));
    palette.setColor(QPalette::Text, QColor(0xFF, 0x00, 0x00));
  }
  mcnPath->setPalette(palette);
}

void frmAdbImportNotice::EnableControls() { mcnConvert->setEnabled(IsSourceValid()); }

void frmAdbImportNotice::UserSelectDatabase() {
  const std::optional<FolderItem> file = FileDialogs::GetOpenFolderItem(ConvertibleDatabases::Types());
  if (file) SetSourceDataFile(file);
}

void frmAdbImportNotice::cnConvert_Action() {
  if (!IsSourceValid()) {
    EnableControls();
    return;
  }
  mState->userChoice = 0;
  Close();
}

void frmAdbImportNotice::cnFind_Action() { UserSelectDatabase(); }

void frmAdbImportNotice::cnNew_Action() {
  mState->userChoice = 1;
  Close();
}

void frmAdbImportNotice::cnQuit_Action() {
  mState->userChoice = -1;
  Close();
}
