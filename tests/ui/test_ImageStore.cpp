#include "app/AppImages.h"
#include "core/AppPaths.h"
#include "core/cImageServer.h"
#include "framework/gui/Window.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPrompter.h"
#include "ui/cIsCanvas.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

PictureRef Filled(qint64 width, qint64 height, QColor color, bool alpha, double resolution = 72) {
  auto picture = alpha ? std::make_shared<Picture>(width, height) : std::make_shared<Picture>(width, height, 32);
  picture->GetGraphics().ForeColor = color;
  picture->GetGraphics().FillRect(0, 0, double(width), double(height));
  picture->SetHorizontalResolution(resolution);
  picture->SetVerticalResolution(resolution);
  return picture;
}

// A folder of pictures as the library ships them: a double-density star, an
// opaque button with its "_mask" companion (left half opaque), names with
// several dots and with none, and a file that is no picture.
class ImageFolder : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(mDir.isValid());
    ASSERT_TRUE(QDir(mDir.path()).mkpath("Images"));
    Save("Star.png", Filled(16, 16, Qt::yellow, true, 144));
    Save("Button.png", Filled(8, 8, Qt::blue, false));
    const PictureRef mask = Filled(8, 8, Qt::white, false);
    mask->GetGraphics().ForeColor = Qt::black;
    mask->GetGraphics().FillRect(0, 0, 4, 8);
    Save("Button_mask.png", mask);
    Save("report.header.png", Filled(4, 4, Qt::red, false));
    Save("plain", Filled(4, 4, Qt::green, false));
    QFile text(Path("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
  }

  QString Path(const QString& name) const { return mDir.filePath("Images/" + name); }
  void Save(const QString& name, const PictureRef& picture) { ASSERT_TRUE(picture->SavePng(Path(name))); }
  FolderItem Folder() const { return FolderItem(mDir.filePath("Images")); }

  QTemporaryDir mDir;
};

class Store : public cImageServer {
public:
  using cImageServer::Names;
};

}  // namespace

TEST_F(ImageFolder, PicturesAreFoundByTheirNameBeforeTheLastDotIgnoringCase) {
  // A picture whose name says another format is still one.
  Save("Photo.jpg", Filled(4, 4, Qt::green, false));
  Store store;
  store.LoadImages(Folder());
  EXPECT_EQ(store.Names, QStringList({"Button", "Button_mask", "Photo", "plain", "report.header", "Star"}));
  ASSERT_TRUE(store.GetImage("photo", false));
  EXPECT_EQ(store.GetImage("photo", false)->Width(), 4);
  const PictureRef star = store.GetImage("STAR", false);
  ASSERT_TRUE(star);
  EXPECT_EQ(star->Width(), 16);
  EXPECT_EQ(star->HorizontalResolution(), 144);
  EXPECT_EQ(store.GetImage("star", false), star) << "the stored picture itself";
  EXPECT_TRUE(store.GetImage("Report.Header", false));
  EXPECT_TRUE(store.GetImage("plain", false));
  EXPECT_TRUE(store.GetImage("button_mask", false)) << "a mask is a picture of its own too";
  EXPECT_FALSE(store.GetImage("notes", false));
  EXPECT_FALSE(store.GetImage("report", false));

  store.LoadImages(FolderItem(Path("Star.png")));
  EXPECT_EQ(store.Names.size(), 6) << "a file is no folder: nothing changes";
  store.Close();
  EXPECT_FALSE(store.GetImage("Star", false));
}

// A name ending ".png" is listed by the file's header: a PNG whatever the
// letter case of its name, a picture of another format under that name too,
// and neither text nor an empty file.
TEST_F(ImageFolder, AFileNamedAsAPngIsListedByWhatItHolds) {
  Save("Upper.PNG", Filled(4, 4, Qt::green, false));
  ASSERT_TRUE(Filled(4, 4, Qt::green, false)->Image().save(Path("Photo.png"), "JPEG"));
  for (const auto& [name, bytes] :
       {std::pair{"text.png", QByteArray("\x89PNG but text")}, std::pair{"empty.png", QByteArray()}}) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  Store store;
  store.LoadImages(Folder());
  EXPECT_EQ(store.Names, QStringList({"Button", "Button_mask", "Photo", "plain", "report.header", "Star", "Upper"}));
  ASSERT_TRUE(store.GetImage("photo", false));
  EXPECT_EQ(store.GetImage("photo", false)->Width(), 4);
  ASSERT_TRUE(store.GetImage("upper", false));
}

