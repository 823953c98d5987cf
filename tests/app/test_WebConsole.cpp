#include "ShellFixture.h"

#include "app/basMain.h"
#include "app/gui/basMain_Windows.h"
#include "core/clsRegistry.h"
#include "support/RecordingShell.h"

using WebConsole = ShellFixture;

TEST_F(WebConsole, OpensTheCompanyLoginOfTheConfiguredServiceOrSaysItIsNotSet) {
  ShellScope desktop;
  ASSERT_FALSE(basMain::Registry().GetPreference("WebServiceAddress").isValid());
  basMain::OpenWebConsole();
  EXPECT_EQ(Prompter().mMessages, QStringList({"The address of the web service is not set."}));
  EXPECT_TRUE(desktop->mUrls.isEmpty());

  basMain::Registry().SetPreference("WebServiceAddress", " https://service.example.com ");
  basMain::OpenWebConsole();
  EXPECT_EQ(desktop->mUrls, QStringList({"https://service.example.com/company/companylogin.aspx"}));
}
