// The web upload window as the program opens it, driven by keys and clicks,
// uploading to a real HTTPS peer on 127.0.0.1.
#include "app/basMain.h"
#include "app/clsRegistry.h"
#include "app/gui/Features.h"
#include "app/gui/basMain_Windows.h"
#include "body/gui/clsBodyCompField.h"
#include "body/gui/frmBodyComposition.h"
#include "framework/gui/CheckBox.h"
#include "framework/gui/Listbox.h"
#include "framework/gui/TextField.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedPrompter.h"
#include "support/SqlFixture.h"
#include "support/TempDatabase.h"
#include "ui/AppManagerScope.h"
#include "ui/WindowFixture.h"
#include "webupload/WebServiceSettings.h"
#include "webupload/gui/frmWebUpload.h"

#include <QPushButton>

namespace {

class WebUploadWindow : public WindowFixture {
protected:
  void SetUp() override {
    WindowFixture::SetUp();
    RunSql(mDb.Connection(),
           QStringLiteral(
               "INSERT INTO [User] (UserID, FirstName, LastName, Gender, BirthDate, Height, Weight, Email1, Master,"
               " WebUpload) VALUES (1, 'Anne', 'Smith', 1, '1970-03-07 00:00:00', 5.5, 150, 'anne@example.info', 0, 0),"
               " (2, 'Lose', 'Template', 0, NULL, 6, 150, '', 1, 0);"
               "INSERT INTO BodyComposition (BodyCompositionID, UserID, CompositionDate, SiteMethod, Weight, Tricep,"
               " Chest, Abdomen, Supraillium, Thigh, IliacCrest, Subscapula, Kidney, Bicep, MedialCalf, BodyFatPct)"
               " VALUES (1, 1, '2024-01-31 00:00:00', 4, 150, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 22);"));
    basMain::Registry().SetPreference(WebServiceSettings::HostSetting(), QStringLiteral("web.alimora.test"));
    basMain::Registry().SetPreference(WebServiceSettings::DomainSetting(), QStringLiteral("alimora.test"));
    mServer.SetReplyFor(QStringLiteral("/company/GetHostHash.asp"), 200, "up.alimora.test,H,1");
    mServer.SetReplyFor(QStringLiteral("/company/profileupload.ashx"), 200, "OK");
  }

  frmWebUpload* Open() {
    auto* window = static_cast<frmWebUpload*>(Features::NewfrmWebUpload());
    window->Client().SetCaFile(mServer.CaFile());
    window->Client().SetConnectTo({QStringLiteral("web.alimora.test:443:127.0.0.1:%1").arg(mServer.Port()),
                                   QStringLiteral("up.alimora.test:443:127.0.0.1:%1").arg(mServer.Port())});
    window->Show();
    return window;
  }

  static void ClickRow(Listbox* list, qint64 row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(int(row), 1)).center());
  }

  TempDatabase mDb;
  LocalHttpServer mServer{LocalHttpServer::Tls::On,
                          {QStringLiteral("web.alimora.test"), QStringLiteral("up.alimora.test")}};
};

}  // namespace

TEST_F(WebUploadWindow, UploadWithoutASelectionAsksForOne) {
  frmWebUpload* w = Open();
  EXPECT_EQ(w->grdUsers->ListCount(), 1);  // templates are not listed
  EXPECT_TRUE(WaitFor([&] { return !w->cmdUpload->isEnabled(); }));
  w->cmdUpload_Action();
  EXPECT_EQ(Prompter().mMessages, QStringList{QStringLiteral("Please select a user.")});
  EXPECT_TRUE(mServer.Requests().isEmpty());
}

TEST_F(WebUploadWindow, UploadMarksTheClientAndKeepsTheLoginOutOfThePreferences) {
  frmWebUpload* w = Open();
  ClickRow(w->grdUsers, 0);
  QTest::keyClicks(w->txtUsername, QStringLiteral("acme"));
  QTest::keyClicks(w->txtPassword, QStringLiteral("secret"));
  ASSERT_TRUE(WaitFor([&] { return w->cmdUpload->isEnabled(); }));
  QTest::mouseClick(w->cmdUpload, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return !Prompter().mMessages.isEmpty(); }, 10000));
  EXPECT_EQ(Prompter().mMessages, QStringList{QStringLiteral("User has been successfully uploaded.")});
  EXPECT_EQ(mDb.CommittedValue(QStringLiteral("SELECT WebUpload FROM [User] WHERE UserID = 1")).toInt(), 1);
  EXPECT_EQ(mServer.LastBodyFor(QStringLiteral("/company/GetHostHash.asp")), "UserName=acme&Password=secret");

  w->Close();
  EXPECT_FALSE(basMain::Registry().GetPreference(QStringLiteral("21B14827.0CC6.48E0.9A37.AC5E8205BC97")).isValid());
  frmWebUpload* again = Open();
  EXPECT_EQ(again->txtUsername->Text(), "acme");
  EXPECT_EQ(again->txtPassword->Text(), "secret");
}

TEST_F(WebUploadWindow, UnsavedEditsOfTheClientAreAskedAboutFirst) {
  AppManagerScope manager;
  baseWindow* profile = Features::NewfrmUserOf(1);
  ASSERT_NE(profile, nullptr);
  profile->Show();
  basMain::OpenfrmBodyComposition();
  frmBodyComposition* body = basMain::GetfrmBodyComposition();
  ASSERT_NE(body, nullptr);
  auto* fat = body->Field("cnBodyFat_BodyFat");
  fat->setFocus(Qt::OtherFocusReason);
  fat->selectAll();
  QTest::keyClick(fat, Qt::Key_Delete);
  QTest::keyClicks(fat, QStringLiteral("25"));
  // A fresh day: its weight is needed for the edits to be valid.
  auto* weight = body->Field("cnBodyFat_Weight");
  ASSERT_NE(weight, nullptr);
  weight->setFocus(Qt::OtherFocusReason);
  weight->selectAll();
  QTest::keyClick(weight, Qt::Key_Delete);
  QTest::keyClicks(weight, QStringLiteral("150"));
  ASSERT_TRUE(body->IsFormChanged());

  frmWebUpload* w = Open();
  ClickRow(w->grdUsers, 0);
  QTest::keyClicks(w->txtUsername, QStringLiteral("acme"));
  QTest::keyClicks(w->txtPassword, QStringLiteral("secret"));
  ASSERT_TRUE(WaitFor([&] { return w->cmdUpload->isEnabled(); }));
  Prompter().AnswerCaption(QStringLiteral("Cancel"));
  QTest::mouseClick(w->cmdUpload, Qt::LeftButton);
  ASSERT_EQ(Prompter().mQuestions.size(), 1u) << Prompter().mMessages.join(u'|').toStdString();
  EXPECT_TRUE(Prompter().mQuestions.front().mMessage.startsWith(QStringLiteral("There are forms with unsaved data.")));
  EXPECT_TRUE(mServer.Requests().isEmpty());
  EXPECT_TRUE(body->IsFormChanged());
}