TEST_F(ImageFolder, CopiesAreTheCallersOwnAndMaskedByTheirCompanion) {
  cImageServer store;
  store.LoadImages(Folder());
  const PictureRef first = store.GetImageClone("Button", true, 0, false);
  const PictureRef second = store.GetImageClone("Button", true, 0, false);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_NE(first, store.GetImage("Button", false));
  EXPECT_EQ(first->Composed().pixelColor(1, 4).alpha(), 255);
  EXPECT_EQ(first->Composed().pixelColor(6, 4).alpha(), 0);
  EXPECT_EQ(store.GetImageClone("Button", false, 0, false)->Composed().pixelColor(6, 4).alpha(), 255);
  const PictureRef star = store.GetImageClone("Star", true, 0, false);
  ASSERT_TRUE(star) << "no companion: an unmasked copy";
  EXPECT_EQ(star->Composed().pixelColor(3, 3), QColor(Qt::yellow));
  EXPECT_FALSE(store.GetImageClone("nothing", true, 0, false));

  const PictureRef set = store.GetImageCloneAsSet("star", true, 0, false);
  ASSERT_TRUE(set && set->IsMultiResolution());
  EXPECT_EQ(set->Width(), 8);
  EXPECT_EQ(set->ImageCount(), 2);
  EXPECT_FALSE(store.GetImageCloneAsSet("Button", true, 0, false)->IsMultiResolution());
}

TEST_F(ImageFolder, ReloadReadsTheFileAgainAndKeepsWhatItHadWhenTheFileIsGone) {
  cImageServer store;
  store.LoadImages(Folder());
  const PictureRef atStart = store.GetImage("Button", false);

  Save("Button.png", Filled(12, 12, Qt::red, false));
  const PictureRef replaced = store.GetImage("button", true);
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->Width(), 12);
  EXPECT_EQ(store.GetImage("Button", false), replaced) << "later requests get the new picture";

  ASSERT_TRUE(QFile::remove(Path("Button.png")));
  EXPECT_FALSE(store.GetImage("Button", true));
  EXPECT_FALSE(store.GetImageClone("Button", false, 0, true));
  EXPECT_EQ(store.GetImage("Button", false), replaced);
  EXPECT_NE(atStart, replaced);
}

// The store lists the folder at start and reads a picture's pixels at its
// first request: what the file holds then is what the caller gets.
TEST_F(ImageFolder, APictureIsReadAtItsFirstRequestNotWhenTheFolderIsListed) {
  cImageServer store;
  store.LoadImages(Folder());
  Save("Button.png", Filled(12, 12, Qt::red, false));
  const PictureRef button = store.GetImage("Button", false);
  ASSERT_TRUE(button);
  EXPECT_EQ(button->Width(), 12);
  ASSERT_TRUE(QFile::remove(Path("Button.png")));
  EXPECT_EQ(store.GetImage("Button", false), button) << "read once, then kept";

  QFile broken(Path("Star.png"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
  broken.write("not a picture any more");
  broken.close();
  EXPECT_FALSE(store.GetImage("Star", false)) << "a file spoilt after listing gives no picture";
  EXPECT_FALSE(store.GetImageClone("Star", true, 0, false));
}

TEST_F(ImageFolder, TheApplicationsImagesFolderOrOneMessageWhenItIsMissing) {
  const QByteArray previous = qgetenv("ALIMORA_LIBRARY_DIR");
  qputenv("ALIMORA_LIBRARY_DIR", mDir.path().toUtf8());
  Store store;
  store.LoadAppImages(AppPaths::GetImagesFolder());
  EXPECT_EQ(store.Names.size(), 5);
  EXPECT_TRUE(Prompter().mMessages.isEmpty());

  QTemporaryDir empty;
  qputenv("ALIMORA_LIBRARY_DIR", empty.path().toUtf8());
  Store missing;
  missing.LoadAppImages(AppPaths::GetImagesFolder());
  ASSERT_EQ(Prompter().mMessages.size(), 1);
  EXPECT_TRUE(Prompter().mMessages[0].startsWith("The Images folder could not be located due to an error."));
  EXPECT_FALSE(missing.GetImage("Star", false));
  EXPECT_TRUE(missing.Names.isEmpty());
  qputenv("ALIMORA_LIBRARY_DIR", previous);
}

TEST(ShippedImages, TheMealPlannerIconIsADoubleDensityPicture) {
  cImageServer store;
  store.LoadAppImages(AppPaths::GetImagesFolder());
  const PictureRef icon = store.GetImageCloneAsSet("frmmealsicon", true, 0, false);
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->IsMultiResolution());
  EXPECT_EQ(icon->Width(), 32);
}

TEST_F(ImageFolder, TheApplicationAnswersTheLogoFromTheReportLogoFileOnly) {
  // The program's data folder, which holds the report logo file, is a
  // folder of the test's own.
  ASSERT_TRUE(QDir(mDir.path()).mkpath("data"));
  const QByteArray previous = qgetenv("ALIMORA_DATA_DIR");
  qputenv("ALIMORA_DATA_DIR", mDir.filePath("data").toUtf8());
  AppImages images;
  images.ImageServer.LoadImages(Folder());
  Save("logo.png", Filled(4, 4, Qt::red, false));
  images.ImageServer.LoadImages(Folder());
  EXPECT_TRUE(images.GetImage("logo"));
  EXPECT_FALSE(images.GetImageClone("LOGO", false, 0, false)) << "there is no report logo file";
  EXPECT_TRUE(images.GetImageClone("Star", false, 0, false));
  ASSERT_TRUE(Filled(6, 3, Qt::red, false)->SavePng(mDir.filePath("data/logo")));
  const PictureRef logo = images.GetImageClone("logo", false, 0, false);
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->Width(), 6);
  qputenv("ALIMORA_DATA_DIR", previous);
}

// ---- the named-picture canvas ----

namespace {

class CanvasTest : public ImageFolder {
protected:
  void SetUp() override {
    ImageFolder::SetUp();
    auto images = std::make_shared<AppImages>();
    images->ImageServer.LoadImages(Folder());
    mPrevious = AppImageServer::Install(images);
    mWindow = new Window;
    mWindow->SetBounds(100, 100, 200, 100);
  }
  void TearDown() override {
    delete mWindow;
    AppImageServer::Install(mPrevious);
  }
  cIsCanvas* Place(const QString& name) { return NewControl<cIsCanvas>(mWindow, name, 10, 10, 40, 40); }
  static QColor ColorOf(const cIsCanvas* canvas) {
    const PictureRef shown = canvas->ImageKX();
    if (!shown) return QColor();
    return (shown->IsMultiResolution() ? shown->IndexedImage(0) : shown)->Composed().pixelColor(1, 1);
  }

  Window* mWindow = nullptr;
  std::shared_ptr<iImageServer> mPrevious;
};

}  // namespace

TEST_F(CanvasTest, TheControlsNameChoosesThePicture) {
  struct Case {
    const char* control;
    const char* key;
    bool shown;
  };
  const Case cases[] = {
      {"star", "star", true},           // the whole name, letter case ignored
      {"hdr_Star", "Star", true},       // the text after the one "_"
      {"a_b_Star", "a_b_Star", false},  // two "_": the whole name
      {"Star_", "", false},             // nothing after the "_"
  };
  std::vector<cIsCanvas*> canvases;
  for (const Case& c : cases) canvases.push_back(Place(c.control));
  mWindow->EnsureOpen();
  for (size_t i = 0; i < canvases.size(); ++i) {
    EXPECT_EQ(canvases[i]->ImageNameKX(), cases[i].key) << cases[i].control;
    EXPECT_EQ(bool(canvases[i]->ImageKX()), cases[i].shown) << cases[i].control;
  }
  ASSERT_TRUE(canvases[0]->ImageKX());
  EXPECT_TRUE(canvases[0]->ImageKX()->IsMultiResolution());
  EXPECT_EQ(canvases[0]->ImageKX()->Width(), 8) << "drawn at its size in points";
}

TEST_F(CanvasTest, TheOpenHandlerMayNameThePicture) {
  cIsCanvas* recorded = Place("frmStar");
  QObject::connect(recorded, &cIsCanvas::Open, [recorded] { recorded->SetupImage("Button", 0, 0); });
  cIsCanvas* fetched = Place("frmPlain");
  int fetchedOk = -1;
  QObject::connect(fetched, &cIsCanvas::Open, [&] { fetchedOk = fetched->SetImage("star", 0, 0); });
  mWindow->EnsureOpen();
  EXPECT_EQ(recorded->ImageNameKX(), "Button");
  EXPECT_EQ(ColorOf(recorded), QColor(Qt::blue));
  EXPECT_EQ(fetchedOk, 1);
  EXPECT_EQ(ColorOf(fetched), QColor(Qt::yellow));

  recorded->SetupImage("plain", 0, 0);
  EXPECT_EQ(ColorOf(recorded), QColor(Qt::blue)) << "recording a name fetches nothing";
  EXPECT_FALSE(recorded->SetImage("missing", 0, 0));
  EXPECT_EQ(ColorOf(recorded), QColor(Qt::blue)) << "an unknown name keeps the picture";
  EXPECT_TRUE(recorded->SetImage("plain", 0, 0));
  EXPECT_EQ(ColorOf(recorded), QColor(Qt::green));
}

TEST_F(CanvasTest, APictureWithAMaskCompanionIsShownMasked) {
  cIsCanvas* canvas = Place("Button");
  mWindow->Show();
  const QImage shown = canvas->grab().toImage();
  EXPECT_EQ(shown.pixelColor(1, 4), QColor(Qt::blue));
  EXPECT_NE(shown.pixelColor(6, 4), QColor(Qt::blue)) << "the masked half lets the window show through";
  EXPECT_EQ(shown.pixelColor(20, 20), shown.pixelColor(6, 4)) << "nothing drawn beyond the picture";
}
